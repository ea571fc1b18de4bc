// The one-entry choice: Enter on a row ends it through the row's activation and again through
// the default button, and the second end must not reach the user as the toolkit's assertion;
// its list shows its rows whole.
#include "gui/ChoiceRows.h"

#include "gui/kwChoiceDialog.h"

#include <vector>

TEST(kwChoiceDialog, EndingAnEndedDialogIsIgnored) {
    wxArrayString kinds;
    kinds.Add(wxS("Čára"));
    kinds.Add(wxS("Text"));
    kwChoiceDialog dialog(nullptr, wxS("Vyberte prvek"), wxS("Prvek"), kinds);
    dialog.SetSelection(1);
    // The toolkit's own EndModal asserts here (the test's assertion handler fails the test):
    // the dialog is not, or no longer, in its modal run.
    dialog.EndModal(wxID_OK);
    dialog.EndModal(wxID_OK);
    EXPECT_FALSE(dialog.IsModal());
    EXPECT_EQ(dialog.GetSelection(), 1);
}

// GTK draws a row higher than the text the toolkit sizes the list by: each chooser's list has
// the height of its rows, up to ten of them, so that none is cut at its bottom.
TEST(kwChoiceDialog, ListShowsItsRowsWhole) {
    struct Case {
        const char* message;
        std::vector<const char*> choices;
        bool everyRowInView;
    };
    std::vector<const char*> banks;
    for (int n = 0; n < 30; ++n)
        banks.push_back(n % 2 ? "Komerční banka, a.s." : "Fio banka, a.s.");
    const Case cases[] = {
        {"Vytisknout peněžní deník jako:", {"Seznam", "Zjednodušený", "Plný"}, true},
        {"Vyberte typ pohybu", {"Příjem na sklad", "Výdej ze skladu"}, true},
        {"Vyberte firmu:",
         {"Alfa, IČ: 12345679", "Beta, IČ: 87654321", "Gama, IČ: 11111111", "Delta, IČ: 22222222"},
         true},
        {"Vyberte banku", banks, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        wxArrayString choices;
        for (const char* choice : c.choices)
            choices.Add(wxString::FromUTF8(choice));
        kwChoiceDialog dialog(nullptr, wxString::FromUTF8(c.message), wxS("Vyberte"), choices);
        EXPECT_EQ(cutRows(&dialog, c.everyRowInView), "");
    }
}
