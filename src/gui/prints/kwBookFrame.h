// What every book print does alike: the page header of the open firm's book of
// the current year and the texts of its cells.
#pragma once

#include "print/TextStyle.h"

#include <wx/datetime.h>
#include <wx/string.h>

#include <initializer_list>

class Table;
class kwPageSettings;

class kwBookFrame {
public:
    // Firm name left, the book's name centred, "Účetní rok N" right, rule on.
    static void setHeader(kwPageSettings& print, const wxString& book);
    // Appends the header cells (UTF-8 texts) in column order.
    static void addHeaders(Table& table, std::initializer_list<const char*> headers);
    // An amount as the books print it: kwutils::czechAmount.
    static wxString amount(double value);
    // As amount(), but empty for a sum that is exactly zero.
    static wxString total(double value);
    static wxString date(const wxDateTime& date);
    // The bold style of the totals rows.
    static TextStyle bold(double points = 8) { return TextStyle::plain(points, true); }
};
