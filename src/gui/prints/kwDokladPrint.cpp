/*
 * Lays out the invoice-style document from a filled Doklad. vytvor starts a new Document and
 * draws, top-down: a frame edge, the title, the two party columns (strany), the payment terms
 * (podminky), the items table (polozky), the total, the VAT recapitulation for payers, and the
 * payment zone with QR code, stamp and signature. Every section reads and advances m_y, the offset
 * in mm below the top margin, and draws on m_page. Elements that may cross the page limit go
 * through umisti, which closes the frame and opens the next page on a break. The sections up to
 * the items heading are placed on page 1 without that check.
 */
#include "gui/prints/kwDokladPrint.h"

#include "kwutils.h"
#include "model/DbModel.h"
#include "model/kwDokladPolozky.h"
#include "model/kwKontrolaHlavicky.h"
#include "model/kwModelUtils.h"
#include "print/ImageElement.h"
#include "print/LineElement.h"
#include "print/TableRowElement.h"
#include "print/TextElement.h"
#include "print/TextParagraphElement.h"
#include "print/kwPageFlow.h"

#include <wx/filefn.h>

#include <algorithm>

namespace {

// Uses the default face at the given size, black on white; the four looks below differ only in
// size, bold and italic.
TextStyle look(double points, bool bold, bool italic = false) {
    wxFontInfo info(points);
    info.FaceName(kwutils::defaultFontFace());
    if (bold) info.Bold();
    if (italic) info.Italic();
    return TextStyle(wxFont(info), *wxBLACK, *wxWHITE);
}

TextStyle titleLook() { return look(16, true); }
TextStyle headingLook() { return look(12, true); }
TextStyle tableHeadLook() { return look(12, false, true); }
TextStyle totalLook() { return look(14, true); }

wxString datum(const wxDateTime& date) { return date.IsValid() ? date.FormatDate() : wxString(); }

wxString castka(double value) { return kwutils::czechAmount(value); }

// For an unknown address each helper returns a single blank, so the paragraph keeps its line
// count.
wxString ulice(const Adresa& adresa, bool platna) {
    return platna ? wxString::Format("%s %s", adresa.ulice(), adresa.cp()) : " ";
}
wxString misto(const Adresa& adresa, bool platna) {
    return platna ? wxString::Format("%s %s", adresa.psc(), adresa.misto()) : " ";
}
wxString zeme(const Adresa& adresa, bool platna) { return platna ? adresa.zeme() : " "; }

wxArrayInt ints(std::initializer_list<int> values) {
    wxArrayInt out;
    for (int v : values)
        out.Add(v);
    return out;
}

} // namespace

// Copies the partner and sets the margins from the class constants before any layout reads them
// through mira().
kwDokladPrint::kwDokladPrint(wxWindow* parent, const wxString& title, const kwPartner* partner)
    : DocumentPrint(parent, title) {
    if (partner) m_partner = *partner;
    setMarginLeft(LEFT);
    setMarginRight(RIGHT);
    setMarginTop(TOP);
    setMarginBottom(BOTTOM);
}

// The measures used by each layout step. MID is half the page width, and LIMIT is the largest
// offset below the top margin. For example, a 297 mm page with top and bottom margins of 10 gives
// a LIMIT of 267.
kwDokladPrint::Mira kwDokladPrint::mira() const {
    const int T = marginTop();
    return Mira{marginLeft(),
                marginRight(),
                T,
                pageWidth(),
                wxRound(pageWidth() / 2.0),
                pageHeight() - T - marginBottom() - 10};
}

void kwDokladPrint::line(int x1, int y1, int x2, int y2, int width) {
    m_document->addElement(LineElement(m_page, wxPoint(x1, y1), wxPoint(x2, y2),
                                       LineStyle(*wxBLACK, width, wxPENSTYLE_SOLID)));
}

// Closes the frame y mm below the top margin on the current page: a thick bottom edge and both
// sides.
void kwDokladPrint::zavriStranu(int y) {
    const Mira m = mira();
    line(m.L, m.T + y, m.W - m.R, m.T + y, 3);
    line(m.L, m.T, m.L, m.T + y, 3);
    line(m.W - m.R, m.T, m.W - m.R, m.T + y, 3);
}

// Advances the page and draws its top edge; callers then reposition their element and set m_y for
// the new page.
void kwDokladPrint::otevriStranu() {
    const Mira m = mira();
    ++m_page;
    line(m.L, m.T, m.W - m.R, m.T, 3);
}

// Adds the element at m_y on the current page. When it does not fit under LIMIT, the frame closes
// at the old m_y and the element moves to the top of the next page. The element must already carry
// m_page and its position at m_y.
template <class E> void kwDokladPrint::umisti(E& element) {
    const Mira m = mira();
    kwPageFlow::place(
        element, m_y, m.LIMIT, [this](const E& e) { m_document->addElement(e); },
        [this, &m](E& e, bool) {
            zavriStranu(m_y);
            otevriStranu();
            e.setPage(m_page);
            e.setPos(wxPoint(m.L, m.T));
        });
}

void kwDokladPrint::vytvor(const Doklad& doklad) {
    m_document = std::make_shared<Document>();
    // Resetting the document, the offset and the page makes each call build the print anew.
    m_y = 0;
    m_page = 1;
    const Mira m = mira();

    // The title shares the top edge's y and is right-aligned across the content width.
    line(m.L, m.T, m.W - m.R, m.T, 3);
    TextElement title(1, doklad.titulek, wxPoint(m.L, m.T), m.W - m.L - m.R, wxTEXT_ALIGNMENT_RIGHT,
                      titleLook());
    m_document->addElement(title);
    m_y += title.height(false);
    line(m.L, m.T + m_y, m.W - m.R, m.T + m_y, 1);

    // strany leaves m_y at the lower end of the taller party column.
    strany(doklad);
    line(m.L, m.T + m_y, m.W - m.R, m.T + m_y, 1);
    podminky(doklad);
    line(m.L, m.T + m_y, m.W - m.R, m.T + m_y, 1);
    TextElement nadpis(1, doklad.polozkyNadpis, wxPoint(m.L, m.T + m_y), m.MID - m.L,
                       wxTEXT_ALIGNMENT_LEFT, headingLook());
    m_document->addElement(nadpis);
    m_y += nadpis.height(false);

    polozky(doklad);
    // A 3 mm gap separates the last item from the total.
    m_y += 3;
    const wxString mena = DbModel::instance()->zkratkaMena(doklad.menaid);
    TextElement celkem(
        m_page, wxString::Format(wxS("CELKEM K ÚHRADĚ: %s %s"), castka(doklad.celkem), mena),
        wxPoint(m.L, m.T + m_y), m.W - m.L - m.R, wxTEXT_ALIGNMENT_CENTER, totalLook());
    // The total goes through umisti, so on a full page it moves to the next one.
    umisti(celkem);
    line(m.L, m.T + m_y, m.W - m.R, m.T + m_y, 1);

    if (doklad.platce) {
        rekapitulace(doklad);
        line(m.L, m.T + m_y, m.W - m.R, m.T + m_y, 1);
    }
    // zonaPlatby ends with the signature caption and leaves m_y at its lower edge, where the final
    // frame closes.
    zonaPlatby(doklad);

    zavriStranu(m_y);
    m_document->setPages(m_page);
}

void kwDokladPrint::strany(const Doklad& doklad) {
    DbModel* model = DbModel::instance();
    const Mira m = mira();
    const Firma firma = model->firma();
    const Adresa firmaAdresa = model->getAdresa(firma.adresaid());
    // A partner given by the editor counts as found, whatever its (not yet stored) ids.
    const Kontakt kontakt =
        m_partner ? m_partner->kontakt : model->getKontakt(doklad.protistranaid);
    const Adresa adresa = m_partner ? m_partner->adresa
                                    : model->getAdresa(kontakt.isValid() ? kontakt.adresaid() : -1);
    const bool kontaktPlatny = m_partner || kontakt.isValid();
    const bool adresaPlatna = m_partner || adresa.isValid();
    // The firm's own address prints only when found; otherwise its three lines are blanks.
    const bool firmaPlatna = firmaAdresa.isValid();
    const TextStyle normal = m_document->style();
    const int top = m.T + m_y;

    // The firm's column on the left.
    int hl = 0;
    // When a logo is wanted it sits 1 mm below the section top with 1 mm under it. hl sums the
    // height of the left column.
    if (doklad.logo) {
        ImageElement logo(1, ImageElement::LOGO, wxPoint(m.L, top + 1), m.MID - m.L,
                          wxTEXT_ALIGNMENT_LEFT);
        m_document->addElement(logo);
        hl = logo.height(false) + 1;
    }
    TextElement firmaNadpis(1, doklad.vlastni ? wxS("Dodavatel:") : wxS("Odběratel:"),
                            wxPoint(m.L, top + hl), m.MID - m.L, wxTEXT_ALIGNMENT_LEFT,
                            headingLook());
    m_document->addElement(firmaNadpis);
    hl += firmaNadpis.height(false);
    wxArrayString radky;
    radky.Add(firma.nazev());
    radky.Add(ulice(firmaAdresa, firmaPlatna));
    radky.Add(misto(firmaAdresa, firmaPlatna));
    radky.Add(zeme(firmaAdresa, firmaPlatna));
    radky.Add(wxString::Format(wxS("IČ: %s"), firma.ic()));
    if (doklad.firmaDic) radky.Add(wxString::Format(wxS("DIČ: %s"), firma.dic()));
    radky.Add(wxString::Format("Telefon: %s", firma.telefon()));
    radky.Add(wxString::Format("E-mail: %s", firma.email()));
    radky.Add(wxString::Format("WWW: %s", firma.www()));
    if (doklad.neplatceRadek) radky.Add(wxS("Neplátce DPH"));
    radky.Add(wxString::Format("Registrace: %s", firma.registrace()));
    TextParagraphElement firmaOdstavec(1, radky, wxPoint(m.L, top + hl), m.MID - m.L,
                                       wxTEXT_ALIGNMENT_LEFT);
    firmaOdstavec.setStyle(normal);
    m_document->addElement(firmaOdstavec);
    hl += firmaOdstavec.height(false);

    // The partner's column on the right; bottom is the page coordinate of its end.
    TextElement partnerNadpis(1, doklad.vlastni ? wxS("Odběratel:") : wxS("Dodavatel:"),
                              wxPoint(m.MID, top), m.MID - m.R, wxTEXT_ALIGNMENT_LEFT,
                              headingLook());
    m_document->addElement(partnerNadpis);
    const wxString jmeno = kontaktPlatny ? kontakt.jmeno() : wxString(" ");
    const wxString ic = kontaktPlatny ? wxString::Format(wxS("IČ: %s"), kontakt.ic()) : " ";
    const wxString dic = kontaktPlatny ? wxString::Format(wxS("DIČ: %s"), kontakt.dic()) : " ";
    int bottom = 0;
    // The full block sits under its heading at MID: name, address, two blank lines, IČ and DIČ.
    if (doklad.partnerOdstavec) {
        const int hr = partnerNadpis.height(false);
        wxArrayString partner;
        for (const wxString& radek :
             {jmeno, ulice(adresa, adresaPlatna), misto(adresa, adresaPlatna),
              zeme(adresa, adresaPlatna), wxString(" "), wxString(" "), ic, dic})
            partner.Add(radek);
        TextParagraphElement odstavec(1, partner, wxPoint(m.MID, top + hr), m.MID - m.R,
                                      wxTEXT_ALIGNMENT_LEFT);
        odstavec.setStyle(normal);
        m_document->addElement(odstavec);
        bottom = top + hr + odstavec.height(false);
    } else {
        // The address starts at 37 mm at the earliest, so that it keeps clear of
        // its heading under a short title.
        const int a = std::max(37, top);
        wxArrayString partner;
        for (const wxString& radek : {jmeno, ulice(adresa, adresaPlatna),
                                      misto(adresa, adresaPlatna), zeme(adresa, adresaPlatna)})
            partner.Add(radek);
        // This variant puts the address at x 110 with width partnerSirka, starting 37 mm from the
        // page top or lower. IČ, and DIČ when partnerDic is set, follow two blank lines below it
        // at MID.
        TextParagraphElement odstavec(1, partner, wxPoint(110, a), doklad.partnerSirka,
                                      wxTEXT_ALIGNMENT_LEFT);
        odstavec.setStyle(normal);
        m_document->addElement(odstavec);
        bottom = a + odstavec.height(false);
        wxArrayString ident;
        ident.Add(" ");
        ident.Add(" ");
        ident.Add(ic);
        if (doklad.partnerDic) ident.Add(dic);
        TextParagraphElement identifikace(1, ident, wxPoint(m.MID, bottom), m.MID - m.R,
                                          wxTEXT_ALIGNMENT_LEFT);
        identifikace.setStyle(normal);
        m_document->addElement(identifikace);
        bottom += identifikace.height(false);
    }
    // The section ends at the lower of the two columns. For example, a firm column ending at 80
    // and a partner column ending at 72 give 80, and the divider runs down to it.
    bottom = std::max(top + hl, bottom);
    line(m.MID, top, m.MID, bottom, 1);
    // Converts the page coordinate back to an offset below the top margin.
    m_y = bottom - m.T;
}

void kwDokladPrint::podminky(const Doklad& doklad) {
    DbModel* model = DbModel::instance();
    const Mira m = mira();
    TextElement nadpis(1, wxS("Platební podmínky:"), wxPoint(m.L, m.T + m_y), m.MID - m.L,
                       wxTEXT_ALIGNMENT_LEFT, headingLook());
    m_document->addElement(nadpis);
    m_y += nadpis.height(false);

    const FaUhrada uhrada = model->getFaUhrada(doklad.uhradaid);
    wxArrayString radky;
    radky.Add(wxString::Format(wxS("Datum vystavení: %s"), datum(doklad.vystaveni)));
    radky.Add(wxString::Format(wxS("Datum splatnosti: %s"), datum(doklad.splatnost)));
    // Only payers print the date of taxable supply.
    if (doklad.platce)
        radky.Add(
            wxString::Format(wxS("Datum uskutečnění zdanitelného plnění: %s"), datum(doklad.duzp)));
    radky.Add(uhrada.isValid() ? wxString::Format(wxS("Forma úhrady: %s"), uhrada.uhrada())
                               : wxString(" "));
    // Bank details and symbols print only for a known payment form that is not cash. The specific
    // and constant symbols print only when they are filled.
    if (uhrada.isValid() && !uhrada.pokladnou()) {
        // A firm that gave no account has no bank line.
        const Banka banka = model->getBanka(doklad.bankaid);
        if (banka.hasUcet())
            radky.Add(wxString::Format(wxS("Bankovní spojení: %s"), banka.spojeni()));
        radky.Add(wxString::Format(wxS("Variabilní symbol: %s"), doklad.vs));
        if (!doklad.ss.IsEmpty())
            radky.Add(wxString::Format(wxS("Specifický symbol: %s"), doklad.ss));
        if (!doklad.ks.IsEmpty())
            radky.Add(wxString::Format(wxS("Konstantní symbol: %s"), doklad.ks));
    }
    // The paragraph spans the full content width, unlike its half-width heading.
    TextParagraphElement odstavec(1, radky, wxPoint(m.L, m.T + m_y), m.W - m.L - m.R,
                                  wxTEXT_ALIGNMENT_LEFT);
    odstavec.setStyle(m_document->style());
    m_document->addElement(odstavec);
    m_y += odstavec.height(false);
}

void kwDokladPrint::polozky(const Doklad& doklad) {
    DbModel* model = DbModel::instance();
    const Mira m = mira();
    const wxString mena = model->zkratkaMena(doklad.menaid);
    const int left = wxTEXT_ALIGNMENT_LEFT;
    const int center = wxTEXT_ALIGNMENT_CENTER;
    wxArrayInt sirky, zarovnani;
    wxArrayString hlavicka;
    // Payers get six columns and non-payers four. In both, the description column takes the
    // content width less the fixed columns (140, or 30+30+35 = 95), so each row spans the frame.
    if (doklad.platce) {
        // The quantity's column holds a number of thousands with its unit on one line.
        sirky = ints({m.W - m.L - m.R - 140, 30, 30, 20, 25, 35});
        zarovnani = ints({left, center, center, center, center, center});
        for (const wxString& text :
             {wxString("Popis"), wxString(wxS("Množství (mj)")),
              wxString::Format(wxS("Cena za mj bez DPH (%s)"), mena), wxString("Sazba DPH (%)"),
              wxString::Format("DPH (%s)", mena), wxString::Format("Cena celkem (%s)", mena)})
            hlavicka.Add(text);
    } else {
        sirky = ints({m.W - m.L - m.R - 95, 30, 30, 35});
        zarovnani = ints({left, center, center, center});
        for (const wxString& text : {wxString("Popis"), wxString(wxS("Množství (mj)")),
                                     wxString::Format("Cena za mj (%s)", mena),
                                     wxString::Format("Cena celkem (%s)", mena)})
            hlavicka.Add(text);
    }
    // The header row goes through umisti like any other row, so it can open a page. hlavickaTucne
    // selects the bold heading look instead of the italic one.
    TableRowElement head(m_page, hlavicka, wxPoint(m.L, m.T + m_y), sirky, zarovnani,
                         doklad.hlavickaTucne ? headingLook() : tableHeadLook());
    umisti(head);

    for (size_t i = 0; i < doklad.polozky.GetCount(); ++i) {
        const FaPolozka& p = doklad.polozky[i];
        wxArrayString bunky;
        bunky.Add(p.popis());
        // The quantity has three decimals and is followed directly by the unit text.
        bunky.Add(kwutils::czechNumber(p.pocet(), 3) + p.mj());
        // The unit price is recomputed by cenamj from the stored price, its bezdph flag, the rate
        // and the VAT date.
        bunky.Add(
            castka(kwModelUtils::cenamj(p.cenamj(), p.bezdph(), p.sazbaid(), doklad.datumDph)));
        if (doklad.platce) {
            // An unknown rate prints a blank cell, so the row keeps its column count.
            bunky.Add(model->hasDphSazba(p.sazbaid())
                          ? wxString::Format("%d", model->getDphSazba(p.sazbaid()).sazba())
                          : wxString(" "));
            bunky.Add(castka(p.dph()));
        }
        bunky.Add(castka(p.celkem()));
        TableRowElement row(m_page, bunky, wxPoint(m.L, m.T + m_y), sirky, zarovnani);
        row.setStyle(m_document->style());
        umisti(row);
    }
}

void kwDokladPrint::rekapitulace(const Doklad& doklad) {
    DbModel* model = DbModel::instance();
    const Mira m = mira();
    const wxString mena = model->zkratkaMena(doklad.menaid);
    // The heading, the tables and the note each go through umisti, so the recapitulation may break
    // across pages.
    TextElement nadpis(m_page, wxS("Rekapitulace DPH:"), wxPoint(m.L, m.T + m_y), m.MID - m.L,
                       wxTEXT_ALIGNMENT_LEFT, headingLook());
    umisti(nadpis);
    wxArrayString hlavicka;
    hlavicka.Add("Sazba DPH");
    hlavicka.Add(wxString::Format(wxS("Základ (%s)"), mena));
    hlavicka.Add(wxString::Format("DPH (%s)", mena));
    tabulkaSazeb(hlavicka, doklad.souhrn);
    // A document in another currency gets a second table in koruna, computed from the items at the
    // document's rate; its first header cell shows that rate.
    if (doklad.menaid != kwKontrolaHlavicky::MENA_CZK) {
        hlavicka.Clear();
        hlavicka.Add(wxString::Format(wxS("Rekapitulace DPH v Kč (kurz %s Kč/%s)"),
                                      kwutils::czechRate(doklad.kurz), mena));
        hlavicka.Add(wxS("Základ (Kč)"));
        hlavicka.Add(wxS("DPH (Kč)"));
        tabulkaSazeb(hlavicka,
                     kwDokladPolozky::dphSouhrnKc(model->dphsazby(), doklad.polozky, doklad.kurz));
    }
    // The note prints only when dphPlatiZakaznik holds for the document's VAT kind.
    if (model->dphPlatiZakaznik(doklad.dphdruhid)) {
        TextElement poznamka(m_page, wxS("Daň odvede odběratel."), wxPoint(m.L, m.T + m_y),
                             m.MID - m.L, wxTEXT_ALIGNMENT_LEFT, headingLook());
        umisti(poznamka);
    }
}

void kwDokladPrint::tabulkaSazeb(const wxArrayString& hlavicka, const kwFaDphSazbaArray& souhrn) {
    const Mira m = mira();
    // Two 63 mm columns, with the remaining width for the VAT column, so the table spans the
    // content width.
    const wxArrayInt sirky = ints({63, 63, m.W - m.L - m.R - 126});
    const int center = wxTEXT_ALIGNMENT_CENTER;
    const wxArrayInt zarovnani = ints({center, center, center});
    TableRowElement head(m_page, hlavicka, wxPoint(m.L, m.T + m_y), sirky, zarovnani,
                         tableHeadLook());
    umisti(head);
    for (size_t i = 0; i < souhrn.GetCount(); ++i) {
        const FaDphSazba& s = souhrn[i];
        // Rates with a zero base are skipped, so a summary made only of zero bases prints the
        // header alone.
        if (s.zaklad() == 0.0) continue;
        wxArrayString bunky;
        bunky.Add(wxString::Format("%d%%", s.sazba()));
        bunky.Add(castka(s.zaklad()));
        bunky.Add(castka(s.dph()));
        TableRowElement row(m_page, bunky, wxPoint(m.L, m.T + m_y), sirky, zarovnani);
        row.setStyle(m_document->style());
        umisti(row);
    }
}

void kwDokladPrint::zonaPlatby(const Doklad& doklad) {
    const Mira m = mira();
    // q is the QR code's height plus 1 mm, or 0 without a code; the stamp and the caption are
    // placed relative to it.
    int q = 0;
    // The QR code's lower edge below the top margin: it starts 2 mm into its zone.
    int qrSpodek = 0;
    bool prazdna = true;
    if (!doklad.qrText.IsEmpty()) {
        ImageElement qr(m_page, doklad.qrText, wxPoint(m.L + 2, m.T + m_y + 2));
        q = qr.height(false) + 1;
        // The QR code does not go through umisti. It moves whole to the next page when it would
        // end past LIMIT, and m_y restarts at 0 there.
        if (m_y + q > m.LIMIT) {
            zavriStranu(m_y);
            otevriStranu();
            qr.setPage(m_page);
            qr.setPos(wxPoint(m.L + 2, m.T + 2));
            m_y = 0;
        }
        m_document->addElement(qr);
        // qrSpodek includes the 2 mm inset, so it lies 1 mm below m_y + q; that is why the frame
        // below closes at the larger of the two.
        qrSpodek = qr.pos().y - m.T + qr.height(false);
        prazdna = false;
    }
    if (!doklad.vlastni) {
        // A document the firm received: the QR zone (never filled here) is all.
        m_y += q;
        return;
    }

    const wxString razitkoPath = DbModel::instance()->firma().razitko();
    // The stamp prints only when the firm names a stamp file that exists; otherwise the zone is
    // just the QR code's height.
    if (!razitkoPath.IsEmpty() && wxFileExists(razitkoPath)) {
        ImageElement razitko(m_page, ImageElement::STAMP, wxPoint(m.MID, m.T + m_y + 1),
                             m.MID - m.R, wxTEXT_ALIGNMENT_CENTER);
        const int hs = razitko.height(false);
        // The stamp and the QR code share the zone side by side, so its height is the larger of
        // the two. For example, a stamp of 30 (31 with its gap) and a QR code of 41 give 41.
        const int s = std::max(hs + 1, q);
        if (m_y + s > m.LIMIT) {
            // The QR code, if any, stays on this page: the frame closes below it, and
            // the stamp opens the next page with its own height only.
            zavriStranu(std::max(m_y + q, qrSpodek));
            otevriStranu();
            razitko.setPage(m_page);
            m_y = hs + 1;
        } else {
            m_y += s;
        }
        // The stamp is bottom-aligned, its lower edge 1 mm above the new m_y. With hs 30 and s 41
        // it starts 10 mm below the old m_y.
        razitko.setPos(wxPoint(m.MID, m.T + m_y - 1 - hs));
        m_document->addElement(razitko);
        prazdna = false;
    } else {
        m_y += q;
    }

    // An empty zone, with neither QR code nor stamp, leaves REZERVA mm above the caption as room
    // for a hand stamp and signature.
    const int rezerva = prazdna ? REZERVA : 0;
    m_y += rezerva;
    TextElement podpis(m_page, wxS("razítko, podpis"), wxPoint(m.MID, m.T + m_y), m.MID - m.R,
                       wxTEXT_ALIGNMENT_CENTER);
    podpis.setStyle(m_document->style());
    const int hp = podpis.height(false);
    m_y += hp;
    // When the caption would end past LIMIT, the reserve and the caption move to the next page
    // together. The frame closes at the offset before them, and the caption is placed REZERVA
    // below the new top even when the zone was not empty.
    if (m_y > m.LIMIT) {
        m_y -= hp + rezerva;
        zavriStranu(m_y);
        otevriStranu();
        podpis.setPage(m_page);
        podpis.setPos(wxPoint(m.MID, m.T + REZERVA));
        m_y = REZERVA + hp;
    }
    m_document->addElement(podpis);
}
