// Answers the payment-method editor: types the method and presses its OK.
#pragma once

#include "gui/dialogs/FauhradaDialog.h"
#include "support/TestSupport.h"

#include <wx/checkbox.h>
#include <wx/textctrl.h>

// Answers the payment-method dialog by filling its method text and checkbox, sending its OK event
// straight to the dialog's handler, and returning whatever return code that handling left.
class ExpectFauhrada : public wxExpectModalBase<FauhradaDialog, ExpectFauhrada> {
public:
    ExpectFauhrada(const wxString& uhrada, bool pokladnou)
        : m_uhrada(uhrada), m_pokladnou(pokladnou) {}

protected:
    int OnInvoked(FauhradaDialog* dialog) const override {
        // ChangeValue sets the text without raising a text-changed event, unlike typing.
        dialog->uhradaCtrl()->ChangeValue(m_uhrada);
        dialog->pokladnouCtrl()->SetValue(m_pokladnou);
        wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
        dialog->GetEventHandler()->ProcessEvent(ok);
        // The dialog's own OK handling decides this code.
        return dialog->GetReturnCode();
    }
    wxString GetDefaultDescription() const override { return wxS("payment method ") + m_uhrada; }

private:
    wxString m_uhrada;
    bool m_pokladnou;
};
