/*
 * The main window: a navigation tree on the left and a book of pages in the centre, both laid out
 * by a wxAuiManager, under a menu bar and a three-field status bar showing firm, year and
 * application date. The constructor builds the menus, restores the saved geometry and pane layout
 * from kwSettings, then loadDatabase opens a firm. loadDatabase runs the firm wizard, opens the
 * registered file or creates a placeholder firm in it; if it fails, the frame destroys itself.
 * Changing the year, the firm or restoring a backup each ends by rebuilding the tree, the Jízdy
 * menu, the enabled menu items and the status text from the model. The file-level splash pointer,
 * the kwSettings singleton and m_model are the state these handlers share, and the destructor
 * writes the geometry back and closes the model.
 */
#include "rodoFrame.h"

#include "NavigationItemData.h"
#include "gui/dialogs/DatumDialog.h"
#include "gui/kwChoiceDialog.h"
#include "gui/dialogs/FauhradyDialog.h"
#include "gui/dialogs/InventuryDialog.h"
#include "gui/dialogs/SkladyDialog.h"
#include "gui/dialogs/FirmaDialog.h"
#include "gui/dialogs/FirmaWizard.h"
#include "gui/dialogs/KontaktyDialog.h"
#include "gui/dialogs/PredkontacesDialog.h"
#include "gui/dialogs/ZalohaDialog.h"
#include "gui/kwDialogs.h"
#include "gui/pages/BankaPage.h"
#include "gui/pages/DenikPage.h"
#include "gui/pages/HomePage.h"
#include "gui/pages/JizdaPage.h"
#include "gui/pages/MajetekPage.h"
#include "gui/pages/PohledavkaPage.h"
#include "gui/pages/PokladnaPage.h"
#include "gui/pages/PrijataPage.h"
#include "gui/pages/SkladPage.h"
#include "gui/pages/VydanaPage.h"
#include "gui/pages/ZavazekPage.h"
#include "gui/taxes/DphDruhyDialog.h"
#include "gui/taxes/Dphdp3Wizard.h"
#include "gui/taxes/DphshWizard.h"
#include "gui/taxes/Dphkh1Wizard.h"
#include "gui/taxes/MajetekZavazkyDialog.h"
#include "gui/taxes/PriznaniDialog.h"
#include "gui/taxes/PrijmyVydajeDialog.h"
#include "gui/taxes/SeznamDphDialog.h"
#include "gui/taxes/UlozeneDialog.h"
#include "gui/template/TemplateEditor.h"
#include "kwArt.h"
#include "kwClock.h"
#include "kwGtk.h"
#include "gui/dialogs/OdeslaneDialog.h"
#include "kwBook.h"
#include "kwPaths.h"
#include "kwVersion.h"
#include "kwZaloha.h"
#include "kwSettings.h"
#include "kwutils.h"
#include "mail/wxEmailMessage.h"
#include "model/DbModel.h"
#include "model/kwModelUtils.h"
#include "rodoApp.h"

#include <wx/dir.h>
#include <wx/display.h>
#include <wx/log.h>
#include <wx/aboutdlg.h>
#include <wx/msgdlg.h>
#include <wx/numdlg.h>
#include <wx/textdlg.h>
#include <wx/splash.h>

#include <cairo.h>
#include <curl/curl.h>

#include <algorithm>
#include <map>
#include <set>
#include <stack>

#include <sys/stat.h>

// The one splash window, shared by loadDatabase, showSplash, closeSplash and OnModelMsg. A null
// pointer means none is shown, and a new one is made only while it is null, so two never coexist.
wxSplashScreen* splash = nullptr;

// Maps menu ids to handlers. ID_DENIK and every id from ID_POKLADNA to ID_SKLAD go to
// OnPageCommand, which acts only on ids listed in PAGES. The model's MODEL_UPDATED and MODEL_MSG
// events are taken from any id; for MODEL_UPDATED the id is the change code passed on to the
// pages.
wxBEGIN_EVENT_TABLE(rodoFrame, wxFrame) EVT_MENU(wxID_EXIT, rodoFrame::OnQuit)
    EVT_MENU(ID_JIZDY, rodoFrame::OnJizdy) EVT_MENU(ID_ADD_OBDOBI, rodoFrame::OnAddObdobi) EVT_MENU(
        ID_CHANGE_OBDOBI, rodoFrame::OnChangeObdobi) EVT_MENU(ID_DELETE_OBDOBI,
                                                              rodoFrame::OnDeleteObdobi)
        EVT_MENU(ID_DATUM, rodoFrame::OnDatum) EVT_MENU(wxID_ABOUT, rodoFrame::OnAbout) EVT_MENU(ID_TEMPLATE_EDITOR, rodoFrame::OnTemplateEditor) EVT_MENU(
            ID_ADRESAR, rodoFrame::OnAdresar) EVT_MENU(ID_CHECK_VERSION, rodoFrame::OnCheckVersion)
            EVT_MENU(ID_EDIT_FIRMA, rodoFrame::OnEditFirma) EVT_MENU(ID_ADD_FIRMA,
                                                                     rodoFrame::OnAddFirma)
                EVT_MENU(ID_DELETE_FIRMA,
                         rodoFrame::OnDeleteFirma) EVT_MENU(ID_CHANGE_FIRMA,
                                                            rodoFrame::OnChangeFirma)
                    EVT_MENU(ID_ZALOHA, rodoFrame::OnZaloha) EVT_MENU(ID_ODESLANE, rodoFrame::OnOdeslane) EVT_MENU(wxID_PREFERENCES,
                                                                      rodoFrame::OnPreferences)
                        EVT_MENU(ID_STAV_POKLADEN_BANK, rodoFrame::OnStavPokladenBank) EVT_MENU(
                            wxID_HELP, rodoFrame::OnHelp) EVT_MENU(ID_OBNOVA, rodoFrame::OnObnova)
                            EVT_MENU_RANGE(ID_DENIK, ID_DENIK, rodoFrame::OnPageCommand)
                                EVT_MENU_RANGE(ID_POKLADNA, ID_SKLAD, rodoFrame::OnPageCommand)
                                    EVT_MENU(ID_PREDKONTACE, rodoFrame::OnPredkontace)
                                        EVT_MENU(ID_FAUHRADY, rodoFrame::OnFauhrady)
                                            EVT_MENU(ID_INVENTURY, rodoFrame::OnInventury)
                                            EVT_MENU(ID_DPH_DRUH, rodoFrame::OnDphDruh)
                                            EVT_MENU(ID_DPH_SEZNAM, rodoFrame::OnDphSeznam)
                                            EVT_MENU(ID_DPH_PRIZNANI, rodoFrame::OnDphPriznani)
                                            EVT_MENU(ID_DPH_KH, rodoFrame::OnDphKH)
                                            EVT_MENU(ID_DPH_SH, rodoFrame::OnDphSH)
                                            EVT_MENU(ID_ULOZENE, rodoFrame::OnUlozene)
                                            EVT_MENU(ID_DP_PRIJMY_VYDAJE, rodoFrame::OnPrijmyVydaje)
                                            EVT_MENU(ID_DP_MAJETEK_ZAVAZKY,
                                                     rodoFrame::OnMajetekZavazky)
                                                EVT_CLOSE(rodoFrame::OnClose) EVT_TREE_SEL_CHANGED(
                                                    ID_NAVIGATION, rodoFrame::OnNavigationChanged)
                                                    EVT_COMMAND(wxID_ANY, MODEL_UPDATED,
                                                                rodoFrame::OnModelUpdated)
                                                        EVT_COMMAND(wxID_ANY, MODEL_MSG,
                                                                    rodoFrame::OnModelMsg)
                                                            wxEND_EVENT_TABLE()

                                                                namespace {

    // The pages of the book: their tree node, the page class and the change code
    // a new page is loaded with.
    struct PageInfo {
        // The tree node's code, compared with NavigationItemData::navigation() when a node is
        // clicked or searched for.
        NAVIGATION navigation;
        // The menu command that OnPageCommand turns into a selection of this page's tree node.
        int menuId;
        // The code the page is first loaded with through UpdatePages; the cash-book row and the
        // deník row share CHANGE_POKLADNA.
        int changeCode;
        // Builds the page as a child of the book; it is called only when the book does not hold
        // the page yet.
        kwPage* (*create)(wxWindow* book);
    };

    // One instantiation per page class, so the table can hold plain function pointers.
    template <class Page> kwPage* makePage(wxWindow * book) { return new Page(book); }

    // NAV_HOME and NAV_GROUP have no row here, so pageInfo answers null for the root and the group
    // nodes, and showPageOf shows the home page for them.
    const PageInfo PAGES[] = {
        {NAV_DENIK, ID_DENIK, CHANGE_POKLADNA, &makePage<DenikPage>},
        {NAV_POKLADNA, ID_POKLADNA, CHANGE_POKLADNA, &makePage<PokladnaPage>},
        {NAV_BANKA, ID_BANKA, CHANGE_BANKA, &makePage<BankaPage>},
        {NAV_VYDANE, ID_VYSTAVENA, CHANGE_FAKTURY_VYDANE, &makePage<VydanaPage>},
        {NAV_PRIJATE, ID_PRIJATA, CHANGE_FAKTURY_PRIJATE, &makePage<PrijataPage>},
        {NAV_POHLEDAVKY, ID_POHLEDAVKA, CHANGE_POHLEDAVKY, &makePage<PohledavkaPage>},
        {NAV_ZAVAZKY, ID_ZAVAZEK, CHANGE_ZAVAZKY, &makePage<ZavazekPage>},
        {NAV_MAJETEK, ID_MAJETEK, CHANGE_MAJETEK, &makePage<MajetekPage>},
        {NAV_SKLAD, ID_SKLAD, CHANGE_ZASOBY, &makePage<SkladPage>},
        {NAV_JIZDY, ID_JIZDY, CHANGE_JIZDY, &makePage<JizdaPage>},
    };

    // Linear search returning the first matching row; it returns null when no row matches, as for
    // a group node.
    const PageInfo* pageInfo(int navigation) {
        for (const PageInfo& page : PAGES)
            if (page.navigation == navigation) return &page;
        return nullptr;
    }

    // Keeps the toolkit's messages from the user while it lives and remembers the system
    // error of the last failure: the program says itself what the user must hear.
    class ToolkitErrors : public wxLog {
    public:
        // Installs itself as the active log target and restores the previous one on destruction,
        // so the object's scope must bracket exactly the calls being watched. Copying is deleted
        // because two copies would restore the target twice.
        ToolkitErrors() : m_previous(wxLog::SetActiveTarget(this)) {}
        ~ToolkitErrors() override { wxLog::SetActiveTarget(m_previous); }
        ToolkitErrors(const ToolkitErrors&) = delete;
        ToolkitErrors& operator=(const ToolkitErrors&) = delete;

        bool failed() const { return m_failed; }
        int systemError() const { return m_systemError; }

    protected:
        // Levels numerically above wxLOG_Warning (messages, info, verbose, debug) are ignored,
        // while errors and warnings mark a failure. The text is dropped; a system error code is
        // kept when the record carries one, and a later record without one leaves an earlier code
        // in place.
        void DoLogRecord(wxLogLevel level, const wxString&, const wxLogRecordInfo& info) override {
            if (level > wxLOG_Warning) return;
            m_failed = true;
            wxUIntPtr code = 0;
            if (info.GetNumValue(wxLOG_KEY_SYS_ERROR_CODE, &code))
                m_systemError = static_cast<int>(code);
        }

    private:
        // The target to put back in the destructor.
        wxLog* m_previous;
        bool m_failed = false;
        int m_systemError = 0;
    };

    // Trips are kept from 2018 on.
    const int FIRST_JIZDY_YEAR = 2018;
    // The seven top-level menus buildMenus creates; a menu bar with more than seven holds the
    // Jízdy menu.
    const size_t MENUS_WITHOUT_JIZDY = 7;
    // Index 5 puts Jízdy after the five menus from Systém to Sklad and before Úpravy.
    const size_t JIZDY_MENU_POSITION = 5;

} // namespace

// The order of steps matters: menus and status bar come first, then the tree and book, then the
// restored layout and geometry, and only then the database. If the database does not load, the
// frame destroys itself with m_loaded still false, so the destructor saves no geometry.
rodoFrame::rodoFrame(wxFrame* parent, const wxString& title)
    : wxFrame(parent, wxID_ANY, title, wxDefaultPosition, wxSize(800, 600), wxDEFAULT_FRAME_STYLE),
      m_aui(nullptr, wxAUI_MGR_DEFAULT), m_tree(nullptr), m_book(nullptr), m_model(nullptr),
      m_loaded(false), m_help(wxHF_DEFAULT_STYLE, nullptr) {
    buildMenus();
    // Three fields: 0 holds the firm, 1 the year, 2 the application date, as updateStatusText
    // fills them.
    CreateStatusBar(3, wxSTB_DEFAULT_STYLE, 0);
    // The firm takes what the year and the application date leave.
    const int widths[] = {-1, GetTextExtent("00000").x + 20,
                          GetTextExtent("Datum: 00.00.0000").x + 30};
    SetStatusWidths(3, widths);
    SetStatusText("roDO", 0);

    // ID_NAVIGATION ties the tree to the EVT_TREE_SEL_CHANGED entry of the event table.
    m_tree = new wxTreeCtrl(this, ID_NAVIGATION, wxDefaultPosition, wxSize(100, 100),
                            wxTR_HAS_BUTTONS | wxTR_NO_LINES);
    // Selection events alone miss a click on the node already selected; OnNavigationClick covers
    // that case.
    m_tree->Bind(wxEVT_LEFT_DOWN, &rodoFrame::OnNavigationClick, this);
    // Activation (a double click or Enter) also shows the page when the selection does not change.
    m_tree->Bind(wxEVT_TREE_ITEM_ACTIVATED,
                 [this](wxTreeEvent& event) { showPageOf(event.GetItem()); });
    m_book = new kwBook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, wxEmptyString);

    m_aui.AddPane(m_tree, wxAuiPaneInfo()
                              .Name("Navigation")
                              .Caption("Navigation")
                              .BestSize(200, 100)
                              .MinSize(100, 100)
                              .CaptionVisible(false)
                              .CloseButton(false)
                              .Left());
    m_aui.AddPane(m_book,
                  wxAuiPaneInfo().Name("Book").Caption("Book").CenterPane().PaneBorder(false));
    m_aui.SetManagedWindow(this);
    kwSettings* settings = kwSettings::instance();
    // An empty saved perspective leaves the pane layout given by AddPane above; the second
    // argument asks the manager to apply the loaded layout at once.
    if (!settings->auiperspective().IsEmpty())
        m_aui.LoadPerspective(settings->auiperspective(), true);
    // The flags are set after the perspective is loaded and before the final Update.
    m_aui.SetFlags(wxAUI_MGR_DEFAULT | wxAUI_MGR_ALLOW_ACTIVE_PANE | wxAUI_MGR_TRANSPARENT_DRAG);
    m_aui.Update();

    // The last normal geometry written by the destructor.
    const wxRect saved(settings->x(), settings->y(), settings->w(), settings->h());
    // Without saved geometry, the saved size serves only as a lower bound for a centred window.
    m_placement = settings->windowSaved() ? keptOnScreen(saved) : centredOnScreen(saved.GetSize());
    SetSize(m_placement);
    // A maximised window is the window manager's to place.
    m_placed = settings->maximized();
    if (settings->maximized()) Maximize(true);
    Bind(wxEVT_SHOW, &rodoFrame::OnShow, this);

    // It returns false when the first-run wizard is cancelled or the firm cannot be opened or
    // created; the user has already been told why.
    if (!loadDatabase()) {
        Destroy();
        return;
    }
    m_loaded = true;
    createNavigation();
    // The home page is appended only when the book does not already hold one.
    if (!m_book->HasPage(NAV_HOME)) m_book->AppendPage(new HomePage(m_book));

    // The help book is added last, after a firm is open.
    addHelpBook();
}

// Geometry and layout are written only when a firm was loaded. The settings file is saved in every
// case, and the model is closed before the AUI manager is detached.
rodoFrame::~rodoFrame() {
    kwSettings* settings = kwSettings::instance();
    // A window that never came up with a firm has no geometry worth keeping; a maximised
    // one keeps the normal geometry it returns to.
    if (m_loaded) {
        if (!IsMaximized()) {
            const wxRect rect = GetRect();
            settings->setX(rect.x);
            settings->setY(rect.y);
            settings->setW(rect.width);
            settings->setH(rect.height);
        }
        settings->setMaximized(IsMaximized());
        // The pane layout is stored as the perspective string that the constructor loads.
        settings->setAuiperspective(m_aui.SavePerspective());
    }
    // A window that never came up with a firm has told the user why the program ends;
    // settings it could not save are no news beside that.
    if (!settings->save() && m_loaded) {
        // A full disk gets the one-time folder-full message; any other save failure names the
        // settings file.
        if (kwutils::isNoRoomError(settings->saveError()))
            tellFolderFull(wxFileName(settings->iniPath()).GetPath());
        else
            kwDialogs::error(nullptr, wxString::Format(wxS("Nastavení se nepodařilo uložit do "
                                                           "souboru %s."),
                                                       settings->iniPath()));
    }
    // The database is closed before the model is shut down.
    if (m_model) {
        m_model->closeDatabase();
        m_model->shutdownModel();
    }
    // Detaches the AUI manager from the frame before the frame's windows go.
    m_aui.UnInit();
}

// Clamps the saved rectangle to one display. The display is chosen by a point in the middle of the
// top edge, 20 pixels down, with display 0 when no display contains that point. The size is held
// between 400x300 and the client area, then the position is pulled inside. Example: area 0,0
// 1920x1040 and saved x 1800, width 800 give width 800 and x = max(0, min(1800, 1919+1-800)) =
// 1120.
wxRect rodoFrame::keptOnScreen(const wxRect& saved) {
    const int minWidth = 400;
    const int minHeight = 300;
    int index = wxDisplay::GetFromPoint(saved.GetPosition() + wxPoint(saved.width / 2, 20));
    if (index == wxNOT_FOUND) index = 0;
    const wxRect area = wxDisplay(static_cast<unsigned>(index)).GetClientArea();
    wxRect rect = saved;
    rect.width = std::min(std::max(rect.width, minWidth), area.width);
    rect.height = std::min(std::max(rect.height, minHeight), area.height);
    rect.x = std::max(area.x, std::min(rect.x, area.GetRight() + 1 - rect.width));
    rect.y = std::max(area.y, std::min(rect.y, area.GetBottom() + 1 - rect.height));
    return rect;
}

// Uses display 0's client area. The size is four fifths of it, or the saved size where that is
// larger, capped to the area, and the rectangle is centred. Example: area 1920x1040 at the origin
// and least 800x600 give 1536x832 at 192,104.
wxRect rodoFrame::centredOnScreen(const wxSize& least) {
    const wxRect area = wxDisplay().GetClientArea();
    wxSize size(std::max(least.x, area.width * 4 / 5), std::max(least.y, area.height * 4 / 5));
    size.DecTo(area.GetSize());
    return wxRect(area.GetPosition() + (area.GetSize() - size) / 2, size);
}

// Skip lets other handlers see the show event. Only the first show of a non-maximised window moves
// it, and m_placed keeps later shows from moving it again.
void rodoFrame::OnShow(wxShowEvent& event) {
    event.Skip();
    if (!event.IsShown() || m_placed) return;
    m_placed = true;
    // A window manager may place a new window itself, ignoring the position asked for
    // before the window was shown (openbox does); it obeys a move asked for now.
    kwGtk::moveWindow(this, m_placement.GetPosition());
}

// `item` appends an enabled entry. `kept` appends a disabled one and returns it, so the frame can
// keep the pointer and enable it later through updateMenuItems or the year handlers.
void rodoFrame::buildMenus() {
    auto item = [](wxMenu* menu, int id, const wxString& label, const wxString& help) {
        return menu->Append(id, label, help);
    };
    auto kept = [](wxMenu* menu, int id, const wxString& label, const wxString& help) {
        wxMenuItem* it = menu->Append(id, label, help);
        it->Enable(false);
        return it;
    };

    // Stock ids take the toolkit's own labels and help texts.
    wxMenu* system = new wxMenu;
    system->Append(wxID_ABOUT);
    system->Append(wxID_PREFERENCES);
    wxMenu* firma = new wxMenu;
    item(firma, ID_EDIT_FIRMA, "Upravit firmu", wxS("Otevřít nastavení účtované firmy"));
    item(firma, ID_DELETE_FIRMA, "Smazat firmu", "Smazat firmu");
    firma->AppendSeparator();
    item(firma, ID_ADD_FIRMA, wxS("Přidat firmu"), wxS("Přidat firmu"));
    firma->AppendSeparator();
    // Enabled by updateMenuItems only when at least two firms are registered.
    m_zmenitFirmu = kept(firma, ID_CHANGE_FIRMA, wxS("Změnit firmu"), wxS("Změnit firmu"));
    system->AppendSubMenu(firma, "Firma");
    wxMenu* obdobi = new wxMenu;
    item(obdobi, ID_ADD_OBDOBI, wxS("Přidat období"), wxS("Přidat období"));
    item(obdobi, ID_CHANGE_OBDOBI, wxS("Změnit období"), wxS("Změnit období"));
    // Enabled only while the firm has at least two years.
    m_smazatObdobi = kept(obdobi, ID_DELETE_OBDOBI, wxS("Smazat období"), wxS("Smazat období"));
    system->AppendSubMenu(obdobi, wxS("Období"));
    item(system, ID_ADRESAR, wxS("Adresář"), wxS("Otevřít adresář"));
    system->AppendSeparator();
    wxMenu* dane = new wxMenu;
    wxMenu* prijmy = new wxMenu;
    item(prijmy, ID_DP_PRIJMY_VYDAJE, wxS("Přehled příjmů a výdajů"),
         wxS("Přehled příjmů a výdajů"));
    item(prijmy, ID_DP_MAJETEK_ZAVAZKY, wxS("Přehled majetku a závazků"),
         wxS("Přehled majetku a závazků"));
    dane->AppendSubMenu(prijmy, wxS("Daň z příjmů"));
    wxMenu* dph = new wxMenu;
    // The VAT filings start disabled; updateMenuItems enables them for a VAT payer.
    m_dphPriznani = kept(dph, ID_DPH_PRIZNANI, wxS("Přiznání k DPH"), wxS("Přiznání k DPH"));
    m_dphKH = kept(dph, ID_DPH_KH, wxS("Kontrolní hlášení DPH"), wxS("Kontrolní hlášení DPH"));
    m_dphSH = kept(dph, ID_DPH_SH, wxS("Souhrnné hlášení DPH"), wxS("Souhrnné hlášení DPH"));
    m_dphSeznam =
        kept(dph, ID_DPH_SEZNAM, wxS("Seznam dokladů k DPH"), wxS("Seznam dokladů k DPH"));
    dane->AppendSubMenu(dph, "DPH");
    // It sits in the Daně menu, yet is enabled together with the VAT items.
    m_ulozene = kept(dane, ID_ULOZENE, wxS("Uložená přiznání"), wxS("Uložená přiznání"));
    system->AppendSubMenu(dane, wxS("Daně"));
    system->AppendSeparator();
    item(system, ID_ZALOHA, wxS("Zálohovat data"), wxS("Zálohovat data"));
    item(system, ID_OBNOVA, wxS("Obnovit data ze zálohy"), wxS("Obnovit data ze zálohy"));
    system->AppendSeparator();
    system->Append(wxID_EXIT);

    wxMenu* ucetnictvi = new wxMenu;
    // These three ids, and the other page commands below, reach OnPageCommand, which selects the
    // matching tree node.
    item(ucetnictvi, ID_DENIK, wxS("Peněžní deník"), wxS("Peněžní deník"));
    item(ucetnictvi, ID_POKLADNA, "Pokladna", "Pokladna");
    item(ucetnictvi, ID_BANKA, "Banka", "Banka");
    ucetnictvi->AppendSeparator();
    item(ucetnictvi, ID_PREDKONTACE, wxS("Předkontace"), wxS("Předkontace"));
    item(ucetnictvi, ID_STAV_POKLADEN_BANK, wxS("Stav pokladen a bankovních účtů"),
         wxS("Stav pokladen a bankovních účtů"));

    wxMenu* fakturace = new wxMenu;
    item(fakturace, ID_VYSTAVENA, wxS("Faktury vydané"), wxS("Faktury vydané"));
    item(fakturace, ID_PRIJATA, wxS("Faktury přijaté"), wxS("Faktury přijaté"));
    fakturace->AppendSeparator();
    item(fakturace, ID_POHLEDAVKA, wxS("Pohledávky"), wxS("Pohledávky"));
    item(fakturace, ID_ZAVAZEK, wxS("Závazky"), wxS("Závazky"));
    fakturace->AppendSeparator();
    item(fakturace, ID_FAUHRADY, wxS("Úhrady"), wxS("Úhrady"));
    fakturace->AppendSeparator();
    item(fakturace, ID_ODESLANE, wxS("Seznam odeslaných faktur"), wxS("Seznam odeslaných faktur"));
    fakturace->AppendSeparator();
    m_dphDruh = kept(fakturace, ID_DPH_DRUH, wxS("Členění DPH"), wxS("Členění DPH"));

    wxMenu* majetek = new wxMenu;
    item(majetek, ID_MAJETEK, "Kniha majetku", "Kniha majetku");
    wxMenu* sklad = new wxMenu;
    item(sklad, ID_SKLAD, wxS("Kniha zásob"), wxS("Kniha zásob"));
    item(sklad, ID_INVENTURY, "Inventury", "Inventury");
    wxMenu* upravy = new wxMenu;
    // The text after the tab is the item's keyboard accelerator.
    item(upravy, ID_DATUM, "Datum aplikace\tAlt-D", "Datum aplikace");
    upravy->AppendSeparator();
    item(upravy, ID_TEMPLATE_EDITOR, wxS("Editor šablon"), wxS("Editor šablon"));
    wxMenu* napoveda = new wxMenu;
    item(napoveda, ID_CHECK_VERSION, "Zkontrolovat aktualizace", "Zkontrolovat aktualizace");
    napoveda->Append(wxID_HELP);

    // Exactly seven menus are appended here. MENUS_WITHOUT_JIZDY and JIZDY_MENU_POSITION depend on
    // this count and order, so adding or moving a menu means changing them too.
    wxMenuBar* bar = new wxMenuBar;
    bar->Append(system, wxS("&Systém"));
    bar->Append(ucetnictvi, wxS("Úče&tnictví"));
    bar->Append(fakturace, "&Fakturace");
    bar->Append(majetek, "Ma&jetek");
    bar->Append(sklad, "Sk&lad");
    bar->Append(upravy, wxS("Ú&pravy"));
    bar->Append(napoveda, wxS("&Nápověda"));
    SetMenuBar(bar);
}

// Decides which file to open. First-run settings go through the firm wizard; a registered file
// that exists is opened; a registered file that is missing is replaced by a new placeholder firm.
// Then the firm's label, the menus, the due period, the date, the Jízdy menu and the status bar
// are brought up to date. It returns false when the wizard is cancelled or opening or creating
// fails.
bool rodoFrame::loadDatabase() {
    m_model = new DbModel(this);
    m_model->initModel();
    kwSettings* settings = kwSettings::instance();

    // Settings that name no firm (a lost or unreadable settings file) make no new user
    // of one whose firms are in the data folder.
    if (settings->dbname().IsEmpty() && settings->dbmap().empty()) registerFoundFirms();
    bool wizardRan = false;
    // A cancelled wizard leaves no firm, so the program cannot go on.
    if (settings->dbname().IsEmpty()) {
        FirmaWizard wizard(this, true);
        wizard.RunWizard(wizard.GetFirstPage());
        const bool success = wizard.success();
        wizard.Destroy();
        if (!success) return false;
        wizardRan = true;
    }

    // The splash may already be up from an earlier call; a second one is never made.
    if (!splash) {
        splash = new wxSplashScreen(
            kwArt::splash(), wxSPLASH_CENTRE_ON_SCREEN | wxSPLASH_NO_TIMEOUT, 0, nullptr, -1,
            wxDefaultPosition, wxDefaultSize, wxSIMPLE_BORDER | wxFRAME_NO_TASKBAR | wxSTAY_ON_TOP);
        // Lets the splash paint before the slow opening work starts.
        wxYield();
    }
    m_model->updateDbFirma();

    // After the wizard, the file is not opened again here.
    if (!wizardRan) {
        const wxString path = kwPaths::userDataDir() + "/" + settings->dbname();
        if (wxFileExists(path)) {
            if (!openExistingFirm()) {
                showOpenFailure();
                return false;
            }
        } else {
            // The registered file is gone: a new one takes its name, with a
            // placeholder firm whose label no other registered firm carries.
            wxString label = "ABC_0";
            // Example: with ABC_0 and ABC_1 registered, the loop stops at ABC_2.
            for (int n = 1; settings->firmaExists(label); ++n)
                label = wxString::Format("ABC_%d", n);
            // "ABC_2" splits into the name "ABC" and the IČ "2".
            if (!createFirmFile(label.BeforeLast('_'), label.AfterFirst('_'))) {
                showOpenFailure();
                return false;
            }
            wxMessageBox(wxS("Nepodařilo se otevřít databázi\nByla vytvořena nová"),
                         wxMessageBoxCaptionStr, wxOK | wxCENTRE);
        }
    }
    closeSplash();

    // The registered entry for the file is relabelled with the name and IČ actually stored in it.
    const Firma firma = m_model->firma();
    settings->editDbnamePair(settings->dbname(), firma.nazev() + "_" + firma.ic());
    updateMenuItems();
    // The due period follows the current year of the newly opened firm.
    settings->setSplatnost(m_model->getSplatnost(m_model->currentRok()));
    settings->setDatum(kwModelUtils::todayForObdobi());
    createRemoveJizdy();
    updateStatusText();
    return true;
}

// Rebuilds the firm list from the data folder. Every plain *.db file found is registered without a
// label, the model then labels each file by the firm it holds, and files that come out unlabelled
// or carry a duplicate label are dropped.
void rodoFrame::registerFoundFirms() {
    kwSettings* settings = kwSettings::instance();
    const wxString folder = kwPaths::userDataDir();
    wxArrayString names;
    {
        // wxLogNull keeps an unreadable or missing folder silent; a folder that does not open
        // yields no names.
        wxLogNull quiet;
        wxDir dir(folder);
        wxString name;
        for (bool more = dir.IsOpened() && dir.GetFirst(&name, "*.db", wxDIR_FILES); more;
             more = dir.GetNext(&name))
            names.Add(name);
    }
    // Names are collected first and checked after the directory handle is closed.
    for (const wxString& name : names) {
        // A plain file only: a link could lead the program to a file elsewhere.
        struct stat info;
        if (lstat((folder + "/" + name).fn_str(), &info) == 0 && S_ISREG(info.st_mode))
            settings->addDbnamePair(name, wxEmptyString);
    }
    // If no plain file was found, the settings are left as they were.
    if (settings->dbmap().empty()) return;
    // The model labels each file by the firm in it; a file without one is no firm file.
    m_model->updateDbFirma();
    std::map<wxString, wxString> firmy;
    std::set<wxString> labels;
    // A label met again is left out, as loading the settings file leaves it out.
    for (const auto& [name, firma] : settings->dbmap())
        if (!firma.empty() && labels.insert(firma).second) firmy.emplace(name, firma);
    settings->setDbmap(firmy);
    // The stored count follows the filtered list, which updateMenuItems reads to enable firm
    // switching.
    settings->setDbcount(static_cast<int>(firmy.size()));
    settings->setDbname();
}

// Loads the help book with its cache in the user's data folder, watching the toolkit's log for
// failures. A failure removes the half-written cache, and only a full disk is reported to the
// user; other failures leave help without a book and say nothing.
void rodoFrame::addHelpBook() {
    const wxString folder = kwPaths::userDataDir();
    // The cache of the parsed book goes with the user's data, never into the installed files.
    m_help.SetTempDir(folder);
    int error = 0;
    {
        // The watcher's scope covers just the AddBook call and the cleanup.
        ToolkitErrors errors;
        m_help.AddBook(wxFileName(kwPaths::resourcesDir() + "/help/rodo.hhp"), false);
        if (!errors.failed()) return;
        error = errors.systemError();
        // A cache the toolkit could not finish would be read at the next start as if whole.
        wxRemoveFile(folder + "/rodo.hhp.cached");
    }
    // The error code is read after the watcher is gone, so the message box it opens is logged
    // normally.
    if (kwutils::isNoRoomError(error)) tellFolderFull(folder);
}

// Shows the folder-full message once per frame, so a failed help cache and a failed settings save
// in the same run give one message.
void rodoFrame::tellFolderFull(const wxString& folder) {
    if (m_folderFullTold) return;
    m_folderFullTold = true;
    kwDialogs::error(nullptr, wxString::Format(wxS("Složka %s je plná, program do ní nemůže "
                                                   "nic uložit.\nUvolněte místo na disku."),
                                               folder));
}

// Does nothing while a splash is already shown.
void rodoFrame::showSplash() {
    if (splash) return;
    splash = new wxSplashScreen(kwArt::splash(), wxSPLASH_CENTRE_ON_SCREEN | wxSPLASH_NO_TIMEOUT, 0,
                                nullptr, -1, wxDefaultPosition, wxDefaultSize,
                                wxSIMPLE_BORDER | wxFRAME_NO_TASKBAR | wxSTAY_ON_TOP);
    // Let it paint before the slow work starts.
    wxYield();
}

// Forces the splash closed, deletes it and clears the pointer, so the next showSplash builds a
// fresh one.
void rodoFrame::closeSplash() {
    if (!splash) return;
    splash->Close(true);
    delete splash;
    splash = nullptr;
}

// Enables the menu items that depend on the open firm. Example: with one registered firm, Změnit
// firmu stays disabled, and for a firm that is not a VAT payer all six VAT items are disabled.
void rodoFrame::updateMenuItems() {
    m_zmenitFirmu->Enable(kwSettings::instance()->dbcount() >= 2);
    m_smazatObdobi->Enable(m_model->getObdobiCount() >= 2);
    const bool platce = m_model->isFirmaPlatce();
    for (wxMenuItem* it : {m_dphDruh, m_dphPriznani, m_dphKH, m_dphSH, m_dphSeznam, m_ulozene})
        it->Enable(platce);
}

// Fills the three status fields sized in the constructor: "name, IČ: number", the current year and
// the application date in Czech form.
void rodoFrame::updateStatusText() {
    const Firma firma = m_model->firma();
    const wxString label = wxString::Format(wxS("%s, IČ: %s"), firma.nazev(), firma.ic());
    // A name longer than the field is cut with an ellipsis and shown whole as its tooltip.
    SetStatusText(label, 0);
    SetStatusText(wxString::Format("%d", m_model->currentRok()), 1);
    SetStatusText("Datum: " + kwutils::czechDate(kwSettings::instance()->datum()), 2);
}

// Rebuilds the tree from scratch for the open firm. The root, labelled with the firm's name,
// carries NAV_HOME; each group node carries NAV_GROUP; each leaf carries its page's code.
// Selecting the root makes the book show the home page. The tree control owns the item data it is
// given.
void rodoFrame::createNavigation() {
    m_tree->DeleteAllItems();
    const wxTreeItemId root = m_tree->AddRoot(m_model->firma().nazev());
    m_tree->SetItemData(root, new NavigationItemData(NAV_HOME));
    // Gives the tree keyboard focus so it can be navigated at once.
    m_tree->SetFocus();

    struct Node {
        NAVIGATION navigation;
        const wchar_t* label;
    };
    struct Group {
        const wchar_t* label;
        std::vector<Node> nodes;
    };
    std::vector<Group> groups = {
        {L"Účetnictví",
         {{NAV_DENIK, L"Peněžní deník"}, {NAV_POKLADNA, L"Pokladna"}, {NAV_BANKA, L"Banka"}}},
        {L"Fakturace", {{NAV_VYDANE, L"Faktury vydané"}, {NAV_PRIJATE, L"Faktury přijaté"}}},
        {L"Pohledávky a závazky", {{NAV_POHLEDAVKY, L"Pohledávky"}, {NAV_ZAVAZKY, L"Závazky"}}},
        {L"Majetek", {{NAV_MAJETEK, L"Kniha majetku"}}},
        {L"Sklad", {{NAV_SKLAD, L"Kniha zásob"}}},
    };
    // The Jízdy group appears only for years from FIRST_JIZDY_YEAR on, matching
    // createRemoveJizdy's menu.
    if (m_model->currentRok() >= FIRST_JIZDY_YEAR)
        groups.push_back({L"Jízdy", {{NAV_JIZDY, L"Kniha jízd"}}});
    for (const Group& group : groups) {
        const wxTreeItemId parent = m_tree->AppendItem(root, group.label);
        m_tree->SetItemData(parent, new NavigationItemData(NAV_GROUP));
        for (const Node& node : group.nodes) {
            const wxTreeItemId id = m_tree->AppendItem(parent, node.label);
            m_tree->SetItemData(id, new NavigationItemData(node.navigation));
        }
    }
    m_tree->Expand(root);
    m_tree->SelectItem(root);
    // The selection of a new root does not always announce itself; the book must not go
    // on showing a page of the firm or year that was open before.
    m_book->SelectPage(NAV_HOME);
}

// Fires for clicks, keyboard moves and selections made by selectNavigation.
void rodoFrame::OnNavigationChanged(wxTreeEvent& event) { showPageOf(event.GetItem()); }

// Skip leaves the click to the tree's own handling. The page is shown here only when the click
// lands on the label of the node already selected, which fires no selection event.
void rodoFrame::OnNavigationClick(wxMouseEvent& event) {
    event.Skip();
    int flags = 0;
    const wxTreeItemId item = m_tree->HitTest(event.GetPosition(), flags);
    // A click on the node already selected changes no selection, yet shows its page.
    if (item.IsOk() && item == m_tree->GetSelection() && (flags & wxTREE_HITTEST_ONITEMLABEL))
        showPageOf(item);
}

// The root and group nodes show the home page. A page already in the book is selected. Otherwise
// the page is created through its table row, appended and loaded with its change code. Nodes
// without NavigationItemData are ignored.
void rodoFrame::showPageOf(const wxTreeItemId& item) {
    if (!item.IsOk()) return;
    auto* data = dynamic_cast<NavigationItemData*>(m_tree->GetItemData(item));
    if (!data) return;
    const PageInfo* page = pageInfo(data->navigation());
    if (!page) {
        m_book->SelectPage(NAV_HOME);
        return;
    }
    if (m_book->HasPage(page->navigation)) {
        m_book->SelectPage(page->navigation);
        return;
    }
    m_book->AppendPage(page->create(m_book));
    m_book->UpdatePages(page->changeCode);
}

// Searches the whole tree depth-first with an explicit stack and selects the first node other than
// the root that carries the given code. Selecting it fires EVT_TREE_SEL_CHANGED, which shows the
// page. A code not present in the tree, such as NAV_JIZDY for a year before 2018, changes nothing.
void rodoFrame::selectNavigation(NAVIGATION navigation) {
    const wxTreeItemId root = m_tree->GetRootItem();
    if (!root.IsOk()) return;
    if (navigation == NAV_HOME) {
        m_tree->UnselectAll();
        m_tree->SelectItem(root);
        return;
    }
    std::stack<wxTreeItemId> pending;
    pending.push(root);
    while (!pending.empty()) {
        const wxTreeItemId item = pending.top();
        pending.pop();
        auto* data = dynamic_cast<NavigationItemData*>(m_tree->GetItemData(item));
        if (item != root && data && data->navigation() == navigation) {
            m_tree->UnselectAll();
            m_tree->SelectItem(item);
            m_tree->EnsureVisible(item);
            return;
        }
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = m_tree->GetFirstChild(item, cookie); child.IsOk();
             child = m_tree->GetNextChild(item, cookie))
            pending.push(child);
    }
}

// Turns a menu command into the matching tree selection, so the menu and the tree show pages by
// one path.
void rodoFrame::OnPageCommand(wxCommandEvent& event) {
    for (const PageInfo& page : PAGES)
        if (page.menuId == event.GetId()) selectNavigation(page.navigation);
}

void rodoFrame::OnJizdy(wxCommandEvent&) { selectNavigation(NAV_JIZDY); }

// Adds or removes the Jízdy menu to match the current year, and is harmless to call repeatedly.
// Example: in 2019 with seven menus it inserts Jízdy at index 5, and a second call finds eight
// menus and does nothing. In 2017 with eight menus it removes the menu and deletes it, since
// Remove hands ownership back.
void rodoFrame::createRemoveJizdy() {
    wxMenuBar* bar = GetMenuBar();
    const int rok = m_model->currentRok();
    if (rok >= FIRST_JIZDY_YEAR && bar->GetMenuCount() <= MENUS_WITHOUT_JIZDY) {
        wxMenu* jizdy = new wxMenu;
        jizdy->Append(ID_JIZDY, wxS("Kniha jízd"), wxS("Kniha jízd"));
        bar->Insert(JIZDY_MENU_POSITION, jizdy, wxS("Jízdy"));
    } else if (rok < FIRST_JIZDY_YEAR && bar->GetMenuCount() > MENUS_WITHOUT_JIZDY) {
        delete bar->Remove(JIZDY_MENU_POSITION);
    }
}

// The event's id is the change code forwarded to the pages. The root is relabelled when the tree
// has items, in case the firm's name changed. The application date is reset only when its year
// differs from the year todayForObdobi gives.
void rodoFrame::OnModelUpdated(wxCommandEvent& event) {
    if (m_tree->GetCount() > 0)
        m_tree->SetItemText(m_tree->GetRootItem(), m_model->firma().nazev());
    m_book->UpdatePages(event.GetId());
    kwSettings* settings = kwSettings::instance();
    const wxDateTime datum = kwModelUtils::todayForObdobi();
    if (settings->datum().GetYear() != datum.GetYear()) settings->setDatum(datum);
    updateStatusText();
}

// The splash stays on top, so it is closed before the message box so that it cannot cover the box.
void rodoFrame::OnModelMsg(wxCommandEvent& event) {
    closeSplash();
    wxMessageDialog dialog(this, event.GetString(), "Informace",
                           wxOK | wxCENTRE | wxICON_INFORMATION);
    dialog.ShowModal();
}

namespace {
// Closes the preferences editor so it does not outlive the frame.
void dismissPreferences() {
    // The frame also lives inside test programs, whose application is not rodoApp.
    if (auto* app = dynamic_cast<rodoApp*>(wxTheApp)) app->DismissPreferencesEditor();
}
} // namespace

// Counts whole days between today and the date of the last backup. Example: a backup 15 days ago
// brings up the backup dialog, while one 14 days ago does not.
void rodoFrame::offerBackup() {
    const wxTimeSpan age = kwClock::today() - kwSettings::instance()->lastBackup().GetDateOnly();
    if (age.GetDays() <= 14) return;
    ZalohaDialog dialog(this);
    dialog.ShowModal();
}

// Destroy is called directly rather than Close, so OnClose does not run a second time.
void rodoFrame::OnQuit(wxCommandEvent&) {
    offerBackup();
    dismissPreferences();
    Destroy();
}

// The close is never vetoed. A close that cannot be vetoed skips the backup offer, which would
// otherwise block it.
void rodoFrame::OnClose(wxCloseEvent& event) {
    if (event.CanVeto()) offerBackup();
    dismissPreferences();
    Destroy();
}

// Asks for a year between 2005 and next year, proposing the one before the current year; -1 means
// the dialog was cancelled. The year is passed to switchObdobi, as a year chosen in OnChangeObdobi
// is.
void rodoFrame::OnAddObdobi(wxCommandEvent&) {
    const long rok =
        wxGetNumberFromUser(wxEmptyString, wxS("Nové období:"), wxS("Zadejte období"),
                            m_model->currentRok() - 1, 2005, kwClock::today().GetYear() + 1, this);
    if (rok == -1) return;
    switchObdobi(rok);
    // The tree and menus follow the year the model has, also after a failure.
    m_smazatObdobi->Enable(m_model->getObdobiCount() >= 2);
    createNavigation();
    createRemoveJizdy();
}

// Three steps, each run only if the one before succeeded: set the year, take that year's due
// period, set the default series number. A database exception counts as a failure, and any failure
// gives one message naming the year and the firm's file.
bool rodoFrame::switchObdobi(int rok) {
    bool ok = false;
    try {
        ok = m_model->setCurrentRok(rok);
        if (ok) kwSettings::instance()->setSplatnost(m_model->getSplatnost(rok));
        ok = ok && m_model->setDefaultRadaCislo();
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("switchObdobi: %s", e.GetMessage());
        ok = false;
    }
    if (!ok)
        kwDialogs::error(this, wxString::Format(wxS("Období %d se nepodařilo uložit do souboru "
                                                    "firmy %s."),
                                                rok, firmaPath()));
    return ok;
}

// The open firm's file: the data folder plus the registered file name.
wxString rodoFrame::firmaPath() const {
    return kwPaths::userDataDir() + "/" + kwSettings::instance()->dbname();
}

// A cancelled dialog or a list entry that does not parse as a whole number leaves the year
// unchanged. The splash covers the switch and the rebuild.
void rodoFrame::OnChangeObdobi(wxCommandEvent&) {
    const wxArrayString roky = m_model->getObdobiAsStrings(-1);
    kwChoiceDialog dialog(this, wxS("Období:"), wxS("Vyberte období"), roky);
    if (dialog.ShowModal() != wxID_OK || dialog.GetSelection() < 0) return;
    long rok = 0;
    if (!roky[dialog.GetSelection()].ToLong(&rok, 10)) return;
    showSplash();
    switchObdobi(rok);
    // The tree and menus follow the year the model has, also after a failure.
    createNavigation();
    createRemoveJizdy();
    closeSplash();
}

// Deleting asks for a choice and then a yes/no confirmation. After a successful delete, the same
// event goes on to OnChangeObdobi so the user picks the year to work in.
void rodoFrame::OnDeleteObdobi(wxCommandEvent& event) {
    const wxArrayString roky = m_model->getObdobiAsStrings(-1);
    kwChoiceDialog dialog(this, wxS("Období:"), wxS("Smazat období"), roky);
    if (dialog.ShowModal() != wxID_OK || dialog.GetSelection() < 0) return;
    long rok = 0;
    if (!roky[dialog.GetSelection()].ToLong(&rok, 10)) return;
    if (!kwDialogs::ask(this, wxString::Format(wxS("Opravdu smazat období %ld se všemi jeho "
                                                   "doklady?"),
                                               rok)))
        return;
    // The model keeps the last year and moves the current year off a deleted one.
    if (!m_model->deleteObdobi(rok)) {
        kwDialogs::error(this, wxString::Format(wxS("Období %ld se nepodařilo smazat ze souboru "
                                                    "firmy %s."),
                                                rok, firmaPath()));
        return;
    }
    m_smazatObdobi->Enable(m_model->getObdobiCount() >= 2);
    // Cancelling that year dialog keeps whatever year the model chose after the delete.
    OnChangeObdobi(event);
}

// A new application date can affect every page, so all are reloaded with CHANGE_ALL.
void rodoFrame::OnDatum(wxCommandEvent&) {
    DatumDialog dialog(this);
    if (dialog.ShowModal() != wxID_OK) return;
    m_book->UpdatePages(CHANGE_ALL);
    updateStatusText();
}

namespace {

// What the About box makes links of comes from a settings file that anyone can edit, and the
// desktop opens a link with whatever program takes its scheme. Only the web and mail are
// linked: the address given, or an empty text when it is not such a link.
wxString webLink(const wxString& text) {
    // The scheme is matched without regard to case, but the original text is returned. A text that
    // is only the scheme, or whose host part starts with a slash, is refused, as is any text
    // containing a control character, a space, DEL, an angle bracket, a double quote or a
    // backslash.
    const wxString lower = text.Lower();
    const size_t host = lower.StartsWith("https://") ? 8 : lower.StartsWith("http://") ? 7 : 0;
    if (host == 0 || host >= text.length() || text[host] == '/') return wxString();
    for (wxUniChar c : text)
        if (c <= ' ' || c == 0x7F || c == '<' || c == '>' || c == '"' || c == '\\')
            return wxString();
    return text;
}

// A plain address (local part "@" domain), "mailto:" taken off; the box shows it in angle
// brackets and the desktop makes it a mail link. Nothing that could read as another
// scheme's link or break out of the brackets.
wxString mailLink(const wxString& text) {
    // The "mailto:" prefix, seven characters, is removed in any case of letters. The rest must
    // pass the address check and contain none of the characters that would begin a path, query or
    // other scheme.
    const wxString address = text.Lower().StartsWith("mailto:") ? text.Mid(7) : text;
    if (!wxEmailMessage::IsAddress(address)) return wxString();
    for (wxUniChar c : address)
        if (c == ':' || c == '/' || c == '?' || c == '&' || c == '=' || c == 0x7F)
            return wxString();
    return address;
}

} // namespace

// Builds the About box contents. The icon is scaled to 64x64. The description lists the toolkit,
// the model when one exists, cairo and libcurl, each as reported at run time. A web site or mail
// address is added only when the settings hold one that passes webLink or mailLink.
wxAboutDialogInfo rodoFrame::aboutInfo() const {
    wxAboutDialogInfo info;
    wxIcon icon;
    icon.CopyFromBitmap(wxBitmap(wxBitmap(kwArt::appIcon()).ConvertToImage().Scale(64, 64)));
    info.SetIcon(icon);
    info.SetName("rodo");
    info.SetVersion(RODO_VERSION, wxEmptyString);
    // The libraries' versions are asked of the libraries themselves.
    wxString description = wxGetLibraryVersionInfo().GetVersionString() + "\n";
    if (m_model) description += m_model->getVersion() + "\n";
    description += wxString("cairo ") + cairo_version_string() + "\n";
    description += wxString("LibCurl ") + curl_version_info(CURLVERSION_NOW)->version + "\n";
    description += wxS("\nIkony a obrázky nakreslil program sám.");
    info.SetDescription(description);
    info.SetCopyright(wxString::FromUTF8(RODO_COPYRIGHT));
    // The maker's addresses only where real ones were given; nothing stands in their place.
    const kwSettings* settings = kwSettings::instance();
    const wxString web = webLink(settings->aboutWeb());
    if (!web.empty()) info.SetWebSite(web, wxEmptyString);
    wxString developer = wxString::FromUTF8(RODO_DEVELOPER);
    const wxString email = mailLink(settings->aboutEmail());
    // The address goes in angle brackets after the developer's name, and mailLink has already
    // removed the characters that could break out of them.
    if (!email.empty()) developer += " <" + email + ">";
    info.AddDeveloper(developer);
    // The program is written in Czech; the toolkit's own texts come from its Czech catalog.
    // Without a name here GTK's box would show that catalog's "translator-credits" entry,
    // which reads "překladatel-poděkování".
    info.AddTranslator(wxS("čeští překladatelé knihovny wxWidgets"));
    info.SetLicence(wxString::FromUTF8(RODO_LICENCE));
    return info;
}

void rodoFrame::OnAbout(wxCommandEvent&) { wxAboutBox(aboutInfo()); }

// The dialogs below are modal and are destroyed when the handler returns.
void rodoFrame::OnTemplateEditor(wxCommandEvent&) {
    TemplateEditor editor(this);
    editor.ShowModal();
}

void rodoFrame::OnAdresar(wxCommandEvent&) {
    KontaktyDialog dialog(this, false);
    dialog.ShowModal();
}

void rodoFrame::OnPredkontace(wxCommandEvent&) {
    PredkontacesDialog dialog(this, false, PredkontacesDialog::vsechny);
    dialog.ShowModal();
}

void rodoFrame::OnFauhrady(wxCommandEvent&) {
    FauhradyDialog dialog(this);
    dialog.ShowModal();
}

void rodoFrame::OnInventury(wxCommandEvent&) {
    // A stocktaking counts a warehouse: the firm needs one first.
    if (!SkladyDialog::ensureSklad(this)) return;
    InventuryDialog dialog(this);
    dialog.ShowModal();
}

void rodoFrame::OnDphDruh(wxCommandEvent&) {
    DphDruhyDialog dialog(this, false, DphDruhyDialog::Vsechny, kwClock::today());
    dialog.ShowModal();
}

void rodoFrame::OnDphSeznam(wxCommandEvent&) {
    SeznamDphDialog dialog(this);
    dialog.ShowModal();
}

// A filing needs two things first: downloaded code lists and valid taxpayer data. A missing list
// is downloaded after the user agrees, under a busy cursor that lasts only for the download. It
// returns false on refusal, a failed download (with the downloader's message or a default one) or
// a cancelled taxpayer dialog.
bool rodoFrame::prepareFiling(const wxString& question) {
    if (!kwutils::haveCiselniky()) {
        if (!kwDialogs::ask(this, question)) return false;
        wxString problem;
        bool downloaded = false;
        {
            wxBusyCursor busy;
            downloaded = kwutils::downloadCiselniky(&problem);
        }
        if (!downloaded) {
            if (problem.empty()) problem = wxS("Číselníky se nepodařilo stáhnout.");
            kwDialogs::error(this, problem);
            return false;
        }
    }
    // Every filing is headed by the taxpayer; a first setup starts from the firm's data.
    if (!DbModel::instance()->priznani().isValid()) {
        PriznaniDialog dialog(this, false);
        if (dialog.ShowModal() == wxID_CANCEL) return false;
    }
    return true;
}

void rodoFrame::OnDphPriznani(wxCommandEvent&) {
    if (!prepareFiling(wxS("Je třeba stáhnout číselníky potřebné pro přiznání.\nStáhnout teď?")))
        return;
    Dphdp3Wizard wizard(this);
    wizard.RunWizard(wizard.GetFirstPage());
    wizard.Destroy();
}

// The control report needs a year later than 2015 before anything is downloaded.
void rodoFrame::OnDphKH(wxCommandEvent&) {
    if (!DbModel::instance()->hasObdobiGreaterThan(2015)) {
        kwDialogs::info(this, wxS("Kontrolní hlášení se podává až od roku 2016."));
        return;
    }
    if (!prepareFiling(wxS("Je třeba stáhnout číselníky potřebné pro hlášení.\nStáhnout teď?")))
        return;
    Dphkh1Wizard wizard(this);
    wizard.RunWizard(wizard.GetFirstPage());
}

void rodoFrame::OnDphSH(wxCommandEvent&) {
    if (!prepareFiling(wxS("Je třeba stáhnout číselníky potřebné pro hlášení.\nStáhnout teď?")))
        return;
    DphshWizard wizard(this);
    wizard.RunWizard(wizard.GetFirstPage());
}

// The count is read through kwDialogs::read with a failure text, and the handler stops when the
// read fails. An empty list gives a short notice instead of an empty dialog.
void rodoFrame::OnUlozene(wxCommandEvent&) {
    int count = 0;
    if (!kwDialogs::read(
            this, [&count] { count = DbModel::instance()->getUlozeneCount(); },
            wxS("Seznam uložených přiznání se nepodařilo načíst.")))
        return;
    if (count == 0) {
        kwDialogs::info(this, wxS("Žádná uložená přiznání"));
        return;
    }
    UlozeneDialog dialog(this);
    dialog.ShowModal();
}

void rodoFrame::OnPrijmyVydaje(wxCommandEvent&) {
    PrijmyVydajeDialog dialog(this);
    dialog.ShowModal();
}

void rodoFrame::OnMajetekZavazky(wxCommandEvent&) {
    MajetekZavazkyDialog dialog(this);
    dialog.ShowModal();
}

// Without an update server configured there is nothing to ask. Otherwise the published version is
// compared with this build's, with three possible outcomes: unverifiable, newer available, or up
// to date.
void rodoFrame::OnCheckVersion(wxCommandEvent&) {
    if (!kwutils::hasUpdateServer()) {
        kwDialogs::info(this, kwutils::NO_UPDATE_SERVER);
        return;
    }
    const wxString published = kwutils::availableVersion();
    wxString text;
    // A failed download answers "0.00.0", which is no version either.
    if (!kwutils::isVersionText(published) || kwutils::versionToInt(published) == 0)
        text = wxS("Aktualizace nebylo možné ověřit.\nZkuste později.");
    else if (kwutils::isNewerVersion(published, RODO_VERSION))
        text = wxString::Format(wxS("Je dostupná novější verze %s."), published);
    else
        text = wxString::Format(wxS("Máte aktuální verzi %s."), published);
    wxMessageDialog dialog(this, text, "Informace", wxOK | wxICON_INFORMATION);
    dialog.ShowModal();
}

namespace {
// A line of kwSettings::firmy(), "name, IČ: number", read back into the label's parts.
void splitFirmaLine(const wxString& line, wxString& nazev, wxString& ic) {
    nazev = line.BeforeLast(',');
    ic = line.AfterLast(' ');
}
} // namespace

// Clears the current file name in the settings, tells the user and quits through OnQuit, so the
// backup offer still comes before the window is destroyed.
void rodoFrame::endProgram() {
    kwSettings::instance()->setDbname();
    wxMessageBox(wxS("Program bude ukončen"), wxMessageBoxCaptionStr, wxOK);
    wxCommandEvent quit(wxEVT_MENU, wxID_EXIT);
    OnQuit(quit);
}

// Editing may change VAT status, which the menus follow.
void rodoFrame::OnEditFirma(wxCommandEvent&) {
    FirmaDialog dialog(this, true);
    dialog.ShowModal();
    updateMenuItems();
}

// On success the caches are refilled from the new firm and the whole window is refreshed through
// the same steps as a model update. An int of 0, as OnDeleteFirma passes after the last firm is
// gone, makes a cancelled wizard end the program.
void rodoFrame::OnAddFirma(wxCommandEvent& event) {
    FirmaWizard wizard(this, false);
    wizard.RunWizard(wizard.GetFirstPage());
    const bool success = wizard.success();
    wizard.Destroy();
    if (success) {
        // Every cache comes from the new firm's file.
        m_model->fillData();
        kwSettings::instance()->setSplatnost(m_model->getSplatnost(m_model->currentRok()));
        wxCommandEvent updated(MODEL_UPDATED, 0);
        OnModelUpdated(updated);
        updateMenuItems();
        createNavigation();
        createRemoveJizdy();
    } else if (event.GetInt() == 0) {
        endProgram();
    }
}

// Deleting asks for the firm and then for the word "ANO". For SQLite, the firm's file is removed
// from the data folder and the firm leaves the settings; then the user picks another firm, or adds
// one when none remain.
void rodoFrame::OnDeleteFirma(wxCommandEvent&) {
    kwSettings* settings = kwSettings::instance();
    const wxArrayString firmy = settings->firmy();
    kwChoiceDialog choice(this, wxS("Vyberte firmu pro smazání:"), "Firma", firmy);
    if (choice.ShowModal() != wxID_OK || choice.GetSelection() < 0) return;
    wxString nazev, ic;
    splitFirmaLine(firmy[choice.GetSelection()], nazev, ic);
    const wxString label = nazev + "_" + ic;
    wxTextEntryDialog confirm(
        this, wxString::Format(wxS("Pro smazání firmy\n%s, IČ: %s\nZadejte ANO"), nazev, ic),
        "Smazat firmu", wxEmptyString, wxOK | wxCANCEL | wxCENTRE);
    // Only the exact text "ANO" confirms; any other text cancels.
    if (confirm.ShowModal() != wxID_OK || confirm.GetValue() != "ANO") return;

    const wxString file = settings->dbnameByFirma(label);
    const bool current = file == settings->dbname();
    // The open firm's file is let go before it is removed; another firm stays open
    // until its file is gone.
    if (current) m_model->closeDatabase();
    if (settings->dbmodel() == DBMODEL_SQLITE) {
        // Only a plain file name of the data folder is ever removed.
        const wxString path = kwPaths::userDataDir() + "/" + file;
        // Only a bare file name is accepted. Example: "../x.db" has the full name "x.db", so the
        // comparison fails and nothing is removed.
        const bool plain = !file.IsEmpty() && file == wxFileName(file).GetFullName();
        // A file already missing counts as removed.
        bool removed = plain && !wxFileExists(path);
        if (plain && !removed) {
            wxLogNull quiet;
            removed = wxRemoveFile(path);
        }
        if (!removed) {
            kwDialogs::error(this, wxString::Format(wxS("Soubor %s se nepodařilo smazat, firma "
                                                        "zůstává."),
                                                    path));
            // The current firm was closed above, so it is reopened. If that fails, the program
            // ends rather than run without a firm.
            if (current && !openExistingFirm()) endProgram();
            return;
        }
    }
    if (!current) m_model->closeDatabase();
    settings->deleteFirma(label);
    // An int of 0 tells OnChangeFirma and OnAddFirma that they follow a deletion, where cancelling
    // ends the program.
    wxCommandEvent next(wxEVT_NULL, 0);
    next.SetInt(0);
    if (!settings->dbmap().empty())
        OnChangeFirma(next);
    else
        OnAddFirma(next);
    m_zmenitFirmu->Enable(settings->dbcount() > 1);
}

// Opens the registered file and fills the model's caches from it. A database exception from either
// step closes the file and counts as failure.
bool rodoFrame::openExistingFirm() {
    try {
        if (!m_model->openDatabase()) return false;
        m_model->fillData();
        return true;
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("openDatabase: %s", e.GetMessage());
        m_model->closeDatabase();
        return false;
    }
}

// Writes a minimal firm into a new file: one empty address, the firm with the given name and IČ,
// and the current year as its period. If any write fails, the file is closed and deleted, and the
// message is kept for showOpenFailure.
bool rodoFrame::createFirmFile(const wxString& nazev, const wxString& ic) {
    if (!m_model->newDatabase()) return false;
    const bool written =
        m_model->addAdresa(Adresa(1, "", "", "", "", "")) &&
        m_model->setFirma(Firma(nazev, ic, "", "", false, false, "", "", "", "", "", 1)) &&
        m_model->addObdobi(Obdobi(kwClock::today().GetYear(), true));
    if (!written) {
        // The unfinished file would later pass for a foreign one.
        m_model->closeDatabase();
        wxRemoveFile(firmaPath());
        m_openFailure =
            wxString::Format(wxS("Do souboru %s se nepodařilo zapsat novou firmu."), firmaPath());
        return false;
    }
    // Nothing of a firm opened before may stay in the caches.
    m_model->fillData();
    // Pages already built still show the previous firm, so all are reloaded.
    m_book->UpdatePages(CHANGE_ALL);
    return true;
}

// The message is chosen in this order: the one kept by createFirmFile, then the model's open
// error, then a generic text. The kept message is cleared so it is shown only once.
void rodoFrame::showOpenFailure() {
    closeSplash();
    wxString text = m_openFailure.empty() ? m_model->openError() : m_openFailure;
    m_openFailure.clear();
    if (text.empty()) text = wxS("Nepodařilo se otevřít databázi");
    kwDialogs::error(nullptr, text);
}

// A firm with no file name gets a unique one. An existing file is opened; a missing one is created
// with the given name and IČ.
bool rodoFrame::openCurrentFirm(const wxString& nazev, const wxString& ic) {
    kwSettings* settings = kwSettings::instance();
    if (settings->dbname().IsEmpty()) settings->setDbname(kwutils::getUniqueDbName());
    const wxString path = kwPaths::userDataDir() + "/" + settings->dbname();
    if (wxFileExists(path)) return openExistingFirm();
    return createFirmFile(nazev, ic);
}

// Switches to the firm chosen from the registered list. Choosing the open firm does nothing,
// except after a deletion. If the chosen firm fails to open, the previous firm is reopened. After
// a deletion, or when the previous firm cannot be reopened either, the program ends so it never
// runs without a firm. On success the same refresh steps as loadDatabase follow.
void rodoFrame::OnChangeFirma(wxCommandEvent& event) {
    kwSettings* settings = kwSettings::instance();
    const bool afterDelete = event.GetInt() == 0;
    const wxArrayString firmy = settings->firmy();
    kwChoiceDialog choice(this, "Vyberte firmu:", "Firma", firmy);
    if (choice.ShowModal() != wxID_OK || choice.GetSelection() < 0) {
        // After a deletion no firm is open, so cancelling here cannot leave things as they were.
        if (afterDelete) endProgram();
        return;
    }
    wxString nazev, ic;
    splitFirmaLine(firmy[choice.GetSelection()], nazev, ic);
    const Firma current = m_model->firma();
    if (!afterDelete && nazev == current.nazev() && ic == current.ic()) return;

    const wxString previous = settings->dbname();
    settings->setDbname(settings->dbnameByFirma(nazev + "_" + ic));
    // The open firm is closed before the chosen one is opened.
    m_model->closeDatabase();
    showSplash();
    if (!openCurrentFirm(nazev, ic)) {
        showOpenFailure();
        // Back to the firm that was open, so that the program never goes on without one.
        settings->setDbname(previous);
        if (afterDelete || previous.IsEmpty() || !openCurrentFirm(current.nazev(), current.ic())) {
            endProgram();
            return;
        }
    }
    createNavigation();
    createRemoveJizdy();
    closeSplash();
    const Firma opened = m_model->firma();
    settings->editDbnamePair(settings->dbname(), opened.nazev() + "_" + opened.ic());
    updateMenuItems();
    settings->setSplatnost(m_model->getSplatnost(m_model->currentRok()));
    settings->setDatum(kwModelUtils::todayForObdobi());
    updateStatusText();
}

// Backup and restore are handled by kwZaloha.
void rodoFrame::OnZaloha(wxCommandEvent&) { kwZaloha::zalohovat(this); }

void rodoFrame::OnOdeslane(wxCommandEvent&) {
    OdeslaneDialog dialog(this);
    dialog.ShowModal();
}

void rodoFrame::OnObnova(wxCommandEvent&) {
    // Restoring may replace the open firm's data.
    kwZaloha::obnovit(this);
    // As after a firm change: the restored file may differ in years and VAT status.
    createNavigation();
    createRemoveJizdy();
    updateMenuItems();
    kwSettings::instance()->setSplatnost(m_model->getSplatnost(m_model->currentRok()));
    updateStatusText();
}

// The editor belongs to the application object, so it is shown only when that object is rodoApp.
void rodoFrame::OnPreferences(wxCommandEvent&) {
    if (auto* app = dynamic_cast<rodoApp*>(wxTheApp)) app->ShowPreferencesEditor(this);
}

void rodoFrame::OnHelp(wxCommandEvent&) { m_help.Display(wxS("Nápověda aplikace rodo")); }

// One line per cash box and then per bank account, each as "description (abbreviation): balance
// currency", with the balance formatted in Czech style and the currency abbreviation looked up by
// its id.
wxString rodoFrame::stavPokladenBank() {
    wxString text = "Pokladny:\n";
    const kwPokladnaArray pokladny = m_model->pokladny();
    for (size_t i = 0; i < pokladny.GetCount(); ++i) {
        const Pokladna& p = pokladny[i];
        text << p.popis() << wxString::Format(" (%s): ", p.zkratka())
             << kwutils::czechAmount(m_model->getPokladnaStav(p.id())) << " "
             << m_model->zkratkaMena(p.menaid()) << "\n";
    }
    text << "Banky:\n";
    const kwBankaArray banky = m_model->banky();
    for (size_t i = 0; i < banky.GetCount(); ++i) {
        const Banka& b = banky[i];
        text << b.popis() << wxString::Format(" (%s): ", b.zkratka())
             << kwutils::czechAmount(m_model->getBankaStav(b.id())) << " "
             << m_model->zkratkaMena(b.menaid()) << "\n";
    }
    return text;
}

void rodoFrame::OnStavPokladenBank(wxCommandEvent&) {
    wxMessageDialog dialog(this, stavPokladenBank(), wxS("Stav účtů a pokladen"),
                           wxOK | wxICON_INFORMATION);
    dialog.ShowModal();
}
