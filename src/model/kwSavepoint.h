// A SAVEPOINT that rolls back unless committed: a change made of several
// statements either stands whole or leaves nothing behind.
#pragma once

#include <wx/wxsqlite3.h>

class kwSavepoint {
public:
    explicit kwSavepoint(wxSQLite3Database& db);
    ~kwSavepoint();
    kwSavepoint(const kwSavepoint&) = delete;
    kwSavepoint& operator=(const kwSavepoint&) = delete;

    // Keeps the changes made since the savepoint was set.
    void commit();

private:
    wxSQLite3Database& m_db;
    wxString m_name;
    bool m_done;
    // The savepoint began the transaction: undoing it ends the transaction with nothing
    // written, where releasing it after a rollback would still write the file's header.
    bool m_outermost;
};
