#include "gui/dialogs/FakturaDialog.h"

#include "gui/DphSouhrnCtrl.h"
#include "gui/ValueCtrl.h"
#include "gui/dialogs/BankyDialog.h"
#include "gui/dialogs/DokladIcons.h"
#include "gui/dialogs/DownloadIcon.h"
#include "gui/dialogs/FauhradaDialog.h"
#include "gui/dialogs/KontaktyDialog.h"
#include "gui/dialogs/PokladnyDialog.h"
#include "gui/dialogs/PolozkaDialog.h"
#include "gui/dialogs/PredkontacesDialog.h"
#include "gui/dialogs/SetupIcons.h"
#include "gui/dialogs/ToolIcons.h"
#include "gui/kwDialogs.h"
#include "gui/kwDokladForm.h"
#include "gui/kwFormGrid.h"
#include "gui/kwMenaChoice.h"
#include "gui/kwRecordData.h"
#include "kwClock.h"
#include "kwSettings.h"
#include "kwutils.h"
#include "model/DbModel.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/gbsizer.h>
#include <wx/imaglist.h>
#include <wx/menu.h>
#include <wx/numdlg.h>
#include <wx/numformatter.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(FakturaDialog, wxDialog);

namespace {

const int KURZ_DESETINNA_MISTA = 6;

// The calendar day of one moment at the time of day of another, built in one step so that
// the 31st stays the 31st whatever month the other moment lies in.
wxDateTime denACas(const wxDateTime& den, const wxDateTime& cas) {
    return wxDateTime(den.GetDay(), den.GetMonth(), den.GetYear(), cas.GetHour(), cas.GetMinute(),
                      cas.GetSecond(), cas.GetMillisecond());
}

// Stock quantities are sums of typed decimals, so a level that equals the issue may come out
// a rounding error below it.
bool vetsiMnozstvi(double pocet, double stav) {
    return pocet > stav && !kwutils::isSameDouble(pocet, stav, 1e-12, 1e-8);
}

// Line sums add the same amounts in another order once a line was replaced.
bool stejnaCastka(double a, double b) { return kwutils::isSameDouble(a, b, 1e-12, 1e-8); }

} // namespace

FakturaDialog::FakturaDialog()
    : m_fakturaId(-1), m_typId(-1), m_mode(MODE_NEW), m_vydana(false), m_platce(false),
      m_pausal(false), m_selected(-1), m_kurzValue(1.0), m_sizer(nullptr), m_popis(nullptr),
      m_cislo(nullptr), m_vs(nullptr), m_ks(nullptr), m_uhrada(nullptr), m_addUhrada(nullptr),
      m_bankaPokladna(nullptr), m_selectBankaPokladna(nullptr), m_predkontace(nullptr),
      m_selectPredkontace(nullptr), m_pausalChoice(nullptr), m_pausalAdd(nullptr),
      m_vystaveni(nullptr), m_duzp(nullptr), m_dppd(nullptr), m_dphDruh(nullptr),
      m_selectDphDruh(nullptr), m_splatnost(nullptr), m_mena(nullptr), m_kurzLabel(nullptr),
      m_kurz(nullptr), m_kurzDownload(nullptr), m_celkem(nullptr), m_zaokrouhlit(nullptr),
      m_toolBar(nullptr), m_polozkyList(nullptr), m_dphGrid(nullptr) {}

FakturaDialog::FakturaDialog(int typid, bool vydana, wxWindow* parent) : FakturaDialog() {
    Create(parent, wxID_ANY, wxS("Faktura"));
    m_mode = MODE_NEW;
    m_typId = typid;
    m_vydana = vydana;
    DbModel* model = DbModel::instance();
    m_fakturaId = model->getLastId("faktura");
    m_platce = model->isFirmaPlatce();
    m_pausal = m_vydana && model->isFirmaPausal();
    const wxDateTime datum = kwSettings::instance()->datum();
    // The row exists while the editor is open, so that lines can name it; the list pages
    // are told of it only when OK stores it.
    model->addFaktura(Faktura(m_fakturaId, 0, wxEmptyString, 0.0, wxEmptyString, wxEmptyString,
                              wxEmptyString, wxEmptyString, typid, 1, -1, -1, 1, 1,
                              model->currentRok(), vydana, m_platce, datum, datum, datum, datum, -1,
                              1.0, 0),
                      false);
    createControls();
    updateData();
    TransferDataToWindow();
    fitDialog();
}

FakturaDialog::FakturaDialog(int id, wxWindow* parent, int mode) : FakturaDialog() {
    Create(parent, wxID_ANY, wxS("Faktura"));
    m_fakturaId = id;
    m_mode = mode;
    DbModel* model = DbModel::instance();
    const Faktura faktura = model->getFaktura(id);
    if (faktura.isValid()) {
        m_typId = faktura.typid();
        m_vydana = faktura.vydana();
        m_platce = faktura.platce();
    }
    m_pausal = m_vydana && model->isFirmaPausal();
    m_polozkyOpen = model->fapolozkyByFakturaId(id);
    createControls();
    fillControls();
    updateData();
    TransferDataToWindow();
    fitDialog();
}

FakturaDialog::~FakturaDialog() {
    // The list goes with the window's children, after the image list it shows.
    if (m_polozkyList) m_polozkyList->SetImageList(nullptr, wxIMAGE_LIST_SMALL);
}

// ---- layout -------------------------------------------------------------------------------

void FakturaDialog::createControls() {
    m_sizer = new wxBoxSizer(wxVERTICAL);
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    columns->Add(createFakturaGrid(), 0, wxALL, 5);
    auto* middle = new wxBoxSizer(wxVERTICAL);
    middle->Add(createKontaktGrid(), 0, wxALL, 5);
    if (m_platce) {
        createDphGrid(this);
        middle->Add(m_dphGrid, 0, wxALL, 5);
    }
    columns->Add(middle, 0, wxALL, 5);
    columns->Add(createPolozkyGrid(), 0, wxALL | wxEXPAND, 5);
    m_sizer->Add(columns, 0, wxALL, 5);

    auto* buttons = new wxStdDialogButtonSizer();
    buttons->AddButton(new wxButton(this, wxID_OK));
    buttons->AddButton(new wxButton(this, wxID_CANCEL));
    buttons->Realize();
    m_sizer->Add(buttons, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    SetSizer(m_sizer);
}

wxGridBagSizer* FakturaDialog::createFakturaGrid() {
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
    rows.label(wxS("Konstantní symbol"));
    m_ks = rows.text("ks");
    rows.wide(m_ks);

    rows.label(wxS("Forma úhrady"));
    m_uhrada = new wxChoice(this, ID_FAKTURA_UHRADA, wxDefaultPosition, wxDefaultSize, 0, nullptr,
                            0, wxDefaultValidator, "uhrada");
    const kwFaUhradaArray uhrady = model->fauhrady();
    for (size_t i = 0; i < uhrady.GetCount(); ++i)
        m_uhrada->Append(uhrady[i].uhrada(), new kwRecordData<FaUhrada>(uhrady[i]));
    if (!uhrady.IsEmpty()) m_uhrada->SetSelection(0);
    m_addUhrada = rows.dots(ID_FAKTURA_ADD_UHRADA, wxS("Přidat úhradu"));
    rows.withButton(m_uhrada, m_addUhrada);

    rows.label(m_vydana ? wxS("Uhradit na") : wxS("Uhradit z"));
    m_bankaPokladna = rows.text("bankapokladna");
    m_selectBankaPokladna = rows.dots(ID_FAKTURA_BANKAPOKLADNA, wxEmptyString);
    rows.withButton(m_bankaPokladna, m_selectBankaPokladna);

    rows.label(wxS("Předkontace"));
    m_predkontace = rows.text("predkontace");
    m_selectPredkontace = rows.dots(ID_FAKTURA_PREDKONTACE, wxS("Vyberte předkontaci"));
    rows.withButton(m_predkontace, m_selectPredkontace);

    if (m_pausal) {
        rows.label(wxS("Paušální výdaj %"));
        m_pausalChoice = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr,
                                      0, wxDefaultValidator, "pausal");
        for (const char* hodnota : {"80", "60", "40", "30", "0"})
            m_pausalChoice->Append(hodnota);
        m_pausalChoice->SetSelection(1);
        m_pausalAdd = rows.dots(ID_FAKTURA_PAUSAL_ADD, wxS("Přidat hodnotu paušálních výdajů"));
        rows.withButton(m_pausalChoice, m_pausalAdd);
    }

    rows.label(wxS("Datum vystavení"));
    m_vystaveni =
        kwDokladForm::newDatePicker(this, ID_FAKTURA_VYSTAVENI, datum, rokOd, rokDo, "vystaveni");
    rows.wide(m_vystaveni);
    if (m_platce) {
        rows.label(wxS("Datum usk.zdan.plnění"));
        m_duzp =
            kwDokladForm::newDatePicker(this, ID_FAKTURA_DUZP, datum, okoliOd, okoliDo, "duzp");
        rows.wide(m_duzp);
        if (!m_vydana) {
            rows.label(wxS("Datum povinnosti přiznat daň"));
            m_dppd =
                kwDokladForm::newDatePicker(this, ID_FAKTURA_DPPD, datum, okoliOd, okoliDo, "dppd");
            rows.wide(m_dppd);
        }
        rows.label(wxS("Členění DPH"));
        m_dphDruh = rows.text("dphdruh");
        m_selectDphDruh = rows.dots(ID_FAKTURA_DPHDRUH, wxS("Vyberte členění DPH"));
        rows.withButton(m_dphDruh, m_selectDphDruh);
    }
    rows.label(wxS("Datum splatnosti"));
    m_splatnost =
        kwDokladForm::newDatePicker(this, wxID_ANY, datum + wxDateSpan::Days(settings->splatnost()),
                                    okoliOd, okoliDo, "splatnost");
    rows.wide(m_splatnost);

    rows.label(wxS("Měna"));
    m_mena = new kwMenaChoice(this, ID_FAKTURA_MENA);
    m_mena->SetName("mena");
    rows.wide(m_mena);

    if (m_platce || m_vydana) {
        m_kurzLabel = rows.label(wxS("Kurz"));
        m_kurz =
            new ValueCtrl(this, ID_FAKTURA_KURZ, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                          wxTE_RIGHT, ValueCtrl::validator(&m_kurzValue, KURZ_DESETINNA_MISTA));
        m_kurz->SetName("kurz");
        m_kurzDownload = kwDokladForm::newIconButton(this, ID_FAKTURA_KURZ_DOWNLOAD, download_xpm);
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

    m_zaokrouhlit = new wxButton(this, ID_FAKTURA_ZAOKROUHLIT, wxS("Zaokrouhlit"));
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

wxStaticBoxSizer* FakturaDialog::createKontaktGrid() {
    return m_kontakt.create(this, m_vydana ? wxS("Odběratel") : wxS("Dodavatel"),
                            ID_FAKTURA_KONTAKT, ID_FAKTURA_CLEAR_KONTAKT);
}

void FakturaDialog::createDphGrid(wxWindow* parent) {
    m_dphGrid = new DphSouhrnCtrl(parent, wxID_ANY);
    m_dphGrid->SetName("dphsouhrn");
}

wxStaticBoxSizer* FakturaDialog::createPolozkyGrid() {
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, wxS("Položky"));
    wxWindow* parent = box->GetStaticBox();
    auto* inner = new wxBoxSizer(wxVERTICAL);

    m_toolBar = new wxToolBar(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                              wxTB_HORIZONTAL | wxTB_FLAT | wxTB_NODIVIDER, "polozkytools");
    auto addTool = [&](int id, const char* const* xpm, const wxString& help) {
        m_toolBar->AddTool(id, wxEmptyString, wxBitmap(xpm), wxBitmap(kwutils::GreyScaledIcon(xpm)),
                           wxITEM_NORMAL, help, wxEmptyString);
    };
    addTool(ID_FAKTURA_ADD_POLOZKA, add_xpm, wxS("Přidat položku"));
    addTool(ID_FAKTURA_ADD_ZASOBA, prijemka_xpm, wxS("Přidat skladovou položku"));
    addTool(ID_FAKTURA_EDIT_POLOZKA, edit_xpm, wxS("Upravit položku"));
    addTool(ID_FAKTURA_DELETE_POLOZKA, delete_xpm, wxS("Smazat položku"));
    m_toolBar->Realize();
    m_toolBar->EnableTool(ID_FAKTURA_ADD_ZASOBA, DbModel::instance()->getZasobyCount() != 0);
    inner->Add(m_toolBar, 0, wxEXPAND | wxALL, 5);

    m_polozkyList = new FaPolozkaCtrl(this, parent, ID_FAKTURA_POLOZKY);
    m_polozkyList->SetName("polozky");
    m_polozkyList->CreateColumns();
    m_images.reset(new wxImageList(16, 16, true, 1));
    m_images->Add(wxBitmap(wxImage(checked_xpm).Scale(16, 16)));
    m_polozkyList->SetImageList(m_images.get(), wxIMAGE_LIST_SMALL);
    inner->Add(m_polozkyList, 1, wxEXPAND | wxALL, 5);

    box->Add(inner, 1, wxEXPAND);
    enablePolozkyTools();
    return box;
}

void FakturaDialog::fitDialog() {
    m_sizer->Fit(this);
    m_sizer->SetSizeHints(this);
}

// ---- filling ------------------------------------------------------------------------------

void FakturaDialog::fillControls() {
    DbModel* model = DbModel::instance();
    const Faktura faktura = model->getFaktura(m_fakturaId);
    if (faktura.isValid()) {
        m_popis->ChangeValue(faktura.popis());
        m_cislo->ChangeValue(faktura.cislo());
        m_vs->ChangeValue(faktura.vs());
        m_ks->ChangeValue(faktura.ks());

        bool pokladnou = true;
        for (unsigned int n = 0; n < m_uhrada->GetCount(); ++n) {
            const FaUhrada uhrada = kwRecordData<FaUhrada>::of(m_uhrada, static_cast<int>(n));
            if (uhrada.id() != faktura.uhradaid()) continue;
            pokladnou = uhrada.pokladnou();
            m_uhrada->SetSelection(static_cast<int>(n));
            break;
        }
        m_bankaPokladna->ChangeValue(pokladnou ? model->getPokladnaZkratka(faktura.pokladnaid())
                                               : model->getBankaZkratka(faktura.bankaid()));
        m_predkontace->ChangeValue(model->hasPredkontace(faktura.predkontaceid())
                                       ? model->getPredkontace(faktura.predkontaceid()).zkratka()
                                       : wxString());
        kwDokladForm::showDate(m_vystaveni, faktura.vystaveni());
        if (m_platce) {
            kwDokladForm::showDate(m_duzp, faktura.duzp());
            if (!m_vydana) kwDokladForm::showDate(m_dppd, faktura.dppd());
            m_dphDruh->ChangeValue(model->hasDphDruh(faktura.dphdruhid())
                                       ? model->getDphDruh(faktura.dphdruhid()).zkratka()
                                       : wxString());
        }
        // An invoice without a rate row is in crowns whatever rate is stored.
        m_kurzValue = m_platce || m_vydana ? faktura.kurz() : 1.0;
        kwDokladForm::showDate(m_splatnost, faktura.splatnost());

        const Kontakt kontakt = model->getKontakt(faktura.protistranaid());
        const Adresa adresa = model->getAdresa(kontakt.isValid() ? kontakt.adresaid() : -1);
        if (kontakt.isValid() && adresa.isValid()) m_kontakt.fill(kontakt, adresa);
        if (faktura.protistranaid() != 0) enableDisableKontakt();

        if (m_pausalChoice) {
            const wxString hodnota = wxString::Format("%d", faktura.pausal());
            if (!m_pausalChoice->SetStringSelection(hodnota)) addPausal(hodnota);
        }
    }
    fillMena();
    if (m_kurz && model->hasKurz(m_mena->selectedMena().kod(), datumKurzu()))
        m_kurzDownload->Disable();
    showhideKurz();
}

void FakturaDialog::fillMena() {
    DbModel* model = DbModel::instance();
    kwMenaArray meny;
    if (m_mode == MODE_NEW) {
        // A register or account kept in a foreign currency decides the invoice's currency.
        const wxString zkratka = m_bankaPokladna->GetValue();
        const int menaid = selectedUhrada().pokladnou() ? model->getPokladna(zkratka).menaid()
                                                        : model->getBanka(zkratka).menaid();
        if (menaid != -1 && menaid != 1 && model->hasMena(menaid)) meny.Add(model->getMena(menaid));
    } else {
        const Faktura faktura = model->getFaktura(m_fakturaId);
        if (faktura.isValid() && model->hasMena(faktura.menaid()))
            meny.Add(model->getMena(faktura.menaid()));
    }
    if (meny.IsEmpty()) meny = model->meny();
    m_mena->setMeny(meny);
    if (m_mena->GetCount() > 0) m_mena->SetSelection(0);
}

void FakturaDialog::showhideKurz() {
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

int FakturaDialog::getMenaId() const { return m_mena->selectedMena().id(); }

int FakturaDialog::getMenaId(unsigned int n) const { return m_mena->mena(n).id(); }

void FakturaDialog::enableDisableKontakt() { m_kontakt.toggle(); }

void FakturaDialog::addPausal(const wxString& hodnota) {
    wxArrayString hodnoty = m_pausalChoice->GetStrings();
    hodnoty.Add(hodnota);
    // Text order, not numeric: "100" comes between "30" and "0".
    hodnoty.Sort(true);
    m_pausalChoice->Set(hodnoty);
    m_pausalChoice->SetStringSelection(hodnota);
}

// ---- state ---------------------------------------------------------------------------------

wxString FakturaDialog::rada() const {
    if (m_vydana) return m_typId == 1 ? "FV" : "ZFV";
    return m_typId == 1 ? "FP" : "ZFP";
}

FaUhrada FakturaDialog::selectedUhrada() const {
    return kwRecordData<FaUhrada>::of(m_uhrada, m_uhrada->GetSelection());
}

wxDateTime FakturaDialog::datumKurzu() const {
    if (!m_platce) return m_vystaveni->GetValue();
    return m_vydana ? m_duzp->GetValue() : m_dppd->GetValue();
}

int FakturaDialog::pausal() const {
    return m_pausalChoice ? wxAtoi(m_pausalChoice->GetStringSelection()) : 0;
}

wxDateTime FakturaDialog::datumForPolozky() const {
    return datumForPolozky(m_vystaveni->GetValue());
}

wxDateTime FakturaDialog::datumForPolozky(const wxDateTime& date) {
    return denACas(date, kwClock::now());
}

bool FakturaDialog::isPolozkaEditable(int zasobaid) {
    // A stocktaking closes its items' stock up to its day; without one the bound is the
    // year's first moment, so lines of an invoice dated before the open year are locked.
    return DbModel::instance()->getInventuraLastDateForZasoba(zasobaid).IsEarlierThan(
        datumForPolozky());
}

bool FakturaDialog::isPolozkaRight(unsigned long index) {
    if (index >= m_polozky.GetCount()) return true;
    DbModel* model = DbModel::instance();
    const FaPolozka& polozka = m_polozky[index];
    const int zasobaid = polozka.zasobaid();
    if (!model->hasZasoba(zasobaid)) return true;
    const Pohybzasob pohyb = model->getPohybzasobByFaktura(zasobaid, m_fakturaId);
    if (!pohyb.isValid()) return true;
    const wxDateTime vystaveni = m_vystaveni->GetValue();
    // A stored line that keeps its day and quantity was checked when it was stored; a later
    // stocktaking must not lock an invoice that nobody changed.
    if (m_mode != MODE_NEW && kwDokladForm::sameDay(vystaveni, pohyb.datum()) &&
        wxIsSameDouble(pohyb.pocet(), polozka.pocet()))
        return true;

    // The movement is moved to the issue day only after these checks.
    const wxDateTime datum = denACas(vystaveni, pohyb.datum());
    if (!pohyb.prijemka()) {
        double stav = model->stavZasobyToDate(zasobaid, datum);
        // An issue day moved later puts the issue itself before the moment; it must not be
        // counted against itself.
        if (pohyb.datum().IsEarlierThan(datum)) stav += pohyb.pocet();
        if (vetsiMnozstvi(pohyb.pocet(), stav)) {
            kwDialogs::info(
                this,
                wxString::Format(
                    wxS("Stav zásoby %.3f na skladě je nižší než požadovaný výdej %.3f"), stav,
                    pohyb.pocet()),
                wxICON_EXCLAMATION);
            return false;
        }
    }
    if (model->getInventuraLastDateForZasoba(zasobaid).IsEarlierThan(datum)) return true;
    kwDialogs::info(this, wxS("Položku nelze přidat,\nprotože datum poslední inventury\nje "
                              "později než datum vystavení faktury"));
    return false;
}

bool FakturaDialog::isEdited() {
    if (m_mode != MODE_EDIT) return false;
    DbModel* model = DbModel::instance();
    if (!model->someUhradaForFaktura(m_fakturaId)) return false;
    const FaUhrada uhrada = selectedUhrada();
    const Faktura faktura = model->getFaktura(m_fakturaId);
    if (m_cislo->GetValue() != faktura.cislo()) return true;
    if (getMenaId() != faktura.menaid()) return true;
    if (uhrada.id() != faktura.uhradaid()) return true;
    const wxString zkratka = m_bankaPokladna->GetValue();
    if (uhrada.pokladnou() ? model->getPokladnaIdByZkratka(zkratka) != faktura.pokladnaid()
                           : model->getBankaIdByZkratka(zkratka) != faktura.bankaid())
        return true;
    if (model->getPredkontaceIdByZkratka(m_predkontace->GetValue()) != faktura.predkontaceid())
        return true;
    if (!kwDokladForm::sameDay(m_vystaveni->GetValue(), faktura.vystaveni())) return true;
    if (m_platce) {
        if (!kwDokladForm::sameDay(datumKurzu(), m_vydana ? faktura.duzp() : faktura.dppd()))
            return true;
        if (model->getDphDruhIdByZkratka(m_dphDruh->GetValue()) != faktura.dphdruhid()) return true;
    }
    if (pausal() != faktura.pausal()) return true;
    if (!wxIsSameDouble(m_kurzValue, faktura.kurz())) return true;
    return !stejnaCastka(kwDokladForm::sumCelkem(m_polozky),
                         kwDokladForm::sumCelkem(m_polozkyOpen)) ||
           !stejnaCastka(kwDokladForm::sumDph(m_polozky), kwDokladForm::sumDph(m_polozkyOpen));
}

// ---- lines ---------------------------------------------------------------------------------

void FakturaDialog::updateData() {
    m_polozky = DbModel::instance()->fapolozkyByFakturaId(m_fakturaId);
    const long count = static_cast<long>(m_polozky.GetCount());
    m_polozkyList->SetItemCount(count);
    m_zaokrouhlit->Disable();
    if (count > 0) {
        if (m_selected < 0 || m_selected >= count) {
            m_selected = 0;
            m_polozkyList->SetItemState(0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                                        wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        }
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

void FakturaDialog::updateDph() {
    if (!m_platce || !m_dphGrid) return;
    m_dphGrid->fill(DbModel::instance()->dphsazby(), m_polozky, m_kurzValue);
}

bool FakturaDialog::isZaokrouhleni(long row) const {
    return row >= 0 && row < static_cast<long>(m_polozky.GetCount()) &&
           m_polozky[row].zaokrouhleni();
}

void FakturaDialog::enablePolozkyTools() {
    const bool vybrana = m_selected != -1 && m_selected < static_cast<long>(m_polozky.GetCount());
    m_toolBar->EnableTool(ID_FAKTURA_EDIT_POLOZKA, vybrana && !isZaokrouhleni(m_selected));
    m_toolBar->EnableTool(ID_FAKTURA_DELETE_POLOZKA, vybrana);
}

wxString FakturaDialog::getPolozkaText(long row, long column) const {
    if (row < 0 || row >= static_cast<long>(m_polozky.GetCount())) return wxString();
    return FaPolozkaCtrl::polozkaText(m_polozky[row], column);
}

int FakturaDialog::getPolozkaImage(long row, long column) const {
    if (column != FaPolozkaCtrl::COLUMN_SKLADOVA || row < 0 ||
        row >= static_cast<long>(m_polozky.GetCount()))
        return -1;
    return DbModel::instance()->hasZasoba(m_polozky[row].zasobaid()) ? 0 : -1;
}

wxMenu* FakturaDialog::createPolozkyMenu() const {
    auto* menu = new wxMenu;
    menu->Append(ID_FAKTURA_ADD_POLOZKA, wxS("Nová položka"));
    if (m_selected != -1) {
        menu->AppendSeparator();
        if (!isZaokrouhleni(m_selected))
            menu->Append(ID_FAKTURA_EDIT_POLOZKA, wxS("Upravit položku"));
        menu->Append(ID_FAKTURA_DELETE_POLOZKA, wxS("Smazat položku"));
    }
    return menu;
}

void FakturaDialog::OnPolozkaRightClick(wxListEvent& event) {
    m_selected = event.GetIndex();
    enablePolozkyTools();
    std::unique_ptr<wxMenu> menu(createPolozkyMenu());
    m_polozkyList->PopupMenu(menu.get(), event.GetPoint());
}

void FakturaDialog::OnPolozkaActivated(wxListEvent& event) {
    m_selected = event.GetIndex();
    enablePolozkyTools();
    editPolozka(m_selected);
}

void FakturaDialog::OnPolozkaSelected(wxListEvent& event) {
    m_selected = event.GetIndex();
    enablePolozkyTools();
}

void FakturaDialog::OnPolozkaDeselected(wxListEvent&) {
    m_selected = -1;
    enablePolozkyTools();
}

void FakturaDialog::OnAddPolozka(wxCommandEvent&) {
    PolozkaDialog dialog(m_fakturaId, -1, this, m_platce, datumKurzu());
    if (dialog.ShowModal() == wxID_OK) updateData();
}

void FakturaDialog::OnEditPolozka(wxCommandEvent&) { editPolozka(m_selected); }

void FakturaDialog::editPolozka(long row) {
    if (row < 0 || row >= static_cast<long>(m_polozky.GetCount()) || isZaokrouhleni(row)) return;
    const FaPolozka polozka = m_polozky[row];
    if (!isPolozkaEditable(polozka.zasobaid())) {
        kwDialogs::info(this, wxS("Položku nelze upravit,\nprotože datum poslední inventury\nje "
                                  "později než datum vystavení faktury"));
        return;
    }
    PolozkaDialog dialog(this, polozka.id(), m_platce, datumForPolozky(), datumKurzu());
    if (dialog.ShowModal() == wxID_OK) updateData();
}

void FakturaDialog::OnDeletePolozka(wxCommandEvent&) {
    if (m_selected < 0 || m_selected >= static_cast<long>(m_polozky.GetCount())) return;
    const FaPolozka polozka = m_polozky[m_selected];
    if (!isPolozkaEditable(polozka.zasobaid())) {
        kwDialogs::info(this, wxS("Položku nelze smazat,\nprotože datum poslední inventury\nje "
                                  "později než datum vystavení faktury"));
        return;
    }
    if (!kwDialogs::ask(this,
                        wxString::Format(wxS("Opravdu smazat položku:\n%s?"), polozka.popis())))
        return;
    if (!DbModel::instance()->deleteFaPolozka(polozka.id()))
        kwDialogs::error(this, wxS("Položku se nepodařilo smazat."));
    updateData();
}

void FakturaDialog::OnAddZasoba(wxCommandEvent&) {
    // The stock-item picker comes with the stock dialogs; a stock line is then added through
    // the line dialog's stock mode.
}

void FakturaDialog::OnZaokrouhlit(wxCommandEvent&) {
    DbModel* model = DbModel::instance();
    FaPolozka polozka;
    if (!kwDokladForm::zaokrouhleni(m_polozky, m_platce, selectedUhrada().pokladnou(), datumKurzu(),
                                    polozka)) {
        kwDialogs::info(this, wxS("Zaokrouhlení není potřeba"), wxICON_EXCLAMATION);
        model->deleteFaPolozka(polozka.id());
        updateData();
        return;
    }
    polozka.setFakturaid(m_fakturaId);
    const bool ok = model->hasFaPolozka(polozka.id()) ? model->editFaPolozka(polozka)
                                                      : model->addFaPolozka(polozka);
    if (!ok) kwDialogs::error(this, wxS("Zaokrouhlení se nepodařilo uložit."));
    updateData();
}

// ---- header commands ---------------------------------------------------------------------

void FakturaDialog::OnChoiceUhrada(wxCommandEvent&) {
    DbModel* model = DbModel::instance();
    const wxString zkratka = m_bankaPokladna->GetValue();
    if (selectedUhrada().pokladnou() ? !model->hasPokladna(zkratka) : !model->hasBanka(zkratka))
        m_bankaPokladna->Clear();
    if (m_mena->GetCount() != 1) return;
    fillMena();
    wxCommandEvent mena(wxEVT_CHOICE, ID_FAKTURA_MENA);
    mena.SetInt(0);
    OnChoiceMena(mena);
}

void FakturaDialog::OnAddUhrada(wxCommandEvent& event) {
    FauhradaDialog dialog(this);
    if (dialog.ShowModal() != wxID_OK) return;
    // The editor stored the method under the largest id.
    const FaUhrada uhrada = DbModel::instance()->getLastFaUhrada();
    m_uhrada->Append(uhrada.uhrada(), new kwRecordData<FaUhrada>(uhrada));
    m_uhrada->SetSelection(static_cast<int>(m_uhrada->GetCount()) - 1);
    OnChoiceUhrada(event);
}

void FakturaDialog::OnSelectBankaPokladna(wxCommandEvent&) {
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
    wxCommandEvent mena(wxEVT_CHOICE, ID_FAKTURA_MENA);
    mena.SetInt(0);
    OnChoiceMena(mena);
}

void FakturaDialog::OnSelectPredkontace(wxCommandEvent&) {
    PredkontacesDialog dialog(this, true,
                              m_vydana ? PredkontacesDialog::prijmy : PredkontacesDialog::vydaje);
    if (dialog.ShowModal() != wxID_OK) return;
    DbModel* model = DbModel::instance();
    const int id = static_cast<int>(dialog.selectedID());
    m_predkontace->ChangeValue(model->hasPredkontace(id) ? model->getPredkontace(id).zkratka()
                                                         : wxString());
}

void FakturaDialog::OnSelectDphDruh(wxCommandEvent&) {
    // The VAT-kind picker comes with the list of VAT kinds.
}

void FakturaDialog::OnSelectKontakt(wxCommandEvent&) {
    KontaktyDialog dialog(this, true);
    if (dialog.ShowModal() != wxID_OK) return;
    DbModel* model = DbModel::instance();
    const Kontakt kontakt = model->getKontakt(static_cast<int>(dialog.selectedID()));
    if (!kontakt.isValid()) return;
    m_kontakt.fill(kontakt, model->getAdresa(kontakt.adresaid()));
    if (!m_kontakt.isLinked()) m_kontakt.toggle();
}

void FakturaDialog::OnClearKontakt(wxCommandEvent&) {
    m_kontakt.clear();
    if (m_kontakt.isLinked()) m_kontakt.toggle();
}

void FakturaDialog::obnovKurz(const wxString& kod, const wxDateTime& datum) {
    DbModel* model = DbModel::instance();
    m_kurzDownload->Enable(!model->hasKurz(kod, datum));
    m_kurzValue = model->getKurz(kod, datum).hodnota();
}

void FakturaDialog::showKurz() {
    if (m_kurz) m_kurz->showValue();
}

bool FakturaDialog::isKurzShown() const {
    return m_kurz->GetValue() ==
           wxNumberFormatter::ToString(m_kurzValue, KURZ_DESETINNA_MISTA,
                                       wxNumberFormatter::Style_WithThousandsSep);
}

void FakturaDialog::OnChoiceMena(wxCommandEvent& event) {
    if (!m_kurz) return;
    const Mena mena = m_mena->mena(static_cast<unsigned int>(event.GetInt()));
    if (mena.id() == 1)
        m_kurzValue = 1.0;
    else
        obnovKurz(mena.kod(), datumKurzu());
    showKurz();
    showhideKurz();
    updateDph();
    Layout();
    m_sizer->Fit(this);
}

void FakturaDialog::OnKurzChanged(wxCommandEvent&) {
    // Showing the value writes the field too; only a text the user changed is read back, so
    // that a stored rate does not come back rounded to the field's decimals.
    if (!m_kurz || isKurzShown()) return;
    m_kurz->readValue();
    updateDph();
}

void FakturaDialog::OnKurzDownload(wxCommandEvent&) {
    if (!m_kurz) return;
    DbModel* model = DbModel::instance();
    const wxString kod = m_mena->selectedMena().kod();
    const wxDateTime datum = datumKurzu();
    if (model->hasKurz(kod, datum)) return;
    kwutils::kurzyDownload(datum);
    m_kurzDownload->Disable();
    m_kurzValue = model->getKurz(kod, datum).hodnota();
    showKurz();
    updateDph();
}

void FakturaDialog::OnVystaveniChanged(wxDateEvent&) {
    const wxDateTime vystaveni = m_vystaveni->GetValue();
    const wxString kod = m_mena->selectedMena().kod();
    if (m_platce) {
        kwDokladForm::showDate(m_duzp, vystaveni);
        if (!m_vydana) kwDokladForm::showDate(m_dppd, vystaveni);
        obnovKurz(kod, m_duzp->GetValue());
        showKurz();
        updateDph();
    } else if (m_vydana) {
        obnovKurz(kod, vystaveni);
        showKurz();
    }
    kwDokladForm::showDate(m_splatnost,
                           vystaveni + wxDateSpan::Days(kwSettings::instance()->splatnost()));
}

void FakturaDialog::OnDuzpChanged(wxDateEvent&) {
    if (!m_vydana) kwDokladForm::showDate(m_dppd, m_duzp->GetValue());
    if (getMenaId() == 1) {
        m_kurzDownload->Disable();
        return;
    }
    obnovKurz(m_mena->selectedMena().kod(), m_duzp->GetValue());
    showKurz();
    updateDph();
}

void FakturaDialog::OnDppdChanged(wxDateEvent&) {
    if (getMenaId() == 1) {
        m_kurzDownload->Disable();
        return;
    }
    obnovKurz(m_mena->selectedMena().kod(), m_dppd->GetValue());
    showKurz();
    updateDph();
}

void FakturaDialog::OnPausalAdd(wxCommandEvent&) {
    if (!m_pausalChoice) return;
    const long hodnota = wxGetNumberFromUser(wxS("Nová hodnota paušálních výdajů"), "%",
                                             wxS("Paušální výdaj"), 1, 1, 100, this);
    if (hodnota == -1) return;
    const wxString text = wxString::Format("%lu", static_cast<unsigned long>(hodnota));
    if (m_pausalChoice->FindString(text, true) != wxNOT_FOUND) return;
    addPausal(text);
}

// ---- OK and Cancel -------------------------------------------------------------------------

bool FakturaDialog::checkFaktura() {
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
        const wxDateTime datum = datumKurzu();
        if (!model->isDphDruhValidForDatum(druh, datum)) {
            const wxString text = m_vydana ? wxS("Členění DPH %s není platné pro DUZP %s")
                                           : wxS("Členění DPH %s není platné pro DPPD %s");
            kwDialogs::info(this, wxString::Format(text, druh, datum.Format("%x")),
                            wxICON_EXCLAMATION);
            OnSelectDphDruh(event);
            return false;
        }
    }
    // Amounts in a foreign currency are worth nothing in crowns without a rate.
    if (getMenaId() != 1 && !(m_kurzValue > 0.0))
        return kwDialogs::refuse(this, m_kurz, wxS("Kurz musí být větší než nula"));
    for (unsigned long i = 0; i < m_polozky.GetCount(); ++i)
        if (!isPolozkaRight(i)) return false;
    return true;
}

int FakturaDialog::storeKontakt() {
    const int kontaktId = m_kontakt.store();
    if (kontaktId < 0) kwDialogs::error(this, wxS("Kontakt se nepodařilo uložit."));
    return kontaktId;
}

void FakturaDialog::OnOk(wxCommandEvent&) {
    // Every check comes before the first write, so that a refused OK loses nothing.
    if (!checkFaktura()) return;
    DbModel* model = DbModel::instance();
    bool smazatUhrady = false;
    if (isEdited()) {
        if (!kwDialogs::ask(this, wxS("Faktura byla změněna\nPoužít nové hodnoty?\n(Úhrady budou "
                                      "smazány)"))) {
            wxCommandEvent cancel(wxEVT_BUTTON, wxID_CANCEL);
            OnCancel(cancel);
            return;
        }
        smazatUhrady = true;
    }

    // A rounding line follows the lines as they are now.
    int zaokrouhleni = 0;
    for (size_t i = 0; i < m_polozky.GetCount(); ++i)
        if (m_polozky[i].zaokrouhleni()) ++zaokrouhleni;
    for (int i = 0; i < zaokrouhleni; ++i) {
        wxCommandEvent event;
        OnZaokrouhlit(event);
    }

    const int kontaktId = storeKontakt();
    if (kontaktId < 0) return;

    const wxDateTime vystaveni = m_vystaveni->GetValue();
    const wxString zkratka = m_bankaPokladna->GetValue();
    const bool pokladnou = selectedUhrada().pokladnou();
    const Faktura faktura(
        m_fakturaId, kontaktId, m_popis->GetValue(), kwDokladForm::sumCelkem(m_polozky),
        m_cislo->GetValue(), m_vs->GetValue(), wxEmptyString, m_ks->GetValue(), m_typId,
        selectedUhrada().id(), pokladnou ? model->getPokladnaIdByZkratka(zkratka) : -1,
        pokladnou ? -1 : model->getBankaIdByZkratka(zkratka), getMenaId(),
        model->getPredkontaceIdByZkratka(m_predkontace->GetValue()), model->currentRok(), m_vydana,
        m_platce, vystaveni, m_platce ? m_duzp->GetValue() : vystaveni,
        m_platce ? datumKurzu() : vystaveni, m_splatnost->GetValue(),
        m_platce ? model->getDphDruhIdByZkratka(m_dphDruh->GetValue()) : -1, m_kurzValue, pausal());
    if (!model->editFaktura(faktura)) {
        kwDialogs::error(this, wxS("Fakturu se nepodařilo uložit."));
        return;
    }
    // The header now stands, so the payments that its change voids can go.
    if (smazatUhrady) model->deleteUhradaByFakturaId(m_fakturaId);
    const wxDateTime datum = datumForPolozky();
    bool presunuto = true;
    for (size_t i = 0; i < m_polozky.GetCount(); ++i) {
        const int zasobaid = m_polozky[i].zasobaid();
        if (model->hasZasoba(zasobaid))
            presunuto = model->editPohybzasobDatum(zasobaid, m_fakturaId, datum) && presunuto;
    }
    if (!presunuto) {
        kwDialogs::error(this, wxS("Skladové pohyby faktury se nepodařilo přesunout na datum "
                                   "vystavení."));
        return;
    }
    if (m_mode != MODE_EDIT) model->increaseRadaCislo(rada());
    kwDialogs::end(this, wxID_OK);
}

void FakturaDialog::restorePolozky() {
    DbModel* model = DbModel::instance();
    if (kwDokladForm::stejnePolozky(model->fapolozkyByFakturaId(m_fakturaId), m_polozkyOpen))
        return;

    // Highest id first, as the lines were listed when the editor opened.
    kwFaPolozkaArray puvodni = m_polozkyOpen;
    model->sortFaPolozky(puvodni);
    model->deleteFaPolozkyByFakturaId(m_fakturaId);
    model->deletePohybyzasobByFakturaId(m_fakturaId, true);
    const wxDateTime vystaveni = model->getFakturaVystaveni(m_fakturaId);
    const wxString rada = m_vydana ? "VY" : "PR";
    bool ok = true;
    for (size_t i = 0; i < puvodni.GetCount(); ++i) {
        const FaPolozka& polozka = puvodni[i];
        ok = model->addFaPolozka(polozka) && ok;
        if (!model->hasZasoba(polozka.zasobaid())) continue;
        const double cena =
            m_vydana ? 0.0 : kwutils::cenamj(polozka.cenamj(), polozka.bezdph(), polozka.sazbaid());
        ok = model->addPohybzasob(
                 Pohybzasob(model->getLastId("pohybzasob"), datumForPolozky(vystaveni),
                            model->getCisloDokladu(rada), polozka.pocet(), cena, !m_vydana, false,
                            m_fakturaId, polozka.zasobaid(), model->currentRok(), false, -1)) &&
             ok;
        model->increaseRadaCislo(rada);
    }
    if (!ok) kwDialogs::error(this, wxS("Položky faktury se nepodařilo obnovit."));
}

void FakturaDialog::OnCancel(wxCommandEvent&) {
    DbModel* model = DbModel::instance();
    if (m_mode == MODE_NEW)
        model->deleteFaktura(m_fakturaId, false);
    else if (m_mode == MODE_COPY)
        model->deleteFaktura(m_fakturaId, true);
    else
        restorePolozky();
    kwDialogs::end(this, wxID_CANCEL);
}

// clang-format off
wxBEGIN_EVENT_TABLE(FakturaDialog, wxDialog)
    EVT_BUTTON(wxID_OK, FakturaDialog::OnOk)
    EVT_BUTTON(wxID_CANCEL, FakturaDialog::OnCancel)
    EVT_BUTTON(ID_FAKTURA_ADD_UHRADA, FakturaDialog::OnAddUhrada)
    EVT_BUTTON(ID_FAKTURA_BANKAPOKLADNA, FakturaDialog::OnSelectBankaPokladna)
    EVT_CHOICE(ID_FAKTURA_UHRADA, FakturaDialog::OnChoiceUhrada)
    EVT_CHOICE(ID_FAKTURA_MENA, FakturaDialog::OnChoiceMena)
    EVT_BUTTON(ID_FAKTURA_PREDKONTACE, FakturaDialog::OnSelectPredkontace)
    EVT_BUTTON(ID_FAKTURA_DPHDRUH, FakturaDialog::OnSelectDphDruh)
    EVT_BUTTON(ID_FAKTURA_KURZ_DOWNLOAD, FakturaDialog::OnKurzDownload)
    EVT_DATE_CHANGED(ID_FAKTURA_VYSTAVENI, FakturaDialog::OnVystaveniChanged)
    EVT_DATE_CHANGED(ID_FAKTURA_DUZP, FakturaDialog::OnDuzpChanged)
    EVT_DATE_CHANGED(ID_FAKTURA_DPPD, FakturaDialog::OnDppdChanged)
    EVT_BUTTON(ID_FAKTURA_KONTAKT, FakturaDialog::OnSelectKontakt)
    EVT_BUTTON(ID_FAKTURA_CLEAR_KONTAKT, FakturaDialog::OnClearKontakt)
    EVT_LIST_ITEM_RIGHT_CLICK(ID_FAKTURA_POLOZKY, FakturaDialog::OnPolozkaRightClick)
    EVT_LIST_ITEM_ACTIVATED(ID_FAKTURA_POLOZKY, FakturaDialog::OnPolozkaActivated)
    EVT_LIST_ITEM_SELECTED(ID_FAKTURA_POLOZKY, FakturaDialog::OnPolozkaSelected)
    EVT_LIST_ITEM_DESELECTED(ID_FAKTURA_POLOZKY, FakturaDialog::OnPolozkaDeselected)
    EVT_MENU(ID_FAKTURA_ADD_POLOZKA, FakturaDialog::OnAddPolozka)
    EVT_MENU(ID_FAKTURA_EDIT_POLOZKA, FakturaDialog::OnEditPolozka)
    EVT_MENU(ID_FAKTURA_DELETE_POLOZKA, FakturaDialog::OnDeletePolozka)
    EVT_MENU(ID_FAKTURA_ADD_ZASOBA, FakturaDialog::OnAddZasoba)
    EVT_TEXT(ID_FAKTURA_KURZ, FakturaDialog::OnKurzChanged)
    EVT_BUTTON(ID_FAKTURA_PAUSAL_ADD, FakturaDialog::OnPausalAdd)
    EVT_BUTTON(ID_FAKTURA_ZAOKROUHLIT, FakturaDialog::OnZaokrouhlit)
wxEND_EVENT_TABLE()
