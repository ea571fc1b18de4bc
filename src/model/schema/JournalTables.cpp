// Placeholder until the tables are written: every check answers true.
#include "model/DbModel.h"

#include "model/schema/SchemaTables.h"

const char* sqlite_tb_pokladna[] = {"CREATE TABLE pokladna (id INTEGER PRIMARY KEY)", nullptr};
const char* sqlite_tb_banka[] = {"CREATE TABLE banka (id INTEGER PRIMARY KEY)", nullptr};
const char* sqlite_tb_deniksloupec[] = {"CREATE TABLE deniksloupec (id INTEGER PRIMARY KEY)", nullptr};
const char* sqlite_tb_predkontace[] = {"CREATE TABLE predkontace (id INTEGER PRIMARY KEY)", nullptr};
const char* sqlite_tb_denik[] = {"CREATE TABLE denik (id INTEGER PRIMARY KEY)", nullptr};
const char* sqlite_tb_rada[] = {"CREATE TABLE rada (id INTEGER PRIMARY KEY)", nullptr};

bool DbModel::checkTablePokladna() { return true; }
bool DbModel::checkTableBanka() { return true; }
bool DbModel::checkTableDeniksloupec() { return true; }
bool DbModel::checkTablePredkontace() { return true; }
bool DbModel::checkTableDenik() { return true; }
bool DbModel::checkTableRada() { return true; }
