#include "gui/dialogs/ZavpohDialog.h"

#include "gui/ZpPolozkaCtrl.h"
#include "gui/kwDialogs.h"
#include "gui/kwDokladForm.h"
#include "gui/kwFormGrid.h"
#include "gui/kwMenaChoice.h"
#include "gui/prints/ZavpohPrint.h"
#include "kwClock.h"
#include "kwSettings.h"
#include "kwutils.h"
#include "model/DbModel.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/gbsizer.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <memory>

wxIMPLEMENT_DYNAMIC_CLASS(ZavpohDialog, kwDokladDialog);

namespace {

const kwDokladDialog::Ids ZAVPOH_IDS = {
    ID_ZAVPOH_UHRADA,        ID_ZAVPOH_ADD_UHRADA,
    ID_ZAVPOH_BANKAPOKLADNA, ID_ZAVPOH_PREDKONTACE,
    ID_ZAVPOH_PAUSAL_ADD,    ID_ZAVPOH_VYSTAVENI,
    ID_ZAVPOH_DUZP,          ID_ZAVPOH_DPPD,
    ID_ZAVPOH_DPHDRUH,       ID_ZAVPOH_MENA,
    ID_ZAVPOH_KURZ,          ID_ZAVPOH_KURZ_DOWNLOAD,
    ID_ZAVPOH_ZAOKROUHLIT,   ID_ZAVPOH_ADD_POLOZKA,
    ID_ZAVPOH_EDIT_POLOZKA,  ID_ZAVPOH_DELETE_POLOZKA,
    ID_ZAVPOH_KONTAKT,       ID_ZAVPOH_CLEAR_KONTAKT,
    ID_ZAVPOH_POLOZKY,       0,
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

kwDokladDialog::Zpravy ZavpohDialog::zpravy() const {
    if (m_zavazek)
        return {wxS("Závazek byl změněn\nPoužít nové hodnoty?\n(Úhrady budou smazány)"),
                wxS("Závazek se nepodařilo založit."), wxS("Závazek se nepodařilo uložit."),
                wxS("Kopii závazku %s se nepodařilo smazat.")};
    return {wxS("Pohledávka byla změněna\nPoužít nové hodnoty?\n(Úhrady budou smazány)"),
            wxS("Pohledávku se nepodařilo založit."), wxS("Pohledávku se nepodařilo uložit."),
            wxS("Kopii pohledávky %s se nepodařilo smazat.")};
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

FaPolozkaCtrl* ZavpohDialog::createPolozkyList(wxWindow* parent) {
    // Its own columns, without the stock one: CreateColumns is not virtual.
    auto* list = new ZpPolozkaCtrl(this, parent, ID_ZAVPOH_POLOZKY);
    list->CreateColumns();
    return list;
}

// ---- filling ------------------------------------------------------------------------------

void ZavpohDialog::fillControls() { fillHlavicka(DbModel::instance()->getZavPoh(m_zavpohId)); }

// ---- state ---------------------------------------------------------------------------------

wxString ZavpohDialog::rada() const { return m_zavazek ? "ZA" : "PO"; }

bool ZavpohDialog::maUhrady() const { return DbModel::instance()->someUhradaForZavpoh(m_zavpohId); }

bool ZavpohDialog::jinaUlozenaHlavicka() const {
    return jinaHlavicka(DbModel::instance()->getZavPoh(m_zavpohId));
}

// ---- lines ---------------------------------------------------------------------------------

kwFaPolozkaArray ZavpohDialog::nactiPolozky() const {
    return DbModel::instance()->fapolozkyByZavpohId(m_zavpohId);
}

// These documents carry no stock lines; the moment only dates the line's record.
wxDateTime ZavpohDialog::datumPolozek() const { return kwClock::now(); }

int ZavpohDialog::storedMenaId() const {
    const ZavPoh zavpoh = DbModel::instance()->getZavPoh(m_zavpohId);
    return zavpoh.isValid() ? zavpoh.menaid() : -1;
}

// ---- OK and Cancel -------------------------------------------------------------------------

bool ZavpohDialog::ulozit(bool smazatUhrady) {
    // The counterparty, the document, the voided payments and the series stand or fall
    // together with the lines written meanwhile.
    return DbModel::instance()->storeZavPoh(zavpohZPoli(0), m_kontakt.kontakt(), m_kontakt.adresa(),
                                            smazatUhrady,
                                            m_mode != MODE_EDIT ? rada() : wxString());
}

bool ZavpohDialog::smazatKopii() { return DbModel::instance()->deleteZavPoh(m_zavpohId, true); }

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
                  m_splatnost->GetValue(), m_platce ? dphDruhId() : -1, kurz(), pausal());
}

std::unique_ptr<DocumentPrint> ZavpohDialog::createPrint() {
    // The lines are stored as they are edited; the header and partner come from the fields.
    const std::optional<kwPartner> p = partner();
    return std::make_unique<ZavpohPrint>(GetParent(), zavpohZPoli(-1), p ? &*p : nullptr);
}
