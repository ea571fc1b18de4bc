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

bool kwUlozenaPisemnost::isReadable(const wxString& path, int typ) {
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
    return formNode && formNode->GetName() == form;
}
