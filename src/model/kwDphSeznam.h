// The list of a period's VAT documents, grouped by the lines of the VAT return that their
// VAT kinds report on: what the VAT document list prints and exports as CSV.
#pragma once

#include "model/DocumentRecords.h"

#include <wx/datetime.h>
#include <wx/string.h>

#include <vector>

class DbModel;

class kwDphSeznam {
public:
    // One group of return lines: the return-line texts of its VAT kinds joined by "|", the
    // line label and the title.
    struct Skupina {
        wxString klice;
        wxString radek;
        wxString titul;
    };
    // Documents of one rate layout (one bookkeeping year), in date order.
    struct Sekce {
        kwDphForDokladArray layout;
        kwDphDokladArray doklady;
    };
    // A group with documents in the period; a document whose kind belongs to two groups
    // is in both.
    struct Blok {
        Skupina skupina;
        // The group's first VAT kind is a received supply.
        bool prijate = false;
        std::vector<Sekce> sekce;
    };

    // The 25 groups in the order of the return.
    static const std::vector<Skupina>& skupiny();
    // The group's documents of the period, split where the rate layout changes; no
    // sections when it has none.
    static Blok blok(DbModel& model, const Skupina& skupina, const wxDateTime& from,
                     const wxDateTime& to);
    // The groups that have documents in the period, in table order.
    static std::vector<Blok> bloky(DbModel& model, const wxDateTime& from, const wxDateTime& to);

    // The CSV of the blocks: title, line label and direction of supply, then per section
    // its header, document lines and totals; every line ends with "," and CR LF.
    static wxString csv(const std::vector<Blok>& bloky);
    static wxString csvHeader(const kwDphForDokladArray& layout);
    static wxString csvBlok(const Blok& blok);
};
