// Stand-in for the list pages until they show their lists: a heading and a
// count of the reloads the model's change codes asked for.
#pragma once

#include "kwPage.h"

#include <initializer_list>
#include <vector>

class ListPagePlaceholder : public kwPage {
public:
    void updateData(int code) override;
    // How often a change code made the page reload.
    int reloads() const { return m_reloads; }

protected:
    // The page reloads on CHANGE_ALL and on its own change codes.
    ListPagePlaceholder(wxWindow* parent, NAVIGATION navigation, const wxString& heading,
                        std::initializer_list<int> ownCodes);

private:
    std::vector<int> m_codes;
    int m_reloads = 0;
};
