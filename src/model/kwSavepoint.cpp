/*
 * Sets a uniquely named savepoint; commit releases it, and destruction without commit undoes it,
 * logging any failure instead of throwing from the destructor.
 */
#include "model/kwSavepoint.h"

#include <wx/log.h>

kwSavepoint::kwSavepoint(wxSQLite3Database& db)
    : m_db(db), m_done(false), m_outermost(db.GetAutoCommit()) {
    // Names are unique so that nested savepoints never release each other.
    static unsigned counter = 0;
    m_name = wxString::Format("kw_sp_%u", ++counter);
    m_db.Savepoint(m_name);
}

kwSavepoint::~kwSavepoint() {
    if (m_done) return;
    try {
        if (m_outermost) {
            m_db.Rollback();
        } else {
            // Rolling back to a savepoint leaves it open, so it is released as well.
            m_db.Rollback(m_name);
            m_db.ReleaseSavepoint(m_name);
        }
    } catch (wxSQLite3Exception& e) {
        wxLogDebug(wxS("Chyba při návratu změn: %s"), e.GetMessage());
    }
}

void kwSavepoint::commit() {
    m_db.ReleaseSavepoint(m_name);
    m_done = true;
}
