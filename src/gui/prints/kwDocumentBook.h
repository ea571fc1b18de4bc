// The table of the invoice and receivable/liability books: one row per
// document with its partner, dates, total, the amount still to pay and the
// currency. The two books differ only in their texts, query and payment sum.
#pragma once

#include "gui/prints/kwBookFrame.h"
#include "model/DbModel.h"
#include "print/Table.h"

#include <functional>
#include <memory>

class kwDocumentBook {
public:
    // headers: the eight header texts; paid: the amount paid on a document id.
    template <typename Array>
    static std::shared_ptr<Table> build(const wxArrayString& headers, const Array& documents,
                                        const std::function<double(int)>& paid) {
        auto table = std::make_shared<Table>(8);
        for (const wxString& header : headers)
            table->addCellToHeader(header);
        DbModel* model = DbModel::instance();
        for (size_t i = 0; i < documents.GetCount(); ++i) {
            const auto& doc = documents[i];
            table->addRow();
            table->addCell(doc.cislo());
            table->addCell(doc.popis());
            table->addCell(model->getKontakt(doc.protistranaid()).jmeno());
            table->addCell(kwBookFrame::date(doc.vystaveni()));
            table->addCell(kwBookFrame::date(doc.splatnost()));
            table->addCell(kwBookFrame::amount(doc.celkem()), wxTEXT_ALIGNMENT_RIGHT);
            table->addCell(kwBookFrame::amount(DbModel::nedoplatek(
                               doc.celkem(), model->kUhrade(doc), paid(doc.id()))),
                           wxTEXT_ALIGNMENT_RIGHT);
            table->addCell(model->zkratkaMena(doc.menaid()));
        }
        table->setColumnWidth(1, 50);
        table->setColumnWidth(2, 30);
        table->refreshCellsSize();
        return table;
    }
};
