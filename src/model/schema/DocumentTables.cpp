// Placeholder until the tables are written: every check answers true.
#include "model/DbModel.h"

#include "model/schema/SchemaTables.h"

const char* sqlite_tb_fatyp[] = {"CREATE TABLE fatyp (id INTEGER PRIMARY KEY)", nullptr};
const char* sqlite_tb_fauhrada[] = {"CREATE TABLE fauhrada (id INTEGER PRIMARY KEY)", nullptr};
const char* sqlite_tb_faktura[] = {"CREATE TABLE faktura (id INTEGER PRIMARY KEY)", nullptr};
const char* sqlite_tb_zavpoh[] = {"CREATE TABLE zavpoh (id INTEGER PRIMARY KEY)", nullptr};

bool DbModel::checkTableFatyp() { return true; }
bool DbModel::checkTableFauhrada() { return true; }
bool DbModel::checkTableFaktura() { return true; }
bool DbModel::checkTableZavpoh() { return true; }
