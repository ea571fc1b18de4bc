// The wizard of the EC sales list: period, kind of list, rows, then print and export.
// It owns the list's model and fills it from the taxpayer and its pages whenever the list
// is printed, exported or saved; a regular list is kept among the saved filings on Finish.
#pragma once

#include "model/Dphshv.h"

#include <wx/wizard.h>

class ShPage1;
class ShPage2;
class ShPage3;
class ShPage4;

class DphshWizard : public wxWizard {
public:
    DphshWizard();
    explicit DphshWizard(wxWindow* parent);

    wxWizardPageSimple* GetFirstPage() const;
    ShPage1* page1() const { return m_page1; }
    ShPage2* page2() const { return m_page2; }
    ShPage3* page3() const { return m_page3; }
    ShPage4* page4() const { return m_page4; }

    // Fills the model from the taxpayer and the pages unless it already holds values.
    void fillData();
    // fillData for a print or a file: false, with the row named to the user, when a value
    // does not fit the form, so that nothing goes out without it.
    bool fillWhole();
    kwVetaArray vety() const { return m_dphshv.vety(); }
    bool saveXml(const wxString& path) const { return m_dphshv.saveToXml(path); }
    bool someVetyR() const;
    wxString forma() const;
    int ulozeneID() const;
    // The period whose documents give the rows: the followed-up list's for a follow-up list.
    wxDateTime start() const;
    wxDateTime end() const;
    // False (after telling the user) when the rows cannot be built.
    bool fillPage3List();
    // Keeps a regular list among the saved filings when the user agrees; false (after
    // telling the user) when the file or its row could not be written.
    bool saveUlozene();

    void OnPageChanged(wxWizardEvent& event);
    // Finish keeps the list first (saveUlozene).
    void OnPageChanging(wxWizardEvent& event);
    void OnFinished(wxWizardEvent& event);

private:
    ShPage1* m_page1 = nullptr;
    ShPage2* m_page2 = nullptr;
    ShPage3* m_page3 = nullptr;
    ShPage4* m_page4 = nullptr;
    Dphshv m_dphshv;

    wxDECLARE_DYNAMIC_CLASS(DphshWizard);
    wxDECLARE_EVENT_TABLE();
};
