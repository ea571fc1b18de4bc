/*
 * Works out the compensation for one trip from the trip, its vehicle, a per-kilometre rate for the
 * trip's year and a fuel price for the application date. Both figures sit in spin fields the user
 * may change. createControls builds the rows and marks which figures are missing. calculate turns
 * the current field values into two shown amounts and unlocks printing, and the trailer box
 * switches the rate kind and recalculates once amounts are shown. Nothing is written to the model.
 */
#include "gui/dialogs/NahradaDialog.h"

#include "gui/kwDialogs.h"
#include "gui/kwFormGrid.h"
#include "gui/prints/NahradaPrint.h"
#include "gui/prints/kwPrintCommands.h"
#include "kwSettings.h"
#include "kwutils.h"
#include "model/DbModel.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/gbsizer.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

wxIMPLEMENT_DYNAMIC_CLASS(NahradaDialog, wxDialog);

namespace {

// Used as label prefixes; calculate appends the amount after a colon.
const wxString TEXT_KM = wxS("Náhrada za ujeté km");
const wxString TEXT_PHM = wxS("Náhrada za spotřebované palivo");

} // namespace

NahradaDialog::NahradaDialog()
    : m_sizer(nullptr), m_vozik(nullptr), m_sazba(nullptr), m_cena(nullptr), m_sazbaChybi(false),
      m_cenaChybi(false), m_chybi(nullptr), m_nahradaKm(0), m_nahradaPhm(0), m_spocitano(false),
      m_spocitat(nullptr), m_textKm(nullptr), m_textPhm(nullptr), m_tisk(nullptr) {}

// The vehicle is loaded before the controls are built, because its kind decides the trailer row
// and its fuel decides the price.
NahradaDialog::NahradaDialog(wxWindow* parent, const Jizda& jizda) : NahradaDialog() {
    Create(parent, wxID_ANY, wxS("Náhrada jízdy"));
    m_jizda = jizda;
    m_vozidlo = DbModel::instance()->getVozidlo(jizda.vozidloid());
    createControls();
    SetSizer(m_sizer);
    m_sizer->Fit(this);
    m_sizer->SetSizeHints(this);
}

// For example, 120 km at a rate of 5.20 gives 624.0.
double NahradaDialog::nahradaKm(int km, double sazba) { return static_cast<double>(km) * sazba; }

// For example, 120 km at 6.5 litres per 100 km and a price of 38.50 gives 120 × 6.5 × 38.5 / 100 =
// 300.3.
double NahradaDialog::nahradaPhm(int km, double spotreba, double cena) {
    return static_cast<double>(km) * spotreba * cena / 100;
}

// The number is formatted with 0 decimals, followed by the currency.
wxString NahradaDialog::castka(double value) { return kwutils::czechNumber(value, 0) + wxS(" Kč"); }

// The distance is the odometer difference, end minus start.
int NahradaDialog::km() const { return m_jizda.endkm() - m_jizda.startkm(); }

// If the trip has no valid end time, the year of the application date is used instead.
int NahradaDialog::rok() const {
    return m_jizda.endcas().IsValid() ? m_jizda.endcas().GetYear()
                                      : kwSettings::instance()->datum().GetYear();
}

// The missing flag is set from the same kind and year as the value, so showChybi and the field
// agree.
void NahradaDialog::setSazba(int druh) {
    DbModel* model = DbModel::instance();
    m_sazbaChybi = !model->hasNahradaKm(druh, rok());
    m_sazba->SetValue(model->nahradaKm(druh, rok()));
}

// m_vozik is null for a vehicle that is not a passenger car, and the plain rate message is then
// used. The messages are joined one per line, and the note is hidden when nothing is missing.
void NahradaDialog::showChybi() {
    wxArrayString chybi;
    if (m_sazbaChybi) {
        const bool prives = m_vozik && m_vozik->GetValue();
        chybi.Add(wxString::Format(prives ? wxS("Sazba náhrady za km s přívěsným vozíkem pro rok "
                                                "%d není uložena, zadejte ji.")
                                          : wxS("Sazba náhrady za km pro rok %d není uložena, "
                                                "zadejte ji."),
                                   rok()));
    }
    if (m_cenaChybi)
        chybi.Add(wxString::Format(wxS("Cena PHM ke dni %s není uložena, zadejte ji."),
                                   kwSettings::instance()->datum().Format("%d.%m.%Y")));
    m_chybi->SetLabel(wxJoin(chybi, '\n', '\0'));
    m_chybi->Show(!chybi.IsEmpty());
}

// The rows run in a fixed order: trip facts, an optional trailer box, the rate, the price, the
// note, and the actions. The trailer row exists only for a passenger car.
void NahradaDialog::createControls() {
    DbModel* model = DbModel::instance();
    const wxDateTime datum = kwSettings::instance()->datum();
    m_sizer = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxGridBagSizer(5, 5);
    // The note's row takes no room while the note is hidden.
    grid->SetEmptyCellSize(wxSize(0, 0));
    int row = 0;
    // Adds a read-only row: a label and a static text in the second column.
    auto value = [this, grid, &row](const wxString& label, const wxString& text) {
        kwFormGrid::addLabel(this, grid, label, row);
        grid->Add(new wxStaticText(this, wxID_ANY, text), wxGBPosition(row++, 1), wxGBSpan(1, 1),
                  wxALIGN_CENTER_VERTICAL);
    };
    value(wxS("Začátek cesty"), m_jizda.startcas().Format("%x %X"));
    value(wxS("Konec cesty"), m_jizda.endcas().Format("%x %X"));
    value(wxS("Ujeto km"), wxString::Format("%d", km()));
    value(wxS("Vozidlo"), m_vozidlo.jmeno() + "\n" + m_vozidlo.rz());
    if (m_vozidlo.druhvozidla() == DRUH_OSOBNI) {
        kwFormGrid::addLabel(this, grid, wxS("Přívěsný vozík"), row);
        m_vozik = kwFormGrid::newCheck(this, wxS("Přívěsný vozík"), "vozik", ID_NAHRADA_VOZIK);
        grid->Add(m_vozik, wxGBPosition(row++, 1), wxGBSpan(1, 1),
                  wxEXPAND | wxALIGN_CENTER_VERTICAL);
    }
    // The field allows 0 to 10000 in steps of 1, and shows two decimals.
    auto spin = [this, grid, &row](const wxString& label, double initial, const char* name) {
        kwFormGrid::addLabel(this, grid, label, row);
        auto* ctrl =
            new wxSpinCtrlDouble(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                 wxSP_ARROW_KEYS, 0, 10000, initial, 1, name);
        ctrl->SetDigits(2);
        grid->Add(ctrl, wxGBPosition(row++, 1), wxGBSpan(1, 1), wxEXPAND);
        return ctrl;
    };
    // A year or day without a stored rate or price starts from 0, never from another
    // year's figure, and the note under the fields says which is missing.
    m_sazba = spin(wxS("Výše náhrady za km"), 0.0, "sazba");
    // The rate starts with the vehicle's own kind, so the trailer rate is used only after the box
    // is ticked.
    setSazba(m_vozidlo.druhvozidla());
    // Unlike the rate, which follows the trip's year, the price and its missing flag come from the
    // application date.
    m_cenaChybi = !model->hasCenaPhm(m_vozidlo.phm(), datum);
    m_cena = spin(wxS("Cena PHM"), model->cenaPhm(m_vozidlo.phm(), datum), "cena");
    m_chybi = new wxStaticText(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                               "chybi");
    grid->Add(m_chybi, wxGBPosition(row++, 0), wxGBSpan(1, 2), wxALIGN_CENTER_VERTICAL);
    showChybi();

    auto centred = [grid, &row](wxWindow* window) {
        grid->Add(window, wxGBPosition(row++, 0), wxGBSpan(1, 2),
                  wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL);
    };
    // The stock ids route the Calculate button to OnCalculate and the print button to OnPrint.
    m_spocitat = new wxButton(this, wxID_APPLY, wxS("Spočítat"));
    centred(m_spocitat);
    m_textKm =
        new wxStaticText(this, wxID_ANY, TEXT_KM, wxDefaultPosition, wxDefaultSize, 0, "textkm");
    centred(m_textKm);
    m_textPhm =
        new wxStaticText(this, wxID_ANY, TEXT_PHM, wxDefaultPosition, wxDefaultSize, 0, "textphm");
    centred(m_textPhm);
    m_tisk = new wxButton(this, wxID_PRINT);
    // The sheet shows amounts, so it waits for the first calculation.
    m_tisk->Disable();
    centred(m_tisk);

    m_sizer->Add(grid, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    kwDialogs::addOkCancel(this, m_sizer);
}

// Reads the fields anew on each call, so edits to the rate or price count. The consumption comes
// from the vehicle and cannot be edited here.
void NahradaDialog::calculate() {
    m_nahradaKm = nahradaKm(km(), m_sazba->GetValue());
    m_nahradaPhm = nahradaPhm(km(), m_vozidlo.spotreba(), m_cena->GetValue());
    m_textKm->SetLabel(TEXT_KM + ": " + castka(m_nahradaKm));
    m_textPhm->SetLabel(TEXT_PHM + ": " + castka(m_nahradaPhm));
    m_spocitano = true;
    m_tisk->Enable();
    m_sizer->Layout();
    m_sizer->Fit(this);
}

void NahradaDialog::OnCalculate(wxCommandEvent&) { calculate(); }

// The preview runs inside kwPrintCommands::run, which receives the lambda and the sheet's name.
void NahradaDialog::OnPrint(wxCommandEvent&) {
    // The sheet shows the amounts of the values now in the dialog.
    calculate();
    kwPrintCommands::run(this, wxS("náhrada za jízdu"), [this] {
        NahradaPrint print(this, m_jizda, m_nahradaKm, m_nahradaPhm, m_sazba->GetValue(),
                           m_cena->GetValue());
        print.Preview(true);
    });
}

// The note may change its text or height when the rate kind switches, so the layout is redone
// after it.
void NahradaDialog::OnVozik(wxCommandEvent&) {
    if (!m_vozik) return;
    setSazba(m_vozik->GetValue() ? DRUH_PRIVES : DRUH_OSOBNI);
    showChybi();
    // Once amounts are shown they follow the rate at once.
    if (m_spocitano) calculate();
    m_sizer->Layout();
    m_sizer->Fit(this);
}

// OK only closes; the caller can read the last amounts through nahradaZaKm and nahradaZaPhm.
void NahradaDialog::OnOk(wxCommandEvent&) { kwDialogs::end(this, wxID_OK); }

void NahradaDialog::OnCancel(wxCommandEvent&) { kwDialogs::end(this, wxID_CANCEL); }

// clang-format off
wxBEGIN_EVENT_TABLE(NahradaDialog, wxDialog)
    EVT_BUTTON(wxID_OK, NahradaDialog::OnOk)
    EVT_BUTTON(wxID_CANCEL, NahradaDialog::OnCancel)
    EVT_BUTTON(wxID_APPLY, NahradaDialog::OnCalculate)
    EVT_BUTTON(wxID_PRINT, NahradaDialog::OnPrint)
    EVT_CHECKBOX(ID_NAHRADA_VOZIK, NahradaDialog::OnVozik)
wxEND_EVENT_TABLE()
