// The VAT return (form DPHDP3): its records and attributes, values set and read by attribute
// name, the derived lines and the differences of a supplementary return, and its XML file.
#pragma once

#include "model/TaxRecords.h"

#include <wx/datetime.h>
#include <wx/string.h>
#include <wx/xml/xml.h>

class Dphdp3 {
public:
    // The eight records of the form with empty values.
    Dphdp3();

    void setAtributValue(int id, const wxString& name, const wxString& value);
    void setAtributValue(int id, const wxString& name, int value);
    void setAtributValue(int id, const wxString& name, double value);
    void setAtributValue(int id, const wxString& name, const wxDateTime& value);
    // Attribute names are unique over the form, so the name alone finds the value.
    void setAtributValue(const wxString& name, const wxString& value);
    void setAtributValue(const wxString& name, int value);
    void setAtributValue(const wxString& name, double value);
    void setAtributValue(const wxString& name, const wxDateTime& value);

    wxString atributValue(const wxString& name) const;
    int atributValueInt(const wxString& name) const;
    double atributValueDouble(const wxString& name) const;
    wxDateTime atributValueDatum(const wxString& name) const;
    // The ATRIBUTTYPE code; 0 for an unknown name.
    int atributType(const wxString& name) const;
    // The text the attribute of the name last refused (Atribut::refused).
    wxString atributRefused(const wxString& name) const;

    // Copies of every attribute, records in order: what the printed form fills in.
    kwAtributArray atributy() const;
    const kwVetaArray& vety() const { return m_vety; }
    bool isEmpty() const;
    void clearData();
    // Why the return cannot go as it stands: the first amount that did not fit, named by its
    // line of the printed form, in Czech; empty when every amount fits.
    wxString chybaCastky() const;

    wxXmlDocument createXml() const;
    bool saveToXml(const wxString& path) const;
    wxString saveToString() const;
    // Both start from empty values; false for a file that is missing or not a DPHDP3 filing.
    bool readFromXml(const wxString& path);
    bool readFromString(const wxString& xml);

    void fillRadek46();
    void fillRadek52();
    void fillVeta6();
    // Turns this return of the corrected period into the differences against previous.
    void fillDodatecne(const Dphdp3& previous);
    // One VetaR per line of the reasons, lines longer than 72 characters cut into pieces.
    void addVetaR(const wxString& text);

    // Whole crowns, halves away from zero.
    static double zaokrouhli(double value);

private:
    bool readDocument(const wxXmlDocument& document);
    const Atribut* find(const wxString& name) const;

    kwVetaArray m_vety;
};
