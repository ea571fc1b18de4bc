// The properties of a table row of a template: section, position, its cells
// (edited one by one in the cell dialog), the style they share and the border,
// with a live preview.
#pragma once

#include "print/TableRowElement.h"

#include <wx/dialog.h>

class RowCanvas;
class kwToolBar;
class wxBoxSizer;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxCommandEvent;
class wxListCtrl;
class wxListEvent;
class wxSpinCtrl;
class wxSpinEvent;

class RowDialog : public wxDialog {
public:
    RowDialog() = default;
    // A new row of two cells in the template's default style.
    RowDialog(wxWindow* parent, const TextStyle& style);
    RowDialog(wxWindow* parent, const TableRowElement& row);

    TableRowElement element() const { return m_element; }
    void setElement(const TableRowElement& row) { m_element = row; }
    void setPreviewSize();

protected:
    void createControls();
    void fillControls();
    void fillList();
    void setSelectedId(long index);
    void enableTools();
    void enableBorder();
    void repaint();
    void refit();

    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnFont(wxCommandEvent& event);
    void OnFontColor(wxCommandEvent& event);
    void OnBackColor(wxCommandEvent& event);
    void OnBorder(wxCommandEvent& event);
    void OnBorderStyle(wxCommandEvent& event);
    void OnBorderColor(wxCommandEvent& event);
    void OnBorderWidth(wxSpinEvent& event);
    void OnAddCell(wxCommandEvent& event);
    void OnEditCell(wxCommandEvent& event);
    void OnCopyCell(wxCommandEvent& event);
    void OnDeleteCell(wxCommandEvent& event);
    void OnItemSelected(wxListEvent& event);
    void OnItemDeselected(wxListEvent& event);
    void OnItemActivated(wxListEvent& event);
    void OnItemRightClick(wxListEvent& event);

    TableRowElement m_element;
    wxBoxSizer* m_sizer = nullptr;
    wxSpinCtrl* m_x = nullptr;
    wxSpinCtrl* m_y = nullptr;
    wxListCtrl* m_cells = nullptr;
    kwToolBar* m_toolBar = nullptr;
    RowCanvas* m_canvas = nullptr;
    wxButton* m_font = nullptr;
    wxButton* m_fontColor = nullptr;
    wxButton* m_backColor = nullptr;
    wxCheckBox* m_border = nullptr;
    wxChoice* m_borderStyle = nullptr;
    wxSpinCtrl* m_borderWidth = nullptr;
    wxButton* m_borderColor = nullptr;
    long m_current = -1;
    wxChoice* m_section = nullptr;

    wxDECLARE_DYNAMIC_CLASS(RowDialog);
    wxDECLARE_EVENT_TABLE();
};
