// The virtual list of a list page: it asks the page for the text and colours of the rows it
// shows, and for nothing else.
#pragma once

#include "gui/lists/kwListCtrl.h"

class kwListPage;

class kwPageListCtrl : public kwListCtrl {
public:
    kwPageListCtrl(kwListPage* page, wxWindow* parent, int id);

protected:
    wxListItemAttr* OnGetItemAttr(long item) const override;
    wxString OnGetItemText(long item, long column) const override;
    int OnGetItemColumnImage(long item, long column) const override;

private:
    kwListPage* m_page;
};
