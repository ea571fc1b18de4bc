/*
 * Builds the editor for receivables and liabilities on top of kwDokladDialog. Each working
 * constructor sets the kind and id, then calls sestavit. The overrides here supply the base dialog
 * with its header grid, its line list, the kind's texts and its storing. fillControls and
 * jinaUlozenaHlavicka both read the row stored under m_zavpohId, so that row has to exist.
 * zavpohZPoli turns the header fields into a ZavPoh; ulozit stores that record through
 * storeZavPoh, and createPrint prints it without storing.
 */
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

// Both working constructors delegate here first, so until they assign them the id is -1 and the
// kind is receivable.
ZavpohDialog::ZavpohDialog() : kwDokladDialog(), m_zavpohId(-1), m_zavazek(false) {}

ZavpohDialog::ZavpohDialog(bool zavazek, wxWindow* parent) : ZavpohDialog() {
    otevrit(parent, wxEmptyString, MODE_NEW);
    m_zavazek = zavazek;
    DbModel* model = DbModel::instance();
    // This id names the row inserted below, and every later getZavPoh call and line reads it.
    m_zavpohId = model->getLastId("zavpoh");
    m_platce = model->isFirmaPlatce();
    // Flat-rate handling applies only to receivables: for a liability m_pausal is false whatever
    // the firm's setting.
    m_pausal = !m_zavazek && model->isFirmaPausal();
    const wxDateTime datum = kwSettings::instance()->datum();
    // The row exists while the editor is open, so that lines can name it; the list pages
    // are told of it only when OK stores it.
    m_zapsan = m_zapsan &&
               model->addZavPoh(ZavPoh(m_zavpohId, 0, wxEmptyString, 0.0, wxEmptyString,
                                       wxEmptyString, 1, -1, -1, 1, 1, model->currentRok(),
                                       m_zavazek, m_platce, datum, datum, datum, datum, -1, 1.0, 0),
                                false);
    sestavit(false);
    SetTitle(m_zavazek ? wxS("Závazek") : wxS("Pohledávka"));
}

// An id with no valid row still opens the dialog. m_zavazek then stays false and m_platce is left
// as the base set it.
ZavpohDialog::ZavpohDialog(int id, wxWindow* parent, int mode) : ZavpohDialog() {
    otevrit(parent, wxEmptyString, mode);
    m_zavpohId = id;
    DbModel* model = DbModel::instance();
    const ZavPoh zavpoh = model->getZavPoh(id);
    if (zavpoh.isValid()) {
        m_zavazek = zavpoh.zavazek();
        m_platce = zavpoh.platce();
    }
    // m_pausal follows the firm's current setting, not anything stored with the document.
    m_pausal = !m_zavazek && model->isFirmaPausal();
    // nactiPolozky runs before sestavit, and its result is kept in m_polozkyOpen.
    m_polozkyOpen = nactiPolozky();
    sestavit(true);
    SetTitle(m_zavazek ? wxS("Závazek") : wxS("Pohledávka"));
}

// The two branches differ only in the series prefix and the wording of the messages; the partner
// label is the same.
kwDokladDialog::Druh ZavpohDialog::druh() const {
    if (m_zavazek)
        return {wxS("ZA"),
                wxS("Protistrana"),
                wxS("Závazek byl změněn\nPoužít nové hodnoty?\n(Úhrady budou smazány)"),
                wxS("Závazek se nepodařilo založit."),
                wxS("Závazek se nepodařilo uložit."),
                wxS("Kopii závazku %s se nepodařilo smazat.")};
    return {wxS("PO"),
            wxS("Protistrana"),
            wxS("Pohledávka byla změněna\nPoužít nové hodnoty?\n(Úhrady budou smazány)"),
            wxS("Pohledávku se nepodařilo založit."),
            wxS("Pohledávku se nepodařilo uložit."),
            wxS("Kopii pohledávky %s se nepodařilo smazat.")};
}

// ---- layout -------------------------------------------------------------------------------

wxGridBagSizer* ZavpohDialog::createHlavickaGrid() {
    auto* grid = new wxGridBagSizer(5, 5);
    // A zero empty-cell size keeps grid cells that addHlavickaRows leaves unused from taking room.
    grid->SetEmptyCellSize(wxSize(0, 0));
    kwFormGrid rows(this, grid);
    addCisloRows(rows);
    addHlavickaRows(rows, m_platce);
    return grid;
}

FaPolozkaCtrl* ZavpohDialog::createPolozkyList(wxWindow* parent) {
    // Its own columns, without the stock one: CreateColumns is not virtual.
    auto* list = new ZpPolozkaCtrl(this, parent, ID_DOKLAD_POLOZKY);
    list->CreateColumns();
    return list;
}

// ---- filling ------------------------------------------------------------------------------

void ZavpohDialog::fillControls() { fillHlavicka(DbModel::instance()->getZavPoh(m_zavpohId)); }

// ---- state ---------------------------------------------------------------------------------

bool ZavpohDialog::jinaUlozenaHlavicka() const {
    return jinaHlavicka(DbModel::instance()->getZavPoh(m_zavpohId));
}

// ---- lines ---------------------------------------------------------------------------------

// These documents carry no stock lines; the moment only dates the line's record.
wxDateTime ZavpohDialog::datumPolozek() const { return kwClock::now(); }

// ---- OK and Cancel -------------------------------------------------------------------------

bool ZavpohDialog::ulozit(bool smazatUhrady) {
    // The counterparty, the document, the voided payments and the series stand or fall
    // together with the lines written meanwhile.
    return DbModel::instance()->storeZavPoh(zavpohZPoli(0), m_kontakt.kontakt(), m_kontakt.adresa(),
                                            smazatUhrady,
                                            m_mode != MODE_EDIT ? rada() : wxString());
}

// A cash payment fills the cash-register id and sets the bank id to -1; any other payment does the
// reverse. Both ids are looked up from the one abbreviation field. For a non-payer, the supply
// date and the rate date repeat the issue date and the VAT kind is -1.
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

// Prints the header as the fields show it, with -1 as the counterparty id. A missing partner is
// passed as nullptr.
std::unique_ptr<DocumentPrint> ZavpohDialog::createPrint() {
    // The lines are stored as they are edited; the header and partner come from the fields.
    const std::optional<kwPartner> p = partner();
    return std::make_unique<ZavpohPrint>(GetParent(), zavpohZPoli(-1), p ? &*p : nullptr);
}
