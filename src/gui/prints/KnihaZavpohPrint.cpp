/*
 * Builds the book of liabilities or of receivables as one table through the shared document-book
 * builder. The builder gets the headers, the model's matching list and a function that returns the
 * amount paid for an item id.
 */
#include "gui/prints/KnihaZavpohPrint.h"

#include "gui/prints/kwDocumentBook.h"

namespace {
// The same title is used for the print's name and for its header, so the two always agree.
wxString titleOf(bool zavazek) { return zavazek ? wxS("Kniha závazků") : wxS("Kniha pohledávek"); }
} // namespace

KnihaZavpohPrint::KnihaZavpohPrint(wxWindow* parent, bool zavazek)
    : TablePrint(parent, titleOf(zavazek)), m_zavazek(zavazek) {
    createTable();
}

void KnihaZavpohPrint::createTable() {
    kwBookFrame::setHeader(*this, titleOf(m_zavazek));
    wxArrayString headers;
    // The flag changes only the grammatical gender of the issue and due headers, masculine for
    // liabilities and feminine for receivables.
    for (const char* h : {"Doklad", "Popis", "Protistrana", m_zavazek ? "Vystaven" : "Vystavena",
                          m_zavazek ? "Splatný" : "Splatná", "Celkem", "Uhradit", "Měna"})
        headers.Add(wxString::FromUTF8(h));
    DbModel* model = DbModel::instance();
    // The lambda keeps the model pointer and asks it for each item's paid amount.
    m_table = kwDocumentBook::build(headers, m_zavazek ? model->zavazky() : model->pohledavky(),
                                    [model](int id) { return model->uhrazenoByZavpohId(id); });
}
