// A saved tax filing read back from its XML file: the records of its form element
// with their attributes in file order, so that a filing can be shown whatever form
// it holds.
#pragma once

#include <wx/string.h>

#include <utility>
#include <vector>

class kwUlozenaPisemnost {
public:
    // The kinds of saved filings (the typ of a saved-filings row).
    enum Typ { PRIZNANI_DPH = 0, SOUHRNNE_HLASENI = 1, KONTROLNI_HLASENI = 2 };

    struct Veta {
        wxString nazev;
        std::vector<std::pair<wxString, wxString>> atributy;
    };

    // The form element a kind's file holds: "DPHDP3", "DPHSHV", "DPHKH1"; empty for another.
    static wxString formular(int typ);
    // The kind's name as the filings list shows it; empty for an unknown kind.
    static wxString nazev(int typ);

    // False, leaving no records, when the file is missing or unreadable, is not XML, its
    // root is not "Pisemnost" or its first element is not the kind's form.
    bool read(const wxString& path, int typ);
    const std::vector<Veta>& vety() const { return m_vety; }

private:
    std::vector<Veta> m_vety;
};
