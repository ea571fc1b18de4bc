#include "gui/kwChoiceDialog.h"

#include "kwGtk.h"

#include <wx/sizer.h>

#include <algorithm>

namespace {
// The most rows the list shows at once, as many as the toolkit aims at; a longer list scrolls.
const unsigned MAX_ROWS = 10;
} // namespace

kwChoiceDialog::kwChoiceDialog(wxWindow* parent, const wxString& message, const wxString& caption,
                               int n, const wxString* choices)
    : wxSingleChoiceDialog(parent, message, caption, n, choices) {
    fitList();
}

kwChoiceDialog::kwChoiceDialog(wxWindow* parent, const wxString& message, const wxString& caption,
                               const wxArrayString& choices)
    : wxSingleChoiceDialog(parent, message, caption, choices) {
    fitList();
}

void kwChoiceDialog::EndModal(int code) {
    if (IsModal()) wxSingleChoiceDialog::EndModal(code);
}

void kwChoiceDialog::fitList() {
    using GtkObject = void;
    auto* child = kwGtk::function<GtkObject*(GtkObject*)>("gtk_bin_get_child");
    auto* realize = kwGtk::function<void(GtkObject*)>("gtk_widget_realize");
    auto* preferredHeight =
        kwGtk::function<void(GtkObject*, int*, int*)>("gtk_widget_get_preferred_height");
    auto* minContent =
        kwGtk::function<int(GtkObject*)>("gtk_scrolled_window_get_min_content_height");
    auto* setMinContent =
        kwGtk::function<void(GtkObject*, int)>("gtk_scrolled_window_set_min_content_height");
    const unsigned count = m_listbox ? m_listbox->GetCount() : 0;
    if (count == 0 || !child || !realize || !preferredHeight || !minContent || !setMinContent)
        return;
    // The list is a tree view in a scrolled window; the tree lays its rows out only once it
    // has a window of its own.
    GtkObject* scrolled = m_listbox->GetHandle();
    GtkObject* tree = scrolled ? child(scrolled) : nullptr;
    if (!tree) return;
    realize(tree);
    int rows = 0;
    preferredHeight(tree, nullptr, &rows);
    const unsigned shown = std::min(count, MAX_ROWS);
    rows = static_cast<int>(static_cast<long>(rows) * shown / count);
    // The scrolled window adds its frame, and room for a scroll bar where it takes any.
    const int kept = minContent(scrolled);
    setMinContent(scrolled, rows);
    int height = 0;
    preferredHeight(scrolled, &height, nullptr);
    setMinContent(scrolled, kept);
    if (height <= m_listbox->GetBestSize().y) return;
    m_listbox->SetMinSize(wxSize(m_listbox->GetBestSize().x, height));
    GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
}
