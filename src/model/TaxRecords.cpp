/*
 * Gives the tax filing records their checked values and their XML form. Each typed Atribut setter
 * turns its value into the exact text the filing carries and passes it to storeChecked, which
 * tests it against length() and digits(): text that fits replaces the value and clears refused(),
 * and text that does not fit leaves the value as it was and lands in refused(). Veta finds its
 * attributes by name, so its setters, its getters and its XML reader all go through that lookup.
 * The free functions search a record array, word the message for a refused amount, and build a
 * filing with kwNewPisemnost followed by kwAppendXmlNode for each record.
 */
#include "model/TaxRecords.h"

#include "kwVersion.h"
#include "kwXmlFile.h"
#include "kwutils.h"

#include <wx/arrimpl.cpp>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>

#include <cstdlib>
#include <iomanip>
#include <locale>
#include <sstream>

WX_DEFINE_OBJARRAY(kwAtributArray);
WX_DEFINE_OBJARRAY(kwVetaArray);

// With length 0, fits refuses any non-empty text, so a default Atribut can only ever hold the
// empty value.
Atribut::Atribut()
    : m_type(ATRIBUT_NONE), m_required(false), m_length(0), m_fraction(0), m_digits(0) {}

Atribut::Atribut(ATRIBUTTYPE type, const wxString& name, bool required, int length, int fraction,
                 const wxString& format)
    : m_type(type), m_name(name), m_required(required), m_length(length), m_fraction(fraction),
      m_format(format), m_digits(0) {}

Atribut Atribut::castka(ATRIBUTTYPE type, const wxString& name, bool required, int digits,
                        int fraction) {
    // A minus sign, the whole digits, then the point and the decimals.
    const int length = 1 + digits + (fraction > 0 ? 1 + fraction : 0);
    // Example: digits 14 and fraction 2 give 1 + 14 + 1 + 2 = 18 characters, enough for
    // "-12345678901234.56"; with fraction 0 the length is 15. An amount needs no date format.
    Atribut atribut(type, name, required, length, fraction, wxString());
    atribut.setDigits(digits);
    return atribut;
}

namespace {
// The digits of a number's whole part as the schema counts them: no sign, no leading zeros.
int wholeDigits(const wxString& text) {
    // Example: "-00123.45" skips the sign and both zeros, then counts 1, 2 and 3 and stops at the
    // point, giving 3; "0.5" gives 0.
    wxString::const_iterator c = text.begin();
    if (c != text.end() && (*c == '-' || *c == '+')) ++c;
    while (c != text.end() && *c == '0')
        ++c;
    int count = 0;
    for (; c != text.end() && *c >= '0' && *c <= '9'; ++c)
        ++count;
    return count;
}
} // namespace

bool Atribut::fits(const wxString& text) const {
    // The length test runs first; with digits 3 and fraction 2 (length 7), "-123.45" passes both
    // tests, while "1234.5" is short enough yet has 4 whole digits and fails.
    if (static_cast<int>(text.length()) > m_length) return false;
    return m_digits <= 0 || wholeDigits(text) <= m_digits;
}

void Atribut::storeChecked(const wxString& text) {
    // A refused text leaves m_value untouched, so the record still holds and exports the last
    // value that fitted.
    if (!fits(text)) {
        m_refused = text;
        return;
    }
    m_value = text;
    m_refused.clear();
}

void Atribut::setValue(const wxString& text) {
    // The empty text always fits and clears the value.
    if (text.empty()) {
        clearValue();
        return;
    }
    storeChecked(text);
}

void Atribut::setValue(int value) {
    // A call of the wrong type returns before storeChecked, so neither the value nor refused()
    // changes.
    if (m_type != ATRIBUT_INT) return;
    storeChecked(wxString::Format("%d", value));
}

void Atribut::setValue(long long value) {
    if (m_type != ATRIBUT_INT) return;
    storeChecked(wxString::Format("%lld", value));
}

void Atribut::setValue(double value) {
    if (m_type != ATRIBUT_DOUBLE) return;
    // The filings want "." and no grouping, whatever the user's locale says.
    std::ostringstream out;
    out.imbue(std::locale::classic());
    // A negative fraction means no decimals; with fraction 2, 10500.5 becomes "10500.50". Rounding
    // happens here, before the fit test, so 999.995 may round up to "1000.00" and then be refused
    // by an amount of 3 digits.
    out << std::fixed << std::setprecision(m_fraction < 0 ? 0 : m_fraction) << value;
    storeChecked(wxString::FromUTF8(out.str()));
}

void Atribut::setValue(const wxDateTime& value) {
    if (m_type != ATRIBUT_DATUM || !value.IsValid()) return;
    storeChecked(value.Format(m_format));
}

int Atribut::valueInt() const {
    if (m_type != ATRIBUT_INT) return 0;
    // strtol reads the leading number and ignores what follows it; a text with no leading digits,
    // the empty one included, gives 0.
    return static_cast<int>(std::strtol(m_value.utf8_str(), nullptr, 10));
}

long long Atribut::valueLong() const {
    if (m_type != ATRIBUT_INT) return 0;
    return std::strtoll(m_value.utf8_str(), nullptr, 10);
}

wxString Atribut::shownValue() const {
    double amount = 0.0;
    // A text that is no number (read from a foreign file) shows as it stands.
    if (m_type != ATRIBUT_DOUBLE || !m_value.ToCDouble(&amount)) return m_value;
    return kwutils::czechAmount(amount);
}

double Atribut::valueDouble() const {
    if (m_type != ATRIBUT_DOUBLE) return 0.0;
    std::istringstream in(std::string(m_value.utf8_str()));
    in.imbue(std::locale::classic());
    double number = 0.0;
    // Only the leading number is read, so "12.5x" gives 12.5; an empty or non-numeric text fails
    // the read and gives 0.0.
    if (!(in >> number)) return 0.0;
    return number;
}

wxDateTime Atribut::valueDatum() const {
    if (m_type != ATRIBUT_DATUM || m_value.empty()) return wxDateTime();
    wxDateTime datum;
    wxString::const_iterator end;
    // end must reach the end of the text, so a date followed by anything else comes back invalid;
    // ResetTime drops any time of day the format parsed.
    if (!datum.ParseFormat(m_value, m_format, &end) || end != m_value.end()) return wxDateTime();
    return datum.ResetTime();
}

Veta::Veta() : m_id(-1), m_minOccurs(0), m_maxOccurs(0) {}

Veta::Veta(int id, const wxString& name, int minOccurs, int maxOccurs)
    : m_id(id), m_name(name), m_minOccurs(minOccurs), m_maxOccurs(maxOccurs) {}

// A linear search that returns the first match; the pointer points into m_atributy and holds only
// while that array is not changed.
Atribut* Veta::find(const wxString& name) {
    for (size_t i = 0; i < m_atributy.GetCount(); ++i) {
        if (m_atributy[i].name() == name) return &m_atributy[i];
    }
    return nullptr;
}

const Atribut* Veta::find(const wxString& name) const {
    for (size_t i = 0; i < m_atributy.GetCount(); ++i) {
        if (m_atributy[i].name() == name) return &m_atributy[i];
    }
    return nullptr;
}

void Veta::setAtributValue(const wxString& name, const wxString& text) {
    if (Atribut* atribut = find(name)) atribut->setValue(text);
}

void Veta::setAtributValue(const wxString& name, int value) {
    if (Atribut* atribut = find(name)) atribut->setValue(value);
}

void Veta::setAtributValue(const wxString& name, long long value) {
    if (Atribut* atribut = find(name)) atribut->setValue(value);
}

void Veta::setAtributValue(const wxString& name, double value) {
    if (Atribut* atribut = find(name)) atribut->setValue(value);
}

void Veta::setAtributValue(const wxString& name, const wxDateTime& value) {
    if (Atribut* atribut = find(name)) atribut->setValue(value);
}

wxString Veta::atributValue(const wxString& name) const {
    const Atribut* atribut = find(name);
    return atribut ? atribut->value() : wxString();
}

int Veta::atributValueInt(const wxString& name) const {
    const Atribut* atribut = find(name);
    return atribut ? atribut->valueInt() : 0;
}

long long Veta::atributValueLong(const wxString& name) const {
    const Atribut* atribut = find(name);
    return atribut ? atribut->valueLong() : 0;
}

double Veta::atributValueDouble(const wxString& name) const {
    const Atribut* atribut = find(name);
    return atribut ? atribut->valueDouble() : 0.0;
}

wxString Veta::atributShown(const wxString& name) const {
    const Atribut* atribut = find(name);
    return atribut ? atribut->shownValue() : wxString();
}

wxString Veta::atributRefused(const wxString& name) const {
    const Atribut* atribut = find(name);
    return atribut ? atribut->refused() : wxString();
}

wxDateTime Veta::atributValueDatum(const wxString& name) const {
    const Atribut* atribut = find(name);
    return atribut ? atribut->valueDatum() : wxDateTime();
}

void Veta::clearAtributValue(const wxString& name) {
    if (Atribut* atribut = find(name)) atribut->clearValue();
}

void Veta::clearData() {
    for (size_t i = 0; i < m_atributy.GetCount(); ++i)
        m_atributy[i].clearValue();
}

bool Veta::isForXml() const {
    for (size_t i = 0; i < m_atributy.GetCount(); ++i) {
        if (m_atributy[i].isForXml()) return true;
    }
    return false;
}

wxXmlNode* Veta::createXmlNode() const {
    auto* node = new wxXmlNode(wxXML_ELEMENT_NODE, m_name);
    for (size_t i = 0; i < m_atributy.GetCount(); ++i) {
        const Atribut& atribut = m_atributy[i];
        if (atribut.isForXml()) node->AddAttribute(atribut.name(), atribut.value());
    }
    return node;
}

void Veta::readXmlNode(const wxXmlNode& node) {
    // Clearing first means that attributes missing from the element end up empty rather than
    // keeping earlier values; each value found then goes through the text setter, so a value that
    // is too long stays out and shows in refused().
    clearData();
    for (wxXmlAttribute* attr = node.GetAttributes(); attr; attr = attr->GetNext())
        setAtributValue(attr->GetName(), attr->GetValue());
}

std::optional<Atribut> kwFindAtribut(const kwVetaArray& vety, const wxString& name) {
    for (size_t i = 0; i < vety.GetCount(); ++i) {
        // atributy() returns a copy of each record's array, so the Atribut returned is a copy and
        // changing it leaves the record alone.
        const kwAtributArray atributy = vety[i].atributy();
        for (size_t j = 0; j < atributy.GetCount(); ++j)
            if (atributy[j].name() == name) return atributy[j];
    }
    return std::nullopt;
}

kwAtributArray kwAllAtributy(const kwVetaArray& vety) {
    kwAtributArray all;
    for (size_t i = 0; i < vety.GetCount(); ++i) {
        const kwAtributArray atributy = vety[i].atributy();
        for (size_t j = 0; j < atributy.GetCount(); ++j)
            all.Add(atributy[j]);
    }
    return all;
}

bool kwNothingForXml(const kwVetaArray& vety) {
    for (size_t i = 0; i < vety.GetCount(); ++i)
        if (vety[i].isForXml()) return false;
    return true;
}

std::optional<kwOdmitnutaCastka> kwFindOdmitnutaCastka(const kwVetaArray& vety) {
    for (size_t i = 0; i < vety.GetCount(); ++i) {
        const kwAtributArray atributy = vety[i].atributy();
        // digits() > 0 singles out the amounts made by castka or given setDigits; the first
        // refusal in record order wins.
        for (size_t j = 0; j < atributy.GetCount(); ++j)
            if (atributy[j].digits() > 0 && !atributy[j].refused().empty())
                return kwOdmitnutaCastka{i, atributy[j]};
    }
    return std::nullopt;
}

wxString kwCastkaNevejde(const Atribut& atribut) {
    const wxString text = atribut.refused();
    double amount = 0.0;
    // A text from a foreign file that is no number is named as it stands.
    const wxString shown = text.ToCDouble(&amount)
                               ? kwutils::czechNumber(amount, atribut.fraction()) + wxS(" Kč")
                               : text;
    const wxString limit =
        atribut.fraction() > 0
            ? wxString::Format(wxS("nejvýše %d číslic před desetinnou čárkou"), atribut.digits())
            : wxString::Format(wxS("nejvýše %d číslic"), atribut.digits());
    return wxString::Format(wxS("částka %s má více číslic, než formulář přijme (%s)."), shown,
                            limit);
}

wxXmlNode* kwNewPisemnost(wxXmlDocument& document, const wxString& form) {
    // SetRoot hands root to the document; the form element is made as root's child by the
    // wxXmlNode constructor that takes a parent, and it is returned so that the records go under
    // it.
    wxXmlNode* root = new wxXmlNode(wxXML_ELEMENT_NODE, "Pisemnost");
    root->AddAttribute("nazevSW", "rodo");
    root->AddAttribute("verzeSW", RODO_VERSION);
    document.SetRoot(root);
    return new wxXmlNode(root, wxXML_ELEMENT_NODE, form);
}

void kwAppendXmlNode(wxXmlNode* parent, wxXmlNode*& last, wxXmlNode* node) {
    // The first call, with last at nullptr, uses AddChild; later calls link the node directly
    // after last. The caller must keep passing the same last, or a node would be chained after one
    // that is no longer the end.
    if (last)
        last->SetNext(node);
    else
        parent->AddChild(node);
    // SetNext links only the sibling chain, so the parent is set here on both paths.
    node->SetParent(parent);
    last = node;
}

const wxXmlNode* kwPisemnostForm(const wxXmlDocument& document, const wxString& form) {
    // IsOk fails for a document with no root, such as one whose load failed.
    if (!document.IsOk()) return nullptr;
    const wxXmlNode* root = document.GetRoot();
    if (!root || root->GetName() != "Pisemnost") return nullptr;
    // Only the first child counts: a comment, instruction or text before the form element
    // makes the file no filing of the program's making.
    const wxXmlNode* node = root->GetChildren();
    if (!node || node->GetType() != wxXML_ELEMENT_NODE || node->GetName() != form) return nullptr;
    return node;
}

bool kwSaveXmlFile(const wxXmlDocument& document, const wxString& path) {
    return kwXmlFile::save(document, path);
}

wxString kwXmlToString(const wxXmlDocument& document) { return kwXmlFile::toString(document); }

bool kwLoadXmlFile(const wxString& path, wxXmlDocument& document) {
    return kwXmlFile::load(path, document);
}

bool kwLoadXmlString(const wxString& text, wxXmlDocument& document) {
    return kwXmlFile::loadString(text, document);
}
