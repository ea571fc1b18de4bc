/*
 * Shows the start page as an HTML window holding the firm's name and number, the current year and
 * the year's sums from the model. updateData ignores asset and stock changes and invalidates the
 * page for any other change. refreshData then recomposes only when the source differs from the one
 * the shown text came from: the model, the file's change stamp, the year, the application date or
 * the database model setting. Repeated changes with nothing new therefore keep the text as it is.
 */
#include "gui/pages/HomePage.h"

#include "kwSettings.h"
#include "kwutils.h"
#include "model/DbModel.h"

#include <wx/html/htmlwin.h>
#include <wx/sizer.h>

wxIMPLEMENT_CLASS(HomePage, wxPanel);

HomePage::HomePage(wxWindow* parent) : kwPage(parent, NAV_HOME) {
    m_sizer = new wxBoxSizer(wxVERTICAL);
    m_html = new wxHtmlWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSUNKEN_BORDER,
                              "htmlWindow");
    fillInfo();
    m_sizer->Add(m_html, 1, wxEXPAND | wxALL, 5);
    SetSizer(m_sizer);
    m_sizer->Fit(this);
    m_sizer->SetSizeHints(this);
}

void HomePage::updateData(int code) {
    if (code == CHANGE_MAJETEK || code == CHANGE_ZASOBY) return;
    invalidate();
}

void HomePage::refreshData() {
    // A change code also comes when nothing the page shows has changed: the one the
    // open posts reaches the page the program has just composed.
    const std::optional<Source> source = currentSource();
    // A missing source on either side always recomposes: there is no model, a transaction is open,
    // or the last load failed.
    if (source && m_source && *source == *m_source) return;
    fillInfo();
}

std::optional<HomePage::Source> HomePage::currentSource() {
    DbModel* model = DbModel::instance();
    if (!model) return std::nullopt;
    const std::optional<kwSqliteConnection::Stamp> stamp = model->changeStamp();
    if (!stamp) return std::nullopt;
    kwSettings* settings = kwSettings::instance();
    const wxDateTime datum = settings->datum();
    Source source;
    source.model = model;
    source.stamp = *stamp;
    source.rok = model->currentRok();
    // An invalid date is kept as an empty string, so two invalid dates compare equal.
    source.datum = datum.IsValid() ? datum.FormatISODate() : wxString();
    source.dbmodel = static_cast<int>(settings->dbmodel());
    return source;
}

void HomePage::fillInfo() {
    // Counts every composition, including one whose sums failed.
    ++m_compositions;
    // The source is read before the queries; it is stored at the end, or dropped if the sums fail.
    std::optional<Source> source = currentSource();
    wxString html = "<html><body>";
    if (DbModel* model = DbModel::instance()) {
        const Firma firma = model->firma();
        // The name and number are escaped, so a firm name holding "<" or "&" shows as text.
        html += wxString::Format(wxS("<h1>%s, IČ: %s</h1>"), kwutils::escapeHtml(firma.nazev()),
                                 kwutils::escapeHtml(firma.ic()));
        html += wxString::Format(wxS("Účetní rok: <b>%d</b><br><br>"), model->currentRok());
        // A refresh comes from a posted event; an exception must not leave its handler.
        try {
            // The sums are gathered in a local string first, so a failure in any query adds none
            // of them, only the message.
            wxString sums = model->homepagePrijmyVydaje();
            sums += model->homepageVydane();
            sums += model->homepagePrijate();
            sums += model->homepagePohledavky();
            sums += model->homepageZavazky();
            html += sums;
        } catch (const wxSQLite3Exception& e) {
            wxLogDebug("Start page sums: %s", e.GetMessage());
            html += wxS("Přehled roku nelze načíst.<br>");
            // Tried again at the next change, whatever the file's stamp says.
            source.reset();
        }
    }
    html += "</body></html>";
    m_html->SetPage(html);
    // With no model the source is already empty, so the next refresh composes again.
    m_source = source;
}
