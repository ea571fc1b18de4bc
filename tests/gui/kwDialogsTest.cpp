// The program's message forms: caption, buttons and icon of each, and what the
// questions answer.
#include "support/TestSupport.h"

#include "gui/ExpectMessage.h"
#include "gui/kwDialogs.h"

#include <wx/dialog.h>
#include <wx/textctrl.h>

#include <functional>

// Each case runs its show call inside wxTEST_DIALOG, which expects exactly one message box with
// the same text and the case's caption and style bits; "warn", for instance, must show caption
// "Informace" with wxOK | wxCENTRE and no icon bit.
TEST(kwDialogs, FormsHaveTheirCaptionButtonsAndIcon) {
    struct Case {
        const char* what;
        std::function<void()> show;
        wxString caption;
        long style;
    };
    // The plain message keeps the toolkit's default caption (wxMessageBoxCaptionStr), unlike the
    // other forms, which set their own.
    const Case cases[] = {
        {"message", [] { kwDialogs::message(nullptr, wxS("Záloha hotova")); },
         wxMessageBoxCaptionStr, wxOK},
        {"info", [] { kwDialogs::info(nullptr, wxS("Záloha hotova")); }, wxS("Informace"),
         wxOK | wxICON_INFORMATION},
        {"info with a warning icon",
         [] { kwDialogs::info(nullptr, wxS("Záloha hotova"), wxICON_EXCLAMATION); },
         wxS("Informace"), wxOK | wxICON_EXCLAMATION},
        {"warn", [] { kwDialogs::warn(nullptr, wxS("Záloha hotova")); }, wxS("Informace"),
         wxOK | wxCENTRE},
        {"error", [] { kwDialogs::error(nullptr, wxS("Záloha hotova")); }, wxS("Chyba"),
         wxOK | wxICON_ERROR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wxTEST_DIALOG(c.show(), ExpectMessage(wxS("Záloha hotova"), c.caption, c.style));
    }
}

// The fourth argument of ExpectMessage is the button the simulated user presses, so each question
// is answered once with its affirmative button and once with the other one.
TEST(kwDialogs, QuestionsAnswerTrueOnlyForTheirYes) {
    struct Case {
        bool yesNo;
        int answer;
        bool expected;
    };
    const Case cases[] = {
        {false, wxID_OK, true},
        {false, wxID_CANCEL, false},
        {true, wxID_YES, true},
        {true, wxID_NO, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "yesNo " << c.yesNo << " answer " << c.answer);
        // Starts as the opposite of the expected answer, so a run in which the call never assigns
        // fails the check below.
        bool result = !c.expected;
        // askYesNo must offer Yes/No, while ask must offer OK/Cancel; both carry the question icon
        // and the caption "Dotaz".
        const long style = c.yesNo ? wxYES_NO | wxICON_QUESTION : wxOK | wxCANCEL | wxICON_QUESTION;
        wxTEST_DIALOG(result = c.yesNo ? kwDialogs::askYesNo(nullptr, wxS("Smazat?"))
                                       : kwDialogs::ask(nullptr, wxS("Smazat?")),
                      ExpectMessage(wxS("Smazat?"), wxS("Dotaz"), style, c.answer));
        EXPECT_EQ(result, c.expected);
    }
}

TEST(kwDialogs, RefuseTellsWhyAndAnswersFalse) {
    wxDialog dialog(nullptr, wxID_ANY, "Test");
    auto* field = new wxTextCtrl(&dialog, wxID_ANY);
    // Starts true, so the check below only passes if refuse itself returns false.
    bool result = true;
    wxTEST_DIALOG(result = kwDialogs::refuse(&dialog, field, wxS("Název nemůže být prázdný")),
                  ExpectMessage(wxS("Název nemůže být prázdný"), wxS("Informace"),
                                wxOK | wxICON_EXCLAMATION));
    EXPECT_FALSE(result);
}

TEST(kwDialogs, EndGivesTheCodeToADialogWithoutModalRun) {
    wxDialog dialog(nullptr, wxID_ANY, "Test");
    // Show, not ShowModal: end must set the return code and hide a dialog that has no modal loop
    // to leave.
    dialog.Show();
    kwDialogs::end(&dialog, wxID_OK);
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    EXPECT_FALSE(dialog.IsShown());
}
