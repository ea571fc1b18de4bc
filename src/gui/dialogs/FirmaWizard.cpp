/*
 * Runs a three-page wizard that sets up a new firm: an introduction page, the firm page and the
 * year page. The introduction links forward only to the firm page, while the firm and year pages
 * link both ways. Pressing Finish on the year page calls createFirma while that page can still
 * veto the move. createFirma picks a database name, switches the settings to it and writes the
 * address, firm and year in one chain. If any step fails, discardNewFirma restores the name and
 * database that were current before. ShowPage and OnCancel adjust the toolkit's default Back and
 * Cancel behaviour.
 */
#include "gui/dialogs/FirmaWizard.h"

#include "gui/dialogs/FirmaFields.h"
#include "gui/dialogs/FirmaPage.h"
#include "gui/dialogs/ObdobiPage.h"
#include "gui/kwDialogs.h"
#include "gui/kwTextEntry.h"
#include "kwArt.h"
#include "kwPaths.h"
#include "kwSettings.h"
#include "kwutils.h"
#include "model/DbModel.h"

#include <wx/sizer.h>
#include <wx/splash.h>
#include <wx/stattext.h>

wxIMPLEMENT_DYNAMIC_CLASS(FirmaWizard, wxWizard);

wxBEGIN_EVENT_TABLE(FirmaWizard, wxWizard)
    EVT_WIZARD_PAGE_CHANGING(wxID_ANY, FirmaWizard::OnPageChanging)
    EVT_WIZARD_CANCEL(wxID_ANY, FirmaWizard::OnCancel)
wxEND_EVENT_TABLE()

FirmaWizard::FirmaWizard()
    : m_firstRun(false), m_success(false), m_uvod(nullptr), m_firmaPage(nullptr),
      m_obdobiPage(nullptr) {}

FirmaWizard::FirmaWizard(wxWindow* parent, bool firstRun)
    : wxWizard(parent, wxID_ANY, wxS("Průvodce přidáním firmy"), wxNullBitmap, wxDefaultPosition,
               wxDEFAULT_DIALOG_STYLE),
      m_firstRun(firstRun), m_success(false) {
    kwDialogs::distinctWizardKeys(this);
    kwTextEntry::watchWizard(this);
    m_uvod = new wxWizardPageSimple(this);
    new wxStaticText(m_uvod, wxID_ANY,
                     wxS("Průvodce Vás provede nastavením firmy\na účetního roku"), wxPoint(5, 5));
    m_firmaPage = new FirmaPage(this);
    m_obdobiPage = new ObdobiPage(this);

    // The firm page has no way back: the introduction is shown once.
    m_uvod->SetNext(m_firmaPage);
    m_firmaPage->SetNext(m_obdobiPage);
    m_obdobiPage->SetPrev(m_firmaPage);

    // Every page goes into the page-area sizer so the wizard sizes that area to fit the largest
    // page.
    GetPageAreaSizer()->Add(m_uvod, 0, 0, 0);
    GetPageAreaSizer()->Add(m_firmaPage, 0, 0, 0);
    GetPageAreaSizer()->Add(m_obdobiPage, 0, 0, 0);
}

FirmaWizard::~FirmaWizard() = default;

wxWizardPage* FirmaWizard::GetFirstPage() const { return m_uvod; }

bool FirmaWizard::ShowPage(wxWizardPage* page, bool goingForward) {
    // The base class switches pages first, so GetCurrentPage already returns the new page when
    // Back's state is set.
    const bool shown = wxWizard::ShowPage(page, goingForward);
    wxWindow* back = FindWindow(wxID_BACKWARD);
    // On the firm page GetPrev is null, so Back is disabled; on the year page it returns the firm
    // page, so Back is enabled.
    if (back && GetCurrentPage()) back->Enable(GetCurrentPage()->GetPrev() != nullptr);
    return shown;
}

Firma FirmaWizard::getFirma() const { return m_firmaPage->getFirma(); }

Adresa FirmaWizard::getAdresa() const { return m_firmaPage->getAdresa(); }

Obdobi FirmaWizard::getObdobi() const { return Obdobi(m_obdobiPage->getRok(), true); }

void FirmaWizard::OnPageChanging(wxWizardEvent& event) {
    // The toolkit ends the modal run before it announces the finish, so the firm is
    // created while the last page can still refuse to be left.
    if (event.GetPage() != m_obdobiPage || !event.GetDirection()) {
        event.Skip();
        return;
    }
    // The veto keeps the year page open, so the user can correct the data and press Finish again.
    if (!createFirma()) event.Veto();
}

bool FirmaWizard::createFirma() {
    kwSettings* settings = kwSettings::instance();
    DbModel* model = DbModel::instance();
    const Firma firma = getFirma();
    const Obdobi obdobi = getObdobi();
    const wxString dbname = kwutils::getUniqueDbName();
    // Nothing has been changed yet at this point, so refusing here needs no cleanup.
    if (dbname.empty()) {
        kwDialogs::error(this, wxS("Pro novou firmu nelze vytvořit soubor databáze."));
        return false;
    }

    // Without a timeout, the splash stays up until the Destroy call below, which runs after both
    // success and failure.
    auto* splash = new wxSplashScreen(
        kwArt::splash(), wxSPLASH_CENTRE_ON_SCREEN | wxSPLASH_NO_TIMEOUT, 0, nullptr, wxID_ANY,
        wxDefaultPosition, wxDefaultSize, wxSIMPLE_BORDER | wxFRAME_NO_TASKBAR | wxSTAY_ON_TOP);
    // Yielding lets the splash paint before the database work blocks the event loop.
    wxYield();

    // The current name is read before setDbname replaces it, so discardNewFirma can put it back.
    const wxString previous = settings->dbname();
    // On the first run there is no open database to close.
    if (!m_firstRun) model->closeDatabase();
    settings->setDbname(dbname);
    // The && chain stops at the first failing step. For example, if setFirma fails, addObdobi and
    // setCurrentRok never run and ok is false.
    const bool ok = model->newDatabase() && model->addAdresa(getAdresa()) &&
                    model->setFirma(firma) && model->addObdobi(obdobi) &&
                    model->setCurrentRok(obdobi.rok());
    if (ok) {
        settings->addDbnamePair(dbname, FirmaFields::label(firma.nazev(), firma.ic()));
        m_success = true;
    } else {
        discardNewFirma(dbname, previous);
    }
    splash->Destroy();

    // The error appears only after the splash is gone, because the splash stays on top of other
    // windows.
    if (!ok) kwDialogs::error(this, wxS("Firmu se nepodařilo založit."));
    return ok;
}

void FirmaWizard::discardNewFirma(const wxString& dbname, const wxString& previous) {
    DbModel* model = DbModel::instance();
    model->closeDatabase();
    const wxString path = kwPaths::userDataDir() + "/" + dbname;
    // The file is removed only if it exists, because newDatabase may have failed before creating
    // it.
    if (wxFileExists(path)) wxRemoveFile(path);
    // The previous name is restored before the reopen below.
    kwSettings::instance()->setDbname(previous);
    // On the first run, or when no name was set before, there is no earlier firm to reopen.
    if (m_firstRun || previous.empty()) return;
    // The caches may already hold the new firm and year.
    if (model->openDatabase()) model->fillData();
}

void FirmaWizard::OnCancel(wxWizardEvent& event) {
    // Outside the first run, Cancel closes the wizard without asking; on the first run, answering
    // No vetoes it.
    if (m_firstRun &&
        !kwDialogs::askYesNo(this, wxS("Opravdu chcete ukončit průvodce?\n(Aplikace se ukončí)")))
        event.Veto();
}
