// DbModel: journal and money data: the cash journal, cash registers, bank
// accounts with their balances, currencies, exchange rates and bank codes.
#include "model/DbModel.h"

wxString DbModel::bicByKod(const wxString& kod) {
    if (!modelActive()) return wxEmptyString;
    wxSQLite3Statement st = m_db.PrepareStatement("SELECT bic FROM bankovniustav WHERE kod=?");
    st.Bind(1, kod);
    wxSQLite3ResultSet rs = st.ExecuteQuery();
    const wxString bic = rs.NextRow() ? rs.GetString(0, wxEmptyString) : wxString();
    rs.Finalize();
    return bic;
}
