// Answers the question for a new flat-rate expense percentage: the number typed, or Cancel
// for a negative one. The question is the same wherever a flat rate is added: "Paušální
// výdaj", starting at 1.
#pragma once

#include "support/TestSupport.h"

#include <wx/numdlg.h>

class ExpectPausal : public wxExpectModalBase<wxNumberEntryDialog, ExpectPausal> {
public:
    explicit ExpectPausal(long value) : m_value(value) {}

protected:
    int OnInvoked(wxNumberEntryDialog* dialog) const override {
        EXPECT_EQ(dialog->GetTitle(), wxS("Paušální výdaj"));
        EXPECT_EQ(dialog->GetValue(), 1);
        if (m_value < 0) return wxID_CANCEL;
        // The dialog takes its value from its spin control only when its own OK runs.
        struct Access : wxNumberEntryDialog {
            using wxNumberEntryDialog::m_value;
        };
        dialog->*(&Access::m_value) = m_value;
        return wxID_OK;
    }

private:
    long m_value;
};
