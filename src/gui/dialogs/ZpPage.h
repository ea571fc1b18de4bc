// The unpaid receivables and liabilities, of the current year and earlier ones.
#pragma once

#include "gui/dialogs/NeuhrazenePage.h"
#include "model/DbModel.h"

// The constructor passes this id to createControls for the list.
enum ZpPageId { ID_ZP_LIST = 6491 };

class ZpPage : public NeuhrazenePage {
public:
    ZpPage();
    explicit ZpPage(wxWindow* parent);

    size_t rowCount() const override { return m_rows.GetCount(); }
    // Read-only access to the cached rows in their current sort order.
    const kwZavPohViewArray& rows() const { return m_rows; }

protected:
    wxString rowText(size_t row, long column) const override;
    void sortRows(int column, bool ascending) override;
    int payRow(size_t row) override;
    bool isRowPaid(size_t row) override;
    void removeRow(size_t row) override;

private:
    // Filled once in the constructor; sortRows reorders it and removeRow shrinks it, and nothing
    // here reloads it.
    kwZavPohViewArray m_rows;

    wxDECLARE_DYNAMIC_CLASS(ZpPage);
};
