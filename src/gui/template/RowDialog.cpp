/*
 * Builds and runs the table-row dialog. It shows placement, a list of the row's cells with a
 * toolbar and context menu, the shared style and border, and a live preview. Cells are edited one
 * at a time in CellDialog, and each accepted change goes straight into m_element. fillList then
 * rebuilds the list, reselects the first cell and refreshes the preview. m_current is the selected
 * list row and also the cell index, or -1 for none. setSelectedId keeps it in step with the edit,
 * copy and delete tools. store adds only the position and border, because the cells are already in
 * m_element.
 */
#include "gui/template/RowDialog.h"

#include "gui/kwDialogs.h"
#include "gui/kwFormGrid.h"
#include "gui/template/CellDialog.h"
#include "gui/template/kwTemplateControls.h"
#include "gui/lists/kwListCtrl.h"
#include "kwArt.h"
#include "kwToolBar.h"
#include "kwutils.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/gbsizer.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>

namespace {

// A new row has two sample cells, each 100 wide and left-aligned, at (0, 0).
TableRowElement newRow(const TextStyle& style) {
    wxArrayString values;
    values.Add(wxS("Text1"));
    values.Add(wxS("Text2"));
    wxArrayInt widths, aligns;
    widths.Add(100);
    widths.Add(100);
    aligns.Add(wxTEXT_ALIGNMENT_LEFT);
    aligns.Add(wxTEXT_ALIGNMENT_LEFT);
    return TableRowElement(1, values, wxPoint(0, 0), widths, aligns, style);
}

} // namespace

RowDialog::RowDialog(wxWindow* parent, const TextStyle& style) : RowDialog(parent, newRow(style)) {}

RowDialog::RowDialog(wxWindow* parent, const TableRowElement& row)
    : kwElementDialogOf(parent, wxS("Vlastnosti řádku tabulky"), row) {
    build(true);
}

void RowDialog::createControls() {
    auto* grid = newGrid();
    kwFormGrid form(this, grid, 3);
    addPlacement(form, wxS("Pozice odstavce"));

    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, wxS("Okraje"));
    // The toolbar and the list are children of the static box, so they sit inside its frame.
    m_toolBar = new kwToolBar(box->GetStaticBox());
    const struct {
        int id;
        const char* const* xpm;
        const wchar_t* tip;
    } tools[] = {{ID_TEMPLATE_ADD_CELL, kwArt::xpm(kwArt::ADD), L"Přidat buňku"},
                 {ID_TEMPLATE_EDIT_CELL, kwArt::xpm(kwArt::EDIT), L"Upravit buňku"},
                 {ID_TEMPLATE_COPY_CELL, kwArt::xpm(kwArt::COPY), L"Kopírovat buňku"},
                 {ID_TEMPLATE_DELETE_CELL, kwArt::xpm(kwArt::DELETE), L"Smazat buňku"}};
    for (const auto& tool : tools)
        m_toolBar->AddTool(tool.id, wxEmptyString, wxBitmap(tool.xpm),
                           wxBitmap(kwutils::GreyScaledIcon(tool.xpm)), wxITEM_NORMAL, tool.tip);
    m_toolBar->Realize();
    m_cells =
        new wxListCtrl(box->GetStaticBox(), ID_TEMPLATE_CELLS, wxDefaultPosition, wxSize(540, 150),
                       wxLC_REPORT | wxLC_SINGLE_SEL | wxLC_HRULES | wxLC_VRULES);
    m_cells->AppendColumn(wxS("Text"), wxLIST_FORMAT_LEFT, 350);
    m_cells->AppendColumn(wxS("Šířka"), wxLIST_FORMAT_LEFT, 80);
    m_cells->AppendColumn(wxS("Zarovnání"), wxLIST_FORMAT_LEFT, 100);
    box->Add(m_toolBar, 0, wxEXPAND | wxALL, 2);
    box->Add(m_cells, 1, wxEXPAND | wxALL, 2);
    form.full(box);
    // The tools and the cells' context menu.
    Bind(wxEVT_MENU, &RowDialog::OnAddCell, this, ID_TEMPLATE_ADD_CELL);
    Bind(wxEVT_MENU, &RowDialog::OnEditCell, this, ID_TEMPLATE_EDIT_CELL);
    Bind(wxEVT_MENU, &RowDialog::OnCopyCell, this, ID_TEMPLATE_COPY_CELL);
    Bind(wxEVT_MENU, &RowDialog::OnDeleteCell, this, ID_TEMPLATE_DELETE_CELL);
    // The list events are bound on the list itself, so each handler receives the row index from
    // the event.
    m_cells->Bind(wxEVT_LIST_ITEM_SELECTED, &RowDialog::OnItemSelected, this);
    m_cells->Bind(wxEVT_LIST_ITEM_DESELECTED, &RowDialog::OnItemDeselected, this);
    m_cells->Bind(wxEVT_LIST_ITEM_ACTIVATED, &RowDialog::OnItemActivated, this);
    m_cells->Bind(wxEVT_LIST_ITEM_RIGHT_CLICK, &RowDialog::OnItemRightClick, this);

    addStyleAndBorder(form, false);
    m_canvas = new RowCanvas(this);
    layOutText(form, grid, m_canvas);
}

void RowDialog::fillControls() {
    // The placement spin controls come from addPlacement in the base dialog.
    m_x->SetValue(m_element.pos().x);
    m_y->SetValue(m_element.pos().y);
    fillList();
    showBorder(m_element.border());
    setPreviewSize();
    m_canvas->setElement(m_element);
    showSection();
}

// A row whose arrays disagree gets an empty list and no selection, and the preview is not updated.
void RowDialog::fillList() {
    if (!m_element.isWellFormed()) {
        m_cells->DeleteAllItems();
        setSelectedId(-1);
        return;
    }
    // The list stays hidden while it is rebuilt and its columns are fitted.
    m_cells->Hide();
    m_cells->DeleteAllItems();
    for (unsigned long i = 0; i < m_element.value().GetCount(); ++i) {
        // List row i shows cell i, so list indices and cell indices stay the same.
        const long item = m_cells->InsertItem(static_cast<long>(i), m_element.cellValue(i));
        m_cells->SetItem(item, 1, wxString::Format("%d", m_element.cellWidth(i)));
        m_cells->SetItem(item, 2, kwTemplateControls::alignmentName(m_element.cellAlignment(i)));
    }
    kwListCtrl::fitColumns(*m_cells);
    m_cells->Show();
    // After each rebuild the first cell is selected and focused, which enables the edit, copy and
    // delete tools.
    if (m_cells->GetItemCount() > 0) {
        m_cells->SetItemState(0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                              wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        setSelectedId(0);
    } else {
        setSelectedId(-1);
    }
    // The preview is resized for the new total width before the canvas gets its copy of the row
    // and the dialog refits.
    setPreviewSize();
    m_canvas->setElement(m_element);
    refit();
    m_canvas->Refresh();
}

void RowDialog::setSelectedId(long index) {
    // Every negative index becomes -1, the value enableTools reads as no selection.
    m_current = index < 0 ? -1 : index;
    enableTools();
}

void RowDialog::enableTools() {
    const bool some = m_current != -1;
    for (int id : {ID_TEMPLATE_EDIT_CELL, ID_TEMPLATE_COPY_CELL, ID_TEMPLATE_DELETE_CELL})
        m_toolBar->EnableTool(id, some);
}

void RowDialog::appendCell(const CellDialog& dialog) {
    m_element.addCellValue(dialog.text());
    m_element.addCellWidth(dialog.width());
    m_element.addCellAlignment(dialog.alignment());
}

void RowDialog::editCurrent(bool replace) {
    if (m_current < 0) return;
    // A copy adds a cell, so it first checks roomForCell against the current count. An edit keeps
    // the count and skips the check.
    if (!replace && !kwTemplateControls::roomForCell(this, m_element.value().GetCount())) return;
    const unsigned long i = static_cast<unsigned long>(m_current);
    CellDialog dialog(this, m_element.cellValue(i), m_element.cellWidth(i),
                      m_element.cellAlignment(i));
    if (dialog.ShowModal() != wxID_OK) return;
    // An edit overwrites cell i's text, width and alignment. A copy leaves cell i as it is and
    // appends the dialog's values after the last cell.
    if (replace) {
        m_element.setCellValue(i, dialog.text());
        m_element.setCellWidth(i, dialog.width());
        m_element.setCellAlignment(i, dialog.alignment());
    } else {
        appendCell(dialog);
    }
    fillList();
}

void RowDialog::OnAddCell(wxCommandEvent&) {
    // A new cell starts as the text "Text", width 50, left-aligned, and is appended after the last
    // cell.
    if (!kwTemplateControls::roomForCell(this, m_element.value().GetCount())) return;
    CellDialog dialog(this, wxS("Text"), 50, wxTEXT_ALIGNMENT_LEFT);
    if (dialog.ShowModal() != wxID_OK) return;
    appendCell(dialog);
    fillList();
}

void RowDialog::OnEditCell(wxCommandEvent&) { editCurrent(true); }
void RowDialog::OnCopyCell(wxCommandEvent&) { editCurrent(false); }

void RowDialog::OnDeleteCell(wxCommandEvent&) {
    if (m_current < 0) return;
    const unsigned long i = static_cast<unsigned long>(m_current);
    // The question names the cell by its text; declining leaves the row unchanged.
    if (!kwDialogs::ask(this,
                        wxString::Format(wxS("Opravdu smazat buňku %s?"), m_element.cellValue(i))))
        return;
    m_element.deleteCell(i);
    fillList();
}

void RowDialog::OnItemSelected(wxListEvent& event) { setSelectedId(event.GetIndex()); }
void RowDialog::OnItemDeselected(wxListEvent&) { setSelectedId(-1); }

// Double-clicking or pressing Enter on a cell opens it for editing, the same as the edit tool.
void RowDialog::OnItemActivated(wxListEvent& event) {
    setSelectedId(event.GetIndex());
    wxCommandEvent edit;
    OnEditCell(edit);
}

// The row clicked on becomes the selection before the menu is built. The edit, copy and delete
// entries appear only when a cell is selected.
void RowDialog::OnItemRightClick(wxListEvent& event) {
    setSelectedId(event.GetIndex());
    wxMenu menu;
    menu.Append(ID_TEMPLATE_ADD_CELL, wxS("Přidat buňku"));
    if (m_current != -1) {
        menu.AppendSeparator();
        menu.Append(ID_TEMPLATE_EDIT_CELL, wxS("Upravit buňku"));
        menu.Append(ID_TEMPLATE_COPY_CELL, wxS("Kopírovat buňku"));
        menu.Append(ID_TEMPLATE_DELETE_CELL, wxS("Smazat buňku"));
    }
    PopupMenu(&menu);
}

// Cells were written into m_element as they were edited, so only the position and border remain to
// store.
void RowDialog::store() {
    m_element.setPos(position());
    storeBorder();
}
