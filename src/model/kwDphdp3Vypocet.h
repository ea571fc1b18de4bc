// The VAT return computed from the firm's data: the header from the user's choices, the
// taxpayer from the stored settings, lines 1 to 61 from the period's VAT documents summed by
// VAT kind and return line; the settlement coefficient of line 53; and the saving of a return
// as a saved filing.
#pragma once

#include "model/AdminRecords.h"
#include "model/Dphdp3.h"

#include <wx/datetime.h>
#include <wx/string.h>

#include <vector>

class DbModel;

class kwDphdp3Vypocet {
public:
    // What the wizard's pages chose.
    struct Volby {
        wxDateTime vyhotoveni;
        int obdobi = 1; // 0 month, 1 quarter, 2 range of dates
        int mesic = 0;
        int ctvrtleti = 0;
        int rok = 0;
        wxDateTime start;
        wxDateTime end;
        wxString kodZo;
        double koefP20Nov = 100.0;
        double koefP20Vypor = 0.0;
        double vyporOdp = 0.0;
        wxString forma = "B"; // B, O, D, E
        int ulozeneId = -1;   // the saved return that a supplementary one amends
        wxDateTime dzjist;
        wxString duvod;
    };

    // The whole return; nothing when it already holds a value.
    static void fillData(DbModel& model, Dphdp3& form, const Volby& volby);
    // Lines taken from the documents of the period, then the derived lines.
    static void fillVeta1to6(DbModel& model, Dphdp3& form, const wxDateTime& start,
                             const wxDateTime& end, double koefP20Nov);
    static void fillVeta1to6Summary(DbModel& model, Dphdp3& form, const wxDateTime& start,
                                    const wxDateTime& end, double vyporOdp);

    // Line 53 from the chosen saved returns and the current period's lines. False, and
    // nothing changed, when the supplies sum to zero (no coefficient can be formed).
    static bool vypoctiKoefP20Vypor(const std::vector<wxString>& ulozeneXml, const Dphdp3& current,
                                    double koefP20Nov, double& koef, double& vyporOdp);

    // "Leden/2024", "1. čtvrtletí/2024" or "1.1.2024-31.3.2024".
    static wxString obdobiText(int obdobi, int mesic, int ctvrtleti, int rok,
                               const wxDateTime& start, const wxDateTime& end);

    // Saves the computed return as a saved filing (kwUlozenaPisemnost::uloz): the row of the
    // same form and period is updated and its file replaced, otherwise a new file and row.
    // When anything fails, false comes back with a Czech reason and the filings stay as they
    // were. notice gets the Czech notice of a file left alone outside the folder of saved
    // filings (empty when none). amended is the filing a supplementary return amends
    // (ignored for B and O).
    static bool uloz(DbModel& model, const Dphdp3& form, const Volby& volby, const Ulozene& amended,
                     wxString* error, wxString* notice = nullptr);
};
