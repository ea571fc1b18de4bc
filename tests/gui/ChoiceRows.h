// Whether a choice dialog shows the rows of its list whole, as GTK lays them out: the dialog
// is shown (not modal) until its list has its place, looked at, and hidden again.
#pragma once

#include "kwGtk.h"
#include "support/TestSupport.h"

#include <wx/choicdlg.h>
#include <wx/listbox.h>

// What of the dialog's list is cut, one line a row: a row that reaches into the list's
// visible area and does not lie whole in it, or, when every row should be in view, one that
// lies outside it; and a dialog larger than what a 1366 x 768 screen leaves under its title
// bar and beside a desktop panel. Empty when nothing is cut.
inline wxString cutRows(wxDialog* dialog, bool everyRowInView) {
    using GtkObject = void;
    struct Rect {
        int x, y, width, height;
    };
    auto* child = kwGtk::function<GtkObject*(GtkObject*)>("gtk_bin_get_child");
    auto* visibleRect = kwGtk::function<void(GtkObject*, Rect*)>("gtk_tree_view_get_visible_rect");
    auto* rowRect = kwGtk::function<void(GtkObject*, GtkObject*, GtkObject*, Rect*)>(
        "gtk_tree_view_get_background_area");
    auto* toTree = kwGtk::function<void(GtkObject*, int, int, int*, int*)>(
        "gtk_tree_view_convert_bin_window_to_tree_coords");
    auto* newPath = kwGtk::function<GtkObject*(const char*)>("gtk_tree_path_new_from_string");
    auto* freePath = kwGtk::function<void(GtkObject*)>("gtk_tree_path_free");
    if (!child || !visibleRect || !rowRect || !toTree || !newPath || !freePath)
        return "GTK's functions are not there";
    wxListBox* list = nullptr;
    for (wxWindow* window : dialog->GetChildren())
        if (auto* found = dynamic_cast<wxListBox*>(window)) list = found;
    if (!list) return "no list";
    GtkObject* tree = child(list->GetHandle());

    dialog->Show();
    Rect visible{0, 0, 0, 0};
    for (int i = 0; i < 100 && (i < 10 || visible.height <= 1); ++i) {
        wxYield();
        wxMilliSleep(10);
        visibleRect(tree, &visible);
    }
    wxString cut;
    for (unsigned row = 0; row < list->GetCount(); ++row) {
        GtkObject* path = newPath(std::to_string(row).c_str());
        Rect area{0, 0, 0, 0};
        rowRect(tree, path, nullptr, &area);
        freePath(path);
        int x = 0;
        int top = 0;
        toTree(tree, area.x, area.y, &x, &top);
        const int bottom = top + area.height;
        const bool whole = top >= visible.y && bottom <= visible.y + visible.height;
        const bool reached = bottom > visible.y && top < visible.y + visible.height;
        if (!whole && (reached || everyRowInView))
            cut << wxString::Format("row %u (%s): %d..%d, the list shows %d..%d\n", row,
                                    list->GetString(row), top, bottom, visible.y,
                                    visible.y + visible.height);
    }
    const wxSize size = dialog->GetSize();
    if (size.x > 1340 || size.y > 700)
        cut << wxString::Format("the dialog is %d x %d\n", size.x, size.y);
    dialog->Hide();
    return cut;
}

// Checks that the choice dialog the program shows has every row of its list in view, whole,
// and cancels it.
class ExpectRowsWhole : public wxExpectModalBase<wxSingleChoiceDialog, ExpectRowsWhole> {
protected:
    int OnInvoked(wxSingleChoiceDialog* dialog) const override {
        EXPECT_EQ(cutRows(dialog, true), "") << dialog->GetTitle();
        return wxID_CANCEL;
    }
};
