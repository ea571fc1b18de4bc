/*
 * Prints the bank book as one table per account, in the order the model lists the accounts, under
 * a shared header.
 */
#include "gui/prints/BankaKnihaPrint.h"

#include "gui/prints/kwAccountBook.h"
#include "gui/prints/kwBookFrame.h"

BankaKnihaPrint::BankaKnihaPrint(wxWindow* parent)
    : MultiTablePrint(parent, wxS("Bankovní kniha")) {
    createTable();
}

void BankaKnihaPrint::createTable() {
    kwBookFrame::setHeader(*this, wxS("Bankovní kniha"));
    DbModel* model = DbModel::instance();
    const kwBankaArray banky = model->banky();
    for (size_t i = 0; i < banky.GetCount(); ++i) {
        const Banka& b = banky[i];
        const wxString caption =
            b.zkratka() + ", " + b.popis() + ", " + model->zkratkaMena(b.menaid());
        // Each table is built from the balance getBankaZustatek gives for the account and from the
        // account's journal entries. The second argument is true for every account whose currency
        // id is not 1.
        m_tables->push_back(kwAccountBook::build(caption, b.menaid() != 1,
                                                 model->getBankaZustatek(b.id()),
                                                 model->denikBankaById(b.id()), true));
    }
}
