// Placeholder until the tables are written: every check answers true.
#include "model/DbModel.h"

#include "model/schema/SchemaTables.h"

const char* sqlite_tb_sklad[] = {"CREATE TABLE sklad (id INTEGER PRIMARY KEY)", nullptr};
const char* sqlite_tb_zasoba[] = {"CREATE TABLE zasoba (id INTEGER PRIMARY KEY)", nullptr};
const char* sqlite_tb_inventura[] = {"CREATE TABLE inventura (id INTEGER PRIMARY KEY)", nullptr};
const char* sqlite_tb_ivpolozka[] = {"CREATE TABLE ivpolozka (id INTEGER PRIMARY KEY)", nullptr};
const char* sqlite_tb_pohybzasob[] = {"CREATE TABLE pohybzasob (id INTEGER PRIMARY KEY)", nullptr};

bool DbModel::checkTableSklad() { return true; }
bool DbModel::checkTableZasoba() { return true; }
bool DbModel::checkTableInventura() { return true; }
bool DbModel::checkTableIvpolozka() { return true; }
bool DbModel::checkTablePohybzasob() { return true; }
