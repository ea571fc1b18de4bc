// The frame every list page of the page book is built on: a toolbar above a virtual report
// list of the page's own copy of the model's rows, sorted by the clicked column, narrowed by
// the page's filter criteria, with a context menu and a CSV export. A page never writes to
// the database itself; it calls a dialog or a model writer and reloads when the change code
// reaches updateData.
#pragma once

#include "kwPage.h"
#include "kwRecordArrays.h"
#include "model/Filter.h"

#include <wx/listbase.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <set>
#include <utility>
#include <vector>

class SortHeader;
class kwFilterDialog;
class kwListCtrl;
class kwToolBar;
class wxMenu;

class kwListPage : public kwPage {
public:
    // Reloads, re-sorts and redraws on CHANGE_ALL and on the page's own codes; a hidden page
    // does so once it is shown again.
    void updateData(int code) override;

    // What the list control shows of a row; empty outside the rows and columns.
    virtual wxString getItemText(long row, long column) const = 0;
    // The row's colours; none unless the page colours its rows.
    virtual wxListItemAttr* getItemAttr(long row) const;
    virtual size_t rowCount() const = 0;

    kwListCtrl* list() const { return m_list; }
    kwToolBar* toolBar() const { return m_toolBar; }
    long selectedRow() const { return m_selected; }
    int sortColumn() const;
    bool ascending() const;
    bool filterActive() const { return m_filterActive; }
    const kwFilterArray& criteria() const { return m_criteria; }
    // The menu a right click on the selected row (or on no row) opens.
    std::unique_ptr<wxMenu> contextMenu();

    // The CSV separator of every export.
    static const wxString CSV_SEPARATOR;
    // Cells joined by the separator; with trailingSeparator the separator also ends the line.
    static wxString csvLine(const std::vector<wxString>& cells, bool trailingSeparator);

    // A number as the lists show it: kwutils::czechNumber, thousands grouped.
    static wxString number(double value, int decimals);
    // Amounts of the documents: what is left to pay (DbModel::nedoplatek), 0 once paid
    // within half a haléř, negative when overpaid.
    static wxString zbyvaText(double celkem, double kUhrade, double uhrazeno);

protected:
    // A toolbar entry; an id of 0 stands for a separator.
    struct Tool {
        int id;
        const char* const* icon;
        wxString tip;
        bool check = false;
    };
    static Tool separator() { return {0, nullptr, wxString()}; }
    struct Column {
        wxString header;
        wxListColumnFormat format = wxLIST_FORMAT_LEFT;
        int width = -1; // -1: the toolkit's automatic width
    };
    struct Layout {
        std::set<int> codes; // the change codes besides CHANGE_ALL
        int listId;
        int filterId;
        int filterClearId;
        std::vector<Tool> tools;
        std::vector<Column> columns;
        int resizeColumn;
        std::vector<int> rowTools;  // enabled while a row is selected
        std::vector<int> listTools; // enabled while the list has rows
        // A reload that leaves rows always selects one, also when none was selected.
        bool selectFirstRow = false;
    };

    // The criteria are the page's defaults, all switched off.
    kwListPage(wxWindow* parent, NAVIGATION navigation, const kwFilterArray& criteria);
    ~kwListPage() override;
    // Builds the toolbar, the list and its columns; loads no rows.
    void create(const Layout& layout);

    // Reloads, re-sorts and redraws the shown page.
    void refreshData() override;
    // Refills the rows from the model, through the criteria when the filter is on.
    virtual void getData() = 0;
    virtual void sortRows(int column, bool ascending) = 0;
    virtual std::unique_ptr<kwFilterDialog> filterDialog(const kwFilterArray& criteria) = 0;
    // The menu entries: those for new records always, the row's when a row is selected.
    virtual void fillMenu(wxMenu& menu, bool rowSelected) = 0;
    // Double click or Enter on the selected row.
    virtual void activateRow() = 0;
    // Row tools by the selection; pages with conditional tools add theirs.
    virtual void enableTools();
    // Tools whose state depends on more than the list, set after every reload.
    virtual void afterReload(bool /*hasRows*/) {}

    bool hasSelection() const { return m_selected >= 0 && m_selected < (long)rowCount(); }
    // Commands that cannot run yet: their tools stay disabled and their menu entries greyed,
    // so that the user sees them rather than a command that does nothing.
    void setUnavailable(std::initializer_list<int> ids);
    bool available(int id) const { return m_unavailable.count(id) == 0; }
    void enableTool(int id, bool enable);
    // Appends a menu entry that runs the tool with the same id.
    void addMenuItem(wxMenu& menu, int id, const wxString& text);
    // The delete question ("Dotaz", OK and Cancel); true for OK.
    bool askDelete(const wxString& format, const wxString& first, const wxString& second);
    // Asks for the file (the message as the dialog's title) and writes the content made after
    // the answer; tells the user when the file cannot be written.
    void exportCsv(const wxString& message, const std::function<wxString()>& content);
    // Runs a read of the model; when the database fails, tells the user and gives false.
    bool readModel(const std::function<void()>& read);
    // Runs a writer of the model. When it fails, the user is told the failure, which names
    // the record, and the list is reloaded, so that it shows what the file holds. True when
    // the writer wrote.
    bool write(const std::function<bool()>& writer, const wxString& failure);
    // Runs the editor of a record stored before the editor opened, a new one or a copy; edit
    // gives the editor's modal result. A cancelled editor removes that record itself and
    // tells when it could not; the list is then reloaded from the file either way.
    void editStored(const std::function<int()>& edit);
    // Copies a record (copy gives the copy's id, or -1 when there is none, told with
    // failure) and runs the copy's editor as editStored does.
    void copyRecord(const std::function<int()>& copy, const wxString& failure,
                    const std::function<int(int)>& edit);
    // Reloads the rows from the file, as a change of every kind does.
    void reload();
    // The colour of an unpaid document (DbModel::isUhrazeno of what it owes): green until its
    // due date, red from it on.
    static wxListItemAttr* dokladAttr(double kUhrade, double uhrazeno, const wxDateTime& splatnost);

    // The rows of all that pass the criteria, tested in index order; all rows when the filter
    // is off. The records are moved from all, never copied.
    template <class Array, class Test> void filterRows(Array& rows, Array&& all, Test passes) {
        const bool filter = m_filterActive;
        kwMoveRecords(rows, std::move(all),
                      [filter, &passes](const auto& row) { return !filter || passes(row); });
    }

    kwFilterArray m_criteria;

private:
    void refreshItems();
    void markHeaders();
    void OnColumnClick(wxListEvent& event);
    void OnItemSelected(wxListEvent& event);
    void OnItemDeselected(wxListEvent& event);
    void OnItemActivated(wxListEvent& event);
    void OnItemRightClick(wxListEvent& event);
    void OnFilter(wxCommandEvent& event);
    void OnFilterClear(wxCommandEvent& event);

    Layout m_layout;
    kwListCtrl* m_list = nullptr;
    kwToolBar* m_toolBar = nullptr;
    // Column 0 ascending until a header click.
    std::unique_ptr<SortHeader> m_sort;
    long m_selected = -1;
    bool m_filterActive = false;
    std::set<int> m_unavailable;
};
