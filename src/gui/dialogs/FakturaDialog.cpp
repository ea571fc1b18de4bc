#include "gui/dialogs/FakturaDialog.h"

#include "gui/dialogs/PolozkaDialog.h"
#include "gui/dialogs/ZasobyDialog.h"
#include "gui/kwDialogs.h"
#include "gui/kwDokladForm.h"
#include "gui/kwFormGrid.h"
#include "gui/kwMenaChoice.h"
#include "gui/prints/FakturaNeplatcePrint.h"
#include "gui/prints/FakturaPlatcePrint.h"
#include "kwArt.h"
#include "kwClock.h"
#include "kwSettings.h"
#include "kwutils.h"
#include "model/DbModel.h"
#include "model/kwDokladPolozky.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/gbsizer.h>
#include <wx/imaglist.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(FakturaDialog, kwDokladDialog);

namespace {

// The calendar day of one moment at the time of day of another, built in one step so that
// the 31st stays the 31st whatever month the other moment lies in.
wxDateTime denACas(const wxDateTime& den, const wxDateTime& cas) {
    return wxDateTime(den.GetDay(), den.GetMonth(), den.GetYear(), cas.GetHour(), cas.GetMinute(),
                      cas.GetSecond(), cas.GetMillisecond());
}

} // namespace

FakturaDialog::FakturaDialog()
    : kwDokladDialog(), m_fakturaId(-1), m_typId(-1), m_vydana(false), m_ks(nullptr) {}

FakturaDialog::FakturaDialog(int typid, bool vydana, wxWindow* parent) : FakturaDialog() {
    otevrit(parent, wxS("Faktura"), MODE_NEW);
    m_typId = typid;
    m_vydana = vydana;
    DbModel* model = DbModel::instance();
    m_fakturaId = model->getLastId("faktura");
    m_platce = model->isFirmaPlatce();
    m_pausal = m_vydana && model->isFirmaPausal();
    const wxDateTime datum = kwSettings::instance()->datum();
    // The row exists while the editor is open, so that lines can name it; the list pages
    // are told of it only when OK stores it.
    m_zapsan =
        m_zapsan && model->addFaktura(Faktura(m_fakturaId, 0, wxEmptyString, 0.0, wxEmptyString,
                                              wxEmptyString, wxEmptyString, wxEmptyString, typid, 1,
                                              -1, -1, 1, 1, model->currentRok(), vydana, m_platce,
                                              datum, datum, datum, datum, -1, 1.0, 0),
                                      false);
    sestavit(false);
}

FakturaDialog::FakturaDialog(int id, wxWindow* parent, int mode) : FakturaDialog() {
    otevrit(parent, wxS("Faktura"), mode);
    m_fakturaId = id;
    DbModel* model = DbModel::instance();
    const Faktura faktura = model->getFaktura(id);
    if (faktura.isValid()) {
        m_typId = faktura.typid();
        m_vydana = faktura.vydana();
        m_platce = faktura.platce();
    }
    m_pausal = m_vydana && model->isFirmaPausal();
    m_polozkyOpen = nactiPolozky();
    sestavit(true);
}

FakturaDialog::~FakturaDialog() {
    // The list goes with the window's children, after the image list it shows.
    if (m_polozkyList) m_polozkyList->SetImageList(nullptr, wxIMAGE_LIST_SMALL);
}

// ---- layout -------------------------------------------------------------------------------

wxGridBagSizer* FakturaDialog::createHlavickaGrid() {
    auto* grid = new wxGridBagSizer(5, 5);
    grid->SetEmptyCellSize(wxSize(0, 0));
    kwFormGrid rows(this, grid);
    addCisloRows(rows);
    rows.label(wxS("Konstantní symbol"));
    m_ks = rows.text("ks");
    rows.wide(m_ks);
    addHlavickaRows(rows, m_platce || m_vydana);
    return grid;
}

FaPolozkaCtrl* FakturaDialog::createPolozkyList(wxWindow* parent) {
    auto* list = new FaPolozkaCtrl(this, parent, ID_DOKLAD_POLOZKY);
    list->CreateColumns();
    m_images.reset(new wxImageList(16, 16, true, 1));
    m_images->Add(wxBitmap(wxImage(kwArt::xpm(kwArt::CHECKED)).Scale(16, 16)));
    list->SetImageList(m_images.get(), wxIMAGE_LIST_SMALL);
    return list;
}

// ---- filling ------------------------------------------------------------------------------

void FakturaDialog::fillControls() {
    const Faktura faktura = DbModel::instance()->getFaktura(m_fakturaId);
    fillHlavicka(faktura);
    if (faktura.isValid()) m_ks->ChangeValue(faktura.ks());
}

// ---- state ---------------------------------------------------------------------------------

kwDokladDialog::Druh FakturaDialog::druh() const {
    const wxString rada = m_vydana ? (m_typId == 1 ? "FV" : "ZFV") : (m_typId == 1 ? "FP" : "ZFP");
    return {rada,
            m_vydana ? wxS("Odběratel") : wxS("Dodavatel"),
            wxS("Faktura byla změněna\nPoužít nové hodnoty?\n(Úhrady budou smazány)"),
            wxS("Fakturu se nepodařilo založit."),
            wxS("Fakturu se nepodařilo uložit."),
            wxS("Kopii faktury %s se nepodařilo smazat.")};
}

wxDateTime FakturaDialog::datumForPolozky() const {
    return datumForPolozky(m_vystaveni->GetValue());
}

wxDateTime FakturaDialog::datumForPolozky(const wxDateTime& date) {
    return denACas(date, kwClock::now());
}

bool FakturaDialog::isPolozkaEditable(int zasobaid) {
    // A stocktaking closes its items' stock up to its day; without one the bound is the
    // year's first moment, so lines of an invoice dated before the open year are locked.
    return DbModel::instance()->getInventuraLastDateForZasoba(zasobaid).IsEarlierThan(
        datumForPolozky());
}

bool FakturaDialog::isPolozkaRight(unsigned long index) {
    if (index >= m_polozky.GetCount()) return true;
    DbModel* model = DbModel::instance();
    const FaPolozka& polozka = m_polozky[index];
    const int zasobaid = polozka.zasobaid();
    if (!model->hasZasoba(zasobaid)) return true;
    const Pohybzasob pohyb = model->getPohybzasobByFaktura(zasobaid, m_fakturaId);
    if (!pohyb.isValid()) return true;
    const wxDateTime vystaveni = m_vystaveni->GetValue();
    // A stored line that keeps its day and quantity was checked when it was stored; a later
    // stocktaking must not lock an invoice that nobody changed.
    if (m_mode != MODE_NEW && kwDokladForm::sameDay(vystaveni, pohyb.datum()) &&
        kwDokladPolozky::stejneMnozstvi(pohyb.pocet(), polozka.pocet()))
        return true;

    // The movement is moved to the issue day only after these checks.
    const wxDateTime datum = denACas(vystaveni, pohyb.datum());
    if (!pohyb.prijemka()) {
        double stav = model->stavZasobyToDate(zasobaid, datum);
        // An issue day moved later puts the issue itself before the moment; it must not be
        // counted against itself.
        if (pohyb.datum().IsEarlierThan(datum)) stav += pohyb.pocet();
        if (kwDokladPolozky::vetsiMnozstvi(pohyb.pocet(), stav)) {
            kwDialogs::info(this, kwDokladPolozky::nizsiStav(stav, pohyb.pocet()),
                            wxICON_EXCLAMATION);
            return false;
        }
    }
    if (model->getInventuraLastDateForZasoba(zasobaid).IsEarlierThan(datum)) return true;
    ukazZamcenou(wxS("přidat"));
    return false;
}

bool FakturaDialog::jinaUlozenaHlavicka() const {
    return jinaHlavicka(DbModel::instance()->getFaktura(m_fakturaId));
}

// ---- lines ---------------------------------------------------------------------------------

int FakturaDialog::getPolozkaImage(long row, long column) const {
    if (column != FaPolozkaCtrl::COLUMN_SKLADOVA || row < 0 ||
        row >= static_cast<long>(m_polozky.GetCount()))
        return -1;
    return DbModel::instance()->hasZasoba(m_polozky[row].zasobaid()) ? 0 : -1;
}

void FakturaDialog::OnAddZasoba(wxCommandEvent&) {
    ZasobyDialog picker(this, datumForPolozky());
    if (picker.ShowModal() != wxID_OK) return;
    const int zasobaid = picker.zasobaId();
    if (polozkaZamcena(zasobaid, wxS("přidat"))) return;
    PolozkaDialog dialog(zasobaid, this, m_fakturaId, m_platce, datumForPolozky(), datumKurzu());
    if (dialog.ShowModal() == wxID_OK) updateData();
}

// ---- header commands ---------------------------------------------------------------------

// ---- OK and Cancel -------------------------------------------------------------------------

bool FakturaDialog::checkDoklad() {
    if (!checkHlavicka()) return false;
    for (unsigned long i = 0; i < m_polozky.GetCount(); ++i)
        if (!isPolozkaRight(i)) return false;
    return true;
}

bool FakturaDialog::ulozit(bool smazatUhrady) {
    // The counterparty, the header, the voided payments, the stock movements moved to the
    // issue day and the series stand or fall together with the lines written meanwhile.
    return DbModel::instance()->storeFaktura(fakturaZPoli(0), m_kontakt.kontakt(),
                                             m_kontakt.adresa(), smazatUhrady, datumForPolozky(),
                                             m_mode != MODE_EDIT ? rada() : wxString());
}

Faktura FakturaDialog::fakturaZPoli(int protistranaid) const {
    DbModel* model = DbModel::instance();
    const wxDateTime vystaveni = m_vystaveni->GetValue();
    const wxString zkratka = m_bankaPokladna->GetValue();
    const bool pokladnou = selectedUhrada().pokladnou();
    return Faktura(m_fakturaId, protistranaid, m_popis->GetValue(), celkem(), m_cislo->GetValue(),
                   m_vs->GetValue(), wxEmptyString, m_ks->GetValue(), m_typId,
                   selectedUhrada().id(), pokladnou ? pokladnaId(zkratka) : -1,
                   pokladnou ? -1 : bankaId(zkratka), getMenaId(), predkontaceId(),
                   model->currentRok(), m_vydana, m_platce, vystaveni,
                   m_platce ? m_duzp->GetValue() : vystaveni, m_platce ? datumKurzu() : vystaveni,
                   m_splatnost->GetValue(), m_platce ? dphDruhId() : -1, kurz(), pausal());
}

std::unique_ptr<DocumentPrint> FakturaDialog::createPrint() {
    // The lines are stored as they are edited; the header and partner come from the fields.
    const Faktura faktura = fakturaZPoli(-1);
    const std::optional<kwPartner> p = partner();
    const kwPartner* zadany = p ? &*p : nullptr;
    if (faktura.platce()) return std::make_unique<FakturaPlatcePrint>(GetParent(), faktura, zadany);
    return std::make_unique<FakturaNeplatcePrint>(GetParent(), faktura, zadany);
}

wxString FakturaDialog::pdfTitle() const {
    return wxString::Format(wxS("Faktura č. %s"), m_cislo->GetValue());
}

// clang-format off
wxBEGIN_EVENT_TABLE(FakturaDialog, kwDokladDialog)
    EVT_MENU(ID_DOKLAD_ADD_ZASOBA, FakturaDialog::OnAddZasoba)
wxEND_EVENT_TABLE()
