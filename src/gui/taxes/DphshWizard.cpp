/*
 * Runs the EC sales list wizard, whose four pages are chained in a fixed order. It shares one
 * Dphshv model that fillData fills at most once, and the model stays filled until moving back a
 * page or saving clears it. For a follow-up form "N", start and end read page 2, and page 1 for
 * any other form. fillData takes the reported period from page 1 for a regular form "R" and from
 * page 3 otherwise. Finish on the last page runs saveUlozene first, and its failure keeps the
 * wizard open.
 */
#include "gui/taxes/DphshWizard.h"

#include "gui/kwDialogs.h"
#include "gui/kwTextEntry.h"
#include "gui/taxes/ShPage1.h"
#include "gui/taxes/ShPage2.h"
#include "gui/taxes/ShPage3.h"
#include "gui/taxes/ShPage4.h"
#include "kwutils.h"
#include "model/DbModel.h"
#include "model/kwUlozenaPisemnost.h"

#include <wx/filename.h>

wxIMPLEMENT_DYNAMIC_CLASS(DphshWizard, wxWizard);

// clang-format off
wxBEGIN_EVENT_TABLE(DphshWizard, wxWizard)
    EVT_WIZARD_PAGE_CHANGED(wxID_ANY, DphshWizard::OnPageChanged)
    EVT_WIZARD_PAGE_CHANGING(wxID_ANY, DphshWizard::OnPageChanging)
    EVT_WIZARD_FINISHED(wxID_ANY, DphshWizard::OnFinished)
wxEND_EVENT_TABLE();
// clang-format on

DphshWizard::DphshWizard() = default;

DphshWizard::DphshWizard(wxWindow* parent)
    : wxWizard(parent, wxID_ANY, wxS("Průvodce souhrnným hlášením VIES")) {
    kwDialogs::distinctWizardKeys(this);
    kwTextEntry::watchWizard(this);
    m_page1 = new ShPage1(this);
    m_page2 = new ShPage2(this);
    m_page3 = new ShPage3(this);
    m_page4 = new ShPage4(this);
    // Chain sets each page's next and previous pages, so Next walks from page 1 through page 4.
    m_page1->Chain(m_page2).Chain(m_page3).Chain(m_page4);
    // Every page goes into the page area sizer, so the wizard is sized to fit the largest page.
    for (wxWizardPage* page :
         {static_cast<wxWizardPage*>(m_page1), static_cast<wxWizardPage*>(m_page2),
          static_cast<wxWizardPage*>(m_page3), static_cast<wxWizardPage*>(m_page4)})
        GetPageAreaSizer()->Add(page);
}

wxWizardPageSimple* DphshWizard::GetFirstPage() const { return m_page1; }

// Before the pages exist, as after the default constructor, this reports no rows.
bool DphshWizard::someVetyR() const { return m_page3 && m_page3->someVetyR(); }

// Without page 2 the form is taken as regular "R", and the saved ID is taken as -1.
wxString DphshWizard::forma() const { return m_page2 ? m_page2->forma() : wxString("R"); }

int DphshWizard::ulozeneID() const { return m_page2 ? m_page2->ulozeneID() : -1; }

wxDateTime DphshWizard::start() const {
    // These read m_page1 or m_page2 directly, so they need the pages built by the parent
    // constructor.
    return forma() == "N" ? m_page2->start() : m_page1->start();
}

wxDateTime DphshWizard::end() const { return forma() == "N" ? m_page2->end() : m_page1->end(); }

bool DphshWizard::fillPage3List() { return m_page3->fillList(true); }

void DphshWizard::fillData() {
    // A model that already holds values is returned as it is. A caller that needs the pages'
    // current values clears it first, as saveUlozene and a backward page change do.
    if (!m_dphshv.isEmpty()) return;
    const Priznani p = DbModel::instance()->priznani();
    m_dphshv.setAtributValue("d_poddp", m_page1->vyhotoveni());
    m_dphshv.setAtributValue("dokument", wxString("SHV"));
    m_dphshv.setAtributValue("k_uladis", wxString("DPH"));
    const bool radne = forma() == "R";
    // Period 1 sets only the quarter and period 0 only the month, while the year is always set.
    // For a quarterly list the model gets ctvrt and rok but no mesic. Any other period value sets
    // neither month nor quarter.
    const int obdobi = radne ? m_page1->obdobi() : m_page3->obdobi();
    if (obdobi == 1)
        m_dphshv.setAtributValue("ctvrt", radne ? m_page1->ctvrtleti() : m_page3->ctvrtleti());
    if (obdobi == 0) m_dphshv.setAtributValue("mesic", radne ? m_page1->mesic() : m_page3->mesic());
    m_dphshv.setAtributValue("rok", radne ? m_page1->rok() : m_page3->rok());
    m_dphshv.setAtributValue("shvies_forma", forma());

    m_dphshv.setAtributValue("c_orient", p.c_orient());
    m_dphshv.setAtributValue("c_pop", p.c_pop());
    m_dphshv.setAtributValue("c_pracufo", p.c_pracufo());
    m_dphshv.setAtributValue("c_ufo", p.c_ufo());
    m_dphshv.setAtributValue("dic", p.dic());
    m_dphshv.setAtributValue("jmeno", p.jmeno());
    m_dphshv.setAtributValue("naz_obce", p.naz_obce());
    m_dphshv.setAtributValue("opr_jmeno", p.opr_jmeno());
    m_dphshv.setAtributValue("opr_postaveni", p.opr_postaveni());
    m_dphshv.setAtributValue("opr_prijmeni", p.opr_prijmeni());
    m_dphshv.setAtributValue("prijmeni", p.prijmeni());
    m_dphshv.setAtributValue("psc", p.psc());
    m_dphshv.setAtributValue("stat", p.stat());
    m_dphshv.setAtributValue("titul", p.titul());
    m_dphshv.setAtributValue("typ_ds", wxString("F"));
    m_dphshv.setAtributValue("ulice", p.ulice());
    // The representative's date of birth is written only for type "F", and the IC only for type
    // "P". The other representative fields are written whatever the type.
    if (p.zast_typ() == "F") m_dphshv.setAtributValue("zast_dat_nar", p.zast_dat_nar());
    m_dphshv.setAtributValue("zast_ev_cislo", p.zast_ev_cislo());
    if (p.zast_typ() == "P") m_dphshv.setAtributValue("zast_ic", p.zast_ic());
    m_dphshv.setAtributValue("zast_jmeno", p.zast_jmeno());
    m_dphshv.setAtributValue("zast_kod", p.zast_kod());
    m_dphshv.setAtributValue("zast_nazev", p.zast_nazev());
    m_dphshv.setAtributValue("zast_prijmeni", p.zast_prijmeni());
    m_dphshv.setAtributValue("zast_typ", p.zast_typ());

    // Page 3's rows are added after the header values. The isEmpty guard above keeps them from
    // being added twice.
    if (m_page3->someVetyR()) {
        const kwVetaArray rows = m_page3->vetyR();
        for (size_t i = 0; i < rows.GetCount(); ++i)
            m_dphshv.addVetaR(rows[i]);
    }
}

bool DphshWizard::fillWhole() {
    fillData();
    return kwDialogs::check(this, m_dphshv.chybaCastky());
}

void DphshWizard::OnPageChanged(wxWizardEvent& event) {
    // What the user changes on an earlier page must reach the next print or export.
    if (!event.GetDirection()) m_dphshv.clearData();
    event.Skip();
}

bool DphshWizard::saveUlozene() {
    const wxDateTime od = m_page1->start();
    const wxDateTime to = m_page1->end();
    DbModel* model = DbModel::instance();
    // Only a regular list with some document in page 1's period is offered for saving. Every other
    // case, and a "no" from the user, counts as success, so Finish goes on.
    if (forma() != "R" || !model->someDokladForDphSh(od, to)) return true;
    if (!kwDialogs::ask(this, wxS("Uložit souhrnné hlášení?"))) return true;

    // The model is cleared so the saved file matches the pages as they are now, even if a print or
    // export filled it earlier.
    m_dphshv.clearData();
    if (!fillWhole()) return false;
    const int obdobi = m_page1->obdobi();
    // Any period other than a month is described by its quarter. The text is the quarter or month
    // name, then "/" and page 1's year.
    const wxString popis = wxS("Souhrnné hlášení ") +
                           (obdobi != 0 ? kwutils::ctvrtletiString(m_page1->ctvrtleti())
                                        : kwutils::mesicString(m_page1->mesic())) +
                           wxString::Format("/%d", m_page1->rok());
    // The list of the same period takes the place of the one kept before; its file is written
    // over only inside the folder of saved filings.
    const Ulozene row(-1, kwUlozenaPisemnost::SOUHRNNE_HLASENI, popis, "R", obdobi,
                      m_page1->mesic(), m_page1->ctvrtleti(), m_page1->rok(), od, to, wxString());
    // uloz gets the model, the row to store and a writer that saves the model's XML to the path
    // uloz chooses. Its vysledek picks the message below.
    const kwUlozenaPisemnost::Ulozeni u = kwUlozenaPisemnost::uloz(
        *model, row, [this](const wxString& path) { return m_dphshv.saveToXml(path); });
    switch (u.vysledek) {
    case kwUlozenaPisemnost::ULOZENO:
        // A save that succeeded can still report a kept item (ponechany), which is shown as
        // information.
        if (!u.ponechany.empty()) kwDialogs::info(this, kwUlozenaPisemnost::ponechanyText(u));
        return true;
    case kwUlozenaPisemnost::BEZ_CESTY:
        kwDialogs::error(
            this, wxString::Format(wxS("Souhrnné hlášení se nepodařilo uložit do složky %s."),
                                   kwUlozenaPisemnost::slozka()));
        break;
    case kwUlozenaPisemnost::SOUBOR_NEZAPSAN:
        kwDialogs::error(
            this,
            wxString::Format(wxS("Souhrnné hlášení se nepodařilo uložit do souboru %s."), u.xml));
        break;
    case kwUlozenaPisemnost::RADEK_NEZAPSAN:
        kwDialogs::error(this, wxS("Souhrnné hlášení se nepodařilo zapsat mezi uložená podání."));
        break;
    }
    // Every failure case ends here, and the false return vetoes Finish in OnPageChanging.
    return false;
}

void DphshWizard::OnPageChanging(wxWizardEvent& event) {
    // Finish on the last page: a list that could not be kept leaves the wizard open.
    if (event.GetDirection() && event.GetPage() == m_page4 && !saveUlozene()) {
        // The veto keeps the user on page 4, so the list can be saved again or the wizard
        // cancelled.
        event.Veto();
        return;
    }
    event.Skip();
}

// Skip lets the wizard's default handling finish and close.
void DphshWizard::OnFinished(wxWizardEvent& event) { event.Skip(); }
