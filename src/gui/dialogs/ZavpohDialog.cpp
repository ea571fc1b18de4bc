#include "gui/dialogs/ZavpohDialog.h"

#include "gui/DphSouhrnCtrl.h"
#include "gui/ValueCtrl.h"
#include "gui/ZpPolozkaCtrl.h"
#include "gui/dialogs/BankyDialog.h"
#include "gui/dialogs/DownloadIcon.h"
#include "gui/dialogs/FauhradaDialog.h"
#include "gui/dialogs/KontaktyDialog.h"
#include "gui/dialogs/PokladnyDialog.h"
#include "gui/dialogs/PolozkaDialog.h"
#include "gui/dialogs/PredkontacesDialog.h"
#include "gui/dialogs/ToolIcons.h"
#include "gui/kwDialogs.h"
#include "gui/kwDokladForm.h"
#include "gui/kwFormGrid.h"
#include "gui/kwMenaChoice.h"
#include "gui/kwRecordData.h"
#include "kwClock.h"
#include "kwSettings.h"
#include "kwToolBar.h"
#include "kwutils.h"
#include "model/DbModel.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/gbsizer.h>
#include <wx/menu.h>
#include <wx/numdlg.h>
#include <wx/numformatter.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <memory>

wxIMPLEMENT_DYNAMIC_CLASS(ZavpohDialog, wxDialog);

namespace {

const int KURZ_DESETINNA_MISTA = 6;

bool sameAmount(double a, double b) { return kwutils::isSameDouble(a, b, 1e-12, 1e-8); }

} // namespace

ZavpohDialog::ZavpohDialog()
    : m_zavpohId(-1), m_mode(MODE_NEW), m_zapsan(true), m_zavazek(false), m_platce(false),
      m_pausal(false), m_selected(-1), m_kurzValue(1.0), m_sizer(nullptr), m_popis(nullptr),
      m_cislo(nullptr), m_vs(nullptr), m_uhrada(nullptr), m_addUhrada(nullptr),
      m_bankaPokladna(nullptr), m_selectBankaPokladna(nullptr), m_predkontace(nullptr),
      m_selectPredkontace(nullptr), m_pausalChoice(nullptr), m_pausalAdd(nullptr),
      m_vystaveni(nullptr), m_duzp(nullptr), m_dppd(nullptr), m_dphDruh(nullptr),
      m_selectDphDruh(nullptr), m_splatnost(nullptr), m_mena(nullptr), m_kurzLabel(nullptr),
      m_kurz(nullptr), m_kurzDownload(nullptr), m_celkem(nullptr), m_zaokrouhlit(nullptr),
      m_toolBar(nullptr), m_polozkyList(nullptr), m_dphGrid(nullptr) {}

ZavpohDialog::ZavpohDialog(bool zavazek, wxWindow* parent) : ZavpohDialog() {
    Create(parent, wxID_ANY, wxEmptyString);
    m_mode = MODE_NEW;
    m_zavazek = zavazek;
    DbModel* model = DbModel::instance();
    m_zavpohId = model->getLastId("zavpoh");
    m_platce = model->isFirmaPlatce();
    m_pausal = !m_zavazek && model->isFirmaPausal();
    const wxDateTime datum = kwSettings::instance()->datum();
    // The row exists while the editor is open, so that lines can name it; the list pages
    // are told of it only when OK stores it.
    m_zapsan = model->addZavPoh(ZavPoh(m_zavpohId, 0, wxEmptyString, 0.0, wxEmptyString,
                                       wxEmptyString, 1, -1, -1, 1, 1, model->currentRok(),
                                       m_zavazek, m_platce, datum, datum, datum, datum, -1, 1.0, 0),
                                false);
    createControls();
    updateData();
    TransferDataToWindow();
    fitDialog();
    SetTitle(m_zavazek ? wxS("Závazek") : wxS("Pohledávka"));
}

ZavpohDialog::ZavpohDialog(int id, wxWindow* parent, int mode) : ZavpohDialog() {
    Create(parent, wxID_ANY, wxEmptyString);
    m_zavpohId = id;
    m_mode = mode;
    DbModel* model = DbModel::instance();
    const ZavPoh zavpoh = model->getZavPoh(id);
    if (zavpoh.isValid()) {
        m_zavazek = zavpoh.zavazek();
        m_platce = zavpoh.platce();
    }
    m_pausal = !m_zavazek && model->isFirmaPausal();
    m_polozkyOpen = model->fapolozkyByZavpohId(id);
    createControls();
    fillControls();
    updateData();
    TransferDataToWindow();
    fitDialog();
    SetTitle(m_zavazek ? wxS("Závazek") : wxS("Pohledávka"));
}

int ZavpohDialog::ShowModal() {
    if (!m_zapsan) {
        kwDialogs::error(GetParent(), m_zavazek ? wxS("Závazek se nepodařilo založit.")
                                                : wxS("Pohledávku se nepodařilo založit."));
        SetReturnCode(wxID_CANCEL);
        return wxID_CANCEL;
    }
    return wxDialog::ShowModal();
}

// ---- layout -------------------------------------------------------------------------------

void ZavpohDialog::createControls() {
    m_sizer = new wxBoxSizer(wxVERTICAL);
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    columns->Add(createZavpohGrid(), 0, wxALL, 5);
    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(createKontaktGrid(), 0, wxALL, 5);
    if (m_platce) {
        createDphGrid();
        right->Add(m_dphGrid, 0, wxALL, 5);
    }
    columns->Add(right, 0, wxALL, 5);
    columns->Add(createPolozkyGrid(), 0, wxALL | wxEXPAND, 5);
    m_sizer->Add(columns, 0, wxALL, 5);

    auto* buttons = new wxStdDialogButtonSizer();
    buttons->AddButton(new wxButton(this, wxID_OK));
    buttons->AddButton(new wxButton(this, wxID_CANCEL));
    buttons->Realize();
    m_sizer->Add(buttons, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    SetSizer(m_sizer);
}

wxGridBagSizer* ZavpohDialog::createZavpohGrid() {
    DbModel* model = DbModel::instance();
    kwSettings* settings = kwSettings::instance();
    const int rok = model->currentRok();
    const wxDateTime datum = settings->datum();
    const wxDateTime rokOd(1, wxDateTime::Jan, rok);
    const wxDateTime rokDo(31, wxDateTime::Dec, rok);
    // Tax and due dates may run a month into the neighbouring years.
    const wxDateTime okoliOd(1, wxDateTime::Dec, rok - 1);
    const wxDateTime okoliDo(31, wxDateTime::Jan, rok + 1);

    auto* grid = new wxGridBagSizer(5, 5);
    grid->SetEmptyCellSize(wxSize(0, 0));
    kwFormGrid rows(this, grid);

    rows.label(wxS("Popis"));
    m_popis = rows.text("popis");
    rows.wide(m_popis);
    rows.label(wxS("Číslo"));
    m_cislo = rows.text("cislo");
    rows.wide(m_cislo);
    rows.label(wxS("Variabilní symbol"));
    m_vs = rows.text("vs");
    rows.wide(m_vs);

    rows.label(wxS("Forma úhrady"));
    m_uhrada = new wxChoice(this, ID_ZAVPOH_UHRADA, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0,
                            wxDefaultValidator, "uhrada");
    const kwFaUhradaArray uhrady = model->fauhrady();
    for (size_t i = 0; i < uhrady.GetCount(); ++i)
        m_uhrada->Append(uhrady[i].uhrada(), new kwRecordData<FaUhrada>(uhrady[i]));
    if (!uhrady.IsEmpty()) m_uhrada->SetSelection(0);
    m_addUhrada = rows.dots(ID_ZAVPOH_ADD_UHRADA, wxS("Přidat úhradu"));
    m_addUhrada->SetName("adduhrada");
    rows.withButton(m_uhrada, m_addUhrada);

    rows.label(m_zavazek ? wxS("Uhradit z") : wxS("Uhradit na"));
    m_bankaPokladna = rows.text("bankapokladna");
    m_selectBankaPokladna = rows.dots(ID_ZAVPOH_BANKAPOKLADNA, wxEmptyString);
    rows.withButton(m_bankaPokladna, m_selectBankaPokladna);

    rows.label(wxS("Předkontace"));
    m_predkontace = rows.text("predkontace");
    m_selectPredkontace = rows.dots(ID_ZAVPOH_PREDKONTACE, wxS("Vyberte předkontaci"));
    rows.withButton(m_predkontace, m_selectPredkontace);

    if (m_pausal) {
        rows.label(wxS("Paušální výdaj %"));
        m_pausalChoice = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr,
                                      0, wxDefaultValidator, "pausal");
        for (const char* hodnota : {"80", "60", "40", "30", "0"})
            m_pausalChoice->Append(hodnota);
        m_pausalChoice->SetSelection(1);
        m_pausalAdd = rows.dots(ID_ZAVPOH_PAUSAL_ADD, wxS("Přidat hodnotu paušálních výdajů"));
        rows.withButton(m_pausalChoice, m_pausalAdd);
    }

    rows.label(wxS("Datum vystavení"));
    m_vystaveni =
        kwDokladForm::newDatePicker(this, ID_ZAVPOH_VYSTAVENI, datum, rokOd, rokDo, "vystaveni");
    rows.wide(m_vystaveni);
    if (m_platce) {
        rows.label(wxS("Datum usk.zdan.plnění"));
        m_duzp = kwDokladForm::newDatePicker(this, ID_ZAVPOH_DUZP, datum, okoliOd, okoliDo, "duzp");
        rows.wide(m_duzp);
        if (m_zavazek) {
            rows.label(wxS("Datum povinnosti přiznat daň"));
            m_dppd =
                kwDokladForm::newDatePicker(this, ID_ZAVPOH_DPPD, datum, okoliOd, okoliDo, "dppd");
            rows.wide(m_dppd);
        }
        rows.label(wxS("Členění DPH"));
        m_dphDruh = rows.text("dphdruh");
        m_selectDphDruh = rows.dots(ID_ZAVPOH_DPHDRUH, wxS("Vyberte členění DPH"));
        rows.withButton(m_dphDruh, m_selectDphDruh);
    }
    rows.label(wxS("Datum splatnosti"));
    m_splatnost =
        kwDokladForm::newDatePicker(this, wxID_ANY, datum + wxDateSpan::Days(settings->splatnost()),
                                    okoliOd, okoliDo, "splatnost");
    rows.wide(m_splatnost);

    rows.label(wxS("Měna"));
    m_mena = new kwMenaChoice(this, ID_ZAVPOH_MENA);
    m_mena->SetName("mena");
    rows.wide(m_mena);

    if (m_platce) {
        m_kurzLabel = rows.label(wxS("Kurz"));
        m_kurz =
            new ValueCtrl(this, ID_ZAVPOH_KURZ, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                          wxTE_RIGHT, ValueCtrl::validator(&m_kurzValue, KURZ_DESETINNA_MISTA));
        m_kurz->SetName("kurz");
        m_kurzDownload = kwDokladForm::newIconButton(this, ID_ZAVPOH_KURZ_DOWNLOAD, download_xpm);
        m_kurzDownload->SetToolTip(wxS("Stáhnout kurz z webu ČNB"));
        m_kurzDownload->SetName("kurzdownload");
        rows.withButton(m_kurz, m_kurzDownload);
    }

    wxStaticText* celkemLabel = rows.label(wxS("Celkem"));
    celkemLabel->SetFont(celkemLabel->GetFont().Bold());
    m_celkem = new wxStaticText(this, wxID_ANY, kwutils::czechAmount(0.0), wxDefaultPosition,
                                wxDefaultSize, 0, "celkem");
    m_celkem->SetFont(m_celkem->GetFont().Bold());
    rows.wide(m_celkem);

    m_zaokrouhlit = new wxButton(this, ID_ZAVPOH_ZAOKROUHLIT, wxS("Zaokrouhlit"));
    m_zaokrouhlit->SetName("zaokrouhlit");
    m_zaokrouhlit->Disable();
    rows.wide(m_zaokrouhlit);

    const wxString series = rada();
    m_cislo->ChangeValue(model->getCisloDokladu(series));
    m_vs->ChangeValue(
        wxString::Format("%d", rok) +
        kwutils::fillByZeroes(wxString::Format("%d", model->getRadaCislo(series)), 6));

    if (m_mode == MODE_NEW) {
        fillMena();
        showhideKurz();
    }
    return grid;
}

wxStaticBoxSizer* ZavpohDialog::createKontaktGrid() {
    return m_kontakt.create(this, wxS("Protistrana"), ID_ZAVPOH_KONTAKT, ID_ZAVPOH_CLEAR_KONTAKT);
}

void ZavpohDialog::createDphGrid() {
    m_dphGrid = new DphSouhrnCtrl(this, wxID_ANY);
    m_dphGrid->SetName("dphsouhrn");
}

wxStaticBoxSizer* ZavpohDialog::createPolozkyGrid() {
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, wxS("Položky"));
    wxWindow* parent = box->GetStaticBox();
    auto* inner = new wxBoxSizer(wxVERTICAL);

    m_toolBar = new kwToolBar(parent);
    m_toolBar->SetName("polozkytools");
    auto addTool = [&](int id, const char* const* xpm, const wxString& help) {
        m_toolBar->AddTool(id, wxEmptyString, wxBitmap(xpm), wxBitmap(kwutils::GreyScaledIcon(xpm)),
                           wxITEM_NORMAL, help, wxEmptyString);
    };
    addTool(ID_ZAVPOH_ADD_POLOZKA, add_xpm, wxS("Přidat položku"));
    addTool(ID_ZAVPOH_EDIT_POLOZKA, edit_xpm, wxS("Upravit položku"));
    addTool(ID_ZAVPOH_DELETE_POLOZKA, delete_xpm, wxS("Smazat položku"));
    m_toolBar->Realize();
    inner->Add(m_toolBar, 0, wxEXPAND | wxALL, 5);

    m_polozkyList = new ZpPolozkaCtrl(this, parent, ID_ZAVPOH_POLOZKY);
    m_polozkyList->SetName("polozky");
    m_polozkyList->CreateColumns();
    enablePolozkyTools();
    inner->Add(m_polozkyList, 1, wxEXPAND | wxALL, 5);

    box->Add(inner, 1, wxEXPAND);
    return box;
}

void ZavpohDialog::fitDialog() {
    m_sizer->Fit(this);
    m_sizer->SetSizeHints(this);
}

// ---- filling ------------------------------------------------------------------------------

void ZavpohDialog::fillControls() {
    DbModel* model = DbModel::instance();
    const ZavPoh zavpoh = model->getZavPoh(m_zavpohId);
    if (zavpoh.isValid()) {
        m_popis->ChangeValue(zavpoh.popis());
        m_cislo->ChangeValue(zavpoh.cislo());
        m_vs->ChangeValue(zavpoh.vs());

        bool pokladnou = true;
        for (unsigned int n = 0; n < m_uhrada->GetCount(); ++n) {
            const FaUhrada uhrada = kwRecordData<FaUhrada>::of(m_uhrada, static_cast<int>(n));
            if (uhrada.id() != zavpoh.uhradaid()) continue;
            pokladnou = uhrada.pokladnou();
            m_uhrada->SetSelection(static_cast<int>(n));
            break;
        }
        m_bankaPokladna->ChangeValue(pokladnou ? model->getPokladnaZkratka(zavpoh.pokladnaid())
                                               : model->getBankaZkratka(zavpoh.bankaid()));
        m_predkontace->ChangeValue(model->hasPredkontace(zavpoh.predkontaceid())
                                       ? model->getPredkontace(zavpoh.predkontaceid()).zkratka()
                                       : wxString());
        kwDokladForm::showDate(m_vystaveni, zavpoh.vystaveni());
        if (m_platce) {
            kwDokladForm::showDate(m_duzp, zavpoh.duzp());
            if (m_zavazek) kwDokladForm::showDate(m_dppd, zavpoh.dppd());
            m_dphDruh->ChangeValue(model->hasDphDruh(zavpoh.dphdruhid())
                                       ? model->getDphDruh(zavpoh.dphdruhid()).zkratka()
                                       : wxString());
        }
        m_kurzValue = m_platce ? zavpoh.kurz() : 1.0;
        kwDokladForm::showDate(m_splatnost, zavpoh.splatnost());

        const Kontakt kontakt = model->getKontakt(zavpoh.protistranaid());
        const Adresa adresa = model->getAdresa(kontakt.isValid() ? kontakt.adresaid() : -1);
        if (kontakt.isValid() && adresa.isValid()) m_kontakt.fill(kontakt, adresa);
        if (zavpoh.protistranaid() != 0) enableDisableKontakt();

        if (m_pausalChoice) {
            const wxString hodnota = wxString::Format("%d", zavpoh.pausal());
            if (!m_pausalChoice->SetStringSelection(hodnota)) addPausal(hodnota);
        }
    }
    fillMena();
    if (m_kurz && DbModel::instance()->hasKurz(m_mena->selectedMena().kod(), datumDph()))
        m_kurzDownload->Disable();
    showhideKurz();
}

void ZavpohDialog::fillMena() {
    DbModel* model = DbModel::instance();
    kwMenaArray meny;
    if (m_mode == MODE_NEW) {
        // A register or account kept in a foreign currency decides the document's currency.
        const wxString zkratka = m_bankaPokladna->GetValue();
        const int menaid = selectedUhrada().pokladnou() ? model->getPokladna(zkratka).menaid()
                                                        : model->getBanka(zkratka).menaid();
        if (menaid != -1 && menaid != 1 && model->hasMena(menaid)) meny.Add(model->getMena(menaid));
    } else {
        const ZavPoh zavpoh = model->getZavPoh(m_zavpohId);
        if (zavpoh.isValid() && model->hasMena(zavpoh.menaid()))
            meny.Add(model->getMena(zavpoh.menaid()));
    }
    if (meny.IsEmpty()) meny = model->meny();
    m_mena->setMeny(meny);
    if (m_mena->GetCount() > 0) m_mena->SetSelection(0);
}

void ZavpohDialog::showhideKurz() {
    if (!m_kurz) return;
    const bool cizi = getMenaId() != 1;
    m_kurzLabel->Show(cizi);
    m_kurz->Show(cizi);
    m_kurzDownload->Show(cizi);
    if (GetSizer()) {
        m_sizer->Layout();
        m_sizer->Fit(this);
    }
}

int ZavpohDialog::getMenaId() const { return m_mena->selectedMena().id(); }

int ZavpohDialog::getMenaId(unsigned int n) const { return m_mena->mena(n).id(); }

void ZavpohDialog::enableDisableKontakt() { m_kontakt.toggle(); }

void ZavpohDialog::addPausal(const wxString& hodnota) {
    wxArrayString hodnoty = m_pausalChoice->GetStrings();
    hodnoty.Add(hodnota);
    // Text order, not numeric: "100" comes between "30" and "0".
    hodnoty.Sort(true);
    m_pausalChoice->Set(hodnoty);
    m_pausalChoice->SetStringSelection(hodnota);
}

// ---- state ---------------------------------------------------------------------------------

wxString ZavpohDialog::rada() const { return m_zavazek ? "ZA" : "PO"; }

FaUhrada ZavpohDialog::selectedUhrada() const {
    return kwRecordData<FaUhrada>::of(m_uhrada, m_uhrada->GetSelection());
}

wxDateTime ZavpohDialog::datumDph() const {
    if (!m_platce) return m_vystaveni->GetValue();
    return m_zavazek ? m_dppd->GetValue() : m_duzp->GetValue();
}

int ZavpohDialog::pausal() const {
    return m_pausalChoice ? wxAtoi(m_pausalChoice->GetStringSelection()) : 0;
}

bool ZavpohDialog::isEdited() {
    if (m_mode != MODE_EDIT) return false;
    DbModel* model = DbModel::instance();
    if (!model->someUhradaForZavpoh(m_zavpohId)) return false;
    const FaUhrada uhrada = selectedUhrada();
    const ZavPoh zavpoh = model->getZavPoh(m_zavpohId);
    if (m_cislo->GetValue() != zavpoh.cislo()) return true;
    if (getMenaId() != zavpoh.menaid()) return true;
    if (uhrada.id() != zavpoh.uhradaid()) return true;
    const wxString zkratka = m_bankaPokladna->GetValue();
    if (uhrada.pokladnou() ? model->getPokladnaIdByZkratka(zkratka) != zavpoh.pokladnaid()
                           : model->getBankaIdByZkratka(zkratka) != zavpoh.bankaid())
        return true;
    if (model->getPredkontaceIdByZkratka(m_predkontace->GetValue()) != zavpoh.predkontaceid())
        return true;
    if (!kwDokladForm::sameDay(m_vystaveni->GetValue(), zavpoh.vystaveni())) return true;
    if (m_platce) {
        if (!kwDokladForm::sameDay(datumDph(), m_zavazek ? zavpoh.dppd() : zavpoh.duzp()))
            return true;
        if (model->getDphDruhIdByZkratka(m_dphDruh->GetValue()) != zavpoh.dphdruhid()) return true;
    }
    if (pausal() != zavpoh.pausal()) return true;
    if (!sameAmount(m_kurzValue, zavpoh.kurz())) return true;
    return !sameAmount(kwDokladForm::sumCelkem(m_polozky),
                       kwDokladForm::sumCelkem(m_polozkyOpen)) ||
           !sameAmount(kwDokladForm::sumDph(m_polozky), kwDokladForm::sumDph(m_polozkyOpen));
}

// ---- lines ---------------------------------------------------------------------------------

void ZavpohDialog::updateData() {
    const long before = m_polozkyList->GetItemCount();
    m_polozky = DbModel::instance()->fapolozkyByZavpohId(m_zavpohId);
    const long count = static_cast<long>(m_polozky.GetCount());
    m_polozkyList->SetItemCount(count);
    m_zaokrouhlit->Disable();
    if (count > 0) {
        if (m_selected < 0 || m_selected >= count) {
            m_selected = 0;
            m_polozkyList->SetItemState(0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                                        wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        }
        if (before > count)
            m_polozkyList->Refresh();
        else
            m_polozkyList->RefreshItems(0, count - 1);
        if (m_popis->GetValue().empty()) m_popis->ChangeValue(m_polozky[0].popis());
        for (long i = 0; i < count; ++i) {
            if (m_polozky[i].zaokrouhleni()) continue;
            m_zaokrouhlit->Enable();
            break;
        }
    } else {
        m_polozkyList->Refresh();
    }
    enablePolozkyTools();
    m_celkem->SetLabel(kwutils::czechAmount(kwDokladForm::sumCelkem(m_polozky)));
    updateDph();
}

void ZavpohDialog::updateDph() {
    if (!m_platce || !m_dphGrid) return;
    m_dphGrid->fill(DbModel::instance()->dphsazby(), m_polozky, m_kurzValue);
}

bool ZavpohDialog::isZaokrouhleni(long row) const {
    return row >= 0 && row < static_cast<long>(m_polozky.GetCount()) &&
           m_polozky[row].zaokrouhleni();
}

void ZavpohDialog::enablePolozkyTools() {
    const bool vybrana = m_selected != -1 && m_selected < static_cast<long>(m_polozky.GetCount());
    m_toolBar->EnableTool(ID_ZAVPOH_EDIT_POLOZKA, vybrana && !isZaokrouhleni(m_selected));
    m_toolBar->EnableTool(ID_ZAVPOH_DELETE_POLOZKA, vybrana);
}

wxString ZavpohDialog::getPolozkaText(long row, long column) const {
    if (row < 0 || row >= static_cast<long>(m_polozky.GetCount()) || column > 4) return wxString();
    return FaPolozkaCtrl::polozkaText(m_polozky[row], column);
}

int ZavpohDialog::getPolozkaImage(long, long) const { return -1; }

wxMenu* ZavpohDialog::createPolozkyMenu() const {
    auto* menu = new wxMenu;
    menu->Append(ID_ZAVPOH_ADD_POLOZKA, wxS("Nová položka"));
    if (m_selected != -1) {
        menu->AppendSeparator();
        if (!isZaokrouhleni(m_selected))
            menu->Append(ID_ZAVPOH_EDIT_POLOZKA, wxS("Upravit položku"));
        menu->Append(ID_ZAVPOH_DELETE_POLOZKA, wxS("Smazat položku"));
    }
    return menu;
}

void ZavpohDialog::OnPolozkaRightClick(wxListEvent& event) {
    m_selected = event.GetIndex();
    enablePolozkyTools();
    std::unique_ptr<wxMenu> menu(createPolozkyMenu());
    m_polozkyList->PopupMenu(menu.get(), event.GetPoint());
}

void ZavpohDialog::OnPolozkaActivated(wxListEvent& event) {
    m_selected = event.GetIndex();
    enablePolozkyTools();
    editPolozka(m_selected);
}

void ZavpohDialog::OnPolozkaSelected(wxListEvent& event) {
    m_selected = event.GetIndex();
    enablePolozkyTools();
}

void ZavpohDialog::OnPolozkaDeselected(wxListEvent&) {
    m_selected = -1;
    enablePolozkyTools();
}

void ZavpohDialog::OnAddPolozka(wxCommandEvent&) {
    PolozkaDialog dialog(-1, m_zavpohId, this, m_platce, datumDph());
    if (dialog.ShowModal() == wxID_OK) updateData();
}

void ZavpohDialog::OnEditPolozka(wxCommandEvent&) { editPolozka(m_selected); }

void ZavpohDialog::editPolozka(long row) {
    if (row < 0 || row >= static_cast<long>(m_polozky.GetCount()) || isZaokrouhleni(row)) return;
    PolozkaDialog dialog(this, m_polozky[row].id(), m_platce, kwClock::now(), datumDph());
    if (dialog.ShowModal() == wxID_OK) updateData();
}

void ZavpohDialog::OnDeletePolozka(wxCommandEvent&) {
    if (m_selected < 0 || m_selected >= static_cast<long>(m_polozky.GetCount())) return;
    const FaPolozka polozka = m_polozky[m_selected];
    if (!kwDialogs::ask(this,
                        wxString::Format(wxS("Opravdu smazat položku:\n%s?"), polozka.popis())))
        return;
    if (!DbModel::instance()->deleteFaPolozka(polozka.id()))
        kwDialogs::error(this, wxS("Položku se nepodařilo smazat."));
    updateData();
}

void ZavpohDialog::OnZaokrouhlit(wxCommandEvent&) {
    DbModel* model = DbModel::instance();
    FaPolozka radek;
    if (!kwDokladForm::zaokrouhleni(m_polozky, m_platce, selectedUhrada().pokladnou(), datumDph(),
                                    radek)) {
        kwDialogs::info(this, wxS("Zaokrouhlení není potřeba"), wxICON_EXCLAMATION);
        if (model->hasFaPolozka(radek.id()) && !model->deleteFaPolozka(radek.id()))
            kwDialogs::error(this, wxS("Zaokrouhlení se nepodařilo smazat."));
        updateData();
        return;
    }
    radek.setZavpohid(m_zavpohId);
    const bool ok =
        model->hasFaPolozka(radek.id()) ? model->editFaPolozka(radek) : model->addFaPolozka(radek);
    if (!ok) kwDialogs::error(this, wxS("Zaokrouhlení se nepodařilo uložit."));
    updateData();
}

// ---- header commands ---------------------------------------------------------------------

void ZavpohDialog::OnChoiceUhrada(wxCommandEvent&) {
    DbModel* model = DbModel::instance();
    const wxString zkratka = m_bankaPokladna->GetValue();
    if (selectedUhrada().pokladnou() ? !model->hasPokladna(zkratka) : !model->hasBanka(zkratka))
        m_bankaPokladna->Clear();
    if (m_mena->GetCount() != 1) return;
    fillMena();
    wxCommandEvent mena(wxEVT_CHOICE, ID_ZAVPOH_MENA);
    mena.SetInt(0);
    OnChoiceMena(mena);
}

void ZavpohDialog::OnAddUhrada(wxCommandEvent&) {
    FauhradaDialog dialog(this);
    if (dialog.ShowModal() != wxID_OK) return;
    const FaUhrada uhrada = DbModel::instance()->getLastFaUhrada();
    if (!uhrada.isValid()) return;
    m_uhrada->Append(uhrada.uhrada(), new kwRecordData<FaUhrada>(uhrada));
    m_uhrada->SetSelection(static_cast<int>(m_uhrada->GetCount()) - 1);
    wxCommandEvent event(wxEVT_CHOICE, ID_ZAVPOH_UHRADA);
    OnChoiceUhrada(event);
}

void ZavpohDialog::OnSelectBankaPokladna(wxCommandEvent&) {
    DbModel* model = DbModel::instance();
    wxString zkratka;
    if (selectedUhrada().pokladnou()) {
        PokladnyDialog dialog(this, true);
        if (dialog.ShowModal() != wxID_OK) return;
        zkratka = model->getPokladnaZkratka(static_cast<int>(dialog.selectedID()));
    } else {
        BankyDialog dialog(this, true);
        if (dialog.ShowModal() != wxID_OK) return;
        zkratka = model->getBankaZkratka(static_cast<int>(dialog.selectedID()));
    }
    m_bankaPokladna->ChangeValue(zkratka);
    fillMena();
    wxCommandEvent mena(wxEVT_CHOICE, ID_ZAVPOH_MENA);
    mena.SetInt(0);
    OnChoiceMena(mena);
}

void ZavpohDialog::OnSelectPredkontace(wxCommandEvent&) {
    PredkontacesDialog dialog(this, true,
                              m_zavazek ? PredkontacesDialog::vydaje : PredkontacesDialog::prijmy);
    if (dialog.ShowModal() != wxID_OK) return;
    DbModel* model = DbModel::instance();
    const int id = static_cast<int>(dialog.selectedID());
    m_predkontace->ChangeValue(model->hasPredkontace(id) ? model->getPredkontace(id).zkratka()
                                                         : wxString());
}

void ZavpohDialog::OnSelectDphDruh(wxCommandEvent&) {
    // The VAT-kind picker comes with the list of VAT kinds.
}

void ZavpohDialog::OnSelectKontakt(wxCommandEvent&) {
    KontaktyDialog dialog(this, true);
    if (dialog.ShowModal() != wxID_OK) return;
    DbModel* model = DbModel::instance();
    const Kontakt kontakt = model->getKontakt(static_cast<int>(dialog.selectedID()));
    const Adresa adresa = model->getAdresa(kontakt.isValid() ? kontakt.adresaid() : -1);
    if (kontakt.isValid() && adresa.isValid()) m_kontakt.fill(kontakt, adresa);
    enableDisableKontakt();
}

void ZavpohDialog::OnClearKontakt(wxCommandEvent&) {
    m_kontakt.clear();
    enableDisableKontakt();
}

void ZavpohDialog::obnovKurz(const wxString& kod, const wxDateTime& datum) {
    DbModel* model = DbModel::instance();
    m_kurzDownload->Enable(!model->hasKurz(kod, datum));
    m_kurzValue = model->getKurz(kod, datum).hodnota();
}

void ZavpohDialog::showKurz() {
    if (m_kurz) m_kurz->showValue();
}

bool ZavpohDialog::isKurzShown() const {
    return m_kurz->GetValue() ==
           wxNumberFormatter::ToString(m_kurzValue, KURZ_DESETINNA_MISTA,
                                       wxNumberFormatter::Style_WithThousandsSep);
}

void ZavpohDialog::OnChoiceMena(wxCommandEvent& event) {
    if (!m_kurz) return;
    const Mena mena = m_mena->mena(static_cast<unsigned int>(event.GetInt()));
    if (mena.id() == 1)
        m_kurzValue = 1.0;
    else
        obnovKurz(mena.kod(), datumDph());
    showKurz();
    showhideKurz();
    updateDph();
    Layout();
    m_sizer->Fit(this);
}

void ZavpohDialog::OnKurzChanged(wxCommandEvent&) {
    // Showing the value writes the field too; only a text the user changed is read back, so
    // that a stored rate does not come back rounded to the field's decimals.
    if (!m_kurz || isKurzShown()) return;
    m_kurz->readValue();
    updateDph();
}

void ZavpohDialog::OnKurzDownload(wxCommandEvent&) {
    if (!m_kurz) return;
    DbModel* model = DbModel::instance();
    const wxString kod = m_mena->selectedMena().kod();
    const wxDateTime datum = datumDph();
    if (model->hasKurz(kod, datum)) return;
    kwutils::kurzyDownload(datum);
    m_kurzDownload->Disable();
    m_kurzValue = model->getKurz(kod, datum).hodnota();
    showKurz();
    updateDph();
}

void ZavpohDialog::OnVystaveniChanged(wxDateEvent&) {
    const wxDateTime vystaveni = m_vystaveni->GetValue();
    if (m_platce) {
        kwDokladForm::showDate(m_duzp, vystaveni);
        if (m_zavazek) kwDokladForm::showDate(m_dppd, vystaveni);
        obnovKurz(m_mena->selectedMena().kod(), m_duzp->GetValue());
        showKurz();
        updateDph();
    }
    kwDokladForm::showDate(m_splatnost,
                           vystaveni + wxDateSpan::Days(kwSettings::instance()->splatnost()));
}

void ZavpohDialog::OnDuzpChanged(wxDateEvent&) {
    if (!m_platce) return;
    if (m_zavazek) kwDokladForm::showDate(m_dppd, m_duzp->GetValue());
    if (getMenaId() == 1) {
        m_kurzDownload->Disable();
        return;
    }
    obnovKurz(m_mena->selectedMena().kod(), m_duzp->GetValue());
    showKurz();
    updateDph();
}

void ZavpohDialog::OnDppdChanged(wxDateEvent&) {
    if (!m_dppd) return;
    if (getMenaId() == 1) {
        m_kurzDownload->Disable();
        return;
    }
    obnovKurz(m_mena->selectedMena().kod(), m_dppd->GetValue());
    showKurz();
    updateDph();
}

void ZavpohDialog::OnPausalAdd(wxCommandEvent&) {
    if (!m_pausalChoice) return;
    const long hodnota = wxGetNumberFromUser(wxS("Nová hodnota paušálních výdajů"), "%",
                                             wxS("Paušální výdaj"), 1, 1, 100, nullptr);
    if (hodnota == -1) return;
    const wxString text = wxString::Format("%lu", static_cast<unsigned long>(hodnota));
    if (m_pausalChoice->FindString(text, false) != wxNOT_FOUND) return;
    addPausal(text);
}

// ---- OK and Cancel -------------------------------------------------------------------------

bool ZavpohDialog::checkZavpoh() {
    DbModel* model = DbModel::instance();
    wxCommandEvent event;
    const bool pokladnou = selectedUhrada().pokladnou();
    const wxString zkratka = m_bankaPokladna->GetValue();
    if (zkratka.empty()) {
        kwDialogs::info(this, wxS("Úhrada nemůže být prázdná"), wxICON_EXCLAMATION);
        OnSelectBankaPokladna(event);
        return false;
    }
    if (pokladnou && !model->hasPokladna(zkratka)) {
        kwDialogs::info(this, wxString::Format(wxS("Pokladna %s neexistuje"), zkratka),
                        wxICON_EXCLAMATION);
        OnSelectBankaPokladna(event);
        return false;
    }
    if (!pokladnou && !model->hasBanka(zkratka)) {
        kwDialogs::info(this, wxString::Format(wxS("Bankovní účet %s neexistuje"), zkratka),
                        wxICON_EXCLAMATION);
        OnSelectBankaPokladna(event);
        return false;
    }
    const wxString predkontace = m_predkontace->GetValue();
    if (predkontace.empty()) {
        kwDialogs::info(this, wxS("Předkontace nemůže být prázdná"), wxICON_EXCLAMATION);
        OnSelectPredkontace(event);
        return false;
    }
    if (!model->hasPredkontace(predkontace)) {
        kwDialogs::info(this, wxString::Format(wxS("Předkontace %s neexistuje"), predkontace),
                        wxICON_EXCLAMATION);
        OnSelectPredkontace(event);
        return false;
    }
    if (m_platce) {
        const wxString druh = m_dphDruh->GetValue();
        if (druh.empty()) {
            kwDialogs::info(this, wxS("Členění DPH nemůže být prázdné"), wxICON_EXCLAMATION);
            OnSelectDphDruh(event);
            return false;
        }
        if (!model->hasDphDruh(druh)) {
            kwDialogs::info(this, wxString::Format(wxS("Členění DPH %s neexistuje"), druh),
                            wxICON_EXCLAMATION);
            OnSelectDphDruh(event);
            return false;
        }
        const wxDateTime datum = datumDph();
        if (!model->isDphDruhValidForDatum(druh, datum)) {
            const wxString text = m_zavazek ? wxS("Členění DPH %s není platné pro DPPD %s")
                                            : wxS("Členění DPH %s není platné pro DUZP %s");
            kwDialogs::info(this, wxString::Format(text, druh, datum.FormatDate()),
                            wxICON_EXCLAMATION);
            OnSelectDphDruh(event);
            return false;
        }
    }
    // Amounts in a foreign currency are worth nothing in crowns without a rate.
    if (getMenaId() != 1 && !(m_kurzValue > 0.0))
        return kwDialogs::refuse(this, m_kurz, wxS("Kurz musí být větší než nula"));
    return true;
}

void ZavpohDialog::OnOk(wxCommandEvent&) {
    // Every check comes before the first write, so that a refused OK loses nothing.
    if (!checkZavpoh()) return;
    DbModel* model = DbModel::instance();
    bool smazatUhrady = false;
    if (isEdited()) {
        const wxString otazka =
            m_zavazek ? wxS("Závazek byl změněn\nPoužít nové hodnoty?\n(Úhrady budou smazány)")
                      : wxS("Pohledávka byla změněna\nPoužít nové hodnoty?\n(Úhrady budou "
                            "smazány)");
        if (!kwDialogs::ask(this, otazka)) {
            wxCommandEvent cancel(wxEVT_BUTTON, wxID_CANCEL);
            OnCancel(cancel);
            return;
        }
        smazatUhrady = true;
    }

    // A rounding line follows the lines as they are now; each pass re-reads them.
    for (size_t i = 0; i < m_polozky.GetCount(); ++i) {
        if (!m_polozky[i].zaokrouhleni()) continue;
        wxCommandEvent event;
        OnZaokrouhlit(event);
    }

    const int kontaktId = m_kontakt.store();
    if (kontaktId < 0) {
        kwDialogs::error(this, wxS("Kontakt se nepodařilo uložit."));
        return;
    }

    const wxDateTime vystaveni = m_vystaveni->GetValue();
    const wxString zkratka = m_bankaPokladna->GetValue();
    const FaUhrada uhrada = selectedUhrada();
    const bool pokladnou = uhrada.pokladnou();
    const ZavPoh zavpoh(
        m_zavpohId, kontaktId, m_popis->GetValue(), kwDokladForm::sumCelkem(m_polozky),
        m_cislo->GetValue(), m_vs->GetValue(), uhrada.id(),
        pokladnou ? model->getPokladnaIdByZkratka(zkratka) : -1,
        pokladnou ? -1 : model->getBankaIdByZkratka(zkratka), getMenaId(),
        model->getPredkontaceIdByZkratka(m_predkontace->GetValue()), model->currentRok(), m_zavazek,
        m_platce, vystaveni, m_platce ? m_duzp->GetValue() : vystaveni,
        m_platce ? datumDph() : vystaveni, m_splatnost->GetValue(),
        m_platce ? model->getDphDruhIdByZkratka(m_dphDruh->GetValue()) : -1, m_kurzValue, pausal());
    if (!model->editZavPoh(zavpoh)) {
        kwDialogs::error(this, m_zavazek ? wxS("Závazek se nepodařilo uložit.")
                                         : wxS("Pohledávku se nepodařilo uložit."));
        return;
    }
    // The document now stands, so the payments that its change voids can go.
    if (smazatUhrady && !model->deleteUhradaByZavpohId(m_zavpohId))
        kwDialogs::error(this, wxS("Úhrady dokladu se nepodařilo smazat."));
    if (m_mode != MODE_EDIT && !model->increaseRadaCislo(rada()))
        kwDialogs::error(this, wxS("Číselnou řadu se nepodařilo posunout."));
    kwDialogs::end(this, wxID_OK);
}

void ZavpohDialog::restorePolozky() {
    DbModel* model = DbModel::instance();
    if (kwDokladForm::stejnePolozky(model->fapolozkyByZavpohId(m_zavpohId), m_polozkyOpen)) return;

    // Highest id first, as the lines were listed when the editor opened.
    kwFaPolozkaArray puvodni = m_polozkyOpen;
    model->sortFaPolozky(puvodni);
    bool ok = model->deleteFaPolozkyByZavpohId(m_zavpohId);
    for (size_t i = 0; ok && i < puvodni.GetCount(); ++i)
        ok = model->addFaPolozka(puvodni[i]);
    if (!ok) kwDialogs::error(this, wxS("Položky dokladu se nepodařilo obnovit."));
}

void ZavpohDialog::OnCancel(wxCommandEvent&) {
    DbModel* model = DbModel::instance();
    if (m_mode == MODE_NEW)
        model->deleteZavPoh(m_zavpohId, false);
    else if (m_mode == MODE_COPY)
        model->deleteZavPoh(m_zavpohId, true);
    else
        restorePolozky();
    kwDialogs::end(this, wxID_CANCEL);
}

// clang-format off
wxBEGIN_EVENT_TABLE(ZavpohDialog, wxDialog)
    EVT_BUTTON(wxID_OK, ZavpohDialog::OnOk)
    EVT_BUTTON(wxID_CANCEL, ZavpohDialog::OnCancel)
    EVT_BUTTON(ID_ZAVPOH_ADD_UHRADA, ZavpohDialog::OnAddUhrada)
    EVT_BUTTON(ID_ZAVPOH_BANKAPOKLADNA, ZavpohDialog::OnSelectBankaPokladna)
    EVT_CHOICE(ID_ZAVPOH_UHRADA, ZavpohDialog::OnChoiceUhrada)
    EVT_CHOICE(ID_ZAVPOH_MENA, ZavpohDialog::OnChoiceMena)
    EVT_BUTTON(ID_ZAVPOH_PREDKONTACE, ZavpohDialog::OnSelectPredkontace)
    EVT_BUTTON(ID_ZAVPOH_DPHDRUH, ZavpohDialog::OnSelectDphDruh)
    EVT_BUTTON(ID_ZAVPOH_KURZ_DOWNLOAD, ZavpohDialog::OnKurzDownload)
    EVT_DATE_CHANGED(ID_ZAVPOH_VYSTAVENI, ZavpohDialog::OnVystaveniChanged)
    EVT_DATE_CHANGED(ID_ZAVPOH_DUZP, ZavpohDialog::OnDuzpChanged)
    EVT_DATE_CHANGED(ID_ZAVPOH_DPPD, ZavpohDialog::OnDppdChanged)
    EVT_BUTTON(ID_ZAVPOH_KONTAKT, ZavpohDialog::OnSelectKontakt)
    EVT_BUTTON(ID_ZAVPOH_CLEAR_KONTAKT, ZavpohDialog::OnClearKontakt)
    EVT_LIST_ITEM_RIGHT_CLICK(ID_ZAVPOH_POLOZKY, ZavpohDialog::OnPolozkaRightClick)
    EVT_LIST_ITEM_ACTIVATED(ID_ZAVPOH_POLOZKY, ZavpohDialog::OnPolozkaActivated)
    EVT_LIST_ITEM_SELECTED(ID_ZAVPOH_POLOZKY, ZavpohDialog::OnPolozkaSelected)
    EVT_LIST_ITEM_DESELECTED(ID_ZAVPOH_POLOZKY, ZavpohDialog::OnPolozkaDeselected)
    EVT_MENU(ID_ZAVPOH_ADD_POLOZKA, ZavpohDialog::OnAddPolozka)
    EVT_MENU(ID_ZAVPOH_EDIT_POLOZKA, ZavpohDialog::OnEditPolozka)
    EVT_MENU(ID_ZAVPOH_DELETE_POLOZKA, ZavpohDialog::OnDeletePolozka)
    EVT_TEXT(ID_ZAVPOH_KURZ, ZavpohDialog::OnKurzChanged)
    EVT_BUTTON(ID_ZAVPOH_PAUSAL_ADD, ZavpohDialog::OnPausalAdd)
    EVT_BUTTON(ID_ZAVPOH_ZAOKROUHLIT, ZavpohDialog::OnZaokrouhlit)
wxEND_EVENT_TABLE()
