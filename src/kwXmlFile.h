// Loading the XML files the program reads (print templates, code lists, saved filings).
// Before the toolkit's parser sees a file, its size and the depth of its elements are
// checked by one linear pass: a file nested deeper than any real one would make the
// document tree recurse through the whole stack when it is built or freed.
#pragma once

#include <wx/string.h>

#include <cstddef>

class wxXmlDocument;

class kwXmlFile {
public:
    // Larger than any file the program reads (the largest code list is a few megabytes,
    // and a download stops at 64 MiB).
    static constexpr long long MAX_BYTES = 64LL * 1024 * 1024;
    // Deeper than any file the program reads (templates and filings go four levels deep).
    static constexpr int MAX_DEPTH = 64;
    // Longer than any tag, comment or section of a real file. The parser reads a file in
    // small pieces and scans a construct again with each piece, so one construct of many
    // megabytes would keep it busy for hours.
    static constexpr size_t MAX_MARKUP = 256 * 1024;
    // Longer than any text between two tags of a real file (a line of a template's
    // paragraph), counting a CDATA section's content as text. The parser hands a text
    // over in pieces, one for each line and each reference, and the toolkit copies the
    // whole text gathered so far for each piece, so one text of a megabyte in short lines
    // would keep it busy for minutes.
    // Whitespace alone makes no text node and costs nothing.
    // The one limit of a text, stated here: what the program writes (every text of a print
    // template, kwTemplateRanges.h) is bounded by it as textBytes counts, so that the reader
    // takes it again.
    static constexpr size_t MAX_TEXT = 4 * 1024;

    // Loads the file (UTF-8) into the document without the toolkit's log; false for a file
    // that is missing, larger than maxBytes, nested deeper than MAX_DEPTH, holding a
    // construct longer than MAX_MARKUP or a text longer than MAX_TEXT, or malformed.
    static bool load(const wxString& path, wxXmlDocument& document, long long maxBytes = MAX_BYTES);
    // The same for XML held in memory.
    static bool loadString(const wxString& text, wxXmlDocument& document);
    // Writes the document (UTF-8, indented by two) over the file in one replacement
    // (kwutils::replaceFile): the path names the old file or the whole new one, never a
    // part. False, the old file untouched, when it could not be written.
    // The toolkit writes a text as it stands, so what XML cannot carry
    // (kwutils::isNonXmlChar) would make the file unreadable: every such character of an
    // attribute, a text or a section is written as a blank. The document stays as it is.
    static bool save(const wxXmlDocument& document, const wxString& path);
    // The document as the UTF-8 text save writes, blanks and all; empty when it cannot be
    // written.
    static wxString toString(const wxXmlDocument& document);

    // Where a text stands in the file: between two tags (an element's content) or as an
    // attribute's value. The toolkit writes each with its own references ('"' in an
    // attribute is "&quot;", in a content itself).
    enum class Place { Content, Attribute };
    // The bytes the text takes in what save writes there, counted as the reader counts a
    // text against MAX_TEXT (Shape::longestText): UTF-8 with every reference written out
    // ("&" five bytes, "<" four, a Czech letter two); a content of whitespace alone counts
    // nothing, as it makes no text node.
    static size_t textBytes(const wxString& text, Place place = Place::Content);

    struct Shape {
        // The deepest nesting of elements.
        int depth = 0;
        // The length of the longest tag, comment, section or declaration, in bytes.
        size_t longestMarkup = 0;
        // The length of the longest text between two pieces of markup that is not
        // whitespace alone, or of the longest CDATA section's content, in bytes.
        size_t longestText = 0;

        // Whether the reader takes XML of this shape: no deeper than MAX_DEPTH, no construct
        // longer than MAX_MARKUP and no text longer than MAX_TEXT.
        bool readable() const {
            return depth <= MAX_DEPTH && longestMarkup <= MAX_MARKUP && longestText <= MAX_TEXT;
        }
    };
    // The shape of the XML text, found in one pass without building anything; it stops
    // once the depth is past limit.
    static Shape shape(const char* data, size_t size, int limit = MAX_DEPTH);
    static int depth(const char* data, size_t size, int limit = MAX_DEPTH);
};
