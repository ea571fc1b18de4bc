// The stock page: the stock items with their quantities, values and warehouses.
#pragma once

#include "gui/pages/kwListPage.h"
#include "model/DbModel.h"

enum SkladPageId {
    ID_SKLADPAGE_PRIJEMKA = 6309,
    ID_SKLADPAGE_VYDEJKA = 6310,
    ID_SKLADPAGE_ADD = 6311,
    ID_SKLADPAGE_EDIT = 6312,
    ID_SKLADPAGE_COPY = 6313,
    ID_SKLADPAGE_DELETE = 6314,
    ID_SKLADPAGE_INVENTURA = 6315,
    ID_SKLADPAGE_PRINTBOOK = 6316,
    ID_SKLADPAGE_EXPORT = 6317,
    ID_SKLADPAGE_LIST = 6318,
    ID_SKLADPAGE_PRINTCARD = 6319,
    ID_SKLADPAGE_SKLADY = 6320,
    ID_SKLADPAGE_FILTER = 6321,
    ID_SKLADPAGE_FILTER_CLEAR = 6322,
};

class SkladPage : public kwListPage {
public:
    enum SColumn { CISLO, NAZEV, STAV, HODNOTA, SKLAD, COLUMNS };

    explicit SkladPage(wxWindow* parent);

    wxString getItemText(long row, long column) const override;
    size_t rowCount() const override { return m_rows.GetCount(); }
    static DbModel::ZSort columnToZasobaSort(int column);
    // The export's content: every stock item by card number, with its description.
    static wxString csv();

protected:
    void getData() override;
    void sortRows(int column, bool ascending) override;
    std::unique_ptr<kwFilterDialog> filterDialog(const kwFilterArray& criteria) override;
    void fillMenu(wxMenu& menu, bool rowSelected) override;
    void activateRow() override { editSelected(); }

private:
    // Asks for the first warehouse when the firm has none.
    void addZasoba();
    void editSelected();
    void copySelected();
    // A receipt or an issue of the selected item; an item with nothing in stock issues nothing.
    void pohyb(bool prijemka);
    // Tells what goes with the item (its movements, the link of invoice lines) before it asks.
    void deleteSelected();

    kwZasobaViewArray m_rows;
};
