/*
 * Builds the two default templates in code, one for a VAT payer and one for a non-payer, and names
 * their shipped files under the resources directory. build frames an A4 page and then adds the
 * sections: heading, supplier and customer, payment terms, item table and total. A payer's
 * template also gets the VAT recap and the recap in crowns. The footer holds the stamp, the QR
 * code and the signature. Positions within a section are mm from that section's top. Elements are
 * placed from the measured heights of those built before them, so the order of construction
 * matters.
 */
#include "gui/template/kwDefaultTemplates.h"

#include "gui/template/TemplateKeywords.h"
#include "kwPaths.h"
#include "print/ImageElement.h"
#include "print/LineElement.h"
#include "print/TableRowElement.h"
#include "print/TextElement.h"
#include "print/TextParagraphElement.h"

#include <cmath>

const wxString kwDefaultTemplates::platceFile = wxS("faktura-platce.xml");
const wxString kwDefaultTemplates::neplatceFile = wxS("faktura-neplatce.xml");

wxString kwDefaultTemplates::shippedPath(bool platce) {
    // The path joins the resources directory, a fixed subfolder and the payer's or non-payer's
    // file name.
    return kwPaths::resourcesDir() + "/templates/" + (platce ? platceFile : neplatceFile);
}

Document kwDefaultTemplates::platce() { return build(true); }
Document kwDefaultTemplates::neplatce() { return build(false); }

namespace {

// Turns literal lists into the wx arrays that the element constructors take.
wxArrayString strings(std::initializer_list<const wchar_t*> items) {
    wxArrayString result;
    for (const wchar_t* item : items)
        result.Add(item);
    return result;
}

wxArrayInt ints(std::initializer_list<int> items) {
    wxArrayInt result;
    for (int item : items)
        result.Add(item);
    return result;
}

// Every default style starts from the print font at the given size, in black on white.
TextStyle styled(double points, wxFontWeight weight, wxFontStyle style) {
    wxFont font = TextStyle::printFont(points);
    font.SetWeight(weight);
    font.SetStyle(style);
    return TextStyle(font, *wxBLACK, *wxWHITE);
}

} // namespace

Document kwDefaultTemplates::build(bool platce) {
    Document doc;
    // The invoice print stacks the sections from 5 mm above the top margin of the A4 page
    // and the footer up to its bottom margin; the frame encloses exactly that, so the
    // heading stands under its top line and the signature above its bottom line.
    doc.setMarginTop(15);
    // With a top margin of 15 and a bottom margin of 20, the frame runs from y 10 to y 277.
    doc.setMarginBottom(20);
    // The A4 width in mm. Its rounded half, M = 105, splits the page into a supplier column and a
    // customer column.
    const int W = 210;
    const int M = static_cast<int>(std::lround(W / 2.0));
    const int L = doc.marginLeft(), T = doc.marginTop(), R = doc.marginRight(),
              B = doc.marginBottom();
    const int top = T - 5;
    const int bottom = 297 - B;
    const TextStyle title = styled(16, wxFONTWEIGHT_BOLD, wxFONTSTYLE_NORMAL);
    const TextStyle label = styled(12, wxFONTWEIGHT_BOLD, wxFONTSTYLE_NORMAL);
    const TextStyle head = styled(12, wxFONTWEIGHT_NORMAL, wxFONTSTYLE_ITALIC);
    const TextStyle total = styled(14, wxFONTWEIGHT_BOLD, wxFONTSTYLE_NORMAL);
    const TextStyle plain = doc.style();
    // The frame pen is 3 wide and the rules between sections are 1 wide.
    const LineStyle frame(*wxBLACK, 3, wxPENSTYLE_SOLID);
    const LineStyle rule(*wxBLACK, 1, wxPENSTYLE_SOLID);

    // Each helper builds an element with id 1 in the given section and returns it by value. The
    // caller adds it or first measures it.
    auto line = [&](wxPoint a, wxPoint b, const LineStyle& pen, DOCSECTION section) {
        LineElement element(1, a, b, pen);
        element.setSection(section);
        return element;
    };
    auto text = [&](const wxString& value, wxPoint pos, int width, wxTextAttrAlignment align,
                    const TextStyle& style, DOCSECTION section) {
        TextElement element(1, value, pos, width, align, style);
        element.setSection(section);
        return element;
    };
    auto paragraph = [&](const wxArrayString& lines, wxPoint pos, int width, DOCSECTION section) {
        TextParagraphElement element(1, lines, pos, width, wxTEXT_ALIGNMENT_LEFT);
        element.setStyle(plain);
        element.setSection(section);
        return element;
    };
    auto row = [&](const wxArrayString& cells, wxPoint pos, const wxArrayInt& widths,
                   const wxArrayInt& aligns, const TextStyle& style, DOCSECTION section) {
        TableRowElement element(1, cells, pos, widths, aligns);
        element.setStyle(style);
        element.setSection(section);
        return element;
    };
    // Both rules lie at y 0 and carry only a border flag. A print's moveElements, like the
    // sample's, lays them on the section's bottom or top edge.
    auto bottomRule = [&](DOCSECTION section) {
        LineElement element = line(wxPoint(L, 0), wxPoint(W - R, 0), rule, section);
        element.setBorderBottom(true);
        return element;
    };
    auto topRule = [&](DOCSECTION section) {
        LineElement element = line(wxPoint(L, 0), wxPoint(W - R, 0), rule, section);
        element.setBorderTop(true);
        return element;
    };

    // The frame round the printable area.
    doc.addElement(line(wxPoint(L, top), wxPoint(W - R, top), frame, DOCSECTION_ZADNA));
    doc.addElement(line(wxPoint(L, top), wxPoint(L, bottom), frame, DOCSECTION_ZADNA));
    doc.addElement(line(wxPoint(W - R, top), wxPoint(W - R, bottom), frame, DOCSECTION_ZADNA));
    doc.addElement(line(wxPoint(L, bottom), wxPoint(W - R, bottom), frame, DOCSECTION_ZADNA));

    // The title spans the width between the margins and is right-aligned.
    doc.addElement(text(wxS("Faktura - daňový doklad č. {faktura-cislo}"), wxPoint(L, 0), W - L - R,
                        wxTEXT_ALIGNMENT_RIGHT, title, DOCSECTION_HLAVICKA1));
    doc.addElement(bottomRule(DOCSECTION_HLAVICKA1));

    // Supplier and customer.
    ImageElement logo(1, kwLogoKeyword, wxPoint(L, 1), M - L, wxTEXT_ALIGNMENT_LEFT);
    logo.setSection(DOCSECTION_HLAVICKA2);
    doc.addElement(logo);
    // The logo starts at y 1, so its measured height plus 1 puts the label right under it. A logo
    // 30 mm high puts the label at 31.
    const int y1 = logo.height(false) + 1;
    const TextElement dodavatel = text(wxS("Dodavatel:"), wxPoint(L, y1), M - L,
                                       wxTEXT_ALIGNMENT_LEFT, label, DOCSECTION_HLAVICKA2);
    doc.addElement(dodavatel);
    // A non-payer drops the DIČ line and adds "Neplátce DPH" before the registration. Both lists
    // have ten lines.
    const wxArrayString firma =
        platce ? strings({L"{firma-nazev}", L"{firma-ulice}", L"{firma-psc} {firma-misto}",
                          L"{firma-zeme}", L"IČ: {firma-ic}", L"DIČ: {firma-dic}",
                          L"Telefon: {firma-telefon}", L"E-mail: {firma-email}",
                          L"WWW: {firma-www}", L"Registrace: {firma-registrace}"})
               : strings({L"{firma-nazev}", L"{firma-ulice}", L"{firma-psc} {firma-misto}",
                          L"{firma-zeme}", L"IČ: {firma-ic}", L"Telefon: {firma-telefon}",
                          L"E-mail: {firma-email}", L"WWW: {firma-www}", L"Neplátce DPH",
                          L"Registrace: {firma-registrace}"});
    doc.addElement(
        paragraph(firma, wxPoint(L, y1 + dodavatel.height(false)), M - L, DOCSECTION_HLAVICKA2));
    // The customer's label starts at the section's top in the right column, beside the logo.
    doc.addElement(text(wxS("Odběratel:"), wxPoint(M, 0), W - R - M, wxTEXT_ALIGNMENT_LEFT, label,
                        DOCSECTION_HLAVICKA2));
    // The customer's address 27 mm below the top of the heading.
    const int y2 = 27 - doc.sectionHeight(DOCSECTION_HLAVICKA1);
    // The address column starts at x 110, 5 mm right of the middle at 105.
    const TextParagraphElement kontakt =
        paragraph(strings({L"{kontakt-nazev}", L"{kontakt-ulice}", L"{kontakt-psc} {kontakt-misto}",
                           L"{kontakt-zeme}"}),
                  wxPoint(110, y2), W - R - 110, DOCSECTION_HLAVICKA2);
    doc.addElement(kontakt);
    // The ids follow the address from the middle. Two lines holding a space push them two lines
    // lower. A non-payer's list has no DIČ.
    doc.addElement(
        paragraph(platce ? strings({L" ", L" ", L"IČ: {kontakt-ic}", L"DIČ: {kontakt-dic}"})
                         : strings({L" ", L" ", L"IČ: {kontakt-ic}"}),
                  wxPoint(M, y2 + kontakt.height(false)), W - R - M, DOCSECTION_HLAVICKA2));
    // This zero-length line at x 105 is anchored, so a print's moveElements stretches it over the
    // section's full height as the divider between the columns.
    LineElement middle = line(wxPoint(M, 0), wxPoint(M, 0), rule, DOCSECTION_HLAVICKA2);
    middle.setAnchor(true);
    doc.addElement(middle);
    doc.addElement(bottomRule(DOCSECTION_HLAVICKA2));

    // Payment terms.
    const TextElement podminky = text(wxS("Platební podmínky:"), wxPoint(L, 0), M - L,
                                      wxTEXT_ALIGNMENT_LEFT, label, DOCSECTION_HLAVICKA3);
    doc.addElement(podminky);
    wxArrayString terms = strings(
        {L"Datum vystavení: {faktura-vystaveni}", L"Datum splatnosti: {faktura-splatnost}"});
    // Only a payer's terms include the taxable supply date. The other terms follow in the same
    // order for both.
    if (platce) terms.Add(wxS("Datum uskutečnění zdanitelného plnění: {faktura-duzp}"));
    for (const wchar_t* item :
         {L"Forma úhrady: {faktura-uhrada}", L"Bankovní spojení: {faktura-banka}",
          L"Variabilní symbol: {faktura-vs}", L"Specifický symbol: {faktura-ss}",
          L"Konstantní symbol: {faktura-ks}"})
        terms.Add(item);
    doc.addElement(
        paragraph(terms, wxPoint(L, podminky.height(false)), W - L - R, DOCSECTION_HLAVICKA3));
    doc.addElement(bottomRule(DOCSECTION_HLAVICKA3));

    // The items.
    const TextElement fakturujeme = text(wxS("Fakturujeme vám:"), wxPoint(L, 0), M - L,
                                         wxTEXT_ALIGNMENT_LEFT, label, DOCSECTION_POLOZKY);
    doc.addElement(fakturujeme);
    const wxTextAttrAlignment C = wxTEXT_ALIGNMENT_CENTRE;
    // The quantity's column holds a number of thousands with its unit on one line.
    const wxArrayInt widths =
        platce ? ints({W - L - R - 140, 30, 30, 20, 25, 35}) : ints({W - L - R - 95, 30, 30, 35});
    const wxArrayInt aligns = platce ? ints({wxTEXT_ALIGNMENT_LEFT, C, C, C, C, C})
                                     : ints({wxTEXT_ALIGNMENT_LEFT, C, C, C});
    const wxArrayString headCells =
        platce
            ? strings({L"Popis", L"Množství (mj)", L"Cena za mj bez DPH ({faktura-mena})",
                       L"Sazba DPH (%)", L"DPH ({faktura-mena})", L"Cena celkem ({faktura-mena})"})
            : strings({L"Popis", L"Množství (mj)", L"Cena za mj ({faktura-mena})",
                       L"Cena celkem ({faktura-mena})"});
    // The quantity cell joins the count and the unit keyword.
    const wxArrayString itemCells =
        platce ? strings({L"{polozka-popis}", L"{polozka-pocet}{polozka-mj}", L"{polozka-cenamj}",
                          L"{polozka-sazba}", L"{polozka-dph}", L"{polozka-celkem}"})
               : strings({L"{polozka-popis}", L"{polozka-pocet}{polozka-mj}", L"{polozka-cenamj}",
                          L"{polozka-celkem}"});
    // The head row sits under the label and the item row under the head row. The item row holds
    // line keywords, so the fill repeats it once per invoice line.
    const TableRowElement headRow = row(headCells, wxPoint(L, fakturujeme.height(false)), widths,
                                        aligns, head, DOCSECTION_POLOZKY);
    doc.addElement(headRow);
    doc.addElement(row(itemCells, wxPoint(L, fakturujeme.height(false) + headRow.height(false)),
                       widths, aligns, plain, DOCSECTION_POLOZKY));

    // The total forms its own section and stands 3 mm below its top, centred over the full width.
    doc.addElement(text(wxS("CELKEM K ÚHRADĚ: {faktura-celkem} {faktura-mena}"), wxPoint(L, 3),
                        W - L - R, wxTEXT_ALIGNMENT_CENTRE, total, DOCSECTION_CELKEM));

    if (platce) {
        doc.addElement(topRule(DOCSECTION_DPH));
        const TextElement rekapitulace = text(wxS("Rekapitulace DPH:"), wxPoint(L, 0), M - L,
                                              wxTEXT_ALIGNMENT_LEFT, label, DOCSECTION_DPH);
        doc.addElement(rekapitulace);
        // Two 63 mm columns and the remainder together fill the width between the margins.
        const wxArrayInt vatWidths = ints({63, 63, W - L - R - 126});
        const wxArrayInt vatAligns = ints({C, C, C});
        const TableRowElement vatHead =
            row(strings({L"Sazba DPH", L"Základ ({faktura-mena})", L"DPH ({faktura-mena})"}),
                wxPoint(L, rekapitulace.height(false)), vatWidths, vatAligns, head, DOCSECTION_DPH);
        doc.addElement(vatHead);
        // The rate keywords make the fill repeat this row once per VAT rate.
        doc.addElement(row(strings({L"{dph-sazba}", L"{dph-zaklad}", L"{dph-dph}"}),
                           wxPoint(L, rekapitulace.height(false) + vatHead.height(false)),
                           vatWidths, vatAligns, plain, DOCSECTION_DPH));
        doc.addElement(bottomRule(DOCSECTION_DPH));

        // An invoice in another currency adds its rate and the VAT in crowns, above the
        // footer: the rows of the rates above grow downwards over whatever stands below
        // them in their section. An invoice in crowns leaves both rows out.
        const TableRowElement kcHead =
            row(strings({L"Rekapitulace DPH v Kč (kurz {faktura-kurz} Kč/{faktura-mena})",
                         L"Základ (Kč)", L"DPH (Kč)"}),
                wxPoint(L, 0), vatWidths, vatAligns, head, DOCSECTION_PATICKA3);
        // The heading in crowns lies in PATICKA3, a footer section, so it stacks up from the page
        // bottom instead of following the recap.
        doc.addElement(kcHead);
        // The rows follow the heading as a rate of the central bank fills it.
        TableRowElement filled = kcHead;
        // This copy is only measured and never added. The row in crowns is placed under the
        // heading's height once filled, not under the height of its keyword text.
        filled.setCellValue(0, wxS("Rekapitulace DPH v Kč (kurz 25,125 Kč/EUR)"));
        // Its crowns keywords make the fill give nothing for an invoice in crowns.
        doc.addElement(row(strings({L"{dph-sazba}", L"{dph-zaklad-kc}", L"{dph-dph-kc}"}),
                           wxPoint(L, filled.height(false)), vatWidths, vatAligns, plain,
                           DOCSECTION_PATICKA3));
    }

    // Stamp, QR payment and signature.
    ImageElement razitko(1, kwRazitkoKeyword, wxPoint(M, 0), W - R - M, wxTEXT_ALIGNMENT_CENTRE);
    razitko.setSection(DOCSECTION_PATICKA1);
    doc.addElement(razitko);
    // The image holds the sample payment text until an invoice fills it, and starts 2 mm inside
    // the left frame.
    ImageElement qr(1, kwSampleQrText, wxPoint(L + 2, 2));
    qr.setSection(DOCSECTION_PATICKA1);
    doc.addElement(qr);
    // The signature text goes 2 mm under the stamp. A stamp less than 1 mm high adds 28 mm, and
    // the text never sits higher than 4 mm under the QR code. For example, a stamp height of 0
    // gives 2, which rises to 30, and a QR code 30 mm high then moves the text to 34.
    int y3 = razitko.height(false) + 2;
    if (y3 < 3) y3 += 28;
    if (y3 < qr.height(false) + 4) y3 = qr.height(false) + 4;
    doc.addElement(text(wxS("razítko, podpis"), wxPoint(M, y3), W - R - M, wxTEXT_ALIGNMENT_CENTRE,
                        plain, DOCSECTION_PATICKA1));
    // A top rule separates the footer from the sections above it.
    doc.addElement(topRule(DOCSECTION_PATICKA1));
    return doc;
}
