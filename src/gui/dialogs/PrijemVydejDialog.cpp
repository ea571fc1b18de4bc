/*
 * Edits one cash or bank journal entry, a receipt or an expense, which may be new, stored, or a
 * stored copy. The flags m_pokladna and m_banka are fixed by the constructor or by the
 * register/account choice. They steer which fields show, which number series the document takes,
 * which currencies are offered and which id the entry stores. Currency, rate and the two amounts
 * live in the kwMenaKurz helper m_mk, which the currency, date and download handlers update. OK
 * runs check, which validates the header through kwKontrolaHlavicky, then save, which builds the
 * entry from the fields with denikZPoli and stores it. Preview builds the same entry without
 * storing it, and Cancel on a copy deletes the copy.
 */
#include "gui/dialogs/PrijemVydejDialog.h"

#include "gui/dialogs/KontaktyDialog.h"
#include "gui/dialogs/PredkontacesDialog.h"
#include "gui/kwDialogs.h"
#include "gui/kwFormGrid.h"
#include "gui/kwMenaChoice.h"
#include "gui/kwMenaKurz.h"
#include "gui/kwPausalChoice.h"
#include "gui/kwUcetPole.h"
#include "gui/prints/BankovniDokladPrint.h"
#include "gui/prints/PokladniDokladPrint.h"
#include "gui/prints/kwPrintCommands.h"
#include "kwArt.h"
#include "kwSettings.h"
#include "kwutils.h"
#include "model/DbModel.h"
#include "model/kwKontrolaHlavicky.h"
#include "print/DocumentPrint.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/gbsizer.h>
#include <wx/log.h>
#include <wx/numdlg.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cmath>
#include <initializer_list>
#include <optional>

wxIMPLEMENT_DYNAMIC_CLASS(PrijemVydejDialog, wxDialog);

namespace {

// The currency id used as the fallback whenever no currency is selected or the selected one does
// not resolve.
const int MENA_CZK = 1;
// Control ids handed to m_mk in this order: currency, rate, rate download, foreign amount, amount.
const kwMenaKurz::Ids MENA_KURZ_IDS{ID_PV_MENA, ID_PV_KURZ, ID_PV_KURZDOWNLOAD, ID_PV_CASTKACIZI,
                                    ID_PV_CASTKA};

wxString dialogTitle(int mode, bool prijem) {
    // Edit and copy share the plain title; only a new entry gets the title that asks the user to
    // enter one.
    if (mode != PrijemVydejDialog::MODE_NEW) return prijem ? wxS("Příjem") : wxS("Výdaj");
    return prijem ? wxS("Zadejte příjem") : wxS("Zadejte výdaj");
}

// The currencies of an entry booked through the register or the account: the account's own
// when it is foreign, else every currency of the year.
kwMenaArray menyUctu(bool pokladna, const Pokladna& registr, const Banka& banka) {
    DbModel* model = DbModel::instance();
    // ucet is false when the register or account did not resolve, for example from an empty or
    // unknown name; then every currency is offered.
    const bool ucet = pokladna ? registr.isValid() : banka.isValid();
    const int menaid = pokladna ? registr.menaid() : banka.menaid();
    if (!ucet || menaid == MENA_CZK) return model->meny();
    kwMenaArray meny;
    meny.Add(model->getMena(menaid));
    return meny;
}

} // namespace

PrijemVydejDialog::PrijemVydejDialog()
    : m_id(-1), m_mode(MODE_NEW), m_prijem(false), m_pokladna(false), m_banka(false),
      m_uhrada(false), m_sizer(nullptr), m_predkontace(nullptr),
      m_predkontaceButton(nullptr), m_protistrana(nullptr), m_protistranaButton(nullptr),
      m_pausal(nullptr), m_popis(nullptr), m_cislo(nullptr), m_reference(nullptr), m_mena(nullptr), m_mk(this, MENA_KURZ_IDS) {}

PrijemVydejDialog::PrijemVydejDialog(wxWindow* parent, int id, int mode, bool prijem, bool pokladna,
                                     bool banka)
    : wxDialog(parent, wxID_ANY, dialogTitle(mode, prijem), wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX),
      m_id(-1), m_mode(mode), m_prijem(prijem), m_pokladna(pokladna), m_banka(banka),
      m_uhrada(false), m_pausal(nullptr), m_mk(this, MENA_KURZ_IDS) {
    DbModel* model = DbModel::instance();
    // m_id stays -1 for a new entry. A stored entry also learns whether it is a payment, which
    // locks several fields in createControls.
    if (m_mode != MODE_NEW) {
        m_id = id;
        m_uhrada = model->isDenikUhrada(id);
    }
    if (m_pokladna && m_banka) {
        // The pages find the kind by the abbreviation, which a register and an account may
        // share; then the entry itself tells which it is.
        m_pokladna = m_mode == MODE_NEW || model->hasPokladna(model->getDenik(m_id).pokladnaid());
        // A new entry takes the register. After this, exactly one of the two flags is set.
        m_banka = !m_pokladna;
    }
    // The controls must exist before the fill methods write into them. The fill methods also
    // decide the kind when the user can choose it.
    createControls();
    if (m_mode == MODE_NEW)
        fillNew();
    else
        fillExisting();
    // Bound here rather than in the event table, because the choice exists only when neither kind
    // was passed in.
    Bind(wxEVT_CHOICE, &PrijemVydejDialog::OnChoiceBankaPokladna, this, ID_PV_ZAUCTOVAT);
    // Fitting after the fill sizes the dialog to the rows actually shown, for example without the
    // hidden statement row.
    m_sizer->Fit(this);
    m_sizer->SetSizeHints(this);
}

void PrijemVydejDialog::createControls() {
    m_sizer = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxGridBagSizer(5, 5);
    kwFormGrid rows(this, grid);

    m_ucet.addDatum(rows, this, ID_PV_DATUM);
    // Gives the picker its range right away; fillNew and fillExisting set it again with their own
    // date.
    setDatum(kwSettings::instance()->datum());
    // The register/account choice appears only when the caller fixed neither kind.
    if (!m_pokladna && !m_banka) m_ucet.addZauctovat(rows, this, ID_PV_ZAUCTOVAT);
    m_ucet.addNazev(rows, ID_PV_BANKAPOKLADNA);
    m_predkontace = rows.textWithDots(wxS("Předkontace"), "predkontace", ID_PV_PREDKONTACE,
                                      wxS("Vyberte předkontaci"), &m_predkontaceButton,
                                      wxALIGN_CENTER_VERTICAL);
    m_protistrana = rows.textWithDots(wxS("Protistrana"), "protistrana", ID_PV_PROTISTRANA,
                                      wxS("Vyberte protistranu"), &m_protistranaButton,
                                      wxALIGN_CENTER_VERTICAL);

    // The row exists only for receipts of a firm that the model marks as pausal. Otherwise
    // m_pausal stays null, and later code checks for that.
    if (m_prijem && DbModel::instance()->isFirmaPausal())
        m_pausal = kwPausalChoice::addRow(rows, this, ID_PV_PAUSALADD, wxALIGN_CENTER_VERTICAL);

    m_popis = rows.wideText(wxS("Popis dokladu"), "popis");
    m_cislo = rows.wideText(wxS("Číslo dokladu"), "cislo");

    m_ucet.addVypis(rows, this);

    m_reference = rows.wideText(wxS("Referenční doklad"), "reference");
    m_reference->SetToolTip(wxS("Číslo faktury, variabilní symbol atd."));

    m_mena = m_mk.addMena(rows);
    m_mk.addKurz(rows, wxALIGN_CENTER_VERTICAL);
    m_mk.addCastky(rows, wxS("Částka v cizí měně"));

    grid->AddGrowableCol(1);
    m_sizer->Add(grid, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, wxID_PREVIEW, wxS("Náhled dokladu")), 0, wxALL, 5);
    buttons->AddStretchSpacer();
    buttons->Add(kwDialogs::okCancelButtons(this), 0, wxALIGN_CENTER_VERTICAL);
    m_sizer->Add(buttons, 0, wxALL | wxEXPAND, 5);
    SetSizer(m_sizer);

    // A register entry hides the statement row from the start.
    showVypis(m_banka);
    if (m_uhrada) {
        // A payment's register or account, pre-posting, counterparty, reference and currency
        // are those of the document it pays.
        for (wxWindow* window : std::initializer_list<wxWindow*>{
                 m_ucet.nazev, m_ucet.nazevButton, m_predkontace, m_predkontaceButton, m_protistrana,
                 m_protistranaButton, m_reference, m_mena})
            window->Disable();
        // Switching to the other kind would empty the register or account, which the user
        // could not fill again.
        if (m_ucet.zauctovat) m_ucet.zauctovat->Disable();
    }
}

void PrijemVydejDialog::setDatum(const wxDateTime& datum) {
    // The range starts on the first day of the model's current year.
    const wxDateTime od(1, wxDateTime::Jan, DbModel::instance()->currentRok());
    wxDateTime low = od;
    // The upper end is the application date. When none is set, it falls back to that first day.
    wxDateTime high = kwSettings::instance()->datum().IsValid()
                          ? kwSettings::instance()->datum().GetDateOnly()
                          : od;
    // An application date before the year leaves its first day; a stored entry dated outside
    // the range widens it, so that OK does not move the entry to another day.
    if (high < low) high = low;
    // An invalid date puts the value on the upper end.
    wxDateTime value = datum.IsValid() ? datum.GetDateOnly() : high;
    if (m_mode != MODE_NEW && datum.IsValid()) {
        if (value < low) low = value;
        if (value > high) high = value;
    }
    if (value < low) value = low;
    // For example, a new entry dated after the application date is pulled back to it. A stored
    // entry keeps its date, because the range was widened to include it.
    if (value > high) value = high;
    // The picker takes no range whose ends are the same moment; the last day counts whole.
    m_ucet.datum->SetRange(low, high + wxTimeSpan(23, 59, 59));
    m_ucet.datum->SetValue(value);
}

void PrijemVydejDialog::fillNew() {
    // Currencies come first, since fillMena also resets the rate and amounts through OnChoiceMena.
    fillMena();
    setDatum(kwSettings::instance()->datum());
    if (m_ucet.zauctovat) {
        m_ucet.zauctovat->Append(wxS("Pokladna"));
        m_ucet.zauctovat->Append(wxS("Bankovní účet"));
        m_ucet.zauctovat->SetSelection(0);
        // A new entry with a choice starts as a register entry, which matches selection 0.
        m_pokladna = true;
        m_banka = false;
    }
    showBankaPokladna();
    // The number is taken from the series of the chosen kind and direction, so this step must
    // follow the flag setting above.
    m_cislo->ChangeValue(DbModel::instance()->getCisloDokladu(rada()));
    // Amount 0 is written to m_mk and then shown. Statement 1 is the starting value for a new bank
    // entry.
    m_mk.castka() = 0;
    m_mk.castkaCtrl()->showValue();
    m_ucet.vypis->SetValue(1);
}

void PrijemVydejDialog::fillExisting() {
    DbModel* model = DbModel::instance();
    const Denik denik = model->getDenik(m_id);
    // An entry that no longer exists leaves the fields as they were created; the currency part
    // below still runs.
    if (denik.isValid()) {
        setDatum(denik.datum());
        if (m_ucet.zauctovat) {
            m_ucet.zauctovat->Append(wxS("Pokladna"));
            m_ucet.zauctovat->Append(wxS("Bankovní účet"));
            // With a choice, the kind follows whether the entry's register id resolves: a register
            // entry selects 0, a bank entry 1.
            m_pokladna = model->hasPokladna(denik.pokladnaid());
            m_banka = !m_pokladna;
            m_ucet.zauctovat->SetSelection(m_pokladna ? 0 : 1);
        }
        showBankaPokladna();
        m_ucet.nazev->ChangeValue(m_pokladna ? model->getPokladnaZkratka(denik.pokladnaid())
                                        : model->getBankaZkratka(denik.bankaid()));
        // The currencies depend on the kind, so they are loaded after the flags are settled.
        loadMena(denik);
        // The pre-posting and the counterparty are shown only when their ids still resolve;
        // otherwise the fields stay empty.
        if (model->hasPredkontace(denik.predkontaceid()))
            m_predkontace->ChangeValue(model->getPredkontace(denik.predkontaceid()).zkratka());
        if (model->hasKontakt(denik.protistranaid()))
            m_protistrana->ChangeValue(model->getKontakt(denik.protistranaid()).nazev());
        m_popis->ChangeValue(denik.popis());
        m_cislo->ChangeValue(denik.cislo());
        m_reference->ChangeValue(denik.reference());
        m_ucet.vypis->SetValue(denik.vypis());
        // The three numbers go straight into m_mk and are displayed together by showValues below.
        m_mk.castka() = denik.castka();
        m_mk.castkaCizi() = denik.castkacizi();
        m_mk.kurz() = denik.kurz();
        // The flat-rate choice is selected by the stored number written as text.
        if (m_pausal) m_pausal->select(wxString::Format("%d", denik.pausal()));
        // The statement belongs to a bank entry also when the journal page opened it.
        showVypis(m_banka);
    }
    // For a foreign currency, the download button state is checked against the entry's date.
    if (getMenaId() != MENA_CZK) enableKurzDownload();
    m_mk.showValues();
    showhideKurz();
}

void PrijemVydejDialog::loadMena(const Denik& denik) {
    DbModel* model = DbModel::instance();
    // Offers the currencies of the entry's own register or account, whichever the flag names.
    m_mena->setMeny(
        menyUctu(m_pokladna, model->getPokladna(denik.pokladnaid()), model->getBanka(denik.bankaid())));
    // A stored currency that is not offered falls back to the first one. An empty list leaves no
    // selection, which getMenaId reads as MENA_CZK.
    if (!m_mena->selectMena(denik.menaid()) && m_mena->GetCount() > 0) m_mena->SetSelection(0);
}

void PrijemVydejDialog::showBankaPokladna() { m_ucet.showBankaPokladna(m_pokladna); }

void PrijemVydejDialog::showVypis(bool show) { m_ucet.showVypis(show); }

// The series depends on both kind and direction, so switching the kind changes the number series.
wxString PrijemVydejDialog::rada() const { return kwUcetPole::rada(m_pokladna, m_prijem); }

int PrijemVydejDialog::getMenaId() const {
    const int selection = m_mena->GetSelection();
    // No selection counts as MENA_CZK.
    return selection == wxNOT_FOUND ? MENA_CZK : getMenaId(static_cast<unsigned int>(selection));
}

int PrijemVydejDialog::getMenaId(unsigned int n) const {
    const Mena mena = m_mena->mena(n);
    return mena.isValid() ? mena.id() : MENA_CZK;
}

void PrijemVydejDialog::fillMena() {
    DbModel* model = DbModel::instance();
    const wxString nazev = m_ucet.nazev->GetValue();
    // The currencies follow the register or account named in the field. Both getPokladna and
    // getBanka are asked, and menyUctu uses the one the flag names.
    m_mena->setMeny(menyUctu(m_pokladna, model->getPokladna(nazev), model->getBanka(nazev)));
    if (m_mena->GetCount() > 0) m_mena->SetSelection(0);
    // A synthetic choice event for index 0 makes the rate and amounts follow the first currency,
    // as if the user had picked it.
    wxCommandEvent event(wxEVT_CHOICE, ID_PV_MENA);
    event.SetInt(0);
    OnChoiceMena(event);
}

void PrijemVydejDialog::showhideKurz() {
    // The rate and foreign amount are shown only for a foreign currency. Showing or hiding rows
    // needs the relayout.
    m_mk.showCizi(getMenaId() != MENA_CZK);
    relayout();
}

void PrijemVydejDialog::relayout() {
    m_sizer->Layout();
    // Fit resizes the dialog to the rows now shown.
    m_sizer->Fit(this);
}

// Called with the id of the field that changed; m_mk recalculates the other values from it.
void PrijemVydejDialog::calculateValues(int id) { m_mk.prepocet(id); }

void PrijemVydejDialog::enableKurzDownload() {
    // Uses the selected currency's code and the picker's date, as takeKurz below also does.
    m_mk.enableDownload(m_mena->selectedMena().kod(), m_ucet.datum->GetValue());
}

void PrijemVydejDialog::takeKurz() {
    m_mk.takeKurz(m_mena->selectedMena().kod(), m_ucet.datum->GetValue());
}

void PrijemVydejDialog::OnChoiceMena(wxCommandEvent& event) {
    DbModel* model = DbModel::instance();
    // The index comes from the event, not from the control, so fillMena's synthetic event with 0
    // acts the same as a user's pick.
    const unsigned int index = static_cast<unsigned int>(event.GetInt());
    const int menaid = getMenaId(index);
    // Reads the typed amount first, so a value not yet committed is in place before it is copied
    // below.
    m_mk.castkaCtrl()->readValue();
    if (menaid == MENA_CZK) {
        m_mk.castkaCiziLabel()->SetLabel(wxS("Částka v cizí měně"));
        // For MENA_CZK the rate is 1 and the foreign amount mirrors the amount.
        m_mk.kurz() = 1;
        m_mk.castkaCizi() = m_mk.castka();
    } else {
        const wxString kod = m_mena->mena(index).kod();
        const wxDateTime datum = m_ucet.datum->GetValue();
        // The download button stays enabled only while the model has no rate for this code and
        // date.
        m_mk.kurzDownload()->Enable(!model->hasKurz(kod, datum));
        m_mk.castkaCiziLabel()->SetLabel(
            wxString::Format(wxS("Částka v %s"), model->zkratkaMena(menaid)));
        m_mk.kurz() = model->getKurz(kod, datum).hodnota();
        const bool stored = m_mode != MODE_NEW && model->hasDenik(m_id);
        // A stored entry keeps its foreign amount; a new one starts at 0.
        m_mk.castkaCizi() = stored ? model->getDenik(m_id).castkacizi() : 0;
        // For example, a rate of 25 and a stored foreign amount of 100 give an amount of 2500. For
        // a new entry both amounts end at 0.
        m_mk.castka() = m_mk.kurz() * m_mk.castkaCizi();
    }
    m_mk.showValues();
    showhideKurz();
}

void PrijemVydejDialog::OnKurzDownload(wxCommandEvent&) {
    // There is nothing to download for MENA_CZK.
    if (getMenaId() == MENA_CZK) return;
    if (!m_mk.download(m_mena->selectedMena().kod(), m_ucet.datum->GetValue())) return;
    // A successful download is treated like an edit of the rate field, so the amounts follow the
    // new rate.
    calculateValues(ID_PV_KURZ);
}

void PrijemVydejDialog::OnDatumChanged(wxDateEvent&) {
    if (getMenaId() == MENA_CZK) {
        // MENA_CZK needs no rate, so the button is disabled.
        m_mk.kurzDownload()->Disable();
        return;
    }
    enableKurzDownload();
    // The rate for the new date replaces the old one, and the amounts are recalculated from it.
    takeKurz();
    calculateValues(ID_PV_KURZ);
}

void PrijemVydejDialog::OnSelectBankaPokladna(wxCommandEvent&) {
    // vyber lets the user pick a register or account of the current kind. A result of -1 leaves
    // the statement number as it was.
    const int banka = m_ucet.vyber(this, m_pokladna);
    // A new bank entry joins the account's last statement.
    if (banka != -1) m_ucet.vypis->SetValue(DbModel::instance()->getLastVypis(banka));
    // The currency offer follows the new register or account.
    fillMena();
}

void PrijemVydejDialog::OnSelectPredkontace(wxCommandEvent&) {
    // The picker shows only templates of this entry's direction.
    PredkontacesDialog dialog(this, true,
                              m_prijem ? PredkontacesDialog::prijmy : PredkontacesDialog::vydaje);
    if (dialog.ShowModal() != wxID_OK) return;
    const Predkontace predkontace =
        DbModel::instance()->getPredkontace(static_cast<int>(dialog.selectedID()));
    if (!predkontace.isValid()) return;
    m_predkontace->ChangeValue(predkontace.zkratka());
    // A template's description fills the document description only when the field is still empty.
    if (m_popis->GetValue().IsEmpty()) m_popis->ChangeValue(predkontace.popis());
}

void PrijemVydejDialog::OnSelectProtistrana(wxCommandEvent&) {
    DbModel* model = DbModel::instance();
    KontaktyDialog dialog(this, true);
    if (dialog.ShowModal() != wxID_OK) return;
    const int id = static_cast<int>(dialog.selectedID());
    // A picked id that does not resolve leaves the field unchanged.
    if (model->hasKontakt(id)) m_protistrana->ChangeValue(model->getKontakt(id).nazev());
}

void PrijemVydejDialog::OnChoiceBankaPokladna(wxCommandEvent& event) {
    DbModel* model = DbModel::instance();
    // Index 0 is the register and index 1 the bank account, the order in which both fill methods
    // append them.
    m_pokladna = event.GetInt() == 0;
    m_banka = !m_pokladna;
    showBankaPokladna();
    // The name belonged to the other kind, so it is cleared.
    m_ucet.nazev->ChangeValue(wxEmptyString);
    // The number is taken again from the other kind's series.
    m_cislo->ChangeValue(model->getCisloDokladu(rada()));
    showVypis(m_banka);
    if (m_banka)
        m_ucet.vypis->SetValue(model->getLastVypis(model->getBankaIdByZkratka(m_ucet.nazev->GetValue())));
    // With the name cleared, fillMena refills the currencies and resets the rate and amounts.
    fillMena();
    relayout();
}

bool PrijemVydejDialog::check() {
    kwKontrolaHlavicky::Hlavicka h;
    // The header holds what kwKontrolaHlavicky validates: the form, the kind, the register/account
    // name, the pre-posting and, for a foreign currency, its code and rate.
    h.formular = kwKontrolaHlavicky::PRIJEM_VYDEJ;
    h.pokladnou = m_pokladna;
    h.bankaPokladna = m_ucet.nazev->GetValue();
    h.predkontace = m_predkontace->GetValue();
    h.menaId = getMenaId();
    if (h.menaId != MENA_CZK) {
        h.menaKod = m_mena->selectedMena().kod();
        // A rate field that cannot be read passes NaN, so the check reports the rate instead of
        // using a stale number.
        h.kurz = m_mk.kurzCtrl()->readValue() ? m_mk.kurz() : std::nan("");
    }
    const kwKontrolaHlavicky::Problem problem =
        kwKontrolaHlavicky::prvniProblem(*DbModel::instance(), h);
    switch (problem.pole) {
    case kwKontrolaHlavicky::ZADNE:
        return true;
    case kwKontrolaHlavicky::PREDKONTACE: {
        kwDialogs::refuse(this, m_predkontace, problem.text);
        wxCommandEvent event(wxEVT_BUTTON, ID_PV_PREDKONTACE);
        // After the refusal the template picker opens at once. check still returns false, so the
        // user must press OK again with the picked template.
        OnSelectPredkontace(event);
        return false;
    }
    case kwKontrolaHlavicky::KURZ:
        return kwDialogs::refuse(this, m_mk.kurzCtrl(), problem.text);
    default:
        // Any other problem focuses the register/account name field.
        return kwDialogs::refuse(this, m_ucet.nazev, problem.text);
    }
}

bool PrijemVydejDialog::save() {
    DbModel* model = DbModel::instance();
    try {
        // A counterparty that is not in the address book yet is added to it, listed, with
        // an empty address.
        const wxString nazev = m_protistrana->GetValue();
        // When the name is empty, the entry stores counterparty id 0.
        int protistranaId = 0;
        Kontakt kontakt;
        Adresa adresa;
        if (!nazev.IsEmpty()) {
            if (model->hasKontakt(nazev)) {
                protistranaId = model->getKontaktIdByNazev(nazev);
            } else {
                // A new contact and its address take fresh ids from getLastId, and the address id
                // links them. storeDenik receives both together with the entry.
                protistranaId = model->getLastId("kontakt");
                const int adresaId = model->getLastId("adresa");
                adresa = Adresa(adresaId, wxEmptyString, wxEmptyString, wxEmptyString,
                                wxEmptyString, wxEmptyString);
                kontakt = Kontakt(protistranaId, nazev, nazev, wxEmptyString, wxEmptyString,
                                  wxEmptyString, true, adresaId);
            }
        }

        // A new entry takes a fresh id; edit and copy update the stored entry m_id.
        const Denik denik =
            denikZPoli(m_mode == MODE_NEW ? model->getLastId("denik") : m_id, protistranaId);
        // An edited entry keeps the number it was stored with; a new one and a copy took
        // their series' next number.
        return model->storeDenik(denik, m_mode == MODE_NEW, kontakt, adresa,
                                 m_mode == MODE_EDIT ? wxString() : rada());
    } catch (wxSQLite3Exception& e) {
        // A database error is logged only at debug level. The false return makes OnOk show the
        // generic error.
        wxLogDebug("Chyba v PrijemVydejDialog::save: %s", e.GetMessage());
        return false;
    }
}

Denik PrijemVydejDialog::denikZPoli(int id, int protistranaId) {
    DbModel* model = DbModel::instance();
    // Without the flat-rate row, the entry stores 0.
    const int pausal = m_pausal ? m_pausal->hodnota() : 0;
    // All three number fields are read first, so text the user typed but has not yet left counts.
    m_mk.castkaCtrl()->readValue();
    m_mk.castkaCiziCtrl()->readValue();
    m_mk.kurzCtrl()->readValue();
    // OK checks the codes first; a voucher shows whatever the fields hold.
    const wxString ucet = m_ucet.nazev->GetValue();
    const wxString predkontace = m_predkontace->GetValue();
    // The register id is -1 for a bank entry, and the account id and statement are -1 for a
    // register entry. The year is the model's current one.
    return Denik(id, m_ucet.datum->GetValue(), m_cislo->GetValue(), m_popis->GetValue(), m_mk.castka(),
                 m_mk.castkaCizi(), m_mk.kurz(), m_reference->GetValue(), getMenaId(),
                 kwKontrolaHlavicky::predkontaceId(*model, predkontace),
                 m_pokladna ? kwKontrolaHlavicky::pokladnaId(*model, ucet) : -1,
                 m_banka ? kwKontrolaHlavicky::bankaId(*model, ucet) : -1,
                 m_banka ? m_ucet.vypis->GetValue() : -1, protistranaId, model->currentRok(), pausal);
}

void PrijemVydejDialog::OnPreview(wxCommandEvent&) {
    kwPrintCommands::run(
        this,
        [this]() -> std::unique_ptr<DocumentPrint> {
            DbModel* model = DbModel::instance();
            // A counterparty not yet in the address book is printed by its name.
            const wxString nazev = m_protistrana->GetValue();
            std::optional<kwPartner> partner;
            int protistranaId = 0;
            if (!nazev.IsEmpty() && model->hasKontakt(nazev))
                protistranaId = model->getKontaktIdByNazev(nazev);
            else if (!nazev.IsEmpty())
                partner = kwPartner{Kontakt(-1, nazev, nazev, wxEmptyString, wxEmptyString,
                                            wxEmptyString, true, -1),
                                    Adresa()};
            // For a new entry m_id is -1. Nothing is stored; the entry only feeds the print.
            const Denik denik = denikZPoli(m_id, protistranaId);
            const kwPartner* p = partner ? &*partner : nullptr;
            // A register entry prints a cash voucher, any other entry a bank voucher. Both get the
            // dialog's parent, not the dialog itself.
            if (m_pokladna) return std::make_unique<PokladniDokladPrint>(GetParent(), denik, p);
            return std::make_unique<BankovniDokladPrint>(GetParent(), denik, p);
        },
        kwPrintCommands::NAHLED, m_cislo->GetValue());
}

void PrijemVydejDialog::OnOk(wxCommandEvent&) {
    // check runs first, so save sees validated codes.
    if (!check()) return;
    if (!save()) {
        kwDialogs::error(this, wxS("Doklad se nepodařilo uložit."));
        return;
    }
    kwDialogs::end(this, wxID_OK);
}

void PrijemVydejDialog::OnCancel(wxCommandEvent&) {
    // A copy was stored before this dialog opened. Cancel deletes it, and the failure message
    // names it by the number in the field.
    if (m_mode == MODE_COPY)
        kwDialogs::written(
            this, [this] { return DbModel::instance()->deleteDenik(m_id); },
            wxString::Format(wxS("Kopii dokladu %s se nepodařilo smazat."), m_cislo->GetValue()));
    // The dialog closes with Cancel even when the delete fails.
    kwDialogs::end(this, wxID_CANCEL);
}

// clang-format off
wxBEGIN_EVENT_TABLE(PrijemVydejDialog, wxDialog)
    EVT_BUTTON(wxID_OK, PrijemVydejDialog::OnOk)
    EVT_BUTTON(wxID_PREVIEW, PrijemVydejDialog::OnPreview)
    EVT_BUTTON(wxID_CANCEL, PrijemVydejDialog::OnCancel)
    EVT_BUTTON(ID_PV_BANKAPOKLADNA, PrijemVydejDialog::OnSelectBankaPokladna)
    EVT_BUTTON(ID_PV_PREDKONTACE, PrijemVydejDialog::OnSelectPredkontace)
    EVT_BUTTON(ID_PV_PROTISTRANA, PrijemVydejDialog::OnSelectProtistrana)
    EVT_CHOICE(ID_PV_MENA, PrijemVydejDialog::OnChoiceMena)
    EVT_BUTTON(ID_PV_KURZDOWNLOAD, PrijemVydejDialog::OnKurzDownload)
    EVT_DATE_CHANGED(ID_PV_DATUM, PrijemVydejDialog::OnDatumChanged)
wxEND_EVENT_TABLE()
