/*
 * Writes the attributes of template-file nodes as text and reads them back. Every number read
 * passes through leadingNumber and then check against a kwRange, which throws OutOfRange, so
 * callers get either a value within range or an exception. readInt goes through number, and
 * readBool goes through readInt with the FLAG range. readColour checks the numbers of a CSS form
 * before the toolkit parses it. child counts only element children.
 */
#include "print/kwXml.h"

#include <wx/arrstr.h>
#include <wx/xml/xml.h>

#include <cwchar>

void kwXml::addInt(wxXmlNode* node, const wxString& name, int value) {
    node->AddAttribute(name, wxString::Format("%d", value));
}

void kwXml::addBool(wxXmlNode* node, const wxString& name, bool value) {
    node->AddAttribute(name, value ? "1" : "0");
}

void kwXml::addText(wxXmlNode* node, const wxString& name, const wxString& value) {
    node->AddAttribute(name, value);
}

void kwXml::addColour(wxXmlNode* node, const wxString& name, const wxColour& value) {
    // A colour with a name is written by its name, and any other in CSS syntax, so both forms must
    // read back through readColour.
    node->AddAttribute(name, value.GetAsString(wxC2S_NAME | wxC2S_CSS_SYNTAX));
}

void kwXml::addTextChild(wxXmlNode* parent, const wxString& name, const wxString& content) {
    wxXmlNode* node = new wxXmlNode(wxXML_ELEMENT_NODE, name);
    // The inner node is a text node with an empty name; its content is the element's text.
    node->AddChild(new wxXmlNode(wxXML_TEXT_NODE, wxString(), content));
    parent->AddChild(node);
}

wxString kwXml::textTooLong(const wxString& what, const wxString& text, kwXmlFile::Place place) {
    const size_t bytes = kwXmlFile::textBytes(text, place);
    // An empty string is the caller's sign that the text fits.
    if (bytes <= kwXmlFile::MAX_TEXT) return wxString();
    return wxString::Format(wxS("%s zabere v souboru šablony %zu bajtů, smí nejvýše %zu (písmeno "
                                "s diakritikou zabere 2 bajty, znak & 5, znak < nebo > 4). "
                                "Text zkraťte."),
                            what, bytes, kwXmlFile::MAX_TEXT);
}

namespace {

// The leading integer of the text as atoi reads it, 0 when there is none; one too
// large for a long reads as the largest long of its sign, outside every range.
long leadingNumber(const wxString& text) { return std::wcstol(text.wc_str(), nullptr, 10); }

// The numbers of a colour in CSS form: the toolkit would clip a component and
// scale an opacity of any size, so they are checked before it reads them.
void checkColourNumbers(const wxString& text, const wxString& what) {
    if (!text.StartsWith("rgb")) return;
    // Splits the text between the first "(" and the last ")" at commas, with no escape character:
    // "rgba(10, 20, 30, 0.5)" gives " 10", " 20", " 30" and " 0.5". wcstol skips the leading blank
    // of each.
    const wxArrayString parts = wxSplit(text.AfterFirst('(').BeforeLast(')'), ',', '\0');
    for (size_t i = 0; i < parts.size() && i < 3; ++i)
        kwXml::check(leadingNumber(parts[i]), kwTemplateRanges::COLOUR, what);
    double alpha = 0;
    // The alpha is trimmed first, since ToCDouble fails unless the whole text is a number.
    if (parts.size() == 4 && wxString(parts[3]).Trim(true).Trim(false).ToCDouble(&alpha))
        kwXml::check(alpha, kwTemplateRanges::ALPHA, what);
}

} // namespace

void kwXml::check(double value, const kwRange& range, const wxString& what) {
    if (!range.holds(value))
        throw OutOfRange(wxString::Format("%s = %g", what, value).utf8_string());
}

int kwXml::number(const wxString& text, const kwRange& range, const wxString& what) {
    const long value = leadingNumber(text);
    check(value, range, what);
    // The check comes before the cast, so a value outside the range throws rather than being
    // narrowed to int.
    return static_cast<int>(value);
}

int kwXml::readInt(const wxXmlNode* node, const wxString& name, const wxString& def,
                   const kwRange& range) {
    return number(node->GetAttribute(name, def), range, name);
}

bool kwXml::readBool(const wxXmlNode* node, const wxString& name) {
    return readInt(node, name, "0", kwTemplateRanges::FLAG) != 0;
}

long kwXml::readKind(const wxXmlNode* node) { return leadingNumber(node->GetAttribute("Type")); }

wxString kwXml::readText(const wxXmlNode* node, const wxString& name) {
    return node->GetAttribute(name, wxString());
}

wxColour kwXml::readColour(const wxXmlNode* node, const wxString& name, const wxString& def) {
    const wxString text = node->GetAttribute(name, def);
    checkColourNumbers(text, name);
    wxColour colour;
    // When the default cannot be read either, the colour stays invalid.
    if (!colour.Set(text)) colour.Set(def);
    return colour;
}

const wxXmlNode* kwXml::child(const wxXmlNode* node, int n) {
    if (!node) return nullptr;
    const wxXmlNode* c = node->GetChildren();
    int i = 0;
    while (c) {
        // Text and comment nodes, such as whitespace between elements, do not advance the index,
        // so n = 1 is always the second element.
        if (c->GetType() == wxXML_ELEMENT_NODE) {
            if (i == n) return c;
            ++i;
        }
        c = c->GetNext();
    }
    return nullptr;
}
