// Rows of the tax administration's code lists that the taxpayer settings use: economic
// activities ("okec.xml"), municipalities ("obce.xml"), tax offices ("ufo.xml") and their
// territorial workplaces ("pracufo.xml"), and the strict reading of such a file.
#pragma once

#include <wx/string.h>

#include <map>
#include <vector>

class Okec {
public:
    Okec(const wxString& nazev, int nace);

    wxString nazev() const { return m_nazev; }
    void setNazev(const wxString& value) { m_nazev = value; }
    int nace() const { return m_nace; }
    void setNace(int value) { m_nace = value; }
    // The name in lower case, which the picker's search compares against.
    wxString lower() const { return m_lower; }
    void setLower(const wxString& value) { m_lower = value; }

private:
    wxString m_nazev;
    int m_nace;
    wxString m_lower;
};
using kwOkecArray = std::vector<Okec>;

class Obec {
public:
    Obec(const wxString& nazev, int psc, int fu) : m_nazev(nazev), m_psc(psc), m_fu(fu) {}

    wxString nazev() const { return m_nazev; }
    void setNazev(const wxString& value) { m_nazev = value; }
    int psc() const { return m_psc; }
    void setPsc(int value) { m_psc = value; }
    // The office code the list gives the municipality; it matches a workplace's pufo.
    int fu() const { return m_fu; }
    void setFu(int value) { m_fu = value; }

private:
    wxString m_nazev;
    int m_psc;
    int m_fu;
};
using kwObecArray = std::vector<Obec>;

class Ufo {
public:
    Ufo(const wxString& nazev, int ufo) : m_nazev(nazev), m_ufo(ufo) {}

    wxString nazev() const { return m_nazev; }
    void setNazev(const wxString& value) { m_nazev = value; }
    int ufo() const { return m_ufo; }
    void setUfo(int value) { m_ufo = value; }

private:
    wxString m_nazev;
    int m_ufo;
};
using kwUfoArray = std::vector<Ufo>;

class Pracufo {
public:
    Pracufo(const wxString& nazev, int pracufo, int pufo, int ufo)
        : m_nazev(nazev), m_pracufo(pracufo), m_pufo(pufo), m_ufo(ufo) {}

    wxString nazev() const { return m_nazev; }
    void setNazev(const wxString& value) { m_nazev = value; }
    int pracufo() const { return m_pracufo; }
    void setPracufo(int value) { m_pracufo = value; }
    // The code a municipality's fu carries when it belongs to this workplace.
    int pufo() const { return m_pufo; }
    void setPufo(int value) { m_pufo = value; }
    int ufo() const { return m_ufo; }
    void setUfo(int value) { m_ufo = value; }

private:
    wxString m_nazev;
    int m_pracufo;
    int m_pufo;
    int m_ufo;
};
using kwPracufoArray = std::vector<Pracufo>;

// Reading of the downloaded code-list files from the user data folder. A file counts only
// when all of it is sound: it loads as XML, its root is "Ciselnik", it has rows, every row
// is an element with the attributes the list needs, and every code is a whole number that
// fits the code's type.
// Otherwise the list stays empty and the problem names the file, so nothing is half-read.
class kwCiselniky {
public:
    static const wxString OKEC;
    static const wxString OBCE;
    static const wxString UFO;
    static const wxString PRACUFO;

    // The file of the list in the user data folder.
    static wxString path(const wxString& name);

    // Rows sorted by code.
    static bool readOkec(kwOkecArray& rows, wxString* problem);
    // Rows in file order.
    static bool readObce(kwObecArray& rows, wxString* problem);
    static bool readUfo(kwUfoArray& rows, wxString* problem);
    static bool readPracufo(kwPracufoArray& rows, wxString* problem);

    // The attributes of every row, each with every name asked for; codes are checked to be
    // whole numbers that fit an int.
    using Row = std::map<wxString, wxString>;
    static bool readRows(const wxString& name, const std::vector<wxString>& texts,
                         const std::vector<wxString>& codes, std::vector<Row>& rows,
                         wxString* problem);
    // A checked code as a number ("01110" is 1110); 0 for a text that is no such code.
    static int code(const wxString& text);

    // For the printed forms: the field of the list's first row whose key field holds the
    // code; empty when the code is empty or the file is missing, unreadable or no code list.
    // The XML parser's own complaints are kept from the user: the form leaves the box empty.
    static wxString lookup(const wxString& name, const wxString& key, const wxString& code,
                           const wxString& field);
};
