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

TEST(GuiHarness, ScreenshotOfAWindowIsSaved) {
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Snímek", wxDefaultPosition, wxSize(200, 120));
    frame->SetBackgroundColour(*wxRED);
    frame->Show();
    const wxString path = saveScreenshot(frame, "harness-red-frame");
    frame->Destroy();
    wxTheApp->ProcessIdle();
    ASSERT_FALSE(path.empty());
    wxImage image(path, wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(image.IsOk());
    EXPECT_EQ(image.GetRed(image.GetWidth() / 2, image.GetHeight() / 2), 255);
}
