/*
 * Shared helpers of the book prints. They set the page header with the open firm's name, the
 * book's name and the current accounting year, and they format amounts, dates and header cells. An
 * invalid date prints as empty text.
 */
#include "gui/prints/kwBookFrame.h"

#include "kwutils.h"
#include "model/DbModel.h"
#include "print/Table.h"
#include "print/kwPageSettings.h"

void kwBookFrame::setHeader(kwPageSettings& print, const wxString& book) {
    DbModel* model = DbModel::instance();
    print.setHeaderLeftText(model->firma().nazev());
    print.setHeaderCenterText(book);
    print.setHeaderRightText(wxString::Format(wxS("Účetní rok %d"), model->currentRok()));
    print.setHeaderLine(true);
}

wxString kwBookFrame::amount(double value) { return kwutils::czechAmount(value); }

// Only an exact 0 is blanked; a small rounding residue still prints through czechAmount.
wxString kwBookFrame::total(double value) { return value == 0 ? wxString() : amount(value); }

wxString kwBookFrame::date(const wxDateTime& date) {
    return date.IsValid() ? date.FormatDate() : wxString();
}

// The header texts are UTF-8 literals, and FromUTF8 converts them so the Czech diacritics survive.
void kwBookFrame::addHeaders(Table& table, std::initializer_list<const char*> headers) {
    for (const char* header : headers)
        table.addCellToHeader(wxString::FromUTF8(header));
}
