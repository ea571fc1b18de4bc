/*
 * Shows the activity code list in a two-column list, filtered by the search text, and keeps track
 * of which shown row is chosen. The constructor reads the code list once into m_records. fillList
 * rebuilds the visible rows from it on every search, stores each code as the row's item data and
 * selects the first row. selectedOkec maps the selected row back to its record through that code,
 * so a row index only ever refers to the list as currently shown. OK, Cancel and a double click
 * end the dialog through kwDialogs::end.
 */
#include "gui/taxes/OkecDialog.h"

#include "gui/kwDialogs.h"
#include "gui/lists/kwListCtrl.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(OkecDialog, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(OkecDialog, wxDialog)
    EVT_BUTTON(wxID_OK, OkecDialog::OnOk)
    EVT_BUTTON(wxID_CANCEL, OkecDialog::OnCancel)
    EVT_LIST_ITEM_ACTIVATED(ID_OKEC_LIST, OkecDialog::OnItemActivated)
    EVT_LIST_ITEM_SELECTED(ID_OKEC_LIST, OkecDialog::OnItemSelected)
    EVT_LIST_ITEM_DESELECTED(ID_OKEC_LIST, OkecDialog::OnItemDeselected)
    EVT_TEXT(ID_OKEC_SEARCH, OkecDialog::OnSearch)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace {

    // Fewer typed characters than this show the whole list.
    constexpr size_t SEARCH_FROM = 3;

} // namespace

OkecDialog::OkecDialog() : m_sizer(nullptr), m_list(nullptr), m_search(nullptr), m_selected(-1) {}

OkecDialog::OkecDialog(wxWindow* parent, int nace) : OkecDialog() {
    Create(parent, wxID_ANY, wxS("Hlavní ekonomická činnost"), wxDefaultPosition, wxDefaultSize,
           wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    wxString problem;
    // On a failed read any partly read records are dropped, so the list shows nothing rather than
    // some; the problem is shown only once the dialog is built.
    if (!kwCiselniky::readOkec(m_records, &problem)) m_records.clear();

    m_sizer = new wxBoxSizer(wxVERTICAL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_ANY, wxS("Hledat")), 0, wxALIGN_CENTER_VERTICAL | wxLEFT,
             5);
    m_search = new wxTextCtrl(this, ID_OKEC_SEARCH);
    row->Add(m_search, 1, wxALL, 5);
    m_sizer->Add(row, 0, wxEXPAND);
    m_list = new kwListCtrl(this, ID_OKEC_LIST, false);
    m_list->SetMinSize(wxSize(650, 400));
    m_list->InsertColumn(0, wxS("NACE"));
    m_list->InsertColumn(1, wxS("Činnost"));
    // The code shows whole; the activity takes the rest of the list's width.
    m_list->setResizeColumn(1);
    m_list->setResizeColumnMinWidth(550);
    m_sizer->Add(m_list, 1, wxEXPAND | wxALL, 5);
    kwDialogs::addOkCancel(this, m_sizer);
    fillList(wxString());
    if (nace != 0) {
        // Row i equals record i here only because fillList was just called with no filter and
        // inserts every record in order.
        for (size_t i = 0; i < m_records.size(); ++i) {
            if (m_records[i].nace() != nace) continue;
            const long item = static_cast<long>(i);
            m_list->SetItemState(item, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                                 wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
            m_list->EnsureVisible(item);
            setSelectedId(item);
            break;
        }
    }
    SetSizerAndFit(m_sizer);
    // The fitted size becomes the minimum, so resizing can only make the list larger.
    SetMinSize(GetSize());
    if (!problem.empty()) kwDialogs::info(parent, problem, wxICON_WARNING);
}

void OkecDialog::fillList(const wxString& filter) {
    m_list->Hide();
    m_list->DeleteAllItems();
    long row = 0;
    for (const Okec& okec : m_records) {
        // OnSearch passes the text already lowered, and it is looked for anywhere in okec.lower(),
        // not only at its start; an empty filter lets every record through.
        if (!filter.empty() && !okec.lower().Contains(filter)) continue;
        m_list->InsertItem(row, wxString::Format("%d", okec.nace()));
        m_list->SetItem(row, 1, okec.nazev());
        m_list->SetItemData(row, okec.nace());
        ++row;
    }
    m_list->fitColumns();
    m_list->Show();
    kwDialogs::fitContent(this);
    // The first shown row is selected so that OK has something to return right after typing; with
    // no match the selection is -1 and selectedOkec gives Okec("", 0).
    if (row > 0) {
        m_list->SetItemState(0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                             wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        setSelectedId(0);
    } else {
        setSelectedId(-1);
    }
}

// Any negative row collapses to -1, the one value meaning no selection.
void OkecDialog::setSelectedId(long row) { m_selected = row < 0 ? -1 : row; }

Okec OkecDialog::selectedOkec() const {
    if (m_selected < 0 || m_selected >= m_list->GetItemCount()) return Okec("", 0);
    const long nace = static_cast<long>(m_list->GetItemData(m_selected));
    // The record is found by code, not by index, because the row index follows the filtered list
    // rather than m_records.
    for (const Okec& okec : m_records)
        if (okec.nace() == nace) return okec;
    return Okec("", 0);
}

void OkecDialog::OnOk(wxCommandEvent&) { kwDialogs::end(this, wxID_OK); }

void OkecDialog::OnCancel(wxCommandEvent&) { kwDialogs::end(this, wxID_CANCEL); }

void OkecDialog::OnItemActivated(wxListEvent& event) {
    setSelectedId(event.GetIndex());
    kwDialogs::end(this, wxID_OK);
}

void OkecDialog::OnItemSelected(wxListEvent& event) { setSelectedId(event.GetIndex()); }

void OkecDialog::OnItemDeselected(wxListEvent&) { setSelectedId(-1); }

void OkecDialog::OnSearch(wxCommandEvent&) {
    const wxString text = m_search->GetValue();
    // With SEARCH_FROM at 3, typing two letters still shows every record, while a third letter
    // filters by the lower-case form of the text.
    fillList(text.length() < SEARCH_FROM ? wxString() : text.Lower());
}
