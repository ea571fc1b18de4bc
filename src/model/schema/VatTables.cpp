// Placeholder until the tables are written: every check answers true.
#include "model/DbModel.h"

#include "model/schema/SchemaTables.h"

const char* sqlite_tb_dphsazba[] = {"CREATE TABLE dphsazba (id INTEGER PRIMARY KEY)", nullptr};
const char* sqlite_tb_dphdruh[] = {"CREATE TABLE dphdruh (id INTEGER PRIMARY KEY)", nullptr};

bool DbModel::checkTableDphsazba() { return true; }
bool DbModel::checkTableDphdruh() { return true; }
