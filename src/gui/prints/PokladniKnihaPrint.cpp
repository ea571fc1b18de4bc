/*
 * Builds the cash book as one table per cash register through the shared account-book builder.
 * Each register's table is captioned with its abbreviation, description and currency. The builder
 * also gets the register's balance and its journal entries, and each table is pushed onto
 * m_tables.
 */
#include "gui/prints/PokladniKnihaPrint.h"

#include "gui/prints/kwAccountBook.h"
#include "gui/prints/kwBookFrame.h"

PokladniKnihaPrint::PokladniKnihaPrint(wxWindow* parent)
    : MultiTablePrint(parent, wxS("Pokladní kniha")) {
    createTable();
}

void PokladniKnihaPrint::createTable() {
    kwBookFrame::setHeader(*this, wxS("Pokladní kniha"));
    DbModel* model = DbModel::instance();
    const kwPokladnaArray pokladny = model->pokladny();
    for (size_t i = 0; i < pokladny.GetCount(); ++i) {
        const Pokladna& p = pokladny[i];
        // The caption joins the register's abbreviation, its description and the abbreviation of
        // its currency, separated by commas.
        const wxString caption =
            p.zkratka() + ", " + p.popis() + ", " + model->zkratkaMena(p.menaid());
        // The second argument is true whenever the register's currency id is not 1. The register's
        // balance and its journal entries are fetched by its id.
        m_tables->push_back(kwAccountBook::build(caption, p.menaid() != 1,
                                                 model->getPokladnaZustatek(p.id()),
                                                 model->denikPokladnaById(p.id()), false));
    }
}
