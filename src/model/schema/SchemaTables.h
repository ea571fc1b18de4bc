// Table arrays of the firm database: entry 0 is the table's CREATE TABLE,
// the entries after it its seed rows, a null entry ends the array. New
// databases, checks and rebuilds all run these texts and no other definition.
#pragma once

#include <wx/arrstr.h>

extern const char* sqlite_tb_version[];
extern const char* sqlite_tb_adresa[];
extern const char* sqlite_tb_kontakt[];
extern const char* sqlite_tb_firma[];
extern const char* sqlite_tb_obdobi[];
extern const char* sqlite_tb_settings[];
extern const char* sqlite_tb_smtp[];
extern const char* sqlite_tb_odeslany[];
extern const char* sqlite_tb_priznani[];
extern const char* sqlite_tb_ulozene[];

// The schema version a new database is written at.
extern const char* const SCHEMA_VERSION;

// True when some entry equals the text exactly (case counts).
bool hasString(const wxArrayString& list, const wxString& text);
