// The page book of the main window: a book control without tabs that stacks
// its pages (all kwPage) and shows the selected one over its whole area.
#pragma once

#include "kwPage.h"

#include <wx/bookctrl.h>

class kwBook : public wxBookCtrlBase {
public:
    kwBook(wxWindow* parent, int id, const wxPoint& pos = wxDefaultPosition,
           const wxSize& size = wxDefaultSize, long style = 0,
           const wxString& name = wxEmptyString);
    ~kwBook() override;

    bool Create(wxWindow* parent, int id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0,
                const wxString& name = wxEmptyString);

    // Adds the page at the end and selects it.
    bool AppendPage(wxWindow* page);
    bool HasPage(NAVIGATION navigation) const;
    // Selects the first page with that identifier; nothing when there is none.
    void SelectPage(NAVIGATION navigation);
    // Hands the model change code to every page, in book order.
    void UpdatePages(int code);

    int GetSelection() const override;
    // There are no tabs: texts and images are accepted and forgotten.
    bool SetPageText(size_t n, const wxString& text) override;
    wxString GetPageText(size_t n) const override;
    int GetPageImage(size_t n) const override;
    bool SetPageImage(size_t n, int imageId) override;
    wxSize CalcSizeFromPage(const wxSize& sizePage) const override;
    bool InsertPage(size_t n, wxWindow* page, const wxString& text, bool select = false,
                    int imageId = NO_IMAGE) override;
    int SetSelection(size_t n) override;
    int ChangeSelection(size_t n) override;

protected:
    void UpdateSelectedPage(size_t n) override;
    wxBookCtrlEvent* CreatePageChangingEvent() const override;
    void MakeChangedEvent(wxBookCtrlEvent& event) override;
    wxWindow* DoRemovePage(size_t n) override;

private:
    void OnSize(wxSizeEvent& event);

    wxDECLARE_EVENT_TABLE();
};
