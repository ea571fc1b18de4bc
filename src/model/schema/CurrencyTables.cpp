// Placeholder until the tables are written: every check answers true.
#include "model/DbModel.h"

#include "model/schema/SchemaTables.h"

const char* sqlite_tb_mena[] = {"CREATE TABLE mena (id INTEGER PRIMARY KEY)", nullptr};
const char* sqlite_tb_kurz[] = {"CREATE TABLE kurz (id INTEGER PRIMARY KEY)", nullptr};
const char* sqlite_tb_bankovniustav[] = {"CREATE TABLE bankovniustav (id INTEGER PRIMARY KEY)", nullptr};

bool DbModel::checkTableMena() { return true; }
bool DbModel::checkTableKurz() { return true; }
bool DbModel::checkTableBankovniustav() { return true; }
