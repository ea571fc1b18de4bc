/*
 * Passes each row's text and attributes straight to the page, so the page must outlive the list.
 * The column image is -1, so no cell shows a picture.
 */
#include "gui/lists/kwPageListCtrl.h"

#include "gui/pages/kwListPage.h"

kwPageListCtrl::kwPageListCtrl(kwListPage* page, wxWindow* parent, int id)
    : kwListCtrl(parent, id, true), m_page(page) {}

wxListItemAttr* kwPageListCtrl::OnGetItemAttr(long item) const { return m_page->getItemAttr(item); }

wxString kwPageListCtrl::OnGetItemText(long item, long column) const {
    return m_page->getItemText(item, column);
}

int kwPageListCtrl::OnGetItemColumnImage(long, long) const { return -1; }
