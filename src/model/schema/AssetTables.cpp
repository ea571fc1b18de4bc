// Placeholder until the tables are written: every check answers true.
#include "model/DbModel.h"

#include "model/schema/SchemaTables.h"

const char* sqlite_tb_odpiskupina[] = {"CREATE TABLE odpiskupina (id INTEGER PRIMARY KEY)", nullptr};
const char* sqlite_tb_majetek[] = {"CREATE TABLE majetek (id INTEGER PRIMARY KEY)", nullptr};
const char* sqlite_tb_odpis[] = {"CREATE TABLE odpis (id INTEGER PRIMARY KEY)", nullptr};

bool DbModel::checkTableOdpiskupina() { return true; }
bool DbModel::checkTableMajetek() { return true; }
bool DbModel::checkTableOdpis() { return true; }
