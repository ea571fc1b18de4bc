// The received invoices of the current year: their amounts to pay, due-date colours and the
// commands that record, pay and export them.
#pragma once

#include "gui/pages/kwFakturaListPage.h"

enum PrijataPageId {
    ID_PRIJATAPAGE_ADD = 6262,
    ID_PRIJATAPAGE_EDIT = 6263,
    ID_PRIJATAPAGE_COPY = 6264,
    ID_PRIJATAPAGE_DELETE = 6265,
    ID_PRIJATAPAGE_PAY = 6266,
    ID_PRIJATAPAGE_PRINTBOOK = 6267,
    ID_PRIJATAPAGE_EXPORT = 6268,
    ID_PRIJATAPAGE_LIST = 6269,
    ID_PRIJATAPAGE_PRINTDOC = 6270,
    ID_PRIJATAPAGE_PAYMENTS = 6271,
    ID_PRIJATAPAGE_FILTER = 6272,
    ID_PRIJATAPAGE_FILTER_CLEAR = 6273,
};

class PrijataPage : public kwFakturaListPage {
public:
    explicit PrijataPage(wxWindow* parent);

protected:
    std::unique_ptr<kwFilterDialog> filterDialog(const kwFilterArray& criteria) override;
};
