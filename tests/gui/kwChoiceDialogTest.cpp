// The one-entry choice: Enter on a row ends it through the row's activation and again through
// the default button; the second end must not reach the user as the toolkit's assertion.
#include "support/TestSupport.h"

#include "gui/kwChoiceDialog.h"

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
