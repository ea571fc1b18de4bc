// Keeps the firm-file settings (back-end, registered firms, open file) a test changes
// and puts them back.
#pragma once

#include "kwSettings.h"

#include <map>

// Keeps the settings a test changes and puts them back.
class SettingsGuard {
public:
    SettingsGuard()
        : m_dbmodel(kwSettings::instance()->dbmodel()), m_dbmap(kwSettings::instance()->dbmap()),
          m_dbname(kwSettings::instance()->dbname()) {}
    ~SettingsGuard() {
        kwSettings::instance()->setDbmodel(m_dbmodel);
        kwSettings::instance()->setDbmap(m_dbmap);
        kwSettings::instance()->setDbname(m_dbname);
    }

private:
    DBMODEL m_dbmodel;
    std::map<wxString, wxString> m_dbmap;
    wxString m_dbname;
};
