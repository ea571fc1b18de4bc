// The dialog that picks one entry of a list. Enter on a row ends it twice in the toolkit (the
// row's activation, then the default button); the second end is ignored instead of reported
// as a programming error to the user.
#pragma once

#include <wx/choicdlg.h>

class kwChoiceDialog : public wxSingleChoiceDialog {
public:
    using wxSingleChoiceDialog::wxSingleChoiceDialog;

    // Ends the dialog unless it has already ended.
    void EndModal(int code) override;
};
