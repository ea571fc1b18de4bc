// The main window: menus, the navigation tree and the page book as docking
// panes, the status bar and the help book. Its constructor loads the firm.
#pragma once

#include "kwPage.h"

#include <wx/aboutdlg.h>
#include <wx/aui/framemanager.h>
#include <wx/frame.h>
#include <wx/html/helpctrl.h>
#include <wx/treectrl.h>

class DbModel;
class kwBook;
class wxSplashScreen;

// Window ids of the main frame's commands; the model's change codes follow at 6038.
enum rodoFrameId {
    ID_EDIT_FIRMA = 6000,
    ID_ADD_FIRMA = 6001,
    ID_DELETE_FIRMA = 6002,
    ID_CHANGE_FIRMA = 6003,
    ID_ADD_OBDOBI = 6004,
    ID_CHANGE_OBDOBI = 6005,
    ID_DELETE_OBDOBI = 6006,
    ID_ADRESAR = 6007,
    ID_ZALOHA = 6008,
    ID_OBNOVA = 6009,
    ID_DENIK = 6010,
    ID_PREDKONTACE = 6011,
    ID_STAV_POKLADEN_BANK = 6012,
    ID_POKLADNA = 6013,
    ID_BANKA = 6014,
    ID_VYSTAVENA = 6015,
    ID_PRIJATA = 6016,
    ID_POHLEDAVKA = 6017,
    ID_ZAVAZEK = 6018,
    ID_MAJETEK = 6019,
    ID_SKLAD = 6020,
    ID_INVENTURY = 6021,
    ID_FAUHRADY = 6022,
    ID_DATUM = 6023,
    ID_ODESLANE = 6024,
    ID_TEMPLATE_EDITOR = 6025,
    ID_DPH_DRUH = 6026,
    ID_DPH_PRIZNANI = 6027,
    ID_DPH_KH = 6028,
    ID_DPH_SH = 6029,
    ID_DPH_SEZNAM = 6030,
    ID_ULOZENE = 6031,
    ID_DP_PRIJMY_VYDAJE = 6032,
    ID_DP_MAJETEK_ZAVAZKY = 6033,
    ID_CHECK_VERSION = 6035,
    ID_JIZDY = 6036,
    ID_NAVIGATION = 6037,
};

// The splash screen while a firm database is opened; null when none shows.
extern wxSplashScreen* splash;

class rodoFrame : public wxFrame {
public:
    rodoFrame(wxFrame* parent, const wxString& title);
    ~rodoFrame() override;

    // Opens (or on the first run creates) the current firm; false ends the program.
    bool loadDatabase();
    // Rebuilds the navigation tree for the open firm and year.
    void createNavigation();
    // Adds the trip menu for years after 2017 and removes it for earlier ones.
    void createRemoveJizdy();
    // Selects the tree node of the page, which shows (and first creates) the page.
    void selectNavigation(NAVIGATION navigation);
    void updateStatusText();
    // The saved window rectangle moved and shrunk so that it lies on a display's work area.
    static wxRect keptOnScreen(const wxRect& saved);
    // Where a first start opens the window: centred on the primary display's work area,
    // four fifths of it but no less than the least size (as far as the area allows).
    static wxRect centredOnScreen(const wxSize& least);
    // Where the window opens: as saved and kept on the screen, or centred on a first start.
    wxRect placement() const { return m_placement; }
    // What the About box shows: name, version and the libraries' own versions.
    wxAboutDialogInfo aboutInfo() const;

    wxTreeCtrl* navigation() const { return m_tree; }
    kwBook* book() const { return m_book; }
    wxHtmlHelpController& help() { return m_help; }

    // Once shown, the window is put where it belongs, wherever the window manager put it.
    void OnShow(wxShowEvent& event);
    void OnQuit(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnNavigationChanged(wxTreeEvent& event);
    void OnNavigationClick(wxMouseEvent& event);
    void OnJizdy(wxCommandEvent& event);
    void OnModelUpdated(wxCommandEvent& event);
    void OnModelMsg(wxCommandEvent& event);
    // Page commands of the menus.
    void OnPageCommand(wxCommandEvent& event);
    void OnAddObdobi(wxCommandEvent& event);
    void OnChangeObdobi(wxCommandEvent& event);
    void OnDeleteObdobi(wxCommandEvent& event);
    void OnDatum(wxCommandEvent& event);
    void OnAbout(wxCommandEvent& event);
    void OnAdresar(wxCommandEvent& event);
    void OnTemplateEditor(wxCommandEvent& event);
    void OnPredkontace(wxCommandEvent& event);
    void OnFauhrady(wxCommandEvent& event);
    void OnInventury(wxCommandEvent& event);
    void OnDphDruh(wxCommandEvent& event);
    void OnDphSeznam(wxCommandEvent& event);
    void OnDphPriznani(wxCommandEvent& event);
    void OnDphKH(wxCommandEvent& event);
    void OnDphSH(wxCommandEvent& event);
    void OnUlozene(wxCommandEvent& event);
    void OnPrijmyVydaje(wxCommandEvent& event);
    void OnMajetekZavazky(wxCommandEvent& event);
    void OnCheckVersion(wxCommandEvent& event);
    void OnEditFirma(wxCommandEvent& event);
    // A command event whose integer is 0 comes from the firm delete: the
    // database is closed then, and giving up ends the program.
    void OnAddFirma(wxCommandEvent& event);
    void OnDeleteFirma(wxCommandEvent& event);
    void OnChangeFirma(wxCommandEvent& event);
    void OnZaloha(wxCommandEvent& event);
    void OnOdeslane(wxCommandEvent& event);
    void OnPreferences(wxCommandEvent& event);
    void OnStavPokladenBank(wxCommandEvent& event);
    // The balance of every cash register and bank account, each in its currency.
    wxString stavPokladenBank();
    void OnHelp(wxCommandEvent& event);
    void OnObnova(wxCommandEvent& event);

private:
    void buildMenus();
    // Before a filing: the code lists present (downloaded when the user agrees) and the
    // taxpayer filled in; false when the filing must not start.
    bool prepareFiling(const wxString& question);
    // Shows the page of the tree node, creating it on its first showing.
    void showPageOf(const wxTreeItemId& item);
    // Enables the items that follow the open firm: firm change, period delete, VAT.
    void updateMenuItems();
    void closeSplash();
    void showSplash();
    // Registers the firm files of the data folder, in the order of their names, the
    // first one current; files that hold no firm are left out.
    void registerFoundFirms();
    // The help book, its parsed cache kept in the data folder when it can be written.
    void addHelpBook();
    // Tells, once in the program's life, that the folder has no room left.
    void tellFolderFull(const wxString& folder);
    // Opens the current firm's file, or creates it afresh when it is missing.
    bool openCurrentFirm(const wxString& nazev, const wxString& ic);
    // Opens the current firm's existing file and fills the caches.
    bool openExistingFirm();
    // Creates the current firm's missing file with a firm of that name and IČ in this year.
    bool createFirmFile(const wxString& nazev, const wxString& ic);
    // Tells why the firm file could not be opened or created.
    void showOpenFailure();
    // Makes the year current with its payment term and number series; false, told, on failure.
    bool switchObdobi(int rok);
    // The open firm's file, as messages name it.
    wxString firmaPath() const;
    void endProgram();
    // At closing: a backup is offered when the last one is more than 14 days old.
    void offerBackup();

    wxAuiManager m_aui;
    wxTreeCtrl* m_tree;
    kwBook* m_book;
    DbModel* m_model;
    // True once a firm is open: only such a window's geometry is kept.
    bool m_loaded;
    wxRect m_placement;
    // True once the window stands at its placement, or when it opens maximised.
    bool m_placed = false;
    // Why creating a firm file failed after the model had it open; empty otherwise.
    wxString m_openFailure;
    bool m_folderFullTold = false;
    wxMenuItem* m_smazatObdobi;
    wxMenuItem* m_zmenitFirmu;
    wxMenuItem* m_dphDruh;
    wxMenuItem* m_dphPriznani;
    wxMenuItem* m_dphKH;
    wxMenuItem* m_dphSH;
    wxMenuItem* m_dphSeznam;
    wxMenuItem* m_ulozene;
    wxHtmlHelpController m_help;

    wxDECLARE_EVENT_TABLE();
};
