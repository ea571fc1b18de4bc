// The EC sales list (form DPHSHV) in memory: the header VetaD, the taxpayer VetaP and one
// VetaR per reported row, with the XML file the tax administration takes and the program
// keeps among its saved filings.
#pragma once

#include "model/TaxRecords.h"

#include <wx/xml/xml.h>

class Dphshv {
public:
    // Rows the printed form and the filing's pages hold; row numbers beyond a page go on
    // to the next one.
    static constexpr int ROWS_PER_PAGE = 20;
    // In the file a row number has at most two digits; a list with longer numbers is
    // written as page (por_c_stran) and row within the page.
    static constexpr int MAX_FILE_ROW = 99;

    Dphshv();

    // A row as the readers and the row dialog know it: c_rad … pln_pocet, values empty.
    static Veta newVetaR(int id);

    void setAtributValue(int id, const wxString& name, const wxString& value);
    void setAtributValue(int id, const wxString& name, int value);
    void setAtributValue(int id, const wxString& name, long long value);
    void setAtributValue(int id, const wxString& name, double value);
    void setAtributValue(int id, const wxString& name, const wxDateTime& value);
    void setAtributValue(const wxString& name, const wxString& value);
    void setAtributValue(const wxString& name, int value);
    void setAtributValue(const wxString& name, long long value);
    void setAtributValue(const wxString& name, double value);
    void setAtributValue(const wxString& name, const wxDateTime& value);

    // The first record having the attribute answers, even with an empty value.
    wxString atributValue(const wxString& name) const;
    int atributValueInt(const wxString& name) const;
    // For values past the range of int, as a row's pln_hodnota of up to 14 digits.
    long long atributValueLong(const wxString& name) const;
    double atributValueDouble(const wxString& name) const;
    wxDateTime atributValueDatum(const wxString& name) const;
    ATRIBUTTYPE atributType(const wxString& name) const;
    kwAtributArray atributy() const;

    bool isEmpty() const;
    // Why the list cannot go as it stands: the first row whose value did not fit, named by
    // its number, customer and supply code, in Czech; empty when every value fits.
    wxString chybaCastky() const;
    // Back to the header records with empty values and no rows.
    void clearData();
    void addVetaR(const Veta& veta);
    kwVetaArray vety() const { return m_vety; }
    void setVety(const kwVetaArray& vety) { m_vety = vety; }

    wxXmlDocument createXml() const;
    bool saveToXml(const wxString& path) const;
    wxString saveToString() const;
    // Each clears the list first; false (and a cleared list) for a missing or unreadable
    // file, empty text, malformed XML or a document that is no EC sales list.
    bool readFromXml(const wxString& path);
    bool readFromString(const wxString& text);

private:
    bool readDocument(const wxXmlDocument& doc);
    void buildHeader();

    kwVetaArray m_vety;
};
