#include "gui/dialogs/FakturaDialog.h"

#include "gui/dialogs/DokladIcons.h"
#include "gui/dialogs/FauhradaDialog.h"
#include "gui/dialogs/KontaktyDialog.h"
#include "gui/dialogs/PolozkaDialog.h"
#include "gui/dialogs/ZasobyDialog.h"
#include "gui/dialogs/SetupIcons.h"
#include "gui/dialogs/ToolIcons.h"
#include "gui/kwDialogs.h"
#include "gui/kwDokladForm.h"
#include "gui/kwFormGrid.h"
#include "gui/kwMenaChoice.h"
#include "gui/kwRecordData.h"
#include "gui/prints/FakturaNeplatcePrint.h"
#include "gui/prints/FakturaPlatcePrint.h"
#include "kwClock.h"
#include "kwSettings.h"
#include "kwToolBar.h"
#include "kwutils.h"
#include "model/DbModel.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/gbsizer.h>
#include <wx/imaglist.h>
#include <wx/menu.h>
#include <wx/numdlg.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(FakturaDialog, kwDokladDialog);

namespace {

// The calendar day of one moment at the time of day of another, built in one step so that
// the 31st stays the 31st whatever month the other moment lies in.
wxDateTime denACas(const wxDateTime& den, const wxDateTime& cas) {
    return wxDateTime(den.GetDay(), den.GetMonth(), den.GetYear(), cas.GetHour(), cas.GetMinute(),
                      cas.GetSecond(), cas.GetMillisecond());
}

const kwDokladDialog::Ids FAKTURA_IDS = {
    ID_FAKTURA_UHRADA,         ID_FAKTURA_ADD_UHRADA,  ID_FAKTURA_BANKAPOKLADNA,
    ID_FAKTURA_PREDKONTACE,    ID_FAKTURA_PAUSAL_ADD,  ID_FAKTURA_VYSTAVENI,
    ID_FAKTURA_DUZP,           ID_FAKTURA_DPPD,        ID_FAKTURA_DPHDRUH,
    ID_FAKTURA_MENA,           ID_FAKTURA_KURZ,        ID_FAKTURA_KURZ_DOWNLOAD,
    ID_FAKTURA_ZAOKROUHLIT,    ID_FAKTURA_ADD_POLOZKA, ID_FAKTURA_EDIT_POLOZKA,
    ID_FAKTURA_DELETE_POLOZKA,
};

} // namespace

FakturaDialog::FakturaDialog()
    : kwDokladDialog(FAKTURA_IDS), m_fakturaId(-1), m_typId(-1), m_vydana(false), m_ks(nullptr) {}

FakturaDialog::FakturaDialog(int typid, bool vydana, wxWindow* parent) : FakturaDialog() {
    Create(parent, wxID_ANY, wxS("Faktura"), wxDefaultPosition, wxDefaultSize, STYLE);
    m_mode = MODE_NEW;
    m_typId = typid;
    m_vydana = vydana;
    beginTransakce();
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
    createControls();
    updateData();
    TransferDataToWindow();
    fitDialog();
}

FakturaDialog::FakturaDialog(int id, wxWindow* parent, int mode) : FakturaDialog() {
    Create(parent, wxID_ANY, wxS("Faktura"), wxDefaultPosition, wxDefaultSize, STYLE);
    m_fakturaId = id;
    m_mode = mode;
    beginTransakce();
    DbModel* model = DbModel::instance();
    const Faktura faktura = model->getFaktura(id);
    if (faktura.isValid()) {
        m_typId = faktura.typid();
        m_vydana = faktura.vydana();
        m_platce = faktura.platce();
    }
    m_pausal = m_vydana && model->isFirmaPausal();
    m_polozkyOpen = model->fapolozkyByFakturaId(id);
    createControls();
    fillControls();
    updateData();
    TransferDataToWindow();
    fitDialog();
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

wxStaticBoxSizer* FakturaDialog::createKontaktGrid() {
    return m_kontakt.create(this, m_vydana ? wxS("Odběratel") : wxS("Dodavatel"),
                            ID_FAKTURA_KONTAKT, ID_FAKTURA_CLEAR_KONTAKT);
}

wxStaticBoxSizer* FakturaDialog::createPolozkyGrid() {
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, wxS("Položky"));
    wxWindow* parent = box->GetStaticBox();
    auto* inner = new wxBoxSizer(wxVERTICAL);

    m_toolBar = new kwToolBar(parent, "polozkytools");
    auto addTool = [&](int id, const char* const* xpm, const wxString& help) {
        m_toolBar->AddTool(id, wxEmptyString, wxBitmap(xpm), wxBitmap(kwutils::GreyScaledIcon(xpm)),
                           wxITEM_NORMAL, help, wxEmptyString);
    };
    addTool(ID_FAKTURA_ADD_POLOZKA, add_xpm, wxS("Přidat položku"));
    addTool(ID_FAKTURA_ADD_ZASOBA, prijemka_xpm, wxS("Přidat skladovou položku"));
    addTool(ID_FAKTURA_EDIT_POLOZKA, edit_xpm, wxS("Upravit položku"));
    addTool(ID_FAKTURA_DELETE_POLOZKA, delete_xpm, wxS("Smazat položku"));
    m_toolBar->Realize();
    m_toolBar->EnableTool(ID_FAKTURA_ADD_ZASOBA, DbModel::instance()->getZasobyCount() != 0);
    inner->Add(m_toolBar, 0, wxEXPAND | wxALL, 5);

    m_polozkyList = new FaPolozkaCtrl(this, parent, ID_FAKTURA_POLOZKY);
    m_polozkyList->SetName("polozky");
    m_polozkyList->CreateColumns();
    m_images.reset(new wxImageList(16, 16, true, 1));
    m_images->Add(wxBitmap(wxImage(checked_xpm).Scale(16, 16)));
    m_polozkyList->SetImageList(m_images.get(), wxIMAGE_LIST_SMALL);
    inner->Add(m_polozkyList, 1, wxEXPAND | wxALL, 5);

    box->Add(inner, 1, wxEXPAND);
    enablePolozkyTools();
    return box;
}

// ---- filling ------------------------------------------------------------------------------

void FakturaDialog::fillControls() {
    const Faktura faktura = DbModel::instance()->getFaktura(m_fakturaId);
    fillHlavicka(faktura);
    if (faktura.isValid()) m_ks->ChangeValue(faktura.ks());
}

// ---- state ---------------------------------------------------------------------------------

wxString FakturaDialog::nezalozeno() const { return wxS("Fakturu se nepodařilo založit."); }

void FakturaDialog::priradPolozku(FaPolozka& polozka) const { polozka.setFakturaid(m_fakturaId); }

wxString FakturaDialog::rada() const {
    if (m_vydana) return m_typId == 1 ? "FV" : "ZFV";
    return m_typId == 1 ? "FP" : "ZFP";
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
        wxIsSameDouble(pohyb.pocet(), polozka.pocet()))
        return true;

    // The movement is moved to the issue day only after these checks.
    const wxDateTime datum = denACas(vystaveni, pohyb.datum());
    if (!pohyb.prijemka()) {
        double stav = model->stavZasobyToDate(zasobaid, datum);
        // An issue day moved later puts the issue itself before the moment; it must not be
        // counted against itself.
        if (pohyb.datum().IsEarlierThan(datum)) stav += pohyb.pocet();
        if (kwDokladForm::vetsiMnozstvi(pohyb.pocet(), stav)) {
            kwDialogs::info(this, kwDokladForm::nizsiStav(stav, pohyb.pocet()), wxICON_EXCLAMATION);
            return false;
        }
    }
    if (model->getInventuraLastDateForZasoba(zasobaid).IsEarlierThan(datum)) return true;
    kwDialogs::info(this, wxS("Položku nelze přidat,\nprotože datum poslední inventury\nje "
                              "později než datum vystavení faktury"));
    return false;
}

bool FakturaDialog::isEdited() {
    if (m_mode != MODE_EDIT) return false;
    DbModel* model = DbModel::instance();
    if (!model->someUhradaForFaktura(m_fakturaId)) return false;
    const Faktura faktura = model->getFaktura(m_fakturaId);
    if (jinaHlavicka(faktura)) return true;
    if (!wxIsSameDouble(m_kurzValue, faktura.kurz())) return true;
    return jinePolozky();
}

// ---- lines ---------------------------------------------------------------------------------

void FakturaDialog::updateData() {
    m_polozky = DbModel::instance()->fapolozkyByFakturaId(m_fakturaId);
    const long count = static_cast<long>(m_polozky.GetCount());
    m_polozkyList->SetItemCount(count);
    m_zaokrouhlit->Disable();
    if (count > 0) {
        if (m_selected < 0 || m_selected >= count) {
            m_selected = 0;
            m_polozkyList->SetItemState(0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                                        wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        }
        m_polozkyList->RefreshItems(0, count - 1);
        if (m_popis->GetValue().empty()) m_popis->ChangeValue(m_polozky[0].popis());
        for (long i = 0; i < count; ++i) {
            if (m_polozky[i].zaokrouhleni()) continue;
            m_zaokrouhlit->Enable();
            break;
        }
    } else {
        m_polozkyList->Refresh();
    }
    enablePolozkyTools();
    fitPolozky();
    showCelkem();
    updateDph();
}

wxString FakturaDialog::getPolozkaText(long row, long column) const {
    if (row < 0 || row >= static_cast<long>(m_polozky.GetCount())) return wxString();
    return FaPolozkaCtrl::polozkaText(m_polozky[row], column);
}

int FakturaDialog::getPolozkaImage(long row, long column) const {
    if (column != FaPolozkaCtrl::COLUMN_SKLADOVA || row < 0 ||
        row >= static_cast<long>(m_polozky.GetCount()))
        return -1;
    return DbModel::instance()->hasZasoba(m_polozky[row].zasobaid()) ? 0 : -1;
}

void FakturaDialog::OnAddPolozka(wxCommandEvent&) {
    PolozkaDialog dialog(m_fakturaId, -1, this, m_platce, datumKurzu());
    if (dialog.ShowModal() == wxID_OK) updateData();
}

void FakturaDialog::editPolozka(long row) {
    if (row < 0 || row >= static_cast<long>(m_polozky.GetCount()) || isZaokrouhleni(row)) return;
    const FaPolozka polozka = m_polozky[row];
    if (!isPolozkaEditable(polozka.zasobaid())) {
        kwDialogs::info(this, wxS("Položku nelze upravit,\nprotože datum poslední inventury\nje "
                                  "později než datum vystavení faktury"));
        return;
    }
    PolozkaDialog dialog(this, polozka.id(), m_platce, datumForPolozky(), datumKurzu());
    if (dialog.ShowModal() == wxID_OK) updateData();
}

void FakturaDialog::OnDeletePolozka(wxCommandEvent&) {
    if (m_selected < 0 || m_selected >= static_cast<long>(m_polozky.GetCount())) return;
    const FaPolozka polozka = m_polozky[m_selected];
    if (!isPolozkaEditable(polozka.zasobaid())) {
        kwDialogs::info(this, wxS("Položku nelze smazat,\nprotože datum poslední inventury\nje "
                                  "později než datum vystavení faktury"));
        return;
    }
    if (!kwDialogs::ask(this,
                        wxString::Format(wxS("Opravdu smazat položku:\n%s?"), polozka.popis())))
        return;
    if (!DbModel::instance()->deleteFaPolozka(polozka.id()))
        kwDialogs::error(this, wxS("Položku se nepodařilo smazat."));
    updateData();
}

void FakturaDialog::OnAddZasoba(wxCommandEvent&) {
    ZasobyDialog picker(this, datumForPolozky());
    if (picker.ShowModal() != wxID_OK) return;
    const int zasobaid = picker.zasobaId();
    if (!isPolozkaEditable(zasobaid)) {
        kwDialogs::info(this, wxS("Položku nelze přidat,\nprotože datum poslední inventury\nje "
                                  "později než datum vystavení faktury"));
        return;
    }
    PolozkaDialog dialog(zasobaid, this, m_fakturaId, m_platce, datumForPolozky(), datumKurzu());
    if (dialog.ShowModal() == wxID_OK) updateData();
}

void FakturaDialog::OnZaokrouhlit(wxCommandEvent&) { zaokrouhlit(); }

// ---- header commands ---------------------------------------------------------------------

void FakturaDialog::OnAddUhrada(wxCommandEvent& event) {
    FauhradaDialog dialog(this);
    if (dialog.ShowModal() != wxID_OK) return;
    // The editor stored the method under the largest id.
    const FaUhrada uhrada = DbModel::instance()->getLastFaUhrada();
    m_uhrada->Append(uhrada.uhrada(), new kwRecordData<FaUhrada>(uhrada));
    m_uhrada->SetSelection(static_cast<int>(m_uhrada->GetCount()) - 1);
    OnChoiceUhrada(event);
}

void FakturaDialog::OnSelectKontakt(wxCommandEvent&) {
    KontaktyDialog dialog(this, true);
    if (dialog.ShowModal() != wxID_OK) return;
    DbModel* model = DbModel::instance();
    const Kontakt kontakt = model->getKontakt(static_cast<int>(dialog.selectedID()));
    if (!kontakt.isValid()) return;
    m_kontakt.fill(kontakt, model->getAdresa(kontakt.adresaid()));
    if (!m_kontakt.isLinked()) m_kontakt.toggle();
}

void FakturaDialog::OnClearKontakt(wxCommandEvent&) {
    m_kontakt.clear();
    if (m_kontakt.isLinked()) m_kontakt.toggle();
}

void FakturaDialog::OnPausalAdd(wxCommandEvent&) {
    if (!m_pausalChoice) return;
    const long hodnota = wxGetNumberFromUser(wxS("Nová hodnota paušálních výdajů"), "%",
                                             wxS("Paušální výdaj"), 1, 1, 100, this);
    if (hodnota == -1) return;
    const wxString text = wxString::Format("%lu", static_cast<unsigned long>(hodnota));
    if (m_pausalChoice->FindString(text, true) != wxNOT_FOUND) return;
    addPausal(text);
}

int FakturaDialog::storedMenaId() const {
    const Faktura faktura = DbModel::instance()->getFaktura(m_fakturaId);
    return faktura.isValid() ? faktura.menaid() : -1;
}

// ---- OK and Cancel -------------------------------------------------------------------------

bool FakturaDialog::checkFaktura() {
    if (!checkHlavicka()) return false;
    for (unsigned long i = 0; i < m_polozky.GetCount(); ++i)
        if (!isPolozkaRight(i)) return false;
    return true;
}

void FakturaDialog::OnOk(wxCommandEvent&) {
    // Every check comes before the first write, so that a refused OK loses nothing.
    if (!checkFaktura()) return;
    DbModel* model = DbModel::instance();
    bool smazatUhrady = false;
    if (isEdited()) {
        if (!kwDialogs::ask(this, wxS("Faktura byla změněna\nPoužít nové hodnoty?\n(Úhrady budou "
                                      "smazány)"))) {
            wxCommandEvent cancel(wxEVT_BUTTON, wxID_CANCEL);
            OnCancel(cancel);
            return;
        }
        smazatUhrady = true;
    }

    // A rounding line follows the lines as they are now.
    int zaokrouhleni = 0;
    for (size_t i = 0; i < m_polozky.GetCount(); ++i)
        if (m_polozky[i].zaokrouhleni()) ++zaokrouhleni;
    for (int i = 0; i < zaokrouhleni; ++i)
        if (!zaokrouhlit()) return;

    const Faktura faktura = fakturaZPoli(0);
    // The counterparty, the header, the voided payments, the stock movements moved to the
    // issue day and the series stand or fall together with the lines written meanwhile.
    if (!model->storeFaktura(faktura, m_kontakt.kontakt(), m_kontakt.adresa(), smazatUhrady,
                             datumForPolozky(), m_mode != MODE_EDIT ? rada() : wxString())) {
        kwDialogs::error(this, wxS("Fakturu se nepodařilo uložit."));
        return;
    }
    transakceUlozena();
    kwDialogs::end(this, wxID_OK);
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
                   m_splatnost->GetValue(), m_platce ? dphDruhId() : -1, m_kurzValue, pausal());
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

void FakturaDialog::OnCancel(wxCommandEvent&) {
    rollbackTransakce();
    // The copy was stored by the list before the editor opened.
    if (m_mode == MODE_COPY)
        kwDialogs::written(
            this, [this] { return DbModel::instance()->deleteFaktura(m_fakturaId, true); },
            wxString::Format(wxS("Kopii faktury %s se nepodařilo smazat."), m_cislo->GetValue()));
    kwDialogs::end(this, wxID_CANCEL);
}

// clang-format off
wxBEGIN_EVENT_TABLE(FakturaDialog, kwDokladDialog)
    EVT_BUTTON(wxID_OK, FakturaDialog::OnOk)
    EVT_BUTTON(wxID_CANCEL, FakturaDialog::OnCancel)
    EVT_BUTTON(ID_FAKTURA_ADD_UHRADA, FakturaDialog::OnAddUhrada)
    EVT_BUTTON(ID_FAKTURA_BANKAPOKLADNA, FakturaDialog::OnSelectBankaPokladna)
    EVT_CHOICE(ID_FAKTURA_UHRADA, FakturaDialog::OnChoiceUhrada)
    EVT_CHOICE(ID_FAKTURA_MENA, FakturaDialog::OnChoiceMena)
    EVT_BUTTON(ID_FAKTURA_PREDKONTACE, FakturaDialog::OnSelectPredkontace)
    EVT_BUTTON(ID_FAKTURA_DPHDRUH, FakturaDialog::OnSelectDphDruh)
    EVT_BUTTON(ID_FAKTURA_KURZ_DOWNLOAD, FakturaDialog::OnKurzDownload)
    EVT_DATE_CHANGED(ID_FAKTURA_VYSTAVENI, FakturaDialog::OnVystaveniChanged)
    EVT_DATE_CHANGED(ID_FAKTURA_DUZP, FakturaDialog::OnDuzpChanged)
    EVT_DATE_CHANGED(ID_FAKTURA_DPPD, FakturaDialog::OnDppdChanged)
    EVT_BUTTON(ID_FAKTURA_KONTAKT, FakturaDialog::OnSelectKontakt)
    EVT_BUTTON(ID_FAKTURA_CLEAR_KONTAKT, FakturaDialog::OnClearKontakt)
    EVT_LIST_ITEM_RIGHT_CLICK(ID_FAKTURA_POLOZKY, FakturaDialog::OnPolozkaRightClick)
    EVT_LIST_ITEM_ACTIVATED(ID_FAKTURA_POLOZKY, FakturaDialog::OnPolozkaActivated)
    EVT_LIST_ITEM_SELECTED(ID_FAKTURA_POLOZKY, FakturaDialog::OnPolozkaSelected)
    EVT_LIST_ITEM_DESELECTED(ID_FAKTURA_POLOZKY, FakturaDialog::OnPolozkaDeselected)
    EVT_MENU(ID_FAKTURA_ADD_POLOZKA, FakturaDialog::OnAddPolozka)
    EVT_MENU(ID_FAKTURA_EDIT_POLOZKA, FakturaDialog::OnEditPolozka)
    EVT_MENU(ID_FAKTURA_DELETE_POLOZKA, FakturaDialog::OnDeletePolozka)
    EVT_MENU(ID_FAKTURA_ADD_ZASOBA, FakturaDialog::OnAddZasoba)
    EVT_TEXT(ID_FAKTURA_KURZ, FakturaDialog::OnKurzChanged)
    EVT_BUTTON(ID_FAKTURA_PAUSAL_ADD, FakturaDialog::OnPausalAdd)
    EVT_BUTTON(ID_FAKTURA_ZAOKROUHLIT, FakturaDialog::OnZaokrouhlit)
wxEND_EVENT_TABLE()
