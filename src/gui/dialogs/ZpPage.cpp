/*
 * Backs the unpaid-documents page with a snapshot of the model's view of unpaid receivables and
 * liabilities. The base page calls these overrides with row indices into m_rows.
 */
#include "gui/dialogs/ZpPage.h"

#include "gui/dialogs/UhradaDialog.h"

wxIMPLEMENT_DYNAMIC_CLASS(ZpPage, wxPanel);

ZpPage::ZpPage() = default;

ZpPage::ZpPage(wxWindow* parent)
    : NeuhrazenePage(parent), m_rows(DbModel::instance()->neuhrazeneZavpohyView()) {
    createControls(ID_ZP_LIST);
}

wxString ZpPage::rowText(size_t row, long column) const { return cell(m_rows[row], column); }

void ZpPage::sortRows(int column, bool ascending) {
    DbModel::instance()->sortZavPohView(m_rows, static_cast<DbModel::FZPSort>(column), ascending);
}

// Returns the payment dialog's ShowModal result; the row in m_rows is not re-read here.
int ZpPage::payRow(size_t row) {
    UhradaDialog dialog(this, DbModel::instance()->getZavPoh(m_rows[row].id()));
    return dialog.ShowModal();
}

bool ZpPage::isRowPaid(size_t row) {
    return DbModel::instance()->isZavpohUhrazena(m_rows[row].id());
}

// Drops only the cached row; nothing in the model changes.
void ZpPage::removeRow(size_t row) { m_rows.RemoveAt(row); }
