// A page of the main window's page book. Each page knows which navigation
// node shows it and decides for itself which model changes make it reload.
#pragma once

#include <wx/panel.h>

// Page identifiers carried by the navigation tree's nodes.
enum NAVIGATION {
    NAV_GROUP = 0, // group nodes of the tree; they show the start page
    NAV_HOME = 1,
    NAV_DENIK = 2,
    NAV_POKLADNA = 3,
    NAV_BANKA = 4,
    NAV_VYDANE = 5,
    NAV_PRIJATE = 6,
    NAV_POHLEDAVKY = 7,
    NAV_ZAVAZKY = 8,
    NAV_MAJETEK = 9,
    NAV_SKLAD = 10,
    NAV_JIZDY = 11,
};

class kwPage : public wxPanel {
public:
    kwPage(wxWindow* parent, NAVIGATION navigation);

    NAVIGATION navigation() const { return m_navigation; }

    // Called with every model change code (ModelChange).
    virtual void updateData(int code) = 0;

private:
    NAVIGATION m_navigation;
};
