// The records of the electronic tax filings: a filing is a list of records (Veta), each one
// XML element, holding typed, length-limited attributes (Atribut), each one XML attribute.
// The value text kept here is exactly what the exported XML carries, so a value that breaks
// its type or length never gets stored; an amount that does not fit is kept aside for the
// forms to name instead of filing without it.
#pragma once

#include <wx/datetime.h>
#include <wx/dynarray.h>
#include <wx/string.h>

#include <optional>

class wxXmlNode;

enum ATRIBUTTYPE : int {
    ATRIBUT_NONE = 0,
    ATRIBUT_TEXT = 1,
    ATRIBUT_INT = 2,
    ATRIBUT_DOUBLE = 3,
    ATRIBUT_DATUM = 4,
};

class Atribut {
public:
    Atribut();
    Atribut(ATRIBUTTYPE type, const wxString& name, bool required, int length, int fraction,
            const wxString& format);
    // An amount of a filing (ATRIBUT_DOUBLE or ATRIBUT_INT): at most digits whole digits and
    // fraction decimals, either sign, as the form's schema allows; its length is that of the
    // longest such text.
    static Atribut castka(ATRIBUTTYPE type, const wxString& name, bool required, int digits,
                          int fraction);

    ATRIBUTTYPE type() const { return m_type; }
    void setType(const ATRIBUTTYPE& value) { m_type = value; }
    wxString name() const { return m_name; }
    void setName(const wxString& value) { m_name = value; }
    wxString popis() const { return m_popis; }
    void setPopis(const wxString& value) { m_popis = value; }
    bool required() const { return m_required; }
    void setRequired(bool value) { m_required = value; }
    int length() const { return m_length; }
    void setLength(int value) { m_length = value; }
    int fraction() const { return m_fraction; }
    void setFraction(int value) { m_fraction = value; }
    wxString format() const { return m_format; }
    void setFormat(const wxString& value) { m_format = value; }
    wxString value() const { return m_value; }
    // The most digits the whole part of a number may have; 0 when length() alone limits it.
    int digits() const { return m_digits; }
    void setDigits(int value) { m_digits = value; }
    // The text of the last value that did not fit (longer than length(), or more whole
    // digits than digits()), until a value is stored or cleared; empty otherwise.
    wxString refused() const { return m_refused; }

    // A value of the wrong type or one that does not fit is ignored and the old value stays.
    // Text has no type gate: the XML readers set every value as text.
    void setValue(const wxString& text);
    void setValue(int value);
    // Whole numbers past the range of int (an amount of 14 digits).
    void setValue(long long value);
    // Fixed-point with fraction() decimals and a "." whatever the user's locale.
    void setValue(double value);
    void setValue(const wxDateTime& value);

    // 0 unless the attribute is a whole number whose text starts with one.
    int valueInt() const;
    // The same for a whole number of any length the attribute holds.
    long long valueLong() const;
    // 0 unless the attribute is decimal; read with "." whatever the user's locale.
    double valueDouble() const;
    // Invalid unless the attribute is a date whose whole text parses with format().
    wxDateTime valueDatum() const;
    // The value as prints and lists show it: an amount in the Czech form with its thousands
    // set apart ("10 500,00"), any other value as stored; empty stays empty.
    wxString shownValue() const;

    bool isForXml() const { return !m_value.empty(); }
    void clearValue() {
        m_value.clear();
        m_refused.clear();
    }

private:
    void storeChecked(const wxString& text);
    bool fits(const wxString& text) const;

    ATRIBUTTYPE m_type;
    wxString m_name;
    wxString m_popis;
    bool m_required;
    int m_length;
    int m_fraction;
    wxString m_format;
    wxString m_value;
    int m_digits;
    wxString m_refused;
};
WX_DECLARE_OBJARRAY(Atribut, kwAtributArray);

class Veta {
public:
    Veta();
    Veta(int id, const wxString& name, int minOccurs, int maxOccurs);

    int id() const { return m_id; }
    void setId(int value) { m_id = value; }
    wxString name() const { return m_name; }
    void setName(const wxString& value) { m_name = value; }
    int minOccurs() const { return m_minOccurs; }
    void setMinOccurs(int value) { m_minOccurs = value; }
    int maxOccurs() const { return m_maxOccurs; }
    void setMaxOccurs(int value) { m_maxOccurs = value; }
    kwAtributArray atributy() const { return m_atributy; }
    void setAtributy(const kwAtributArray& value) { m_atributy = value; }

    // Each finds the first attribute of that name; an unknown name changes or finds nothing.
    void setAtributValue(const wxString& name, const wxString& text);
    void setAtributValue(const wxString& name, int value);
    void setAtributValue(const wxString& name, long long value);
    void setAtributValue(const wxString& name, double value);
    void setAtributValue(const wxString& name, const wxDateTime& value);
    wxString atributValue(const wxString& name) const;
    int atributValueInt(const wxString& name) const;
    long long atributValueLong(const wxString& name) const;
    double atributValueDouble(const wxString& name) const;
    wxDateTime atributValueDatum(const wxString& name) const;
    // Atribut::shownValue of the attribute; empty for an unknown name.
    wxString atributShown(const wxString& name) const;
    // Atribut::refused of the attribute; empty for an unknown name.
    wxString atributRefused(const wxString& name) const;
    void clearAtributValue(const wxString& name);
    void clearData();

    bool isForXml() const;
    // A new element named name() with one XML attribute per non-empty value, in the
    // attributes' order; the caller owns it.
    wxXmlNode* createXmlNode() const;
    // Clears every value, then takes the element's attributes by name as text (same length
    // rule as setValue); attributes this record lacks are ignored.
    void readXmlNode(const wxXmlNode& node);

private:
    Atribut* find(const wxString& name);
    const Atribut* find(const wxString& name) const;

    int m_id;
    wxString m_name;
    int m_minOccurs;
    int m_maxOccurs;
    kwAtributArray m_atributy;
};
WX_DECLARE_OBJARRAY(Veta, kwVetaArray);

// The form-wide views of a filing's records, shared by the forms.
// Sets the named attribute in every record with the id.
template <typename T>
void kwSetAtributValue(kwVetaArray& vety, int id, const wxString& name, const T& value) {
    for (size_t i = 0; i < vety.GetCount(); ++i)
        if (vety[i].id() == id) vety[i].setAtributValue(name, value);
}
// Sets the named attribute in every record that has it.
template <typename T>
void kwSetAtributValue(kwVetaArray& vety, const wxString& name, const T& value) {
    for (size_t i = 0; i < vety.GetCount(); ++i)
        vety[i].setAtributValue(name, value);
}
// A copy of the first attribute of the name in record order; none for an unknown name.
std::optional<Atribut> kwFindAtribut(const kwVetaArray& vety, const wxString& name);
// Copies of every attribute, records in order.
kwAtributArray kwAllAtributy(const kwVetaArray& vety);
// True when no record has a value to write.
bool kwNothingForXml(const kwVetaArray& vety);
// The first amount (an attribute with digits) of the records that refused a value: its
// record's index and the attribute; none when every amount offered fitted.
struct kwOdmitnutaCastka {
    size_t veta;
    Atribut atribut;
};
std::optional<kwOdmitnutaCastka> kwFindOdmitnutaCastka(const kwVetaArray& vety);
// Why the amount cannot go into the filing, in Czech: "částka … Kč má více číslic, než
// formulář přijme (…)."; the forms put where it stands in front.
wxString kwCastkaNevejde(const Atribut& atribut);

class wxXmlDocument;

// The filing file the tax portal takes: a root "Pisemnost" naming this program and under it
// one element named after the form. Gives that form element to add the records to.
wxXmlNode* kwNewPisemnost(wxXmlDocument& document, const wxString& form);
// Adds node as the last child of parent; last is the previous one added (nullptr at first),
// so a long filing does not walk its whole list for every record.
void kwAppendXmlNode(wxXmlNode* parent, wxXmlNode*& last, wxXmlNode* node);
// The form element of a filing, or nullptr when the document is no "Pisemnost" of that form:
// the root's first child, whatever its kind, must be the form's element.
const wxXmlNode* kwPisemnostForm(const wxXmlDocument& document, const wxString& form);

// Written beside the target and renamed over it, so a failed write never leaves half a
// filing where the old one was. Quiet: the caller reports a failure in its own words.
bool kwSaveXmlFile(const wxXmlDocument& document, const wxString& path);
// The document as UTF-8 text indented like the file; empty when it cannot be written.
wxString kwXmlToString(const wxXmlDocument& document);
// Quiet; false for a missing or unreadable file, empty text or malformed XML.
bool kwLoadXmlFile(const wxString& path, wxXmlDocument& document);
bool kwLoadXmlString(const wxString& text, wxXmlDocument& document);
