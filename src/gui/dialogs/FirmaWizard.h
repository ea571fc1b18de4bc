// Creates a firm: its master data and first accounting year go into a new database
// file, which is registered under the firm's label and becomes the current one.
// Start-up runs it on the first run; the add-firm command runs it at any time.
#pragma once

#include "model/AdminRecords.h"

#include <wx/wizard.h>

class FirmaPage;
class ObdobiPage;

class FirmaWizard : public wxWizard {
public:
    FirmaWizard();
    // firstRun: no firm exists yet, and cancelling ends the program.
    FirmaWizard(wxWindow* parent, bool firstRun);
    ~FirmaWizard() override;

    wxWizardPage* GetFirstPage() const;
    // Back is offered only where a page has a previous one: the toolkit offers it on
    // every page but the first, and pressing it without a page to go to ends the program.
    bool ShowPage(wxWizardPage* page, bool goingForward = true) override;
    // True once the new firm stands in its own database.
    bool success() const { return m_success; }

    Firma getFirma() const;
    Adresa getAdresa() const;
    Obdobi getObdobi() const;

    // Finish on the year page creates the firm; a failure keeps the wizard on that page.
    void OnPageChanging(wxWizardEvent& event);
    void OnCancel(wxWizardEvent& event);

private:
    bool createFirma();
    // After a failed creation: the half-made file goes, and the firm that was open
    // before is open and current again.
    void discardNewFirma(const wxString& dbname, const wxString& previous);

    bool m_firstRun;
    bool m_success;
    wxWizardPageSimple* m_uvod;
    FirmaPage* m_firmaPage;
    ObdobiPage* m_obdobiPage;

    wxDECLARE_DYNAMIC_CLASS(FirmaWizard);
    wxDECLARE_EVENT_TABLE();
};
