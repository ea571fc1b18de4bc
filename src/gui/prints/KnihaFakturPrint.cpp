/*
 * Builds the invoice book, for issued or for received invoices, as one table through the shared
 * document-book builder. The builder gets the headers, the model's invoice list and a function
 * that returns the amount paid for an invoice id.
 */
#include "gui/prints/KnihaFakturPrint.h"

#include "gui/prints/kwDocumentBook.h"

KnihaFakturPrint::KnihaFakturPrint(wxWindow* parent, bool vydane)
    : TablePrint(parent, wxS("Kniha faktur")), m_vydane(vydane) {
    createTable();
}

void KnihaFakturPrint::createTable() {
    kwBookFrame::setHeader(*this, wxS("Kniha faktur"));
    wxArrayString headers;
    // Only the third header changes: it names the customer for issued invoices and the supplier
    // for received ones.
    for (const char* h : {"Doklad", "Popis", m_vydane ? "Odběratel" : "Dodavatel", "Vystavena",
                          "Splatná", "Celkem", "Uhradit", "Měna"})
        headers.Add(wxString::FromUTF8(h));
    DbModel* model = DbModel::instance();
    // The lambda keeps the model pointer and asks it for each invoice's paid amount.
    m_table = kwDocumentBook::build(headers, m_vydane ? model->vystavene() : model->prijate(),
                                    [model](int id) { return model->uhrazenoByFakturaId(id); });
}
