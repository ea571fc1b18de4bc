#include "model/kwUlozenaPisemnost.h"

#include "model/TaxRecords.h"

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
    if (form.IsEmpty()) return false;
    wxXmlDocument doc;
    return kwLoadXmlFile(path, doc) && kwPisemnostForm(doc, form) != nullptr;
}
