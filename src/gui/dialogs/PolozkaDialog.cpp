/*
 * Edits one line of an invoice or of a payable/receivable: description, quantity, unit and unit
 * price, plus the without-VAT flag and rate for a VAT payer, with VAT and total shown as they
 * change. Three constructors choose the case: a stored line by id, a new free line for an invoice
 * or payable/receivable, or a new line taken from a stock item. calculateValues reads the two
 * number fields into m_pocet and m_cenamj and derives m_dph and m_celkem. OnOk checks the quantity
 * and lets pohybPolozky prepare the stock movement when the line has an item. It then stores line,
 * movement and series together through storeFaPolozka.
 */
#include "gui/dialogs/PolozkaDialog.h"

#include "gui/kwDialogs.h"
#include "gui/kwRecordData.h"
#include "kwutils.h"
#include "model/DbModel.h"
#include "model/kwDokladPolozky.h"
#include "model/kwModelUtils.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/gbsizer.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(PolozkaDialog, wxDialog);

namespace {

// Puts a plain label at the given row and column, centred vertically.
void addLabel(wxWindow* parent, wxGridBagSizer* grid, const wxString& text, int row, int col) {
    grid->Add(new wxStaticText(parent, wxID_ANY, text), wxGBPosition(row, col), wxGBSpan(1, 1),
              wxALIGN_CENTER_VERTICAL);
}

} // namespace

// m_pocet starts at 1, so a new line shows quantity 1; the record ids start at -1.
PolozkaDialog::PolozkaDialog()
    : m_polozkaId(-1), m_fakturaId(-1), m_zavpohId(-1), m_zasobaId(-1), m_edit(false),
      m_platce(false), m_pocet(1.0), m_cenamj(0.0), m_dph(0.0), m_celkem(0.0), m_sizer(nullptr),
      m_popis(nullptr), m_pocetCtrl(nullptr), m_mj(nullptr), m_cenaCtrl(nullptr), m_bezDph(nullptr),
      m_sazba(nullptr), m_dphText(nullptr), m_celkemText(nullptr) {}

PolozkaDialog::PolozkaDialog(wxWindow* parent, int id, bool platce, const wxDateTime& datumPohybu,
                             const wxDateTime& datumDph)
    : PolozkaDialog() {
    Create(parent, wxID_ANY, wxS("Položka faktury"));
    m_polozkaId = id;
    m_edit = true;
    m_platce = platce;
    m_datumPohybu = datumPohybu;
    m_datumDph = datumDph;
    DbModel* model = DbModel::instance();
    // The stored line supplies its invoice, payable/receivable and stock item; for a line that is
    // not stored, all three stay -1.
    if (model->hasFaPolozka(id)) {
        const FaPolozka polozka = model->getFaPolozka(id);
        m_fakturaId = polozka.fakturaid();
        m_zavpohId = polozka.zavpohid();
        m_zasobaId = polozka.zasobaid();
    }
    createControls();
    fillControls();
    fitDialog();
    setZavPohTitle();
}

PolozkaDialog::PolozkaDialog(int fakturaid, int zavpohid, wxWindow* parent, bool platce,
                             const wxDateTime& datumDph)
    : PolozkaDialog() {
    Create(parent, wxID_ANY, wxS("Položka faktury"));
    m_fakturaId = fakturaid;
    m_zavpohId = zavpohid;
    m_platce = platce;
    m_datumDph = datumDph;
    createControls();
    // A free line has nothing to load and only shows the starting numbers, quantity 1 and price 0.
    TransferDataToWindow();
    fitDialog();
    setZavPohTitle();
}

PolozkaDialog::PolozkaDialog(int zasobaid, wxWindow* parent, int fakturaid, bool platce,
                             const wxDateTime& datumPohybu, const wxDateTime& datumDph)
    : PolozkaDialog() {
    Create(parent, wxID_ANY, wxS("Položka faktury"));
    m_zasobaId = zasobaid;
    m_fakturaId = fakturaid;
    m_platce = platce;
    m_datumPohybu = datumPohybu;
    m_datumDph = datumDph;
    createControls();
    fillControls();
    fitDialog();
}

void PolozkaDialog::createControls() {
    m_sizer = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxGridBagSizer(5, 5);
    grid->SetEmptyCellSize(wxSize(0, 0));

    addLabel(this, grid, wxS("Popis"), 0, 0);
    m_popis = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(200, 100),
                             wxTE_MULTILINE, wxDefaultValidator, "popis");
    grid->Add(m_popis, wxGBPosition(0, 1), wxGBSpan(1, 3), wxEXPAND);

    addLabel(this, grid, wxS("Počet"), 1, 0);
    // Each number field is bound by a validator to its member with fixed decimals, three for the
    // quantity and two for the price. TransferDataToWindow and readValue move the values between
    // field and member.
    m_pocetCtrl = new ValueCtrl(this, ID_POLOZKA_CISLO, wxEmptyString, wxDefaultPosition,
                                wxDefaultSize, wxTE_RIGHT, ValueCtrl::validator(&m_pocet, 3));
    m_pocetCtrl->SetName("pocet");
    grid->Add(m_pocetCtrl, wxGBPosition(1, 1), wxGBSpan(1, 1), wxEXPAND);
    addLabel(this, grid, wxS("mj"), 1, 2);
    m_mj = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                          wxDefaultValidator, "mj");
    grid->Add(m_mj, wxGBPosition(1, 3), wxGBSpan(1, 1), wxEXPAND);

    addLabel(this, grid, wxS("Cena za mj"), 2, 0);
    m_cenaCtrl = new ValueCtrl(this, ID_POLOZKA_CISLO, wxEmptyString, wxDefaultPosition,
                               wxDefaultSize, wxTE_RIGHT, ValueCtrl::validator(&m_cenamj, 2));
    m_cenaCtrl->SetName("cenamj");
    grid->Add(m_cenaCtrl, wxGBPosition(2, 1), wxGBSpan(1, 3), wxEXPAND);

    int row = 3;
    // The VAT controls exist only for a payer. For others m_bezDph, m_sazba and m_dphText stay
    // null; sazbaId and sazba check for this, and the other uses sit behind m_platce.
    if (m_platce) {
        m_bezDph = new wxCheckBox(this, ID_POLOZKA_BEZDPH, wxS("bez DPH"), wxDefaultPosition,
                                  wxDefaultSize, 0, wxDefaultValidator, "bezdph");
        // A new line's price starts as without VAT.
        m_bezDph->SetValue(true);
        grid->Add(m_bezDph, wxGBPosition(row++, 1), wxGBSpan(1, 1), wxEXPAND);

        addLabel(this, grid, wxS("Sazba DPH"), row, 0);
        m_sazba = new wxChoice(this, ID_POLOZKA_SAZBA, wxDefaultPosition, wxDefaultSize, 0, nullptr,
                               0, wxDefaultValidator, "sazba");
        const kwDphSazbaArray sazby = DbModel::instance()->dphsazby();
        // Each rate shows as its percentage, e.g. 21 as "21%", and carries its record for the
        // lookups by id and percentage.
        for (size_t i = 0; i < sazby.GetCount(); ++i)
            m_sazba->Append(wxString::Format("%d%%", sazby[i].sazba()),
                            new kwRecordData<DphSazba>(sazby[i]));
        if (!sazby.IsEmpty()) m_sazba->SetSelection(0);
        // Bound here because the event table has no choice entry; a new selection recomputes VAT
        // and total.
        m_sazba->Bind(wxEVT_CHOICE, &PolozkaDialog::OnChoiceSazba, this);
        grid->Add(m_sazba, wxGBPosition(row++, 1), wxGBSpan(1, 3), wxEXPAND);

        addLabel(this, grid, wxS("DPH"), row, 0);
        m_dphText = new wxStaticText(this, wxID_ANY, kwutils::czechAmount(0.0), wxDefaultPosition,
                                     wxDefaultSize, 0, "dph");
        grid->Add(m_dphText, wxGBPosition(row++, 1), wxGBSpan(1, 3), wxEXPAND);
    }

    // With the three VAT rows the total lands on row 6, otherwise on row 3.
    auto* celkemLabel = new wxStaticText(this, wxID_ANY, wxS("Celkem"));
    celkemLabel->SetFont(celkemLabel->GetFont().Bold());
    grid->Add(celkemLabel, wxGBPosition(row, 0), wxGBSpan(1, 1), wxALIGN_CENTER_VERTICAL);
    m_celkemText = new wxStaticText(this, wxID_ANY, kwutils::czechAmount(0.0), wxDefaultPosition,
                                    wxDefaultSize, 0, "celkem");
    m_celkemText->SetFont(m_celkemText->GetFont().Bold());
    grid->Add(m_celkemText, wxGBPosition(row, 1), wxGBSpan(1, 3), wxEXPAND);

    m_sizer->Add(grid, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    m_sizer->Add(kwDialogs::okCancelButtons(this), 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    SetSizer(m_sizer);
}

void PolozkaDialog::fillControls() {
    DbModel* model = DbModel::instance();
    const Zasoba zasoba =
        !m_edit && model->hasZasoba(m_zasobaId) ? model->getZasoba(m_zasobaId) : Zasoba();
    const FaPolozka polozka = m_edit ? model->getFaPolozka(m_polozkaId) : FaPolozka();
    // A stock item fills the fields only for a new line; a stored line is filled from its own
    // record instead.
    if (zasoba.isValid()) {
        m_popis->ChangeValue(zasoba.nazev());
        m_mj->ChangeValue(zasoba.mj());
        // An issued invoice prices the item at its own unit price, and a received one at the
        // item's purchase price from the model.
        m_cenamj = model->isFakturaVydana(m_fakturaId) ? zasoba.cenamj()
                                                       : model->zasobaNakupniCena(m_zasobaId);
        if (m_platce) {
            m_bezDph->SetValue(zasoba.bezdph());
            // The first rate with the item's percentage is selected; if none matches, the first
            // rate chosen in createControls stays.
            for (unsigned int n = 0; n < m_sazba->GetCount(); ++n) {
                if (kwRecordData<DphSazba>::of(m_sazba, static_cast<int>(n)).sazba() !=
                    zasoba.dph())
                    continue;
                m_sazba->SetSelection(static_cast<int>(n));
                break;
            }
        }
    } else if (polozka.isValid()) {
        m_popis->ChangeValue(polozka.popis());
        m_mj->ChangeValue(polozka.mj());
        m_pocet = polozka.pocet();
        m_cenamj = polozka.cenamj();
        if (m_platce) {
            m_bezDph->SetValue(polozka.bezdph());
            // If the stored rate is gone, selectSazba finds no match and the first rate stays
            // selected.
            selectSazba(polozka.sazbaid());
        }
    }
    // The numbers are read back from the fields, so the fields must show them first.
    TransferDataToWindow();
    calculateValues();
}

void PolozkaDialog::fitDialog() {
    m_sizer->Fit(this);
    m_sizer->SetSizeHints(this);
}

void PolozkaDialog::setZavPohTitle() {
    if (DbModel::instance()->hasZavPoh(m_zavpohId)) SetTitle(wxS("Položka závazku/pohledávky"));
}

int PolozkaDialog::sazbaId() const {
    // Returns 0 when there is no rate list (non-payer) or nothing is selected.
    if (!m_sazba || m_sazba->GetSelection() == wxNOT_FOUND) return 0;
    return kwRecordData<DphSazba>::of(m_sazba, m_sazba->GetSelection()).id();
}

int PolozkaDialog::sazba() const {
    if (!m_sazba || m_sazba->GetSelection() == wxNOT_FOUND) return 0;
    return kwRecordData<DphSazba>::of(m_sazba, m_sazba->GetSelection()).sazba();
}

void PolozkaDialog::selectSazba(int sazbaid) {
    for (unsigned int n = 0; n < m_sazba->GetCount(); ++n) {
        if (kwRecordData<DphSazba>::of(m_sazba, static_cast<int>(n)).id() != sazbaid) continue;
        m_sazba->SetSelection(static_cast<int>(n));
        return;
    }
}

void PolozkaDialog::calculateValues() {
    // Reads whatever is typed into the members first, so the totals follow the fields and not
    // older member values.
    m_pocetCtrl->readValue();
    m_cenaCtrl->readValue();
    if (m_platce) {
        FaPolozka polozka;
        polozka.setPocet(m_pocet);
        polozka.setCenamj(m_cenamj);
        polozka.setBezdph(m_bezDph->GetValue());
        // spoctiPolozku fills VAT and total on a local line from the quantity, price, flag, rate
        // percentage and VAT date.
        DbModel::spoctiPolozku(polozka, sazba(), m_datumDph);
        m_dph = polozka.dph();
        m_celkem = polozka.celkem();
        m_dphText->SetLabel(kwutils::czechAmount(m_dph));
    } else {
        // A non-payer's total is price times quantity: 2.5 × 40.00 gives 100.00.
        m_celkem = m_cenamj * m_pocet;
    }
    m_celkemText->SetLabel(kwutils::czechAmount(m_celkem));
}

void PolozkaDialog::calculateValues(int) { calculateValues(); }

bool PolozkaDialog::pohybPolozky(Pohybzasob& pohyb, wxString& rada, bool& done) {
    DbModel* model = DbModel::instance();
    // An issued invoice issues stock, and a received one receives it; !vydana becomes the
    // movement's receipt flag.
    const bool vydana = model->isFakturaVydana(m_fakturaId);
    if (vydana) {
        // Example: a stock of 3 before the movement's date and an edited line that held 2 give 5,
        // so 5 passes and 6 is refused.
        double stav = model->stavZasobyToDate(m_zasobaId, m_datumPohybu);
        // The stored issue of an edited line is replaced, so it is on stock again.
        if (m_edit && model->hasFaPolozka(m_polozkaId))
            stav += model->getFaPolozka(m_polozkaId).pocet();
        if (kwDokladPolozky::vetsiMnozstvi(m_pocet, stav))
            return kwDialogs::refuse(this, m_pocetCtrl, kwDokladPolozky::nizsiStav(stav, m_pocet));
    }
    // A receipt is valued without VAT; an issue is valued by the stock's own method.
    const bool bezDph = !m_platce || m_bezDph->GetValue();
    // A rate is looked up only when a receipt's price includes VAT and must be converted; an
    // issue, or a price without VAT, needs none.
    if (!vydana && !bezDph && !model->hasDphSazba(sazbaId()))
        return kwDialogs::refuse(this, m_sazba,
                                 wxS("Vybraná sazba DPH už neexistuje, vyberte jinou."));
    const double cena =
        vydana ? 0.0 : kwModelUtils::cenamj(m_cenamj, bezDph, sazbaId(), m_datumDph);
    const Pohybzasob stavajici = model->getPohybzasobByFaktura(m_zasobaId, m_fakturaId);
    // An edited line replaces the invoice's movement for its item, keeping that movement's id and
    // number. If there is none, the user is told, and done makes OnOk close with OK without
    // storing.
    if (m_edit) {
        if (!stavajici.isValid()) {
            kwDialogs::info(this, wxS("Položku nelze přidat"), wxICON_EXCLAMATION);
            done = true;
            return true;
        }
        pohyb = Pohybzasob(stavajici.id(), m_datumPohybu, stavajici.cislo(), m_pocet, cena, !vydana,
                           false, m_fakturaId, m_zasobaId, model->currentRok(), false, -1);
        return true;
    }
    // An invoice holds one movement per item, so a new line for an item the invoice already moves
    // is turned away the same way.
    if (stavajici.isValid()) {
        kwDialogs::info(
            this, wxS("Položku nelze přidat, faktura už obsahuje položku pro vybranou zásobu"),
            wxICON_EXCLAMATION);
        done = true;
        return true;
    }
    // The movement takes the series' next number; the series moves on with the line.
    rada = vydana ? "VY" : "PR";
    // rada stays empty for edits, so only a new movement advances its series.
    pohyb = Pohybzasob(model->getLastId("pohybzasob"), m_datumPohybu, model->getCisloDokladu(rada),
                       m_pocet, cena, !vydana, false, m_fakturaId, m_zasobaId, model->currentRok(),
                       false, -1);
    return true;
}

void PolozkaDialog::OnOk(wxCommandEvent&) {
    m_pocetCtrl->readValue();
    // A zero quantity, as judged by stejneMnozstvi, and a negative one are refused before any
    // total or movement is computed.
    if (kwDokladPolozky::stejneMnozstvi(m_pocet, 0.0)) {
        kwDialogs::refuse(this, m_pocetCtrl, wxS("Počet nemůže být nulový"));
        return;
    }
    if (m_pocet < 0.0) {
        kwDialogs::refuse(this, m_pocetCtrl, wxS("Počet nemůže být záporný"));
        return;
    }
    // A number pasted with the mouse releases no key: the stored VAT and total must still
    // be those of the quantity and price that are stored.
    calculateValues();
    DbModel* model = DbModel::instance();
    Pohybzasob pohyb;
    wxString rada;
    // Only a line tied to a stored stock item moves stock; otherwise pohyb stays default and rada
    // stays empty when passed to storeFaPolozka.
    if (model->hasZasoba(m_zasobaId)) {
        bool done = false;
        // false means the user was refused and the dialog stays open; done means nothing is stored
        // but the dialog closes with OK.
        if (!pohybPolozky(pohyb, rada, done)) return;
        if (done) {
            kwDialogs::end(this, wxID_OK);
            return;
        }
    }
    // A new line takes the next id. A non-payer stores rate 0 and VAT 0, and the without-VAT flag
    // is set only for a payer.
    const FaPolozka polozka(
        m_edit ? m_polozkaId : model->getLastId("fapolozka"), m_popis->GetValue(), m_mj->GetValue(),
        m_pocet, m_cenamj, m_platce ? sazbaId() : 0, m_platce ? m_dph : 0.0, m_celkem,
        m_platce && m_bezDph->GetValue(), m_fakturaId, m_zavpohId, m_zasobaId, false);
    // The movement, the line and the series stand or fall together.
    if (!model->storeFaPolozka(polozka, pohyb, rada)) {
        kwDialogs::error(this, wxS("Položku se nepodařilo uložit."));
        return;
    }
    kwDialogs::end(this, wxID_OK);
}

void PolozkaDialog::OnCancel(wxCommandEvent&) { kwDialogs::end(this, wxID_CANCEL); }

// Toggling the without-VAT flag recomputes VAT and total.
void PolozkaDialog::OnBezDph(wxCommandEvent&) { calculateValues(); }

void PolozkaDialog::OnChoiceSazba(wxCommandEvent&) { calculateValues(); }

// clang-format off
wxBEGIN_EVENT_TABLE(PolozkaDialog, wxDialog)
    EVT_BUTTON(wxID_OK, PolozkaDialog::OnOk)
    EVT_BUTTON(wxID_CANCEL, PolozkaDialog::OnCancel)
    EVT_CHECKBOX(ID_POLOZKA_BEZDPH, PolozkaDialog::OnBezDph)
wxEND_EVENT_TABLE()
