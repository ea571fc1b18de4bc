/*
 * Draws one journal entry as a framed voucher over as many pages as its purpose needs.
 * createDocument starts a new Document and lays out the voucher top-down, using a local offset y
 * in mm below the top margin. The order is: the title, the two-column block of firm and
 * counterparty, the detail paragraph, then the signature boxes, with thin rules between them.
 * kwPageFlow::place positions the detail paragraph and calls back for each new page. nextPage
 * closes the frame, advances m_page and draws the next top edge, so elements created afterwards
 * through paragraph land on the new page.
 */
#include "gui/prints/kwDenikDokladPrint.h"

#include "kwutils.h"
#include "model/DbModel.h"
#include "model/kwModelUtils.h"
#include "print/LineElement.h"
#include "print/TextElement.h"
#include "print/TextParagraphElement.h"
#include "print/kwPageFlow.h"

#include <algorithm>
#include <vector>

namespace {

const int PODPIS_RADKU = 5;

wxArrayString radky(std::initializer_list<wxString> texts) {
    wxArrayString out;
    for (const wxString& text : texts)
        out.Add(text);
    return out;
}

// The empty lines that leave room for a signature above its caption.
wxArrayString podpis(const wxString& caption) {
    wxArrayString out;
    for (int i = 0; i < PODPIS_RADKU; ++i)
        out.Add(" ");
    out.Add(caption);
    return out;
}

} // namespace

kwDenikDokladPrint::kwDenikDokladPrint(wxWindow* parent, const wxString& title, const Denik& denik,
                                       bool banka, const kwPartner* partner)
    : DocumentPrint(parent, title), m_denik(denik), m_banka(banka) {
    // Copying into the optional means the partner need not outlive the print. Without one,
    // m_partner stays empty and the counterparty is read from the address book.
    if (partner) m_partner = *partner;
}

void kwDenikDokladPrint::line(int x1, int y1, int x2, int y2, int width) {
    m_document->addElement(LineElement(m_page, wxPoint(x1, y1), wxPoint(x2, y2),
                                       LineStyle(*wxBLACK, width, wxPENSTYLE_SOLID)));
}

TextParagraphElement kwDenikDokladPrint::paragraph(const wxArrayString& lines, int x, int y,
                                                   int width, wxTextAttrAlignment alignment) {
    TextParagraphElement element(m_page, lines, wxPoint(x, y), width, alignment);
    element.setStyle(m_document->style());
    return element;
}

void kwDenikDokladPrint::createDocument() {
    DbModel* model = DbModel::instance();
    // A stored entry's template is its stored one; an entry still in its dialog
    // brings the template it will be stored with.
    const bool prijem = model->isPredkontacePrijem(m_denik.predkontaceid());
    // A fresh document and page 1 on every call, so building again does not append to an earlier
    // voucher.
    m_document = std::make_shared<Document>();
    m_page = 1;

    const int L = marginLeft(), R = marginRight(), T = marginTop(), W = pageWidth();
    // MID is half the page width, not half the space between the margins; it is the x of the
    // column divider. For example, a width of 210 gives 105.
    const int MID = wxRound(W / 2.0);
    int y = 0;

    // The thick top edge of the frame; the title is placed at the same y and right-aligned.
    line(L, T, W - R, T, 3);
    const wxString druh = m_banka ? wxS("bankovní") : wxS("pokladní");
    TextElement title(
        1,
        wxString::Format(prijem ? wxS("Příjmový %s doklad č.%s") : wxS("Výdajový %s doklad č.%s"),
                         druh, m_denik.cislo()),
        wxPoint(L, T), W - L - R, wxTEXT_ALIGNMENT_RIGHT,
        TextStyle(wxFont(wxFontInfo(16).FaceName(kwutils::defaultFontFace()).Bold()), *wxBLACK,
                  *wxWHITE));
    m_document->addElement(title);
    // From here on y counts mm below the top margin, starting under the title.
    y = title.height(false);
    line(L, T + y, W - R, T + y, 1);

    // A partner given by the dialog counts as found, whatever its (not yet stored) ids.
    const Kontakt kontakt =
        m_partner ? m_partner->kontakt : model->getKontakt(m_denik.protistranaid());
    const Adresa adresa = m_partner ? m_partner->adresa
                                    : model->getAdresa(kontakt.isValid() ? kontakt.adresaid() : -1);
    // For an unknown address each helper returns a single blank, so the paragraph keeps its line
    // count and the two columns keep their rows level.
    const auto ulice = [](const Adresa& a, bool platna) {
        return platna ? wxString::Format("%s %s", a.ulice(), a.cp()) : wxString(" ");
    };
    const auto misto = [](const Adresa& a, bool platna) {
        return platna ? wxString::Format("%s %s", a.psc(), a.misto()) : wxString(" ");
    };
    const auto zeme = [](const Adresa& a, bool platna) {
        return platna ? a.zeme() : wxString(" ");
    };
    // k and a are true for any given partner, so its fields print as they are, even when empty.
    const bool k = m_partner || kontakt.isValid();
    const bool a = m_partner || adresa.isValid();
    // The counterparty fills the right half from MID and the firm fills the left; both start at
    // the same y.
    const TextParagraphElement protistrana =
        paragraph(radky({prijem ? wxS("Přijato od") : wxS("Vydáno"), " ", k ? kontakt.jmeno() : " ",
                         ulice(adresa, a), misto(adresa, a), zeme(adresa, a), " ",
                         k ? wxString::Format(wxS("IČ: %s"), kontakt.ic()) : " ",
                         k ? wxString::Format(wxS("DIČ: %s"), kontakt.dic()) : " "}),
                  MID, T + y, MID - R, wxTEXT_ALIGNMENT_LEFT);

    const Firma firma = model->firma();
    const Adresa firmaAdresa = model->getAdresa(firma.adresaid());
    const TextParagraphElement vlastni = paragraph(
        radky({firma.nazev(), ulice(firmaAdresa, firmaAdresa.isValid()),
               misto(firmaAdresa, firmaAdresa.isValid()), zeme(firmaAdresa, firmaAdresa.isValid()),
               " ", wxString::Format(wxS("IČ: %s"), firma.ic()),
               wxString::Format(wxS("DIČ: %s"), firma.dic())}),
        L, T + y, MID - L, wxTEXT_ALIGNMENT_LEFT);
    m_document->addElement(protistrana);
    m_document->addElement(vlastni);
    // The block is as tall as the taller column, and both the divider and y follow that height.
    int h = std::max(protistrana.height(false), vlastni.height(false));
    line(MID, T + y, MID, T + y + h, 1);
    y += h;
    line(L, T + y, W - R, T + y, 1);

    // With menaid 1 the amount comes from castka, otherwise from castkacizi; the currency code
    // follows the amount either way.
    const bool domaci = m_denik.menaid() == 1;
    const double castka = domaci ? m_denik.castka() : m_denik.castkacizi();
    const wxString mena = model->zkratkaMena(m_denik.menaid());
    wxString ucet = " ";
    // A bank voucher shows its account only when the bank record exists. A cash voucher shows its
    // register only when hasPokladna finds it. Otherwise the line is a blank.
    if (m_banka) {
        const Banka banka = model->getBanka(m_denik.bankaid());
        if (banka.isValid())
            ucet = wxString::Format(wxS("Účet: %s,%s/%s"), banka.popis(), banka.cislouctu(),
                                    banka.kodbanky());
    } else if (model->hasPokladna(m_denik.pokladnaid())) {
        ucet = wxString::Format("Pokladna: %s", model->getPokladna(m_denik.pokladnaid()).popis());
    }
    wxArrayString detail = radky(
        {ucet,
         wxString::Format("Datum: %s",
                          m_denik.datum().IsValid() ? m_denik.datum().FormatDate() : wxString()),
         " ", wxS("Částka: ") + kwutils::czechAmount(castka) + mena});
    // Only cash vouchers spell the amount in words. slovy receives the amount as text with two
    // decimals, so 1250.5 becomes "1250.50".
    if (!m_banka)
        detail.Add(wxString::Format(
            "Slovy: =%s%s=", kwModelUtils::slovy(wxString::FromDouble(castka, 2)), mena));
    detail.Add(wxString::Format(wxS("Účel platby: %s"), m_denik.popis()));
    // A purpose too long for the page goes on at the top of the next, in the frame
    // continued there, and the signatures follow it.
    const int usable = pageHeight() - T - marginBottom() - 10;
    // nextPage closes the frame at the current y, so y must still hold the old page's offset when
    // it runs.
    const auto nextPage = [&] {
        closeFrame(y);
        ++m_page;
        line(L, T, W - R, T, 3);
    };
    kwPageFlow::place(
        paragraph(detail, L, T + y, W - L - R, wxTEXT_ALIGNMENT_LEFT), y, usable,
        [this](const TextParagraphElement& e) { m_document->addElement(e); },
        [&](TextParagraphElement& e, bool) {
            nextPage();
            e.setPage(m_page);
            e.setPos(wxPoint(L, T));
        });
    line(L, T + y, W - R, T + y, 1);

    // The signature boxes side by side, or the bank's one across the frame; on the next
    // page when they do not fit under the purpose.
    std::vector<TextParagraphElement> podpisy;
    if (m_banka) {
        podpisy.push_back(
            paragraph(podpis("Vystavil"), L, T + y, W - L - R, wxTEXT_ALIGNMENT_CENTER));
    } else {
        podpisy.push_back(paragraph(podpis(wxS("Podpis pokladníka")), L, T + y, MID - L,
                                    wxTEXT_ALIGNMENT_CENTER));
        podpisy.push_back(paragraph(podpis(prijem ? wxS("Podpis plátce") : wxS("Podpis příjemce")),
                                    MID, T + y, MID - R, wxTEXT_ALIGNMENT_CENTER));
    }
    // h is the height of the taller box, so the check below moves all the boxes together.
    h = 0;
    for (const TextParagraphElement& box : podpisy)
        h = std::max(h, box.height(false));
    // Boxes that would end below usable move as a whole to a new page. y is reset here because
    // nextPage does not reset it.
    if (y + h > usable) {
        nextPage();
        y = 0;
    }
    for (TextParagraphElement& box : podpisy) {
        box.setPage(m_page);
        // Only y changes: each box keeps its x (L or MID) and takes the current page, which may
        // have changed since the box was created.
        box.setPos(wxPoint(box.pos().x, T + y));
        m_document->addElement(box);
    }
    // The divider between the two cash signatures; the bank voucher has a single box and no
    // divider.
    if (!m_banka) line(MID, T + y, MID, T + y + h, 1);
    y += h;
    // Closes the last page's frame under the signatures; setPages then counts every page opened by
    // nextPage.
    closeFrame(y);
    m_document->setPages(m_page);
}

// Draws the thick bottom edge y mm below the top margin, and both sides down to it, on m_page.
void kwDenikDokladPrint::closeFrame(int y) {
    const int L = marginLeft(), R = marginRight(), T = marginTop(), W = pageWidth();
    line(L, T + y, W - R, T + y, 3);
    line(L, T, L, T + y, 3);
    line(W - R, T, W - R, T + y, 3);
}
