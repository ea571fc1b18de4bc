#include "print/kwXml.h"

#include <wx/xml/xml.h>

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
    node->AddAttribute(name, value.GetAsString(wxC2S_NAME | wxC2S_CSS_SYNTAX));
}

void kwXml::addTextChild(wxXmlNode* parent, const wxString& name, const wxString& content) {
    wxXmlNode* node = new wxXmlNode(wxXML_ELEMENT_NODE, name);
    node->AddChild(new wxXmlNode(wxXML_TEXT_NODE, wxString(), content));
    parent->AddChild(node);
}

int kwXml::readInt(const wxXmlNode* node, const wxString& name, const wxString& def) {
    return wxAtoi(node->GetAttribute(name, def));
}

bool kwXml::readBool(const wxXmlNode* node, const wxString& name) {
    return readInt(node, name, "0") != 0;
}

wxString kwXml::readText(const wxXmlNode* node, const wxString& name) {
    return node->GetAttribute(name, wxString());
}

wxColour kwXml::readColour(const wxXmlNode* node, const wxString& name, const wxString& def) {
    wxColour colour;
    if (!colour.Set(node->GetAttribute(name, def))) colour.Set(def);
    return colour;
}

const wxXmlNode* kwXml::child(const wxXmlNode* node, int n) {
    if (!node) return nullptr;
    const wxXmlNode* c = node->GetChildren();
    int i = 0;
    while (c) {
        if (c->GetType() == wxXML_ELEMENT_NODE) {
            if (i == n) return c;
            ++i;
        }
        c = c->GetNext();
    }
    return nullptr;
}
