/*
 * Lists the firm's number series with description, prefix, digit count and current number, and
 * opens RadaDialog on the chosen one. The series are held in m_rady in list order, so the row
 * index of a list event picks the series, and the selection keeps that series' id. A double click,
 * or the context menu's single entry, edits the series, and an accepted dialog reloads the whole
 * list.
 */
#include "gui/preferences/RadyPanel.h"

#include "gui/dialogs/RadaDialog.h"
#include "gui/kwDialogs.h"
#include "gui/lists/kwListCtrl.h"
#include "model/DbModel.h"

#include <wx/menu.h>
#include <wx/sizer.h>

wxIMPLEMENT_DYNAMIC_CLASS(RadyPanel, wxPanel);

// This constructor creates no controls and leaves both pointers null.
RadyPanel::RadyPanel() : m_list(nullptr), m_sizer(nullptr) {}

RadyPanel::RadyPanel(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER) {
    m_sizer = new wxBoxSizer(wxVERTICAL);
    m_list = new kwListCtrl(this, ID_RADY_LIST, false);
    m_list->AppendColumn(wxS("Popis"), wxLIST_FORMAT_LEFT, 250);
    m_list->AppendColumn(wxS("Prefix"), wxLIST_FORMAT_LEFT, 50);
    m_list->AppendColumn(wxS("Znaků"), wxLIST_FORMAT_LEFT, 50);
    m_list->AppendColumn(wxS("Aktuální číslo"), wxLIST_FORMAT_LEFT, 115);
    m_list->setResizeColumnMinWidth(250);
    m_sizer->Add(m_list, 1, wxEXPAND | wxALL, 5);
    fillList();
    SetSizer(m_sizer);
    m_sizer->Fit(this);
    m_sizer->SetSizeHints(this);
}

void RadyPanel::fillList() {
    m_list->DeleteAllItems();
    // Rows are inserted while the list is hidden, and it is shown once they are all in.
    m_list->Hide();
    m_rady = DbModel::instance()->rady();
    for (size_t i = 0; i < m_rady.GetCount(); ++i) {
        const Rada& rada = m_rady[i];
        // Row i goes to position i, so list index and m_rady index stay equal, which setSelectedId
        // relies on.
        const long row = m_list->InsertItem(long(i), rada.popis());
        m_list->SetItem(row, 1, rada.prefix());
        m_list->SetItem(row, 2, wxString::Format("%d", rada.znaku()));
        m_list->SetItem(row, 3, wxString::Format("%d", rada.cislo()));
    }
    m_list->fitColumns();
    m_list->Show();
    // Every series is in sight: the list is short and the user looks for one of them.
    m_list->showRows(static_cast<int>(m_rady.GetCount()));
    // The rebuilt rows carry no selection, so the stored id is dropped as well.
    setSelectedId(-1);
}

void RadyPanel::setSelectedId(long index) {
    // An index past the end clears the id just as a negative one does; with 3 series, both 3 and
    // -1 leave it empty.
    if (index < 0 || size_t(index) >= m_rady.GetCount())
        m_selectedId.clear();
    else
        m_selectedId = m_rady[size_t(index)].id();
}

void RadyPanel::editSelected() {
    if (m_selectedId.empty()) return;
    RadaDialog dialog(this, m_selectedId);
    // Only an accepted dialog reloads the list, which shows the changed values and clears the
    // selection.
    if (dialog.ShowModal() == wxID_OK) fillList();
}

void RadyPanel::OnItemRightClick(wxListEvent& event) {
    setSelectedId(event.GetIndex());
    // A click that hit no series gets no menu.
    if (m_selectedId.empty()) return;
    wxMenu menu;
    menu.Append(ID_EDIT_RADA, wxS("Upravit řadu"));
    kwDialogs::popupListMenu(this, &menu, m_list, event.GetPoint());
}

void RadyPanel::OnItemActivated(wxListEvent& event) {
    setSelectedId(event.GetIndex());
    editSelected();
}

void RadyPanel::OnItemSelected(wxListEvent& event) { setSelectedId(event.GetIndex()); }

void RadyPanel::OnItemDeselected(wxListEvent&) { setSelectedId(-1); }

void RadyPanel::OnEditRada(wxCommandEvent&) { editSelected(); }

// clang-format off
wxBEGIN_EVENT_TABLE(RadyPanel, wxPanel)
    EVT_LIST_ITEM_RIGHT_CLICK(ID_RADY_LIST, RadyPanel::OnItemRightClick)
    EVT_LIST_ITEM_ACTIVATED(ID_RADY_LIST, RadyPanel::OnItemActivated)
    EVT_LIST_ITEM_SELECTED(ID_RADY_LIST, RadyPanel::OnItemSelected)
    EVT_LIST_ITEM_DESELECTED(ID_RADY_LIST, RadyPanel::OnItemDeselected)
    EVT_MENU(ID_EDIT_RADA, RadyPanel::OnEditRada)
wxEND_EVENT_TABLE()
    // clang-format on
