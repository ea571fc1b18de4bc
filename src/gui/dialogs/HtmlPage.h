// The information pane of the stock picker: the page of a warehouse or of a stock item.
// Texts from the firm's data are escaped, so a name with "<" or "&" shows as typed.
#pragma once

#include <wx/datetime.h>
#include <wx/panel.h>

class wxBoxSizer;
class wxHtmlWindow;

class HtmlPage : public wxPanel {
public:
    HtmlPage();
    explicit HtmlPage(wxWindow* parent);

    // The warehouse's name and description; the overview text for an id that names none.
    void updateSklad(int id);
    // The item's description, its stock and value before the moment, its selling price, its
    // VAT data for a VAT payer and the day of its last stocktaking.
    void updateZasoba(int id, const wxDateTime& datum);

    // The page last shown.
    wxString page() const { return m_page; }
    // The text as HTML shows it literally, line breaks as "<br/>".
    static wxString escape(const wxString& text);

private:
    void show(const wxString& body);

    wxBoxSizer* m_sizer;
    wxHtmlWindow* m_html;
    wxString m_page;

    wxDECLARE_DYNAMIC_CLASS(HtmlPage);
};
