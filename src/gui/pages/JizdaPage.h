// The trip log: the trips ending in the current year with their vehicles and drivers.
#pragma once

#include "gui/pages/kwListPage.h"
#include "model/DbModel.h"

enum JizdaPageId {
    ID_JIZDAPAGE_ADD = 6323,
    ID_JIZDAPAGE_EDIT = 6324,
    ID_JIZDAPAGE_COPY = 6325,
    ID_JIZDAPAGE_DELETE = 6326,
    ID_JIZDAPAGE_PRINTBOOK = 6327,
    ID_JIZDAPAGE_EXPORT = 6328,
    ID_JIZDAPAGE_LIST = 6329,
    ID_JIZDAPAGE_PRINTJIZDA = 6330,
    ID_JIZDAPAGE_VOZIDLA = 6331,
    ID_JIZDAPAGE_NAHRADA = 6332,
    ID_JIZDAPAGE_FILTER = 6333,
    ID_JIZDAPAGE_FILTER_CLEAR = 6334,
};

class JizdaPage : public kwListPage {
public:
    enum JColumn { DATUM, CESTA, UCEL, KM, VOZIDLO, RIDIC, COLUMNS };

    explicit JizdaPage(wxWindow* parent);

    wxString getItemText(long row, long column) const override;
    size_t rowCount() const override { return m_rows.GetCount(); }
    static DbModel::JSort columnToJizdaSort(int column);
    // The export's content: every trip of the year in the view's order.
    static wxString csv();

protected:
    void getData() override;
    void sortRows(int column, bool ascending) override;
    std::unique_ptr<kwFilterDialog> filterDialog(const kwFilterArray& criteria) override;
    void fillMenu(wxMenu& menu, bool rowSelected) override;
    void activateRow() override { editSelected(); }

private:
    // Asks for the first vehicle when the firm has none.
    void addJizda();
    void editSelected();
    void copySelected();
    // The travel compensation of the selected trip.
    void nahrada();
    void deleteSelected();

    kwJizdaViewArray m_rows;
};
