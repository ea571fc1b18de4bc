/*
 * Shows the VAT kinds in a sortable list, either to pick one or to manage them. fillList is the
 * one refresh path. getData reads the kinds, filtered or by type, and they are sorted by the
 * header's column. Kinds not valid on m_datum are skipped, and the rest become rows and, in the
 * same order, m_shown; setSelectedId uses m_shown to turn a row into a kind's id. Sorting,
 * filtering and switching a kind's offering all end in fillList, which resets m_selectedId. The
 * toolbar and the Nabízet column exist only when managing.
 */
#include "gui/taxes/DphDruhyDialog.h"

#include "gui/lists/SortHeader.h"
#include "gui/filters/DphDruhFilter.h"
#include "gui/kwDialogs.h"
#include "gui/lists/kwListCtrl.h"
#include "kwArt.h"
#include "kwSettings.h"
#include "kwToolBar.h"
#include "kwutils.h"
#include "model/DbModel.h"

#include <wx/imaglist.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/sizer.h>

#include <memory>

// Registers the class with wxWidgets' runtime type information, which requires the default
// constructor.
wxIMPLEMENT_DYNAMIC_CLASS(DphDruhyDialog, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(DphDruhyDialog, wxDialog)
    EVT_BUTTON(wxID_OK, DphDruhyDialog::OnOk)
    EVT_BUTTON(wxID_CANCEL, DphDruhyDialog::OnCancel)
    EVT_LIST_ITEM_RIGHT_CLICK(ID_DPHDRUHY_LIST, DphDruhyDialog::OnItemRightClick)
    EVT_LIST_ITEM_ACTIVATED(ID_DPHDRUHY_LIST, DphDruhyDialog::OnItemActivated)
    EVT_LIST_ITEM_SELECTED(ID_DPHDRUHY_LIST, DphDruhyDialog::OnItemSelected)
    EVT_LIST_ITEM_DESELECTED(ID_DPHDRUHY_LIST, DphDruhyDialog::OnItemDeselected)
    EVT_LIST_COL_CLICK(ID_DPHDRUHY_LIST, DphDruhyDialog::OnColumnClick)
    EVT_MENU(ID_DPHDRUHY_NABIZET, DphDruhyDialog::OnEnableDphDruh)
    EVT_MENU(ID_DPHDRUHY_FILTER, DphDruhyDialog::OnFilter)
    EVT_MENU(ID_DPHDRUHY_FILTER_CLEAR, DphDruhyDialog::OnFilterClear)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace {

    // The pictures of the "Nabízet" column, after the sort arrows.
    constexpr int IMAGE_CHECKED = SortHeader::FIRST_EXTRA;
    constexpr int IMAGE_UNCHECKED = SortHeader::FIRST_EXTRA + 1;
    // The pick list has one column fewer because it lacks the Nabízet column.
    constexpr int COLUMNS_PICK = 6;
    constexpr int COLUMNS_MANAGE = 7;
    constexpr int POPIS_MIN_WIDTH = 350;

} // namespace

// Builds no controls, so m_header stays null; sortColumn and ascending allow for this by answering
// column 0, ascending.
DphDruhyDialog::DphDruhyDialog()
    : m_toolBar(nullptr), m_pick(false), m_type(Vsechny), m_sizer(nullptr), m_list(nullptr),
      m_selectedId(-1), m_filterOn(false) {}

DphDruhyDialog::DphDruhyDialog(wxWindow* parent, bool pick, DType type, const wxDateTime& datum)
    : wxDialog(parent, wxID_ANY, wxS("Členění DPH"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_toolBar(nullptr), m_pick(pick), m_type(type), m_sizer(nullptr), m_list(nullptr),
      m_selectedId(-1), m_filterOn(false), m_filters(DphDruhFilter::defaultFilters()) {
    // A picker lists the kinds valid on the given date; the manager ignores datum and uses the
    // program's set date.
    m_datum = pick ? datum : kwSettings::instance()->datum();
    m_sizer = new wxBoxSizer(wxVERTICAL);
    if (!m_pick) {
        m_toolBar = new kwToolBar(this);
        m_toolBar->AddTool(ID_DPHDRUHY_FILTER, wxEmptyString,
                           wxBitmap(kwArt::xpm(kwArt::TAX_FILTER)),
                           wxBitmap(kwutils::GreyScaledIcon(kwArt::xpm(kwArt::TAX_FILTER))),
                           wxITEM_CHECK, wxS("Filtrovat"));
        m_toolBar->AddTool(ID_DPHDRUHY_FILTER_CLEAR, wxEmptyString,
                           wxBitmap(kwArt::xpm(kwArt::TAX_FILTER_CLEAR)),
                           wxBitmap(kwutils::GreyScaledIcon(kwArt::xpm(kwArt::TAX_FILTER_CLEAR))),
                           wxITEM_NORMAL, wxS("Zrušit filtr"));
        m_toolBar->Realize();
        // Clearing is offered only while a filter is on; applyFilter keeps this button in step.
        m_toolBar->EnableTool(ID_DPHDRUHY_FILTER_CLEAR, false);
        m_sizer->Add(m_toolBar, 0, wxEXPAND | wxALL, 5);
    }
    m_list = new kwListCtrl(this, ID_DPHDRUHY_LIST, false);
    // The header starts sorted by the first column, ascending, and is given the column count,
    // which differs with m_pick.
    m_header = std::make_unique<SortHeader>(0, true, columnCount());
    m_header->attach(m_list, {kwArt::xpm(kwArt::CHECKED), kwArt::xpm(kwArt::UNCHECKED)});
    m_list->InsertColumn(0, wxS("Zkratka"));
    m_list->InsertColumn(1, wxS("Popis"));
    m_list->InsertColumn(2, wxS("Plnění"));
    m_list->InsertColumn(3, wxS("Řádky v přiznání"));
    m_list->InsertColumn(4, wxS("Předmět plnění"));
    m_list->InsertColumn(5, wxS("Oddíl v KH"));
    // Without this column in pick mode, fillList also skips its image cell.
    if (!m_pick) m_list->InsertColumn(6, wxS("Nabízet"));
    // The other columns show their texts whole, so kinds with the same description are told
    // apart by their shortcuts; the description takes the width the dialog leaves.
    m_list->setResizeColumn(1);
    m_list->setResizeColumnMinWidth(POPIS_MIN_WIDTH);
    m_list->SetMinSize(wxSize(-1, 360));
    fillList();
    m_sizer->Add(m_list, 1, wxEXPAND | wxALL, 5);
    m_sizer->Add(kwDialogs::okCancelButtons(this, m_pick ? wxS("&Vybrat") : wxString()), 0,
                 wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    SetSizerAndFit(m_sizer);
}

DphDruhyDialog::~DphDruhyDialog() = default;

int DphDruhyDialog::sortColumn() const { return m_header ? m_header->column() : 0; }

bool DphDruhyDialog::ascending() const { return m_header ? m_header->ascending() : true; }

int DphDruhyDialog::columnCount() const { return m_pick ? COLUMNS_PICK : COLUMNS_MANAGE; }

// While a filter is on, all kinds are read and filtered whatever m_type is; only without a filter
// does m_type limit the list to NabizenePrijem or NabizeneVydaj kinds.
bool DphDruhyDialog::getData() {
    DbModel* model = DbModel::instance();
    m_druhy.Clear();
    const bool read = kwDialogs::read(
        this,
        [&] {
            if (m_filterOn) {
                const kwDphDruhArray all = model->dphdruhy();
                for (size_t i = 0; i < all.GetCount(); ++i)
                    if (matches(all[i])) m_druhy.Add(all[i]);
            } else if (m_type == NabizenePrijem) {
                m_druhy = model->dphdruhyNabizenePrijem();
            } else if (m_type == NabizeneVydaj) {
                m_druhy = model->dphdruhyNabizeneVydaj();
            } else {
                m_druhy = model->dphdruhy();
            }
        },
        wxS("Členění DPH nelze načíst ze souboru firmy."));
    // A failed read leaves no half-filled array, so fillList shows an empty list.
    if (!read) m_druhy.Clear();
    return read;
}

// Each filter matches one column, by index. Empty kpp and kh values become PRAZDNE and NEPOUZITO
// so that a filter can ask for an empty value, and the two flags are matched as 1 or 0.
bool DphDruhyDialog::matches(const DphDruh& druh) const {
    return m_filters[0].matchFilter(druh.zkratka()) && m_filters[1].matchFilter(druh.popis()) &&
           m_filters[2].matchFilter(druh.plneni() ? 1 : 0) &&
           m_filters[3].matchFilter(druh.radky()) &&
           m_filters[4].matchFilter(druh.kpp().empty() ? DphDruhFilter::PRAZDNE : druh.kpp()) &&
           m_filters[5].matchFilter(druh.kh().empty() ? DphDruhFilter::NEPOUZITO : druh.kh()) &&
           m_filters[6].matchFilter(druh.nabizet() ? 1 : 0);
}

void DphDruhyDialog::fillList() {
    m_list->DeleteAllItems();
    // The list stays hidden while rows are added and columns fitted, and is shown only once it is
    // complete.
    m_list->Hide();
    m_shown.Clear();
    getData();
    // Sorting comes before rows are skipped, so the rows and m_shown keep the sorted order.
    DbModel::instance()->sortDphDruh(m_druhy, sortColumn(), ascending());
    const wxDateTime den = wxDateTime(m_datum).ResetTime();
    for (size_t i = 0; i < m_druhy.GetCount(); ++i) {
        const DphDruh& druh = m_druhy[i];
        // Validity counts whole days: a kind valid from or to the dialog's day is listed.
        if (druh.validFrom().IsValid() && wxDateTime(druh.validFrom()).ResetTime() > den) continue;
        // An unset bound sets no limit on that side. For example, a validTo at 14:00 on the
        // dialog's day resets to midnight, equals den, and the kind is kept.
        if (druh.validTo().IsValid() && wxDateTime(druh.validTo()).ResetTime() < den) continue;
        // Each row is appended at the end, so its index equals the kind's position in m_shown.
        const long row = m_list->InsertItem(m_list->GetItemCount(), druh.zkratka(), -1);
        m_list->SetItem(row, 1, druh.popis());
        m_list->SetItem(row, 2, druh.plneni() ? wxS("Přijaté") : wxS("Uskutečněné"));
        m_list->SetItem(row, 3, druh.radky());
        m_list->SetItem(row, 4, druh.kpp());
        m_list->SetItem(row, 5, druh.kh());
        if (!m_pick)
            m_list->SetItem(row, 6, wxEmptyString,
                            druh.nabizet() ? IMAGE_CHECKED : IMAGE_UNCHECKED);
        m_shown.Add(druh);
    }
    m_list->fitColumns();
    m_list->Show();
    kwDialogs::fitContent(this);
    // A picker starts with the first row selected and focused, so OK returns a kind at once; the
    // manager starts with no row selected.
    if (m_pick && m_list->GetItemCount() > 0) {
        m_list->SetItemState(0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                             wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        setSelectedId(0);
    } else {
        setSelectedId(-1);
    }
    if (m_header) m_header->showArrow();
}

void DphDruhyDialog::setSelectedId(long row) {
    // Any row outside m_shown, including -1 from a deselect, gives -1.
    if (row < 0 || row >= static_cast<long>(m_shown.GetCount()))
        m_selectedId = -1;
    else
        m_selectedId = m_shown[row].id();
}

void DphDruhyDialog::markHeaders(bool on) {
    // Headers are marked only when the list has exactly one column per filter; otherwise nothing
    // is marked.
    if (m_list->GetColumnCount() != static_cast<int>(m_filters.GetCount())) return;
    for (size_t i = 0; i < m_filters.GetCount(); ++i)
        m_list->SetColumnHeaderFiltered(static_cast<int>(i), on && m_filters[i].active());
}

void DphDruhyDialog::OnOk(wxCommandEvent&) { kwDialogs::end(this, wxID_OK); }

void DphDruhyDialog::OnCancel(wxCommandEvent&) { kwDialogs::end(this, wxID_CANCEL); }

// A right-click also selects the row. The menu text follows the kind's current offering, and the
// list's position is added because the event point is relative to the list.
void DphDruhyDialog::OnItemRightClick(wxListEvent& event) {
    setSelectedId(event.GetIndex());
    if (m_selectedId < 0) return;
    const DphDruh& druh = m_shown[event.GetIndex()];
    wxMenu menu;
    menu.Append(ID_DPHDRUHY_NABIZET,
                druh.nabizet() ? wxS("Nenabízet členění DPH") : wxS("Nabízet členění DPH"));
    PopupMenu(&menu, event.GetPoint() + m_list->GetPosition());
}

// Activating a row ends a picker with OK; in the manager it only selects the row.
void DphDruhyDialog::OnItemActivated(wxListEvent& event) {
    setSelectedId(event.GetIndex());
    if (m_pick) kwDialogs::end(this, wxID_OK);
}

void DphDruhyDialog::OnItemSelected(wxListEvent& event) { setSelectedId(event.GetIndex()); }

void DphDruhyDialog::OnItemDeselected(wxListEvent&) { setSelectedId(-1); }

void DphDruhyDialog::OnColumnClick(wxListEvent& event) {
    // When click answers true, the list is refilled in the new order, which also resets the
    // selection.
    if (m_header->click(event.GetColumn())) fillList();
}

void DphDruhyDialog::OnEnableDphDruh(wxCommandEvent&) {
    if (m_selectedId < 0) return;
    // The list is refilled even after a failed save, so the Nabízet column shows what getData
    // reads back.
    if (!DbModel::instance()->nabizetDphDruh(static_cast<int>(m_selectedId)))
        kwDialogs::error(this, wxS("Nabízení členění DPH se nepodařilo uložit."));
    fillList();
}

// Accepted filters replace the stored ones and turn filtering on only if at least one is active. A
// refusal only turns filtering off and keeps the stored filters, so the filter dialog offers them
// again next time.
void DphDruhyDialog::applyFilter(bool accepted, const kwFilterArray& filters) {
    if (accepted) {
        m_filters = filters;
        m_filterOn = false;
        for (size_t i = 0; i < m_filters.GetCount(); ++i)
            if (m_filters[i].active()) m_filterOn = true;
    } else {
        m_filterOn = false;
    }
    if (m_toolBar) {
        // The toolbar exists only when managing, so a picker only gets the refilled list.
        m_toolBar->ToggleTool(ID_DPHDRUHY_FILTER, m_filterOn);
        m_toolBar->EnableTool(ID_DPHDRUHY_FILTER_CLEAR, m_filterOn);
    }
    markHeaders(m_filterOn);
    m_list->Refresh();
    fillList();
}

void DphDruhyDialog::OnFilter(wxCommandEvent&) {
    DphDruhFilter dialog(this, m_filters);
    const bool accepted = dialog.ShowModal() == wxID_OK;
    // Cancelling the filter dialog therefore turns filtering off, as the clear button does; the
    // filters passed in that case are ignored.
    applyFilter(accepted, accepted ? dialog.filters() : m_filters);
}

// Clearing keeps the filter values and only turns m_filterOn off, so the list goes back to the
// kinds m_type selects.
void DphDruhyDialog::OnFilterClear(wxCommandEvent&) { applyFilter(false, m_filters); }
