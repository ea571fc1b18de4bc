// Reading and writing the attributes of the print-template file: integers
// with "%d", booleans as "1"/"0", colours by name or in CSS form.
#pragma once

#include <wx/colour.h>
#include <wx/string.h>

class wxXmlNode;

class kwXml {
public:
    static void addInt(wxXmlNode* node, const wxString& name, int value);
    static void addBool(wxXmlNode* node, const wxString& name, bool value);
    static void addText(wxXmlNode* node, const wxString& name, const wxString& value);
    static void addColour(wxXmlNode* node, const wxString& name, const wxColour& value);
    // An element node holding one text node, e.g. <Value>text</Value>.
    static void addTextChild(wxXmlNode* parent, const wxString& name, const wxString& content);

    // An absent attribute reads as its default text; a present empty one as 0.
    static int readInt(const wxXmlNode* node, const wxString& name, const wxString& def);
    static bool readBool(const wxXmlNode* node, const wxString& name);
    static wxString readText(const wxXmlNode* node, const wxString& name);
    static wxColour readColour(const wxXmlNode* node, const wxString& name, const wxString& def);
    // The n-th child element (0-based), whatever its name; null when there are fewer.
    static const wxXmlNode* child(const wxXmlNode* node, int n);
};
