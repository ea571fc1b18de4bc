// The arrow in the header of a sortable list, as the screen shows it: on the column the rows
// are sorted by and nowhere else, pointing up for ascending and down for descending order,
// also after a click moved the sort to another column of a list full of rows.
#include "gui/pages/ListPageFixture.h"

#include "gui/lists/CellListCtrl.h"
#include "gui/dialogs/FaPage.h"
#include "gui/dialogs/NeuhrazeneDialog.h"
#include "gui/dialogs/NeuhrazenePage.h"
#include "gui/dialogs/UhradyDialog.h"
#include "gui/pages/VydanaPage.h"
#include "gui/taxes/DphDruhyDialog.h"
#include "kwClock.h"

#include <wx/listctrl.h>

#include <functional>
#include <vector>

namespace {

enum class Arrow { None, Up, Down };

std::ostream& operator<<(std::ostream& os, Arrow arrow) {
    return os << (arrow == Arrow::Up ? "up" : arrow == Arrow::Down ? "down" : "none");
}

// The outline colour of the arrow pictures.
bool isArrowOutline(const wxImage& image, int x, int y) {
    if (x < 0 || y < 0 || x >= image.GetWidth() || y >= image.GetHeight()) return false;
    return std::abs(image.GetRed(x, y) - 0x2E) < 24 && std::abs(image.GetGreen(x, y) - 0x7D) < 24 &&
           std::abs(image.GetBlue(x, y) - 0x32) < 24;
}

// The arrow each column header of the list shows on the screen. An arrow is a triangle: its
// widest row is its base, below the point for an arrow pointing up.
std::vector<Arrow> shownArrows(wxListCtrl* list) {
    wxWindow* top = wxGetTopLevelParent(list);
    const wxImage shot = shownPixels(top);
    EXPECT_TRUE(shot.IsOk());
    // The header of the toolkit's report list is a window of its own, lower than the rows'.
    wxWindow* headerWindow = nullptr;
    for (wxWindow* child : list->GetChildren())
        if (!headerWindow || child->GetSize().y < headerWindow->GetSize().y) headerWindow = child;
    EXPECT_NE(headerWindow, nullptr);
    if (!headerWindow) return {};
    const wxRect header = headerWindow->GetScreenRect();
    const wxPoint origin = header.GetPosition() - top->GetScreenPosition();
    std::vector<Arrow> arrows;
    int left = 0;
    for (int column = 0; column < list->GetColumnCount(); ++column) {
        const int right = std::min(left + list->GetColumnWidth(column), header.width);
        int widestRow = -1, widest = 0, narrowestRow = -1, narrowest = 0, dots = 0;
        for (int y = 0; y < header.height; ++y) {
            int count = 0;
            for (int x = left; x < right; ++x)
                if (isArrowOutline(shot, origin.x + x, origin.y + y)) ++count;
            if (count == 0) continue;
            dots += count;
            if (count > widest) widest = count, widestRow = y;
            if (narrowestRow < 0 || count < narrowest) narrowest = count, narrowestRow = y;
        }
        if (dots < 8 || widest == narrowest)
            arrows.push_back(Arrow::None);
        else
            arrows.push_back(widestRow > narrowestRow ? Arrow::Up : Arrow::Down);
        left = right;
    }
    return arrows;
}

// Only the column shows an arrow, the given one.
std::vector<Arrow> only(int count, int column, Arrow arrow) {
    std::vector<Arrow> arrows(static_cast<size_t>(count), Arrow::None);
    arrows[static_cast<size_t>(column)] = arrow;
    return arrows;
}

// The header shows the expected arrows. The screen is read again for a few seconds until it
// does: a loaded machine may paint late, but a header that is not repainted keeps the old one.
void expectArrows(wxListCtrl* list, const std::vector<Arrow>& expected) {
    std::vector<Arrow> shown;
    for (int attempt = 0; attempt < 15 && shown != expected; ++attempt)
        shown = shownArrows(list);
    EXPECT_EQ(shown, expected);
}

void clickColumn(wxListCtrl* list, int column) {
    wxListEvent event(wxEVT_LIST_COL_CLICK, list->GetId());
    event.m_col = column;
    event.SetEventObject(list);
    list->GetEventHandler()->ProcessEvent(event);
}

class SortArrowTest : public ListPageFixture {
protected:
    void TearDown() override {
        for (wxDialog* dialog : dialogs)
            dialog->Destroy();
        wxTheApp->ProcessIdle();
        ListPageFixture::TearDown();
    }
    // Shows the dialog until the test ends.
    void showDialog(wxDialog* dialog) {
        dialogs.push_back(dialog);
        dialog->Show();
    }
    void payFaktura(int id, double castka, const wxDateTime& datum) {
        UhradaDialog dialog(nullptr, model->getFaktura(id));
        changeDatum(dialog, datum);
        pay(dialog, castka);
        ASSERT_EQ(dialog.GetReturnCode(), wxID_OK);
    }

    std::vector<wxDialog*> dialogs;
};

struct ArrowCase {
    const char* name;
    // Fills the firm, opens and shows the list's window and gives its list.
    std::function<wxListCtrl*()> open;
    int sortedBy; // the column sorted ascending when the window opens
    int other;    // another sortable column
    const char* screenshot = nullptr;
};

} // namespace

TEST_F(SortArrowTest, ArrowShowsTheSortColumnAndDirection) {
    const ArrowCase cases[] = {
        {"issued invoices page",
         [this] {
             addFaktura({"FV-2", 300.0}, true);
             addFaktura({"FV-1", 100.0}, true);
             auto* page = open<VydanaPage>(CHANGE_FAKTURY_VYDANE);
             show();
             return static_cast<wxListCtrl*>(page->list());
         },
         0, 5, "sort-arrow"},
        {"VAT kinds",
         [this] {
             auto* dialog =
                 new DphDruhyDialog(nullptr, false, DphDruhyDialog::Vsechny, kwClock::today());
             showDialog(dialog);
             return static_cast<wxListCtrl*>(dialog->list());
         },
         0, 3},
        {"unpaid documents",
         [this] {
             addFaktura({"FV-2", 300.0, false}, true);
             addFaktura({"FV-1", 100.0, false}, true);
             auto* dialog = new NeuhrazeneDialog(nullptr);
             showDialog(dialog);
             return static_cast<wxListCtrl*>(dialog->faPage()->list());
         },
         NeuhrazenePage::COLUMN_VYSTAVENA, NeuhrazenePage::COLUMN_CELKEM},
        {"payments of an invoice",
         [this] {
             const int id = addFaktura({"FV-3", 1000.0, false}, true);
             payFaktura(id, 100.0, wxDateTime(12, wxDateTime::Jun, 2026));
             payFaktura(id, 300.0, wxDateTime(2, wxDateTime::Jun, 2026));
             auto* dialog = new UhradyDialog(nullptr, id, -1);
             showDialog(dialog);
             return static_cast<wxListCtrl*>(dialog->list());
         },
         UhradyDialog::COLUMN_DATUM, UhradyDialog::COLUMN_CASTKA},
    };
    for (const ArrowCase& c : cases) {
        SCOPED_TRACE(c.name);
        wxListCtrl* list = c.open();
        ASSERT_NE(list, nullptr);
        const int columns = list->GetColumnCount();
        EXPECT_GT(list->GetItemCount(), 1) << "a list full of rows";
        expectArrows(list, only(columns, c.sortedBy, Arrow::Up));

        // Every click turns the direction round, also the first one on another column.
        clickColumn(list, c.other);
        expectArrows(list, only(columns, c.other, Arrow::Down));
        clickColumn(list, c.other);
        expectArrows(list, only(columns, c.other, Arrow::Up));
        if (c.screenshot) saveScreenshot(wxGetTopLevelParent(list), c.screenshot);
        clickColumn(list, c.sortedBy);
        expectArrows(list, only(columns, c.sortedBy, Arrow::Down));
    }
}
