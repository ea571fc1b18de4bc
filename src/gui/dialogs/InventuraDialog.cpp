/*
 * Edits one stocktaking, either new or stored. createControls builds the form and a four-column
 * grid, and fillControls fills them. In new mode it proposes a number and the current time, lists
 * warehouses with their ids as client data and limits the date range. In edit mode it loads the
 * stored record and disables the moment and warehouse. fillTable sizes the grid to the warehouse's
 * items, or to the stored lines, and fills both quantity columns. In new mode, changing the
 * warehouse, date or time refills the table. OnOk reads the counted column, builds the record and
 * its lines, and hands them to saveInventura together.
 */
#include "gui/dialogs/InventuraDialog.h"

#include "gui/kwDialogs.h"
#include "gui/kwFormGrid.h"
#include "kwClock.h"
#include "kwSettings.h"
#include "kwutils.h"
#include "model/DbModel.h"
#include "model/kwCastka.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/gbsizer.h>
#include <wx/grid.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/timectrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(InventuraDialog, wxDialog);

InventuraDialog::InventuraDialog()
    : m_id(-1), m_edit(false), m_sizer(nullptr), m_provedl(nullptr), m_popis(nullptr),
      m_cislo(nullptr), m_sklad(nullptr), m_datum(nullptr), m_cas(nullptr), m_grid(nullptr) {}

InventuraDialog::InventuraDialog(wxWindow* parent) : InventuraDialog() {
    Create(parent, wxID_ANY, wxS("Inventura skladu"), wxDefaultPosition, wxDefaultSize,
           wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    // In new mode, m_id comes from getLastId; OnOk gives it to the record and to every new line.
    m_id = DbModel::instance()->getLastId("inventura");
    createControls();
    // The controls are filled before the sizer fits the dialog, so the fit accounts for the grid's
    // actual rows.
    fillControls();
    SetSizer(m_sizer);
    m_sizer->Fit(this);
    m_sizer->SetSizeHints(this);
}

InventuraDialog::InventuraDialog(wxWindow* parent, int id, bool edit) : InventuraDialog() {
    Create(parent, wxID_ANY, wxS("Inventura skladu"), wxDefaultPosition, wxDefaultSize,
           wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    m_id = id;
    m_edit = edit;
    createControls();
    fillControls();
    SetSizer(m_sizer);
    m_sizer->Fit(this);
    m_sizer->SetSizeHints(this);
}

void InventuraDialog::createControls() {
    m_sizer = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxGridBagSizer(5, 5);
    auto text = [this](const char* name, long style) {
        return kwFormGrid::newText(this, name, style);
    };
    kwFormGrid::addLabel(this, grid, wxS("Číslo inventury"), 0);
    m_cislo = kwFormGrid::addControl(grid, text("cislo", 0), 0, false);
    kwFormGrid::addLabel(this, grid, wxS("Popis"), 1);
    m_popis = kwFormGrid::addControl(grid, text("popis", wxTE_MULTILINE), 1, false);
    kwFormGrid::addLabel(this, grid, wxS("Inventuru\nprovedl"), 2);
    m_provedl = kwFormGrid::addControl(grid, text("provedl", wxTE_MULTILINE), 2, false);
    kwFormGrid::addLabel(this, grid, wxS("Datum inventury"), 3);
    m_datum = kwFormGrid::addControl(
        grid, kwFormGrid::newDate(this, ID_INVENTURA_DATUM, kwSettings::instance()->datum()), 3,
        false);
    kwFormGrid::addLabel(this, grid, wxS("Čas inventury"), 4);
    m_cas = kwFormGrid::addControl(
        grid,
        new wxTimePickerCtrl(this, ID_INVENTURA_CAS, wxDefaultDateTime, wxDefaultPosition,
                             wxDefaultSize, wxTP_DEFAULT, wxDefaultValidator, "timectrl"),
        4, false);
    kwFormGrid::addLabel(this, grid, wxS("Sklad"), 5);
    m_sklad = kwFormGrid::addControl(grid,
                                     new wxChoice(this, ID_INVENTURA_SKLAD, wxDefaultPosition,
                                                  wxDefaultSize, 0, nullptr, 0, wxDefaultValidator,
                                                  "sklad"),
                                     5, false);

    m_grid =
        new wxGrid(this, wxID_ANY, wxDefaultPosition, wxSize(620, 250), wxWANTS_CHARS, "polozky");
    // The grid starts with one row; fillTable resizes it to the real row count.
    m_grid->CreateGrid(1, 4, wxGrid::wxGridSelectCells);
    m_grid->UseNativeColHeader();
    m_grid->HideRowLabels();
    const wxString labels[] = {wxS("Číslo"), wxS("Zásoba"), wxS("Evidovaný stav"),
                               wxS("Zjištěný stav")};
    const int widths[] = {100, 200, 150, 150};
    // The labels and widths are indexed in the same order as the Column enum.
    for (int c = 0; c < 4; ++c) {
        m_grid->SetColLabelValue(c, labels[c]);
        m_grid->SetColSize(c, widths[c]);
    }
    // Quantities stand as the locale writes them (decimal comma), so a plain text editor takes
    // what the user types; OK reads and checks it.
    for (int c : {COL_EVIDOVANO, COL_ZJISTENO}) {
        // Each column gets its own attribute object, which the grid takes over.
        auto* attr = new wxGridCellAttr;
        attr->SetAlignment(wxALIGN_RIGHT, wxALIGN_CENTER_VERTICAL);
        m_grid->SetColAttr(c, attr);
    }
    grid->Add(m_grid, wxGBPosition(6, 0), wxGBSpan(1, 2), wxEXPAND);
    grid->AddGrowableCol(1);
    // Row 6 holds the grid, so the grid grows when the dialog is resized.
    grid->AddGrowableRow(6);
    m_sizer->Add(grid, 1, wxEXPAND | wxALL, 5);

    kwDialogs::addOkCancel(this, m_sizer);
}

void InventuraDialog::fillControls() {
    DbModel* model = DbModel::instance();
    if (!m_edit) {
        // The proposed number stays editable in both modes.
        m_cislo->ChangeValue(model->getCisloDokladu("IV"));
        m_cas->SetValue(kwClock::now());
        const kwSkladArray sklady = model->sklady();
        for (size_t i = 0; i < sklady.GetCount(); ++i)
            m_sklad->Append(sklady[i].nazev(),
                            reinterpret_cast<void*>(static_cast<wxIntPtr>(sklady[i].id())));
        // Selecting the first warehouse gives setDatumRange and fillTable a warehouse to work
        // with. With no warehouses, the selection stays wxNOT_FOUND and selectedSkladId returns
        // -1.
        if (!sklady.IsEmpty()) m_sklad->SetSelection(0);
        // The range is set only after the selection, because its lower bound depends on the
        // warehouse.
        setDatumRange();
    } else {
        const Inventura inventura = model->getInventura(m_id);
        // If the stored record no longer exists, the fields and the warehouse choice stay empty.
        if (inventura.isValid()) {
            m_cislo->ChangeValue(inventura.cislo());
            m_popis->ChangeValue(inventura.popis());
            m_provedl->ChangeValue(inventura.provedl());
            m_datum->SetValue(inventura.datum());
            m_cas->SetValue(inventura.datum());
            // Only the stored warehouse is listed, so selection 0 maps back to its id.
            m_sklad->Append(model->getSkladNazevById(inventura.skladid()),
                            reinterpret_cast<void*>(static_cast<wxIntPtr>(inventura.skladid())));
            m_sklad->SetSelection(0);
        }
        m_datum->Disable();
        m_cas->Disable();
        m_sklad->Disable();
    }
    fillTable();
}

int InventuraDialog::selectedSkladId() const {
    const int selection = m_sklad->GetSelection();
    // The -1 returned here is what OnOk refuses in new mode through hasSklad.
    if (selection == wxNOT_FOUND) return -1;
    return static_cast<int>(
        reinterpret_cast<wxIntPtr>(m_sklad->GetClientData(static_cast<unsigned int>(selection))));
}

void InventuraDialog::setDatumRange() {
    DbModel* model = DbModel::instance();
    const wxDateTime posledni = model->getInventuraLastDateForSklad(selectedSkladId());
    const wxDateTime zacatek(1, wxDateTime::Jan, model->currentRok());
    // The lower bound is the later of the warehouse's last stocktaking and 1 January of the
    // current year. For example, a last stocktaking on 15 March gives a range of 15 March to 31
    // December; an earlier one gives 1 January to 31 December.
    m_datum->SetRange(posledni.IsLaterThan(zacatek) ? posledni : zacatek,
                      wxDateTime(31, wxDateTime::Dec, model->currentRok()));
}

wxDateTime InventuraDialog::getDatum() const {
    const wxDateTime den = m_datum->GetValue();
    const wxDateTime cas = m_cas->GetValue();
    // The day comes from the date picker and the time from the time picker, with milliseconds at
    // 0. For example, 10 April with 14:30:05 gives 10 April 14:30:05.
    return wxDateTime(den.GetDay(), den.GetMonth(), den.GetYear(), cas.GetHour(), cas.GetMinute(),
                      cas.GetSecond(), 0);
}

void InventuraDialog::setQuantity(int row, int col, double value) {
    // Quantities are written with three decimals; OnOk reads the recorded column and readZjisteno
    // reads the counted one.
    m_grid->SetCellValue(row, col, kwutils::czechNumber(value, 3));
}

void InventuraDialog::fillTable() {
    DbModel* model = DbModel::instance();
    // The row count is the number of stored lines in edit mode, or the warehouse's item count in
    // new mode.
    const int radku = m_edit ? static_cast<int>(model->ivpolozkyByInventuraId(m_id).GetCount())
                             : model->getZasobyCountBySkladId(selectedSkladId());
    // Rows are deleted from or appended at the end, so the rows that remain are reused and
    // overwritten below.
    if (m_grid->GetNumberRows() > radku)
        m_grid->DeleteRows(radku, m_grid->GetNumberRows() - radku);
    else if (m_grid->GetNumberRows() < radku)
        m_grid->AppendRows(radku - m_grid->GetNumberRows());

    if (m_edit) {
        const kwIvPolozkaArray polozky = model->ivpolozkyByInventuraId(m_id);
        for (int i = 0; i < radku; ++i) {
            const IvPolozka& p = polozky[static_cast<size_t>(i)];
            const Zasoba zasoba = model->getZasoba(p.zasobaid());
            // An item no longer present shows empty number and name cells, but its stored
            // quantities are still shown.
            m_grid->SetCellValue(i, COL_CISLO, zasoba.isValid() ? zasoba.cislo() : wxString());
            m_grid->SetCellValue(i, COL_ZASOBA, zasoba.isValid() ? zasoba.nazev() : wxString());
            setQuantity(i, COL_EVIDOVANO, p.evidovano());
            setQuantity(i, COL_ZJISTENO, p.zjisteno());
        }
    } else {
        const kwZasobaArray zasoby = model->zasobyBySkladId(selectedSkladId());
        const wxDateTime datum = getDatum();
        // The loop is bounded by both the row count and the number of items.
        for (int i = 0; i < radku && static_cast<size_t>(i) < zasoby.GetCount(); ++i) {
            const Zasoba& z = zasoby[static_cast<size_t>(i)];
            // The counted column starts equal to the recorded state, so an untouched row means no
            // difference.
            const double stav = model->stavZasobyToDate(z.id(), datum);
            m_grid->SetCellValue(i, COL_CISLO, z.cislo());
            m_grid->SetCellValue(i, COL_ZASOBA, z.nazev());
            setQuantity(i, COL_EVIDOVANO, stav);
            setQuantity(i, COL_ZJISTENO, stav);
        }
    }
    // The number, name and recorded columns are locked, leaving only the counted column editable.
    for (int i = 0; i < radku; ++i)
        for (int c = COL_CISLO; c <= COL_EVIDOVANO; ++c)
            m_grid->SetReadOnly(i, c, true);
}

bool InventuraDialog::readZjisteno(int row, double& value) {
    wxString text = m_grid->GetCellValue(row, COL_ZJISTENO);
    text.Trim(true).Trim(false);
    value = 0.0;
    // An empty cell counts as zero and is accepted.
    if (text.empty()) return true;
    // The locale's decimal comma, or a point typed out of habit.
    double read = 0.0;
    const bool number = kwCastka::read(text, read);
    // A negative number is refused in the same way as text that is not a number.
    if (number && read >= 0) {
        value = read;
        return true;
    }
    // The cursor moves to the offending cell so the user can see which row is meant.
    m_grid->SetGridCursor(row, COL_ZJISTENO);
    m_grid->MakeCellVisible(row, COL_ZJISTENO);
    // Plain digits too many for the forms are told why; other texts are no count at all.
    const bool tooLong =
        !number && text.find_first_not_of(wxS("+-0123456789 \u00A0\u202F,.")) == wxString::npos;
    // readZjisteno returns whatever refuse returns.
    return kwDialogs::refuse(
        this, m_grid,
        tooLong ? kwCastka::refusal(text)
                : wxString::Format(wxS("Zjištěný stav zásoby %s musí být nezáporné číslo"),
                                   m_grid->GetCellValue(row, COL_ZASOBA)));
}

void InventuraDialog::OnOk(wxCommandEvent&) {
    DbModel* model = DbModel::instance();
    // This commits an open cell editor, so the text being typed is in the grid before it is read.
    m_grid->SaveEditControlValue();
    const int skladid = selectedSkladId();
    // Only a new stocktaking needs an existing warehouse; a stored one keeps its own.
    if (!m_edit && !model->hasSklad(skladid)) {
        kwDialogs::refuse(this, m_sklad,
                          wxS("Inventura potřebuje sklad.\nNejdříve zadejte sklad."));
        return;
    }

    Inventura inventura;
    kwIvPolozkaArray polozky;
    if (m_edit) {
        const Inventura ulozena = model->getInventura(m_id);
        if (!ulozena.isValid()) {
            // If the stored record has disappeared, the dialog closes with OK and nothing is
            // saved.
            kwDialogs::end(this, wxID_OK);
            return;
        }
        // Editing keeps the stored moment, warehouse and year; only the number and texts come from
        // the form.
        inventura = Inventura(m_id, ulozena.datum(), m_cislo->GetValue(), m_popis->GetValue(),
                              m_provedl->GetValue(), ulozena.skladid(), ulozena.obdobirok());
        polozky = model->ivpolozkyByInventuraId(m_id);
    } else {
        wxDateTime datum = getDatum();
        const wxDateTime posledni = model->getInventuraLastDateForSklad(skladid);
        // The date picker blocks earlier days, but an earlier time on the same day gets through.
        // Such a moment is moved to one second after the last stocktaking: for example, a last one
        // at 10 April 14:00:00 and a choice of 13:00:00 give 14:00:01.
        if (datum.IsEarlierThan(posledni)) datum = posledni + wxTimeSpan::Second();
        inventura = Inventura(m_id, datum, m_cislo->GetValue(), m_popis->GetValue(),
                              m_provedl->GetValue(), skladid, model->currentRok());
        const kwZasobaArray zasoby = model->zasobyBySkladId(skladid);
        for (size_t i = 0; i < zasoby.GetCount(); ++i)
            polozky.Add(IvPolozka(-1, 0, 0, zasoby[i].id(), m_id));
    }
    // A mismatch means the warehouse's items or the stored lines changed after the table was
    // filled, so the rows no longer match the lines.
    if (static_cast<int>(polozky.GetCount()) != m_grid->GetNumberRows()) {
        kwDialogs::error(this, wxS("Zásoby skladu se mezitím změnily, inventuru otevřete znovu."));
        return;
    }
    for (size_t i = 0; i < polozky.GetCount(); ++i) {
        const int row = static_cast<int>(i);
        double evidovano = 0.0;
        m_grid->GetCellValue(row, COL_EVIDOVANO).ToDouble(&evidovano);
        double zjisteno = 0.0;
        // The first row that fails the check stops the save, and nothing is written.
        if (!readZjisteno(row, zjisteno)) return;
        // The line keeps its id and item id; only its quantities are replaced.
        polozky[i] = IvPolozka(polozky[i].id(), evidovano, zjisteno, polozky[i].zasobaid(), m_id);
    }
    if (!model->saveInventura(inventura, polozky, !m_edit)) {
        kwDialogs::error(
            this, wxString::Format(wxS("Inventuru %s se nepodařilo uložit."), inventura.cislo()));
        return;
    }
    kwDialogs::end(this, wxID_OK);
}

void InventuraDialog::OnCancel(wxCommandEvent&) { kwDialogs::end(this, wxID_CANCEL); }

void InventuraDialog::OnSklad(wxCommandEvent&) {
    if (!m_edit) {
        const wxDateTime posledni =
            DbModel::instance()->getInventuraLastDateForSklad(selectedSkladId());
        // The chosen date is moved up to the new warehouse's last stocktaking before the range is
        // narrowed.
        if (m_datum->GetValue().IsEarlierThan(posledni)) m_datum->SetValue(posledni);
        setDatumRange();
    }
    fillTable();
    // The row count may have changed, so the dialog is laid out and fitted again.
    m_sizer->Layout();
    m_sizer->Fit(this);
}

void InventuraDialog::OnDatum(wxDateEvent&) {
    // In edit mode the table shows stored quantities, which do not depend on the pickers.
    if (!m_edit) fillTable();
}

void InventuraDialog::OnCas(wxDateEvent&) {
    if (!m_edit) fillTable();
}

// clang-format off
wxBEGIN_EVENT_TABLE(InventuraDialog, wxDialog)
    EVT_BUTTON(wxID_OK, InventuraDialog::OnOk)
    EVT_BUTTON(wxID_CANCEL, InventuraDialog::OnCancel)
    EVT_CHOICE(ID_INVENTURA_SKLAD, InventuraDialog::OnSklad)
    EVT_DATE_CHANGED(ID_INVENTURA_DATUM, InventuraDialog::OnDatum)
    EVT_TIME_CHANGED(ID_INVENTURA_CAS, InventuraDialog::OnCas)
wxEND_EVENT_TABLE()
