// The kinds of saved tax filings: their names in the filings list, the form element
// their XML file holds, and whether a file on disk is such a filing.
#pragma once

#include <wx/string.h>

class kwUlozenaPisemnost {
public:
    // The kinds of saved filings (the typ of a saved-filings row).
    enum Typ { PRIZNANI_DPH = 0, SOUHRNNE_HLASENI = 1, KONTROLNI_HLASENI = 2 };

    // The form element a kind's file holds: "DPHDP3", "DPHSHV", "DPHKH1"; empty for another.
    static wxString formular(int typ);
    // The kind's name as the filings list shows it; empty for an unknown kind.
    static wxString nazev(int typ);

    // False when the file is missing or unreadable, is not XML, its root is not
    // "Pisemnost" or the root's first child is not the kind's form element.
    static bool isReadable(const wxString& path, int typ);
};
