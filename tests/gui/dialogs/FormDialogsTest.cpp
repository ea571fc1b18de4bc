// What every form dialog shares: Enter confirms and Escape cancels (OK is the
// default button and comes before Cancel in the Tab order), and address lines
// are wide enough to read.
#include "model/ModelTest.h"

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
#include "gui/dialogs/PredkontaceDialog.h"
#include "gui/dialogs/PrijemVydejDialog.h"
#include "gui/dialogs/RadaDialog.h"
#include "gui/dialogs/ZavpohDialog.h"

#include <wx/uiaction.h>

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

// Typed into a one-line field, Enter presses OK: the contact is saved and the dialog ends
// with OK; Escape ends it with Cancel.
TEST_F(FormDialogsTest, EnterSavesAContactAndEscapeCancels) {
    for (bool enter : {true, false}) {
        SCOPED_TRACE(enter ? "Enter" : "Escape");
        const int before = static_cast<int>(model->kontakty().GetCount());
        auto* dialog = new KontaktDialog(nullptr, -1, KontaktDialog::MODE_NEW);
        dialog->Show();
        auto* nazev = wxDynamicCast(dialog->FindWindow("nazev"), wxTextCtrl);
        ASSERT_NE(nazev, nullptr);
        nazev->ChangeValue(enter ? wxS("Novák") : wxS("Zrušený"));
        nazev->SetFocus();
        for (int i = 0; i < 50 && !nazev->HasFocus(); ++i) {
            wxYield();
            wxMilliSleep(10);
        }
        wxUIActionSimulator sim;
        sim.Char(enter ? WXK_RETURN : WXK_ESCAPE);
        for (int i = 0; i < 200 && dialog->IsShown(); ++i) {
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
    const FormCase cases[] = {
        {"FirmaDialog", [] { return new FirmaDialog(nullptr, true); }, true},
        {"KontaktDialog", [] { return new KontaktDialog(nullptr, -1, KontaktDialog::MODE_NEW); },
         true},
        {"FirmaWizard", [] { return new FirmaWizard(nullptr, false); }, true},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.name);
        wxDialog* dialog = c.make();
        dialog->Show();
        for (const char* name : {"ulice", "misto"}) {
            auto* field = wxDynamicCast(dialog->FindWindow(name), wxTextCtrl);
            ASSERT_NE(field, nullptr) << name;
            EXPECT_GE(field->GetSize().x, 30 * field->GetCharWidth()) << name;
        }
        saveScreenshot(dialog, wxString(c.name).Lower());
        dialog->Hide();
        dialog->Destroy();
        wxTheApp->ProcessIdle();
    }
    wxTheApp->ProcessIdle();
}
