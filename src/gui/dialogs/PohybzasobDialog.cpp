/*
 * Creates or changes one receipt or issue of a stock item and writes it straight to the model. The
 * constructors set the mode (m_edit, m_prijemka, the item and the movement id) and build the form
 * through createControls. For an issue, limitPocet caps the quantity spinner at the stock, and
 * OnDatum keeps that cap in step with the picked day. OnOk checks the quantity and price. It then
 * either runs checkLaterStock and edits the stored movement, or places a new one at the moment
 * given by moment() and adds it under its number series. The date picker is disabled while
 * editing, and the edit writes back the stored movement's own moment.
 */
#include "gui/dialogs/PohybzasobDialog.h"

#include "gui/kwAmountEntry.h"
#include "gui/kwDialogs.h"
#include "gui/kwFormGrid.h"
#include "kwClock.h"
#include "kwSettings.h"
#include "kwutils.h"
#include "model/DbModel.h"
#include "model/kwDokladPolozky.h"

#include <wx/button.h>
#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/gbsizer.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(PohybzasobDialog, wxDialog);

namespace {

const wxString NADPIS_PRIJEM = wxS("Příjem na sklad");
const wxString NADPIS_VYDEJ = wxS("Výdej ze skladu");

// Joins the calendar day of den with the time of day of cas, down to milliseconds; e.g. 5 Apr with
// 14:03:07.250 gives 5 Apr 14:03:07.250.
wxDateTime denSCasem(const wxDateTime& den, const wxDateTime& cas) {
    return wxDateTime(den.GetDay(), den.GetMonth(), den.GetYear(), cas.GetHour(), cas.GetMinute(),
                      cas.GetSecond(), cas.GetMillisecond());
}

} // namespace

PohybzasobDialog::PohybzasobDialog()
    : m_edit(false), m_prijemka(false), m_zasobaId(-1), m_id(-1), m_sizer(nullptr),
      m_datum(nullptr), m_cislo(nullptr), m_pocet(nullptr), m_cena(nullptr) {}

PohybzasobDialog::PohybzasobDialog(wxWindow* parent, bool prijemka, int zasobaid)
    : wxDialog(parent, wxID_ANY, prijemka ? NADPIS_PRIJEM : NADPIS_VYDEJ), m_edit(false),
      m_prijemka(prijemka), m_zasobaId(zasobaid), m_id(-1), m_sizer(nullptr), m_datum(nullptr),
      m_cislo(nullptr), m_pocet(nullptr), m_cena(nullptr) {
    createControls();
    // A new movement starts with the next number of its series, PR for receipts and VY for issues,
    // and a new issue's quantity is capped at the stock as of now.
    m_cislo->ChangeValue(DbModel::instance()->getCisloDokladu(m_prijemka ? "PR" : "VY"));
    if (!m_prijemka) limitPocet(kwClock::now());
    SetSizer(m_sizer);
    m_sizer->Fit(this);
    m_sizer->SetSizeHints(this);
}

PohybzasobDialog::PohybzasobDialog(wxWindow* parent, int id)
    : wxDialog(parent, wxID_ANY, wxS("Pohyb")), m_edit(true), m_prijemka(false), m_zasobaId(-1),
      m_id(id), m_sizer(nullptr), m_datum(nullptr), m_cislo(nullptr), m_pocet(nullptr),
      m_cena(nullptr) {
    // The stored movement decides whether this is a receipt and which item it belongs to. Both
    // must be known before createControls, which adds the price field only for receipts and shows
    // the item's name and unit.
    const Pohybzasob pohyb = DbModel::instance()->getPohybzasob(id);
    if (pohyb.isValid()) {
        m_prijemka = pohyb.prijemka();
        m_zasobaId = pohyb.zasobaid();
        SetTitle(m_prijemka ? NADPIS_PRIJEM : NADPIS_VYDEJ);
    }
    createControls();
    // A stored movement keeps its moment: OnOk writes back the original date, and OnDatum ignores
    // edits.
    m_datum->Disable();
    if (pohyb.isValid()) {
        m_datum->SetValue(pohyb.datum());
        m_cislo->ChangeValue(pohyb.cislo());
        // For an issue the cap is the stock just before the movement's own moment, and it is set
        // before the stored quantity is put into the spinner.
        if (!m_prijemka) limitPocet(pohyb.datum());
        m_pocet->SetValue(pohyb.pocet());
        // m_cena exists only for receipts.
        if (m_cena) m_cena->SetValue(pohyb.cenamj());
    } else {
        // With no stored movement the dialog stays an issue of item -1, capped at the stock as of
        // now.
        limitPocet(kwClock::now());
    }
    SetSizer(m_sizer);
    m_sizer->Fit(this);
    m_sizer->SetSizeHints(this);
}

void PohybzasobDialog::createControls() {
    DbModel* model = DbModel::instance();
    const Zasoba zasoba = model->getZasoba(m_zasobaId);
    m_sizer = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxGridBagSizer(5, 5);

    kwFormGrid::addLabel(this, grid, wxS("Zásoba"), 0);
    grid->Add(new wxStaticText(this, wxID_ANY, zasoba.nazev(), wxDefaultPosition, wxDefaultSize, 0,
                               "zasoba"),
              wxGBPosition(0, 1), wxGBSpan(1, 2), wxALIGN_CENTER_VERTICAL);

    kwFormGrid::addLabel(this, grid, wxS("Datum pohybu"), 1);
    // The picker cannot go before the item's last stocktaking, before 1 January of the current
    // year, or past 31 December. It opens at the settings date unless that is not later than the
    // stocktaking date; e.g. settings 3 Feb and stocktaking 10 Mar open at 10 Mar.
    const wxDateTime limit = model->getInventuraLastDateForZasoba(m_zasobaId);
    const wxDateTime zacatekRoku(1, wxDateTime::Jan, model->currentRok());
    const wxDateTime datum = kwSettings::instance()->datum();
    m_datum = new wxDatePickerCtrl(
        this, ID_POHYB_DATUM, datum.IsLaterThan(limit) ? datum : limit, wxDefaultPosition,
        wxDefaultSize, wxDP_DROPDOWN | wxDP_SHOWCENTURY, wxDefaultValidator, "datectrl");
    m_datum->SetRange(limit.IsLaterThan(zacatekRoku) ? limit : zacatekRoku,
                      wxDateTime(31, wxDateTime::Dec, model->currentRok()));
    grid->Add(m_datum, wxGBPosition(1, 1), wxGBSpan(1, 2), wxEXPAND);

    kwFormGrid::addLabel(this, grid, wxS("Číslo"), 2);
    m_cislo = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                             wxDefaultValidator, "cislo");
    grid->Add(m_cislo, wxGBPosition(2, 1), wxGBSpan(1, 2), wxEXPAND);

    kwFormGrid::addLabel(this, grid, wxS("Množství"), 3);
    // The quantity has three decimals and a very wide upper bound, which limitPocet narrows for
    // issues.
    m_pocet = new wxSpinCtrlDouble(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                   wxSP_ARROW_KEYS, 0, 99999999999999.0, 0, 1, "pocet");
    m_pocet->SetDigits(3);
    grid->Add(m_pocet, wxGBPosition(3, 1), wxGBSpan(1, 1), wxEXPAND);
    grid->Add(new wxStaticText(this, wxID_ANY, zasoba.mj()), wxGBPosition(3, 2), wxGBSpan(1, 1),
              wxALIGN_CENTER_VERTICAL);

    // Only a receipt carries a unit price; for an issue there is no price field and m_cena stays
    // null.
    if (m_prijemka) {
        kwFormGrid::addLabel(this, grid, wxS("Pořizovací cena"), 4);
        m_cena = new wxSpinCtrlDouble(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                      wxDefaultSize, wxSP_ARROW_KEYS, 0, 1000000, 0, 1, "cenamj");
        m_cena->SetDigits(2);
        grid->Add(m_cena, wxGBPosition(4, 1), wxGBSpan(1, 2), wxEXPAND);
    }
    m_sizer->Add(grid, 0, wxALL, 5);

    kwDialogs::addOkCancel(this, m_sizer);
}

void PohybzasobDialog::limitPocet(const wxDateTime& moment) {
    // Stock 4.5 allows 0 to 4.5; a negative stock gives the range 0 to 0, so nothing above zero
    // can be issued.
    const double stav = DbModel::instance()->stavZasobyToDate(m_zasobaId, moment);
    m_pocet->SetRange(0, stav > 0 ? stav : 0);
}

wxDateTime PohybzasobDialog::moment(int zasobaid, const wxDateTime& den) {
    DbModel* model = DbModel::instance();
    const wxDateTime limit = model->getInventuraLastDateForZasoba(zasobaid);
    // On any day other than the item's last stocktaking day, the movement simply gets the clock's
    // current time of day.
    if (!den.IsSameDate(limit)) return denSCasem(den, kwClock::now());
    // Example: a stocktaking on 10 Mar at 09:00:00 and item movements that day at 09:00:01 and
    // 14:20:05 give 14:20:06; movements on other days are ignored.
    wxDateTime posledni = limit;
    const kwPohybzasobArray pohyby = model->pohybyzasobByZasobaId(zasobaid);
    for (size_t i = 0; i < pohyby.GetCount(); ++i) {
        const wxDateTime datum = pohyby[i].datum();
        if (datum.IsSameDate(limit) && datum.IsLaterThan(posledni)) posledni = datum;
    }
    return posledni + wxTimeSpan::Second();
}

bool PohybzasobDialog::checkLaterStock(double pocet) {
    DbModel* model = DbModel::instance();
    const Pohybzasob puvodni = model->getPohybzasob(m_id);
    // How much lower the stock stands after the change from the movement's moment on.
    const double pokles = m_prijemka ? puvodni.pocet() - pocet : pocet - puvodni.pocet();
    // A receipt lowered from 10 to 6 gives a drop of 4, and an issue raised from 3 to 5 gives 2. A
    // change that leaves the stock the same or higher cannot take any later stock below zero, so
    // it passes at once.
    if (pokles <= 0) return true;
    // The stock just after the movement and after every later movement of the item.
    std::vector<wxDateTime> momenty{puvodni.datum() + wxTimeSpan::Second()};
    const kwPohybzasobArray pohyby = model->pohybyzasobByZasobaId(m_zasobaId);
    // Only movements strictly after the edited one's moment matter. One second is added so that
    // the stock reading includes the movement at that moment.
    for (size_t i = 0; i < pohyby.GetCount(); ++i)
        if (pohyby[i].datum().IsLaterThan(puvodni.datum()))
            momenty.push_back(pohyby[i].datum() + wxTimeSpan::Second());
    for (const wxDateTime& moment : momenty) {
        const double stav = model->stavZasobyToDate(m_zasobaId, moment);
        // Every checked stock must cover the drop. E.g. a stock of 3 after a later issue and a
        // drop of 4 is refused, and the message shows 3 − 4 = −1.
        if (kwDokladPolozky::vetsiMnozstvi(pokles, stav)) {
            return kwDialogs::refuse(
                this, m_pocet,
                wxString::Format(wxS("Po této změně by stav zásoby k %s klesl na %s.\n"
                                     "Stav zásoby nemůže být záporný."),
                                 moment.Format("%d.%m.%Y %H:%M:%S"),
                                 kwutils::czechNumber(stav - pokles, 3)));
        }
    }
    return true;
}

void PohybzasobDialog::OnOk(wxCommandEvent&) {
    DbModel* model = DbModel::instance();
    // A receipt's quantity may be given up to the field's wide range.
    if (!kwAmountEntry::take(m_pocet)) return;
    const double pocet = m_pocet->GetValue();
    // A zero quantity is refused for both kinds, and a receipt also needs a nonzero unit price.
    if (pocet == 0)
        return (void)kwDialogs::refuse(this, m_pocet,
                                       m_prijemka ? wxS("Nulový příjem na sklad")
                                                  : wxS("Nulový výdej ze skladu"));
    const double cena = m_prijemka ? m_cena->GetValue() : 0.0;
    if (m_prijemka && cena == 0)
        return (void)kwDialogs::refuse(this, m_cena, wxS("Nulová cena za měrnou jednotku"));

    if (m_edit) {
        // When the movement is no longer stored, nothing is written and the dialog still closes
        // with OK.
        if (model->hasPohybzasob(m_id)) {
            // checkLaterStock runs before the write, so a refused change leaves the store
            // untouched. The edit keeps the original id and moment and replaces the number,
            // quantity and price.
            if (!checkLaterStock(pocet)) return;
            const Pohybzasob puvodni = model->getPohybzasob(m_id);
            if (!model->editPohybzasob(Pohybzasob(m_id, puvodni.datum(), m_cislo->GetValue(), pocet,
                                                  cena, m_prijemka, false, -1, m_zasobaId,
                                                  model->currentRok(), false, -1))) {
                kwDialogs::error(this, wxS("Pohyb zásoby se nepodařilo uložit."));
                return;
            }
        }
        kwDialogs::end(this, wxID_OK);
        return;
    }

    // A new movement gets its moment from moment(), so on the stocktaking day it comes after
    // everything already recorded that day.
    const wxDateTime datum = moment(m_zasobaId, m_datum->GetValue());
    if (!m_prijemka) {
        // The issue is checked again at its real moment, since the cap from OnDatum used the clock
        // time. When the quantity is too large, the spinner is narrowed to the stock before the
        // refusal.
        const double stav = model->stavZasobyToDate(m_zasobaId, datum);
        if (kwDokladPolozky::vetsiMnozstvi(pocet, stav)) {
            m_pocet->SetRange(0, stav > 0 ? stav : 0);
            kwDialogs::refuse(this, m_pocet, kwDokladPolozky::nizsiStav(stav, pocet));
            return;
        }
    }
    const Pohybzasob pohyb(model->getLastId("pohybzasob"), datum, m_cislo->GetValue(), pocet, cena,
                           m_prijemka, false, -1, m_zasobaId, model->currentRok(), false, -1);
    // The add runs through writeWithRada with the same series code the number was prefilled from;
    // if it fails, the error is shown and the dialog stays open.
    if (!model->writeWithRada(m_prijemka ? "PR" : "VY",
                              [&] { return model->addPohybzasob(pohyb); })) {
        kwDialogs::error(this, wxS("Pohyb zásoby se nepodařilo uložit."));
        return;
    }
    kwDialogs::end(this, wxID_OK);
}

void PohybzasobDialog::OnCancel(wxCommandEvent&) { kwDialogs::end(this, wxID_CANCEL); }

void PohybzasobDialog::OnDatum(wxDateEvent& event) {
    // Only a new issue has a cap to follow: receipts have none, and a stored movement's date
    // cannot change.
    if (m_prijemka || m_edit) return;
    limitPocet(denSCasem(event.GetDate(), kwClock::now()));
}

// clang-format off
wxBEGIN_EVENT_TABLE(PohybzasobDialog, wxDialog)
    EVT_BUTTON(wxID_OK, PohybzasobDialog::OnOk)
    EVT_BUTTON(wxID_CANCEL, PohybzasobDialog::OnCancel)
    EVT_DATE_CHANGED(ID_POHYB_DATUM, PohybzasobDialog::OnDatum)
wxEND_EVENT_TABLE()
