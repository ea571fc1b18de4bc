// The start page: the open firm and its current accounting year. It is shown
// for the navigation tree's root and its group nodes.
#pragma once

#include "kwPage.h"

class wxBoxSizer;
class wxHtmlWindow;

class HomePage : public kwPage {
public:
    explicit HomePage(wxWindow* parent);

    // Rebuilds the text for every change except those of assets and stock,
    // which the page does not show.
    void updateData(int code) override;
    void fillInfo();

private:
    wxBoxSizer* m_sizer;
    wxHtmlWindow* m_html;

    wxDECLARE_CLASS(HomePage);
};
