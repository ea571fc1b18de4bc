/*
 * The shared base of the dialogs that edit one row of a control statement's list section. It works
 * on its own copy of the row and the year given to the constructor. A subclass adds its fields
 * through the add helpers, one grid row per call in call order, and then calls finish, which
 * places the grid and the OK/Cancel buttons. Editing a base recomputes that rate's tax label from
 * the year's rate. OK runs the subclass's check, then its store on the copy, restoring the copy
 * when store fails.
 */
#include "gui/taxes/Dphkh1RadekDialog.h"

#include "gui/kwDialogs.h"
#include "gui/kwFormGrid.h"
#include "kwClock.h"
#include "kwutils.h"
#include "model/DbModel.h"
#include "model/Dphkh1Sestava.h"
#include "model/kwCastka.h"

#include <wx/choice.h>
#include <wx/datectrl.h>
#include <wx/gbsizer.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/validate.h>
#include <wx/wxsqlite3.h>

#include <cmath>

wxIMPLEMENT_ABSTRACT_CLASS(Dphkh1RadekDialog, wxDialog);

namespace {

// The largest base the dialogs take: fourteen nines. Its tax at any rate keeps within the
// filing's fifteen whole digits, so a row the dialog stores is always filed whole.
const double MAX_ZAKLAD = 99999999999999.0;

// Parallel tables indexed by rate column minus one (0 basic, 1 and 2 reduced); the attribute names
// also name the controls built from them.
const char* const ZAKLAD[] = {"zakl_dane1", "zakl_dane2", "zakl_dane3"};
const char* const DAN[] = {"dan1", "dan2", "dan3"};
const char* const SAZBA_NAZEV[] = {"základní sazbu", "1. sníženou sazbu", "2. sníženou sazbu"};

// A computed amount that is zero within floating noise is stored as 0.00, never -0.00.
double bezZapornePuly(double value) { return kwCastka::isNula(value) ? 0.0 : value; }

} // namespace

Dphkh1RadekDialog::Dphkh1RadekDialog() = default;

Dphkh1RadekDialog::Dphkh1RadekDialog(wxWindow* parent, const wxString& section, const Veta& veta,
                                     int year)
    : wxDialog(parent, wxID_ANY, wxS("Upravit řádek ") + section), m_veta(veta), m_year(year) {
    // The sizers exist from construction so the add helpers can fill the grid, but they are
    // attached to the window only in finish.
    m_sizer = new wxBoxSizer(wxVERTICAL);
    m_grid = new wxGridBagSizer(5, 5);
}

wxString Dphkh1RadekDialog::amountText(double value) { return kwutils::czechAmount(value); }

wxTextCtrl* Dphkh1RadekDialog::addText(const wxString& label, const char* atribut, int maxLength,
                                       const wxValidator* validator) {
    // The attribute name doubles as the window name.
    auto* field = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                                 validator ? *validator : wxDefaultValidator, atribut);
    field->SetMaxLength(maxLength);
    // A longer stored text is shown as it is; the limit holds for what is typed.
    field->ChangeValue(m_veta.atributValue(atribut));
    addField(label, field);
    return field;
}

wxDatePickerCtrl* Dphkh1RadekDialog::addDate(const wxString& label, const char* atribut) {
    // Today is kept when the attribute is empty or its stored date does not parse as a valid date.
    wxDateTime date = kwClock::today();
    if (!m_veta.atributValue(atribut).empty()) {
        const wxDateTime stored = m_veta.atributValueDatum(atribut);
        if (stored.IsValid()) date = stored;
    }
    wxDatePickerCtrl* picker = kwFormGrid::newDate(this, wxID_ANY, date, atribut);
    addField(label, picker);
    return picker;
}

wxChoice* Dphkh1RadekDialog::addKodPredmetu(const wxString& label) {
    wxArrayString codes;
    // If the load throws, codes stays empty and the choice is built with no items, which kodChosen
    // later reports on OK.
    kwDialogs::read(
        this, [&codes] { codes = DbModel::instance()->getDphDruhKpp(); },
        wxS("Kódy předmětu plnění se nepodařilo načíst z účetního souboru."));
    auto* choice = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, codes, 0,
                                wxDefaultValidator, "kod_pred_pl");
    const wxString code = m_veta.atributValue("kod_pred_pl");
    // A stored code that is not among the loaded codes gives wxNOT_FOUND, so nothing is selected
    // and OK is refused until the user picks one.
    if (!code.empty())
        choice->SetSelection(codes.Index(code));
    else if (!codes.IsEmpty())
        choice->SetSelection(0);
    addField(label, choice);
    return choice;
}

void Dphkh1RadekDialog::addField(const wxString& label, wxWindow* control) {
    kwFormGrid::addLabel(this, m_grid, label, m_gridRow);
    // The row counter advances only after the control, so label and control share one grid row.
    kwFormGrid::addControl(m_grid, control, m_gridRow++, false);
}

void Dphkh1RadekDialog::addNarrow(const wxString& label, wxWindow* control) {
    if (!label.empty()) kwFormGrid::addLabel(this, m_grid, label, m_gridRow);
    m_grid->Add(control, wxGBPosition(m_gridRow++, 1), wxDefaultSpan, wxALIGN_CENTER_VERTICAL);
}

void Dphkh1RadekDialog::addSpanning(wxWindow* control, int column) {
    // Column 0 spans two columns and column 1 spans one, so the control always ends in column 1.
    m_grid->Add(control, wxGBPosition(m_gridRow++, column), wxGBSpan(1, 2 - column), wxEXPAND);
}

void Dphkh1RadekDialog::addSazby(int firstId, bool negative, double factor) {
    for (int n = 0; n < 3; ++n) {
        auto* base = new wxSpinCtrlDouble(this, firstId + n, wxEmptyString, wxDefaultPosition,
                                          wxDefaultSize, wxSP_ARROW_KEYS, 0, 100, 0, 1, ZAKLAD[n]);
        base->SetDigits(2);
        base->SetRange(negative ? -MAX_ZAKLAD : 0, MAX_ZAKLAD);
        // Setting the value sends no change: a stored tax is shown as stored.
        if (!m_veta.atributValue(ZAKLAD[n]).empty())
            base->SetValue(bezZapornePuly(m_veta.atributValueDouble(ZAKLAD[n]) * factor));
        m_zaklad[n] = base;

        auto* tax = new wxStaticText(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                     wxDefaultSize, wxALIGN_RIGHT, DAN[n]);
        const wxString stored = m_veta.atributValue(DAN[n]);
        if (!stored.empty()) {
            const double value = bezZapornePuly(m_veta.atributValueDouble(DAN[n]) * factor);
            // With factor 1 the stored text is kept as it is; otherwise it is reformatted, so a
            // stored "-210" with factor -1 becomes "210.00".
            m_danText[n] = factor == 1.0 ? stored : wxString::FromCDouble(value, 2);
            tax->SetLabel(amountText(value));
        }
        m_dan[n] = tax;

        const wxString rate = wxString::FromUTF8(SAZBA_NAZEV[n]);
        addField(wxS("Základ daně\npro ") + rate, base);
        kwFormGrid::addLabel(this, m_grid, wxS("Daň\npro ") + rate, m_gridRow);
        m_grid->Add(tax, wxGBPosition(m_gridRow++, 1), wxDefaultSpan,
                    wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT);
    }
    // Each base is bound by its own id, so a change recomputes only that rate's tax.
    Bind(wxEVT_SPINCTRLDOUBLE, &Dphkh1RadekDialog::OnZaklad1, this, firstId);
    Bind(wxEVT_SPINCTRLDOUBLE, &Dphkh1RadekDialog::OnZaklad2, this, firstId + 1);
    Bind(wxEVT_SPINCTRLDOUBLE, &Dphkh1RadekDialog::OnZaklad3, this, firstId + 2);
}

void Dphkh1RadekDialog::finish() {
    m_grid->AddGrowableCol(1);
    m_sizer->Add(m_grid, 0, wxALL | wxEXPAND, 5);
    kwDialogs::addOkCancel(this, m_sizer);
    SetSizerAndFit(m_sizer);
    // The fitted size becomes the minimum, so the dialog cannot shrink below its content.
    SetMinSize(GetSize());
    Bind(wxEVT_BUTTON, &Dphkh1RadekDialog::OnOk, this, wxID_OK);
    Bind(wxEVT_BUTTON, &Dphkh1RadekDialog::OnCancel, this, wxID_CANCEL);
}

int Dphkh1RadekDialog::sazbaOrTell(int sloupec, bool always) {
    try {
        // A missing rate for the year shows up as a wxSQLite3Exception; the rate is a percentage,
        // divided by 100 by the callers.
        return Dphkh1Sestava::sazba(sloupec, m_year);
    } catch (const wxSQLite3Exception&) {
        // While typing, the error is shown once per dialog rather than on every spin step;
        // storeSazbyComputed passes always so OK reports it each time.
        if (always || !m_rateToldOnce) {
            m_rateToldOnce = true;
            kwDialogs::error(this, wxString::Format(wxS("Rok %d nemá základní sazbu DPH, daň "
                                                        "nelze spočítat."),
                                                    m_year));
        }
        return -1;
    }
}

void Dphkh1RadekDialog::zmenaZakladu(int sloupec) {
    // The handlers pass columns 1 to 3; the arrays are indexed 0 to 2.
    const int n = sloupec - 1;
    const int rate = sazbaOrTell(sloupec, false);
    if (rate < 0) {
        m_danText[n].clear();
        m_dan[n]->SetLabel(wxEmptyString);
    } else {
        // For example, a base of 1000 at a rate of 21 gives a tax of 210, kept as "210.00".
        const double tax = m_zaklad[n]->GetValue() * (rate / 100.0);
        m_danText[n] = wxString::FromCDouble(bezZapornePuly(tax), 2);
        m_dan[n]->SetLabel(amountText(tax));
    }
    // The label's width may have changed, so the grid is laid out again.
    m_grid->Layout();
}

void Dphkh1RadekDialog::OnZaklad1(wxSpinDoubleEvent&) { zmenaZakladu(1); }
void Dphkh1RadekDialog::OnZaklad2(wxSpinDoubleEvent&) { zmenaZakladu(2); }
void Dphkh1RadekDialog::OnZaklad3(wxSpinDoubleEvent&) { zmenaZakladu(3); }

bool Dphkh1RadekDialog::notEmpty(wxTextCtrl* field, const wxString& message) {
    if (!field->GetValue().empty()) return true;
    return kwDialogs::refuse(this, field, message);
}

bool Dphkh1RadekDialog::digitsOnly(wxTextCtrl* field, const wxString& what) {
    const wxString text = field->GetValue();
    // Any character outside 0 to 9 is refused, so "CZ12345678" stops at the C. An empty text
    // passes here and is left to notEmpty.
    for (wxUniChar c : text)
        if (c < '0' || c > '9')
            return kwDialogs::refuse(
                this, field,
                what + wxS(" se zapisuje jen číslicemi, bez kódu státu (např. 12345678)."));
    return true;
}

bool Dphkh1RadekDialog::kodChosen(wxChoice* choice) {
    if (choice->GetSelection() != wxNOT_FOUND) return true;
    return kwDialogs::refuse(this, choice,
                             choice->IsEmpty()
                                 ? wxS("Žádný druh DPH nemá kód předmětu plnění; doplňte ho v "
                                       "druzích DPH.")
                                 : wxS("Vyberte kód předmětu plnění."));
}

void Dphkh1RadekDialog::storeText(const char* atribut, wxTextCtrl* field) {
    m_veta.setAtributValue(atribut, field->GetValue());
}

void Dphkh1RadekDialog::storeDate(const char* atribut, wxDatePickerCtrl* picker) {
    m_veta.setAtributValue(atribut, picker->GetValue());
}

void Dphkh1RadekDialog::storeKodPredmetu(wxChoice* choice) {
    const int at = choice->GetSelection();
    // Without a selection the code is stored empty.
    m_veta.setAtributValue("kod_pred_pl", at == wxNOT_FOUND ? wxString() : choice->GetString(at));
}

void Dphkh1RadekDialog::storeSazbyAsShown() {
    for (int n = 0; n < 3; ++n) {
        // Each base is stored as a number. The tax is stored as the text the label was given, so a
        // tax never computed stays empty.
        m_veta.setAtributValue(ZAKLAD[n], bezZapornePuly(m_zaklad[n]->GetValue()));
        m_veta.setAtributValue(DAN[n], m_danText[n]);
    }
}

bool Dphkh1RadekDialog::storeSazbyComputed(double sign) {
    // Results collect in local arrays so that a rate failing at the second or third column leaves
    // the row untouched.
    double zaklad[3];
    double dan[3];
    for (int n = 0; n < 3; ++n) {
        const double v = m_zaklad[n]->GetValue();
        zaklad[n] = dan[n] = 0.0;
        // A zero base needs no rate, so a year without rates still passes when all three bases are
        // zero.
        if (kwCastka::isNula(v)) continue;
        // Asked again now: the rates may have been changed while the dialog was open.
        const int rate = sazbaOrTell(n + 1, true);
        if (rate < 0) {
            m_zaklad[n]->SetFocus();
            return false;
        }
        // For example, a base of 1000 at 21 with sign -1 stores -1000 and -210.
        zaklad[n] = bezZapornePuly(v * sign);
        dan[n] = bezZapornePuly(v * (rate / 100.0) * sign);
    }
    for (int n = 0; n < 3; ++n) {
        m_veta.setAtributValue(ZAKLAD[n], zaklad[n]);
        m_veta.setAtributValue(DAN[n], dan[n]);
    }
    return true;
}

void Dphkh1RadekDialog::OnOk(wxCommandEvent&) {
    if (!check()) return;
    // The row changes all at once or not at all.
    const Veta before = m_veta;
    if (!store()) {
        m_veta = before;
        return;
    }
    kwDialogs::end(this, wxID_OK);
}

void Dphkh1RadekDialog::OnCancel(wxCommandEvent&) { kwDialogs::end(this, wxID_CANCEL); }
