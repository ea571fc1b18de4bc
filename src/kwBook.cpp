/*
 * A tab-less book control that keeps its own selection index in the base's m_selection. It shifts
 * that index when pages are inserted or removed and records it through UpdateSelectedPage when the
 * base changes the selection. Page texts and images are ignored, the page size equals the control
 * size, and the current page is resized with the control. Pages are found and refreshed by their
 * kwPage navigation identifier, and page-change events carry the notebook event types.
 */
#include "kwBook.h"

#include <wx/notebook.h>

// The selected index is the base's m_selection: the base resets it itself
// (DeleteAllPages), so a second copy here could go stale.

wxBEGIN_EVENT_TABLE(kwBook, wxBookCtrlBase) EVT_SIZE(kwBook::OnSize) wxEND_EVENT_TABLE()

    kwBook::kwBook(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, long style,
                   const wxString& name) {
    // Construction goes through Create, which fixes the style before the window exists.
    Create(parent, id, pos, size, style, name);
}

kwBook::~kwBook() = default;

bool kwBook::Create(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, long style,
                    const wxString& name) {
    // With no alignment bit, wxBK_TOP is used. wxControl::Create is called directly, bypassing the
    // notebook-specific creation.
    if ((style & wxBK_ALIGN_MASK) == 0) style |= wxBK_TOP;
    return wxControl::Create(parent, id, pos, size, style, wxDefaultValidator, name);
}

// It is added with an empty text and no image, since neither is shown.
bool kwBook::AppendPage(wxWindow* page) { return AddPage(page, wxString(), true, NO_IMAGE); }

bool kwBook::HasPage(NAVIGATION navigation) const {
    for (wxWindow* window : m_pages) {
        // Windows that are not kwPage are skipped rather than treated as errors.
        const kwPage* page = dynamic_cast<const kwPage*>(window);
        if (page && page->navigation() == navigation) return true;
    }
    return false;
}

void kwBook::SelectPage(NAVIGATION navigation) {
    for (size_t n = 0; n < m_pages.size(); ++n) {
        const kwPage* page = dynamic_cast<const kwPage*>(m_pages[n]);
        if (page && page->navigation() == navigation) {
            SetSelection(n);
            return;
        }
    }
}

void kwBook::UpdatePages(int code) {
    // A page's reload may not add or remove pages, but index access keeps the
    // walk valid even if it did.
    for (size_t n = 0; n < m_pages.size(); ++n) {
        kwPage* page = dynamic_cast<kwPage*>(m_pages[n]);
        // Pages that are not kwPage receive no update.
        if (page) page->updateData(code);
    }
}

int kwBook::GetSelection() const { return m_selection; }

bool kwBook::SetPageText(size_t, const wxString&) { return true; }

wxString kwBook::GetPageText(size_t) const { return wxString(); }

int kwBook::GetPageImage(size_t) const { return NO_IMAGE; }

bool kwBook::SetPageImage(size_t, int) { return false; }

// No tabs take room, so the control needs exactly the page's size.
wxSize kwBook::CalcSizeFromPage(const wxSize& sizePage) const { return sizePage; }

bool kwBook::InsertPage(size_t n, wxWindow* page, const wxString& text, bool select, int imageId) {
    if (!wxBookCtrlBase::InsertPage(n, page, text, select, imageId)) return false;
    // A selection at or after the insertion point moves one place along. For example, with page 2
    // selected, inserting at 1 makes the selection 3.
    if (m_selection != wxNOT_FOUND && static_cast<int>(n) <= m_selection) ++m_selection;
    int toSelect = wxNOT_FOUND;
    // A requested selection wins. Otherwise the very first inserted page becomes the selection, so
    // the book never holds pages without a selected one.
    if (select)
        toSelect = static_cast<int>(n);
    else if (m_selection == wxNOT_FOUND)
        toSelect = 0;
    // This keeps a newly added page, which covers the whole area, from showing over the current
    // one before the selection below settles which page is visible.
    if (toSelect != m_selection) page->Hide();
    if (toSelect != wxNOT_FOUND) SetSelection(toSelect);
    return true;
}

// SetSelection sends the changing and changed events, while ChangeSelection switches silently.
int kwBook::SetSelection(size_t n) { return DoSetSelection(n, SetSelection_SendEvent); }

int kwBook::ChangeSelection(size_t n) { return DoSetSelection(n); }

// The base calls this during a selection change, and GetSelection reads the recorded index back.
void kwBook::UpdateSelectedPage(size_t n) { m_selection = static_cast<int>(n); }

wxBookCtrlEvent* kwBook::CreatePageChangingEvent() const {
    // Notebook event types are used, so EVT_NOTEBOOK_PAGE_CHANGING and EVT_NOTEBOOK_PAGE_CHANGED
    // handlers receive this book's events.
    return new wxBookCtrlEvent(wxEVT_NOTEBOOK_PAGE_CHANGING, m_windowId);
}

void kwBook::MakeChangedEvent(wxBookCtrlEvent& event) {
    event.SetEventType(wxEVT_NOTEBOOK_PAGE_CHANGED);
}

wxWindow* kwBook::DoRemovePage(size_t n) {
    const size_t countBefore = m_pages.size();
    wxWindow* page = wxBookCtrlBase::DoRemovePage(n);
    const int removed = static_cast<int>(n);
    // Only a removal at or before the selection affects it. The new target is picked from the old
    // index, and the index is then shifted or cleared. With 3 pages, page 2 selected and page 2
    // removed, the target is 1 and the selection becomes wxNOT_FOUND, so page 1 is selected. With
    // page 2 selected and page 0 removed, both become 1 and no event is sent. With a single page
    // removed, nothing remains selected.
    if (page && m_selection != wxNOT_FOUND && m_selection >= removed) {
        int toSelect;
        if (countBefore == 1)
            toSelect = wxNOT_FOUND;
        else if (countBefore == 2 || m_selection == 0)
            toSelect = 0;
        else
            toSelect = m_selection - 1;
        m_selection = m_selection == removed ? wxNOT_FOUND : m_selection - 1;
        if (toSelect != wxNOT_FOUND && toSelect != m_selection) SetSelection(toSelect);
    }
    return page;
}

void kwBook::OnSize(wxSizeEvent& event) {
    // The page takes the event's full size because there are no tabs.
    if (wxWindow* page = GetCurrentPage()) page->SetSize(event.GetSize());
}
