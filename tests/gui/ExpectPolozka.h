// Answers the line dialog that a document editor opens: fills in one line as the user types
// it and presses the dialog's OK.
#pragma once

#include "gui/dialogs/PolozkaDialog.h"
#include "support/TestSupport.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/numformatter.h>
#include <wx/textctrl.h>

// One line as the user types it into the line dialog.
struct Radek {
    wxString popis;
    double pocet;
    double cena;
    int sazba; // percent; ignored by a non-payer's dialog
    bool bezDph;
};

class ExpectPolozka : public wxExpectModalBase<PolozkaDialog, ExpectPolozka> {
public:
    // With a title, the dialog must show it.
    explicit ExpectPolozka(const Radek& radek, const wxString& title = wxString())
        : m_radek(radek), m_title(title) {}

protected:
    int OnInvoked(PolozkaDialog* dialog) const override {
        if (!m_title.empty()) {
            EXPECT_EQ(dialog->GetTitle(), m_title);
        }
        findNamed<wxTextCtrl>(*dialog, "popis")->ChangeValue(m_radek.popis);
        if (auto* sazba = dynamic_cast<wxChoice*>(dialog->FindWindow("sazba"))) {
            EXPECT_TRUE(sazba->SetStringSelection(wxString::Format("%d%%", m_radek.sazba)));
            findNamed<wxCheckBox>(*dialog, "bezdph")->SetValue(m_radek.bezDph);
        }
        findNamed<wxTextCtrl>(*dialog, "pocet")
            ->ChangeValue(
                wxNumberFormatter::ToString(m_radek.pocet, 3, wxNumberFormatter::Style_None));
        findNamed<wxTextCtrl>(*dialog, "cenamj")
            ->ChangeValue(
                wxNumberFormatter::ToString(m_radek.cena, 2, wxNumberFormatter::Style_None));
        dialog->calculateValues();
        wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
        dialog->GetEventHandler()->ProcessEvent(ok);
        return dialog->GetReturnCode();
    }
    wxString GetDefaultDescription() const override { return wxS("line ") + m_radek.popis; }

private:
    Radek m_radek;
    wxString m_title;
};
