/*
 * Runs the control-statement wizard as a chain of pages: an intro, the period page, the kind page,
 * six list sections, two summary sections and the output page. Leaving the kind page forward reads
 * every section for the period. m_dphkh1 is assembled lazily by fillData() and is dropped when the
 * period or the sections may have changed. Export, saving and printing all go through canFile()
 * and the amount or completeness checks before anything is written or shown.
 */
#include "gui/taxes/Dphkh1Wizard.h"

#include "gui/kwDialogs.h"
#include "gui/kwTextEntry.h"
#include "gui/taxes/Dphkh1Print.h"
#include "gui/taxes/Kh1Page2.h"
#include "gui/taxes/Kh1Page3.h"
#include "gui/taxes/Kh1SeznamPage.h"
#include "gui/taxes/Kh1SouhrnPage.h"
#include "gui/taxes/PriznaniDialog.h"
#include "kwutils.h"
#include "model/AdminRecords.h"
#include "model/DbModel.h"
#include "model/kwUlozenaPisemnost.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/hyperlink.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/wxsqlite3.h>

#include <vector>

Dphkh1Wizard::Dphkh1Wizard(wxWindow* parent)
    : wxWizard(parent, wxID_ANY, wxS("Průvodce kontrolním hlášením DPH")) {
    kwDialogs::distinctWizardKeys(this);
    kwTextEntry::watchWizard(this);
    m_page1 = new wxWizardPageSimple(this);
    auto* sizer1 = new wxBoxSizer(wxVERTICAL);
    sizer1->Add(new wxStaticText(m_page1, wxID_ANY,
                                 wxS("Průvodce Vás provede vytvořením\nKontrolního hlášení DPH")));
    sizer1->AddStretchSpacer(1);
    sizer1->Add(new wxButton(m_page1, ID_PRIZNANI, wxS("Nastavení plátce")), 0, wxALL, 5);
    m_page1->SetSizer(sizer1);
    m_page1->Bind(wxEVT_BUTTON, &Dphkh1Wizard::OnPriznani, this, ID_PRIZNANI);

    m_page2 = new Kh1Page2(this);
    m_page3 = new Kh1Page3(this);
    m_a1 = new Kh1SeznamPage(this, "A1", ID_A1);
    m_a2 = new Kh1SeznamPage(this, "A2", ID_A2);
    m_a3 = new Kh1SeznamPage(this, "A3", ID_A3);
    m_a4 = new Kh1SeznamPage(this, "A4", ID_A4);
    m_a5 = new Kh1SouhrnPage(this, "A5", ID_A5);
    m_b1 = new Kh1SeznamPage(this, "B1", ID_B1);
    m_b2 = new Kh1SeznamPage(this, "B2", ID_B2);
    m_b3 = new Kh1SouhrnPage(this, "B3", ID_B3);

    m_pageEP = new wxWizardPageSimple(this);
    auto* sizerEP = new wxBoxSizer(wxVERTICAL);
    sizerEP->Add(new wxStaticText(
        m_pageEP, wxID_ANY,
        wxS("Kontrolní hlášení DPH můžete vytisknout nebo\nvyexportovat jako xml soubor.\n\n"
            "Podat lze jen jako xml soubor, můžete ho odeslat pomocí datové schránky\nnebo "
            "podat pomocí")));
    sizerEP->Add(new wxHyperlinkCtrl(m_pageEP, wxID_ANY, wxS("Daňového portálu Finanční správy"),
                                     "https://adisspr.mfcr.cz/pmd/epo/formulare"));
    sizerEP->AddStretchSpacer(1);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(m_pageEP, ID_PRINT, wxS("Tisk přiznání")));
    buttons->AddSpacer(5);
    buttons->Add(new wxButton(m_pageEP, ID_EXPORT, wxS("Export přiznání")));
    buttons->AddSpacer(5);
    buttons->Add(new wxButton(m_pageEP, ID_SAVE, wxS("Uložit hlášení")));
    sizerEP->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    m_pageEP->SetSizer(sizerEP);
    m_pageEP->Bind(wxEVT_BUTTON, &Dphkh1Wizard::OnPrint, this, ID_PRINT);
    m_pageEP->Bind(wxEVT_BUTTON, &Dphkh1Wizard::OnExport, this, ID_EXPORT);
    m_pageEP->Bind(wxEVT_BUTTON, &Dphkh1Wizard::OnSave, this, ID_SAVE);

    // The order of this array is the Next/Prev order. skipDataPages() later rewires only the links
    // around the section pages.
    wxWizardPageSimple* pages[] = {m_page1, m_page2, m_page3, m_a1, m_a2, m_a3,
                                   m_a4,    m_a5,    m_b1,    m_b2, m_b3, m_pageEP};
    for (size_t i = 1; i < WXSIZEOF(pages); ++i)
        wxWizardPageSimple::Chain(pages[i - 1], pages[i]);
    // The height starts at 450 and can only grow. Because the loop starts at index 1, the intro
    // page's best size is not counted.
    wxSize size(-1, 450);
    for (size_t i = 1; i < WXSIZEOF(pages); ++i) {
        const wxSize best = pages[i]->GetBestSize();
        size.x = std::max(size.x, best.x);
        size.y = std::max(size.y, best.y);
    }
    SetPageSize(size);
    for (wxWizardPageSimple* page : pages)
        GetPageAreaSizer()->Add(page, 0, 0, 0);

    Bind(wxEVT_WIZARD_PAGE_CHANGING, &Dphkh1Wizard::OnPageChanging, this);
}

void Dphkh1Wizard::skipDataPages(bool skip) {
    if (skip) {
        // Skipping links the kind page straight to the output page in both directions. Not
        // skipping restores the links through A1 and B3.
        m_page3->SetNext(m_pageEP);
        m_pageEP->SetPrev(m_page3);
    } else {
        m_page3->SetNext(m_a1);
        m_pageEP->SetPrev(m_b3);
    }
}

wxDateTime Dphkh1Wizard::start() const { return m_page2->start(); }
wxDateTime Dphkh1Wizard::end() const { return m_page2->end(); }

bool Dphkh1Wizard::newXML() const {
    // The comparison is strict. A period ending on 30 September 2019 is later than the 29th and
    // gets the newer wording.
    return end().IsLaterThan(wxDateTime(29, wxDateTime::Sep, 2019));
}

Kh1SeznamPage* Dphkh1Wizard::seznam(const wxString& section) const {
    // A5 and B3 are summary pages and come only from souhrn(). Any other name gives nullptr.
    if (section == "A1") return m_a1;
    if (section == "A2") return m_a2;
    if (section == "A3") return m_a3;
    if (section == "A4") return m_a4;
    if (section == "B1") return m_b1;
    if (section == "B2") return m_b2;
    return nullptr;
}

Kh1SouhrnPage* Dphkh1Wizard::souhrn(const wxString& section) const {
    return section == "A5" ? m_a5 : section == "B3" ? m_b3 : nullptr;
}

bool Dphkh1Wizard::fillPages() {
    // Every section is read before any page changes: a failed read leaves all pages as they
    // were, never some of them built from another period than the rest.
    Kh1SeznamPage* const seznamy[] = {m_a1, m_a2, m_a3, m_a4, m_b1, m_b2};
    std::vector<kwVetaArray> vety;
    Veta a5;
    Veta b3;
    // Each read result is pushed in the order of seznamy, so vety[i] below belongs to seznamy[i].
    if (!kwDialogs::read(
            this,
            [&] {
                for (Kh1SeznamPage* page : seznamy)
                    vety.push_back(page->nacti());
                a5 = m_a5->nacti();
                b3 = m_b3->nacti();
            },
            wxS("Doklady období se nepodařilo načíst z účetního souboru.")))
        return false;
    for (size_t i = 0; i < vety.size(); ++i)
        seznamy[i]->setVety(vety[i]);
    m_a5->setVeta(a5);
    m_b3->setVeta(b3);
    return true;
}

Dphkh1Hlavicka Dphkh1Wizard::hlavicka() const {
    Dphkh1Hlavicka h;
    h.vyhotoveni = m_page2->vyhotoveni();
    h.obdobi = m_page2->obdobi();
    h.mesic = m_page2->mesic();
    h.ctvrtleti = m_page2->ctvrtleti();
    h.rok = m_page2->rok();
    h.start = start();
    h.end = end();
    h.forma = m_page3->forma();
    h.dzjist = m_page3->dzjist();
    h.cJedVyzvy = m_page3->cJedVyzvy();
    h.vyzvaOdp = m_page3->vyzvaOdp();
    return h;
}

void Dphkh1Wizard::fillData() {
    // An already built statement is reused. OnPageChanging() clears it whenever the pages may give
    // a different result.
    if (!m_dphkh1.isEmpty()) return;
    Dphkh1Oddily oddily;
    oddily.a1 = m_a1->vety();
    oddily.a2 = m_a2->vety();
    oddily.a3 = m_a3->vety();
    oddily.a4 = m_a4->vety();
    oddily.a5 = m_a5->veta();
    oddily.b1 = m_b1->vety();
    oddily.b2 = m_b2->vety();
    oddily.b3 = m_b3->veta();
    // Combines the header from the period and kind pages with the payer settings and the eight
    // sections.
    Dphkh1Sestava::sestav(m_dphkh1, hlavicka(), DbModel::instance()->priznani(), oddily);
}

bool Dphkh1Wizard::canFile() {
    fillData();
    // A statement with no data is refused unless it answers a call, which is shown by a non-empty
    // vyzva_odp.
    if (m_dphkh1.isNulove() && m_dphkh1.atributValue("vyzva_odp").empty()) {
        kwDialogs::info(this, wxS("Nulové kontrolní hlášení se nepodává."), wxICON_EXCLAMATION);
        return false;
    }
    return true;
}

bool Dphkh1Wizard::isComplete() {
    // A row without a value the filing requires would make the whole file be refused. An
    // amount that did not fit comes first: a required one would otherwise be told as missing.
    return amountsFit() && kwDialogs::check(this, m_dphkh1.chybaRadku());
}

bool Dphkh1Wizard::amountsFit() { return kwDialogs::check(this, m_dphkh1.chybaCastky()); }

bool Dphkh1Wizard::exportTo(const wxString& path) {
    // Checked here as well as by the caller, so exportTo() never writes an incomplete file whoever
    // calls it.
    if (!isComplete()) return false;
    if (m_dphkh1.saveToXml(path)) return true;
    kwDialogs::error(this,
                     wxString::Format(wxS("Hlášení se nepodařilo zapsat do souboru\n%s."), path));
    return false;
}

bool Dphkh1Wizard::ulozit() {
    if (!canFile() || !isComplete()) return false;
    const Dphkh1Hlavicka h = hlavicka();
    wxString obdobi;
    // obdobi 0 is a month and 1 a quarter, each named with its year. 2 is a date range printed as
    // day.month.year - day.month.year. Any other value leaves the label empty.
    if (h.obdobi == 0) obdobi = wxString::Format("%s %d", kwutils::mesicString(h.mesic), h.rok);
    if (h.obdobi == 1)
        obdobi = wxString::Format("%s %d", kwutils::ctvrtletiString(h.ctvrtleti), h.rok);
    if (h.obdobi == 2) obdobi = h.start.Format("%d.%m.%Y") + " - " + h.end.Format("%d.%m.%Y");
    // One saved statement per period and kind: saving again replaces it, its file written
    // over only inside the folder of saved filings.
    const Ulozene row(-1, kwUlozenaPisemnost::KONTROLNI_HLASENI,
                      wxS("Kontrolní hlášení DPH ") + obdobi, h.forma, h.obdobi, h.mesic,
                      h.ctvrtleti, h.rok, h.start, h.end, wxString());
    // The XML writer is handed over as a callback, so uloz() picks the target path and writes the
    // file itself.
    const kwUlozenaPisemnost::Ulozeni u =
        kwUlozenaPisemnost::uloz(*DbModel::instance(), row,
                                 [this](const wxString& path) { return m_dphkh1.saveToXml(path); });
    // Only ULOZENO returns true. Every other outcome is reported to the user and falls through to
    // false.
    switch (u.vysledek) {
    case kwUlozenaPisemnost::ULOZENO:
        // When uloz() reports a kept file, its text is shown as information, but the save still
        // counts as a success.
        if (!u.ponechany.empty()) kwDialogs::info(this, kwUlozenaPisemnost::ponechanyText(u));
        return true;
    case kwUlozenaPisemnost::BEZ_CESTY:
        kwDialogs::error(this, wxString::Format(wxS("Hlášení se nepodařilo uložit do složky\n%s."),
                                                kwUlozenaPisemnost::slozka()));
        break;
    case kwUlozenaPisemnost::SOUBOR_NEZAPSAN:
        kwDialogs::error(
            this, wxString::Format(wxS("Hlášení se nepodařilo zapsat do souboru\n%s."), u.xml));
        break;
    case kwUlozenaPisemnost::RADEK_NEZAPSAN:
        kwDialogs::error(this, wxS("Hlášení se nepodařilo zapsat mezi uložená podání."));
        break;
    }
    return false;
}

void Dphkh1Wizard::print() {
    // Printing needs only the amounts to fit and not full completeness, so an unfinished statement
    // can still be printed for checking.
    if (!canFile() || !amountsFit()) return;
    Dphkh1Print print(this, vety());
    print.Preview(true);
}

void Dphkh1Wizard::OnPageChanging(wxWizardEvent& event) {
    wxWizardPage* page = event.GetPage();
    // Sections that could not be read for the period are not shown as if they were.
    if (event.GetDirection() && page == m_page3 && m_page3->vyzvaOdp().empty() && !fillPages()) {
        event.Veto();
        return;
    }
    // Moving forward off the period page or back from the output page drops the built statement.
    // The next fillData() then rebuilds it from the pages' current contents.
    if ((event.GetDirection() && page == m_page2) || (!event.GetDirection() && page == m_pageEP))
        m_dphkh1.clearData();
}

void Dphkh1Wizard::OnPriznani(wxCommandEvent&) {
    PriznaniDialog dialog(m_page1, true);
    dialog.ShowModal();
}

void Dphkh1Wizard::OnPrint(wxCommandEvent&) { print(); }

void Dphkh1Wizard::OnExport(wxCommandEvent&) {
    // Checking before the file dialog opens spares the user from choosing a path for a statement
    // that cannot be written.
    if (!canFile() || !isComplete()) return;
    wxFileDialog dialog(this, wxS("Exportovat hlášení do"), wxEmptyString, wxEmptyString,
                        wxS("XML soubory (*.xml)|*.xml"), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK) return;
    wxString path = kwDialogs::chosenPath(dialog);
    kwutils::correctEmptyFileExt("xml", path);
    if (exportTo(path))
        kwDialogs::info(this, wxString::Format(wxS("Hlášení bylo uloženo do souboru\n%s."), path));
}

void Dphkh1Wizard::OnSave(wxCommandEvent&) {
    if (ulozit()) kwDialogs::info(this, wxS("Hlášení bylo uloženo mezi podání."));
}
