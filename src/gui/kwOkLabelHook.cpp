#include "gui/kwOkLabelHook.h"

#include "gui/kwDialogs.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/msgdlg.h>
#include <wx/stockitem.h>

int kwOkLabelHook::Enter(wxDialog* dialog) {
    if (auto* message = dynamic_cast<wxMessageDialog*>(dialog)) {
        // A message box makes its buttons when it is shown, from the labels set by then.
        if ((message->GetMessageDialogStyle() & wxOK) && !message->HasCustomLabels())
            message->SetOKLabel(kwDialogs::OK_LABEL);
    } else if (auto* ok = dynamic_cast<wxButton*>(dialog->FindWindow(wxID_OK))) {
        // A label of the dialog's own, such as "Vybrat", stays.
        if (wxIsStockLabel(wxID_OK, ok->GetLabel()))
            kwDialogs::setPlainLabel(ok, kwDialogs::OK_LABEL);
    }
    return wxID_NONE;
}
