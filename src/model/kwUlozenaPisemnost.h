// The kinds of saved tax filings: their names in the filings list, the form element
// their XML file holds, whether a file on disk is such a filing, and the keeping of a
// filing among the saved ones.
#pragma once

#include <wx/string.h>

#include <functional>

class DbModel;
class Ulozene;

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

    // What keeping a filing came to.
    enum Vysledek {
        ULOZENO,
        BEZ_CESTY,       // no file name in the folder of saved filings (folder missing)
        SOUBOR_NEZAPSAN, // the file could not be written; nothing changed
        RADEK_NEZAPSAN,  // the row could not be stored; the filings stay as they were
    };
    struct Ulozeni {
        Vysledek vysledek = BEZ_CESTY;
        // The file written, or the one that could not be.
        wxString xml;
        // The file the replaced row named, left alone because it lies outside the folder of
        // saved filings; empty otherwise.
        wxString ponechany;
    };
    // Keeps a filing among the saved ones. The row of the same kind, form and period (typ,
    // forma, obdobi, od, do) is replaced together with its file, which is written over only
    // when it lies in the folder of saved filings: a file elsewhere is left alone and a fresh
    // one in the folder takes its place. Without such a row a fresh file and a new row are
    // added. zapis writes the whole filing to the path it is given; the old filing stays
    // whole until the new file is complete and its row stored.
    static Ulozeni uloz(DbModel& model, Ulozene row,
                        const std::function<bool(const wxString&)>& zapis);
    // The Czech notice of a file left alone by uloz; empty when none was.
    static wxString ponechanyText(const Ulozeni& ulozeni);
    // The folder of saved filings.
    static wxString slozka();
};
