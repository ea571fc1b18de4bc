// The book of the year's liabilities or receivables.
#pragma once

#include "print/TablePrint.h"

class KnihaZavpohPrint : public TablePrint {
public:
    // zavazek: liabilities; otherwise receivables.
    KnihaZavpohPrint(wxWindow* parent, bool zavazek);
    void createTable() override;

private:
    bool m_zavazek;
};
