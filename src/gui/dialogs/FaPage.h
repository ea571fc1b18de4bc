// The unpaid invoices, issued and received, of the current year and earlier ones.
#pragma once

#include "gui/dialogs/NeuhrazenePage.h"
#include "model/DbModel.h"

// The window id the constructor passes to createControls for the list.
enum FaPageId { ID_FA_LIST = 6490 };

class FaPage : public NeuhrazenePage {
public:
    FaPage();
    explicit FaPage(wxWindow* parent);

    // The row overrides take indexes below this count and index m_rows directly.
    size_t rowCount() const override { return m_rows.GetCount(); }
    const kwFakturaViewArray& rows() const { return m_rows; }

protected:
    wxString rowText(size_t row, long column) const override;
    void sortRows(int column, bool ascending) override;
    int payRow(size_t row) override;
    bool isRowPaid(size_t row) override;
    void removeRow(size_t row) override;

private:
    // Loaded once in the constructor. sortRows reorders it in place and removeRow shrinks it.
    kwFakturaViewArray m_rows;

    wxDECLARE_DYNAMIC_CLASS(FaPage);
};
