#include "kwXmlFile.h"

#include "kwutils.h"

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Position after the first occurrence of the end marker at or after from; size when there
// is none.
size_t after(const char* data, size_t size, size_t from, const char* end) {
    const size_t n = std::strlen(end);
    for (size_t i = from; i + n <= size; ++i)
        if (std::memcmp(data + i, end, n) == 0) return i + n;
    return size;
}

bool parse(const char* data, size_t size, wxXmlDocument& document) {
    if (!kwXmlFile::shape(data, size, kwXmlFile::MAX_DEPTH).readable()) return false;
    wxLogNull quiet; // a malformed file is reported by the result
    wxMemoryInputStream in(data, size);
    return document.Load(in, "UTF-8") && document.GetRoot();
}

// Calls visit with every text of the tree under root that a file carries: attribute values
// and the contents of texts, sections and comments. Without recursion, whatever the depth.
template <class Visit> void forEachText(wxXmlNode* root, Visit visit) {
    std::vector<wxXmlNode*> pending{root};
    while (!pending.empty()) {
        wxXmlNode* node = pending.back();
        pending.pop_back();
        for (wxXmlAttribute* a = node->GetAttributes(); a; a = a->GetNext()) {
            wxString value = a->GetValue();
            if (visit(value)) a->SetValue(value);
        }
        wxString content = node->GetContent();
        if (visit(content)) node->SetContent(content);
        for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
            pending.push_back(child);
    }
}

// The document to write: itself when it holds nothing XML cannot carry, otherwise a copy
// (kept in copy) with each such character a blank.
const wxXmlDocument& writable(const wxXmlDocument& document, wxXmlDocument& copy) {
    if (!document.GetRoot()) return document;
    bool found = false;
    forEachText(document.GetRoot(), [&found](wxString& text) {
        found = found || kwutils::findNonXmlChar(text) != wxString::npos;
        return false;
    });
    if (!found) return document;
    copy = document;
    forEachText(copy.GetRoot(), [](wxString& text) {
        if (kwutils::findNonXmlChar(text) == wxString::npos) return false;
        text = kwutils::blankNonXmlChars(text);
        return true;
    });
    return copy;
}

} // namespace

kwXmlFile::Shape kwXmlFile::shape(const char* data, size_t size, int limit) {
    Shape shape;
    int level = 0;
    size_t i = 0;
    const auto markup = [&shape](size_t from, size_t to) {
        if (to - from > shape.longestMarkup) shape.longestMarkup = to - from;
    };
    const auto text = [&shape](size_t length) {
        if (length > shape.longestText) shape.longestText = length;
    };
    size_t textFrom = 0;
    bool textShows = false; // the text since textFrom is more than whitespace
    while (i < size) {
        if (data[i] != '<') {
            const char c = data[i];
            textShows = textShows || (c != ' ' && c != '\t' && c != '\r' && c != '\n');
            ++i;
            continue;
        }
        if (textShows) text(i - textFrom);
        const size_t from = i;
        if (i + 1 >= size) break;
        const char next = data[i + 1];
        if (next == '?') {
            i = after(data, size, i + 2, "?>");
        } else if (next == '!') {
            if (size - i >= 4 && std::memcmp(data + i, "<!--", 4) == 0)
                i = after(data, size, i + 4, "-->");
            else if (size - i >= 9 && std::memcmp(data + i, "<![CDATA[", 9) == 0) {
                i = after(data, size, i + 9, "]]>");
                if (i >= from + 12) text(i - from - 12);
            } else {
                // A declaration; its internal subset in brackets may hold '>'.
                int brackets = 0;
                for (i += 2; i < size; ++i) {
                    if (data[i] == '[') ++brackets;
                    if (data[i] == ']') --brackets;
                    if (data[i] == '>' && brackets <= 0) break;
                }
                ++i;
            }
        } else {
            // A tag: its end is the first '>' outside a quoted attribute value.
            const bool closing = next == '/';
            char quote = 0;
            size_t j = i + 1;
            for (; j < size; ++j) {
                const char c = data[j];
                if (quote) {
                    if (c == quote) quote = 0;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '>') {
                    break;
                }
            }
            if (closing) {
                if (level > 0) --level;
            } else {
                const bool empty = j < size && data[j - 1] == '/';
                if (level + 1 > shape.depth) shape.depth = level + 1;
                if (!empty) ++level;
            }
            i = j + 1;
        }
        markup(from, std::min(i, size));
        textFrom = i;
        textShows = false;
        if (shape.depth > limit) break;
    }
    if (textShows) text(size - textFrom);
    return shape;
}

size_t kwXmlFile::textBytes(const wxString& text, Place place) {
    // Written by the writer itself and measured by the reader's own pass, so that the count
    // is the reader's whatever the toolkit escapes.
    const bool content = place == Place::Content;
    wxXmlDocument document;
    auto* root = new wxXmlNode(wxXML_ELEMENT_NODE, "t");
    document.SetRoot(root);
    if (content)
        root->AddChild(new wxXmlNode(wxXML_TEXT_NODE, wxString(), text));
    else
        root->AddAttribute("v", text);
    // The element alone, without the declaration before it.
    const std::string utf8 = toString(document).utf8_string();
    const size_t start = std::min(utf8.find("<t"), utf8.size());
    const Shape written = shape(utf8.data() + start, utf8.size() - start);
    if (content) return written.longestText;
    // The tag <t v="..."/> less its own bytes.
    const size_t tag = std::strlen("<t v=\"\"/>");
    return written.longestMarkup > tag ? written.longestMarkup - tag : 0;
}

int kwXmlFile::depth(const char* data, size_t size, int limit) {
    return shape(data, size, limit).depth;
}

bool kwXmlFile::load(const wxString& path, wxXmlDocument& document, long long maxBytes) {
    if (path.empty() || !wxFileName::FileExists(path)) return false;
    wxLogNull quiet;
    wxFFile file(path, "rb");
    if (!file.IsOpened()) return false;
    const wxFileOffset length = file.Length();
    if (length < 0 || length > std::min(maxBytes, MAX_BYTES)) return false;
    std::vector<char> data(static_cast<size_t>(length));
    if (length > 0 && file.Read(data.data(), data.size()) != data.size()) return false;
    return parse(data.data(), data.size(), document);
}

bool kwXmlFile::loadString(const wxString& text, wxXmlDocument& document) {
    if (text.empty()) return false;
    const wxScopedCharBuffer utf8 = text.utf8_str();
    if (utf8.length() > static_cast<size_t>(MAX_BYTES)) return false;
    return parse(utf8.data(), utf8.length(), document);
}

bool kwXmlFile::save(const wxXmlDocument& document, const wxString& path) {
    wxXmlDocument copy;
    wxMemoryOutputStream text;
    {
        wxLogNull quiet; // the result says whether it worked
        if (!writable(document, copy).Save(text, 2)) return false;
    }
    std::string bytes(text.GetLength(), '\0');
    text.CopyTo(bytes.data(), bytes.size());
    return kwutils::replaceFile(path, bytes);
}

wxString kwXmlFile::toString(const wxXmlDocument& document) {
    wxXmlDocument copy;
    wxStringOutputStream out(nullptr, wxConvUTF8);
    wxLogNull quiet;
    if (!out.IsOk() || !writable(document, copy).Save(out, 2)) return wxString();
    return out.GetString();
}
