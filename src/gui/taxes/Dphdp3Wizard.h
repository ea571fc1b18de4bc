// The VAT return wizard: introduction, period and coefficients, kind of return, and a last
// page that prints or exports the return; Finish stores it as a saved filing.
#pragma once

#include "model/Dphdp3.h"
#include "model/kwDphdp3Vypocet.h"

#include <wx/wizard.h>

class Dp3Page1;
class Dp3Page2;
class Dp3Page3;
class Dp3Page4;

enum {
    ID_DP3_PRIZNANI = 6391,
    ID_DP3_MESIC = 6392,
    ID_DP3_MESIC_CHOICE = 6393,
    ID_DP3_CTVRTLETI = 6394,
    ID_DP3_CTVRTLETI_CHOICE = 6395,
    ID_DP3_ODDO = 6396,
    ID_DP3_OD = 6397,
    ID_DP3_DO = 6398,
    ID_DP3_KOEF_VYPOR = 6399,
    ID_DP3_RADNE = 6400,
    ID_DP3_OPRAVNE = 6401,
    ID_DP3_DODATECNE = 6402,
    ID_DP3_DODATECNE_OPRAVNE = 6403,
    ID_DP3_TISK = 6404,
    ID_DP3_EXPORT = 6405,
};

class Dphdp3Wizard : public wxWizard {
public:
    Dphdp3Wizard();
    explicit Dphdp3Wizard(wxWindow* parent);

    wxWizardPage* GetFirstPage() const;
    Dp3Page2* periodPage() const { return m_page2; }
    Dp3Page3* kindPage() const { return m_page3; }
    Dp3Page4* lastPage() const { return m_page4; }

    Dphdp3 dphdp3() const { return m_dphdp3; }
    void setDphdp3(const Dphdp3& value) { m_dphdp3 = value; }
    kwAtributArray atributy() const { return m_dphdp3.atributy(); }
    int rok() const;
    bool saveXml(const wxString& path) const { return m_dphdp3.saveToXml(path); }

    // The choices of the pages, as the computation takes them.
    kwDphdp3Vypocet::Volby volby() const;
    // Clears the return and computes it afresh from the pages and the documents.
    void computeAfresh();
    // computeAfresh for a print or a file: false, with the line named to the user, when an
    // amount does not fit the form, so that nothing goes out without it.
    bool computeWhole();
    // Only the lines of the period page's period, for the settlement coefficient.
    void fillDataForKoefP20Vypor();

    // Asks, then stores the return as a saved filing; false (with the reason shown) when it
    // could not be stored, so the wizard stays open.
    bool saveFiling();

    void OnPageChanged(wxWizardEvent& event);
    void OnPageChanging(wxWizardEvent& event);

private:
    Dp3Page1* m_page1;
    Dp3Page2* m_page2;
    Dp3Page3* m_page3;
    Dp3Page4* m_page4;
    Dphdp3 m_dphdp3;

    wxDECLARE_DYNAMIC_CLASS(Dphdp3Wizard);
    wxDECLARE_EVENT_TABLE();
};
