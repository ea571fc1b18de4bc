// The VAT kinds list: validity on the dialog's date, the income/expense pick lists, sorting by
// header, the offered flag from the context menu, the filter, and the picker of the invoice
// and receivable/liability editors.
#include "model/ModelTest.h"

#include "gui/ExpectMessage.h"
#include "gui/dialogs/FakturaDialog.h"
#include "gui/dialogs/ZavpohDialog.h"
#include "gui/filters/DphDruhFilter.h"
#include "gui/taxes/DphDruhyDialog.h"
#include "kwClock.h"
#include "gui/lists/kwListCtrl.h"
#include "kwSettings.h"

#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include <set>

namespace {

// Midnight of the given day; every date these tests hand to the dialogs or the settings comes from
// here.
wxDateTime den(int d, wxDateTime::Month m, int y) { return wxDateTime(d, m, y); }

// Each test starts from a firm for 2026 whose working date is 15 March 2026, plus three VAT kinds
// placed around that day, so the tests can check which end of a validity range still counts.
class DphDruhyDialogTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        createFirm(2026);
        // The working date is the day the three inserted kinds end before, start on or end on.
        kwSettings::instance()->setDatum(den(15, wxDateTime::Mar, 2026));
        // Kinds whose validity ends the day before, or starts or ends on, the 15 March 2026.
        ASSERT_TRUE(model->tryExecuteUpdate(wxString::FromUTF8(
            "INSERT INTO dphdruh "
            "(zkratka,popis,radky,plneni,vydaj,nabizet,od,do,kraceny,kh,krp,kpp) "
            "VALUES ('XKONEC','Skoncilo vcera','1,2',0,0,1,'2011-01-01','2026-03-14',0,'',0,''),"
            "('XOD','Plati ode dneska','1,2',0,0,1,'2026-03-15','2100-01-01',0,'',0,''),"
            "('XDO','Plati do dneska','1,2',0,0,1,'2011-01-01','2026-03-15',0,'',0,'')")));
        // Stops the test here if the insert left no XDO, before any dialog opens on a list without
        // it.
        ASSERT_EQ(model->getDphDruhIdByZkratka("XDO") > 0, true);
    }

    // A set, so tests ask with count() whether a kind is listed, whatever the sort order; repeated
    // abbreviations fold into one.
    static std::set<wxString> zkratky(const DphDruhyDialog& dialog) {
        std::set<wxString> result;
        for (size_t i = 0; i < dialog.shown().GetCount(); ++i)
            result.insert(dialog.shown()[i].zkratka());
        return result;
    }
    // Calls the handler directly with a built event, so sorting works on a dialog that was never
    // shown or run.
    static void clickColumn(DphDruhyDialog& dialog, int column) {
        wxListEvent event(wxEVT_LIST_COL_CLICK, ID_DPHDRUHY_LIST);
        event.m_col = column;
        dialog.OnColumnClick(event);
    }
    // Presses the editor's VAT-kind button, picks the kind and gives the field's text.
    template <class Editor>
    static wxString pickIn(Editor& editor, int button, const wxString& zkratka,
                           std::set<wxString>* seen);
    // m_itemIndex is the row in list order, which the first test shows matches the index into
    // shown().
    static void selectRow(DphDruhyDialog& dialog, long row) {
        wxListEvent event(wxEVT_LIST_ITEM_SELECTED, ID_DPHDRUHY_LIST);
        event.m_itemIndex = row;
        dialog.OnItemSelected(event);
    }
};

// Answers the picker: chooses the kind with the abbreviation and presses "Vybrat".
class PickDruh : public wxExpectModalBase<DphDruhyDialog, PickDruh> {
public:
    PickDruh(const wxString& zkratka, std::set<wxString>* seen)
        : m_zkratka(zkratka), m_seen(seen) {}

protected:
    // Records every listed abbreviation in m_seen, not just those up to the match, so callers can
    // check the whole list the picker offered. If nothing matches, nothing is selected but OK is
    // still returned. m_seen must not be null.
    int OnInvoked(DphDruhyDialog* dialog) const override {
        for (size_t i = 0; i < dialog->shown().GetCount(); ++i) {
            m_seen->insert(dialog->shown()[i].zkratka());
            if (dialog->shown()[i].zkratka() == m_zkratka) {
                wxListEvent event(wxEVT_LIST_ITEM_SELECTED, ID_DPHDRUHY_LIST);
                event.m_itemIndex = static_cast<long>(i);
                dialog->OnItemSelected(event);
            }
        }
        return wxID_OK;
    }
    // Names the expected modal in the test framework's failure messages.
    wxString GetDefaultDescription() const override { return wxS("VAT kind picker"); }

private:
    wxString m_zkratka;
    // Belongs to the caller, which clears it between editors.
    std::set<wxString>* m_seen;
};

template <class Editor>
wxString DphDruhyDialogTest::pickIn(Editor& editor, int button, const wxString& zkratka,
                                    std::set<wxString>* seen) {
    // Looked up by window name; if it is missing, the failure is recorded and an empty string
    // returned instead of dereferencing null.
    auto* druh = dynamic_cast<wxTextCtrl*>(editor.FindWindow("dphdruh"));
    EXPECT_NE(druh, nullptr);
    if (!druh) return wxString();
    // ChangeValue clears without sending a text event, so the value read afterwards can only have
    // come from the pick.
    druh->ChangeValue("");
    wxCommandEvent press(wxEVT_BUTTON, button);
    // The button goes through the editor's own event handler, as a click would. wxTEST_DIALOG
    // fails unless exactly this picker opens modally.
    wxTEST_DIALOG(editor.GetEventHandler()->ProcessEvent(press), PickDruh(zkratka, seen));
    return druh->GetValue();
}

} // namespace

// Although this dialog gets 1 January 2000, the expectations follow the 15 March 2026 set in
// SetUp: XKONEC, which ended on the 14th, is absent, while XOD and XDO, starting or ending on the
// 15th, are listed, so both ends of a range are inclusive.
TEST_F(DphDruhyDialogTest, ManagementListsKindsValidOnTheDateWithOfferedColumn) {
    DphDruhyDialog dialog(nullptr, false, DphDruhyDialog::Vsechny, den(1, wxDateTime::Jan, 2000));
    const auto shown = zkratky(dialog);
    EXPECT_EQ(shown.count("XKONEC"), 0u) << "ended the day before";
    EXPECT_EQ(shown.count("XOD"), 1u);
    EXPECT_EQ(shown.count("XDO"), 1u);
    EXPECT_EQ(shown.count("R3,4"), 1u) << "management lists kinds not offered too";
    // Seven columns: the management list has the "Nabízet" column that a picker lacks.
    EXPECT_EQ(dialog.list()->GetColumnCount(), 7);
    EXPECT_EQ(dialog.list()->GetItemCount(), static_cast<int>(dialog.shown().GetCount()));
    EXPECT_EQ(dialog.selectedID(), -1);
    // Every row shows the kind it stands for.
    for (long row = 0; row < dialog.list()->GetItemCount(); ++row)
        EXPECT_EQ(dialog.list()->GetItemText(row, 0), dialog.shown()[row].zkratka());
    // Showing the dialog and yielding lets it lay out and paint before the screenshot.
    dialog.Show();
    wxYield();
    saveScreenshot(&dialog, "dphdruhy_manage");
}

// Pickers take the date they are given: on 15 March they list only offered income kinds (or, in
// the second picker, offered expense kinds) with the first row chosen; on 1 January 2000 they list
// nothing.
TEST_F(DphDruhyDialogTest, PickListsOfferedKindsOfOneSideFirstRowChosen) {
    DphDruhyDialog prijem(nullptr, true, DphDruhyDialog::NabizenePrijem,
                          den(15, wxDateTime::Mar, 2026));
    ASSERT_GT(prijem.shown().GetCount(), 0u);
    for (size_t i = 0; i < prijem.shown().GetCount(); ++i) {
        EXPECT_TRUE(prijem.shown()[i].nabizet()) << prijem.shown()[i].zkratka();
        EXPECT_FALSE(prijem.shown()[i].vydaj()) << prijem.shown()[i].zkratka();
    }
    EXPECT_EQ(prijem.list()->GetColumnCount(), 6);
    EXPECT_EQ(prijem.selectedID(), prijem.shown()[0].id());

    DphDruhyDialog vydaj(nullptr, true, DphDruhyDialog::NabizeneVydaj,
                         den(15, wxDateTime::Mar, 2026));
    ASSERT_GT(vydaj.shown().GetCount(), 0u);
    for (size_t i = 0; i < vydaj.shown().GetCount(); ++i) {
        EXPECT_TRUE(vydaj.shown()[i].nabizet());
        EXPECT_TRUE(vydaj.shown()[i].vydaj());
    }
    vydaj.Show();
    wxYield();
    saveScreenshot(&vydaj, "dphdruhy_pick");

    // A date before every kind's validity: nothing listed, OK picks nothing.
    DphDruhyDialog prazdny(nullptr, true, DphDruhyDialog::NabizenePrijem,
                           den(1, wxDateTime::Jan, 2000));
    EXPECT_EQ(prazdny.list()->GetItemCount(), 0);
    EXPECT_EQ(prazdny.selectedID(), -1);
}

// Traced clicks: column 1 gives (1, descending), checked by each description comparing no less
// than the next; column 1 again gives (1, ascending); a new column 0 gives (0, descending); column
// 6, which a six-column picker lacks, changes nothing.
TEST_F(DphDruhyDialogTest, HeaderClicksSortAndTurnTheDirection) {
    DphDruhyDialog dialog(nullptr, true, DphDruhyDialog::NabizenePrijem,
                          den(15, wxDateTime::Mar, 2026));
    clickColumn(dialog, 1);
    EXPECT_EQ(dialog.sortColumn(), 1);
    EXPECT_FALSE(dialog.ascending());
    for (size_t i = 1; i < dialog.shown().GetCount(); ++i)
        EXPECT_GE(dialog.shown()[i - 1].popis().CmpNoCase(dialog.shown()[i].popis()), 0);
    EXPECT_EQ(dialog.selectedID(), dialog.shown()[0].id()) << "refill chooses the first row";
    clickColumn(dialog, 1);
    EXPECT_TRUE(dialog.ascending());
    clickColumn(dialog, 0);
    EXPECT_EQ(dialog.sortColumn(), 0);
    EXPECT_FALSE(dialog.ascending());
    clickColumn(dialog, 6); // no "Nabízet" column in a picker
    EXPECT_EQ(dialog.sortColumn(), 0);
    EXPECT_FALSE(dialog.ascending());
}

// The menu toggles the offered flag of the selected kind, here the preselected first row, and
// writes it to the file. Because a picker lists only offered kinds, the row leaves the list, the
// count drops by one and the selection moves to the new first row.
TEST_F(DphDruhyDialogTest, OfferedFlagSwitchesInTheFileAndLeavesThePickList) {
    DphDruhyDialog dialog(nullptr, true, DphDruhyDialog::NabizenePrijem,
                          den(15, wxDateTime::Mar, 2026));
    const int first = static_cast<int>(dialog.shown()[0].id());
    const size_t count = dialog.shown().GetCount();
    wxCommandEvent menu(wxEVT_MENU, ID_DPHDRUHY_NABIZET);
    dialog.OnEnableDphDruh(menu);
    EXPECT_FALSE(model->getDphDruh(first).nabizet());
    EXPECT_EQ(dialog.shown().GetCount(), count - 1);
    EXPECT_NE(dialog.selectedID(), first);
    EXPECT_EQ(dialog.selectedID(), dialog.shown()[0].id());

    // In the management list the kind stays and shows the flag again when switched back.
    DphDruhyDialog manage(nullptr, false, DphDruhyDialog::Vsechny, wxDateTime());
    // The management list with an empty date still lists the unoffered kind, and toggling it there
    // writes the flag back to true, leaving the file as the test found it.
    for (size_t i = 0; i < manage.shown().GetCount(); ++i)
        if (manage.shown()[i].id() == first) selectRow(manage, static_cast<long>(i));
    ASSERT_EQ(manage.selectedID(), first);
    manage.OnEnableDphDruh(menu);
    EXPECT_TRUE(model->getDphDruh(first).nabizet());
}

// With both criteria on, XOD, whose section is empty, is listed, and XKONEC stays out because of
// the date. Applying with false switches filtering off but keeps the criteria, and kinds such as
// R1,2 come back.
TEST_F(DphDruhyDialogTest, FilterMatchesAllKindsAndCancelKeepsCriteria) {
    DphDruhyDialog dialog(nullptr, true, DphDruhyDialog::NabizenePrijem,
                          den(15, wxDateTime::Mar, 2026));
    kwFilterArray filters = dialog.filters();
    // The empty section of the control statement is compared as "Nepoužito"; offered "Ne" too.
    filters[5].setActive(true);
    filters[5].setText(wxS("Nepoužito"));
    filters[6].setActive(true);
    filters[6].setIntvalue(1);
    dialog.applyFilter(true, filters);
    EXPECT_TRUE(dialog.filterOn());
    const auto shown = zkratky(dialog);
    EXPECT_EQ(shown.count("XOD"), 1u);
    EXPECT_EQ(shown.count("XKONEC"), 0u);
    for (size_t i = 0; i < dialog.shown().GetCount(); ++i)
        EXPECT_TRUE(dialog.shown()[i].kh().empty()) << dialog.shown()[i].zkratka();

    dialog.applyFilter(false, dialog.filters());
    EXPECT_FALSE(dialog.filterOn());
    EXPECT_TRUE(dialog.filters()[5].active()) << "criteria stay for the next opening";
    EXPECT_GT(zkratky(dialog).count("R1,2"), 0u);
}

// Each editor sits in its own block, so it is destroyed before the next opens. The issued invoice
// and the receivable see offered income kinds, the received invoice and the liability see expense
// kinds; XKONEC, R3,4 and the other side's kinds stay out.
TEST_F(DphDruhyDialogTest, EditorsPickTheKindOfTheirSide) {
    ASSERT_TRUE(model->setFirma(Firma("Test", "12345679", "CZ12345679", "", true, false, "",
                                      "info@firma.cz", "", "", "", 1)));
    std::set<wxString> seen;
    {
        FakturaDialog vydana(1, true, nullptr);
        EXPECT_EQ(pickIn(vydana, ID_DOKLAD_DPHDRUH, "XDO", &seen), "XDO");
    }
    EXPECT_EQ(seen.count("R1,2"), 1u);
    EXPECT_EQ(seen.count("R3,4"), 0u) << "not offered";
    EXPECT_EQ(seen.count("R40,41"), 0u) << "expense side";
    EXPECT_EQ(seen.count("XKONEC"), 0u) << "not valid on the document's date";

    seen.clear();
    {
        FakturaDialog prijata(1, false, nullptr);
        EXPECT_EQ(pickIn(prijata, ID_DOKLAD_DPHDRUH, "R40,41", &seen), "R40,41");
    }
    EXPECT_EQ(seen.count("R1,2"), 0u);

    seen.clear();
    {
        ZavpohDialog zavazek(true, nullptr);
        EXPECT_EQ(pickIn(zavazek, ID_DOKLAD_DPHDRUH, "R40,41", &seen), "R40,41");
    }
    EXPECT_EQ(seen.count("R1,2"), 0u);

    seen.clear();
    {
        ZavpohDialog pohledavka(false, nullptr);
        EXPECT_EQ(pickIn(pohledavka, ID_DOKLAD_DPHDRUH, "R1,2", &seen), "R1,2");
    }
    EXPECT_EQ(seen.count("R40,41"), 0u);
}

// A file whose VAT kinds cannot be read or written says so instead of failing silently.
TEST_F(DphDruhyDialogTest, UnreadableKindsAreTold) {
    // Row 0 is selected so the menu command has a kind to act on. Dropping the table makes the
    // save fail first and the reload after it, so the two messages are expected in that order and
    // the list ends up empty.
    DphDruhyDialog dialog(nullptr, false, DphDruhyDialog::Vsechny, wxDateTime());
    selectRow(dialog, 0);
    ASSERT_NE(dialog.selectedID(), -1);
    ASSERT_TRUE(model->tryExecuteUpdate("DROP TABLE dphdruh"));
    wxCommandEvent menu(wxEVT_MENU, ID_DPHDRUHY_NABIZET);
    wxTEST_DIALOG(dialog.OnEnableDphDruh(menu),
                  ExpectMessage(wxS("Nabízení členění DPH se nepodařilo uložit."), wxS("Chyba"),
                                wxOK | wxICON_ERROR),
                  ExpectMessage(wxS("Členění DPH nelze načíst ze souboru firmy."), wxS("Chyba"),
                                wxOK | wxICON_ERROR));
    EXPECT_EQ(dialog.list()->GetItemCount(), 0);
}

// Filtering on the abbreviation R1,2 leaves a single row. Cancelling the filter dialog opened by
// the tool switches filtering off and brings back the full list, while criterion 0 stays active.
TEST_F(DphDruhyDialogTest, FilterToolOpensTheFilterAndCancelSwitchesItOff) {
    DphDruhyDialog dialog(nullptr, false, DphDruhyDialog::Vsechny, wxDateTime());
    kwFilterArray filters = dialog.filters();
    filters[0].setActive(true);
    filters[0].setText("R1,2");
    dialog.applyFilter(true, filters);
    ASSERT_TRUE(dialog.filterOn());
    EXPECT_EQ(dialog.list()->GetItemCount(), 1);
    wxCommandEvent tool(wxEVT_MENU, ID_DPHDRUHY_FILTER);
    wxTEST_DIALOG(dialog.OnFilter(tool), wxExpectDismissableModal<DphDruhFilter>(wxID_CANCEL));
    EXPECT_FALSE(dialog.filterOn());
    EXPECT_GT(dialog.list()->GetItemCount(), 1);
    EXPECT_TRUE(dialog.filters()[0].active()) << "the criteria wait for the next opening";
}
