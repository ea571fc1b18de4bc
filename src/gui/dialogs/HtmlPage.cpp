/*
 * Displays one HTML page in a panel. updateSklad builds the page for a warehouse and updateZasoba
 * builds the page for a stock item, each from DbModel records. Both pass their body to show, which
 * wraps it in html and body tags, keeps it in m_page and loads it into the wxHtmlWindow.
 */
#include "gui/dialogs/HtmlPage.h"

#include "kwutils.h"
#include "model/DbModel.h"

#include <wx/html/htmlwin.h>
#include <wx/sizer.h>

wxIMPLEMENT_DYNAMIC_CLASS(HtmlPage, wxPanel);

HtmlPage::HtmlPage() : m_sizer(nullptr), m_html(nullptr) {}

HtmlPage::HtmlPage(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER),
      m_sizer(new wxBoxSizer(wxVERTICAL)) {
    m_html = new wxHtmlWindow(this, wxID_ANY, wxDefaultPosition, wxSize(400, 300),
                              wxHW_SCROLLBAR_AUTO | wxSUNKEN_BORDER, "htmlWindow");
    m_sizer->Add(m_html, 1, wxEXPAND | wxALL, 5);
    SetSizer(m_sizer);
    m_sizer->Fit(this);
    m_sizer->SetSizeHints(this);
    // The panel starts with updateSklad(-1), which shows the overview heading when -1 names no
    // warehouse.
    updateSklad(-1);
}

wxString HtmlPage::escape(const wxString& text) {
    wxString html = text;
    // The ampersand is replaced first; otherwise the "&" in "&lt;" added by the next line would be
    // escaped again, turning "<" into "&amp;lt;".
    html.Replace("&", "&amp;");
    html.Replace("<", "&lt;");
    html.Replace(">", "&gt;");
    html.Replace("\"", "&quot;");
    // Line breaks become tags only after escaping, so the inserted br tags are not escaped
    // themselves.
    return kwutils::toHtmlBr(html);
}

void HtmlPage::show(const wxString& body) {
    // m_page holds the whole document, and page() returns it.
    m_page = wxS("<html><body>") + body + wxS("</body></html>");
    m_html->SetPage(m_page);
}

void HtmlPage::updateSklad(int id) {
    const Sklad sklad = DbModel::instance()->getSklad(id);
    if (!sklad.isValid()) {
        show(wxS("<b>Seznam skladů a zásob</b>"));
        return;
    }
    // For example, a name "A&B" reaches the HTML as "A&amp;B" and is displayed as "A&B".
    show(wxString::Format(wxS("<b>%s</b><table><tr><td>Popis:</td><td>%s</td></tr></table>"),
                          escape(sklad.nazev()), escape(sklad.popis())));
}

void HtmlPage::updateZasoba(int id, const wxDateTime& datum) {
    DbModel* model = DbModel::instance();
    const Zasoba zasoba = model->getZasoba(id);
    if (!zasoba.isValid()) {
        show(wxString());
        return;
    }
    double pocet = 0.0;
    double celkem = 0.0;
    // pocet and celkem receive the item's quantity and value as of datum, through the two
    // pointers.
    model->getZasobaStav(id, datum, &pocet, &celkem);
    const wxString mj = escape(zasoba.mj());
    wxString body = wxString::Format(wxS("<b>%s</b><table>"), escape(zasoba.nazev()));
    // The label is inserted raw, so labels may carry markup such as <br/>; callers escape any
    // value that comes from the data.
    auto row = [&body](const wxString& label, const wxString& value) {
        body << wxS("<tr><td>") << label << wxS("</td><td>") << value << wxS("</td></tr>");
    };
    row(wxS("Popis:"), escape(zasoba.popis()));
    row(wxS("Zásoba:"), kwutils::czechNumber(pocet, 3) + " " + mj);
    row(wxS("Hodnota zásoby:"), kwutils::czechAmount(celkem) + wxS(" Kč"));
    row(wxString::Format(wxS("Prodejní cena<br/>za %s:"), mj),
        kwutils::czechAmount(zasoba.cenamj()) + wxS(" Kč"));
    // The VAT rows appear only when the firm is a VAT payer.
    if (model->isFirmaPlatce()) {
        row(wxS("Bez DPH:"), zasoba.bezdph() ? wxS("Ano") : wxS("Ne"));
        // The %% yields a literal percent sign, so a rate of 21 is shown as "21%".
        row(wxS("Sazba daně:"), wxString::Format("%d%%", zasoba.dph()));
    }
    row(wxS("Datum poslední<br/>inventury:"),
        model->getInventuraLastDateForZasoba(id).Format("%d.%m.%Y %H:%M:%S"));
    body << wxS("</table>");
    show(body);
}
