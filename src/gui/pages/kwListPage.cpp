/*
 * Builds the frame every list page uses and drives it. create turns a Layout into a toolbar, a
 * virtual list with columns and event bindings; it must run before any refresh, because the
 * refresh and sort code use m_list and m_sort. A change code reaching updateData leads to
 * refreshData. refreshData has the subclass refill its rows through getData inside readModel,
 * sorts them, sets the item count, fixes the selection and enables tools. List events keep
 * m_selected current and re-run enableTools. The filter handlers change m_criteria and
 * m_filterActive, then reload. The write, editStored and copyRecord helpers reload the list
 * whenever a change may not have gone through.
 */
#include "gui/pages/kwListPage.h"

#include "gui/lists/SortHeader.h"
#include "gui/filters/kwFilterDialog.h"
#include "gui/kwDialogs.h"
#include "gui/lists/kwPageListCtrl.h"
#include "kwSettings.h"
#include "kwToolBar.h"
#include "kwutils.h"
#include "model/DbModel.h"
#include "model/ModelEvents.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/textfile.h>
#include <wx/wfstream.h>

#include <algorithm>

// A single comma, used by csvLine both between cells and as the optional trailing separator.
const wxString kwListPage::CSV_SEPARATOR = ",";

kwListPage::kwListPage(wxWindow* parent, NAVIGATION navigation, const kwFilterArray& criteria)
    : kwPage(parent, navigation), m_criteria(criteria) {}

kwListPage::~kwListPage() = default;

void kwListPage::create(const Layout& layout) {
    // The layout is kept, because refreshData, enableTools and the filter handlers read its tool
    // ids later.
    m_layout = layout;
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    m_toolBar = new kwToolBar(this);
    for (const Tool& tool : layout.tools) {
        if (tool.id == 0) {
            m_toolBar->AddSeparator();
            continue;
        }
        m_toolBar->AddTool(tool.id, wxEmptyString, wxBitmap(tool.icon),
                           kwutils::GreyScaledIcon(tool.icon),
                           tool.check ? wxITEM_CHECK : wxITEM_NORMAL, tool.tip);
    }
    m_toolBar->Realize();
    // The filter starts off, so the clear tool starts disabled.
    m_toolBar->EnableTool(layout.filterClearId, false);
    sizer->Add(m_toolBar, 0, wxEXPAND | wxALL, 5);

    m_list = new kwPageListCtrl(this, this, layout.listId);
    // Created with the column count, so a click on any header can be tracked.
    m_sort = std::make_unique<SortHeader>(0, true, static_cast<int>(layout.columns.size()));
    m_sort->attach(m_list);
    for (size_t c = 0; c < layout.columns.size(); ++c)
        m_list->InsertColumn(c, layout.columns[c].header, layout.columns[c].format, -1);
    m_list->setResizeColumn(layout.resizeColumn);
    for (size_t c = 0; c < layout.columns.size(); ++c) {
        // An explicit positive width wins. A left-aligned column without one keeps the automatic
        // width it was inserted with.
        if (layout.columns[c].width > 0) {
            m_list->SetColumnWidth(c, layout.columns[c].width);
        } else if (layout.columns[c].format == wxLIST_FORMAT_RIGHT) {
            // An amount column shows an amount of millions whole, not cut to "9 999 99…".
            m_list->SetColumnWidth(
                c, std::max(kwListCtrl::cellWidth(*m_list, layout.columns[c].header),
                            kwListCtrl::cellWidth(*m_list, number(-99999999.99, 2))));
        }
    }
    // No row is selected yet (m_selected is -1), so every row tool starts disabled. The loop then
    // also disables the unavailable tools that are not row tools.
    enableTools();
    for (int id : m_unavailable)
        m_toolBar->EnableTool(id, false);
    sizer->Add(m_list, 1, wxEXPAND | wxALL, 5);
    SetSizer(sizer);
    sizer->Fit(this);
    sizer->SetSizeHints(this);

    // Every list handler is bound to layout.listId only, so events from any other list control are
    // ignored here.
    Bind(wxEVT_LIST_COL_CLICK, &kwListPage::OnColumnClick, this, layout.listId);
    Bind(wxEVT_LIST_ITEM_SELECTED, &kwListPage::OnItemSelected, this, layout.listId);
    Bind(wxEVT_LIST_ITEM_DESELECTED, &kwListPage::OnItemDeselected, this, layout.listId);
    Bind(wxEVT_LIST_ITEM_ACTIVATED, &kwListPage::OnItemActivated, this, layout.listId);
    Bind(wxEVT_LIST_ITEM_RIGHT_CLICK, &kwListPage::OnItemRightClick, this, layout.listId);
    Bind(wxEVT_MENU, &kwListPage::OnFilter, this, layout.filterId);
    Bind(wxEVT_MENU, &kwListPage::OnFilterClear, this, layout.filterClearId);
}

wxListItemAttr* kwListPage::getItemAttr(long) const { return nullptr; }

// Before create has made m_sort, column 0 ascending is reported, matching how the sort header
// starts.
int kwListPage::sortColumn() const { return m_sort ? m_sort->column() : 0; }

bool kwListPage::ascending() const { return m_sort ? m_sort->ascending() : true; }

// Ids are only ever added, and a repeated id counts once.
void kwListPage::setUnavailable(std::initializer_list<int> ids) {
    m_unavailable.insert(ids.begin(), ids.end());
}

// An unavailable id stays disabled even when enable is true.
void kwListPage::enableTool(int id, bool enable) {
    m_toolBar->EnableTool(id, enable && available(id));
}

void kwListPage::enableTools() {
    for (int id : m_layout.rowTools)
        enableTool(id, hasSelection());
}

void kwListPage::updateData(int code) {
    // Codes outside layout.codes are ignored. For example, a change code that this page does not
    // list causes no reload.
    if (code != CHANGE_ALL && m_layout.codes.count(code) == 0) return;
    invalidate();
}

void kwListPage::refreshData() {
    // The old count is taken before getData changes the rows, so a shrinking list can be spotted
    // below.
    const long oldCount = m_list->GetItemCount();
    m_sort->showArrow();
    // The rows stay as they were when the model cannot give them.
    if (!readModel([this] { getData(); })) return;
    const long count = static_cast<long>(rowCount());
    // Rows are sorted before the list learns the new count, so the first redraw already shows them
    // in sorted order.
    if (count > 0) sortRows(sortColumn(), ascending());
    m_list->SetItemCount(count);
    if (count > 0) {
        // A selection past the end moves to row 0; for example, row 7 selected with 5 rows left
        // gives row 0. With no selection and selectFirstRow false, the list stays unselected.
        if (m_selected >= count || (m_selected < 0 && m_layout.selectFirstRow)) {
            m_selected = 0;
            m_list->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        }
        // When the list shrank, the whole control is redrawn so that rows past the new end
        // disappear. Otherwise only rows 0 to count-1 are redrawn.
        if (oldCount > count)
            m_list->Refresh();
        else
            m_list->RefreshItems(0, count - 1);
        for (int id : m_layout.listTools)
            enableTool(id, true);
        enableTool(m_layout.filterId, true);
        enableTool(m_layout.filterClearId, m_filterActive);
    } else {
        m_list->Refresh();
        for (int id : m_layout.rowTools)
            enableTool(id, false);
        for (int id : m_layout.listTools)
            enableTool(id, false);
        // An empty list keeps the filter tool only while a filter is on, so the user can widen a
        // filter that left no rows.
        enableTool(m_layout.filterId, m_filterActive);
        enableTool(m_layout.filterClearId, m_filterActive);
    }
    // Called in both branches and only after every tool above is set, so a subclass can override
    // those states.
    afterReload(count > 0);
}

// Redraws after a re-sort without reading the model again.
void kwListPage::refreshItems() {
    const long count = static_cast<long>(rowCount());
    if (count == 0) {
        m_list->Refresh();
        return;
    }
    // m_selected of -1 is left as it is; only an index past the end is moved to row 0.
    if (m_selected >= count) {
        m_selected = 0;
        m_list->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    }
    if (count >= m_list->GetItemCount())
        m_list->RefreshItems(0, count - 1);
    else
        m_list->Refresh();
}

void kwListPage::OnColumnClick(wxListEvent& event) {
    // When SortHeader::click reports false, the rows stay in their current order.
    if (!m_sort->click(event.GetColumn())) return;
    if (rowCount() > 0) sortRows(sortColumn(), ascending());
    refreshItems();
}

void kwListPage::OnItemSelected(wxListEvent& event) {
    m_selected = event.GetIndex();
    enableTools();
}

void kwListPage::OnItemDeselected(wxListEvent&) {
    m_selected = -1;
    enableTools();
}

void kwListPage::OnItemActivated(wxListEvent& event) {
    m_selected = event.GetIndex();
    enableTools();
    // The double-clicked row becomes the selection first, so activateRow acts on it.
    if (hasSelection()) activateRow();
}

std::unique_ptr<wxMenu> kwListPage::contextMenu() {
    auto menu = std::make_unique<wxMenu>();
    fillMenu(*menu, hasSelection());
    return menu;
}

void kwListPage::OnItemRightClick(wxListEvent& event) {
    // The right-clicked row becomes the selection first, so both the menu and the tools refer to
    // it.
    m_selected = event.GetIndex();
    enableTools();
    std::unique_ptr<wxMenu> menu = contextMenu();
    // The event point is relative to the list, and adding the list's position turns it into page
    // coordinates. The menu is destroyed when this handler returns.
    PopupMenu(menu.get(), event.GetPoint() + m_list->GetPosition());
}

void kwListPage::addMenuItem(wxMenu& menu, int id, const wxString& text) {
    menu.Append(id, text);
    // Unavailable commands still get an entry, but it is greyed.
    if (!available(id)) menu.Enable(id, false);
}

void kwListPage::markHeaders() {
    // Criterion i marks column i, so the headers are marked only when the two counts match.
    if (m_list->GetColumnCount() != static_cast<int>(m_criteria.GetCount())) return;
    for (size_t i = 0; i < m_criteria.GetCount(); ++i)
        m_list->SetColumnHeaderFiltered(i, m_filterActive && m_criteria[i].active());
    m_list->Update();
}

// After OK, the filter counts as on only if at least one criterion is active. A cancel turns the
// filter off but keeps the previous criteria.
void kwListPage::OnFilter(wxCommandEvent&) {
    std::unique_ptr<kwFilterDialog> dialog = filterDialog(m_criteria);
    if (dialog->ShowModal() == wxID_OK) {
        m_criteria = dialog->filters();
        m_filterActive = false;
        for (size_t i = 0; i < m_criteria.GetCount(); ++i)
            if (m_criteria[i].active()) m_filterActive = true;
    } else {
        m_filterActive = false;
    }
    // The dialog is destroyed before the toolbar update and the reload.
    dialog.reset();
    m_toolBar->ToggleTool(m_layout.filterId, m_filterActive);
    m_toolBar->EnableTool(m_layout.filterClearId, m_filterActive);
    markHeaders();
    updateData(CHANGE_ALL);
}

// The criteria are kept, so the next filter dialog opens with them.
void kwListPage::OnFilterClear(wxCommandEvent&) {
    m_toolBar->ToggleTool(m_layout.filterId, false);
    m_filterActive = false;
    m_toolBar->EnableTool(m_layout.filterClearId, false);
    markHeaders();
    updateData(CHANGE_ALL);
}

bool kwListPage::askDelete(const wxString& format, const wxString& first, const wxString& second) {
    return kwDialogs::ask(this, wxString::Format(format, first, second));
}

// For example, cells a and b give "a,b\n", and "a,b,\n" with trailingSeparator. No cells give
// "\n".
wxString kwListPage::csvLine(const std::vector<wxString>& cells, bool trailingSeparator) {
    wxString line;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) line += CSV_SEPARATOR;
        line += cells[i];
    }
    if (trailingSeparator) line += CSV_SEPARATOR;
    return line + "\n";
}

void kwListPage::exportCsv(const wxString& message, const std::function<wxString()>& content) {
    // The content is built inside readModel, so a database failure while building it is reported
    // as a read failure.
    kwDialogs::exportCsv(this, message, [this, &content](wxString& text) {
        return readModel([&text, &content] { text = content(); });
    });
}

bool kwListPage::readModel(const std::function<void()>& read) {
    return kwDialogs::read(this, read,
                           wxString::Format(wxS("Seznam se nepodařilo načíst z databáze %s."),
                                            kwSettings::instance()->dbname()));
}

bool kwListPage::write(const std::function<bool()>& writer, const wxString& failure) {
    // A failed write reloads, so the list drops whatever it may have shown that was never stored.
    if (kwDialogs::written(this, writer, failure)) return true;
    reload();
    return false;
}

void kwListPage::editStored(const std::function<int()>& edit) {
    // Any result other than wxID_OK reloads the list; after OK this helper does no reload itself.
    if (edit() != wxID_OK) reload();
}

void kwListPage::copyRecord(const std::function<int()>& copy, const wxString& failure,
                            const std::function<int(int)>& edit) {
    int kopie = -1;
    // The copy's id is stored in kopie inside the writer. A negative id, such as -1, counts as a
    // failure: the failure text is shown, the list is reloaded and no editor opens.
    if (!write([&kopie, &copy] { return (kopie = copy()) >= 0; }, failure)) return;
    editStored([&kopie, &edit] { return edit(kopie); });
}

void kwListPage::reload() { updateData(CHANGE_ALL); }

wxString kwListPage::number(double value, int decimals) {
    return kwutils::czechNumber(value, decimals);
}

wxString kwListPage::zbyvaText(double celkem, double kUhrade, double uhrazeno) {
    // Always formatted with two decimals.
    return number(DbModel::nedoplatek(celkem, kUhrade, uhrazeno), 2);
}

wxListItemAttr* kwListPage::dokladAttr(double kUhrade, double uhrazeno,
                                       const wxDateTime& splatnost) {
    // Both attributes are static, so every page and call shares them, and the returned pointer
    // stays valid after the call.
    static wxListItemAttr green(wxColour(64, 157, 64), wxNullColour, wxNullFont);
    static wxListItemAttr red(*wxRED, wxNullColour, wxNullFont);
    // A paid document gets no colours of its own.
    if (DbModel::isUhrazeno(kUhrade, uhrazeno)) return nullptr;
    // Only the date parts are compared, against the date that kwSettings gives rather than the
    // clock. A due date equal to that date is not later, so the row is red.
    return splatnost.GetDateOnly().IsLaterThan(kwSettings::instance()->datum().GetDateOnly())
               ? &green
               : &red;
}
