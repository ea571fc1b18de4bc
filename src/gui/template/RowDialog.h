// The properties of a table row of a template: section, position, its cells
// (edited one by one in the cell dialog), the style they share and the border,
// with a live preview.
#pragma once

#include "gui/template/RowCanvas.h"
#include "gui/template/kwElementDialog.h"
#include "print/TableRowElement.h"

class CellDialog;
class kwToolBar;
class wxListCtrl;
class wxListEvent;

class RowDialog : public kwElementDialogOf<TableRowElement, RowCanvas> {
public:
    // A new row of two cells in the template's default style.
    RowDialog(wxWindow* parent, const TextStyle& style);
    RowDialog(wxWindow* parent, const TableRowElement& row);

protected:
    void createControls() override;
    void fillControls() override;
    void fillList();
    void setSelectedId(long index);
    void enableTools();
    // The cell dialog's values after the last cell.
    void appendCell(const CellDialog& dialog);
    // The cell dialog over the selected cell; on OK its values replace the cell, or
    // follow the last one as a copy.
    void editCurrent(bool replace);
    void store() override;
    int previewWidthMm() const override { return m_element.totalWidth(); }

    void OnAddCell(wxCommandEvent& event);
    void OnEditCell(wxCommandEvent& event);
    void OnCopyCell(wxCommandEvent& event);
    void OnDeleteCell(wxCommandEvent& event);
    void OnItemSelected(wxListEvent& event);
    void OnItemDeselected(wxListEvent& event);
    void OnItemActivated(wxListEvent& event);
    void OnItemRightClick(wxListEvent& event);

    wxListCtrl* m_cells = nullptr;
    kwToolBar* m_toolBar = nullptr;
    long m_current = -1;
};
