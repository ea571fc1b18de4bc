// Table arrays of the firm database: entry 0 is the table's CREATE TABLE,
// the entries after it its seed rows, a null entry ends the array. New
// databases, checks and rebuilds all run these texts and no other definition.
#pragma once

#include <wx/arrstr.h>

#include <initializer_list>

extern const char* sqlite_tb_version[];
extern const char* sqlite_tb_adresa[];
extern const char* sqlite_tb_kontakt[];
extern const char* sqlite_tb_firma[];
extern const char* sqlite_tb_obdobi[];
extern const char* sqlite_tb_dphsazba[];
extern const char* sqlite_tb_dphdruh[];
extern const char* sqlite_tb_mena[];
extern const char* sqlite_tb_kurz[];
extern const char* sqlite_tb_pokladna[];
extern const char* sqlite_tb_banka[];
extern const char* sqlite_tb_bankovniustav[];
extern const char* sqlite_tb_deniksloupec[];
extern const char* sqlite_tb_predkontace[];
extern const char* sqlite_tb_denik[];
extern const char* sqlite_tb_rada[];
extern const char* sqlite_tb_fatyp[];
extern const char* sqlite_tb_fauhrada[];
extern const char* sqlite_tb_faktura[];
extern const char* sqlite_tb_zavpoh[];
extern const char* sqlite_tb_sklad[];
extern const char* sqlite_tb_zasoba[];
extern const char* sqlite_tb_fapolozka[];
extern const char* sqlite_tb_uhrada[];
extern const char* sqlite_tb_odpiskupina[];
extern const char* sqlite_tb_majetek[];
extern const char* sqlite_tb_odpis[];
extern const char* sqlite_tb_settings[];
extern const char* sqlite_tb_smtp[];
extern const char* sqlite_tb_odeslany[];
extern const char* sqlite_tb_priznani[];
extern const char* sqlite_tb_ulozene[];
extern const char* sqlite_tb_inventura[];
extern const char* sqlite_tb_ivpolozka[];
extern const char* sqlite_tb_pohybzasob[];
extern const char* sqlite_tb_ridic[];
extern const char* sqlite_tb_phm[];
extern const char* sqlite_tb_cenaphm[];
extern const char* sqlite_tb_druhvozidla[];
extern const char* sqlite_tb_nahradakm[];
extern const char* sqlite_tb_vozidlo[];
extern const char* sqlite_tb_jizda[];

// The indexes of the firm database, each "CREATE INDEX IF NOT EXISTS"; a null entry ends it.
extern const char* sqlite_indexes[];

// The schema version a new database is written at.
extern const char* const SCHEMA_VERSION;

// True when some entry equals the text exactly (case counts).
bool hasString(const wxArrayString& list, const wxString& text);

// True when the table's column list lacks one of the names.
bool lacksAny(const wxArrayString& columns, std::initializer_list<const char*> names);

// SQL condition on a row: its column (read as an integer, NULL as 0) names no
// row of the parent. The parent's key is never NULL, so SQLite looks each
// value up in the parent's index instead of scanning the parent.
wxString pointsNowhere(const wxString& column, const wxString& parent,
                       const wxString& parentColumn);

// A name the file itself holds (a trigger, a column renamed by hand) as an SQL identifier:
// in double quotes, each quote inside doubled. Such names cannot be bound as values.
wxString quotedName(const wxString& name);

// The column part of a CREATE TABLE statement, without its FOREIGN KEY clauses:
// the definition of a table's temporary copy during a rebuild.
wxString columnDefinitions(const char* create);

// SQL condition that two amounts are the same: they differ by at most 1e-12,
// or by at most 1e-8 of the larger one (as kwutils::isSameDouble compares).
wxString sqlSameAmount(const wxString& a, const wxString& b);
