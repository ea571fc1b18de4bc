// The journals SQLite keeps beside a database file: the rollback journal "<file>-journal"
// and the write-ahead log "<file>-wal". When SQLite opens the database it replays a journal
// it finds there into the file, whatever database the journal was written for. These read
// the headers of both files, before SQLite does, to tell a journal that cannot be the
// database's own, and the database's own header, to tell a database of another program.
#pragma once

#include <wx/string.h>

#include <cstdint>

namespace kwSqliteJournals {

// The endings SQLite gives the two journals' names.
extern const char* const SUFFIXES[2];

// The file SQLite names the journals after: the database's path with every link resolved,
// as SQLite resolves it; the path itself when it does not exist.
wxString journalBase(const wxString& database);

// Whether the journal journalBase(database) + suffix is there and SQLite would take it for
// the database's, while it cannot have been written for it:
// - a write-ahead log with frames, beside a database that is missing, empty or not in
//   write-ahead mode, or whose page size differs from the log's; or one with no log's header;
// - a rollback journal SQLite would roll back (its first byte is not zero), beside a database
//   that is missing or empty, whose page size differs from the journal's; or one with no
//   journal's header or an impossible sector size.
// A journal the database's own program left (a crash in the middle of a change) always
// passes; one of another database with the same page size and mode is not told apart.
bool isForeign(const wxString& database, const char* suffix);
// Whether either journal of the database is foreign.
bool hasForeignJournal(const wxString& database);

// The application id the database file's header states, as the file stands: 0 for a file
// that no program marked as its own, or that is no database.
uint32_t applicationId(const wxString& database);

// An SQLite URI (to open with the URI flag) that reads the database file as it stands,
// without the journals beside it and without locks: for a read that must not take in the
// pages of another database's journal.
wxString fileAloneUri(const wxString& database);

} // namespace kwSqliteJournals
