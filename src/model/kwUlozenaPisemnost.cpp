#include "model/kwUlozenaPisemnost.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/xml/xml.h>

wxString kwUlozenaPisemnost::formular(int typ) {
    switch (typ) {
    case PRIZNANI_DPH:
        return "DPHDP3";
    case SOUHRNNE_HLASENI:
        return "DPHSHV";
    case KONTROLNI_HLASENI:
        return "DPHKH1";
    default:
        return wxEmptyString;
    }
}

wxString kwUlozenaPisemnost::nazev(int typ) {
    switch (typ) {
    case PRIZNANI_DPH:
        return wxS("Přiznání k DPH");
    case SOUHRNNE_HLASENI:
        return wxS("Souhrnné hlášení DPH");
    case KONTROLNI_HLASENI:
        return wxS("Kontrolní hlášení DPH");
    default:
        return wxEmptyString;
    }
}

bool kwUlozenaPisemnost::read(const wxString& path, int typ) {
    m_vety.clear();
    const wxString form = formular(typ);
    if (form.IsEmpty() || !wxFileName::FileExists(path)) return false;
    wxXmlDocument doc;
    {
        // A broken file is the caller's message, not the toolkit's log box.
        wxLogNull quiet;
        if (!doc.Load(path, "UTF-8")) return false;
    }
    const wxXmlNode* root = doc.GetRoot();
    if (!root || root->GetName() != "Pisemnost") return false;
    const wxXmlNode* formNode = root->GetChildren();
    while (formNode && formNode->GetType() != wxXML_ELEMENT_NODE)
        formNode = formNode->GetNext();
    if (!formNode || formNode->GetName() != form) return false;
    for (const wxXmlNode* node = formNode->GetChildren(); node; node = node->GetNext()) {
        if (node->GetType() != wxXML_ELEMENT_NODE) continue;
        Veta veta{node->GetName(), {}};
        for (const wxXmlAttribute* a = node->GetAttributes(); a; a = a->GetNext())
            veta.atributy.emplace_back(a->GetName(), a->GetValue());
        m_vety.push_back(veta);
    }
    return true;
}
