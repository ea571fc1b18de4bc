#include "kwPage.h"

kwPage::kwPage(wxWindow* parent, NAVIGATION navigation)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER,
              wxPanelNameStr),
      m_navigation(navigation) {}
