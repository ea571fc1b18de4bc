// DbModel: the taxpayer row of the electronic filings.
#include "model/DbModel.h"

#include "kwSettings.h"
#include "model/kwSavepoint.h"

#include <wx/log.h>

Priznani DbModel::priznani() const { return m_priznani; }

bool DbModel::setPriznani(const Priznani& row) {
    const Priznani previous = m_priznani;
    m_priznani = row;
    if (!modelActive() || !m_db.IsOpen()) return true;
    try {
        kwSavepoint savepoint(m_db);
        // The table has no key: this writer alone gives it its single row.
        if (m_db.ExecuteScalar("SELECT count(*) FROM priznani") == 0)
            m_db.ExecuteUpdate("INSERT into priznani (jmeno) VALUES ('Ruze')");
        wxSQLite3Statement st = m_db.PrepareStatement(
            "UPDATE priznani SET jmeno=?,prijmeni=?,titul=?,ulice=?,c_pop=?,c_orient=?,naz_obce=?,"
            "psc=?,stat=?,dic=?,email=?,id_dats=?,c_telef=?,c_ufo=?,c_pracufo=?,c_okec=?,"
            "opr_jmeno=?,opr_prijmeni=?,opr_postaveni=?,zast_dat_nar=?,zast_ev_cislo=?,zast_ic=?,"
            "zast_jmeno=?,zast_kod=?,zast_nazev=?,zast_prijmeni=?,zast_typ=?");
        const Priznani& p = m_priznani;
        int n = 1;
        st.Bind(n++, p.jmeno());
        st.Bind(n++, p.prijmeni());
        st.Bind(n++, p.titul());
        st.Bind(n++, p.ulice());
        st.Bind(n++, p.c_pop());
        st.Bind(n++, p.c_orient());
        st.Bind(n++, p.naz_obce());
        st.Bind(n++, p.psc());
        st.Bind(n++, p.stat());
        st.Bind(n++, p.dic());
        st.Bind(n++, p.email());
        st.Bind(n++, p.id_dats());
        st.Bind(n++, p.c_telef());
        st.Bind(n++, p.c_ufo());
        st.Bind(n++, p.c_pracufo());
        st.Bind(n++, p.c_okec());
        st.Bind(n++, p.opr_jmeno());
        st.Bind(n++, p.opr_prijmeni());
        st.Bind(n++, p.opr_postaveni());
        // No date of birth is stored as the empty text, which reads back as no date.
        st.Bind(n++, p.zast_dat_nar().IsValid() ? p.zast_dat_nar().FormatISODate() : wxString());
        st.Bind(n++, p.zast_ev_cislo());
        st.Bind(n++, p.zast_ic());
        st.Bind(n++, p.zast_jmeno());
        st.Bind(n++, p.zast_kod());
        st.Bind(n++, p.zast_nazev());
        st.Bind(n++, p.zast_prijmeni());
        st.Bind(n++, p.zast_typ());
        st.ExecuteUpdate();
        savepoint.commit();
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v setPriznani: %s", e.GetMessage());
        m_priznani = previous;
        return false;
    }
    return true;
}
