/*
 * Feeds a NeuhrazenePage from the model's unpaid-invoice view, which is kept here as m_rows.
 * Sorting casts the column index to DbModel::FZPSort, so the columns must follow that order.
 * Paying opens UhradaDialog on the stored invoice, and removeRow drops one row.
 */
#include "gui/dialogs/FaPage.h"

#include "gui/dialogs/UhradaDialog.h"

wxIMPLEMENT_DYNAMIC_CLASS(FaPage, wxPanel);

FaPage::FaPage() = default;

FaPage::FaPage(wxWindow* parent)
    : NeuhrazenePage(parent), m_rows(DbModel::instance()->neuhrazeneFakturyView()) {
    createControls(ID_FA_LIST);
}

wxString FaPage::rowText(size_t row, long column) const { return cell(m_rows[row], column); }

void FaPage::sortRows(int column, bool ascending) {
    DbModel::instance()->sortFakturyView(m_rows, static_cast<DbModel::FZPSort>(column), ascending);
}

int FaPage::payRow(size_t row) {
    UhradaDialog dialog(this, DbModel::instance()->getFaktura(m_rows[row].id()));
    return dialog.ShowModal();
}

bool FaPage::isRowPaid(size_t row) {
    return DbModel::instance()->isFakturaUhrazena(m_rows[row].id());
}

void FaPage::removeRow(size_t row) { m_rows.RemoveAt(row); }
