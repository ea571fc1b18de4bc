#include "gui/dialogs/ZavpohDialog.h"

#include "gui/ZpPolozkaCtrl.h"
#include "gui/dialogs/FauhradaDialog.h"
#include "gui/dialogs/KontaktyDialog.h"
#include "gui/dialogs/PolozkaDialog.h"
#include "gui/dialogs/ToolIcons.h"
#include "gui/kwDialogs.h"
#include "gui/kwDokladForm.h"
#include "gui/kwFormGrid.h"
#include "gui/kwMenaChoice.h"
#include "gui/kwRecordData.h"
#include "gui/prints/ZavpohPrint.h"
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
#include <wx/menu.h>
#include <wx/numdlg.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <memory>

wxIMPLEMENT_DYNAMIC_CLASS(ZavpohDialog, kwDokladDialog);

namespace {

bool sameAmount(double a, double b) { return kwutils::isSameDouble(a, b, 1e-12, 1e-8); }

const kwDokladDialog::Ids ZAVPOH_IDS = {
    ID_ZAVPOH_UHRADA,      ID_ZAVPOH_ADD_UHRADA,  ID_ZAVPOH_BANKAPOKLADNA, ID_ZAVPOH_PREDKONTACE,
    ID_ZAVPOH_PAUSAL_ADD,  ID_ZAVPOH_VYSTAVENI,   ID_ZAVPOH_DUZP,          ID_ZAVPOH_DPPD,
    ID_ZAVPOH_DPHDRUH,     ID_ZAVPOH_MENA,        ID_ZAVPOH_KURZ,          ID_ZAVPOH_KURZ_DOWNLOAD,
    ID_ZAVPOH_ZAOKROUHLIT, ID_ZAVPOH_ADD_POLOZKA, ID_ZAVPOH_EDIT_POLOZKA,  ID_ZAVPOH_DELETE_POLOZKA,
};

} // namespace

ZavpohDialog::ZavpohDialog() : kwDokladDialog(ZAVPOH_IDS), m_zavpohId(-1), m_zavazek(false) {}

ZavpohDialog::ZavpohDialog(bool zavazek, wxWindow* parent) : ZavpohDialog() {
    Create(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, STYLE);
    m_mode = MODE_NEW;
    m_zavazek = zavazek;
    beginTransakce();
    DbModel* model = DbModel::instance();
    m_zavpohId = model->getLastId("zavpoh");
    m_platce = model->isFirmaPlatce();
    m_pausal = !m_zavazek && model->isFirmaPausal();
    const wxDateTime datum = kwSettings::instance()->datum();
    // The row exists while the editor is open, so that lines can name it; the list pages
    // are told of it only when OK stores it.
    m_zapsan = m_zapsan &&
               model->addZavPoh(ZavPoh(m_zavpohId, 0, wxEmptyString, 0.0, wxEmptyString,
                                       wxEmptyString, 1, -1, -1, 1, 1, model->currentRok(),
                                       m_zavazek, m_platce, datum, datum, datum, datum, -1, 1.0, 0),
                                false);
    createControls();
    updateData();
    TransferDataToWindow();
    fitDialog();
    SetTitle(m_zavazek ? wxS("Závazek") : wxS("Pohledávka"));
}

ZavpohDialog::ZavpohDialog(int id, wxWindow* parent, int mode) : ZavpohDialog() {
    Create(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, STYLE);
    m_zavpohId = id;
    m_mode = mode;
    beginTransakce();
    DbModel* model = DbModel::instance();
    const ZavPoh zavpoh = model->getZavPoh(id);
    if (zavpoh.isValid()) {
        m_zavazek = zavpoh.zavazek();
        m_platce = zavpoh.platce();
    }
    m_pausal = !m_zavazek && model->isFirmaPausal();
    m_polozkyOpen = model->fapolozkyByZavpohId(id);
    createControls();
    fillControls();
    updateData();
    TransferDataToWindow();
    fitDialog();
    SetTitle(m_zavazek ? wxS("Závazek") : wxS("Pohledávka"));
}

wxString ZavpohDialog::nezalozeno() const {
    return m_zavazek ? wxS("Závazek se nepodařilo založit.")
                     : wxS("Pohledávku se nepodařilo založit.");
}

void ZavpohDialog::priradPolozku(FaPolozka& polozka) const { polozka.setZavpohid(m_zavpohId); }

// ---- layout -------------------------------------------------------------------------------

wxGridBagSizer* ZavpohDialog::createHlavickaGrid() {
    auto* grid = new wxGridBagSizer(5, 5);
    grid->SetEmptyCellSize(wxSize(0, 0));
    kwFormGrid rows(this, grid);
    addCisloRows(rows);
    addHlavickaRows(rows, m_platce);
    return grid;
}

wxStaticBoxSizer* ZavpohDialog::createKontaktGrid() {
    return m_kontakt.create(this, wxS("Protistrana"), ID_ZAVPOH_KONTAKT, ID_ZAVPOH_CLEAR_KONTAKT);
}

wxStaticBoxSizer* ZavpohDialog::createPolozkyGrid() {
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, wxS("Položky"));
    wxWindow* parent = box->GetStaticBox();
    auto* inner = new wxBoxSizer(wxVERTICAL);

    m_toolBar = new kwToolBar(parent);
    m_toolBar->SetName("polozkytools");
    auto addTool = [&](int id, const char* const* xpm, const wxString& help) {
        m_toolBar->AddTool(id, wxEmptyString, wxBitmap(xpm), wxBitmap(kwutils::GreyScaledIcon(xpm)),
                           wxITEM_NORMAL, help, wxEmptyString);
    };
    addTool(ID_ZAVPOH_ADD_POLOZKA, add_xpm, wxS("Přidat položku"));
    addTool(ID_ZAVPOH_EDIT_POLOZKA, edit_xpm, wxS("Upravit položku"));
    addTool(ID_ZAVPOH_DELETE_POLOZKA, delete_xpm, wxS("Smazat položku"));
    m_toolBar->Realize();
    inner->Add(m_toolBar, 0, wxEXPAND | wxALL, 5);

    // Its own columns, without the stock one: CreateColumns is not virtual.
    auto* list = new ZpPolozkaCtrl(this, parent, ID_ZAVPOH_POLOZKY);
    list->SetName("polozky");
    list->CreateColumns();
    m_polozkyList = list;
    enablePolozkyTools();
    inner->Add(m_polozkyList, 1, wxEXPAND | wxALL, 5);

    box->Add(inner, 1, wxEXPAND);
    return box;
}

// ---- filling ------------------------------------------------------------------------------

void ZavpohDialog::fillControls() { fillHlavicka(DbModel::instance()->getZavPoh(m_zavpohId)); }

// ---- state ---------------------------------------------------------------------------------

wxString ZavpohDialog::rada() const { return m_zavazek ? "ZA" : "PO"; }

bool ZavpohDialog::isEdited() {
    if (m_mode != MODE_EDIT) return false;
    DbModel* model = DbModel::instance();
    if (!model->someUhradaForZavpoh(m_zavpohId)) return false;
    const ZavPoh zavpoh = model->getZavPoh(m_zavpohId);
    if (jinaHlavicka(zavpoh)) return true;
    if (!sameAmount(m_kurzValue, zavpoh.kurz())) return true;
    return jinePolozky();
}

// ---- lines ---------------------------------------------------------------------------------

void ZavpohDialog::updateData() {
    const long before = m_polozkyList->GetItemCount();
    m_polozky = DbModel::instance()->fapolozkyByZavpohId(m_zavpohId);
    const long count = static_cast<long>(m_polozky.GetCount());
    m_polozkyList->SetItemCount(count);
    m_zaokrouhlit->Disable();
    if (count > 0) {
        if (m_selected < 0 || m_selected >= count) {
            m_selected = 0;
            m_polozkyList->SetItemState(0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                                        wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        }
        if (before > count)
            m_polozkyList->Refresh();
        else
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

wxString ZavpohDialog::getPolozkaText(long row, long column) const {
    if (row < 0 || row >= static_cast<long>(m_polozky.GetCount()) || column > 4) return wxString();
    return FaPolozkaCtrl::polozkaText(m_polozky[row], column);
}

int ZavpohDialog::getPolozkaImage(long, long) const { return -1; }

void ZavpohDialog::OnAddPolozka(wxCommandEvent&) {
    PolozkaDialog dialog(-1, m_zavpohId, this, m_platce, datumKurzu());
    if (dialog.ShowModal() == wxID_OK) updateData();
}

void ZavpohDialog::editPolozka(long row) {
    if (row < 0 || row >= static_cast<long>(m_polozky.GetCount()) || isZaokrouhleni(row)) return;
    PolozkaDialog dialog(this, m_polozky[row].id(), m_platce, kwClock::now(), datumKurzu());
    if (dialog.ShowModal() == wxID_OK) updateData();
}

void ZavpohDialog::OnDeletePolozka(wxCommandEvent&) {
    if (m_selected < 0 || m_selected >= static_cast<long>(m_polozky.GetCount())) return;
    const FaPolozka polozka = m_polozky[m_selected];
    if (!kwDialogs::ask(this,
                        wxString::Format(wxS("Opravdu smazat položku:\n%s?"), polozka.popis())))
        return;
    if (!DbModel::instance()->deleteFaPolozka(polozka.id()))
        kwDialogs::error(this, wxS("Položku se nepodařilo smazat."));
    updateData();
}

void ZavpohDialog::OnZaokrouhlit(wxCommandEvent&) { zaokrouhlit(); }

// ---- header commands ---------------------------------------------------------------------

void ZavpohDialog::OnAddUhrada(wxCommandEvent&) {
    FauhradaDialog dialog(this);
    if (dialog.ShowModal() != wxID_OK) return;
    const FaUhrada uhrada = DbModel::instance()->getLastFaUhrada();
    if (!uhrada.isValid()) return;
    m_uhrada->Append(uhrada.uhrada(), new kwRecordData<FaUhrada>(uhrada));
    m_uhrada->SetSelection(static_cast<int>(m_uhrada->GetCount()) - 1);
    wxCommandEvent event(wxEVT_CHOICE, ID_ZAVPOH_UHRADA);
    OnChoiceUhrada(event);
}

void ZavpohDialog::OnSelectKontakt(wxCommandEvent&) {
    KontaktyDialog dialog(this, true);
    if (dialog.ShowModal() != wxID_OK) return;
    DbModel* model = DbModel::instance();
    const Kontakt kontakt = model->getKontakt(static_cast<int>(dialog.selectedID()));
    const Adresa adresa = model->getAdresa(kontakt.isValid() ? kontakt.adresaid() : -1);
    if (kontakt.isValid() && adresa.isValid()) m_kontakt.fill(kontakt, adresa);
    enableDisableKontakt();
}

void ZavpohDialog::OnClearKontakt(wxCommandEvent&) {
    m_kontakt.clear();
    enableDisableKontakt();
}

void ZavpohDialog::OnPausalAdd(wxCommandEvent&) {
    if (!m_pausalChoice) return;
    const long hodnota = wxGetNumberFromUser(wxS("Nová hodnota paušálních výdajů"), "%",
                                             wxS("Paušální výdaj"), 1, 1, 100, nullptr);
    if (hodnota == -1) return;
    const wxString text = wxString::Format("%lu", static_cast<unsigned long>(hodnota));
    if (m_pausalChoice->FindString(text, false) != wxNOT_FOUND) return;
    addPausal(text);
}

int ZavpohDialog::storedMenaId() const {
    const ZavPoh zavpoh = DbModel::instance()->getZavPoh(m_zavpohId);
    return zavpoh.isValid() ? zavpoh.menaid() : -1;
}

// ---- OK and Cancel -------------------------------------------------------------------------

bool ZavpohDialog::checkZavpoh() { return checkHlavicka(); }

void ZavpohDialog::OnOk(wxCommandEvent&) {
    // Every check comes before the first write, so that a refused OK loses nothing.
    if (!checkZavpoh()) return;
    DbModel* model = DbModel::instance();
    bool smazatUhrady = false;
    if (isEdited()) {
        const wxString otazka =
            m_zavazek ? wxS("Závazek byl změněn\nPoužít nové hodnoty?\n(Úhrady budou smazány)")
                      : wxS("Pohledávka byla změněna\nPoužít nové hodnoty?\n(Úhrady budou "
                            "smazány)");
        if (!kwDialogs::ask(this, otazka)) {
            wxCommandEvent cancel(wxEVT_BUTTON, wxID_CANCEL);
            OnCancel(cancel);
            return;
        }
        smazatUhrady = true;
    }

    // A rounding line follows the lines as they are now; each pass re-reads them.
    for (size_t i = 0; i < m_polozky.GetCount(); ++i) {
        if (!m_polozky[i].zaokrouhleni()) continue;
        if (!zaokrouhlit()) return;
    }

    const ZavPoh zavpoh = zavpohZPoli(0);
    // The counterparty, the document, the voided payments and the series stand or fall
    // together with the lines written meanwhile.
    if (!model->storeZavPoh(zavpoh, m_kontakt.kontakt(), m_kontakt.adresa(), smazatUhrady,
                            m_mode != MODE_EDIT ? rada() : wxString())) {
        kwDialogs::error(this, m_zavazek ? wxS("Závazek se nepodařilo uložit.")
                                         : wxS("Pohledávku se nepodařilo uložit."));
        return;
    }
    transakceUlozena();
    kwDialogs::end(this, wxID_OK);
}

ZavPoh ZavpohDialog::zavpohZPoli(int protistranaid) const {
    DbModel* model = DbModel::instance();
    const wxDateTime vystaveni = m_vystaveni->GetValue();
    const wxString zkratka = m_bankaPokladna->GetValue();
    const FaUhrada uhrada = selectedUhrada();
    const bool pokladnou = uhrada.pokladnou();
    return ZavPoh(m_zavpohId, protistranaid, m_popis->GetValue(), celkem(), m_cislo->GetValue(),
                  m_vs->GetValue(), uhrada.id(), pokladnou ? pokladnaId(zkratka) : -1,
                  pokladnou ? -1 : bankaId(zkratka), getMenaId(), predkontaceId(),
                  model->currentRok(), m_zavazek, m_platce, vystaveni,
                  m_platce ? m_duzp->GetValue() : vystaveni, m_platce ? datumKurzu() : vystaveni,
                  m_splatnost->GetValue(), m_platce ? dphDruhId() : -1, m_kurzValue, pausal());
}

std::unique_ptr<DocumentPrint> ZavpohDialog::createPrint() {
    // The lines are stored as they are edited; the header and partner come from the fields.
    const std::optional<kwPartner> p = partner();
    return std::make_unique<ZavpohPrint>(GetParent(), zavpohZPoli(-1), p ? &*p : nullptr);
}

void ZavpohDialog::OnCancel(wxCommandEvent&) {
    rollbackTransakce();
    // The copy was stored by the list before the editor opened.
    if (m_mode == MODE_COPY)
        kwDialogs::written(
            this, [this] { return DbModel::instance()->deleteZavPoh(m_zavpohId, true); },
            wxString::Format(m_zavazek ? wxS("Kopii závazku %s se nepodařilo smazat.")
                                       : wxS("Kopii pohledávky %s se nepodařilo smazat."),
                             m_cislo->GetValue()));
    kwDialogs::end(this, wxID_CANCEL);
}

// clang-format off
wxBEGIN_EVENT_TABLE(ZavpohDialog, kwDokladDialog)
    EVT_BUTTON(wxID_OK, ZavpohDialog::OnOk)
    EVT_BUTTON(wxID_CANCEL, ZavpohDialog::OnCancel)
    EVT_BUTTON(ID_ZAVPOH_ADD_UHRADA, ZavpohDialog::OnAddUhrada)
    EVT_BUTTON(ID_ZAVPOH_BANKAPOKLADNA, ZavpohDialog::OnSelectBankaPokladna)
    EVT_CHOICE(ID_ZAVPOH_UHRADA, ZavpohDialog::OnChoiceUhrada)
    EVT_CHOICE(ID_ZAVPOH_MENA, ZavpohDialog::OnChoiceMena)
    EVT_BUTTON(ID_ZAVPOH_PREDKONTACE, ZavpohDialog::OnSelectPredkontace)
    EVT_BUTTON(ID_ZAVPOH_DPHDRUH, ZavpohDialog::OnSelectDphDruh)
    EVT_BUTTON(ID_ZAVPOH_KURZ_DOWNLOAD, ZavpohDialog::OnKurzDownload)
    EVT_DATE_CHANGED(ID_ZAVPOH_VYSTAVENI, ZavpohDialog::OnVystaveniChanged)
    EVT_DATE_CHANGED(ID_ZAVPOH_DUZP, ZavpohDialog::OnDuzpChanged)
    EVT_DATE_CHANGED(ID_ZAVPOH_DPPD, ZavpohDialog::OnDppdChanged)
    EVT_BUTTON(ID_ZAVPOH_KONTAKT, ZavpohDialog::OnSelectKontakt)
    EVT_BUTTON(ID_ZAVPOH_CLEAR_KONTAKT, ZavpohDialog::OnClearKontakt)
    EVT_LIST_ITEM_RIGHT_CLICK(ID_ZAVPOH_POLOZKY, ZavpohDialog::OnPolozkaRightClick)
    EVT_LIST_ITEM_ACTIVATED(ID_ZAVPOH_POLOZKY, ZavpohDialog::OnPolozkaActivated)
    EVT_LIST_ITEM_SELECTED(ID_ZAVPOH_POLOZKY, ZavpohDialog::OnPolozkaSelected)
    EVT_LIST_ITEM_DESELECTED(ID_ZAVPOH_POLOZKY, ZavpohDialog::OnPolozkaDeselected)
    EVT_MENU(ID_ZAVPOH_ADD_POLOZKA, ZavpohDialog::OnAddPolozka)
    EVT_MENU(ID_ZAVPOH_EDIT_POLOZKA, ZavpohDialog::OnEditPolozka)
    EVT_MENU(ID_ZAVPOH_DELETE_POLOZKA, ZavpohDialog::OnDeletePolozka)
    EVT_TEXT(ID_ZAVPOH_KURZ, ZavpohDialog::OnKurzChanged)
    EVT_BUTTON(ID_ZAVPOH_PAUSAL_ADD, ZavpohDialog::OnPausalAdd)
    EVT_BUTTON(ID_ZAVPOH_ZAOKROUHLIT, ZavpohDialog::OnZaokrouhlit)
wxEND_EVENT_TABLE()
