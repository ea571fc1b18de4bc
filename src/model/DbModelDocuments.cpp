// DbModel: invoices, receivables and liabilities, their lines and payments,
// VAT rates and VAT kinds.
#include "model/DbModel.h"

#include "kwClock.h"

bool DbModel::hasFaktura(int) { return false; }
bool DbModel::hasZavPoh(int) { return false; }
wxDateTime DbModel::getFakturaDuzp(int) { return kwClock::today(); }
wxDateTime DbModel::getZavPohDuzp(int) { return kwClock::today(); }
