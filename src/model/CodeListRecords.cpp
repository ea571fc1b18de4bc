/*
 * Reads the code-list XML files in the user data folder into typed rows. readRows does the strict
 * reading: it loads the file, requires the "Ciselnik" root, and turns each element child into a
 * map of the requested attributes, checking each code with readCode. On any fault it returns false
 * with a Czech message through fail and leaves the output empty. The four typed readers pass their
 * attribute names to it and turn code texts into numbers with code(). lookup is a lenient
 * single-field search that answers an empty text on any trouble.
 */
#include "model/CodeListRecords.h"

#include "kwPaths.h"
#include "kwXmlFile.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/xml/xml.h>

#include <algorithm>
#include <climits>

// File names only; path() joins them to the user data folder.
const wxString kwCiselniky::OKEC = "okec.xml";
const wxString kwCiselniky::OBCE = "obce.xml";
const wxString kwCiselniky::UFO = "ufo.xml";
const wxString kwCiselniky::PRACUFO = "pracufo.xml";

// The lower-case copy is taken once here from the given name.
Okec::Okec(const wxString& nazev, int nace)
    : m_nazev(nazev), m_nace(nace), m_lower(nazev.Lower()) {}

namespace {

// A whole number of the code's type: digits with an optional sign, no more than an int
// holds. "2147483648" or twenty digits would come back as another code.
bool readCode(const wxString& text, int* code) {
    wxString trimmed = text;
    trimmed.Trim().Trim(false);
    if (trimmed.empty()) return false;
    // A lone sign is no number: for "+" start is 1, which equals the length, so false.
    size_t start = (trimmed[0] == '-' || trimmed[0] == '+') ? 1 : 0;
    if (start == trimmed.length()) return false;
    // Only digits after the sign, so "1e3", "12 3" or "0x1F" are refused before any parse.
    for (size_t i = start; i < trimmed.length(); ++i)
        if (trimmed[i] < '0' || trimmed[i] > '9') return false;
    long long value = 0;
    // Parsed as long long and then range-checked: "2147483648" parses but exceeds INT_MAX, while
    // twenty digits make ToLongLong itself fail.
    if (!trimmed.ToLongLong(&value, 10) || value < INT_MIN || value > INT_MAX) return false;
    // code may be null: readRows only asks whether the text is a valid code.
    if (code) *code = static_cast<int>(value);
    return true;
}

// Sets the message when the caller wants one and returns false, so a caller can write return
// fail(...).
bool fail(wxString* problem, const wxString& text) {
    if (problem) *problem = text;
    return false;
}

} // namespace

wxString kwCiselniky::path(const wxString& name) { return kwPaths::userDataDir() + "/" + name; }

// Rows from readRows already passed readCode, so for them 0 means the file really held 0.
int kwCiselniky::code(const wxString& text) {
    int value = 0;
    return readCode(text, &value) ? value : 0;
}

wxString kwCiselniky::lookup(const wxString& name, const wxString& key, const wxString& code,
                             const wxString& field) {
    const wxString file = path(name);
    // Gives up before parsing when there is nothing to search for or no file to search.
    if (code.empty() || !wxFileName::FileExists(file)) return wxString();
    wxXmlDocument doc;
    if (!kwXmlFile::load(file, doc)) return wxString();
    const wxXmlNode* root = doc.GetRoot();
    if (!root || root->GetName() != "Ciselnik") return wxString();
    // Attribute texts are compared exactly: "01110" does not match a row holding "1110".
    // Non-element nodes are skipped, and the first matching row wins.
    for (const wxXmlNode* row = root->GetChildren(); row; row = row->GetNext())
        if (row->GetType() == wxXML_ELEMENT_NODE && row->GetAttribute(key) == code)
            return row->GetAttribute(field);
    return wxString();
}

bool kwCiselniky::readRows(const wxString& name, const std::vector<wxString>& texts,
                           const std::vector<wxString>& codes, std::vector<Row>& rows,
                           wxString* problem) {
    // Cleared first, so every failure below leaves the caller's list empty.
    rows.clear();
    const wxString file = path(name);
    if (!wxFileName::FileExists(file))
        return fail(problem, wxString::Format(wxS("Číselník %s nebyl nalezen. Stáhněte číselníky "
                                                  "znovu."),
                                              file));
    wxXmlDocument doc;
    // The toolkit would show its own parse errors; the user gets one message instead.
    if (!kwXmlFile::load(file, doc))
        return fail(problem, wxString::Format(wxS("Číselník %s je poškozený: nejde o platný "
                                                  "soubor XML."),
                                              file));
    if (doc.GetRoot()->GetName() != "Ciselnik")
        return fail(problem, wxString::Format(wxS("Soubor %s není číselník."), file));
    std::vector<Row> read;
    // Counts every non-comment child from 1, so the reported row number is a position among rows,
    // not a line of the file.
    int line = 0;
    for (wxXmlNode* node = doc.GetRoot()->GetChildren(); node; node = node->GetNext()) {
        if (node->GetType() == wxXML_COMMENT_NODE) continue;
        ++line;
        // Any other node kind between the rows, such as text, marks the whole file as damaged.
        if (node->GetType() != wxXML_ELEMENT_NODE)
            return fail(problem,
                        wxString::Format(wxS("Číselník %s je poškozený (řádek %d)."), file, line));
        Row row;
        // Every text attribute and then every code attribute must be present. An empty value still
        // counts as present here.
        for (const std::vector<wxString>* names : {&texts, &codes}) {
            for (const wxString& attr : *names) {
                wxString value;
                if (!node->GetAttribute(attr, &value))
                    return fail(problem,
                                wxString::Format(wxS("Číselník %s je poškozený (řádek %d nemá "
                                                     "údaj %s)."),
                                                 file, line, attr));
                row[attr] = value;
            }
        }
        // Codes are checked only after every attribute was found, so a missing attribute is
        // reported before a bad code.
        for (const wxString& attr : codes)
            if (!readCode(row[attr], nullptr))
                return fail(problem, wxString::Format(wxS("Číselník %s je poškozený (řádek %d "
                                                          "má neplatný kód %s)."),
                                                      file, line, row[attr]));
        read.push_back(row);
    }
    if (read.empty()) return fail(problem, wxString::Format(wxS("Číselník %s je prázdný."), file));
    // The rows reach the caller only once the whole file has proved sound.
    rows.swap(read);
    return true;
}

bool kwCiselniky::readOkec(kwOkecArray& rows, wxString* problem) {
    rows.clear();
    std::vector<Row> read;
    if (!readRows(OKEC, {"naz_nace"}, {"c_nace"}, read, problem)) return false;
    for (Row& row : read)
        rows.emplace_back(row["naz_nace"], code(row["c_nace"]));
    // Equal codes keep the file's order, so the first of them is found first.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Okec& a, const Okec& b) { return a.nace() < b.nace(); });
    return true;
}

bool kwCiselniky::readObce(kwObecArray& rows, wxString* problem) {
    rows.clear();
    std::vector<Row> read;
    // No sort here: municipalities keep the order of the file.
    if (!readRows(OBCE, {"naz_obce"}, {"psc", "c_fu"}, read, problem)) return false;
    for (Row& row : read)
        rows.emplace_back(row["naz_obce"], code(row["psc"]), code(row["c_fu"]));
    return true;
}

bool kwCiselniky::readUfo(kwUfoArray& rows, wxString* problem) {
    rows.clear();
    std::vector<Row> read;
    if (!readRows(UFO, {"nazu_ufo"}, {"c_ufo"}, read, problem)) return false;
    for (Row& row : read)
        rows.emplace_back(row["nazu_ufo"], code(row["c_ufo"]));
    return true;
}

bool kwCiselniky::readPracufo(kwPracufoArray& rows, wxString* problem) {
    rows.clear();
    std::vector<Row> read;
    if (!readRows(PRACUFO, {"nazu_pracufo"}, {"c_pracufo", "c_pufo", "c_ufo"}, read, problem))
        return false;
    for (Row& row : read)
        rows.emplace_back(row["nazu_pracufo"], code(row["c_pracufo"]), code(row["c_pufo"]),
                          code(row["c_ufo"]));
    return true;
}
