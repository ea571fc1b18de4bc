#include "gui/template/RowDialog.h"

#include "gui/dialogs/ToolIcons.h"
#include "gui/kwDialogs.h"
#include "gui/kwFormGrid.h"
#include "gui/template/CellDialog.h"
#include "gui/template/RowCanvas.h"
#include "gui/template/kwTemplateControls.h"
#include "kwListCtrl.h"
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

wxIMPLEMENT_DYNAMIC_CLASS(RowDialog, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(RowDialog, wxDialog)
    EVT_BUTTON(wxID_OK, RowDialog::OnOk)
    EVT_BUTTON(wxID_CANCEL, RowDialog::OnCancel)
    EVT_BUTTON(ID_TEMPLATE_FONT, RowDialog::OnFont)
    EVT_BUTTON(ID_TEMPLATE_FONTCOLOR, RowDialog::OnFontColor)
    EVT_BUTTON(ID_TEMPLATE_BACKCOLOR, RowDialog::OnBackColor)
    EVT_CHECKBOX(ID_TEMPLATE_BORDER, RowDialog::OnBorder)
    EVT_CHOICE(ID_TEMPLATE_BORDERSTYLE, RowDialog::OnBorderStyle)
    EVT_BUTTON(ID_TEMPLATE_BORDERCOLOR, RowDialog::OnBorderColor)
    EVT_SPINCTRL(ID_TEMPLATE_BORDERWIDTH, RowDialog::OnBorderWidth)
    EVT_MENU(ID_TEMPLATE_ADD_CELL, RowDialog::OnAddCell)
    EVT_MENU(ID_TEMPLATE_EDIT_CELL, RowDialog::OnEditCell)
    EVT_MENU(ID_TEMPLATE_COPY_CELL, RowDialog::OnCopyCell)
    EVT_MENU(ID_TEMPLATE_DELETE_CELL, RowDialog::OnDeleteCell)
    EVT_LIST_ITEM_SELECTED(ID_TEMPLATE_CELLS, RowDialog::OnItemSelected)
    EVT_LIST_ITEM_DESELECTED(ID_TEMPLATE_CELLS, RowDialog::OnItemDeselected)
    EVT_LIST_ITEM_ACTIVATED(ID_TEMPLATE_CELLS, RowDialog::OnItemActivated)
    EVT_LIST_ITEM_RIGHT_CLICK(ID_TEMPLATE_CELLS, RowDialog::OnItemRightClick)
wxEND_EVENT_TABLE()

namespace {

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
    : wxDialog(parent, wxID_ANY, wxS("Vlastnosti řádku tabulky")), m_element(row) {
    createControls();
    fillControls();
    refit();
}

void RowDialog::createControls() {
    m_sizer = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxGridBagSizer(5, 5);
    auto label = [&](const wxString& text, int row) {
        kwTemplateControls::addLabel(this, grid, text, row);
    };
    auto wide = [&](wxWindow* control, int row) { kwTemplateControls::addWide(grid, control, row); };
    m_section = kwTemplateControls::sectionChoice(this);
    m_x = kwTemplateControls::spin(this, 0, 210);
    m_y = kwTemplateControls::spin(this, 0, 297);

    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, wxS("Okraje"));
    m_toolBar = new kwToolBar(box->GetStaticBox());
    const struct {
        int id;
        const char* const* xpm;
        const wchar_t* tip;
    } tools[] = {{ID_TEMPLATE_ADD_CELL, add_xpm, L"Přidat buňku"},
                 {ID_TEMPLATE_EDIT_CELL, edit_xpm, L"Upravit buňku"},
                 {ID_TEMPLATE_COPY_CELL, copy_xpm, L"Kopírovat buňku"},
                 {ID_TEMPLATE_DELETE_CELL, delete_xpm, L"Smazat buňku"}};
    for (const auto& tool : tools)
        m_toolBar->AddTool(tool.id, wxEmptyString, wxBitmap(tool.xpm),
                           wxBitmap(kwutils::GreyScaledIcon(tool.xpm)), wxITEM_NORMAL, tool.tip);
    m_toolBar->Realize();
    m_cells = new wxListCtrl(box->GetStaticBox(), ID_TEMPLATE_CELLS, wxDefaultPosition,
                             wxSize(540, 150), wxLC_REPORT | wxLC_SINGLE_SEL | wxLC_HRULES | wxLC_VRULES);
    m_cells->AppendColumn(wxS("Text"), wxLIST_FORMAT_LEFT, 350);
    m_cells->AppendColumn(wxS("Šířka"), wxLIST_FORMAT_LEFT, 80);
    m_cells->AppendColumn(wxS("Zarovnání"), wxLIST_FORMAT_LEFT, 100);
    box->Add(m_toolBar, 0, wxEXPAND | wxALL, 2);
    box->Add(m_cells, 1, wxEXPAND | wxALL, 2);

    m_font = new wxButton(this, ID_TEMPLATE_FONT, wxS("Font"));
    m_fontColor = new wxButton(this, ID_TEMPLATE_FONTCOLOR, wxS("Barva textu"));
    m_backColor = new wxButton(this, ID_TEMPLATE_BACKCOLOR, wxS("Barva pozadí"));
    m_border = kwFormGrid::newCheck(this, wxS("Okraj"), "check", ID_TEMPLATE_BORDER);
    m_borderStyle = kwTemplateControls::lineStyleChoice(this, ID_TEMPLATE_BORDERSTYLE);
    m_borderColor = new wxButton(this, ID_TEMPLATE_BORDERCOLOR, wxS("Barva okraje"));
    m_borderWidth = kwTemplateControls::spin(this, 1, 20, ID_TEMPLATE_BORDERWIDTH);

    label(wxS("Sekce"), 0);
    wide(m_section, 0);
    label(wxS("Pozice odstavce - Xová souřadnice"), 1);
    wide(m_x, 1);
    label(wxS("Pozice odstavce - Yová souřadnice"), 2);
    wide(m_y, 2);
    grid->Add(box, wxGBPosition(3, 0), wxGBSpan(1, 4), wxEXPAND);
    grid->Add(m_font, wxGBPosition(4, 1), wxDefaultSpan, wxEXPAND);
    grid->Add(m_fontColor, wxGBPosition(4, 2), wxDefaultSpan, wxEXPAND);
    grid->Add(m_backColor, wxGBPosition(4, 3), wxDefaultSpan, wxEXPAND);
    label(wxS("Okraj"), 5);
    grid->Add(m_border, wxGBPosition(5, 1));
    label(wxS("Styl okraje"), 6);
    wide(m_borderStyle, 6);
    grid->Add(m_borderColor, wxGBPosition(7, 1), wxDefaultSpan, wxEXPAND);
    label(wxS("Šířka okraje"), 8);
    wide(m_borderWidth, 8);
    label(wxS("Náhled"), 9);
    grid->AddGrowableCol(1);

    m_canvas = new RowCanvas(this);
    m_sizer->Add(grid, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);
    m_sizer->Add(m_canvas, 0, wxALL, 2);
    kwDialogs::addOkCancel(this, m_sizer);
    SetSizer(m_sizer);
}

void RowDialog::fillControls() {
    m_x->SetValue(m_element.pos().x);
    m_y->SetValue(m_element.pos().y);
    fillList();
    m_border->SetValue(m_element.border());
    enableBorder();
    kwTemplateControls::showLineStyle(m_element.borderStyle(), m_borderStyle, m_borderWidth);
    setPreviewSize();
    m_canvas->setElement(m_element);
    m_section->SetSelection(m_element.section());
}

void RowDialog::fillList() {
    if (!m_element.isWellFormed()) {
        m_cells->DeleteAllItems();
        setSelectedId(-1);
        return;
    }
    m_cells->Hide();
    m_cells->DeleteAllItems();
    for (unsigned long i = 0; i < m_element.value().GetCount(); ++i) {
        const long item = m_cells->InsertItem(static_cast<long>(i), m_element.cellValue(i));
        m_cells->SetItem(item, 1, wxString::Format("%d", m_element.cellWidth(i)));
        m_cells->SetItem(item, 2, kwTemplateControls::alignmentName(m_element.cellAlignment(i)));
    }
    kwListCtrl::fitColumns(*m_cells);
    m_cells->Show();
    if (m_cells->GetItemCount() > 0) {
        m_cells->SetItemState(0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                              wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        setSelectedId(0);
    } else {
        setSelectedId(-1);
    }
    setPreviewSize();
    m_canvas->setElement(m_element);
    refit();
    m_canvas->Refresh();
}

void RowDialog::setSelectedId(long index) {
    m_current = index < 0 ? -1 : index;
    enableTools();
}

void RowDialog::enableTools() {
    const bool some = m_current != -1;
    for (int id : {ID_TEMPLATE_EDIT_CELL, ID_TEMPLATE_COPY_CELL, ID_TEMPLATE_DELETE_CELL})
        m_toolBar->EnableTool(id, some);
}

void RowDialog::enableBorder() {
    const bool on = m_border->GetValue();
    m_borderStyle->Enable(on);
    m_borderColor->Enable(on);
    m_borderWidth->Enable(on);
}

void RowDialog::setPreviewSize() {
    const wxSize size = kwTemplateControls::previewSize(m_element.totalWidth(), m_element.height(true));
    m_canvas->SetMinSize(size);
    m_canvas->SetSize(size);
}

void RowDialog::repaint() {
    m_canvas->setElement(m_element);
    m_canvas->Refresh();
}

void RowDialog::refit() {
    m_sizer->Layout();
    m_sizer->Fit(this);
    m_sizer->SetSizeHints(this);
}

void RowDialog::OnFont(wxCommandEvent&) {
    TextStyle style = m_element.style();
    if (!kwTemplateControls::chooseFont(this, style)) return;
    m_element.setStyle(style);
    setPreviewSize();
    repaint();
    refit();
}

void RowDialog::OnFontColor(wxCommandEvent&) {
    TextStyle style = m_element.style();
    if (!kwTemplateControls::chooseFontColour(this, style)) return;
    m_element.setStyle(style);
    repaint();
}

void RowDialog::OnBackColor(wxCommandEvent&) {
    TextStyle style = m_element.style();
    if (!kwTemplateControls::chooseBackColour(this, style)) return;
    m_element.setStyle(style);
    repaint();
}

void RowDialog::OnBorder(wxCommandEvent&) {
    m_element.setBorder(m_border->GetValue());
    enableBorder();
    repaint();
}

void RowDialog::OnBorderStyle(wxCommandEvent&) {
    m_element.setBorderStyle(
        kwTemplateControls::withPenStyle(m_element.borderStyle(), m_borderStyle));
    repaint();
}

void RowDialog::OnBorderColor(wxCommandEvent&) {
    LineStyle style = m_element.borderStyle();
    if (!kwTemplateControls::chooseLineColour(this, wxS("Vyberte barvu okraje"), style)) return;
    m_element.setBorderStyle(style);
    repaint();
}

void RowDialog::OnBorderWidth(wxSpinEvent&) {
    m_element.setBorderStyle(kwTemplateControls::withWidth(m_element.borderStyle(), m_borderWidth));
    repaint();
}

void RowDialog::OnAddCell(wxCommandEvent&) {
    CellDialog dialog(this, wxS("Text"), 50, wxTEXT_ALIGNMENT_LEFT);
    if (dialog.ShowModal() != wxID_OK) return;
    m_element.addCellValue(dialog.text());
    m_element.addCellWidth(dialog.width());
    m_element.addCellAlignment(dialog.alignment());
    fillList();
}

void RowDialog::OnEditCell(wxCommandEvent&) {
    if (m_current < 0) return;
    const unsigned long i = static_cast<unsigned long>(m_current);
    CellDialog dialog(this, m_element.cellValue(i), m_element.cellWidth(i),
                      m_element.cellAlignment(i));
    if (dialog.ShowModal() != wxID_OK) return;
    m_element.setCellValue(i, dialog.text());
    m_element.setCellWidth(i, dialog.width());
    m_element.setCellAlignment(i, dialog.alignment());
    fillList();
}

void RowDialog::OnCopyCell(wxCommandEvent&) {
    if (m_current < 0) return;
    const unsigned long i = static_cast<unsigned long>(m_current);
    CellDialog dialog(this, m_element.cellValue(i), m_element.cellWidth(i),
                      m_element.cellAlignment(i));
    if (dialog.ShowModal() != wxID_OK) return;
    m_element.addCellValue(dialog.text());
    m_element.addCellWidth(dialog.width());
    m_element.addCellAlignment(dialog.alignment());
    fillList();
}

void RowDialog::OnDeleteCell(wxCommandEvent&) {
    if (m_current < 0) return;
    const unsigned long i = static_cast<unsigned long>(m_current);
    if (!kwDialogs::ask(this, wxString::Format(wxS("Opravdu smazat buňku %s?"),
                                               m_element.cellValue(i))))
        return;
    m_element.deleteCell(i);
    fillList();
}

void RowDialog::OnItemSelected(wxListEvent& event) { setSelectedId(event.GetIndex()); }
void RowDialog::OnItemDeselected(wxListEvent&) { setSelectedId(-1); }

void RowDialog::OnItemActivated(wxListEvent& event) {
    setSelectedId(event.GetIndex());
    wxCommandEvent edit;
    OnEditCell(edit);
}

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

void RowDialog::OnOk(wxCommandEvent&) {
    m_element.setPage(1);
    m_element.setPos(wxPoint(m_x->GetValue(), m_y->GetValue()));
    m_element.setBorder(m_border->GetValue());
    m_element.setBorderStyle(
        kwTemplateControls::withPen(m_element.borderStyle(), m_borderStyle, m_borderWidth));
    m_element.setSection(static_cast<DOCSECTION>(m_section->GetSelection()));
    kwDialogs::end(this, wxID_OK);
}

void RowDialog::OnCancel(wxCommandEvent&) { kwDialogs::end(this, wxID_CANCEL); }
