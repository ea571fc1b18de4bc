// The built-in layout that the invoice prints and the receivable/liability print
// share: framed A4 pages with the title, the two parties side by side, the
// payment terms, the item table, the grand total, the VAT recapitulation (also in
// crowns for a document in another currency), the QR payment code, the stamp and
// the signature caption. A subclass describes its document in a Doklad and lays it
// out with vytvor().
#pragma once

#include "gui/prints/kwPartner.h"
#include "model/DocumentRecords.h"
#include "print/DocumentPrint.h"

#include <wx/datetime.h>

#include <optional>

class Element;

class kwDokladPrint : public DocumentPrint {
public:
    // What the layout prints and how; the flags cover the differences of the
    // three documents.
    struct Doklad {
        wxString titulek;
        // The firm issues the document (issued invoice, receivable): it stands as
        // the supplier, and the stamp and signature follow.
        bool vlastni = true;
        // The document carries VAT: date of the taxable supply, rate and VAT
        // columns, the recapitulation.
        bool platce = true;
        bool logo = true;
        // The firm's DIČ line, and the "Neplátce DPH" line before the register text.
        bool firmaDic = true;
        bool neplatceRadek = false;
        // The partner in one paragraph under its heading (receivable/liability)
        // instead of the address beside the heading and the IČ below it.
        bool partnerOdstavec = false;
        int partnerSirka = 80;
        bool partnerDic = true;
        wxString polozkyNadpis = wxS("Fakturujeme vám:");
        // The header row of the four-column table in the heading look.
        bool hlavickaTucne = false;

        int protistranaid = -1;
        int uhradaid = -1;
        int bankaid = -1;
        int menaid = 1;
        int dphdruhid = -1;
        wxDateTime vystaveni;
        wxDateTime splatnost;
        wxDateTime duzp;
        // The date whose law computed the lines' VAT.
        wxDateTime datumDph;
        wxString vs;
        wxString ss;
        wxString ks;
        double celkem = 0;
        // Crowns for one unit of the currency.
        double kurz = 1.0;
        kwFaPolozkaArray polozky;
        kwFaDphSazbaArray souhrn;
        // Empty: no QR code.
        wxString qrText;
    };

    // The millimetre figures of the layout.
    static constexpr int LEFT = 5;
    static constexpr int RIGHT = 15;
    static constexpr int TOP = 5;
    static constexpr int BOTTOM = 10;
    // The reserve for a stamp and signature by hand when neither QR code nor stamp
    // stands above the caption.
    static constexpr int REZERVA = 30;

protected:
    // Without a partner the document's partner is read from the address book.
    kwDokladPrint(wxWindow* parent, const wxString& title, const kwPartner* partner);

    // Builds the whole document.
    void vytvor(const Doklad& doklad);

private:
    // The page-break rule: the element goes where it is when it fits below the
    // running offset, else on top of a new page; one taller than a page goes on
    // from page to page.
    template <class E> void umisti(E& element);
    void zavriStranu(int y);
    void otevriStranu();
    void line(int x1, int y1, int x2, int y2, int width);

    void strany(const Doklad& doklad);
    void podminky(const Doklad& doklad);
    void polozky(const Doklad& doklad);
    // The recapitulation, under it for a document in another currency its rate and the
    // recapitulation in crowns, as the editor shows them; the reverse-charge note.
    void rekapitulace(const Doklad& doklad);
    // A table of the rates' base and VAT under the header; a rate without base is left out.
    void tabulkaSazeb(const wxArrayString& hlavicka, const kwFaDphSazbaArray& souhrn);
    void zonaPlatby(const Doklad& doklad);

    // The page's measures: margins, width, the middle and the lowest offset below
    // the top margin that content may reach.
    struct Mira {
        int L, R, T, W, MID, LIMIT;
    };
    Mira mira() const;

    std::optional<kwPartner> m_partner;
    // The running offset below the top margin and the running page.
    int m_y = 0;
    int m_page = 1;
};
