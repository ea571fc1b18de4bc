// DbModel: currencies, exchange rates, journal entries, cash registers, bank
// accounts and bank codes.
#include "model/DbModel.h"

wxString DbModel::bicByKod(const wxString&) { return wxEmptyString; }
