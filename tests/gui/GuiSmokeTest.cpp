// The toolkit runs under the test X server and wx's dialog hooks answer
// modal dialogs, so every GUI test can rely on both.
#include "support/TestSupport.h"

#include <wx/msgdlg.h>

// The expectation answers the message box with wxYES, so wxMessageBox returns that value into
// answer; wxTEST_DIALOG fails the test if the box never opens or another modal dialog appears
// instead.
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
    // Destroy on a top-level window only schedules deletion, so idle processing runs it here and
    // no frame is left for the next test or its screenshots.
    wxTheApp->ProcessIdle();
    ASSERT_FALSE(path.empty());
    wxImage image(path, wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(image.IsOk());
    // A full red value at the centre shows the picture holds the frame's own background and not
    // whatever lay behind it.
    EXPECT_EQ(image.GetRed(image.GetWidth() / 2, image.GetHeight() / 2), 255);
}

TEST(GuiHarness, EveryScreenshotShowsItsOwnWindow) {
    // Both frames are saved under the same name one after the other, so the blue check fails if
    // the second picture still shows the green frame.
    for (const wxColour& colour : {*wxGREEN, *wxBLUE}) {
        wxFrame* frame =
            new wxFrame(nullptr, wxID_ANY, "Snímek", wxDefaultPosition, wxSize(200, 120));
        frame->SetBackgroundColour(colour);
        frame->Show();
        const wxString path = saveScreenshot(frame, "harness-frame");
        frame->Destroy();
        wxTheApp->ProcessIdle();
        ASSERT_FALSE(path.empty());
        wxImage image(path, wxBITMAP_TYPE_PNG);
        ASSERT_TRUE(image.IsOk());
        const int x = image.GetWidth() / 2;
        const int y = image.GetHeight() / 2;
        const wxColour shown(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
        // The colours are compared as "#RRGGBB" strings so that a failure prints both readable
        // values.
        EXPECT_EQ(shown.GetAsString(wxC2S_HTML_SYNTAX), colour.GetAsString(wxC2S_HTML_SYNTAX));
    }
}
