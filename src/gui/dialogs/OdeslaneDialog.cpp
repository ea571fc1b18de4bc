/*
 * Lists the invoices sent so far. The rows are read once from the model as the dialog is built,
 * before createControls, because updateList and fitColumns already use them. A column click
 * re-sorts the rows in place through the model, and the virtual list pulls each cell from
 * getItemText. The export writes the same texts the list shows as CSV.
 */
#include "gui/dialogs/OdeslaneDialog.h"

#include "gui/lists/CellListCtrl.h"
#include "gui/kwDialogs.h"
#include "kwArt.h"
#include "kwToolBar.h"
#include "kwutils.h"

#include <wx/listctrl.h>
#include <wx/log.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(OdeslaneDialog, wxDialog);

namespace {
// Must match the three columns appended in createControls and the entries of MIN_WIDTHS.
const int COLUMNS = 3;
const char* const CAS_FORMAT = "%x %X";
// The narrowest widths of the columns, in column order.
const int MIN_WIDTHS[COLUMNS] = {140, 80, 150};
// The widest list that leaves the dialog on a 1366-pixel screen; wider rows scroll.
const int MAX_LIST_WIDTH = 1300;
} // namespace

OdeslaneDialog::OdeslaneDialog()
    : m_sizer(nullptr), m_list(nullptr), m_sort(COLUMN_CAS, true, COLUMNS), m_toolBar(nullptr) {}

// A read failure is reported through kwDialogs::read with the message given, and the dialog is
// then built over whatever m_rows holds.
OdeslaneDialog::OdeslaneDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxS("Seznam odeslaných faktur")), m_sizer(nullptr),
      m_list(nullptr), m_sort(COLUMN_CAS, true, COLUMNS), m_toolBar(nullptr) {
    kwDialogs::read(
        parent, [this] { m_rows = DbModel::instance()->odeslane(); },
        wxS("Seznam odeslaných faktur se nepodařilo přečíst ze souboru firmy."));
    createControls();
    m_sizer->Fit(this);
    m_sizer->SetSizeHints(this);
}

void OdeslaneDialog::createControls() {
    m_sizer = new wxBoxSizer(wxVERTICAL);
    m_toolBar = new kwToolBar(this);
    // The grey-scaled copy of the icon is used while the tool is disabled; the event table routes
    // the tool as a menu event.
    m_toolBar->AddTool(ID_ODESLANE_EXPORT, wxEmptyString, wxBitmap(kwArt::xpm(kwArt::CSV)),
                       wxBitmap(kwutils::GreyScaledIcon(kwArt::xpm(kwArt::CSV))), wxITEM_NORMAL,
                       wxS("Exportovat seznam"));
    m_toolBar->Realize();
    m_sizer->Add(m_toolBar, 0, wxEXPAND | wxALL, 5);

    m_list = new CellListCtrl(this, ID_ODESLANE_LIST,
                              [this](long row, long column) { return getItemText(row, column); });
    m_sort.attach(m_list);
    m_list->AppendColumn(wxS("Datum a čas"), wxLIST_FORMAT_LEFT, MIN_WIDTHS[COLUMN_CAS]);
    m_list->AppendColumn(wxS("Faktura"), wxLIST_FORMAT_LEFT, MIN_WIDTHS[COLUMN_FAKTURA]);
    m_list->AppendColumn(wxS("Příjemce"), wxLIST_FORMAT_LEFT, MIN_WIDTHS[COLUMN_PRIJEMCE]);
    m_list->setResizeColumn(COLUMN_PRIJEMCE);
    // The rows are sorted and counted before fitColumns, so the widths measure the text actually
    // shown.
    updateList();
    fitColumns();
    m_sizer->Add(m_list, 1, wxEXPAND | wxALL, 5);

    m_sizer->Add(kwDialogs::okCancelButtons(this, wxEmptyString, false), 0,
                 wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    SetSizer(m_sizer);
}

// Each column fits its text but keeps at least its minimum plus room for the arrow. The list's
// minimum width is the sum of the columns plus the scrollbar and a margin, capped at
// MAX_LIST_WIDTH. For example, columns of 156, 96 and 166 with a 17-pixel scrollbar give 418 + 17
// + 8 = 443.
void OdeslaneDialog::fitColumns() {
    // The header's sort arrow stands beside its text.
    const int arrow = 16;
    int width = 0;
    for (int column = 0; column < COLUMNS; ++column) {
        m_list->fitColumnToText(column, MIN_WIDTHS[column] + arrow);
        width += m_list->GetColumnWidth(column);
    }
    // The recipient column takes the spare width, but never less than its longest text.
    m_list->setResizeColumnMinWidth(m_list->GetColumnWidth(COLUMN_PRIJEMCE));
    width += wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, m_list) + 8;
    // The height of 200 keeps a few rows visible however few there are.
    m_list->SetMinSize(wxSize(std::min(width, MAX_LIST_WIDTH), 200));
}

// Rows outside the list give empty text, and an invalid sending time shows as an empty cell.
wxString OdeslaneDialog::getItemText(long row, long column) const {
    if (row < 0 || static_cast<size_t>(row) >= m_rows.GetCount()) return wxEmptyString;
    const Odeslany& odeslany = m_rows[static_cast<size_t>(row)];
    switch (column) {
    case COLUMN_CAS:
        return odeslany.cas().IsValid() ? odeslany.cas().Format(CAS_FORMAT) : wxString();
    case COLUMN_FAKTURA:
        return odeslany.faktura();
    case COLUMN_PRIJEMCE:
        return odeslany.prijemce();
    default:
        return wxEmptyString;
    }
}

// Any other column, including the time column, sorts by time.
DbModel::OSort OdeslaneDialog::columnToOdeslaneSort(int column) {
    switch (column) {
    case COLUMN_FAKTURA:
        return DbModel::OSORT_FAKTURA;
    case COLUMN_PRIJEMCE:
        return DbModel::OSORT_PRIJEMCE;
    default:
        return DbModel::OSORT_CAS;
    }
}

// m_rows is re-sorted in place, so row indexes in getItemText follow the new order. Export is
// disabled while the list is empty.
void OdeslaneDialog::updateList() {
    m_sort.showArrow();
    DbModel::instance()->sortOdeslany(m_rows, columnToOdeslaneSort(m_sort.column()),
                                      m_sort.ascending());
    m_list->SetItemCount(static_cast<long>(m_rows.GetCount()));
    m_list->Refresh();
    m_toolBar->EnableTool(ID_ODESLANE_EXPORT, m_rows.GetCount() > 0);
}

// The header and every row end with a separator before the newline. Each field goes through
// enquotes with the same separator, and the times keep the locale format the list shows.
wxString OdeslaneDialog::csv() const {
    const wxString sep = ",";
    wxString text = wxS("Datum a čas,Faktura,Příjemce,\n");
    for (size_t i = 0; i < m_rows.GetCount(); ++i) {
        const long row = static_cast<long>(i);
        text << kwutils::enquotes(getItemText(row, COLUMN_CAS), sep) << sep
             << kwutils::enquotes(getItemText(row, COLUMN_FAKTURA), sep) << sep
             << kwutils::enquotes(getItemText(row, COLUMN_PRIJEMCE), sep) << sep << "\n";
    }
    return text;
}

void OdeslaneDialog::OnOk(wxCommandEvent&) { kwDialogs::end(this, wxID_OK); }

// The callback fills the text from the current sorted rows and always reports success.
void OdeslaneDialog::OnExport(wxCommandEvent&) {
    kwDialogs::exportCsv(this, wxS("Exportovat seznam do"), [this](wxString& text) {
        text = csv();
        return true;
    });
}

// The list is re-sorted only when the header reports that the sort changed.
void OdeslaneDialog::OnColumnClick(wxListEvent& event) {
    if (m_sort.click(event.GetColumn())) updateList();
}

// clang-format off
wxBEGIN_EVENT_TABLE(OdeslaneDialog, wxDialog)
    EVT_BUTTON(wxID_OK, OdeslaneDialog::OnOk)
    EVT_MENU(ID_ODESLANE_EXPORT, OdeslaneDialog::OnExport)
    EVT_LIST_COL_CLICK(ID_ODESLANE_LIST, OdeslaneDialog::OnColumnClick)
wxEND_EVENT_TABLE()
