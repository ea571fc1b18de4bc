/*
 * Books one payment of an invoice, a receivable or a liability. The constructors copy the
 * document, and init works out whether its payment goes through a register or a bank, builds the
 * form and fills it with the date and what is left to pay. m_mk holds the rate and both amounts;
 * calculateValues, the date handler and the download button keep them in step for a foreign
 * currency. OK runs check, which reads every field and asks the model again what is still owed,
 * then save, which builds the journal entries and payment rows and hands them to the model in one
 * call.
 */
#include "gui/dialogs/UhradaDialog.h"

#include "gui/kwDialogs.h"
#include "gui/kwFormGrid.h"
#include "gui/kwMenaKurz.h"
#include "gui/kwUcetPole.h"
#include "kwSettings.h"
#include "kwutils.h"
#include "model/kwCastka.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/gbsizer.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cmath>
#include <initializer_list>

wxIMPLEMENT_DYNAMIC_CLASS(UhradaDialog, wxDialog);

namespace {

// cizi compares the document's currency id with this one, and any other id shows the rate and the
// foreign amount.
const int MENA_CZK = 1;
// The payment's currency is the document's: no choice of it.
const kwMenaKurz::Ids MENA_KURZ_IDS{wxID_NONE, ID_UH_KURZ, ID_UH_KURZDOWNLOAD, ID_UH_CASTKACIZI,
                                    ID_UH_CASTKA};

// Journal amounts are whole haléře, so that the rows of a split payment add up to what was
// paid and the paid test of the document is reached.
double nahalere(double value) { return std::round(value * 100.0) / 100.0; }

} // namespace

// Builds no window and calls no init; only the dynamic class creation needs it.
UhradaDialog::UhradaDialog()
    : m_isFaktura(false), m_pokladna(false), m_prijem(false), m_menaId(-1), m_zbyva(0),
      m_sizer(nullptr), m_pausal(nullptr), m_mk(this, MENA_KURZ_IDS) {}

// An issued invoice is paid to the firm, so m_prijem is true for it; m_pokladna and m_zbyva are
// set by init.
UhradaDialog::UhradaDialog(wxWindow* parent, const Faktura& faktura)
    : wxDialog(parent, wxID_ANY, wxS("Úhrada faktury"), wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX),
      m_faktura(faktura), m_isFaktura(true), m_prijem(faktura.vydana()), m_menaId(faktura.menaid()),
      m_mk(this, MENA_KURZ_IDS) {
    init();
}

// A receivable is money in and a liability money out, which sets both the title and m_prijem.
UhradaDialog::UhradaDialog(wxWindow* parent, const ZavPoh& zavpoh)
    : wxDialog(parent, wxID_ANY,
               zavpoh.zavazek() ? wxS("Úhrada závazku") : wxS("Úhrada pohledávky"),
               wxDefaultPosition, wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX),
      m_zavpoh(zavpoh), m_isFaktura(false), m_prijem(!zavpoh.zavazek()), m_menaId(zavpoh.menaid()),
      m_mk(this, MENA_KURZ_IDS) {
    init();
}

void UhradaDialog::init() {
    DbModel* model = DbModel::instance();
    // m_pausal must be null before createControls, because that creates the spin control only in
    // one case and fillControls and save test it for null.
    m_zbyva = 0;
    m_pausal = nullptr;
    const int uhradaid = m_isFaktura ? m_faktura.uhradaid() : m_zavpoh.uhradaid();
    // A document with no stored payment, or one paid by bank, starts on a bank account.
    m_pokladna = model->hasFaUhrada(uhradaid) && model->faUhradaPokladnou(uhradaid);
    createControls();
    fillControls();
    // Fit and then SetSizeHints give the dialog its laid-out size and keep it from shrinking below
    // that size.
    m_sizer->Fit(this);
    m_sizer->SetSizeHints(this);
}

bool UhradaDialog::cizi() const { return m_menaId != MENA_CZK; }
int UhradaDialog::dokladId() const { return m_isFaktura ? m_faktura.id() : m_zavpoh.id(); }
double UhradaDialog::kUhrade() const {
    DbModel* model = DbModel::instance();
    return m_isFaktura ? model->kUhrade(m_faktura) : model->kUhrade(m_zavpoh);
}
bool UhradaDialog::platce() const { return m_isFaktura ? m_faktura.platce() : m_zavpoh.platce(); }
wxString UhradaDialog::cislo() const { return m_isFaktura ? m_faktura.cislo() : m_zavpoh.cislo(); }

int UhradaDialog::protistranaId() const {
    return m_isFaktura ? m_faktura.protistranaid() : m_zavpoh.protistranaid();
}

int UhradaDialog::predkontaceId() const {
    return m_isFaktura ? m_faktura.predkontaceid() : m_zavpoh.predkontaceid();
}

wxString UhradaDialog::rada() const { return kwUcetPole::rada(m_pokladna, m_prijem); }

wxString UhradaDialog::popisUhrady() const {
    wxString format;
    if (m_isFaktura)
        format = m_prijem ? wxS("Úhrada faktury vydané %s") : wxS("Úhrada faktury přijaté %s");
    else
        format = m_prijem ? wxS("Úhrada pohledávky %s") : wxS("Úhrada závazku %s");
    return wxString::Format(format, cislo());
}

double UhradaDialog::dphDokladu() const {
    if (!platce()) return 0.0;
    DbModel* model = DbModel::instance();
    // VAT the firm declares itself is no part of the document's total nor of its payment.
    if (model->dphPriznavaPrijemce(m_isFaktura ? m_faktura.dphdruhid() : m_zavpoh.dphdruhid()))
        return 0.0;
    const double dph = m_isFaktura ? model->dphFaktury(dokladId()) : model->dphZavPoh(dokladId());
    return kwCastka::isNula(dph) ? 0.0 : dph;
}

double UhradaDialog::zaplaceno() const {
    // This is the foreign amount for a foreign document and the crown amount otherwise, rounded to
    // haléře; check and save both take it as the sum paid.
    return nahalere(cizi() ? m_mk.castkaCizi() : m_mk.castka());
}

void UhradaDialog::createControls() {
    m_sizer = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxGridBagSizer(5, 5);
    grid->SetEmptyCellSize(wxSize(0, 0));
    kwFormGrid rows(this, grid);

    // kwUcetPole adds the date, the register-or-bank choice, the name field with its button and
    // the statement field, and keeps the pointers that fillControls and the handlers use.
    m_ucet.addDatum(rows, this, ID_UH_DATUM);
    m_ucet.addZauctovat(rows, this, ID_UH_ZAUCTOVAT);
    m_ucet.addNazev(rows, ID_UH_BANKAPOKLADNA);
    m_ucet.addVypis(rows, this);

    // Only incoming payments of a lump-sum firm get a percentage, from 0 to 100 and starting at 0;
    // all others book 0.
    if (m_prijem && DbModel::instance()->isFirmaPausal()) {
        rows.label(wxS("Paušální výdaj %"));
        m_pausal = new wxSpinCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                  wxSP_ARROW_KEYS, 0, 100, 0, "pausal");
        rows.wide(m_pausal);
    }

    m_mk.addKurz(rows, wxALIGN_CENTER_VERTICAL);
    m_mk.addCastky(
        rows, wxString::Format(wxS("Částka v %s"), DbModel::instance()->zkratkaMena(m_menaId)));

    grid->AddGrowableCol(1);
    m_sizer->Add(grid, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);

    m_sizer->Add(kwDialogs::okCancelButtons(this), 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    SetSizer(m_sizer);

    // The statement number belongs to bank payments only.
    m_ucet.showVypis(!m_pokladna);
}

void UhradaDialog::fillControls() {
    DbModel* model = DbModel::instance();

    const wxDateTime od(1, wxDateTime::Jan, model->currentRok());
    wxDateTime datum = kwSettings::instance()->datum().IsValid()
                           ? kwSettings::instance()->datum().GetDateOnly()
                           : od;
    // The date from settings is used without its time when it is set. A date before 1 January of
    // the model's current year is raised to that day, so a settings date from an earlier year
    // opens on 1 January.
    if (datum < od) datum = od;
    // The picker takes no range whose ends are the same moment; the last day counts whole.
    m_ucet.datum->SetRange(od, datum + wxTimeSpan(23, 59, 59));
    m_ucet.datum->SetValue(datum);

    m_ucet.zauctovat->Append(wxS("Pokladna"));
    m_ucet.zauctovat->Append(wxS("Bankovní účet"));
    // Index 0 is the register and 1 the bank account, matching the test of the event's integer in
    // OnChoiceBankaPokladna.
    m_ucet.zauctovat->SetSelection(m_pokladna ? 0 : 1);
    showBankaPokladna();
    bankapokladnaTextSetValue();

    const double uhrazeno = m_isFaktura ? model->uhrazenoByFakturaId(dokladId())
                                        : model->uhrazenoByZavpohId(dokladId());
    // What is owed less what earlier payments took, e.g. 1 000 owed and 400 paid proposes 600.
    m_zbyva = nahalere(DbModel::zbyvaUhradit(kUhrade(), uhrazeno));
    if (cizi()) {
        // For a foreign document the remainder is in its currency: the rate of the date is taken
        // and the crowns follow, e.g. 100 at a rate of 25 proposes 2 500 crowns.
        m_mk.castkaCizi() = m_zbyva;
        takeKurz();
        m_mk.castka() = m_mk.kurz() * m_mk.castkaCizi();
        m_mk.enableDownload(model->kodMena(m_menaId), m_ucet.datum->GetValue());
    } else {
        m_mk.castka() = m_zbyva;
    }
    m_mk.showValues();

    // The percentage starts from the one stored on the document.
    if (m_pausal) m_pausal->SetValue(m_isFaktura ? m_faktura.pausal() : m_zavpoh.pausal());
    showhideKurz();
    Bind(wxEVT_CHOICE, &UhradaDialog::OnChoiceBankaPokladna, this, ID_UH_ZAUCTOVAT);
}

void UhradaDialog::bankapokladnaTextSetValue() {
    DbModel* model = DbModel::instance();
    // Shows the short name of the document's own register or bank account; ChangeValue sets the
    // text without sending a text-change event.
    if (m_pokladna)
        m_ucet.nazev->ChangeValue(model->getPokladnaZkratka(m_isFaktura ? m_faktura.pokladnaid()
                                                                        : m_zavpoh.pokladnaid()));
    else
        m_ucet.nazev->ChangeValue(
            model->getBankaZkratka(m_isFaktura ? m_faktura.bankaid() : m_zavpoh.bankaid()));
}

void UhradaDialog::showBankaPokladna() { m_ucet.showBankaPokladna(m_pokladna); }

void UhradaDialog::showhideKurz() {
    m_mk.showCizi(cizi());
    relayout();
}

// Rows shown or hidden change the dialog's size, so Fit follows Layout.
void UhradaDialog::relayout() {
    m_sizer->Layout();
    m_sizer->Fit(this);
}

void UhradaDialog::takeKurz() {
    // The rate of the day the payment is dated, which is the rate its journal entry carries.
    m_mk.takeKurz(DbModel::instance()->kodMena(m_menaId), m_ucet.datum->GetValue());
}

void UhradaDialog::calculateValues(int id) {
    // Crowns have no rate, so only the crown field is read back into m_mk.
    if (!cizi()) {
        m_mk.castkaCtrl()->readValue();
        return;
    }
    m_mk.prepocet(id);
}

void UhradaDialog::OnDatumChanged(wxDateEvent&) {
    if (!cizi()) {
        // A crown document has no rate to download.
        m_mk.kurzDownload()->Disable();
        return;
    }
    m_mk.enableDownload(DbModel::instance()->kodMena(m_menaId), m_ucet.datum->GetValue());
    // A new rate changes the crowns of the same foreign amount.
    takeKurz();
    calculateValues(ID_UH_KURZ);
}

void UhradaDialog::OnKurzDownload(wxCommandEvent&) {
    if (!cizi()) return;
    // After a failed download the rate and the amounts stay as they were.
    if (!m_mk.download(DbModel::instance()->kodMena(m_menaId), m_ucet.datum->GetValue())) return;
    calculateValues(ID_UH_KURZ);
}

void UhradaDialog::OnChoiceBankaPokladna(wxCommandEvent& event) {
    DbModel* model = DbModel::instance();
    m_pokladna = event.GetInt() == 0;
    showBankaPokladna();
    // The name of the other kind no longer applies, so it is cleared, and check refuses the empty
    // name until the user picks one.
    m_ucet.nazev->ChangeValue(wxEmptyString);
    m_ucet.showVypis(!m_pokladna);
    if (!m_pokladna)
        m_ucet.vypis->SetValue(
            model->getLastVypis(model->getBankaIdByZkratka(m_ucet.nazev->GetValue())));
    relayout();
}

void UhradaDialog::OnSelectBankaPokladna(wxCommandEvent&) { m_ucet.vyber(this, m_pokladna); }

bool UhradaDialog::check() {
    DbModel* model = DbModel::instance();
    const wxString nazev = m_ucet.nazev->GetValue();
    wxString problem;
    if (nazev.IsEmpty())
        problem = m_pokladna ? wxS("Pokladna nemůže být prázdná")
                             : wxS("Bankovní účet nemůže být prázdný");
    else if (m_pokladna && !model->hasPokladna(nazev))
        problem = wxString::Format(wxS("Pokladna %s neexistuje"), nazev);
    else if (!m_pokladna && !model->hasBanka(nazev))
        problem = wxString::Format(wxS("Bankovní účet %s neexistuje"), nazev);
    if (!problem.IsEmpty()) {
        // After the refusal the register or account picker opens through the same handler as the
        // button.
        kwDialogs::refuse(this, m_ucet.nazev, problem);
        wxCommandEvent event(wxEVT_BUTTON, ID_UH_BANKAPOKLADNA);
        OnSelectBankaPokladna(event);
        return false;
    }

    // The shares of a split payment are parts of what is owed.
    if (kwCastka::isNula(kUhrade()))
        return kwDialogs::refuse(
            this, nullptr, wxString::Format(wxS("Doklad %s má nulovou celkovou částku"), cislo()));
    // Another window may have paid the document since this one opened.
    const double zbyva = nahalere(m_isFaktura ? model->zbyvaUhraditFaktura(dokladId())
                                              : model->zbyvaUhraditZavpoh(dokladId()));
    // A remainder within the zero tolerance counts as paid.
    if (kwCastka::isUhrazeno(zbyva, 0.0))
        return kwDialogs::refuse(this, nullptr,
                                 wxString::Format(wxS("Doklad %s je již uhrazen"), cislo()));

    // A foreign document needs a readable rate above zero, because save multiplies the amounts by
    // it.
    if (cizi() && (!m_mk.kurzCtrl()->readValue() || m_mk.kurz() <= 0))
        return kwDialogs::refuse(
            this, m_mk.kurzCtrl(),
            wxString::Format(wxS("Zadejte kurz měny %s"), model->kodMena(m_menaId)));

    ValueCtrl* castkaCtrl = cizi() ? m_mk.castkaCiziCtrl() : m_mk.castkaCtrl();
    // An unreadable amount becomes -1, which fails the range test. With 600 left, 600.00 passes
    // and 600.01 is refused, because the check uses the remainder just read from the model and not
    // m_zbyva.
    const double castka = castkaCtrl->readValue() ? zaplaceno() : -1.0;
    if (castka < 0.01 || kwCastka::isVetsi(castka, zbyva))
        return kwDialogs::refuse(
            this, castkaCtrl,
            wxString::Format(wxS("Částka musí být od 0,01 do %s"), kwutils::czechAmount(zbyva)));
    // Recomputes the crowns from the foreign amount just read, so the crowns save books match that
    // amount.
    if (cizi()) calculateValues(ID_UH_CASTKACIZI);

    // Only a split payment needs pre-posting P102 for income or V102 for expense; save looks that
    // id up by the same short name.
    if (dphDokladu() != 0.0) {
        const wxString zkratka = m_prijem ? "P102" : "V102";
        if (!model->hasPredkontace(zkratka))
            return kwDialogs::refuse(this, nullptr,
                                     wxString::Format(wxS("Předkontace %s neexistuje"), zkratka));
    }
    return true;
}

// Takes the date and the account from the form. The rate is 1.0 for crowns, a register payment has
// no bank id and no statement (-1), and a bank payment has no register id.
Denik UhradaDialog::denik(const wxString& popis, double castka, double castkacizi,
                          int predkontaceid, int pausal) const {
    DbModel* model = DbModel::instance();
    const wxString ucet = m_ucet.nazev->GetValue();
    // The id and the number are given by the model as it stores the entry.
    return Denik(-1, m_ucet.datum->GetValue(), wxEmptyString, popis, castka, castkacizi,
                 cizi() ? m_mk.kurz() : 1.0, cislo(), m_menaId, predkontaceid,
                 m_pokladna ? model->getPokladnaIdByZkratka(ucet) : -1,
                 m_pokladna ? -1 : model->getBankaIdByZkratka(ucet),
                 m_pokladna ? -1 : m_ucet.vypis->GetValue(), protistranaId(), model->currentRok(),
                 pausal);
}

// A payment row of castka in the document's currency, linked to the invoice or to the receivable
// or liability, with the other id -1.
Uhrada UhradaDialog::uhrada(double castka) const {
    return Uhrada(-1, castka, -1, m_isFaktura ? dokladId() : -1, m_isFaktura ? -1 : dokladId(),
                  DbModel::instance()->currentRok());
}

bool UhradaDialog::save() {
    DbModel* model = DbModel::instance();
    try {
        // A form without the spin control books 0 %.
        const int pausal = m_pausal ? m_pausal->GetValue() : 0;
        const double zaplacenoCizi = zaplaceno();
        const double kurz = cizi() ? m_mk.kurz() : 1.0;
        kwDenikArray deniky;
        kwUhradaArray uhrady;

        const double dph = dphDokladu();
        if (dph == 0.0) {
            // For a foreign document the crowns are m_mk's crown amount rounded to haléře;
            // otherwise they are the paid amount itself.
            const double castka = cizi() ? nahalere(m_mk.castka()) : zaplacenoCizi;
            deniky.Add(denik(popisUhrady(), castka, zaplacenoCizi, predkontaceId(), pausal));
            uhrady.Add(uhrada(zaplacenoCizi));
        } else {
            // In proportion to what is owed; the VAT share takes what the rounded base
            // leaves, so that the two payment rows add up to the amount paid.
            const double dluh = kUhrade();
            // E.g. 100 paid on 1 210 owed with 210 VAT: the base is 100 / 1 210 × 1 000 = 82.6446,
            // rounded to 82.64, and the VAT is the 17.36 left, so the two rows add up to 100.
            const double zaklad = nahalere(zaplacenoCizi / dluh * (dluh - dph));
            const double dan = nahalere(zaplacenoCizi - zaklad);
            // A share that rounds to zero gets no entry and no payment row.
            if (!kwCastka::isNula(zaklad)) {
                deniky.Add(
                    denik(popisUhrady(), nahalere(zaklad * kurz), zaklad, predkontaceId(), pausal));
                uhrady.Add(uhrada(zaklad));
            }
            if (!kwCastka::isNula(dan)) {
                // The VAT entry carries no lump-sum percentage.
                deniky.Add(denik(m_prijem ? wxS("DPH příjem") : wxS("DPH výdaj"),
                                 nahalere(dan * kurz), dan,
                                 model->getPredkontaceIdByZkratka(m_prijem ? "P102" : "V102"), 0));
                uhrady.Add(uhrada(dan));
            }
        }
        // The series depends on register or bank and on income or expense; the result is the
        // model's answer.
        return model->addUhradaDenik(deniky, uhrady, rada());
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v UhradaDialog::save: %s", e.GetMessage());
        return false;
    }
}

void UhradaDialog::OnOk(wxCommandEvent&) {
    // check must run first, because save reads the fields without testing them.
    if (!check()) return;
    if (!save()) {
        kwDialogs::error(this, wxS("Úhradu se nepodařilo uložit."));
        return;
    }
    kwDialogs::end(this, wxID_OK);
}

void UhradaDialog::OnCancel(wxCommandEvent&) { kwDialogs::end(this, wxID_CANCEL); }

// clang-format off
wxBEGIN_EVENT_TABLE(UhradaDialog, wxDialog)
    EVT_BUTTON(wxID_OK, UhradaDialog::OnOk)
    EVT_BUTTON(wxID_CANCEL, UhradaDialog::OnCancel)
    EVT_BUTTON(ID_UH_BANKAPOKLADNA, UhradaDialog::OnSelectBankaPokladna)
    EVT_BUTTON(ID_UH_KURZDOWNLOAD, UhradaDialog::OnKurzDownload)
    EVT_DATE_CHANGED(ID_UH_DATUM, UhradaDialog::OnDatumChanged)
wxEND_EVENT_TABLE()
