// The rows of a document editor's header: a label in column 0, the field in column 1 (and 2
// when it has no button), a button in column 2; rows follow one another without gaps, so a
// row that a document does not have leaves no hole.
#pragma once

#include <wx/gbsizer.h>
#include <wx/stattext.h>
#include <wx/string.h>

class wxButton;
class wxCheckBox;
class wxDatePickerCtrl;
class wxDateTime;
class wxGridBagSizer;
class wxStaticText;
class wxTextCtrl;
class wxWindow;

class kwFormGrid {
public:
    kwFormGrid(wxWindow* parent, wxGridBagSizer* grid);

    wxStaticText* label(const wxString& text);
    // A field without a button, across columns 1 and 2; ends the row.
    void wide(wxWindow* field);
    // A field with its button; ends the row.
    void withButton(wxWindow* field, wxWindow* button);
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
    int m_row;
};
