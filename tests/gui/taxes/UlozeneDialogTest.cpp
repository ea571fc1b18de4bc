// The saved-filings browser over a firm with three filings: the order and texts of the
// list, the preview, the copy under another name and the delete, with the reports of a
// missing file and a failed copy.
#include "model/ModelTest.h"

#include "gui/ExpectMessage.h"
#include "gui/taxes/UlozeneDialog.h"
#include "kwPaths.h"
#include "kwToolBar.h"
#include "print/PrintTestSupport.h"

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filedlg.h>
#include <wx/filename.h>

namespace {

const char* const DPHDP3 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<Pisemnost nazevSW=\"rodo\"><DPHDP3 verzePis=\"01.02\">"
                           "<VetaD k_uladis=\"DPH\" dokument=\"DP3\" rok=\"2026\" mesic=\"3\"/>"
                           "<VetaP dic=\"12345679\" zkrobchjm=\"Zkušební s.r.o.\"/>"
                           "<Veta1 obrat23=\"10000\" dan23=\"2100\"/></DPHDP3></Pisemnost>\n";
const char* const DPHSHV =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<Pisemnost><DPHSHV><VetaD rok=\"2026\" ctvrt=\"2\"/>"
    "<VetaR c_vat=\"123456789\" k_stat=\"DE\" pln_hodnota=\"5000\"/></DPHSHV></Pisemnost>\n";

const char* const DPHKH1 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<Pisemnost><DPHKH1><VetaD rok=\"2026\" mesic=\"1\" khdph_forma=\"B\"/>"
                           "<VetaP dic=\"12345679\"/></DPHKH1></Pisemnost>\n";

wxString readAll(const wxString& path) {
    wxString text;
    wxFFile(path).ReadAll(&text);
    return text;
}

void writeFile(const wxString& path, const char* text) {
    wxFFile file(path, "w");
    ASSERT_TRUE(file.IsOpened()) << path;
    file.Write(wxString::FromUTF8(text));
}

bool toolsEnabled(UlozeneDialog& dialog, bool on) {
    for (int id : {ID_ULOZENE_NAHLED, ID_ULOZENE_ULOZIT, ID_ULOZENE_SMAZAT})
        if (dialog.toolBar()->GetToolEnabled(id) != on) return false;
    return true;
}

int previewFrames() {
    int n = 0;
    for (wxWindow* w : wxTopLevelWindows)
        if (dynamic_cast<wxPreviewFrame*>(w) && !w->IsBeingDeleted()) ++n;
    return n;
}

} // namespace

class UlozeneDialogTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        createFirm(2026);
        xmlDir = kwPaths::userDataDir() + "/xml";
        ASSERT_TRUE(wxFileName::Mkdir(xmlDir, 0700, wxPATH_MKDIR_FULL));
        writeFile(xmlDir + "/DPHDP3-1.xml", DPHDP3);
        writeFile(xmlDir + "/DPHSHV-1.xml", DPHSHV);
        outside = testDataDir() + "/cizi.xml";
        writeFile(outside, DPHDP3);
        // Stored oldest first; the list shows the newest period first, ties by id.
        add(1, 0, wxS("Březen 2026"), wxDateTime(1, wxDateTime::Mar, 2026),
            xmlDir + "/DPHDP3-1.xml");
        add(2, 1, wxS("2. čtvrtletí 2026"), wxDateTime(1, wxDateTime::Apr, 2026),
            xmlDir + "/DPHSHV-1.xml");
        add(3, 3, wxS("Neznámý druh"), wxDateTime(1, wxDateTime::Mar, 2026), outside);
    }
    void TearDown() override {
        for (wxWindow* w : wxTopLevelWindows)
            if (dynamic_cast<wxPreviewFrame*>(w)) w->Close(true);
        wxTheApp->ProcessIdle();
        ModelTest::TearDown();
    }
    void add(int id, int typ, const wxString& popis, const wxDateTime& from, const wxString& xml) {
        ASSERT_TRUE(model->addUlozene(
            Ulozene(id, typ, popis, "B", 0, from.GetMonth() + 1, 0, 2026, from, from, xml)));
    }
    void select(UlozeneDialog& dialog, long row) {
        dialog.list()->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        wxListEvent event(wxEVT_LIST_ITEM_SELECTED, ID_ULOZENE_LIST);
        event.m_itemIndex = row;
        dialog.OnItemSelected(event);
    }
    wxString xmlDir;
    wxString outside;
};

TEST_F(UlozeneDialogTest, ListsNewestFirstWithTheFirstRowCurrent) {
    UlozeneDialog dialog(nullptr);
    dialog.Show();
    saveScreenshot(&dialog, "ulozene_dialog");
    ASSERT_EQ(dialog.list()->GetItemCount(), 3);
    const wxString expected[][2] = {{wxS("Souhrnné hlášení DPH"), wxS("2. čtvrtletí 2026")},
                                    {wxS("Přiznání k DPH"), wxS("Březen 2026")},
                                    {wxS(""), wxS("Neznámý druh")}};
    for (long row = 0; row < 3; ++row) {
        EXPECT_EQ(dialog.list()->GetItemText(row, 0), expected[row][0]) << row;
        EXPECT_EQ(dialog.list()->GetItemText(row, 1), expected[row][1]) << row;
    }
    EXPECT_EQ(dialog.selectedIndex(), 0);
    EXPECT_TRUE(toolsEnabled(dialog, true));

    // A right-click that hits no row leaves none current and opens no menu.
    wxListEvent nowhere(wxEVT_LIST_ITEM_RIGHT_CLICK, ID_ULOZENE_LIST);
    nowhere.m_itemIndex = -1;
    dialog.OnItemRightClick(nowhere);
    EXPECT_EQ(dialog.selectedIndex(), -1);
    EXPECT_TRUE(toolsEnabled(dialog, false));
}

TEST_F(UlozeneDialogTest, PreviewShowsEachFormAndReportsAMissingFile) {
    writeFile(xmlDir + "/DPHKH1-1.xml", DPHKH1);
    add(4, 2, wxS("Leden 2026"), wxDateTime(1, wxDateTime::Jan, 2026), xmlDir + "/DPHKH1-1.xml");
    UlozeneDialog dialog(nullptr);
    ASSERT_EQ(dialog.list()->GetItemText(3, 0), wxS("Kontrolní hlášení DPH"));
    wxCommandEvent event;
    // Each kind on its own printed form: the EC sales list, the VAT return, the control
    // statement; a kind without a form shows nothing.
    const struct {
        long row;
        int frames;
    } cases[] = {{0, 1}, {1, 2}, {2, 2}, {3, 3}};
    for (const auto& c : cases) {
        select(dialog, c.row);
        dialog.OnPreviewUlozene(event);
        EXPECT_EQ(previewFrames(), c.frames) << c.row;
        if (c.row == 1) {
            // The newest top-level window is the VAT return's preview.
            wxWindow* last = nullptr;
            for (wxWindow* w : wxTopLevelWindows)
                if (dynamic_cast<wxPreviewFrame*>(w)) last = w;
            ASSERT_NE(last, nullptr);
            saveScreenshot(last, "ulozene_nahled_dphdp3");
        }
    }

    // A file removed outside the program, or not a filing of its kind, is reported.
    select(dialog, 0);
    ASSERT_TRUE(wxRemoveFile(xmlDir + "/DPHSHV-1.xml"));
    wxTEST_DIALOG(dialog.OnPreviewUlozene(event),
                  ExpectMessage(wxString::Format(wxS("Soubor přiznání\n%s\nchybí nebo jej nelze "
                                                     "přečíst jako Souhrnné hlášení DPH."),
                                                 xmlDir + "/DPHSHV-1.xml"),
                                wxS("Chyba"), wxOK | wxICON_ERROR));
    // A file of another kind, or with a comment before the form element, is no such filing.
    const char* const others[] = {
        DPHDP3, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                "<Pisemnost><!-- jiný program --><DPHSHV><VetaD rok=\"2026\" ctvrt=\"2\"/>"
                "</DPHSHV></Pisemnost>\n"};
    for (const char* other : others) {
        writeFile(xmlDir + "/DPHSHV-1.xml", other);
        wxTEST_DIALOG(
            dialog.OnPreviewUlozene(event),
            ExpectMessage(wxString::Format(wxS("Soubor přiznání\n%s\nchybí nebo jej nelze "
                                               "přečíst jako Souhrnné hlášení DPH."),
                                           xmlDir + "/DPHSHV-1.xml"),
                          wxS("Chyba"), wxOK | wxICON_ERROR));
    }
    EXPECT_EQ(previewFrames(), 3);
}

// A saved return of the schema's 14 digits opens on its form; one from elsewhere whose
// amount has more names its line instead of showing the form without it.
TEST_F(UlozeneDialogTest, PreviewNamesAnAmountTheFormCannotHold) {
    UlozeneDialog dialog(nullptr);
    ASSERT_EQ(dialog.list()->GetItemText(1, 0), wxS("Přiznání k DPH"));
    select(dialog, 1);
    wxCommandEvent event;
    const wxString velke = wxString::FromUTF8(DPHDP3);
    wxString fits = velke;
    ASSERT_EQ(fits.Replace("obrat23=\"10000\"", "obrat23=\"99999999999999.00\""), 1u);
    writeFile(xmlDir + "/DPHDP3-1.xml", fits.utf8_str());
    dialog.OnPreviewUlozene(event);
    EXPECT_EQ(previewFrames(), 1);

    wxString past = velke;
    ASSERT_EQ(past.Replace("obrat23=\"10000\"", "obrat23=\"100000000000000.00\""), 1u);
    writeFile(xmlDir + "/DPHDP3-1.xml", past.utf8_str());
    const wxString nbsp(wxUniChar(0x00A0));
    wxTEST_DIALOG(dialog.OnPreviewUlozene(event),
                  ExpectMessage(wxS("Řádek 1 přiznání, základ daně: částka 100") + nbsp + "000" +
                                    nbsp + "000" + nbsp + "000" + nbsp +
                                    wxS("000,00 Kč má více číslic, než formulář přijme (nejvýše "
                                        "14 číslic před desetinnou čárkou)."),
                                wxS("Informace"), wxOK | wxICON_EXCLAMATION));
    EXPECT_EQ(previewFrames(), 1);
}

TEST_F(UlozeneDialogTest, SaveAsCopiesTheFileAndReportsFailures) {
    UlozeneDialog dialog(nullptr);
    select(dialog, 1);
    const wxString dir = testDataDir();
    wxCommandEvent event;
    // A typed name without an extension gets ".xml"; one with an extension stays.
    wxTEST_DIALOG(dialog.OnSaveasUlozene(event), wxExpectModal<wxFileDialog>(dir + "/kopie"));
    EXPECT_EQ(readAll(dir + "/kopie.xml"), wxString::FromUTF8(DPHDP3));
    wxTEST_DIALOG(dialog.OnSaveasUlozene(event), wxExpectModal<wxFileDialog>(dir + "/kopie.txt"));
    EXPECT_EQ(readAll(dir + "/kopie.txt"), wxString::FromUTF8(DPHDP3));
    // Cancel writes nothing.
    wxTEST_DIALOG(dialog.OnSaveasUlozene(event),
                  wxExpectModal<wxFileDialog>(dir + "/nic", wxID_CANCEL));
    EXPECT_FALSE(wxFileExists(dir + "/nic.xml"));

    // A folder that does not exist: reported, nothing left behind.
    const wxString missingDir = dir + "/neni/kopie.xml";
    wxTEST_DIALOG(EXPECT_FALSE(dialog.saveAs(missingDir)),
                  ExpectMessage(wxS("Přiznání se nepodařilo uložit do souboru\n") + missingDir,
                                wxS("Chyba"), wxOK | wxICON_ERROR));
    // A filing whose file is gone: reported, the old copy stays.
    ASSERT_TRUE(wxRemoveFile(xmlDir + "/DPHDP3-1.xml"));
    wxTEST_DIALOG(EXPECT_FALSE(dialog.saveAs(dir + "/kopie.xml")),
                  ExpectMessage(wxString::Format(wxS("Soubor přiznání\n%s\nneexistuje."),
                                                 xmlDir + "/DPHDP3-1.xml"),
                                wxS("Chyba"), wxOK | wxICON_ERROR));
    EXPECT_EQ(readAll(dir + "/kopie.xml"), wxString::FromUTF8(DPHDP3));
}

TEST_F(UlozeneDialogTest, DeleteRemovesRowAndFileOnlyInsideTheFilingsFolder) {
    UlozeneDialog dialog(nullptr);
    wxCommandEvent event;
    // Cancel keeps everything.
    wxTEST_DIALOG(dialog.OnDeleteUlozene(event),
                  ExpectMessage(wxS("Opravdu smazat přiznání:\nSouhrnné hlášení DPH\n2. čtvrtletí "
                                    "2026?"),
                                wxS("Dotaz"), wxOK | wxCANCEL | wxICON_QUESTION, wxID_CANCEL));
    EXPECT_EQ(model->getUlozeneCount(), 3);
    EXPECT_TRUE(wxFileExists(xmlDir + "/DPHSHV-1.xml"));

    wxTEST_DIALOG(dialog.OnDeleteUlozene(event),
                  ExpectMessage(wxS("Opravdu smazat přiznání:\nSouhrnné hlášení DPH\n2. čtvrtletí "
                                    "2026?"),
                                wxS("Dotaz"), wxOK | wxCANCEL | wxICON_QUESTION));
    EXPECT_FALSE(wxFileExists(xmlDir + "/DPHSHV-1.xml"));
    EXPECT_FALSE(model->hasUlozene(2));
    ASSERT_EQ(dialog.list()->GetItemCount(), 2);
    EXPECT_EQ(dialog.selectedIndex(), 0);

    // The row whose file lies outside the folder goes; the file stays.
    select(dialog, 1);
    wxTEST_DIALOG(dialog.OnDeleteUlozene(event),
                  ExpectMessage(wxS("Opravdu smazat přiznání:\n\nNeznámý druh?"), wxS("Dotaz"),
                                wxOK | wxCANCEL | wxICON_QUESTION));
    EXPECT_FALSE(model->hasUlozene(3));
    EXPECT_TRUE(wxFileExists(outside));

    wxTEST_DIALOG(dialog.OnDeleteUlozene(event),
                  ExpectMessage(wxS("Opravdu smazat přiznání:\nPřiznání k DPH\nBřezen 2026?"),
                                wxS("Dotaz"), wxOK | wxCANCEL | wxICON_QUESTION));
    EXPECT_EQ(dialog.list()->GetItemCount(), 0);
    EXPECT_EQ(dialog.selectedIndex(), -1);
    EXPECT_TRUE(toolsEnabled(dialog, false));
    EXPECT_EQ(model->getUlozeneCount(), 0);
}

namespace {

// Records where the dialog pops its menu up instead of running the menu's own loop.
class MenuPoint : public UlozeneDialog {
public:
    using UlozeneDialog::UlozeneDialog;
    wxPoint shown = wxDefaultPosition;
    wxArrayString items;

protected:
    bool DoPopupMenu(wxMenu* menu, int x, int y) override {
        shown = wxPoint(x, y);
        for (const wxMenuItem* item : menu->GetMenuItems())
            items.Add(item->GetItemLabelText());
        return true;
    }
};

} // namespace

// The menu opens where the row was clicked, below the tool bar, not a tool bar's height above it.
TEST_F(UlozeneDialogTest, ContextMenuOpensWhereTheRowWasClicked) {
    MenuPoint dialog(nullptr);
    dialog.Show();
    wxTheApp->ProcessIdle();
    const wxPoint clicked(40, 30);
    wxListEvent click(wxEVT_LIST_ITEM_RIGHT_CLICK, ID_ULOZENE_LIST);
    click.SetEventObject(dialog.list());
    click.m_itemIndex = 1;
    click.m_pointDrag = clicked;
    dialog.list()->GetEventHandler()->ProcessEvent(click);
    ASSERT_EQ(dialog.items.size(), 3u);
    EXPECT_EQ(dialog.selectedIndex(), 1);
    EXPECT_EQ(dialog.ClientToScreen(dialog.shown), dialog.list()->ClientToScreen(clicked));
    EXPECT_GT(dialog.shown.y, dialog.toolBar()->GetRect().GetBottom());
}
