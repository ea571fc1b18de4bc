// Reading and writing the attributes of the print-template file: integers
// with "%d", booleans as "1"/"0", colours by name or in CSS form. Every number
// read is checked against its range (kwTemplateRanges.h).
#pragma once

#include "print/kwTemplateRanges.h"

#include <wx/colour.h>
#include <wx/string.h>

#include <stdexcept>

class wxXmlNode;

class kwXml {
public:
    // A number of the file outside its range: the file is no template to print.
    class OutOfRange : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    static void addInt(wxXmlNode* node, const wxString& name, int value);
    static void addBool(wxXmlNode* node, const wxString& name, bool value);
    static void addText(wxXmlNode* node, const wxString& name, const wxString& value);
    static void addColour(wxXmlNode* node, const wxString& name, const wxColour& value);
    // An element node holding one text node, e.g. <Value>text</Value>.
    static void addTextChild(wxXmlNode* parent, const wxString& name, const wxString& content);
    // A Czech sentence, naming the text as what ("Řádek 2 odstavce"), when the text takes more
    // than kwXmlFile::MAX_TEXT bytes where the file holds it (kwXmlFile::textBytes), the one
    // limit of every text of a template; empty when it fits.
    static wxString textTooLong(const wxString& what, const wxString& text,
                                kwXmlFile::Place place = kwXmlFile::Place::Content);

    // An absent attribute reads as its default text; a number is read as atoi reads
    // it (a present empty or unparsable one as 0). Each throws OutOfRange for a
    // number outside its range.
    static int readInt(const wxXmlNode* node, const wxString& name, const wxString& def,
                       const kwRange& range);
    // "1" or "0"; absent reads as false.
    static bool readBool(const wxXmlNode* node, const wxString& name);
    // A name or CSS form; one the toolkit cannot read gives the default.
    static wxColour readColour(const wxXmlNode* node, const wxString& name, const wxString& def);
    // The number a text holds, what naming it in the error.
    static int number(const wxString& text, const kwRange& range, const wxString& what);
    // Throws OutOfRange, naming what, when the value lies outside the range.
    static void check(double value, const kwRange& range, const wxString& what);

    // The element kind ("Type"), whatever number it is: an unknown kind is skipped,
    // not refused.
    static long readKind(const wxXmlNode* node);
    static wxString readText(const wxXmlNode* node, const wxString& name);
    // The n-th child element (0-based), whatever its name; null when there are fewer.
    static const wxXmlNode* child(const wxXmlNode* node, int n);
};
