// The toolkit runs under the test X server and wx's dialog hooks answer
// modal dialogs, so every GUI test can rely on both.
#include "support/TestSupport.h"

#include <wx/msgdlg.h>

TEST(GuiHarness, ExpectedMessageBoxIsAnswered) {
    int answer = 0;
    wxTEST_DIALOG(answer = wxMessageBox("Pokračovat?", "Dotaz", wxYES_NO),
                  wxExpectModal<wxMessageDialog>(wxYES));
    EXPECT_EQ(answer, wxYES);
}
