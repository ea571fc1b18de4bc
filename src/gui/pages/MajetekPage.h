// The fixed-asset register: the assets acquired up to the current year with their residual
// values, retired ones in red.
#pragma once

#include "gui/pages/kwListPage.h"
#include "model/DbModel.h"

enum MajetekPageId {
    ID_MAJETEKPAGE_ADD = 6298,
    ID_MAJETEKPAGE_EDIT = 6299,
    ID_MAJETEKPAGE_COPY = 6300,
    ID_MAJETEKPAGE_DELETE = 6301,
    ID_MAJETEKPAGE_ODPISY = 6302,
    ID_MAJETEKPAGE_PRINTBOOK = 6303,
    ID_MAJETEKPAGE_EXPORT = 6304,
    ID_MAJETEKPAGE_LIST = 6305,
    ID_MAJETEKPAGE_PRINTCARD = 6306,
    ID_MAJETEKPAGE_FILTER = 6307,
    ID_MAJETEKPAGE_FILTER_CLEAR = 6308,
};

class MajetekPage : public kwListPage {
public:
    enum MColumn { CISLO, NAZEV, TYP, ODPIS, PORIZEN, CENA, ZUSTATEK, COLUMNS };

    explicit MajetekPage(wxWindow* parent);

    wxString getItemText(long row, long column) const override;
    wxListItemAttr* getItemAttr(long row) const override;
    size_t rowCount() const override { return m_rows.GetCount(); }
    static DbModel::MSort columnToMajetekSort(int column);
    // The export's content: every asset up to the current year, by inventory number.
    static wxString csv();

protected:
    void getData() override;
    void sortRows(int column, bool ascending) override;
    std::unique_ptr<kwFilterDialog> filterDialog(const kwFilterArray& criteria) override;
    void fillMenu(wxMenu& menu, bool rowSelected) override;
    void activateRow() override { editSelected(); }

private:
    void editSelected();
    void copySelected();
    void deleteSelected();

    kwMajetekViewArray m_rows;
};
