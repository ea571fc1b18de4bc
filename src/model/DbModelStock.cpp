// DbModel: warehouses, stock items, movements and their valuation.
#include "model/DbModel.h"

void DbModel::updateStavZasob(int) {
    // The stock tables and their valuation are not part of the schema yet;
    // until they are there is no stock state to recompute.
}
