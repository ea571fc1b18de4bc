// The firm's master data without its images: name, address, IČ, DIČ, registration,
// the two flags and the contacts. The firm dialog and the wizard's firm page lay
// them out alike, in rows 0 to 11 of their grid.
#pragma once

#include "gui/kwAdresaPole.h"
#include "model/AdminRecords.h"

class kwFormGrid;
class wxCheckBox;
class wxTextCtrl;
class wxWindow;

class FirmaFields {
public:
    // The controls become children of parent, in the form's rows; the caller's own rows (the
    // images) follow them.
    FirmaFields(wxWindow* parent, kwFormGrid& rows);

    // The text that names a firm outside its database: name, "_" and IČ.
    static wxString label(const wxString& nazev, const wxString& ic);

    void setFirma(const Firma& firma);
    void setAdresa(const Adresa& adresa);
    void setZeme(const wxString& zeme);

    // Every text as it stands in its field; the firm's address is always row 1.
    Firma firma(const wxString& logo, const wxString& razitko) const;
    Adresa adresa() const;
    wxString nazev() const;
    wxString ic() const;

    wxTextCtrl* nazevCtrl() const { return m_nazev; }
    wxTextCtrl* icCtrl() const { return m_ic; }

private:
    wxTextCtrl* m_nazev;
    kwAdresaPole m_adresa;
    wxTextCtrl* m_ic;
    wxTextCtrl* m_dic;
    wxTextCtrl* m_registrace;
    wxCheckBox* m_pausal;
    wxCheckBox* m_platce;
    wxTextCtrl* m_telefon;
    wxTextCtrl* m_email;
    wxTextCtrl* m_www;
};
