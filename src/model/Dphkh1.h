// The VAT control statement (form DPHKH1): its records in filing order, the summary of
// section C and the XML of the e-filing portal. A value object; the wizard owns one per run.
#pragma once

#include "model/TaxRecords.h"

#include <wx/xml/xml.h>

#include <optional>

class Dphkh1 {
public:
    // The header records VetaD and VetaP, every value empty.
    Dphkh1();

    // A record of the named row kind (VetaA1 ... VetaB3, VetaC) with its attributes in
    // schema order and no values; manual gives the variant of a row added by hand (the
    // A.3 order, the 12-character DIČ of A.4 and B.2). An unknown name gives a record
    // without attributes.
    static Veta novaVeta(const wxString& name, int id, bool manual = false);

    void addVeta(const Veta& veta);
    void removeVety(const wxString& name);
    size_t getVetyCount() const { return m_vety.GetCount(); }
    kwVetaArray vety() const { return m_vety; }
    void setVety(const kwVetaArray& vety) { m_vety = vety; }
    void clearData();
    bool isEmpty() const;

    // Set the named attribute in the records with the id / in every record that has it.
    void setAtributValue(int id, const wxString& name, const wxString& value);
    void setAtributValue(int id, const wxString& name, int value);
    void setAtributValue(int id, const wxString& name, double value);
    void setAtributValue(int id, const wxString& name, const wxDateTime& value);
    void setAtributValue(const wxString& name, const wxString& value);
    void setAtributValue(const wxString& name, int value);
    void setAtributValue(const wxString& name, double value);
    void setAtributValue(const wxString& name, const wxDateTime& value);

    // The first attribute of the name in record order; neutral values when none.
    wxString atributValue(const wxString& name) const;
    int atributValueInt(const wxString& name) const;
    double atributValueDouble(const wxString& name) const;
    wxDateTime atributValueDatum(const wxString& name) const;
    int atributType(const wxString& name) const;
    kwAtributArray atributy() const;

    // Appends section C summed from the rows present.
    void fillVetaC();
    // Nothing to report: no exempt A.3 supply and a zero section C.
    bool isNulove() const;

    // Why the filing cannot go as it stands: the first row of sections A.1 to B.2 that
    // lacks a value the filing requires, or whose DIČ is not one the filing takes, named by
    // section, row and document; empty when every row is complete.
    wxString chybaRadku() const;
    // Why the filing cannot go as it stands: the first amount that did not fit, named by
    // section, row and document (section C by the line of the return), in Czech; empty
    // when every amount fits.
    wxString chybaCastky() const;

    wxXmlDocument createXml() const;
    // False when the file cannot be written whole; an earlier file stays as it was then.
    bool saveToXml(const wxString& path) const;
    wxString saveToString() const;
    // The header values and every row of the filing: the records become VetaD, VetaP and
    // the file's rows in file order. False (values cleared) for anything but a DPHKH1 filing.
    bool readFromXml(const wxString& path);
    bool readFromString(const wxString& text);

private:
    std::optional<Atribut> find(const wxString& name) const;
    bool readDocument(const wxXmlDocument& doc);

    kwVetaArray m_vety;
};
