// What the tests of the money setup dialogs share: answering an editor the list opens,
// and reading and driving the controls of a dialog.
#pragma once

#include "support/TestSupport.h"
#include "support/UiDriver.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace setup {

using ::command;
using ::press;

inline wxTextCtrl* text(wxWindow& dialog, const char* name) {
    auto* field = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(name));
    EXPECT_NE(field, nullptr) << name;
    return field;
}

inline wxChoice* choice(wxWindow& dialog, const char* name) {
    auto* field = dynamic_cast<wxChoice*>(dialog.FindWindow(name));
    EXPECT_NE(field, nullptr) << name;
    return field;
}

// Fills the named text fields; the other fields keep what they show.
inline void type(wxWindow& dialog, const std::map<std::string, wxString>& values) {
    for (const auto& [name, value] : values)
        text(dialog, name.c_str())->ChangeValue(value);
}

// The texts a choice offers.
inline std::vector<wxString> entries(wxChoice* field) {
    std::vector<wxString> texts;
    for (unsigned i = 0; i < field->GetCount(); ++i)
        texts.push_back(field->GetString(i));
    return texts;
}

// Answers an editor that a list opens modally: fill() sets its controls, then the button
// is pressed, so the editor's own handlers decide what ShowModal returns.
template <class Dialog> class Answer : public wxExpectModalBase<Dialog, Answer<Dialog>> {
public:
    explicit Answer(int button, std::function<void(Dialog&)> fill = nullptr)
        : m_button(button), m_fill(std::move(fill)) {}

protected:
    int OnInvoked(Dialog* dialog) const override {
        if (m_fill) m_fill(*dialog);
        press(*dialog, m_button);
        // A refused OK leaves the dialog open; the user then gives up.
        return dialog->GetReturnCode() == 0 ? wxID_CANCEL : dialog->GetReturnCode();
    }

private:
    int m_button;
    std::function<void(Dialog&)> m_fill;
};

// The report list of a list dialog and what it shows.
class ListView {
public:
    ListView(wxDialog& dialog, int listId) : m_dialog(dialog), m_listId(listId) {}

    wxListCtrl* list() const {
        auto* ctrl = dynamic_cast<wxListCtrl*>(m_dialog.FindWindow(m_listId));
        EXPECT_NE(ctrl, nullptr);
        return ctrl;
    }
    std::vector<wxString> column(int col) const {
        std::vector<wxString> texts;
        for (int i = 0; i < list()->GetItemCount(); ++i)
            texts.push_back(list()->GetItemText(i, col));
        return texts;
    }
    std::vector<wxString> row(long index) const {
        std::vector<wxString> texts;
        for (int c = 0; c < list()->GetColumnCount(); ++c)
            texts.push_back(list()->GetItemText(index, c));
        return texts;
    }
    std::vector<wxString> headers() const {
        std::vector<wxString> texts;
        for (int c = 0; c < list()->GetColumnCount(); ++c) {
            wxListItem item;
            item.SetMask(wxLIST_MASK_TEXT);
            list()->GetColumn(c, item);
            texts.push_back(item.GetText());
        }
        return texts;
    }
    wxToolBar* toolBar() const {
        for (wxWindow* child : m_dialog.GetChildren())
            if (auto* bar = dynamic_cast<wxToolBar*>(child)) return bar;
        ADD_FAILURE() << "no toolbar";
        return nullptr;
    }
    std::vector<int> enabledTools(const std::vector<int>& ids) const {
        std::vector<int> enabled;
        for (int id : ids)
            if (toolBar()->GetToolEnabled(id)) enabled.push_back(id);
        return enabled;
    }
    void event(wxEventType type, long index) const {
        wxListEvent e(type, m_listId);
        e.m_itemIndex = index;
        e.SetEventObject(list());
        m_dialog.GetEventHandler()->ProcessEvent(e);
    }
    // Selects the row whose first column shows the text, as a click on it does.
    long select(const wxString& column0) const {
        const long index = list()->FindItem(-1, column0);
        EXPECT_NE(index, -1) << column0.utf8_string();
        if (index != -1) event(wxEVT_LIST_ITEM_SELECTED, index);
        return index;
    }

private:
    wxDialog& m_dialog;
    int m_listId;
};

inline std::vector<wxString> menuLabels(const wxMenu& menu) {
    std::vector<wxString> labels;
    for (const wxMenuItem* item : menu.GetMenuItems())
        labels.push_back(item->IsSeparator() ? wxString("-") : item->GetItemLabelText());
    return labels;
}

} // namespace setup
