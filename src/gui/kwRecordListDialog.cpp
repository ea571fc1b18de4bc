/*
 * A dialog that shows records as rows of a single-selection report list under a toolbar, either to
 * maintain them or to pick one. A derived constructor calls createControls and then fillList,
 * which takes the rows from fillRows and keeps the returned ids parallel to the rows. Every list
 * event goes through setSelectedId, which maps a row to its record id and re-enables the tools;
 * the context menu and the caller after OK read that same id.
 */
#include "gui/kwRecordListDialog.h"

#include "gui/kwDialogs.h"
#include "gui/lists/kwListCtrl.h"
#include "kwToolBar.h"
#include "kwutils.h"

#include <wx/button.h>
#include <wx/menu.h>
#include <wx/sizer.h>

#include <memory>

kwRecordListDialog::kwRecordListDialog()
    : m_pick(false), m_sizer(nullptr), m_list(nullptr), m_toolBar(nullptr), m_selectedId(-1) {}

kwRecordListDialog::kwRecordListDialog(wxWindow* parent, const wxString& title, bool pick)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_pick(pick), m_sizer(nullptr), m_list(nullptr), m_toolBar(nullptr), m_selectedId(-1) {}

// The tools are kept because enableTools and createContextMenu read them later; the first entry
// must exist and is taken as the add tool.
void kwRecordListDialog::createControls(int listId, const std::vector<Tool>& tools,
                                        const std::vector<Column>& columns) {
    m_tools = tools;
    m_sizer = new wxBoxSizer(wxVERTICAL);

    m_toolBar = new kwToolBar(this);
    // Each tool gets its normal bitmap and a grey copy of the same picture for when it is
    // disabled; tool.text becomes its tooltip.
    for (const Tool& tool : m_tools)
        if (tool.id == wxID_SEPARATOR)
            m_toolBar->AddSeparator();
        else
            m_toolBar->AddTool(tool.id, wxEmptyString, wxBitmap(tool.xpm),
                               wxBitmap(kwutils::GreyScaledIcon(tool.xpm)), wxITEM_NORMAL,
                               tool.text, wxEmptyString);
    m_toolBar->Realize();
    m_sizer->Add(m_toolBar, 0, wxEXPAND | wxALL, 5);

    m_list = new wxListCtrl(this, listId, wxDefaultPosition, wxDefaultSize,
                            wxLC_REPORT | wxLC_SINGLE_SEL | wxLC_HRULES | wxLC_VRULES);
    for (const Column& column : columns)
        m_list->AppendColumn(column.header, column.format, column.width);
    m_sizer->Add(m_list, 1, wxEXPAND | wxALL, 5);

    // A picker's OK button is labelled Vybrat; a manager passes no label.
    m_sizer->Add(kwDialogs::okCancelButtons(this, m_pick ? wxS("&Vybrat") : wxString()), 0,
                 wxALL | wxALIGN_CENTER_HORIZONTAL, 5);

    SetSizer(m_sizer);
    m_sizer->Fit(this);
    m_sizer->SetSizeHints(this);

    // OK and Cancel are handled here so that both end the dialog through kwDialogs::end.
    Bind(wxEVT_BUTTON, &kwRecordListDialog::OnOk, this, wxID_OK);
    Bind(wxEVT_BUTTON, &kwRecordListDialog::OnCancel, this, wxID_CANCEL);
    Bind(wxEVT_LIST_ITEM_RIGHT_CLICK, &kwRecordListDialog::OnItemRightClick, this, listId);
    Bind(wxEVT_LIST_ITEM_ACTIVATED, &kwRecordListDialog::OnItemActivated, this, listId);
    Bind(wxEVT_LIST_ITEM_SELECTED, &kwRecordListDialog::OnItemSelected, this, listId);
    Bind(wxEVT_LIST_ITEM_DESELECTED, &kwRecordListDialog::OnItemDeselected, this, listId);
}

void kwRecordListDialog::fillList() {
    // Freezing spares a redraw per row; the columns are fitted only after every row is in.
    m_list->Freeze();
    m_list->DeleteAllItems();
    // The row order must match the returned ids, because setSelectedId indexes m_ids by row.
    m_ids = fillRows();
    kwListCtrl::fitColumns(*m_list);
    m_list->Thaw();
    kwDialogs::fitContent(this);
    // A picker preselects row 0, so pressing OK right after opening returns the first record.
    if (m_pick && !m_ids.empty()) {
        m_list->SetItemState(0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                             wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        // Not every list control reports a selection made by the program.
        setSelectedId(0);
    } else {
        // A reload may drop the previously selected record, so a manager starts with nothing
        // selected.
        setSelectedId(-1);
    }
}

void kwRecordListDialog::setSelectedId(long row) {
    // A negative row (a deselection) or one past the ids clears the selection; with ids {12, 40},
    // row 1 selects 40.
    if (row < 0 || static_cast<size_t>(row) >= m_ids.size())
        m_selectedId = -1;
    else
        m_selectedId = m_ids[row];
    enableTools();
}

void kwRecordListDialog::enableTools() {
    // The first tool adds a record and needs no selection.
    for (size_t i = 1; i < m_tools.size(); ++i) {
        const Tool& tool = m_tools[i];
        if (tool.id == wxID_SEPARATOR) continue;
        // UNAVAILABLE tools stay disabled whatever is selected.
        const bool enable = tool.need == ROWS        ? hasRows()
                            : tool.need == SELECTION ? m_selectedId != -1
                                                     : false;
        m_toolBar->EnableTool(tool.id, enable);
    }
}

// The caller owns the returned menu; OnItemRightClick frees it through unique_ptr.
wxMenu* kwRecordListDialog::createContextMenu() const {
    auto* menu = new wxMenu;
    menu->Append(m_tools.front().id, m_tools.front().text);
    // Without a selection, the menu offers only adding.
    if (m_selectedId == -1) return menu;
    // Separators stand only between entries.
    bool separate = true;
    // Only tools that need a selection appear in the menu. The flag starts true, so a separator
    // always follows the add entry; repeated separators collapse, and none trails. For example,
    // add, sep, edit, delete, sep, copy gives add | edit delete | copy.
    for (size_t i = 1; i < m_tools.size(); ++i) {
        const Tool& tool = m_tools[i];
        if (tool.id == wxID_SEPARATOR) {
            separate = true;
        } else if (tool.need == SELECTION) {
            if (separate) menu->AppendSeparator();
            separate = false;
            menu->Append(tool.id, tool.text);
        }
    }
    return menu;
}

void kwRecordListDialog::runEditor(wxDialog& editor) {
    // Only wxID_OK reloads; kwSetupRecordDialog::confirm ends with it only after a successful
    // save.
    if (editor.ShowModal() == wxID_OK) fillList();
}

void kwRecordListDialog::OnOk(wxCommandEvent&) { kwDialogs::end(this, wxID_OK); }

void kwRecordListDialog::OnCancel(wxCommandEvent&) { kwDialogs::end(this, wxID_CANCEL); }

void kwRecordListDialog::OnItemRightClick(wxListEvent& event) {
    // The clicked row becomes the selection first, so the menu matches it.
    setSelectedId(event.GetIndex());
    std::unique_ptr<wxMenu> menu(createContextMenu());
    // The event's point is relative to the list; adding the list's position turns it into dialog
    // coordinates for PopupMenu.
    PopupMenu(menu.get(), event.GetPoint() + m_list->GetPosition());
}

// A double-click or Enter closes a picker with the record, and opens the editor in a manager.
void kwRecordListDialog::OnItemActivated(wxListEvent& event) {
    setSelectedId(event.GetIndex());
    if (m_pick)
        kwDialogs::end(this, wxID_OK);
    else
        editSelected();
}

void kwRecordListDialog::OnItemSelected(wxListEvent& event) { setSelectedId(event.GetIndex()); }

void kwRecordListDialog::OnItemDeselected(wxListEvent&) { setSelectedId(-1); }
