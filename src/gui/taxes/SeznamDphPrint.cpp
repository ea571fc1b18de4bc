/*
 * Builds the landscape print preview of the VAT document list. The page header carries the firm
 * name, the title and the period label. Each group of return lines from kwDphSeznam adds one table
 * for each section of its block. A month or quarter is turned into its first and last day here,
 * while a range is used as given. Each table has six document columns, then base, VAT and rate for
 * each rate of the section's layout, with the last layout entry reduced to its base, and finally
 * the document total.
 */
#include "gui/taxes/SeznamDphPrint.h"

#include "kwutils.h"
#include "model/DbModel.h"
#include "model/kwDphSeznam.h"

namespace {

// Serves both as the print title and as the centre text of the page header.
const wxString TITLE = wxS("Seznam dokladů DPH");
// The description wraps in a column of this width (mm); the others fit their widest cell.
constexpr int POPIS_MM = 30;

wxString castka(double value) { return kwutils::czechAmount(value); }

// The table has 3n+5 columns: six fixed headers, three for each of the first n-1 layout entries
// and two for the last. A layout of three rates gives 6+6+2 = 14, the same number of cells each
// row in createTableForRadky adds.
Table newTable(const kwDphForDokladArray& layout, const wxString& caption) {
    const int n = static_cast<int>(layout.GetCount());
    Table table(3 * n + 5);
    table.setTableTitle(TableTitle(caption, wxTEXT_ALIGNMENT_LEFT, TextStyle::plain(12)));
    for (const wchar_t* header : {L"Doklad", L"DUZP", L"DPPD", L"Popis", L"Zdroj", L"DIČ"})
        table.addCellToHeader(header);
    for (int i = 0; i < n; ++i) {
        if (i == n - 1) {
            table.addCellToHeader(wxS("Základ DPH 0%"));
            table.addCellToHeader(wxS("Celkem"));
        } else {
            table.addCellToHeader(wxS("Základ"));
            table.addCellToHeader(wxS("DPH"));
            table.addCellToHeader(wxS("Sazba"));
        }
    }
    return table;
}

} // namespace

SeznamDphPrint::SeznamDphPrint(wxWindow* parent, int month, int quarter, int year)
    : MultiTablePrint(parent, TITLE) {
    landscape();
    // Months are 0-based indexes, as in the dialog. The last day comes from the length of the last
    // month, so February 2024 ends on the 29th.
    const int first = month != 0 ? month - 1 : kwutils::ctvrtletiMesicStart(quarter);
    const int last = month != 0 ? month - 1 : kwutils::ctvrtletiMesicEnd(quarter);
    const wxDateTime from(1, static_cast<wxDateTime::Month>(first), year);
    const auto lastMonth = static_cast<wxDateTime::Month>(last);
    const wxDateTime to(wxDateTime::GetNumberOfDays(lastMonth, year), lastMonth, year);
    // The label is the month or quarter name followed by "/" and the year.
    const wxString period =
        (month != 0 ? kwutils::mesicString(month) : kwutils::ctvrtletiString(quarter)) +
        wxString::Format("/%d", year);
    createTable(period, from, to);
}

SeznamDphPrint::SeznamDphPrint(wxWindow* parent, const wxDateTime& from, const wxDateTime& to)
    : MultiTablePrint(parent, TITLE) {
    landscape();
    createTable(from.FormatDate() + "-" + to.FormatDate(), from, to);
}

void SeznamDphPrint::landscape() { m_orientation = wxLANDSCAPE; }

void SeznamDphPrint::createTable(const wxString& period, const wxDateTime& from,
                                 const wxDateTime& to) {
    setHeaderLeftText(DbModel::instance()->firma().nazev());
    setHeaderCenterText(TITLE);
    setHeaderRightText(period);
    setHeaderLine(true);
    for (const kwDphSeznam::Skupina& skupina : kwDphSeznam::skupiny())
        createTableForRadky(wxSplit(skupina.klice, '|', '\\'), from, to, skupina.titul,
                            skupina.radek);
}

void SeznamDphPrint::createTableForRadky(const wxArrayString& keys, const wxDateTime& from,
                                         const wxDateTime& to, const wxString& title,
                                         const wxString& radek) {
    kwDphSeznam::Skupina skupina{wxJoin(keys, '|', '\\'), radek, title};
    const kwDphSeznam::Blok blok = kwDphSeznam::blok(*DbModel::instance(), skupina, from, to);
    // The caption's third line says whether the block holds received or made supplies, chosen by
    // blok.prijate.
    const wxString caption = title + "\n" + radek + "\n" +
                             (blok.prijate ? wxS("Přijaté plnění") : wxS("Uskutečněné plnění"));
    // A block with no section adds no table, so a group without documents leaves nothing in the
    // preview.
    for (const kwDphSeznam::Sekce& sekce : blok.sekce) {
        Table table = newTable(sekce.layout, caption);
        const size_t n = sekce.layout.GetCount();
        for (size_t i = 0; i < sekce.doklady.GetCount(); ++i) {
            const DphDoklad& doklad = sekce.doklady[i];
            table.addRow();
            table.addCell(doklad.cislo());
            table.addCell(doklad.duzp().FormatDate());
            table.addCell(doklad.dppd().FormatDate());
            table.addCell(doklad.popis());
            table.addCell(doklad.zdroj());
            table.addCell(doklad.dic());
            const kwDphForDokladArray dph = doklad.dph();
            for (size_t j = 0; j < n; ++j) {
                // Every row has one cell per column, also for a shorter layout.
                const bool has = j < dph.GetCount();
                // Every layout entry gets a base cell, but only the entries before the last also
                // get VAT and rate cells, matching the "Základ DPH 0%" header of the last column
                // group.
                table.addCell(has ? castka(dph[j].zaklad()) : wxString(), wxTEXT_ALIGNMENT_RIGHT);
                if (j + 1 < n) {
                    table.addCell(has ? castka(dph[j].dph()) : wxString(), wxTEXT_ALIGNMENT_RIGHT);
                    table.addCell(has ? wxString::Format("%d%%", dph[j].sazba()) : wxString(),
                                  wxTEXT_ALIGNMENT_RIGHT);
                }
            }
            // Six fixed cells, 3(n-1)+1 rate cells and this total give 3n+5 cells per row, which
            // equals the table's column count.
            table.addCell(castka(doklad.celkem()), wxTEXT_ALIGNMENT_RIGHT);
        }
        table.setColumnWidth(3, POPIS_MM);
        // A split list repeats the document and its date, and keeps each rate's base, VAT
        // and rate on one page.
        table.setKeyColumns({0, 1});
        // For rate j, columns 6+3j to 8+3j hold its base, VAT and rate, so j=0 keeps columns 6 to
        // 8 together. The last entry has only a base, hence the j+1 < n bound.
        for (size_t j = 0; j + 1 < n; ++j)
            table.keepTogether(static_cast<int>(6 + 3 * j), static_cast<int>(8 + 3 * j));
        // Cell sizes are recomputed after the width and the groupings are set, and before the
        // table is copied into the print's list.
        table.refreshCellsSize();
        tables().push_back(table);
    }
}
