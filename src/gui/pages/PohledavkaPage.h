// The receivables of the current year: their amounts to pay, due-date colours and the
// commands that record, pay and export them.
#pragma once

#include "gui/pages/kwZavPohListPage.h"

enum PohledavkaPageId {
    ID_POHLEDAVKAPAGE_ADD = 6274,
    ID_POHLEDAVKAPAGE_EDIT = 6275,
    ID_POHLEDAVKAPAGE_COPY = 6276,
    ID_POHLEDAVKAPAGE_DELETE = 6277,
    ID_POHLEDAVKAPAGE_PAY = 6278,
    ID_POHLEDAVKAPAGE_PRINTBOOK = 6279,
    ID_POHLEDAVKAPAGE_EXPORT = 6280,
    ID_POHLEDAVKAPAGE_LIST = 6281,
    ID_POHLEDAVKAPAGE_PRINTDOC = 6282,
    ID_POHLEDAVKAPAGE_PAYMENTS = 6283,
    ID_POHLEDAVKAPAGE_FILTER = 6284,
    ID_POHLEDAVKAPAGE_FILTER_CLEAR = 6285,
};

class PohledavkaPage : public kwZavPohListPage {
public:
    explicit PohledavkaPage(wxWindow* parent);

protected:
    std::unique_ptr<kwFilterDialog> filterDialog(const kwFilterArray& criteria) override;
};
