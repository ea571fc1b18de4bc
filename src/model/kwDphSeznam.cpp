/*
 * Builds the VAT document list for each group of return lines and writes it as CSV. skupiny holds
 * the fixed group table. blok turns one group's key list into VAT kind ids, fetches and sorts the
 * period's documents and cuts them into sections by rate layout. bloky keeps only the groups that
 * have any documents. csv, csvBlok and csvHeader then write each block and add a totals row per
 * section with its bases, taxes and document totals. Every query goes through the DbModel that the
 * caller passes in.
 */
#include "model/kwDphSeznam.h"

#include "kwutils.h"
#include "model/DbModel.h"

#include <wx/arrstr.h>

namespace {

// A free-text field quoted by kwutils::enquotes for the comma separator, followed by that comma.
wxString cell(const wxString& text) { return kwutils::enquotes(text, ",") + ","; }

// A date or a word of the program's own.
wxString own(const wxString& text) {
    return kwutils::csvCell(text, ",", kwutils::CsvCell::OWN) + ",";
}

// An amount with two decimals, written by csvNumber for a comma-separated file, followed by the
// comma.
wxString castka(double value) { return kwutils::csvNumber(value, 2, ",") + ","; }

} // namespace

const std::vector<kwDphSeznam::Skupina>& kwDphSeznam::skupiny() {
    // The table is built on the first call only. Each klice lists alternative key strings
    // separated by "|". A key such as "7,8,42" sits in two groups, so its documents are listed in
    // both blocks.
    static const std::vector<Skupina> groups = {
        {"1,2", wxS("Řádky v přiznání: 1,2"),
         wxS("Dodání zboží nebo poskytnutí služby s místem plnění v tuzemsku (např. §13, §14, "
             "§8)")},
        {"3,4|3,4,43,44", wxS("Řádky v přiznání: 3,4"),
         wxS("Pořízení zboží z jiného členského státu (§16; §17 odst.6 písm e); §19 odst.3)")},
        {"5,6|5,6,43,44", wxS("Řádky v přiznání: 5,6"),
         wxS("Přijetí služby s místem plnění podle §9 odst.1 od osoby registrované k dani v jiném "
             "členském státě")},
        {"7,8|7,8,42", wxS("Řádky v přiznání: 7,8"), wxS("Dovoz zboží (§23 odst.3 - 5)")},
        {"9|9,43,44", wxS("Řádek v přiznání: 9"),
         wxS("Pořízení nového dopravního prostředku (§19 odst.4)")},
        {"10,11|10,11,43,44", wxS("Řádky v přiznání: 10,11"),
         wxS("Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo příjemce služeb")},
        {"12,13|12,13,43,44", wxS("Řádky v přiznání: 12,13"),
         wxS("Ostatní zdanitelná plnění, u kterých je povinen přiznat daň plátce při jejich "
             "přijetí (§108)")},
        {"20", wxS("Řádek v přiznání: 20"), wxS("Dodání zboží do jiného členského státu (§64)")},
        {"21", wxS("Řádek v přiznání: 21"),
         wxS("Poskytnutí služeb s místem plnění v jiném členském státě vymezených v §102 odst.1 "
             "písm.d) a odst.2")},
        {"22", wxS("Řádek v přiznání: 22"), wxS("Vývoz zboží (§66)")},
        {"23", wxS("Řádek v přiznání: 23"),
         wxS("Dodání nového dopravního prostředku osobě neregistrované k dani v jiném členském "
             "státě (§19 odst.4)")},
        {"24", wxS("Řádek v přiznání: 24"), wxS("Zasílání zboží do jiného členského státu (§8)")},
        {"25", wxS("Řádek v přiznání: 25"),
         wxS("Režim přenesení daňové povinnosti (§92a) - dodavatel zboží nebo poskytovatel "
             "služeb")},
        {"26", wxS("Řádek v přiznání: 26"),
         wxS("Ostatní uskutečněná plnění s nárokem na odpočet daně (např. §24a, §67, §68, §69, "
             "§70, §89, §90, §92)")},
        {"30", wxS("Řádek v přiznání: 30"),
         wxS("Zjednodušený postup při dodání zboží formou třístranného obchodu (§17) prostřední "
             "osobou - Pořízení zboží")},
        {"31", wxS("Řádek v přiznání: 31"),
         wxS("Zjednodušený postup při dodání zboží formou třístranného obchodu (§17) prostřední "
             "osobou - Dodání zboží")},
        {"32", wxS("Řádek v přiznání: 32"), wxS("Dovoz zboží osvobozený podle §71g")},
        {"33", wxS("Řádek v přiznání: 33"),
         wxS("Oprava výše daně u pohledávek za dlužníky v insolvenčním řízení (§44) - Věřitel")},
        {"34", wxS("Řádek v přiznání: 34"),
         wxS("Oprava výše daně u pohledávek za dlužníky v insolvenčním řízení (§44) - Dlužník")},
        {"40,41|40,41,47", wxS("Řádky v přiznání: 40,41"),
         wxS("Z přijatých zdanitelných plnění od plátců")},
        {"7,8,42", wxS("Řádek v přiznání: 42"),
         wxS("Při dovozu zboží, kdy je správcem daně celní úřad")},
        {"3,4,43,44|5,6,43,44|9,43,44|10,11,43,44|12,13,43,44", wxS("Řádky v přiznání: 43,44"),
         wxS("Ze zdanitelných plnění vykázaných na řádcích 3 až 13")},
        {"40,41,47", wxS("Řádek v přiznání: 47"),
         wxS("Hodnota pořízeného majetku vymezeného v § 4 odst. 4 písm. d) a e)")},
        {"50", wxS("Řádek v přiznání: 50"),
         wxS("Plnění osvobozená od daně bez nároku na odpočet daně")},
        {"61", wxS("Řádek v přiznání: 61"), wxS("Vrácení daně (§ 84)")},
    };
    return groups;
}

kwDphSeznam::Blok kwDphSeznam::blok(DbModel& model, const Skupina& skupina, const wxDateTime& from,
                                    const wxDateTime& to) {
    Blok blok;
    blok.skupina = skupina;
    // "7,8|7,8,42" splits into "7,8" and "7,8,42", and the model maps those keys to the VAT kinds
    // that report on them.
    const wxArrayInt ids = model.getDphDruhIdByRadek(wxSplit(skupina.klice, '|', '\\'));
    // No kinds or no documents leaves sekce empty, and bloky then drops the group.
    if (ids.IsEmpty() || !model.someDokladForDph(ids, from, to, false)) return blok;
    const DphDruh prvni = model.getDphDruh(ids[0]);
    // Only the first kind decides the direction that is printed for the whole block.
    blok.prijate = prvni.isValid() && prvni.plneni();
    kwDphDokladArray doklady = model.dokladyForDph(ids, from, to, false);
    // After sorting, a new section opens whenever a document's layout differs from that of the
    // current section. Only neighbours are compared, so layouts that alternate give several
    // sections.
    model.sortDphDoklad(doklady);
    for (size_t i = 0; i < doklady.GetCount(); ++i) {
        const DphDoklad& doklad = doklady[i];
        if (blok.sekce.empty() ||
            !DbModel::isDphSazbySameForDoklad(blok.sekce.back().layout, doklad.dph()))
            blok.sekce.push_back(Sekce{doklad.dph(), kwDphDokladArray()});
        blok.sekce.back().doklady.Add(doklad);
    }
    return blok;
}

std::vector<kwDphSeznam::Blok> kwDphSeznam::bloky(DbModel& model, const wxDateTime& from,
                                                  const wxDateTime& to) {
    std::vector<Blok> result;
    for (const Skupina& skupina : skupiny()) {
        Blok b = blok(model, skupina, from, to);
        if (!b.sekce.empty()) result.push_back(b);
    }
    return result;
}

wxString kwDphSeznam::csvHeader(const kwDphForDokladArray& layout) {
    wxString line = wxS("Doklad,DUZP,DPPD,Popis,Zdroj,DIČ,");
    // Each non-zero rate takes three columns and a 0 % entry two, matching the cells that csvBlok
    // writes for each document.
    for (size_t j = 0; j < layout.GetCount(); ++j) {
        if (layout[j].sazba() != 0)
            line += wxS("Základ,DPH,Sazba,");
        else
            line += wxS("Základ DPH 0%,Celkem,");
    }
    return line + "\r\n";
}

wxString kwDphSeznam::csvBlok(const Blok& blok) {
    // RemoveLast takes off the comma that cell appends, leaving the quoted text alone on its line.
    wxString text = cell(blok.skupina.titul).RemoveLast() + "\r\n";
    text += cell(blok.skupina.radek).RemoveLast() + "\r\n";
    text += (blok.prijate ? wxS("Přijaté plnění") : wxS("Uskutečněné plnění")) + wxString("\r\n");
    for (const Sekce& sekce : blok.sekce) {
        const size_t n = sekce.layout.GetCount();
        // The data layer always ends a layout with the 0 % entry.
        if (n == 0) continue;
        // Each layout entry j has two slots: base at 2j and tax at 2j+1. The tax slot of a 0 %
        // entry gets no tax. The last slot, 2n-1, collects the document totals for the Celkem
        // column instead.
        std::vector<double> sums(2 * n, 0.0);
        text += csvHeader(sekce.layout);
        for (size_t i = 0; i < sekce.doklady.GetCount(); ++i) {
            const DphDoklad& doklad = sekce.doklady[i];
            wxString line = cell(doklad.cislo());
            line += own(doklad.duzp().FormatDate()) + own(doklad.dppd().FormatDate());
            line += cell(doklad.popis()) + own(doklad.zdroj()) + cell(doklad.dic());
            const kwDphForDokladArray dph = doklad.dph();
            // A document with fewer entries than the layout writes fewer cells, and any entries
            // beyond n are not written.
            for (size_t j = 0; j < dph.GetCount() && j < n; ++j) {
                line += castka(dph[j].zaklad());
                sums[2 * j] += dph[j].zaklad();
                if (dph[j].sazba() != 0) {
                    line += castka(dph[j].dph());
                    line += own(wxString::Format("%d%%", dph[j].sazba()));
                    sums[2 * j + 1] += dph[j].dph();
                }
            }
            // The document total goes last, under the Celkem heading of the closing 0 % entry.
            line += castka(doklad.celkem());
            sums[2 * n - 1] += doklad.celkem();
            text += line + "\r\n";
        }
        // Celkem and four empty cells fill the first five columns. The comma added before each
        // even k fills the column in front of entry k/2: DIČ for the first entry, the previous
        // rate's Sazba for the rest. With layout 21 %, 12 %, 0 % the row reads
        // Celkem,,,,,,base21,tax21,,base12,tax12,,base0,total, and so lines up with the header.
        wxString total = wxS("Celkem,,,,,");
        for (size_t k = 0; k < 2 * n; ++k) {
            if (k % 2 == 0) total += ",";
            total += castka(sums[k]);
        }
        text += total + "\r\n";
    }
    return text;
}

wxString kwDphSeznam::csv(const std::vector<Blok>& bloky) {
    wxString text;
    // Blocks are joined with nothing between them, because each block's rows already end in CR LF.
    for (const Blok& blok : bloky)
        text += csvBlok(blok);
    return text;
}
