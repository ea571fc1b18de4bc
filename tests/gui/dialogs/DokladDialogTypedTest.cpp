// What the invoice editor and the receivable/liability editor do through their common base
// (kwDokladDialog), run once for each: the flat-rate choice and the rounding line.
#include "gui/dialogs/DokladFixture.h"

#include "gui/ExpectMessage.h"
#include "gui/ExpectPausal.h"
#include "gui/dialogs/FakturaDialog.h"
#include "gui/dialogs/ZavpohDialog.h"
#include "support/UiDriver.h"

#include <wx/button.h>
#include <wx/numdlg.h>
#include <wx/textctrl.h>

#include <memory>

namespace {

// An issued invoice in the invoice editor.
struct FakturaEditor {
    using Dialog = FakturaDialog;
    static constexpr int PAUSAL_ADD = ID_FAKTURA_PAUSAL_ADD;
    static constexpr int ZAOKROUHLIT = ID_FAKTURA_ZAOKROUHLIT;
    static std::unique_ptr<Dialog> novy() { return std::make_unique<Dialog>(1, true, nullptr); }
    static int id(const Dialog& dialog) { return dialog.fakturaId(); }
    static int pausal(DbModel* model, int id) { return model->getFaktura(id).pausal(); }
    static kwFaPolozkaArray polozky(DbModel* model, int id) {
        return model->fapolozkyByFakturaId(id);
    }
    static FaPolozka polozka(int lineId, int id, double celkem, bool zaokrouhleni) {
        return FaPolozka(lineId, zaokrouhleni ? wxS("Zaokrouhlení") : wxS("Položka"), "ks", 1.0,
                         celkem, 0, 0.0, celkem, true, id, -1, -1, zaokrouhleni);
    }
};

// A receivable in the receivable/liability editor.
struct ZavpohEditor {
    using Dialog = ZavpohDialog;
    static constexpr int PAUSAL_ADD = ID_ZAVPOH_PAUSAL_ADD;
    static constexpr int ZAOKROUHLIT = ID_ZAVPOH_ZAOKROUHLIT;
    static std::unique_ptr<Dialog> novy() { return std::make_unique<Dialog>(false, nullptr); }
    static int id(const Dialog& dialog) { return dialog.zavpohId(); }
    static int pausal(DbModel* model, int id) { return model->getZavPoh(id).pausal(); }
    static kwFaPolozkaArray polozky(DbModel* model, int id) {
        return model->fapolozkyByZavpohId(id);
    }
    static FaPolozka polozka(int lineId, int id, double celkem, bool zaokrouhleni) {
        return FaPolozka(lineId, zaokrouhleni ? wxS("Zaokrouhlení") : wxS("Položka"), "ks", 1.0,
                         celkem, 0, 0.0, celkem, true, -1, id, -1, zaokrouhleni);
    }
};

template <class Editor> class DokladDialogTypedTest : public DokladFixture {
protected:
    using Dialog = typename Editor::Dialog;

    static wxTextCtrl* text(wxWindow& dialog, const char* name) {
        return findNamed<wxTextCtrl>(dialog, name);
    }
    void addPolozka(int id, double celkem, bool zaokrouhleni) {
        EXPECT_TRUE(model->addFaPolozka(
            Editor::polozka(model->getLastId("fapolozka"), id, celkem, zaokrouhleni)));
    }
};

using Editors = ::testing::Types<FakturaEditor, ZavpohEditor>;
TYPED_TEST_SUITE(DokladDialogTypedTest, Editors);

TYPED_TEST(DokladDialogTypedTest, FlatRateValueIsAddedInTextOrder) {
    this->firma(false, true);
    auto dialog = TypeParam::novy();
    const int id = TypeParam::id(*dialog);
    auto* pausal = findNamed<wxChoice>(*dialog, "pausal");
    ASSERT_NE(pausal, nullptr);
    EXPECT_EQ(pausal->GetStringSelection(), "60");
    // The prompt starts at 1, which the user confirms.
    wxTEST_DIALOG(press(*dialog, TypeParam::PAUSAL_ADD), ExpectPausal(1));
    EXPECT_EQ(wxJoin(pausal->GetStrings(), ','), "80,60,40,30,1,0");
    EXPECT_EQ(pausal->GetStringSelection(), "1");
    // A value that is there already changes nothing, not even the selection.
    pausal->SetStringSelection("40");
    wxTEST_DIALOG(press(*dialog, TypeParam::PAUSAL_ADD), ExpectPausal(60));
    EXPECT_EQ(wxJoin(pausal->GetStrings(), ','), "80,60,40,30,1,0");
    EXPECT_EQ(pausal->GetStringSelection(), "40");
    wxTEST_DIALOG(press(*dialog, TypeParam::PAUSAL_ADD), ExpectPausal(-1));
    EXPECT_EQ(pausal->GetCount(), 6u);
    // Text order, not numeric: 5 goes between 50 and 40.
    pausal->SetStringSelection("80");
    wxTEST_DIALOG(press(*dialog, TypeParam::PAUSAL_ADD), ExpectPausal(5));
    EXPECT_EQ(wxJoin(pausal->GetStrings(), ','), "80,60,5,40,30,1,0");
    EXPECT_EQ(pausal->GetStringSelection(), "5");

    this->text(*dialog, "bankapokladna")->ChangeValue("POK1");
    this->text(*dialog, "predkontace")->ChangeValue("P001");
    press(*dialog, wxID_OK);
    EXPECT_EQ(TypeParam::pausal(this->model.get(), id), 5);
    dialog.reset();

    // A stored value that is not among the usual ones is offered with them.
    ASSERT_TRUE(this->model->tryExecuteUpdate(wxString::Format(
        "UPDATE %s SET pausal=50 WHERE id=%d",
        TypeParam::PAUSAL_ADD == ID_FAKTURA_PAUSAL_ADD ? "faktura" : "zavpoh", id)));
    typename TypeParam::Dialog stored(id, nullptr, kwDokladDialog::MODE_EDIT);
    pausal = findNamed<wxChoice>(stored, "pausal");
    ASSERT_NE(pausal, nullptr);
    EXPECT_EQ(wxJoin(pausal->GetStrings(), ','), "80,60,50,40,30,0");
    EXPECT_EQ(pausal->GetStringSelection(), "50");
    press(stored, wxID_CANCEL);
}

TYPED_TEST(DokladDialogTypedTest, OnlyRoundingLinesLeaveNothingToRound) {
    auto dialog = TypeParam::novy();
    this->addPolozka(TypeParam::id(*dialog), 0.5, true);
    dialog->updateData();
    EXPECT_FALSE(findNamed<wxButton>(*dialog, "zaokrouhlit")->IsEnabled());
    EXPECT_EQ(this->text(*dialog, "popis")->GetValue(), wxS("Zaokrouhlení"));
    press(*dialog, wxID_CANCEL);
}

TYPED_TEST(DokladDialogTypedTest, SumsThatAreWholeUpToBinaryFractionsNeedNoRounding) {
    auto dialog = TypeParam::novy();
    const int id = TypeParam::id(*dialog);
    for (double celkem : {0.10, 2.70, 0.20})
        this->addPolozka(id, celkem, false);
    dialog->updateData();
    const int lines = this->model->getLastId("fapolozka");
    wxTEST_DIALOG(press(*dialog, TypeParam::ZAOKROUHLIT),
                  ExpectMessage(wxS("Zaokrouhlení není potřeba"), wxS("Informace"),
                                wxOK | wxICON_EXCLAMATION));
    EXPECT_EQ(this->model->getLastId("fapolozka"), lines);
    const kwFaPolozkaArray polozky = TypeParam::polozky(this->model.get(), id);
    ASSERT_EQ(polozky.GetCount(), 3u);
    for (size_t i = 0; i < polozky.GetCount(); ++i)
        EXPECT_FALSE(polozky[i].zaokrouhleni());
    press(*dialog, wxID_CANCEL);
}

} // namespace
