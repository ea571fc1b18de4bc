/*
 * Reaches GTK and GLib functions by name through dlsym at each call, so every helper quietly does
 * nothing when a symbol, a native handle or a widget is missing. The accessibility helpers go from
 * a wx window's handle, or a tool bar's nth item button, to its ATK object. matchAnyCase walks a
 * file chooser's filters, reads each filter's glob patterns from its GVariant description, and
 * adds a case-blind copy of each to the same filter.
 */
#include "kwGtk.h"

#include <wx/toolbar.h>
#include <wx/toplevel.h>

#include <dlfcn.h>

#include <cstdint>
#include <vector>

namespace {

// GTK's objects pass through as opaque pointers.
using GtkObject = void;

// Returns null for a null widget or when the function is absent, and every caller tests for that.
GtkObject* accessibleOf(GtkObject* widget) {
    auto* accessible = kwGtk::function<GtkObject*(GtkObject*)>("gtk_widget_get_accessible");
    return widget && accessible ? accessible(widget) : nullptr;
}

void setName(GtkObject* widget, const wxString& name) {
    auto* set = kwGtk::function<void(GtkObject*, const char*)>("atk_object_set_name");
    GtkObject* accessible = accessibleOf(widget);
    // ATK takes names as UTF-8.
    if (accessible && set) set(accessible, name.utf8_str());
}

wxString nameOf(GtkObject* widget) {
    auto* get = kwGtk::function<const char*(GtkObject*)>("atk_object_get_name");
    GtkObject* accessible = accessibleOf(widget);
    const char* name = accessible && get ? get(accessible) : nullptr;
    // A control without a name yields an empty string.
    return name ? wxString::FromUTF8(name) : wxString();
}

using GType = unsigned long;

bool isA(GtkObject* widget, const char* typeFunction) {
    // The type function is looked up by name on each call and invoked to obtain its GType.
    auto* type = kwGtk::function<GType()>(typeFunction);
    auto* check = kwGtk::function<int(GtkObject*, GType)>("g_type_check_instance_is_a");
    return widget && type && check && check(widget, type());
}

// The widget itself or the first of its descendants that is a GtkToolbar: the toolkit
// wraps the tool bar in a box of its own.
GtkObject* gtkToolbar(GtkObject* widget) {
    if (!widget || isA(widget, "gtk_toolbar_get_type")) return widget;
    if (!isA(widget, "gtk_container_get_type")) return nullptr;
    auto* children = kwGtk::function<void*(GtkObject*)>("gtk_container_get_children");
    auto* nth = kwGtk::function<GtkObject*(void*, unsigned)>("g_list_nth_data");
    auto* free = kwGtk::function<void(void*)>("g_list_free");
    if (!children || !nth || !free) return nullptr;
    // The search is depth-first and stops at the first match. A child with null data ends the walk
    // early. g_list_free releases only the copied list, not the children, which the container
    // keeps.
    void* list = children(widget);
    GtkObject* found = nullptr;
    for (unsigned n = 0; !found && nth(list, n); ++n)
        found = gtkToolbar(nth(list, n));
    free(list);
    return found;
}

// The button inside the tool item: what a screen reader presents and a user presses.
GtkObject* toolButton(wxToolBar* toolBar, size_t position) {
    auto* nthItem = kwGtk::function<GtkObject*(GtkObject*, int)>("gtk_toolbar_get_nth_item");
    auto* child = kwGtk::function<GtkObject*(GtkObject*)>("gtk_bin_get_child");
    GtkObject* bar = toolBar ? gtkToolbar(toolBar->GetHandle()) : nullptr;
    if (!bar || !nthItem || !child) return nullptr;
    // The position counts GTK's tool items, separators included.
    GtkObject* item = nthItem(bar, static_cast<int>(position));
    return item ? child(item) : nullptr;
}

// The patterns of a file filter, as GTK describes the filter: its name and its rules,
// each a kind (0 a pattern, 1 a MIME type) and a text.
std::vector<wxString> patternsOf(GtkObject* filter) {
    auto* describe = kwGtk::function<GtkObject*(GtkObject*)>("gtk_file_filter_to_gvariant");
    auto* sink = kwGtk::function<GtkObject*(GtkObject*)>("g_variant_ref_sink");
    auto* unref = kwGtk::function<void(GtkObject*)>("g_variant_unref");
    auto* child = kwGtk::function<GtkObject*(GtkObject*, size_t)>("g_variant_get_child_value");
    auto* count = kwGtk::function<size_t(GtkObject*)>("g_variant_n_children");
    auto* number = kwGtk::function<uint32_t(GtkObject*)>("g_variant_get_uint32");
    auto* text = kwGtk::function<const char*(GtkObject*, size_t*)>("g_variant_get_string");
    std::vector<wxString> patterns;
    // If any function is absent, the result is an empty list.
    if (!describe || !sink || !unref || !child || !count || !number || !text) return patterns;
    // The description starts out as a floating reference. Sinking it makes the final unref free
    // it.
    GtkObject* description = sink(describe(filter));
    // Child 1 is the array of rules; child 0 is the filter's name.
    GtkObject* rules = child(description, 1);
    for (size_t n = 0; n < count(rules); ++n) {
        GtkObject* rule = child(rules, n);
        GtkObject* kind = child(rule, 0);
        GtkObject* value = child(rule, 1);
        // Only pattern rules are kept. The string belongs to the variant, so it is copied into a
        // wxString before the unrefs. Each child value is a new reference and is released in turn.
        if (number(kind) == 0) patterns.push_back(wxString::FromUTF8(text(value, nullptr)));
        unref(value);
        unref(kind);
        unref(rule);
    }
    unref(rules);
    unref(description);
    return patterns;
}

} // namespace

// RTLD_DEFAULT searches every library already loaded into the process, so GTK must have been
// loaded by the toolkit. The result is null when the symbol is absent.
void* kwGtk::lookup(const char* name) { return dlsym(RTLD_DEFAULT, name); }

void kwGtk::moveWindow(wxTopLevelWindow* window, const wxPoint& position) {
    auto* move = function<void(GtkObject*, int, int)>("gtk_window_move");
    // Before the native window exists there is no handle, and nothing is moved.
    if (window && window->GetHandle() && move) move(window->GetHandle(), position.x, position.y);
}

void kwGtk::setAccessibleName(wxWindow* window, const wxString& name) {
    if (window) setName(window->GetHandle(), name);
}

wxString kwGtk::accessibleName(wxWindow* window) {
    return window ? nameOf(window->GetHandle()) : wxString();
}

void kwGtk::setToolAccessibleName(wxToolBar* toolBar, size_t position, const wxString& name) {
    // A tool that cannot be found gives a null button, which setName ignores.
    setName(toolButton(toolBar, position), name);
}

wxString kwGtk::toolAccessibleName(wxToolBar* toolBar, size_t position) {
    return nameOf(toolButton(toolBar, position));
}

void kwGtk::matchAnyCase(wxWindow* chooser) {
    auto* list = function<void*(GtkObject*)>("gtk_file_chooser_list_filters");
    auto* nth = function<GtkObject*(void*, unsigned)>("g_slist_nth_data");
    auto* free = function<void(void*)>("g_slist_free");
    auto* add = function<void(GtkObject*, const char*)>("gtk_file_filter_add_pattern");
    GtkObject* widget = chooser ? chooser->GetHandle() : nullptr;
    // isA rejects a null handle as well as a window that is not a chooser.
    if (!isA(widget, "gtk_file_chooser_get_type") || !list || !nth || !free || !add) return;
    // The filters stay the chooser's own objects, in their order: the toolkit knows
    // them by their place, and the one chosen stays chosen.
    void* filters = list(widget);
    // A filter's patterns are collected before any are added, so the copies added here are not
    // read back in this pass.
    for (unsigned n = 0; GtkObject* filter = nth(filters, n); ++n) {
        for (const wxString& pattern : patternsOf(filter)) {
            const wxString anyCase = anyCasePattern(pattern);
            // A pattern with no cased letters, such as "*", is unchanged and is not added again.
            if (anyCase != pattern) add(filter, anyCase.utf8_str());
        }
    }
    free(filters);
}

// Each cased character becomes a bracket pair, lower case first, whatever case it was written in.
// For example, "A1.x" gives "[aA]1.[xX]". Characters whose lower and upper forms are equal are
// copied as they are.
wxString kwGtk::anyCasePattern(const wxString& pattern) {
    wxString result;
    for (const wxUniChar c : pattern) {
        const wxUniChar lower = wxTolower(c);
        const wxUniChar upper = wxToupper(c);
        if (lower == upper)
            result << c;
        else
            result << '[' << lower << upper << ']';
    }
    return result;
}
