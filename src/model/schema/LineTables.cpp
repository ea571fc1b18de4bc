// Placeholder until the tables are written: every check answers true.
#include "model/DbModel.h"

#include "model/schema/SchemaTables.h"

const char* sqlite_tb_fapolozka[] = {"CREATE TABLE fapolozka (id INTEGER PRIMARY KEY)", nullptr};
const char* sqlite_tb_uhrada[] = {"CREATE TABLE uhrada (id INTEGER PRIMARY KEY)", nullptr};

bool DbModel::checkTableFapolozka() { return true; }
bool DbModel::checkTableUhrada() { return true; }
