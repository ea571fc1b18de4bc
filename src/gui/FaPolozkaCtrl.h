// The line list of a document editor: a virtual list whose cells the editor serves.
#pragma once

#include "gui/lists/kwListCtrl.h"

class FaPolozka;
class wxDateTime;

class FaPolozkaCtrl : public kwListCtrl {
public:
    // What the list asks its editor for each cell; -1 as an image is none.
    class Owner {
    public:
        virtual wxString getPolozkaText(long row, long column) const = 0;
        virtual int getPolozkaImage(long row, long column) const = 0;

    protected:
        ~Owner() = default;
    };

    // The column of the stock mark.
    static const long COLUMN_SKLADOVA = 5;

    FaPolozkaCtrl(Owner* owner, wxWindow* parent, int id);

    void CreateColumns();

    // The text of the line in a column of the list: description, quantity, unit, unit
    // price without VAT (its VAT taken out by the rule of the document's VAT date), total;
    // the stock column has a picture only. Amounts are written with a decimal comma.
    static wxString polozkaText(const FaPolozka& polozka, long column, const wxDateTime& datumDph);

protected:
    wxListItemAttr* OnGetItemAttr(long item) const override;
    wxString OnGetItemText(long item, long column) const override;
    int OnGetItemColumnImage(long item, long column) const override;

private:
    Owner* m_owner;
};
