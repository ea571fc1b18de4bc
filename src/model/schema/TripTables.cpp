// Placeholder until the tables are written: every check answers true.
#include "model/DbModel.h"

#include "model/schema/SchemaTables.h"

const char* sqlite_tb_ridic[] = {"CREATE TABLE ridic (id INTEGER PRIMARY KEY)", nullptr};
const char* sqlite_tb_phm[] = {"CREATE TABLE phm (id INTEGER PRIMARY KEY)", nullptr};
const char* sqlite_tb_cenaphm[] = {"CREATE TABLE cenaphm (id INTEGER PRIMARY KEY)", nullptr};
const char* sqlite_tb_druhvozidla[] = {"CREATE TABLE druhvozidla (id INTEGER PRIMARY KEY)", nullptr};
const char* sqlite_tb_nahradakm[] = {"CREATE TABLE nahradakm (id INTEGER PRIMARY KEY)", nullptr};
const char* sqlite_tb_vozidlo[] = {"CREATE TABLE vozidlo (id INTEGER PRIMARY KEY)", nullptr};
const char* sqlite_tb_jizda[] = {"CREATE TABLE jizda (id INTEGER PRIMARY KEY)", nullptr};

bool DbModel::checkTableRidic() { return true; }
bool DbModel::checkTablePhm() { return true; }
bool DbModel::checkTableCenaphm() { return true; }
bool DbModel::checkTableDruhVozidla() { return true; }
bool DbModel::checkTableNahradakm() { return true; }
bool DbModel::checkTableVozidlo() { return true; }
bool DbModel::checkTableJizda() { return true; }
