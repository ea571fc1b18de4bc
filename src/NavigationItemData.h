// The page identifier attached to a node of the navigation tree.
#pragma once

#include "kwPage.h"

#include <wx/treebase.h>

class NavigationItemData : public wxTreeItemData {
public:
    explicit NavigationItemData(NAVIGATION navigation);

    NAVIGATION navigation() const { return m_navigation; }

private:
    NAVIGATION m_navigation;
};
