/*
 * Shows the journal entries that paid one document in a list that holds no text of its own. The
 * constructor sets the title and loads the entries from the model once. The list asks getItemText
 * for each cell, and a column click re-sorts the stored array through the model and redraws it.
 * Nothing is written.
 */
#include "gui/dialogs/UhradyDialog.h"

#include "gui/lists/CellListCtrl.h"
#include "gui/kwDialogs.h"
#include "kwutils.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>

wxIMPLEMENT_DYNAMIC_CLASS(UhradyDialog, wxDialog);

namespace {
const int COLUMNS = 4;
}

UhradyDialog::UhradyDialog()
    : m_faktura(-1), m_zavpoh(-1), m_sizer(nullptr), m_list(nullptr),
      m_sort(COLUMN_DATUM, true, COLUMNS) {}

UhradyDialog::UhradyDialog(wxWindow* parent, int faktura, int zavpoh)
    : wxDialog(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_faktura(faktura), m_zavpoh(zavpoh), m_sizer(nullptr), m_list(nullptr),
      m_sort(COLUMN_DATUM, true, COLUMNS) {
    DbModel* model = DbModel::instance();
    // An invoice id that exists is used first; otherwise the receivable or liability. If neither
    // exists, the title stays empty and the list has no rows.
    if (model->hasFaktura(faktura)) {
        SetTitle(wxString::Format(wxS("Úhrady faktury %s"), model->getFaktura(faktura).cislo()));
        m_deniky = model->denikUhradForFaktura(faktura);
    } else {
        const ZavPoh doklad = model->getZavPoh(zavpoh);
        if (doklad.isValid()) {
            SetTitle(wxString::Format(doklad.zavazek() ? wxS("Úhrady závazku %s")
                                                       : wxS("Úhrady pohledávky %s"),
                                      doklad.cislo()));
            m_deniky = model->denikUhradForZavpoh(zavpoh);
        }
    }
    createControls();
    m_sizer->Fit(this);
    m_sizer->SetSizeHints(this);
}

void UhradyDialog::createControls() {
    m_sizer = new wxBoxSizer(wxVERTICAL);
    // Each cell's text is asked of getItemText by row and column whenever the list draws it.
    m_list = new CellListCtrl(this, ID_UHRADY_LIST,
                              [this](long row, long column) { return getItemText(row, column); });
    m_sort.attach(m_list);
    m_list->AppendColumn(wxS("Datum"), wxLIST_FORMAT_LEFT);
    m_list->AppendColumn(wxS("Doklad"), wxLIST_FORMAT_LEFT);
    m_list->AppendColumn(wxS("Popis"), wxLIST_FORMAT_LEFT);
    m_list->AppendColumn(wxS("Částka"), wxLIST_FORMAT_RIGHT);
    m_list->setResizeColumn(COLUMN_POPIS);
    m_list->setResizeColumnMinWidth(250);
    updateData();
    m_sizer->Add(m_list, 1, wxEXPAND | wxALL, 5);

    m_sizer->Add(kwDialogs::okCancelButtons(this, wxEmptyString, false), 0,
                 wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    SetSizer(m_sizer);
}

wxString UhradyDialog::getItemText(long row, long column) const {
    // Rows are indexes into m_deniky, so a row outside the array gives empty text.
    if (row < 0 || static_cast<size_t>(row) >= m_deniky.GetCount()) return wxEmptyString;
    const Denik& denik = m_deniky[static_cast<size_t>(row)];
    switch (column) {
    case COLUMN_DATUM:
        // An entry without a valid date shows an empty cell.
        return denik.datum().IsValid() ? denik.datum().FormatDate() : wxString();
    case COLUMN_DOKLAD:
        return denik.cislo();
    case COLUMN_POPIS:
        return denik.popis();
    case COLUMN_CASTKA:
        return kwutils::czechAmount(denik.castka());
    default:
        return wxEmptyString;
    }
}

DbModel::DSort UhradyDialog::columnToDenikSort(int column) {
    switch (column) {
    case COLUMN_DOKLAD:
        return DbModel::DSORT_CISLO;
    case COLUMN_POPIS:
        return DbModel::DSORT_POPIS;
    case COLUMN_CASTKA:
        return DbModel::DSORT_CASTKA;
    // Column 0 and any unknown column sort by date.
    default:
        return DbModel::DSORT_DATUM;
    }
}

void UhradyDialog::updateData() {
    // The arrow follows the header's column and direction, and the entries are then sorted in
    // place in that order.
    m_sort.showArrow();
    DbModel::instance()->sortDenik(m_deniky, columnToDenikSort(m_sort.column()),
                                   m_sort.ascending());
    // The item count tells the list how many rows to ask for; Refresh redraws the cells in the new
    // order.
    m_list->SetItemCount(static_cast<long>(m_deniky.GetCount()));
    m_list->fitColumns();
    m_list->Refresh();
}

void UhradyDialog::OnOk(wxCommandEvent&) { kwDialogs::end(this, wxID_OK); }

void UhradyDialog::OnColumnClick(wxListEvent& event) {
    // The entries are sorted again only when click reports a change.
    if (m_sort.click(event.GetColumn())) updateData();
}

// clang-format off
wxBEGIN_EVENT_TABLE(UhradyDialog, wxDialog)
    EVT_BUTTON(wxID_OK, UhradyDialog::OnOk)
    EVT_LIST_COL_CLICK(ID_UHRADY_LIST, UhradyDialog::OnColumnClick)
wxEND_EVENT_TABLE()
