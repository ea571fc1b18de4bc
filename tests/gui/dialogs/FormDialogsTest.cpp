// What every form dialog shares: Enter confirms and Escape cancels (OK is the
// default button and comes before Cancel in the Tab order), and address lines
// are wide enough to read.
#include "model/ModelTest.h"

#include "gui/ExpectMessage.h"
#include "gui/kwDateEntry.h"
#include "gui/kwDialogs.h"
#include "gui/kwOkLabelHook.h"
#include "kwClock.h"
#include "kwSettings.h"
#include "rodoApp.h"
#include "kwutils.h"

#include "gui/dialogs/BankaDialog.h"
#include "gui/dialogs/DatumDialog.h"
#include "gui/dialogs/FakturaDialog.h"
#include "gui/dialogs/FauhradaDialog.h"
#include "gui/dialogs/FirmaDialog.h"
#include "gui/dialogs/FirmaWizard.h"
#include "gui/dialogs/KontaktDialog.h"
#include "gui/dialogs/KontaktyDialog.h"
#include "gui/dialogs/NeuhrazeneDialog.h"
#include "gui/dialogs/PokladnaDialog.h"
#include "gui/dialogs/PolozkaDialog.h"
#include "gui/dialogs/PredkontaceDialog.h"
#include "gui/dialogs/PrijemVydejDialog.h"
#include "gui/dialogs/RadaDialog.h"
#include "gui/dialogs/ZavpohDialog.h"
#include "gui/taxes/DphDruhyDialog.h"

#include <wx/choicdlg.h>
#include <wx/datectrl.h>
#include <wx/textdlg.h>
#include <wx/uiaction.h>

#include <dlfcn.h>

#include <functional>
#include <memory>

namespace {

class FormDialogsTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        createFirm(2026);
    }
};

struct FormCase {
    const char* name;
    std::function<wxDialog*()> make;
    bool hasCancel;
};

// The label GTK gives the button. A stock button shows GTK's own item in GTK's translation
// ("_Budiž" for OK under Czech), whatever label the toolkit keeps; its label is then the
// item's name ("gtk-ok").
wxString gtkLabel(wxWindow* button) {
    using GetLabel = const char* (*)(void*);
    static const auto getLabel =
        reinterpret_cast<GetLabel>(dlsym(RTLD_DEFAULT, "gtk_button_get_label"));
    if (!button || !getLabel) return "(no button)";
    const char* label = getLabel(button->GetHandle());
    return label ? wxString::FromUTF8(label) : wxString();
}

// Cancels a dialog of the toolkit after noting the label of its confirming button: the one GTK
// shows, or for a message box, whose buttons come only with its window, the one it will get.
class NoteOkLabel : public wxExpectModalBase<wxDialog, NoteOkLabel> {
public:
    explicit NoteOkLabel(wxString* label) : m_label(label) {}

protected:
    int OnInvoked(wxDialog* dialog) const override {
        if (auto* message = dynamic_cast<wxMessageDialog*>(dialog))
            *m_label = message->GetOKLabel();
        else
            *m_label = gtkLabel(dialog->FindWindow(wxID_OK));
        return wxID_CANCEL;
    }

private:
    wxString* m_label;
};

int childIndex(wxWindow* parent, wxWindow* child) {
    int index = 0;
    for (wxWindow* w : parent->GetChildren()) {
        if (w == child) return index;
        ++index;
    }
    return -1;
}

} // namespace

TEST_F(FormDialogsTest, OkIsTheDefaultAndEscapeCancels) {
    const FormCase cases[] = {
        {"FirmaDialog", [] { return new FirmaDialog(nullptr, true); }, true},
        {"KontaktDialog", [] { return new KontaktDialog(nullptr, -1, KontaktDialog::MODE_NEW); },
         true},
        {"KontaktyDialog", [] { return new KontaktyDialog(nullptr, true); }, true},
        {"DatumDialog", [] { return new DatumDialog(nullptr); }, true},
        {"RadaDialog", [] { return new RadaDialog(nullptr, "FV"); }, true},
        {"FauhradaDialog", [] { return new FauhradaDialog(nullptr); }, true},
        {"PokladnaDialog", [] { return new PokladnaDialog(nullptr, -1, false); }, true},
        {"BankaDialog", [] { return new BankaDialog(nullptr, -1, false); }, true},
        {"PredkontaceDialog",
         [] { return new PredkontaceDialog(nullptr, -1, PredkontaceDialog::MODE_NEW); }, true},
        {"NeuhrazeneDialog", [] { return new NeuhrazeneDialog(nullptr); }, false},
        {"FakturaDialog", [] { return new FakturaDialog(1, true, nullptr); }, true},
        {"ZavpohDialog", [] { return new ZavpohDialog(false, nullptr); }, true},
        {"PolozkaDialog",
         [] {
             return new PolozkaDialog(1, -1, nullptr, true, wxDateTime(1, wxDateTime::Mar, 2026));
         },
         true},
        {"PrijemVydejDialog",
         [] {
             return new PrijemVydejDialog(nullptr, -1, PrijemVydejDialog::MODE_NEW, true, true,
                                          false);
         },
         true},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.name);
        wxDialog* dialog = c.make();
        wxWindow* ok = dialog->FindWindow(wxID_OK);
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(dialog->GetDefaultItem(), ok);
        EXPECT_EQ(dialog->GetAffirmativeId(), wxID_OK);
        if (c.hasCancel) {
            wxWindow* cancel = dialog->FindWindow(wxID_CANCEL);
            ASSERT_NE(cancel, nullptr);
            EXPECT_EQ(dialog->GetEscapeId(), wxID_CANCEL);
            EXPECT_LT(childIndex(dialog, ok), childIndex(dialog, cancel)) << "Tab order";
        } else {
            EXPECT_EQ(dialog->GetEscapeId(), wxID_OK);
        }
        // Cancel must not save, so the test presses Escape only where Cancel is harmless.
        dialog->Destroy();
    }
    wxTheApp->ProcessIdle();
}

// Under the Czech locale the confirming button reads "OK", as the program labels it, and not
// GTK's "Budiž": in the program's form dialogs, and through the hook in the toolkit's own.
TEST_F(FormDialogsTest, ConfirmingButtonReadsOk) {
    std::unique_ptr<wxLocale> locale(rodoApp::createCzechLocale());
    const std::pair<const char*, std::function<wxDialog*()>> forms[] = {
        {"KontaktDialog", [] { return new KontaktDialog(nullptr, -1, KontaktDialog::MODE_NEW); }},
        {"DatumDialog", [] { return new DatumDialog(nullptr); }},
        {"FakturaDialog", [] { return new FakturaDialog(1, true, nullptr); }},
        {"NeuhrazeneDialog", [] { return new NeuhrazeneDialog(nullptr); }},
        {"DphDruhyDialog",
         [] {
             return new DphDruhyDialog(nullptr, false, DphDruhyDialog::Vsechny, kwClock::today());
         }},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.first);
        wxDialog* dialog = form.second();
        dialog->Show();
        EXPECT_EQ(gtkLabel(dialog->FindWindow(wxID_OK)), wxString("OK"));
        dialog->Destroy();
    }
    // A label of the dialog's own stays as it is written.
    auto* pick = new DphDruhyDialog(nullptr, true, DphDruhyDialog::Vsechny, kwClock::today());
    EXPECT_EQ(gtkLabel(pick->FindWindow(wxID_OK)), wxString("_Vybrat"));
    pick->Destroy();
    wxTheApp->ProcessIdle();

    const std::pair<const char*, std::function<void()>> toolkit[] = {
        {"choice",
         [] {
             const wxString typy[] = {wxS("Faktura"), wxS("Zálohová faktura")};
             wxSingleChoiceDialog dialog(nullptr, wxS("Vyberte typ faktury"), wxS("Typ faktury"), 2,
                                         typy);
             dialog.ShowModal();
         }},
        {"text entry",
         [] {
             wxTextEntryDialog dialog(nullptr, wxS("Napište ANO"), wxS("Firma"));
             dialog.ShowModal();
         }},
        {"information", [] { kwDialogs::info(nullptr, wxS("Hotovo")); }},
        {"question", [] { kwDialogs::ask(nullptr, wxS("Smazat?")); }},
    };
    for (const auto& c : toolkit) {
        SCOPED_TRACE(c.first);
        wxString label;
        // Registered last, the program's hook comes before the test's answer.
        wxTEST_DIALOG(
            {
                kwOkLabelHook hook;
                hook.Register();
                c.second();
            },
            NoteOkLabel(&label));
        EXPECT_EQ(label, wxString("OK"));
    }
}

// Typed into a one-line field, Enter presses OK: the contact is saved and the dialog ends
// with OK; Escape ends it with Cancel.
TEST_F(FormDialogsTest, EnterSavesAContactAndEscapeCancels) {
    for (bool enter : {true, false}) {
        SCOPED_TRACE(enter ? "Enter" : "Escape");
        const int before = static_cast<int>(model->kontakty().GetCount());
        auto* dialog = new KontaktDialog(nullptr, -1, KontaktDialog::MODE_NEW);
        dialog->Show();
        auto* nazev = dynamic_cast<wxTextCtrl*>(dialog->FindWindow("nazev"));
        ASSERT_NE(nazev, nullptr);
        nazev->ChangeValue(enter ? wxS("Novák") : wxS("Zrušený"));
        nazev->SetFocus();
        for (int i = 0; i < 300 && !nazev->HasFocus(); ++i) {
            wxYield();
            wxMilliSleep(10);
        }
        wxUIActionSimulator sim;
        sim.MouseMove(nazev->GetScreenRect().GetPosition() + wxPoint(5, 5));
        wxYield();
        sim.Char(enter ? WXK_RETURN : WXK_ESCAPE);
        for (int i = 0; i < 300 && dialog->IsShown(); ++i) {
            wxYield();
            wxMilliSleep(10);
        }
        EXPECT_FALSE(dialog->IsShown());
        EXPECT_EQ(dialog->GetReturnCode(), enter ? wxID_OK : wxID_CANCEL);
        EXPECT_EQ(static_cast<int>(model->kontakty().GetCount()), before + (enter ? 1 : 0));
        dialog->Destroy();
        wxTheApp->ProcessIdle();
    }
}

// Street and town show 30 characters in the firm dialog, the wizard and the contact dialog.
TEST_F(FormDialogsTest, AddressLinesShowThirtyCharacters) {
    // As the program shows them: with the toolkit's Czech texts.
    std::unique_ptr<wxLocale> locale(rodoApp::createCzechLocale());
    using Make = std::function<wxDialog*(wxWindow*)>;
    const std::pair<const char*, Make> cases[] = {
        {"KontaktDialog",
         [](wxWindow* parent) { return new KontaktDialog(parent, -1, KontaktDialog::MODE_NEW); }},
        {"FirmaDialog", [](wxWindow* parent) { return new FirmaDialog(parent, true); }},
        {"FirmaWizard", [](wxWindow* parent) { return new FirmaWizard(parent, false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        wxDialog* dialog = c.second(nullptr);
        if (auto* wizard = dynamic_cast<FirmaWizard*>(dialog))
            wizard->ShowPage(wizard->GetFirstPage()->GetNext());
        dialog->Show();
        for (const char* name : {"ulice", "misto"}) {
            auto* field = dynamic_cast<wxTextCtrl*>(dialog->FindWindow(name));
            ASSERT_NE(field, nullptr) << name;
            EXPECT_GE(field->GetSize().x, 30 * field->GetCharWidth()) << name;
        }
        saveScreenshot(dialog, wxString(c.first).Lower());
        dialog->Destroy();
        wxTheApp->ProcessIdle();
    }
}

namespace {
void pressOk(wxDialog& dialog) {
    wxWindow* ok = dialog.FindWindow(wxID_OK);
    wxCommandEvent event(wxEVT_BUTTON, wxID_OK);
    event.SetEventObject(ok);
    ok->GetEventHandler()->ProcessEvent(event);
}
} // namespace

// A date typed by hand, with or without leading zeros, is what OK takes.
TEST_F(FormDialogsTest, TypedApplicationDateIsTaken) {
    struct Case {
        const char* typed;
        wxDateTime expected;
    } const cases[] = {
        {"15.3.2026", wxDateTime(15, wxDateTime::Mar, 2026)},
        {"15.03.2026", wxDateTime(15, wxDateTime::Mar, 2026)},
        {" 1. 4. 2026 ", wxDateTime(1, wxDateTime::Apr, 2026)},
        {"31.12.2026", wxDateTime(31, wxDateTime::Dec, 2026)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        kwSettings::instance()->setDatum(wxDateTime(2, wxDateTime::Jan, 2026));
        DatumDialog dialog(nullptr);
        dialog.Show();
        wxTextCtrl* text = kwDateEntry::textOf(dialog.picker());
        ASSERT_NE(text, nullptr);
        text->ChangeValue(c.typed);
        pressOk(dialog);
        EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
        EXPECT_EQ(kwSettings::instance()->datum(), c.expected);
    }
}

// Leaving the field keeps the typed date: the picker does not put its old date back.
TEST_F(FormDialogsTest, TypedDateSurvivesLeavingTheField) {
    for (bool czech : {false, true}) {
        SCOPED_TRACE(czech ? "Czech locale" : "default locale");
        std::unique_ptr<wxLocale> locale(czech ? rodoApp::createCzechLocale() : nullptr);
        kwSettings::instance()->setDatum(wxDateTime(2, wxDateTime::Jan, 2026));
        DatumDialog dialog(nullptr);
        dialog.Show();
        wxTextCtrl* text = kwDateEntry::textOf(dialog.picker());
        ASSERT_NE(text, nullptr);
        for (const char* typed : {"15.3.2026", "16.03.2026"}) {
            text->ChangeValue(typed);
            // The focus leaves the field (Xvfb has no window manager to move it for real).
            wxFocusEvent left(wxEVT_KILL_FOCUS, text->GetId());
            left.SetEventObject(text);
            left.SetWindow(dialog.FindWindow(wxID_OK));
            text->GetEventHandler()->ProcessEvent(left);
            wxDateTime expected;
            ASSERT_TRUE(kwutils::parseCzechDate(typed, expected));
            EXPECT_EQ(dialog.picker()->GetValue().GetDateOnly(), expected)
                << typed << " shown as " << text->GetValue();
        }
    }
}

// A text that is no date, or a date outside the year, is refused with a message and the
// dialog stays open with the application date unchanged.
TEST_F(FormDialogsTest, UnreadableDateKeepsTheDialogOpen) {
    struct Case {
        const char* typed;
        wxString message;
    } const cases[] = {
        {"32.3.2026",
         wxS("Datum „32.3.2026“ nelze přečíst.\nZadejte ho jako den.měsíc.rok, např. 15.3.2026.")},
        {"15/3/2026",
         wxS("Datum „15/3/2026“ nelze přečíst.\nZadejte ho jako den.měsíc.rok, např. 15.3.2026.")},
        {"15.3.2025", wxS("Datum 15.3.2025 leží mimo dovolené rozmezí 1.1.2026 až 31.12.2026.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        kwSettings::instance()->setDatum(wxDateTime(2, wxDateTime::Jan, 2026));
        DatumDialog dialog(nullptr);
        dialog.Show();
        dialog.SetReturnCode(0);
        kwDateEntry::textOf(dialog.picker())->ChangeValue(c.typed);
        wxTEST_DIALOG(pressOk(dialog),
                      ExpectMessage(c.message, "Informace", wxOK | wxICON_EXCLAMATION));
        EXPECT_TRUE(dialog.IsShown());
        EXPECT_NE(dialog.GetReturnCode(), wxID_OK);
        EXPECT_EQ(kwSettings::instance()->datum(), wxDateTime(2, wxDateTime::Jan, 2026));
    }
}

// OK without typing keeps the date the picker shows, in whatever form it writes it:
// under the toolkit's default and under the program's Czech locale.
TEST_F(FormDialogsTest, UntouchedDateIsKept) {
    for (bool czech : {false, true}) {
        SCOPED_TRACE(czech ? "Czech locale" : "default locale");
        std::unique_ptr<wxLocale> locale(czech ? rodoApp::createCzechLocale() : nullptr);
        kwSettings::instance()->setDatum(wxDateTime(2, wxDateTime::Feb, 2026));
        DatumDialog dialog(nullptr);
        dialog.Show();
        pressOk(dialog);
        EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
        EXPECT_EQ(kwSettings::instance()->datum(), wxDateTime(2, wxDateTime::Feb, 2026))
            << kwDateEntry::textOf(dialog.picker())->GetValue();
    }
}

// A multi-line field keeps Enter for itself: a new line, and the dialog stays open.
TEST_F(FormDialogsTest, EnterInAMultiLineFieldMakesANewLine) {
    auto* dialog = new PolozkaDialog(1, -1, nullptr, true, wxDateTime(1, wxDateTime::Mar, 2026));
    dialog->Show();
    auto* popis = dynamic_cast<wxTextCtrl*>(dialog->FindWindow("popis"));
    ASSERT_NE(popis, nullptr);
    ASSERT_TRUE(popis->IsMultiLine());
    popis->ChangeValue("Stolek");
    popis->SetFocus();
    popis->SetInsertionPointEnd();
    for (int i = 0; i < 300 && !popis->HasFocus(); ++i) {
        wxYield();
        wxMilliSleep(10);
    }
    // Without a window manager the X server gives the keyboard to the window under the
    // pointer.
    wxUIActionSimulator sim;
    sim.MouseMove(popis->GetScreenRect().GetPosition() + wxPoint(5, 5));
    wxYield();
    sim.Char(WXK_RETURN);
    // A loaded machine may deliver the key late; wait for it, then a little longer.
    for (int i = 0; i < 300 && popis->GetValue() == "Stolek"; ++i) {
        wxYield();
        wxMilliSleep(10);
    }
    for (int i = 0; i < 20; ++i) {
        wxYield();
        wxMilliSleep(10);
    }
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(popis->GetValue(), "Stolek\n");
    dialog->Destroy();
    wxTheApp->ProcessIdle();
}
