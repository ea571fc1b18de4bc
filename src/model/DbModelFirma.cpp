// DbModel: the firm row, the accounting years, the per-year settings and the
// SMTP row, with the caches that mirror them.
#include "model/DbModel.h"

#include "kwSettings.h"
#include "model/kwSavepoint.h"

#include <wx/log.h>

Firma DbModel::firma() const { return m_firma; }
// These getters read the cached rows and years and never query the database.
bool DbModel::isFirmaPlatce() { return m_firma.platce(); }
bool DbModel::isFirmaPausal() { return m_firma.pausal(); }
wxString DbModel::firmaLogo() const { return m_firma.logo(); }
wxString DbModel::firmaRazitko() const { return m_firma.razitko(); }
int DbModel::currentRok() const { return m_currentRok; }
Smtp DbModel::smtp() const { return m_smtp; }

bool DbModel::hasObdobi(int rok) {
    if (!modelActive()) return false;
    return m_db.ExecuteScalar(wxString::Format("SELECT count(*) FROM obdobi WHERE rok=%d", rok)) !=
           0;
}

bool DbModel::hasObdobiGreaterThan(int rok) {
    if (!modelActive()) return false;
    return m_db.ExecuteScalar(wxString::Format("SELECT count(*) FROM obdobi WHERE rok>%d", rok)) !=
           0;
}

int DbModel::getObdobiCount() { return tableRows("obdobi"); }

wxArrayString DbModel::getObdobiAsStrings(int rok) {
    wxArrayString roky;
    if (!modelActive()) return roky;
    wxSQLite3ResultSet rs = m_db.ExecuteQuery(
        wxString::Format("SELECT rok FROM obdobi WHERE rok>%d ORDER BY rok ASC", rok));
    while (rs.NextRow()) roky.Add(wxString::Format("%d", rs.GetInt(0)));
    rs.Finalize();
    return roky;
}

int DbModel::maxRok() {
    if (!modelActive()) return -1;
    return m_db.ExecuteScalar("SELECT max(rok) FROM obdobi");
}

bool DbModel::hasSettings(int rok) {
    // Unlike most lookups in this file, a database error here is caught and reported as no
    // settings.
    if (!modelActive() || !m_db.IsOpen()) return false;
    try {
        return m_db.ExecuteScalar(
                   wxString::Format("SELECT count(*) FROM settings WHERE rok=%d", rok)) != 0;
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v hasSettings: %s", e.GetMessage());
        return false;
    }
}

int DbModel::getSplatnost(int rok) {
    // When the year has no settings row, a row with the default of 14 days is added and 14 is
    // returned. On an inactive model addSettings refuses, so only the value 14 comes back.
    if (hasSettings(rok) && modelActive())
        return m_db.ExecuteScalar(
            wxString::Format("SELECT splatnost FROM settings WHERE rok=%d", rok));
    addSettings(Settings(rok, 14));
    return 14;
}

bool DbModel::setFirma(const Firma& firma) {
    const Firma previous = m_firma;
    m_firma = firma;
    if (!modelActive() || !m_db.IsOpen()) return true;
    // Whether a firm row exists decides between updating it and inserting the first one. Only the
    // insert takes adresaid.
    const bool exists = m_db.ExecuteScalar("SELECT count(*) FROM firma") != 0;
    bool ok = true;
    try {
        wxSQLite3Statement st = m_db.PrepareStatement(
            exists ? "UPDATE firma SET nazev=?,ic=?,dic=?,registrace=?,platce=?,telefon=?,email=?,"
                     "www=?,logo=?,razitko=?,pausal=?"
                   : "INSERT INTO firma(nazev,ic,dic,registrace,platce,telefon,email,www,logo,"
                     "razitko,adresaid,pausal) VALUES(?,?,?,?,?,?,?,?,?,?,?,?)");
        int n = 1;
        st.Bind(n++, m_firma.nazev());
        st.Bind(n++, m_firma.ic());
        st.Bind(n++, m_firma.dic());
        st.Bind(n++, m_firma.registrace());
        st.Bind(n++, m_firma.platce() ? 1 : 0);
        st.Bind(n++, m_firma.telefon());
        st.Bind(n++, m_firma.email());
        st.Bind(n++, m_firma.www());
        st.Bind(n++, m_firma.logo());
        st.Bind(n++, m_firma.razitko());
        // adresaid sits between razitko and pausal in the insert list, so it must be bound exactly
        // here. That makes pausal the 12th parameter for an insert and the 11th for an update.
        if (!exists) st.Bind(n++, m_firma.adresaid());
        st.Bind(n++, m_firma.pausal() ? 1 : 0);
        st.ExecuteUpdate();
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v setFirma: %s", e.GetMessage());
        // The cache goes back to the previous firm, so it matches the database again.
        m_firma = previous;
        ok = false;
    }
    // Only an update of an existing firm notifies listeners; creating the first row does not.
    if (exists) fireUpdated(CHANGE_ALL);
    return ok;
}

bool DbModel::addObdobi(const Obdobi& obdobi) {
    // A year that is already present is refused before anything is written.
    if (hasObdobi(obdobi.rok())) return false;
    if (!modelActive()) return false;
    try {
        wxSQLite3Statement st = m_db.PrepareStatement("INSERT INTO obdobi(rok,current) VALUES(?,?)");
        st.Bind(1, obdobi.rok());
        st.Bind(2, obdobi.current() ? 1 : 0);
        st.ExecuteUpdate();
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v addObdobi: %s", e.GetMessage());
        return false;
    }
    return true;
}

bool DbModel::deleteObdobi(int rok) {
    if (!modelActive() || !hasObdobi(rok)) return false;
    // The firm always keeps one year to work in.
    if (getObdobiCount() < 2) return false;
    if (!tryExecuteUpdate(wxString::Format("DELETE FROM obdobi WHERE rok=%d", rok))) return false;
    // Checks that the row really went away before the current year is adjusted.
    if (hasObdobi(rok)) return false;
    // The current period never stays on a deleted year: the newest one takes over.
    if (rok == m_currentRok) {
        // maxRok runs after the delete, so it picks the newest remaining year, and setCurrentRok
        // then refreshes stock state and notifies listeners. The other branch refreshes stock
        // state directly, because setCurrentRok is not called there.
        setCurrentRok(maxRok());
    } else {
        updateStavZasob(-1);
    }
    return true;
}

bool DbModel::setCurrentRok(int rok) {
    // Choosing the current year again does nothing and sends no notification.
    if (rok == m_currentRok) return true;
    // Without an active model, only the cached year changes, and listeners are still told.
    if (!modelActive()) {
        m_currentRok = rok;
        fireUpdated(CHANGE_ALL);
        return true;
    }
    try {
        kwSavepoint savepoint(m_db);
        // Clearing every current flag before setting one, all inside a savepoint, keeps at most
        // one year marked. A year not yet in obdobi is inserted already marked current.
        m_db.ExecuteUpdate("UPDATE obdobi SET current=0 WHERE current=1");
        const bool exists = hasObdobi(rok);
        wxSQLite3Statement st =
            m_db.PrepareStatement(exists ? "UPDATE obdobi SET current=1 WHERE rok=?"
                                         : "INSERT INTO obdobi(rok,current) VALUES(?,?)");
        st.Bind(1, rok);
        if (!exists) st.Bind(2, 1);
        st.ExecuteUpdate();
        savepoint.commit();
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v setCurrentRok: %s", e.GetMessage());
        return false;
    }
    // The cache changes only after the commit, so a failed switch leaves m_currentRok on the old
    // year.
    m_currentRok = rok;
    updateStavZasob(-1);
    fireUpdated(CHANGE_ALL);
    return true;
}

bool DbModel::addSettings(const Settings& settings) {
    // addSettings never overwrites: for a year that already has settings it returns false.
    if (hasSettings(settings.rok())) return false;
    if (!modelActive() || !m_db.IsOpen()) return false;
    try {
        wxSQLite3Statement st =
            m_db.PrepareStatement("INSERT INTO settings(rok,splatnost) VALUES(?,?)");
        st.Bind(1, settings.rok());
        st.Bind(2, settings.splatnost());
        st.ExecuteUpdate();
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v addSettings: %s", e.GetMessage());
        return false;
    }
    return true;
}

bool DbModel::editSettings(const Settings& settings) {
    // A missing year is created through addSettings, so editSettings acts as insert-or-update.
    if (!hasSettings(settings.rok())) return addSettings(settings);
    if (!modelActive()) return false;
    try {
        wxSQLite3Statement st = m_db.PrepareStatement("UPDATE settings SET splatnost=? WHERE rok=?");
        st.Bind(1, settings.splatnost());
        st.Bind(2, settings.rok());
        st.ExecuteUpdate();
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v editSettings: %s", e.GetMessage());
        return false;
    }
    return true;
}

namespace {
// The pointer is only kept here, never created or deleted. While it is null, the password methods
// below do nothing or return false.
kwSecretStore* g_secretStore = nullptr;
}

void DbModel::setSecretStore(kwSecretStore* store) { g_secretStore = store; }
kwSecretStore* DbModel::secretStore() { return g_secretStore; }

wxString DbModel::smtpSecretFirma() const {
    // The firm's name with its IČ tells two firms of one name apart.
    return m_firma.ic().IsEmpty() ? m_firma.nazev() : m_firma.nazev() + "_" + m_firma.ic();
}

void DbModel::moveSmtpPasswordToStore(const wxString& password) {
    kwSecretStore* store = secretStore();
    if (!store || !modelActive() || !m_db.IsOpen()) return;
    // If the store refuses the password, the password column in the database is left as it was.
    if (!store->store(smtpSecretFirma(), m_smtp.server(), m_smtp.username(), password)) return;
    // Records the cached row as stored, so smtpPasswordKept can spare a second store of the same
    // password.
    m_smtpKept = m_smtp;
    try {
        // Freed space is zeroed, so the old value does not linger in the file's pages.
        m_db.ExecuteUpdate("PRAGMA secure_delete=ON");
        m_db.ExecuteUpdate("UPDATE smtp SET password=''");
        m_db.ExecuteUpdate("PRAGMA secure_delete=OFF");
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba při přesunu hesla SMTP: %s", e.GetMessage());
    }
}

bool DbModel::smtpPasswordKept() const {
    // True only for a non-empty password that was stored together with the same server and
    // username. Changing any of the three makes the next storeSmtpPassword store it again.
    return !m_smtp.password().IsEmpty() && m_smtpKept.password() == m_smtp.password() &&
           m_smtpKept.server() == m_smtp.server() && m_smtpKept.username() == m_smtp.username();
}

bool DbModel::storeSmtpPassword() {
    if (m_smtp.password().IsEmpty()) return false;
    // The password is already stored for this server and user, so there is nothing to do.
    if (smtpPasswordKept()) return true;
    kwSecretStore* store = secretStore();
    if (!store ||
        !store->store(smtpSecretFirma(), m_smtp.server(), m_smtp.username(), m_smtp.password()))
        return false;
    m_smtpKept = m_smtp;
    return true;
}

void DbModel::keepSmtpPassword(const wxString& password) {
    if (password.IsEmpty()) return;
    m_smtp.setPassword(password);
    // The password stays in memory even if storing it fails, because the result of
    // storeSmtpPassword is not passed on.
    storeSmtpPassword();
}

bool DbModel::setSmtp(const Smtp& smtp) {
    const Smtp previous = m_smtp;
    m_smtp = smtp;
    if (!modelActive() || !m_db.IsOpen()) return true;
    try {
        wxSQLite3Statement st = m_db.PrepareStatement(
            "UPDATE smtp SET server=?,port=?,ssl=?,autentifikace=?,username=?,password=?,sender=?,"
            "subject=?,text=?");
        st.Bind(1, m_smtp.server());
        st.Bind(2, m_smtp.port());
        // The tls setting goes into the ssl column as its integer value.
        st.Bind(3, static_cast<int>(m_smtp.tls()));
        st.Bind(4, m_smtp.autentifikace() ? 1 : 0);
        st.Bind(5, m_smtp.username());
        // The password stays in memory (and the desktop keyring), never in the file.
        st.Bind(6, wxString());
        st.Bind(7, m_smtp.sender());
        st.Bind(8, m_smtp.subject());
        st.Bind(9, m_smtp.text());
        st.ExecuteUpdate();
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v setSmtp: %s", e.GetMessage());
        // The cache is restored so it keeps matching the file.
        m_smtp = previous;
        return false;
    }
    return true;
}

bool DbModel::setSmtpSender(const wxString& sender) {
    const wxString previous = m_smtp.sender();
    // Only the sender column is touched; the other SMTP values in the file stay as they were.
    m_smtp.setSender(sender);
    if (!modelActive() || !m_db.IsOpen()) return true;
    try {
        wxSQLite3Statement st = m_db.PrepareStatement("UPDATE smtp SET sender=?");
        st.Bind(1, sender);
        st.ExecuteUpdate();
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v setSmtpSender: %s", e.GetMessage());
        m_smtp.setSender(previous);
        return false;
    }
    return true;
}
