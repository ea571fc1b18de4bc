// The rows of a form: a label in column 0, the field in the field columns after it (1 and 2
// unless the form says otherwise), a button in the last of them; rows follow one another
// without gaps, so a row that a form does not have leaves no hole.
#pragma once

#include <wx/gbsizer.h>
#include <wx/stattext.h>
#include <wx/string.h>

#include <initializer_list>
#include <utility>

class wxButton;
class wxCheckBox;
class wxDatePickerCtrl;
class wxDateTime;
class wxGridBagSizer;
class wxSizer;
class wxStaticText;
class wxTextCtrl;
class wxWindow;

class kwFormGrid {
public:
    // The rows start at firstRow, under rows that the form placed before.
    kwFormGrid(wxWindow* parent, wxGridBagSizer* grid, int fieldColumns = 2, int firstRow = 0);

    wxStaticText* label(const wxString& text);
    // A field without a button, across the field columns; ends the row.
    void wide(wxWindow* field);
    // A field in the first field column only, placed by flag; ends the row.
    void narrow(wxWindow* field, int flag = wxEXPAND);
    // A field with its button in the last field column, placed by buttonFlag; ends the row.
    void withButton(wxWindow* field, wxWindow* button, int buttonFlag = 0);
    // Controls side by side, one in each field column from the first; ends the row.
    void cells(std::initializer_list<wxWindow*> controls, int flag = wxEXPAND);
    // A window or sizer across the whole row, the label's column too; ends the row.
    void full(wxWindow* window);
    void full(wxSizer* sizer);
    // A field from the label's column on, with its button in the last field column; ends
    // the row.
    void fullWithButton(wxWindow* field, wxWindow* button);
    // A row of its label and a named text field, in the first field column only or across the
    // field columns.
    wxTextCtrl* narrowText(const wxString& label, const char* name);
    wxTextCtrl* wideText(const wxString& label, const char* name);
    // A row of its label, a named text field and a "..." picker button of the id beside it
    // (tooltip as for dots()), the button placed by buttonFlag and given back in *button.
    wxTextCtrl* textWithDots(const wxString& label, const char* name, int id,
                             const wxString& tooltip, wxButton** button, int buttonFlag = 0);
    // The label of the last row begun.
    wxStaticText* lastLabel() const { return m_lastLabel; }
    // A row of two named text fields, each with its label before it: the first in field column
    // 1, the second's label in column 2 and the field in column 3, both as wide as they are
    // made (an address's street and house number).
    std::pair<wxTextCtrl*, wxTextCtrl*> textPair(const wxString& label, const char* name,
                                                 const wxString& secondLabel,
                                                 const char* secondName);
    // Ends a row that holds only its label.
    void endRow() { ++m_row; }
    // A text field named for the tests that look it up.
    wxTextCtrl* text(const char* name, int id = -1);
    // A "..." picker button; an empty tooltip sets none.
    wxButton* dots(int id, const wxString& tooltip);
    // A "..." picker button as narrow as its text.
    static wxButton* newDots(wxWindow* parent, int id);

    // A named text field; a multi-line one is 80 pixels high.
    static wxTextCtrl* newText(wxWindow* parent, const char* name, long style = 0,
                               int id = wxID_ANY);
    // A drop-down date picker that shows the century.
    static wxDatePickerCtrl* newDate(wxWindow* parent, int id, const wxDateTime& value,
                                     const char* name = "datectrl");

    // A check box without a text of its own, which a label beside it or a column heading
    // explains: its short help says what it turns on, as a tooltip and as the name screen
    // readers and test drivers know it by.
    static wxCheckBox* newCheck(wxWindow* parent, const wxString& shortHelp,
                                const char* name = "check", int id = wxID_ANY);

    // For forms that place their rows themselves: a label in column 0 of the row, and a
    // control in column 1, or across columns 1 and 2.
    static wxStaticText* addLabel(wxWindow* parent, wxGridBagSizer* grid, const wxString& text,
                                  int row, const char* name = wxStaticTextNameStr);
    template <class Control>
    static Control* addControl(wxGridBagSizer* grid, Control* control, int row, bool wide) {
        grid->Add(control, wxGBPosition(row, 1), wxGBSpan(1, wide ? 2 : 1), wxEXPAND);
        return control;
    }

private:
    wxWindow* m_parent;
    wxGridBagSizer* m_grid;
    int m_fieldColumns;
    int m_row;
    wxStaticText* m_lastLabel;
};
