// The invoice layout question ("Typ šablony"): checks the offered entries and that the
// first is preselected, then picks one by its text (an empty text cancels).
#pragma once

#include "gui/prints/kwFakturaSablona.h"
#include "gui/template/kwDefaultTemplates.h"
#include "support/TestSupport.h"

#include <wx/ffile.h>

#include <wx/choicdlg.h>

class ExpectSablona : public wxExpectModalBase<wxSingleChoiceDialog, ExpectSablona> {
public:
    ExpectSablona(const wxArrayString& offered, const wxString& pick)
        : m_offered(offered), m_pick(pick) {}

    // The entries when no template is remembered, and when one is.
    static wxArrayString withoutLast() {
        wxArrayString a;
        a.Add(wxString::FromUTF8(kwFakturaSablona::VYCHOZI));
        a.Add(wxString::FromUTF8(kwFakturaSablona::ZE_SOUBORU));
        return a;
    }
    static wxArrayString withLast() {
        wxArrayString a = withoutLast();
        a.Insert(wxString::FromUTF8(kwFakturaSablona::POSLEDNI), 0);
        return a;
    }

protected:
    int OnInvoked(wxSingleChoiceDialog* dialog) const override {
        EXPECT_EQ(dialog->GetTitle(), wxS("Typ šablony"));
        EXPECT_EQ(dialog->GetSelection(), 0);
        wxListBox* list = nullptr;
        for (wxWindow* child : dialog->GetChildren())
            if (auto* l = dynamic_cast<wxListBox*>(child)) list = l;
        EXPECT_NE(list, nullptr);
        if (list) {
            EXPECT_EQ(list->GetCount(), m_offered.GetCount());
            for (size_t i = 0; i < m_offered.GetCount() && i < list->GetCount(); ++i)
                EXPECT_EQ(list->GetString(i), m_offered[i]);
        }
        if (m_pick.IsEmpty()) return wxID_CANCEL;
        const int index = m_offered.Index(m_pick);
        EXPECT_GE(index, 0);
        dialog->SetSelection(index);
        return wxID_OK;
    }
    wxString GetDefaultDescription() const override { return wxS("template choice ") + m_pick; }

private:
    wxArrayString m_offered;
    wxString m_pick;
};

// The program's VAT-payer template saved as the user's own file at path, its heading
// changed to "Moje faktura č. <number>" so that a PDF shows which layout made it.
inline bool writeUserTemplate(const wxString& path) {
    wxString xml;
    wxFFile in(kwDefaultTemplates::shippedPath(true));
    if (!in.IsOpened() || !in.ReadAll(&xml)) return false;
    if (xml.Replace(wxS("Faktura - daňový doklad č."), wxS("Moje faktura č.")) == 0) return false;
    wxFFile out(path, "w");
    return out.IsOpened() && out.Write(xml);
}
