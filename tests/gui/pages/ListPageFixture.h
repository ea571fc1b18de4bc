// What the tests of the list pages share: a firm of 2026 with the application date of
// 15 June, a frame that shows one page, the driving of the page's list and tools, and the
// change codes the model posted handed to the page as the page book hands them.
#pragma once

#include "gui/dialogs/PaymentFixture.h"
#include "gui/pages/kwListPage.h"
#include "gui/lists/kwListCtrl.h"
#include "kwToolBar.h"

#include <wx/menu.h>

#include <vector>

class ListPageFixture : public PaymentFixture {
protected:
    static constexpr int PRIJEM_PREDKONTACE = 1; // "P001", a receipt
    int vydajPredkontace = -1;

    void SetUp() override {
        PaymentFixture::SetUp();
        for (int id = 1; id < model->getLastId("predkontace") && vydajPredkontace < 0; ++id)
            if (!model->isPredkontacePrijem(id)) vydajPredkontace = id;
        ASSERT_GT(vydajPredkontace, 0);
        frame = new wxFrame(nullptr, wxID_ANY, "rodo", wxDefaultPosition, wxSize(960, 520));
    }
    void TearDown() override {
        frame->Destroy();
        wxTheApp->ProcessPendingEvents();
        PaymentFixture::TearDown();
    }

    // The page in the frame, loaded as the page book loads a new page.
    template <class Page> Page* open(int firstCode) {
        auto* page = new Page(frame);
        frame->SendSizeEvent();
        page->updateData(firstCode);
        return page;
    }
    void show() {
        frame->Show();
        frame->Raise();
        for (int i = 0; i < 5; ++i) {
            wxYield();
            wxMilliSleep(20);
        }
        frame->Update();
    }

    // Hands the codes the model posted to the page, as the page book does.
    void deliver(kwListPage* page) {
        for (int code : sink->updates())
            page->updateData(code);
    }

    int addDenik(const wxString& cislo, const wxString& popis, double castka, bool prijem,
                 int pokladnaid, int bankaid, const wxDateTime& datum, int vypis = 0) {
        const int id = model->getLastId("denik");
        EXPECT_TRUE(model->addDenik(Denik(id, datum, cislo, popis, castka, castka, 1.0, "", 1,
                                          prijem ? PRIJEM_PREDKONTACE : vydajPredkontace,
                                          pokladnaid, bankaid, vypis, 0, 2026, 0)));
        return id;
    }

    static std::vector<wxString> column(const kwListPage* page, long column) {
        std::vector<wxString> texts;
        for (long row = 0; row < page->list()->GetItemCount(); ++row)
            texts.push_back(page->getItemText(row, column));
        return texts;
    }
    static void listEvent(kwListPage* page, wxEventType type, long index, int col = -1) {
        wxListEvent event(type, page->list()->GetId());
        event.m_itemIndex = index;
        event.m_col = col;
        event.SetEventObject(page->list());
        page->GetEventHandler()->ProcessEvent(event);
    }
    static void clickHeader(kwListPage* page, int col) {
        listEvent(page, wxEVT_LIST_COL_CLICK, -1, col);
    }
    static void select(kwListPage* page, long row) {
        listEvent(page, wxEVT_LIST_ITEM_SELECTED, row);
    }
    static void command(kwListPage* page, int id) {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(page);
        page->GetEventHandler()->ProcessEvent(event);
    }
    static bool enabled(const kwListPage* page, int id) {
        return page->toolBar()->GetToolEnabled(id);
    }
    static wxString header(const kwListPage* page, int col) {
        wxListItem item;
        item.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_IMAGE);
        page->list()->GetColumn(col, item);
        return item.GetText();
    }
    static int headerImage(const kwListPage* page, int col) {
        wxListItem item;
        item.SetMask(wxLIST_MASK_IMAGE);
        page->list()->GetColumn(col, item);
        return item.GetImage();
    }
    // The menu's entries as "label" or "-" for a separator, "(label)" for a greyed one.
    static std::vector<wxString> menuEntries(kwListPage* page) {
        std::unique_ptr<wxMenu> menu = page->contextMenu();
        std::vector<wxString> entries;
        for (wxMenuItem* item : menu->GetMenuItems()) {
            if (item->IsSeparator())
                entries.push_back("-");
            else
                entries.push_back(item->IsEnabled() ? item->GetItemLabelText()
                                                    : "(" + item->GetItemLabelText() + ")");
        }
        return entries;
    }
    // The file's bytes as text.
    static wxString readFile(const wxString& path) {
        wxFile file(path);
        if (!file.IsOpened()) return "(missing)";
        wxString text;
        file.ReadAll(&text, wxConvUTF8);
        return text;
    }

    wxFrame* frame = nullptr;
};
