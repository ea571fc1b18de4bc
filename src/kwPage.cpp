/*
 * Defers a page's reload while it is hidden: invalidate() reloads a shown page at once, otherwise
 * marks it stale, and the show handler reloads a stale page once it appears.
 */
#include "kwPage.h"

kwPage::kwPage(wxWindow* parent, NAVIGATION navigation)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER,
              wxPanelNameStr),
      m_navigation(navigation) {
    Bind(wxEVT_SHOW, &kwPage::OnShow, this);
}

void kwPage::invalidate() {
    m_stale = true;
    if (!IsShown()) return;
    m_stale = false;
    refreshData();
}

void kwPage::OnShow(wxShowEvent& event) {
    event.Skip();
    if (!event.IsShown() || !m_stale) return;
    m_stale = false;
    refreshData();
}
