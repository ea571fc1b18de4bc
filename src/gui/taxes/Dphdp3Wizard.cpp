/*
 * Runs the VAT return wizard. Four chained pages collect the period, the coefficients and the kind
 * of return, volby() reads their current choices, and m_dphdp3 holds the return computed from them
 * and the company database. Going back clears the computed return, and reaching the kind page
 * refills it for a year that may have changed. Finish on the last page stores the return through
 * saveFiling and vetoes the close when that fails.
 */
#include "gui/taxes/Dphdp3Wizard.h"

#include "gui/kwDialogs.h"
#include "gui/kwTextEntry.h"
#include "gui/taxes/Dp3Page1.h"
#include "gui/taxes/Dp3Page2.h"
#include "gui/taxes/Dp3Page3.h"
#include "gui/taxes/Dp3Page4.h"
#include "model/DbModel.h"

#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/wxsqlite3.h>

wxIMPLEMENT_DYNAMIC_CLASS(Dphdp3Wizard, wxWizard);

wxBEGIN_EVENT_TABLE(Dphdp3Wizard, wxWizard)
    EVT_WIZARD_PAGE_CHANGED(wxID_ANY, Dphdp3Wizard::OnPageChanged)
        EVT_WIZARD_PAGE_CHANGING(wxID_ANY, Dphdp3Wizard::OnPageChanging) wxEND_EVENT_TABLE()

            Dphdp3Wizard::Dphdp3Wizard()
    : m_page1(nullptr), m_page2(nullptr), m_page3(nullptr), m_page4(nullptr) {}

// The pages are chained in the order shown, and each is added to the page area sizer so the wizard
// grows to fit the largest of them.
Dphdp3Wizard::Dphdp3Wizard(wxWindow* parent)
    : wxWizard(parent, wxID_ANY, wxS("Průvodce přiznáním k DPH")) {
    kwDialogs::distinctWizardKeys(this);
    kwTextEntry::watchWizard(this);
    m_page1 = new Dp3Page1(this);
    m_page2 = new Dp3Page2(this);
    m_page3 = new Dp3Page3(this);
    m_page4 = new Dp3Page4(this);
    wxWizardPageSimple::Chain(m_page1, m_page2);
    wxWizardPageSimple::Chain(m_page2, m_page3);
    wxWizardPageSimple::Chain(m_page3, m_page4);
    for (wxWizardPage* page :
         std::initializer_list<wxWizardPage*>{m_page1, m_page2, m_page3, m_page4})
        GetPageAreaSizer()->Add(page);
}

wxWizardPage* Dphdp3Wizard::GetFirstPage() const { return m_page1; }

int Dphdp3Wizard::rok() const { return m_page2->rok(); }

// Reads the controls at each call, so every computation uses what the pages show at that moment:
// the period, dates and coefficients from page 2, the kind of return and the saved return to amend
// from page 3.
kwDphdp3Vypocet::Volby Dphdp3Wizard::volby() const {
    kwDphdp3Vypocet::Volby v;
    v.vyhotoveni = m_page2->vyhotoveni();
    v.obdobi = m_page2->obdobi();
    v.mesic = m_page2->mesic();
    v.ctvrtleti = m_page2->ctvrtleti();
    v.rok = m_page2->rok();
    v.start = m_page2->start();
    v.end = m_page2->end();
    v.kodZo = m_page2->kodZo();
    v.koefP20Nov = m_page2->koefP20Nov();
    v.koefP20Vypor = m_page2->koefP20Vypor();
    v.vyporOdp = m_page2->vyporOdp();
    v.forma = m_page3->forma();
    v.ulozeneId = m_page3->ulozeneID();
    v.dzjist = m_page3->dzjist();
    v.duvod = m_page3->duvod();
    return v;
}

// Clearing first keeps lines of an earlier computation out of the new one; the filling runs inside
// kwDialogs::read, with the message for a failed database read.
void Dphdp3Wizard::computeAfresh() {
    m_dphdp3.clearData();
    kwDialogs::read(
        this, [this] { kwDphdp3Vypocet::fillData(*DbModel::instance(), m_dphdp3, volby()); },
        wxS("Doklady pro přiznání k DPH se nepodařilo načíst z databáze firmy."));
}

// computeAfresh always runs first, so the check sees the return just computed.
bool Dphdp3Wizard::computeWhole() {
    computeAfresh();
    return kwDialogs::check(this, m_dphdp3.chybaCastky());
}

void Dphdp3Wizard::fillDataForKoefP20Vypor() {
    const kwDphdp3Vypocet::Volby v = volby();
    // Lines of an earlier computation for another period would count in the coefficient.
    m_dphdp3.clearData();
    // A database error here is only logged; m_dphdp3 then holds whatever lines were filled before
    // it.
    try {
        kwDphdp3Vypocet::fillVeta1to6(*DbModel::instance(), m_dphdp3, v.start, v.end, v.koefP20Nov);
        kwDphdp3Vypocet::fillVeta1to6Summary(*DbModel::instance(), m_dphdp3, v.start, v.end,
                                             v.vyporOdp);
    } catch (const wxSQLite3Exception& e) {
        wxLogDebug("Chyba v Dphdp3Wizard::fillDataForKoefP20Vypor: %s", e.GetMessage());
    }
}

// Regular returns (B, O) are stored only when the period has documents; the other kinds need an
// existing saved return, picked on the kind page, to amend. A failed read answers false. Nothing
// to store, or a declined question, answers true so the wizard closes. Amounts that do not fit the
// form answer false.
bool Dphdp3Wizard::saveFiling() {
    DbModel* model = DbModel::instance();
    const kwDphdp3Vypocet::Volby v = volby();
    const bool radne = v.forma == "B" || v.forma == "O";
    Ulozene amended;
    // Nothing to keep: no documents in the period, or no saved return to amend.
    bool nic = false;
    if (!kwDialogs::read(
            this,
            [&] {
                if (radne) {
                    nic = !model->someDokladForDph(v.start, v.end);
                } else {
                    amended = m_page3->ulozene();
                    nic = amended.id() < 0 || !model->hasUlozene(amended.id());
                }
            },
            wxS("Uložená přiznání se nepodařilo načíst z databáze firmy.")))
        return false;
    if (nic) return true;
    if (!kwDialogs::ask(this, wxS("Uložit daňové přiznání?"))) return true;
    if (!computeWhole()) return false;
    wxString error;
    wxString notice;
    bool saved = false;
    // A database exception becomes a general error text, so the user always sees a reason for a
    // failed store; a notice is shown only after a successful one.
    try {
        saved = kwDphdp3Vypocet::uloz(*model, m_dphdp3, v, amended, &error, &notice);
    } catch (const wxSQLite3Exception& e) {
        wxLogDebug("Chyba v Dphdp3Wizard::saveFiling: %s", e.GetMessage());
        error = wxS("Přiznání se nepodařilo uložit do databáze firmy.");
    }
    if (!saved)
        kwDialogs::error(this, error);
    else if (!notice.empty())
        kwDialogs::info(this, notice);
    return saved;
}

void Dphdp3Wizard::OnPageChanged(wxWizardEvent& event) {
    // A false direction means moving back; the computed return is dropped so the next step
    // computes it again.
    if (!event.GetDirection()) m_dphdp3.clearData();
    // The year may have changed on the period page since the kind page was built.
    if (event.GetDirection() && event.GetPage() == m_page3) m_page3->refill();
    event.Skip();
}

void Dphdp3Wizard::OnPageChanging(wxWizardEvent& event) {
    // Finish: a filing that could not be stored keeps the wizard open.
    if (event.GetDirection() && event.GetPage() == m_page4 && !saveFiling()) event.Veto();
}
