// The wizard of the VAT control statement: period, kind, the sections' rows, then export,
// saving among the filings, or a check print.
#pragma once

#include "model/Dphkh1.h"
#include "model/Dphkh1Sestava.h"

#include <wx/wizard.h>

class Kh1Page2;
class Kh1Page3;
class Kh1SeznamPage;
class Kh1SouhrnPage;

class Dphkh1Wizard : public wxWizard {
public:
    // The wizard's block of window ids; the pages take theirs from it.
    enum {
        ID_PRIZNANI = 6418,
        ID_A1 = 6427,
        ID_A2 = 6432,
        ID_A3 = 6437,
        ID_A4 = 6442,
        ID_A5 = 6447,
        ID_B1 = 6451,
        ID_B2 = 6456,
        ID_B3 = 6461,
        ID_PRINT = 6465,
        ID_EXPORT = 6466,
        ID_SAVE = 6467,
    };

    explicit Dphkh1Wizard(wxWindow* parent);

    wxWizardPageSimple* GetFirstPage() const { return m_page1; }
    // With a quick reply to a call the kind page leads straight to the last page.
    void skipDataPages(bool skip);

    wxDateTime start() const;
    wxDateTime end() const;
    // Periods ending after 29 September 2019 use the newer wording of the sections.
    bool newXML() const;

    // Builds every section page anew from the period's documents; false (and the user told)
    // when the documents could not be read, and then every page keeps what it showed.
    bool fillPages();
    // Puts the statement together from the pages unless it already is.
    void fillData();
    // A statement without data that answers no call is refused with a message.
    bool canFile();
    kwVetaArray vety() const { return m_dphkh1.vety(); }
    const Dphkh1& dphkh1() const { return m_dphkh1; }

    // False, with the section, row and value named, when a row lacks what the filing needs
    // or holds an amount past the form's digits.
    bool isComplete();
    // False, with the amount's place named, when an amount did not fit the form: the print
    // would show the place empty.
    bool amountsFit();
    // Writes the XML to the path when the statement is complete; a failure is reported to
    // the user. True when written.
    bool exportTo(const wxString& path);
    // Keeps the statement among the saved filings (one per period and kind: saving again
    // replaces it); on any failure the user is told and the saved filings stay as they were.
    bool ulozit();
    void print();

    Kh1Page2* page2() const { return m_page2; }
    Kh1Page3* page3() const { return m_page3; }
    Kh1SeznamPage* seznam(const wxString& section) const;
    Kh1SouhrnPage* souhrn(const wxString& section) const;
    wxWizardPageSimple* lastPage() const { return m_pageEP; }

private:
    void OnPageChanging(wxWizardEvent& event);
    void OnPriznani(wxCommandEvent& event);
    void OnPrint(wxCommandEvent& event);
    void OnExport(wxCommandEvent& event);
    void OnSave(wxCommandEvent& event);
    Dphkh1Hlavicka hlavicka() const;

    wxWizardPageSimple* m_page1;
    Kh1Page2* m_page2;
    Kh1Page3* m_page3;
    Kh1SeznamPage* m_a1;
    Kh1SeznamPage* m_a2;
    Kh1SeznamPage* m_a3;
    Kh1SeznamPage* m_a4;
    Kh1SouhrnPage* m_a5;
    Kh1SeznamPage* m_b1;
    Kh1SeznamPage* m_b2;
    Kh1SouhrnPage* m_b3;
    wxWizardPageSimple* m_pageEP;
    Dphkh1 m_dphkh1;
};
