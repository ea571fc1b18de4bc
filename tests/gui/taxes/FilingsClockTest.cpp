// Every "today" of the filings comes from the program's clock: with the clock set far from
// the real day, the wizards' pages and the files they write show that day.
#include "model/ModelTest.h"

#include "gui/taxes/Dphkh1Print.h"
#include "gui/taxes/DphshPrint.h"
#include "gui/taxes/Dp3Page2.h"
#include "gui/taxes/Dp3Page3.h"
#include "gui/taxes/Dphdp3Print.h"
#include "gui/taxes/Dphdp3Wizard.h"
#include "gui/taxes/Dphkh1Wizard.h"
#include "gui/taxes/DphshWizard.h"
#include "gui/taxes/Kh1Page2.h"
#include "gui/taxes/Kh1Page3.h"
#include "gui/taxes/ShPage1.h"
#include "kwClock.h"
#include "print/PrintTestSupport.h"

#include <wx/choice.h>
#include <wx/datectrl.h>

namespace {

// The day the clock is set to (built when asked: the test run sets its time zone first).
wxDateTime den() { return wxDateTime(17, wxDateTime::Nov, 2037); }

template <class T> std::vector<T*> children(wxWindow* parent) {
    std::vector<T*> found;
    for (wxWindow* child : parent->GetChildren())
        if (T* t = dynamic_cast<T*>(child)) found.push_back(t);
    return found;
}

class FilingsClockTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        kwClock::pin(wxDateTime(17, wxDateTime::Nov, 2037, 10, 30));
        createFirm(2024);
        Priznani p;
        p.setDic("12345679");
        p.setC_ufo(451);
        p.setPrijmeni(wxS("Nováková"));
        p.setJmeno("Eva");
        ASSERT_TRUE(model->setPriznani(p));
    }
    void TearDown() override {
        kwClock::unpin();
        ModelTest::TearDown();
    }
};

} // namespace

TEST_F(FilingsClockTest, VatReturnTakesTodayFromTheClock) {
    Dphdp3Wizard wizard(nullptr);
    EXPECT_EQ(wizard.periodPage()->vyhotoveni().GetDateOnly(), den());
    EXPECT_EQ(wizard.kindPage()->dzjist().GetDateOnly(), den());
    for (wxDatePickerCtrl* picker : children<wxDatePickerCtrl>(wizard.kindPage()))
        EXPECT_EQ(picker->GetValue().GetDateOnly(), den());
    // November: the month before it and the quarter before it are preset.
    auto* mesic = dynamic_cast<wxChoice*>(wizard.FindWindow(ID_DP3_MESIC_CHOICE));
    auto* ctvrtleti = dynamic_cast<wxChoice*>(wizard.FindWindow(ID_DP3_CTVRTLETI_CHOICE));
    ASSERT_NE(mesic, nullptr);
    ASSERT_NE(ctvrtleti, nullptr);
    EXPECT_EQ(mesic->GetSelection(), 9);
    EXPECT_EQ(ctvrtleti->GetSelection(), 2);
    wizard.computeAfresh();
    EXPECT_EQ(wizard.dphdp3().atributValue("d_poddp"), "17.11.2037");
}

TEST_F(FilingsClockTest, ControlStatementTakesTodayFromTheClock) {
    Dphkh1Wizard wizard(nullptr);
    EXPECT_EQ(wizard.page2()->vyhotoveni().GetDateOnly(), den());
    EXPECT_EQ(wizard.page2()->m_vyhotoveni->GetValue().GetDateOnly(), den());
    EXPECT_EQ(wizard.page2()->m_mesic->GetSelection(), 9);
    EXPECT_EQ(wizard.page2()->m_ctvrtleti->GetSelection(), 2);
    EXPECT_EQ(wizard.page3()->dzjist().GetDateOnly(), den());
    wizard.page3()->m_forma[2]->SetValue(true);
    wizard.fillData();
    EXPECT_EQ(wizard.dphkh1().atributValue("d_poddp"), "17.11.2037");
    EXPECT_EQ(wizard.dphkh1().atributValue("d_zjist"), "17.11.2037");
}

TEST_F(FilingsClockTest, EcSalesListTakesTodayFromTheClock) {
    DphshWizard wizard(nullptr);
    EXPECT_EQ(wizard.page1()->vyhotoveni().GetDateOnly(), den());
    for (wxDatePickerCtrl* picker : children<wxDatePickerCtrl>(wizard.page1()))
        EXPECT_EQ(picker->GetValue().GetDateOnly(), den());
    auto choices = children<wxChoice>(wizard.page1());
    ASSERT_EQ(choices.size(), 4u);
    EXPECT_EQ(choices[0]->GetSelection(), 9);
    EXPECT_EQ(choices[2]->GetSelection(), 2);
    ASSERT_TRUE(wizard.fillPage3List());
    wizard.fillData();
    const kwVetaArray vety = wizard.vety();
    wxString poddp;
    for (size_t i = 0; i < vety.GetCount(); ++i)
        if (vety[i].name() == "VetaD") poddp = vety[i].atributValue("d_poddp");
    EXPECT_EQ(poddp, "17.11.2037");
}

// The printed forms written to PDF carry the clock's moment as their creation date, and the
// VAT return is printed on the form of the clock's day.
TEST_F(FilingsClockTest, PrintedFilingsAreDatedByTheClock) {
    EXPECT_EQ(Dphdp3Print::templateName(kwClock::today()), "/templates/DPHDP3-23.xml");
    Dphkh1Wizard kh1(nullptr);
    kh1.fillData();
    DphshWizard shv(nullptr);
    ASSERT_TRUE(shv.fillPage3List());
    shv.fillData();
    Dphdp3Print dp3(nullptr, Dphdp3().atributy());
    Dphkh1Print kh1Print(nullptr, kh1.vety());
    DphshPrint shvPrint(nullptr, shv.vety());
    const std::pair<DocumentPrint*, const char*> prints[] = {
        {&dp3, "clock-dphdp3"}, {&kh1Print, "clock-dphkh1"}, {&shvPrint, "clock-dphshv"}};
    for (const auto& [print, name] : prints) {
        SCOPED_TRACE(name);
        const wxString pdf = print->CreatePDF(name, "DPH", false);
        ASSERT_FALSE(pdf.empty());
        const wxString created = pdfInfoField(pdf, "CreationDate");
        EXPECT_TRUE(created.Contains("Nov 17") && created.Contains("2037")) << created;
    }
}
