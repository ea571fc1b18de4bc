// One list of the unpaid-document picker: the documents of one table that still wait for
// payment, sorted by the column the user clicks. Activating a row opens the payment of the
// document; a document paid in full leaves the list. The rows are read once, as the page is
// built.
#pragma once

#include "gui/lists/SortHeader.h"
#include "model/DbModel.h"

#include <wx/datetime.h>
#include <wx/panel.h>

class CellListCtrl;
class wxBoxSizer;
class wxListEvent;

class NeuhrazenePage : public wxPanel {
public:
    enum Column {
        COLUMN_DOKLAD = 0,
        COLUMN_POPIS = 1,
        COLUMN_PROTISTRANA = 2,
        COLUMN_VYSTAVENA = 3,
        COLUMN_SPLATNA = 4,
        COLUMN_CELKEM = 5,
        COLUMN_UHRADIT = 6,
        COLUMNS = 7
    };

    // Empty outside the rows and the columns.
    wxString getItemText(long item, long column) const;
    // Sorts the rows by the sort column and shows them.
    void updateData();
    virtual size_t rowCount() const = 0;

    const SortHeader& sortHeader() const { return m_sort; }
    CellListCtrl* list() const { return m_list; }

    void OnColumnClick(wxListEvent& event);
    void OnItemActivated(wxListEvent& event);

protected:
    NeuhrazenePage();
    explicit NeuhrazenePage(wxWindow* parent);

    // Called by the derived constructor once its rows are loaded.
    void createControls(int listId);

    // The text of a column of a FakturaView or ZavPohView row.
    template <class View> static wxString cell(const View& row, long column);

    virtual wxString rowText(size_t row, long column) const = 0;
    virtual void sortRows(int column, bool ascending) = 0;
    // Shows the payment dialog for the row's document; its modal result.
    virtual int payRow(size_t row) = 0;
    virtual bool isRowPaid(size_t row) = 0;
    virtual void removeRow(size_t row) = 0;

private:
    static wxString datum(const wxDateTime& date);
    static wxString castka(double value);

    wxBoxSizer* m_sizer;
    CellListCtrl* m_list;
    SortHeader m_sort;
};

template <class View> wxString NeuhrazenePage::cell(const View& row, long column) {
    switch (column) {
    case COLUMN_DOKLAD:
        return row.cislo();
    case COLUMN_POPIS:
        return row.popis();
    case COLUMN_PROTISTRANA:
        return row.protistrana();
    case COLUMN_VYSTAVENA:
        return datum(row.vystaveni());
    case COLUMN_SPLATNA:
        return datum(row.splatnost());
    case COLUMN_CELKEM:
        return castka(row.celkem());
    case COLUMN_UHRADIT:
        return castka(DbModel::nedoplatek(row.celkem(), row.kUhrade(), row.uhrazeno()));
    default:
        return wxEmptyString;
    }
}
