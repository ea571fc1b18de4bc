// What the journal, cash-register and bank pages share: rows of journal entries, their
// columns chosen from one set, the entry dialog for new, edited and copied entries, the
// delete question and the export of the page's book.
#pragma once

#include "gui/pages/kwListPage.h"
#include "model/DbModel.h"

class kwDenikListPage : public kwListPage {
public:
    // The values a column of a journal list can show.
    enum Field { DATUM, DOKLAD, KOD, VYPIS, TYP, POPIS, CASTKA };

    wxString getItemText(long row, long column) const override;
    size_t rowCount() const override { return m_rows.GetCount(); }
    const DenikView& row(size_t i) const { return m_rows[i]; }
    // The model's sort key of a column; key 0 (date) outside the columns.
    DbModel::DSort columnToDenikSort(int column) const;
    // The export's content: header and every row the page's query gives, in its order.
    wxString csv() const;

    // The page's ids; uhrada and seznam are -1 on the pages without them.
    struct Ids {
        int prijem, vydaj, uhrada, edit, copy, del, printDoc, printBook, exportCsv, seznam, list,
            filter, filterClear;
    };

protected:
    // fields: the page's columns, left to right; criterion i tests column i's value.
    // pokladna and banka: where the page books a new entry (neither: the dialog asks).
    kwDenikListPage(wxWindow* parent, NAVIGATION navigation, const kwFilterArray& criteria,
                    std::vector<Field> fields, bool pokladna, bool banka);

    // The page's rows as the model gives them.
    virtual kwDenikViewArray query() const = 0;

    void getData() override;
    void sortRows(int column, bool ascending) override;
    void activateRow() override { editSelected(); }
    void fillMenu(wxMenu& menu, bool rowSelected) override;

    // Builds the toolbar and the list and binds the entry commands and the export. kniha
    // names the book in the tooltips ("deník"), seznam the list tool's tooltip.
    void createPage(const std::set<int>& codes, const Ids& ids, const wxString& kniha,
                    const wxString& seznam, int resizeColumn);

    wxString header(int column) const;
    // The list's columns: the amount right-aligned, every width automatic.
    std::vector<Column> columns() const;
    void newEntry(bool prijem);
    void editSelected();
    void copySelected();
    void deleteSelected();
    // Whether the row's entry prints as a cash voucher (else a bank voucher): the journal
    // page asks whether the row's register-or-account code is a cash register's.
    virtual bool pokladniDoklad(const Denik& denik) const;
    // The voucher of the selected entry, in a preview from which it prints.
    void printDoklad();

private:
    wxString cell(const DenikView& row, Field field, bool export_) const;
    bool passes(const DenikView& row) const;

    std::vector<Field> m_fields;
    Ids m_menuIds{};
    bool m_pokladna;
    bool m_banka;
    kwDenikViewArray m_rows;
};
