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

class wxShowEvent;

class kwPage : public wxPanel {
public:
    kwPage(wxWindow* parent, NAVIGATION navigation);

    NAVIGATION navigation() const { return m_navigation; }

    // Called with every model change code (ModelChange).
    virtual void updateData(int code) = 0;

protected:
    // What the page shows is out of date: a shown page brings it up to date at once, a
    // hidden one (the book shows another page) when it is shown again, so that changes
    // made elsewhere cost nothing until the user looks.
    void invalidate();
    // Brings what the page shows up to date with the model; called only while the page
    // is shown.
    virtual void refreshData() {}

private:
    void OnShow(wxShowEvent& event);

    NAVIGATION m_navigation;
    bool m_stale = false;
};
