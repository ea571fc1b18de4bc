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
};
