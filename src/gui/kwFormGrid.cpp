/*
 * Lays out form rows in a grid-bag sizer by keeping the current row in m_row. Each field helper
 * places its control at that row and then advances it, so rows appear in the order of the calls.
 * label() puts its text in column 0 without advancing, so a field helper must follow it.
 * textWithDots, narrowText, wideText and textPair do both steps in one call. The static helpers
 * make named controls for forms that place their rows themselves and never touch any row counter.
 */
#include "gui/kwFormGrid.h"

#include "kwGtk.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/datectrl.h>
#include <wx/gbsizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

kwFormGrid::kwFormGrid(wxWindow* parent, wxGridBagSizer* grid, int fieldColumns, int firstRow)
    : m_parent(parent), m_grid(grid), m_fieldColumns(fieldColumns), m_row(firstRow),
      m_lastLabel(nullptr) {}

// Leaves m_row as it is, so the next field lands beside this label. It also remembers the label
// for lastLabel().
wxStaticText* kwFormGrid::label(const wxString& text) {
    auto* label = new wxStaticText(m_parent, wxID_ANY, text);
    m_grid->Add(label, wxGBPosition(m_row, 0), wxGBSpan(1, 1), wxALIGN_CENTER_VERTICAL);
    m_lastLabel = label;
    return label;
}

// Writes through button before the row is placed, so the caller must pass the address of a pointer
// of its own.
wxTextCtrl* kwFormGrid::textWithDots(const wxString& label, const char* name, int id,
                                     const wxString& tooltip, wxButton** button, int buttonFlag) {
    this->label(label);
    wxTextCtrl* field = text(name);
    *button = dots(id, tooltip);
    withButton(field, *button, buttonFlag);
    return field;
}

// With the default two field columns, the field spans columns 1 and 2.
void kwFormGrid::wide(wxWindow* field) {
    m_grid->Add(field, wxGBPosition(m_row++, 1), wxGBSpan(1, m_fieldColumns), wxEXPAND);
}

void kwFormGrid::narrow(wxWindow* field, int flag) {
    m_grid->Add(field, wxGBPosition(m_row++, 1), wxGBSpan(1, 1), flag);
}

wxTextCtrl* kwFormGrid::narrowText(const wxString& label, const char* name) {
    this->label(label);
    wxTextCtrl* field = text(name);
    narrow(field);
    return field;
}

wxTextCtrl* kwFormGrid::wideText(const wxString& label, const char* name) {
    this->label(label);
    wxTextCtrl* field = text(name);
    wide(field);
    return field;
}

// Always uses columns 1 to 3, whatever m_fieldColumns is. The second label is added directly
// rather than through label(), so lastLabel() still gives the first one.
std::pair<wxTextCtrl*, wxTextCtrl*> kwFormGrid::textPair(const wxString& label, const char* name,
                                                        const wxString& secondLabel,
                                                        const char* secondName) {
    this->label(label);
    wxTextCtrl* first = text(name);
    m_grid->Add(first, wxGBPosition(m_row, 1), wxGBSpan(1, 1));
    m_grid->Add(new wxStaticText(m_parent, wxID_ANY, secondLabel), wxGBPosition(m_row, 2),
                wxGBSpan(1, 1), wxALIGN_CENTER_VERTICAL);
    wxTextCtrl* second = text(secondName);
    m_grid->Add(second, wxGBPosition(m_row++, 3), wxGBSpan(1, 1));
    return {first, second};
}

// The field spans columns 1 to m_fieldColumns-1 and the button takes column m_fieldColumns. With
// the default of 2, the field is in column 1 and the button in column 2.
void kwFormGrid::withButton(wxWindow* field, wxWindow* button, int buttonFlag) {
    m_grid->Add(field, wxGBPosition(m_row, 1), wxGBSpan(1, m_fieldColumns - 1), wxEXPAND);
    m_grid->Add(button, wxGBPosition(m_row++, m_fieldColumns), wxGBSpan(1, 1), buttonFlag);
}

// Columns count from 1 on each call. With two field columns, a third control goes into column 3.
void kwFormGrid::cells(std::initializer_list<wxWindow*> controls, int flag) {
    int column = 1;
    for (wxWindow* control : controls)
        m_grid->Add(control, wxGBPosition(m_row, column++), wxGBSpan(1, 1), flag);
    ++m_row;
}

// Spans the label column plus the field columns, which is three columns by default.
void kwFormGrid::full(wxWindow* window) {
    m_grid->Add(window, wxGBPosition(m_row++, 0), wxGBSpan(1, m_fieldColumns + 1), wxEXPAND);
}

void kwFormGrid::full(wxSizer* sizer) {
    m_grid->Add(sizer, wxGBPosition(m_row++, 0), wxGBSpan(1, m_fieldColumns + 1), wxEXPAND);
}

// The field starts in column 0 and spans m_fieldColumns columns (0 and 1 by default), and the
// button goes into the next column (2).
void kwFormGrid::fullWithButton(wxWindow* field, wxWindow* button) {
    m_grid->Add(field, wxGBPosition(m_row, 0), wxGBSpan(1, m_fieldColumns), wxEXPAND);
    m_grid->Add(button, wxGBPosition(m_row++, m_fieldColumns));
}

// The default id of -1 lets wxWidgets assign an id, just as wxID_ANY does.
wxTextCtrl* kwFormGrid::text(const char* name, int id) {
    return new wxTextCtrl(m_parent, id, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                          wxDefaultValidator, name);
}

wxButton* kwFormGrid::newDots(wxWindow* parent, int id) {
    // Only as wide as its three dots, so that the fields beside it keep the room.
    return new wxButton(parent, id, "...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
}

// An empty tooltip leaves the button without one, rather than setting an empty tip.
wxButton* kwFormGrid::dots(int id, const wxString& tooltip) {
    auto* button = newDots(m_parent, id);
    if (!tooltip.empty()) button->SetToolTip(tooltip);
    return button;
}

// Places the label in the row the caller gives. It is a static helper and changes no kwFormGrid's
// row counter.
wxStaticText* kwFormGrid::addLabel(wxWindow* parent, wxGridBagSizer* grid, const wxString& text,
                                   int row, const char* name) {
    auto* label =
        new wxStaticText(parent, wxID_ANY, text, wxDefaultPosition, wxDefaultSize, 0, name);
    grid->Add(label, wxGBPosition(row, 0), wxGBSpan(1, 1), wxALIGN_CENTER_VERTICAL);
    return label;
}

// A multi-line field gets a height of 80 and keeps the default width (-1). Other fields keep the
// default size.
wxTextCtrl* kwFormGrid::newText(wxWindow* parent, const char* name, long style, int id) {
    return new wxTextCtrl(parent, id, wxEmptyString, wxDefaultPosition,
                          (style & wxTE_MULTILINE) ? wxSize(-1, 80) : wxDefaultSize, style,
                          wxDefaultValidator, name);
}

wxCheckBox* kwFormGrid::newCheck(wxWindow* parent, const wxString& shortHelp, const char* name,
                                 int id) {
    // The check box is given no text of its own, so the short help is its only description, both
    // as tooltip and as accessible name.
    auto* check = new wxCheckBox(parent, id, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                                 wxDefaultValidator, name);
    check->SetToolTip(shortHelp);
    kwGtk::setAccessibleName(check, shortHelp);
    return check;
}

wxDatePickerCtrl* kwFormGrid::newDate(wxWindow* parent, int id, const wxDateTime& value,
                                      const char* name) {
    return new wxDatePickerCtrl(parent, id, value, wxDefaultPosition, wxDefaultSize,
                                wxDP_DROPDOWN | wxDP_SHOWCENTURY, wxDefaultValidator, name);
}
