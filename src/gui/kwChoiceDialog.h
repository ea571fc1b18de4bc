// The dialog that picks one entry of a list. Enter on a row ends it twice in the toolkit (the
// row's activation, then the default button); the second end is ignored instead of reported
// as a programming error to the user.
#pragma once

#include <wx/choicdlg.h>

class kwChoiceDialog : public wxSingleChoiceDialog {
public:
    kwChoiceDialog(wxWindow* parent, const wxString& message, const wxString& caption, int n,
                   const wxString* choices);
    kwChoiceDialog(wxWindow* parent, const wxString& message, const wxString& caption,
                   const wxArrayString& choices);

    // Ends the dialog unless it has already ended.
    void EndModal(int code) override;

private:
    // The toolkit sizes the list for rows of the text's height, lower than GTK draws them,
    // and the last row shown was cut: the list gets the height of its rows as GTK lays them.
    void fitList();
};
