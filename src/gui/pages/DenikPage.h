// The cash journal page: the current year's cash and bank entries together.
#pragma once

#include "gui/pages/kwDenikListPage.h"

enum DenikPageId {
    ID_DENIKPAGE_PRIJEM = 6055,
    ID_DENIKPAGE_VYDAJ = 6056,
    ID_DENIKPAGE_EDIT = 6057,
    ID_DENIKPAGE_COPY = 6058,
    ID_DENIKPAGE_DELETE = 6059,
    ID_DENIKPAGE_PRINT = 6060,
    ID_DENIKPAGE_EXPORT = 6061,
    ID_DENIKPAGE_LIST = 6062,
    ID_DENIKPAGE_PRINTDOKLAD = 6063,
    ID_DENIKPAGE_UHRADA = 6064,
    ID_DENIKPAGE_FILTER = 6065,
    ID_DENIKPAGE_FILTER_CLEAR = 6066,
};

class DenikPage : public kwDenikListPage {
public:
    // The description takes the spare width.
    static constexpr int POPIS_COLUMN = 3;

    explicit DenikPage(wxWindow* parent);

protected:
    kwDenikViewArray query() const override;
    std::unique_ptr<kwFilterDialog> filterDialog(const kwFilterArray& criteria) override;
    // The payment tool follows the unpaid documents of the whole database.
    void afterReload(bool hasRows) override;

private:
    // Asks for the form (list, simplified or full journal) and previews it.
    void printDenik();
};
