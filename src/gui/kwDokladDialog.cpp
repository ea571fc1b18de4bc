/*
 * Base of the editor dialogs for a document whose lines are kept in the model, either a Faktura or
 * a ZavPoh, as zaznam() tells. otevrit creates the window and opens a database transaction;
 * sestavit then builds the header rows, the contact, the VAT summary and the list of lines, and
 * fills in the stored values. The lines are never edited in memory: each change goes to the model
 * at once, and updateData reads them back and refreshes the list, totals, VAT and tools. OK runs
 * the checks, recomputes any rounding lines, saves and keeps the transaction; Cancel and the
 * destructor roll it back.
 */
#include "gui/kwDokladDialog.h"

#include "gui/DphSouhrnCtrl.h"
#include "gui/ValueCtrl.h"
#include "gui/kwDialogs.h"
#include "gui/kwDokladHost.h"
#include "gui/kwKurzDownload.h"
#include "gui/kwDokladForm.h"
#include "gui/kwFormGrid.h"
#include "gui/kwMenaChoice.h"
#include "gui/kwPausalChoice.h"
#include "gui/kwRecordData.h"
#include "gui/prints/kwPrintCommands.h"
#include "kwArt.h"
#include "kwSettings.h"
#include "kwToolBar.h"
#include "kwutils.h"
#include "model/DbModel.h"
#include "model/kwCastka.h"
#include "model/kwDokladPolozky.h"
#include "model/kwKontrolaHlavicky.h"
#include "print/DocumentPrint.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/gbsizer.h>
#include <wx/menu.h>
#include <wx/numdlg.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

#include <memory>

wxIMPLEMENT_ABSTRACT_CLASS(kwDokladDialog, wxDialog);

// m_zapsan starts true and becomes false only when otevrit cannot open the transaction; ShowModal
// then refuses to open. Every handler is bound to a fixed id, so the controls made later must
// carry the same ids.
kwDokladDialog::kwDokladDialog()
    : m_mode(MODE_NEW), m_zapsan(true), m_platce(false), m_pausal(false), m_selected(-1),
      m_sizer(nullptr), m_popis(nullptr), m_cislo(nullptr), m_vs(nullptr), m_uhrada(nullptr),
      m_addUhrada(nullptr), m_bankaPokladna(nullptr), m_selectBankaPokladna(nullptr),
      m_predkontace(nullptr), m_selectPredkontace(nullptr), m_pausalChoice(nullptr),
      m_vystaveni(nullptr), m_duzp(nullptr), m_dppd(nullptr), m_dphDruh(nullptr),
      m_selectDphDruh(nullptr), m_splatnost(nullptr), m_mena(nullptr),
      m_mk(this, kwMenaKurz::Ids{ID_DOKLAD_MENA, ID_DOKLAD_KURZ, ID_DOKLAD_KURZ_DOWNLOAD, wxID_NONE,
                                 wxID_NONE}),
      m_kurz(nullptr), m_kurzDownload(nullptr), m_celkem(nullptr), m_zaokrouhlit(nullptr),
      m_toolBar(nullptr), m_polozkyList(nullptr), m_dphGrid(nullptr), m_transakce(false) {
    // Crowns until a foreign currency is chosen.
    m_mk.kurz() = 1.0;
    // OK and Cancel go to handlers of their own, which end the dialog through kwDialogs::end once
    // the transaction has been kept or rolled back.
    Bind(wxEVT_BUTTON, &kwDokladDialog::OnOk, this, wxID_OK);
    Bind(wxEVT_BUTTON, &kwDokladDialog::OnCancel, this, wxID_CANCEL);
    Bind(wxEVT_BUTTON, &kwDokladDialog::OnAddUhrada, this, ID_DOKLAD_ADD_UHRADA);
    Bind(wxEVT_BUTTON, &kwDokladDialog::OnSelectBankaPokladna, this, ID_DOKLAD_BANKAPOKLADNA);
    Bind(wxEVT_CHOICE, &kwDokladDialog::OnChoiceUhrada, this, ID_DOKLAD_UHRADA);
    Bind(wxEVT_CHOICE, &kwDokladDialog::OnChoiceMena, this, ID_DOKLAD_MENA);
    Bind(wxEVT_BUTTON, &kwDokladDialog::OnSelectPredkontace, this, ID_DOKLAD_PREDKONTACE);
    Bind(wxEVT_BUTTON, &kwDokladDialog::OnSelectDphDruh, this, ID_DOKLAD_DPHDRUH);
    Bind(wxEVT_BUTTON, &kwDokladDialog::OnKurzDownload, this, ID_DOKLAD_KURZ_DOWNLOAD);
    Bind(wxEVT_DATE_CHANGED, &kwDokladDialog::OnVystaveniChanged, this, ID_DOKLAD_VYSTAVENI);
    Bind(wxEVT_DATE_CHANGED, &kwDokladDialog::OnDuzpChanged, this, ID_DOKLAD_DUZP);
    Bind(wxEVT_DATE_CHANGED, &kwDokladDialog::OnDppdChanged, this, ID_DOKLAD_DPPD);
    Bind(wxEVT_BUTTON, &kwDokladDialog::OnSelectKontakt, this, ID_DOKLAD_KONTAKT);
    Bind(wxEVT_BUTTON, &kwDokladDialog::OnClearKontakt, this, ID_DOKLAD_CLEAR_KONTAKT);
    Bind(wxEVT_LIST_ITEM_RIGHT_CLICK, &kwDokladDialog::OnPolozkaRightClick, this,
         ID_DOKLAD_POLOZKY);
    Bind(wxEVT_LIST_ITEM_ACTIVATED, &kwDokladDialog::OnPolozkaActivated, this, ID_DOKLAD_POLOZKY);
    Bind(wxEVT_LIST_ITEM_SELECTED, &kwDokladDialog::OnPolozkaSelected, this, ID_DOKLAD_POLOZKY);
    Bind(wxEVT_LIST_ITEM_DESELECTED, &kwDokladDialog::OnPolozkaDeselected, this, ID_DOKLAD_POLOZKY);
    Bind(wxEVT_MENU, &kwDokladDialog::OnAddPolozka, this, ID_DOKLAD_ADD_POLOZKA);
    Bind(wxEVT_MENU, &kwDokladDialog::OnEditPolozka, this, ID_DOKLAD_EDIT_POLOZKA);
    Bind(wxEVT_MENU, &kwDokladDialog::OnDeletePolozka, this, ID_DOKLAD_DELETE_POLOZKA);
    Bind(wxEVT_TEXT, &kwDokladDialog::OnKurzChanged, this, ID_DOKLAD_KURZ);
    Bind(wxEVT_BUTTON, &kwDokladDialog::OnZaokrouhlit, this, ID_DOKLAD_ZAOKROUHLIT);
}

// rollbackTransakce returns at once when no transaction is open. After OnCancel, or after a saved
// OK, destroying the dialog therefore rolls nothing back a second time.
kwDokladDialog::~kwDokladDialog() { rollbackTransakce(); }

// When otevrit could not begin the transaction, the dialog reports the failure instead of opening.
// A new document gets druh().nezalozeno, any other mode the fixed text. The return code is set as
// well, so a caller that reads GetReturnCode sees wxID_CANCEL.
int kwDokladDialog::ShowModal() {
    if (!m_zapsan) {
        rollbackTransakce();
        kwDialogs::error(GetParent(), m_mode == MODE_NEW
                                          ? druh().nezalozeno
                                          : wxS("Doklad se nepodařilo otevřít k úpravám."));
        SetReturnCode(wxID_CANCEL);
        return wxID_CANCEL;
    }
    return wxDialog::ShowModal();
}

// ---- transaction ---------------------------------------------------------------------------

void kwDokladDialog::otevrit(wxWindow* parent, const wxString& title, int mode) {
    // The window exists before the transaction starts, so the error shown by ShowModal has a
    // parent even when beginDoklad fails.
    Create(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, STYLE);
    m_mode = mode;
    // The flag records whether a transaction is open, so that only a transaction this dialog
    // opened is ever rolled back.
    m_transakce = DbModel::instance()->beginDoklad();
    if (!m_transakce) m_zapsan = false;
}

void kwDokladDialog::rollbackTransakce() {
    if (!m_transakce) return;
    // The flag is cleared before the rollback, so any later call, the destructor's included, does
    // nothing.
    m_transakce = false;
    DbModel::instance()->rollbackDoklad();
}

// ---- layout -------------------------------------------------------------------------------

void kwDokladDialog::createControls() {
    // The header grid sits on the left. The right column holds the contact, the VAT summary beside
    // it and the list of lines, which is the part that stretches.
    m_sizer = new wxBoxSizer(wxVERTICAL);
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    columns->Add(createHlavickaGrid(), 0, wxALL, 5);
    auto* right = new wxBoxSizer(wxVERTICAL);
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(m_kontakt.create(this, druh().partner, ID_DOKLAD_KONTAKT, ID_DOKLAD_CLEAR_KONTAKT), 0,
             wxALL, 5);
    // m_platce must be set before this runs: the VAT summary exists only for payers, and updateDph
    // checks m_dphGrid for null.
    if (m_platce) {
        createDphGrid();
        top->Add(m_dphGrid, 0, wxALL, 5);
    }
    right->Add(top, 0);
    right->Add(createPolozkyGrid(), 1, wxALL | wxEXPAND, 5);
    columns->Add(right, 1, wxALL | wxEXPAND, 5);
    m_sizer->Add(columns, 1, wxALL | wxEXPAND, 5);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    // Preview is always offered; printing and saving a PDF only when tiskPdf() allows them.
    buttons->Add(new wxButton(this, wxID_PREVIEW, wxS("Náhled")), 0, wxALL, 5);
    Bind(wxEVT_BUTTON, &kwDokladDialog::OnPreview, this, wxID_PREVIEW);
    if (tiskPdf()) {
        buttons->Add(new wxButton(this, wxID_PRINT, wxS("Tisk")), 0, wxALL, 5);
        buttons->Add(new wxButton(this, wxID_SAVEAS, wxS("Uložit jako PDF")), 0, wxALL, 5);
        Bind(wxEVT_BUTTON, &kwDokladDialog::OnPrint, this, wxID_PRINT);
        Bind(wxEVT_BUTTON, &kwDokladDialog::OnSavePdf, this, wxID_SAVEAS);
    }
    buttons->AddStretchSpacer();
    // The stretch spacer pushes OK and Cancel to the right edge, away from the print buttons.
    buttons->Add(kwDialogs::okCancelButtons(this), 0, wxALL | wxALIGN_CENTER_VERTICAL, 0);
    m_sizer->Add(buttons, 0, wxALL | wxEXPAND, 5);
    SetSizer(m_sizer);
}

// These three fields must exist before addHlavickaRows, which writes a proposed number and
// variable symbol into m_cislo and m_vs.
void kwDokladDialog::addCisloRows(kwFormGrid& rows) {
    m_popis = rows.wideText(wxS("Popis"), "popis");
    m_cislo = rows.wideText(wxS("Číslo"), "cislo");
    m_vs = rows.wideText(wxS("Variabilní symbol"), "vs");
}

// For year R the issue date is limited to 1 Jan to 31 Dec of R, while the tax and due dates may
// run from 1 Dec of R−1 to 31 Jan of R+1. Every picker starts at the date from the settings.
void kwDokladDialog::addHlavickaRows(kwFormGrid& rows, bool sKurzem) {
    DbModel* model = DbModel::instance();
    kwSettings* settings = kwSettings::instance();
    const int rok = model->currentRok();
    const wxDateTime datum = settings->datum();
    const wxDateTime rokOd(1, wxDateTime::Jan, rok);
    const wxDateTime rokDo(31, wxDateTime::Dec, rok);
    // Tax and due dates may run a month into the neighbouring years.
    const wxDateTime okoliOd(1, wxDateTime::Dec, rok - 1);
    const wxDateTime okoliDo(31, wxDateTime::Jan, rok + 1);

    rows.label(wxS("Forma úhrady"));
    // Each item carries a copy of its FaUhrada record, and selectedUhrada reads the record back
    // from the selected item. The first method is selected whenever there is any.
    m_uhrada = new wxChoice(this, ID_DOKLAD_UHRADA, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0,
                            wxDefaultValidator, "uhrada");
    const kwFaUhradaArray uhrady = model->fauhrady();
    for (size_t i = 0; i < uhrady.GetCount(); ++i)
        m_uhrada->Append(uhrady[i].uhrada(), new kwRecordData<FaUhrada>(uhrady[i]));
    if (!uhrady.IsEmpty()) m_uhrada->SetSelection(0);
    m_addUhrada = rows.dots(ID_DOKLAD_ADD_UHRADA, wxS("Přidat úhradu"));
    m_addUhrada->SetName("adduhrada");
    rows.withButton(m_uhrada, m_addUhrada);

    // The label is "Uhradit z" when prijaty() is true and "Uhradit na" otherwise; the field holds
    // the abbreviation of a register or an account, depending on the payment method.
    m_bankaPokladna =
        rows.textWithDots(prijaty() ? wxS("Uhradit z") : wxS("Uhradit na"), "bankapokladna",
                          ID_DOKLAD_BANKAPOKLADNA, wxEmptyString, &m_selectBankaPokladna);
    m_predkontace = rows.textWithDots(wxS("Předkontace"), "predkontace", ID_DOKLAD_PREDKONTACE,
                                      wxS("Vyberte předkontaci"), &m_selectPredkontace);

    // The row exists only when m_pausal is set; pausal() returns 0 when it is absent.
    if (m_pausal) m_pausalChoice = kwPausalChoice::addRow(rows, this, ID_DOKLAD_PAUSAL_ADD);

    rows.label(wxS("Datum vystavení"));
    m_vystaveni =
        kwDokladForm::newDatePicker(this, ID_DOKLAD_VYSTAVENI, datum, rokOd, rokDo, "vystaveni");
    rows.wide(m_vystaveni);
    // The tax-date rows follow datumKurzu's rule. Payers get DUZP, and also DPPD when prijaty() is
    // true; non-payers get neither, and the issue date then stands in for both.
    if (m_platce) {
        rows.label(wxS("Datum usk.zdan.plnění"));
        m_duzp = kwDokladForm::newDatePicker(this, ID_DOKLAD_DUZP, datum, okoliOd, okoliDo, "duzp");
        rows.wide(m_duzp);
        if (prijaty()) {
            rows.label(wxS("Datum povinnosti přiznat daň"));
            m_dppd =
                kwDokladForm::newDatePicker(this, ID_DOKLAD_DPPD, datum, okoliOd, okoliDo, "dppd");
            rows.wide(m_dppd);
        }
        m_dphDruh = rows.textWithDots(wxS("Členění DPH"), "dphdruh", ID_DOKLAD_DPHDRUH,
                                      wxS("Vyberte členění DPH"), &m_selectDphDruh);
        // The kind decides whether the lines' VAT is part of the total.
        m_dphDruh->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { showCelkem(); });
    }
    rows.label(wxS("Datum splatnosti"));
    // The due date starts at the settings date plus the number of days kwSettings::splatnost()
    // gives, and OnVystaveniChanged moves it by the same span.
    m_splatnost =
        kwDokladForm::newDatePicker(this, wxID_ANY, datum + wxDateSpan::Days(settings->splatnost()),
                                    okoliOd, okoliDo, "splatnost");
    rows.wide(m_splatnost);

    // The currency row is always there. The rate rows are built only when sKurzem is true;
    // otherwise m_kurz and m_kurzDownload stay null, and the rate handlers check m_kurz before
    // using them.
    m_mena = m_mk.addMena(rows);
    if (sKurzem) {
        m_mk.addKurz(rows);
        m_kurz = m_mk.kurzCtrl();
        m_kurzDownload = m_mk.kurzDownload();
    }

    wxStaticText* celkemLabel = rows.label(wxS("Celkem"));
    celkemLabel->SetFont(celkemLabel->GetFont().Bold());
    // Shows zero until showCelkem writes the amount due after the lines are read.
    m_celkem = new wxStaticText(this, wxID_ANY, kwutils::czechAmount(0.0), wxDefaultPosition,
                                wxDefaultSize, 0, "celkem");
    m_celkem->SetFont(m_celkem->GetFont().Bold());
    rows.wide(m_celkem);

    m_zaokrouhlit = new wxButton(this, ID_DOKLAD_ZAOKROUHLIT, wxS("Zaokrouhlit"));
    m_zaokrouhlit->SetName("zaokrouhlit");
    // updateData enables it once the lines include one that is not a rounding line.
    m_zaokrouhlit->Disable();
    rows.wide(m_zaokrouhlit);

    // A number and a variable symbol are proposed from the series: the year, then the series
    // number padded by kwutils::fillByZeroes to 6 places. For a stored document, fillControls runs
    // afterwards and fillHlavicka overwrites both fields.
    const wxString series = rada();
    m_cislo->ChangeValue(model->getCisloDokladu(series));
    m_vs->ChangeValue(
        wxString::Format("%d", rok) +
        kwutils::fillByZeroes(wxString::Format("%d", model->getRadaCislo(series)), 6));

    // A stored document gets its currency list and rate rows at the end of fillHlavicka instead.
    if (m_mode == MODE_NEW) {
        fillMena();
        showhideKurz();
    }
}

void kwDokladDialog::createDphGrid() {
    // Built only for VAT payers; updateDph fills it from the lines, the VAT rates and the current
    // rate.
    m_dphGrid = new DphSouhrnCtrl(this, wxID_ANY);
    m_dphGrid->SetName("dphsouhrn");
}

wxStaticBoxSizer* kwDokladDialog::createPolozkyGrid() {
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, wxS("Položky"));
    wxWindow* parent = box->GetStaticBox();
    auto* inner = new wxBoxSizer(wxVERTICAL);

    // The toolbar and the list are children of the static box, not of the dialog, so both lie
    // inside the box's frame.
    m_toolBar = new kwToolBar(parent, "polozkytools");
    auto addTool = [&](int id, const char* const* xpm, const wxString& help) {
        // The grey-scaled copy of each icon is the bitmap shown while the tool is disabled.
        m_toolBar->AddTool(id, wxEmptyString, wxBitmap(xpm), wxBitmap(kwutils::GreyScaledIcon(xpm)),
                           wxITEM_NORMAL, help, wxEmptyString);
    };
    addTool(ID_DOKLAD_ADD_POLOZKA, kwArt::xpm(kwArt::ADD), wxS("Přidat položku"));
    // The stock-item tool exists only when skladove() is true, and is enabled only when the model
    // holds at least one stock item.
    if (skladove())
        addTool(ID_DOKLAD_ADD_ZASOBA, kwArt::xpm(kwArt::PRIJEMKA), wxS("Přidat skladovou položku"));
    addTool(ID_DOKLAD_EDIT_POLOZKA, kwArt::xpm(kwArt::EDIT), wxS("Upravit položku"));
    addTool(ID_DOKLAD_DELETE_POLOZKA, kwArt::xpm(kwArt::DELETE), wxS("Smazat položku"));
    m_toolBar->Realize();
    if (skladove())
        m_toolBar->EnableTool(ID_DOKLAD_ADD_ZASOBA, DbModel::instance()->getZasobyCount() != 0);
    inner->Add(m_toolBar, 0, wxEXPAND | wxALL, 5);

    m_polozkyList = createPolozkyList(parent);
    m_polozkyList->SetName("polozky");
    inner->Add(m_polozkyList, 1, wxEXPAND | wxALL, 5);

    box->Add(inner, 1, wxEXPAND);
    // The list is still empty and m_selected is -1 at this point, so edit and delete start
    // disabled.
    enablePolozkyTools();
    return box;
}

// The order matters: the controls must exist before stored values go into them, and updateData
// needs the list and the rounding button. The dialog is sized only once everything is filled.
void kwDokladDialog::sestavit(bool ulozeny) {
    createControls();
    if (ulozeny) fillControls();
    updateData();
    TransferDataToWindow();
    fitDialog();
}

void kwDokladDialog::fitDialog() {
    // Fit sizes the dialog to its content, and SetSizeHints then keeps the user from shrinking it
    // below that size.
    m_sizer->Fit(this);
    m_sizer->SetSizeHints(this);
}

// ---- header state ---------------------------------------------------------------------------

template <class Doklad> void kwDokladDialog::fillHlavicka(const Doklad& doklad) {
    DbModel* model = DbModel::instance();
    if (doklad.isValid()) {
        m_popis->ChangeValue(doklad.popis());
        m_cislo->ChangeValue(doklad.cislo());
        m_vs->ChangeValue(doklad.vs());

        bool pokladnou = true;
        // Finds the item whose method id matches the stored one and selects it. When none matches,
        // pokladnou stays true and the field shows the register abbreviation for pokladnaid.
        for (unsigned int n = 0; n < m_uhrada->GetCount(); ++n) {
            const FaUhrada uhrada = kwRecordData<FaUhrada>::of(m_uhrada, static_cast<int>(n));
            if (uhrada.id() != doklad.uhradaid()) continue;
            pokladnou = uhrada.pokladnou();
            m_uhrada->SetSelection(static_cast<int>(n));
            break;
        }
        m_bankaPokladna->ChangeValue(pokladnou ? model->getPokladnaZkratka(doklad.pokladnaid())
                                               : model->getBankaZkratka(doklad.bankaid()));
        m_predkontace->ChangeValue(model->hasPredkontace(doklad.predkontaceid())
                                       ? model->getPredkontace(doklad.predkontaceid()).zkratka()
                                       : wxString());
        kwDokladForm::showDate(m_vystaveni, doklad.vystaveni());
        if (m_platce) {
            kwDokladForm::showDate(m_duzp, doklad.duzp());
            if (prijaty()) kwDokladForm::showDate(m_dppd, doklad.dppd());
            m_dphDruh->ChangeValue(model->hasDphDruh(doklad.dphdruhid())
                                       ? model->getDphDruh(doklad.dphdruhid()).zkratka()
                                       : wxString());
        }
        // A document without a rate row is in crowns whatever rate is stored.
        m_mk.kurz() = m_kurz ? doklad.kurz() : 1.0;
        kwDokladForm::showDate(m_splatnost, doklad.splatnost());

        // An invalid contact asks for address -1. The contact is filled only when both contact and
        // address are valid, yet its linked state is toggled whenever the stored counterparty id
        // is not zero.
        const Kontakt kontakt = model->getKontakt(doklad.protistranaid());
        const Adresa adresa = model->getAdresa(kontakt.isValid() ? kontakt.adresaid() : -1);
        if (kontakt.isValid() && adresa.isValid()) m_kontakt.fill(kontakt, adresa);
        if (doklad.protistranaid() != 0) enableDisableKontakt();

        if (m_pausalChoice) {
            // The choice is selected by the flat-rate value written as a decimal text.
            const wxString hodnota = wxString::Format("%d", doklad.pausal());
            m_pausalChoice->select(hodnota);
        }
    }
    fillMena();
    // A rate already stored for the currency and the rate date needs no download, so the button is
    // disabled.
    if (m_kurz && model->hasKurz(m_mena->selectedMena().kod(), datumKurzu()))
        m_kurzDownload->Disable();
    showhideKurz();
}

// Explicit instantiations for the two record types, since the template is defined only in this
// file.
template void kwDokladDialog::fillHlavicka<Faktura>(const Faktura& doklad);
template void kwDokladDialog::fillHlavicka<ZavPoh>(const ZavPoh& doklad);

void kwDokladDialog::fillMena() {
    DbModel* model = DbModel::instance();
    kwMenaArray meny;
    // A new document takes the currency of the chosen register or account, when that currency is
    // not id 1. Any other document keeps its stored currency. When neither yields a currency,
    // every currency is offered. For example, a register kept in currency 3 leaves only currency 3
    // in the list, while a register in id 1 leaves them all.
    if (m_mode == MODE_NEW) {
        // A register or account kept in a foreign currency decides the document's currency.
        const wxString zkratka = m_bankaPokladna->GetValue();
        const int menaid = selectedUhrada().pokladnou() ? model->getPokladna(zkratka).menaid()
                                                        : model->getBanka(zkratka).menaid();
        if (menaid != -1 && menaid != 1 && model->hasMena(menaid)) meny.Add(model->getMena(menaid));
    } else {
        const int menaid = storedMenaId();
        if (menaid != -1 && model->hasMena(menaid)) meny.Add(model->getMena(menaid));
    }
    if (meny.IsEmpty()) meny = model->meny();
    m_mena->setMeny(meny);
    if (m_mena->GetCount() > 0) m_mena->SetSelection(0);
}

// Without rate rows there is nothing to show or hide. Otherwise the rate rows are shown for any
// currency other than id 1, and the dialog grows when they need room.
void kwDokladDialog::showhideKurz() {
    if (!m_kurz) return;
    m_mk.showCizi(getMenaId() != 1);
    kwDialogs::fitContent(this);
}

int kwDokladDialog::getMenaId() const { return m_mena->selectedMena().id(); }

// The id of the nth currency offered, not of the selected one.
int kwDokladDialog::getMenaId(unsigned int n) const { return m_mena->mena(n).id(); }

void kwDokladDialog::enableDisableKontakt() { m_kontakt.toggle(); }

// When no host is registered, or the user picks nothing, the id is -1 and the contact stays as it
// is. A picked contact is always left linked.
void kwDokladDialog::OnSelectKontakt(wxCommandEvent&) {
    kwDokladHost* host = kwDokladHost::get();
    const long id = host ? host->vyber(this, kwDokladHost::KONTAKTY) : -1;
    if (id < 0) return;
    DbModel* model = DbModel::instance();
    const Kontakt kontakt = model->getKontakt(static_cast<int>(id));
    if (!kontakt.isValid()) return;
    m_kontakt.fill(kontakt, model->getAdresa(kontakt.adresaid()));
    if (!m_kontakt.isLinked()) m_kontakt.toggle();
}

// Clearing the contact always leaves it unlinked, the opposite of OnSelectKontakt.
void kwDokladDialog::OnClearKontakt(wxCommandEvent&) {
    m_kontakt.clear();
    if (m_kontakt.isLinked()) m_kontakt.toggle();
}

FaUhrada kwDokladDialog::selectedUhrada() const {
    return kwRecordData<FaUhrada>::of(m_uhrada, m_uhrada->GetSelection());
}

// The date that rates and VAT follow: the issue date for a non-payer, DPPD for a payer's received
// document (prijaty()), and DUZP for a payer's issued one.
wxDateTime kwDokladDialog::datumKurzu() const {
    if (!m_platce) return m_vystaveni->GetValue();
    return prijaty() ? m_dppd->GetValue() : m_duzp->GetValue();
}

int kwDokladDialog::pausal() const { return m_pausalChoice ? m_pausalChoice->hodnota() : 0; }

// Answers whether the header differs from the stored record in anything that matters once payments
// exist. Checks return at the first difference. The description, variable symbol, due date and
// contact are not compared.
template <class Doklad> bool kwDokladDialog::jinaHlavicka(const Doklad& doklad) const {
    DbModel* model = DbModel::instance();
    const FaUhrada uhrada = selectedUhrada();
    // The register or account is compared by the id its abbreviation resolves to, looked up in the
    // registers or the accounts according to the selected method.
    if (m_cislo->GetValue() != doklad.cislo()) return true;
    if (getMenaId() != doklad.menaid()) return true;
    if (uhrada.id() != doklad.uhradaid()) return true;
    const wxString zkratka = m_bankaPokladna->GetValue();
    if (uhrada.pokladnou() ? model->getPokladnaIdByZkratka(zkratka) != doklad.pokladnaid()
                           : model->getBankaIdByZkratka(zkratka) != doklad.bankaid())
        return true;
    if (model->getPredkontaceIdByZkratka(m_predkontace->GetValue()) != doklad.predkontaceid())
        return true;
    if (!kwDokladForm::sameDay(m_vystaveni->GetValue(), doklad.vystaveni())) return true;
    // A rate read back from its field may differ from the stored one in the last bits.
    if (!kwutils::isSameDouble(m_mk.kurz(), doklad.kurz(), 1e-12, 1e-8)) return true;
    if (m_platce) {
        if (!kwDokladForm::sameDay(datumKurzu(), prijaty() ? doklad.dppd() : doklad.duzp()))
            return true;
        if (model->getDphDruhIdByZkratka(m_dphDruh->GetValue()) != doklad.dphdruhid()) return true;
    }
    return pausal() != doklad.pausal();
}

template bool kwDokladDialog::jinaHlavicka<Faktura>(const Faktura& doklad) const;
template bool kwDokladDialog::jinaHlavicka<ZavPoh>(const ZavPoh& doklad) const;

// Compares the total and VAT sums of the current lines with those in m_polozkyOpen, not the lines
// one by one.
bool kwDokladDialog::jinePolozky() const {
    // Line sums add the same amounts in another order once a line was replaced.
    return !kwCastka::isStejna(kwDokladPolozky::sumCelkem(m_polozky),
                               kwDokladPolozky::sumCelkem(m_polozkyOpen)) ||
           !kwCastka::isStejna(kwDokladPolozky::sumDph(m_polozky),
                               kwDokladPolozky::sumDph(m_polozkyOpen));
}

// ---- lines ---------------------------------------------------------------------------------

void kwDokladDialog::fitPolozky() {
    // The columns are widened to their new texts first, so that fitContent sizes the dialog to the
    // widened list.
    m_polozkyList->fitColumns();
    kwDialogs::fitContent(this);
}

void kwDokladDialog::updateDph() {
    // Non-payers have no summary, so only payers get a refill, here from the current rate and
    // lines.
    if (!m_platce || !m_dphGrid) return;
    m_dphGrid->fill(DbModel::instance()->dphsazby(), m_polozky, m_mk.kurz());
}

// Re-reads the lines from the model and brings everything that depends on them up to date. The
// list is virtual, so setting the item count and refreshing is all it needs.
void kwDokladDialog::updateData() {
    const long before = m_polozkyList->GetItemCount();
    m_polozky = nactiPolozky();
    const long count = static_cast<long>(m_polozky.GetCount());
    m_polozkyList->SetItemCount(count);
    m_zaokrouhlit->Disable();
    if (count > 0) {
        // A selection that no longer exists moves to the first row. For example, with three lines
        // and row 2 selected, deleting a line leaves two lines, and row 0 becomes selected and
        // focused.
        if (m_selected < 0 || m_selected >= count) {
            m_selected = 0;
            m_polozkyList->SetItemState(0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                                        wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        }
        // Rows past a shorter list must not keep showing the deleted lines.
        if (before > count)
            m_polozkyList->Refresh();
        else
            m_polozkyList->RefreshItems(0, count - 1);
        // An empty description takes the first line's description.
        if (m_popis->GetValue().empty()) m_popis->ChangeValue(m_polozky[0].popis());
        // Rounding is offered as soon as any line is not a rounding line.
        for (long i = 0; i < count; ++i) {
            if (m_polozky[i].zaokrouhleni()) continue;
            m_zaokrouhlit->Enable();
            break;
        }
    } else {
        m_polozkyList->Refresh();
    }
    enablePolozkyTools();
    fitPolozky();
    // The amount due and the VAT summary both come from m_polozky, so they follow the re-read.
    showCelkem();
    updateDph();
}

// Called by the virtual list for each cell. Rows outside the lines give an empty text, and amounts
// are formatted for the date datumKurzu gives.
wxString kwDokladDialog::getPolozkaText(long row, long column) const {
    if (row < 0 || row >= static_cast<long>(m_polozky.GetCount())) return wxString();
    return FaPolozkaCtrl::polozkaText(m_polozky[row], column, datumKurzu());
}

int kwDokladDialog::getPolozkaImage(long, long) const { return -1; }

// Every line counts as editable here; polozkaZamcena asks this for each line before it is edited
// or deleted.
bool kwDokladDialog::isPolozkaEditable(int) { return true; }

// True means the line is locked and the user has been told why; the caller must then stop.
bool kwDokladDialog::polozkaZamcena(int zasobaid, const wxString& co) {
    if (isPolozkaEditable(zasobaid)) return false;
    ukazZamcenou(co);
    return true;
}

void kwDokladDialog::ukazZamcenou(const wxString& co) {
    // co is the verb put into the message, "upravit" or "smazat".
    kwDialogs::info(this, wxString::Format(wxS("Položku nelze %s,\nprotože datum poslední "
                                               "inventury\nje později než datum vystavení faktury"),
                                           co));
}

// The host's editor gets both owner ids from zaznam(). The lines are re-read only when the host
// reports a new line.
void kwDokladDialog::OnAddPolozka(wxCommandEvent&) {
    kwDokladHost* host = kwDokladHost::get();
    if (host &&
        host->novaPolozka(this, zaznam().fakturaid(), zaznam().zavpohid(), m_platce, datumKurzu()))
        updateData();
}

void kwDokladDialog::editPolozka(long row) {
    // Rounding lines are never edited by hand; zaokrouhlit alone writes them.
    if (row < 0 || row >= static_cast<long>(m_polozky.GetCount()) || isZaokrouhleni(row)) return;
    const FaPolozka polozka = m_polozky[row];
    if (polozkaZamcena(polozka.zasobaid(), wxS("upravit"))) return;
    kwDokladHost* host = kwDokladHost::get();
    if (host && host->upravPolozku(this, polozka.id(), m_platce, datumPolozek(), datumKurzu()))
        updateData();
}

void kwDokladDialog::OnDeletePolozka(wxCommandEvent&) {
    // Delete needs a selected row. A failed delete is reported, and the lines are re-read either
    // way, so the list shows what the model holds.
    if (m_selected < 0 || m_selected >= static_cast<long>(m_polozky.GetCount())) return;
    const FaPolozka polozka = m_polozky[m_selected];
    if (polozkaZamcena(polozka.zasobaid(), wxS("smazat"))) return;
    if (!kwDialogs::ask(this,
                        wxString::Format(wxS("Opravdu smazat položku:\n%s?"), polozka.popis())))
        return;
    if (!DbModel::instance()->deleteFaPolozka(polozka.id()))
        kwDialogs::error(this, wxS("Položku se nepodařilo smazat."));
    updateData();
}

void kwDokladDialog::OnZaokrouhlit(wxCommandEvent&) { zaokrouhlit(); }

// False for any row outside the lines, so callers can pass m_selected even when it is -1.
bool kwDokladDialog::isZaokrouhleni(long row) const {
    return row >= 0 && row < static_cast<long>(m_polozky.GetCount()) &&
           m_polozky[row].zaokrouhleni();
}

void kwDokladDialog::enablePolozkyTools() {
    // Edit needs a selected line that is not a rounding line; delete accepts any selected line.
    const bool vybrana = m_selected != -1 && m_selected < static_cast<long>(m_polozky.GetCount());
    m_toolBar->EnableTool(ID_DOKLAD_EDIT_POLOZKA, vybrana && !isZaokrouhleni(m_selected));
    m_toolBar->EnableTool(ID_DOKLAD_DELETE_POLOZKA, vybrana);
}

// Offers only adding when no row is selected. The edit entry is left out for a rounding line, as
// on the toolbar.
wxMenu* kwDokladDialog::createPolozkyMenu() const {
    auto* menu = new wxMenu;
    menu->Append(ID_DOKLAD_ADD_POLOZKA, wxS("Nová položka"));
    if (m_selected != -1) {
        menu->AppendSeparator();
        if (!isZaokrouhleni(m_selected))
            menu->Append(ID_DOKLAD_EDIT_POLOZKA, wxS("Upravit položku"));
        menu->Append(ID_DOKLAD_DELETE_POLOZKA, wxS("Smazat položku"));
    }
    return menu;
}

void kwDokladDialog::OnPolozkaRightClick(wxListEvent& event) {
    // The row clicked becomes the selection before the menu is built, so the menu and the tools
    // match it.
    m_selected = event.GetIndex();
    enablePolozkyTools();
    // PopupMenu returns only after the menu closes, so the menu can be freed right after.
    std::unique_ptr<wxMenu> menu(createPolozkyMenu());
    m_polozkyList->PopupMenu(menu.get(), event.GetPoint());
}

void kwDokladDialog::OnPolozkaActivated(wxListEvent& event) {
    m_selected = event.GetIndex();
    enablePolozkyTools();
    editPolozka(m_selected);
}

void kwDokladDialog::OnPolozkaSelected(wxListEvent& event) {
    m_selected = event.GetIndex();
    enablePolozkyTools();
}

void kwDokladDialog::OnPolozkaDeselected(wxListEvent&) {
    m_selected = -1;
    enablePolozkyTools();
}

void kwDokladDialog::OnEditPolozka(wxCommandEvent&) { editPolozka(m_selected); }

// ---- header commands ---------------------------------------------------------------------

void kwDokladDialog::OnAddUhrada(wxCommandEvent&) {
    kwDokladHost* host = kwDokladHost::get();
    // Nothing changes unless the host's editor reports a new method.
    if (!host || !host->novaUhrada(this)) return;
    // The editor stored the method under the largest id.
    const FaUhrada uhrada = DbModel::instance()->getLastFaUhrada();
    if (!uhrada.isValid()) return;
    m_uhrada->Append(uhrada.uhrada(), new kwRecordData<FaUhrada>(uhrada));
    m_uhrada->SetSelection(static_cast<int>(m_uhrada->GetCount()) - 1);
    // The new method is treated like a method the user chose, so the register or account field and
    // the currencies follow it.
    wxCommandEvent event(wxEVT_CHOICE, ID_DOKLAD_UHRADA);
    OnChoiceUhrada(event);
}

void kwDokladDialog::OnChoiceUhrada(wxCommandEvent&) {
    DbModel* model = DbModel::instance();
    const wxString zkratka = m_bankaPokladna->GetValue();
    // An abbreviation that does not exist for the new method's kind (register or account) is
    // cleared.
    if (selectedUhrada().pokladnou() ? !model->hasPokladna(zkratka) : !model->hasBanka(zkratka))
        m_bankaPokladna->Clear();
    // When only one currency is offered, the list may have been narrowed by the old register or
    // account, so it is worked out again.
    if (m_mena->GetCount() == 1) nabidnoutMeny();
}

// Rebuilds the currency list and then acts as though the user chose its first entry, so the rate
// follows the currency.
void kwDokladDialog::nabidnoutMeny() {
    fillMena();
    wxCommandEvent mena(wxEVT_CHOICE, m_mena->GetId());
    mena.SetInt(0);
    OnChoiceMena(mena);
}

void kwDokladDialog::OnSelectBankaPokladna(wxCommandEvent&) {
    DbModel* model = DbModel::instance();
    kwDokladHost* host = kwDokladHost::get();
    const bool pokladnou = selectedUhrada().pokladnou();
    // Registers are offered when the selected method pays through a register, accounts otherwise.
    // The currency list then follows the chosen one.
    const long id =
        host ? host->vyber(this, pokladnou ? kwDokladHost::POKLADNY : kwDokladHost::BANKY) : -1;
    if (id < 0) return;
    const wxString zkratka = pokladnou ? model->getPokladnaZkratka(static_cast<int>(id))
                                       : model->getBankaZkratka(static_cast<int>(id));
    m_bankaPokladna->ChangeValue(zkratka);
    nabidnoutMeny();
}

void kwDokladDialog::OnSelectPredkontace(wxCommandEvent&) {
    kwDokladHost* host = kwDokladHost::get();
    // prijaty() selects the PREDKONTACE_VYDAJE list, any other document the PREDKONTACE_PRIJMY
    // list.
    const long picked = host ? host->vyber(this, prijaty() ? kwDokladHost::PREDKONTACE_VYDAJE
                                                           : kwDokladHost::PREDKONTACE_PRIJMY)
                             : -1;
    if (picked < 0) return;
    DbModel* model = DbModel::instance();
    const int id = static_cast<int>(picked);
    m_predkontace->ChangeValue(model->hasPredkontace(id) ? model->getPredkontace(id).zkratka()
                                                         : wxString());
}

void kwDokladDialog::OnSelectDphDruh(wxCommandEvent&) {
    // Only the kinds offered for the document's side and valid on its tax date.
    kwDokladHost* host = kwDokladHost::get();
    const long picked = host ? host->vyberDphDruh(this, prijaty(), datumKurzu()) : -1;
    if (picked < 0) return;
    DbModel* model = DbModel::instance();
    const int id = static_cast<int>(picked);
    m_dphDruh->ChangeValue(model->hasDphDruh(id) ? model->getDphDruh(id).zkratka() : wxString());
    // The chosen kind changes the amount due, so the total is shown again.
    showCelkem();
}

// Takes the model's rate for the currency on the date and sets whether a download is offered for
// them.
void kwDokladDialog::obnovKurz(const wxString& kod, const wxDateTime& datum) {
    m_mk.enableDownload(kod, datum);
    m_mk.kurz() = DbModel::instance()->getKurz(kod, datum).hodnota();
}

// Writes m_mk's rate into the field; without rate rows there is no field.
void kwDokladDialog::showKurz() {
    if (m_kurz) m_kurz->showValue();
}

// True when the field holds exactly the current rate as formatted with KURZ_DESETINNA_MISTA
// decimals.
bool kwDokladDialog::isKurzShown() const {
    return m_kurz->GetValue() ==
           kwutils::czechNumber(m_mk.kurz(), kwMenaKurz::KURZ_DESETINNA_MISTA);
}

// The event's integer is the index of the currency in the list. Currency id 1 gets the rate 1.0;
// any other gets the model's rate on the rate date.
void kwDokladDialog::OnChoiceMena(wxCommandEvent& event) {
    if (!m_kurz) return;
    const Mena mena = m_mena->mena(static_cast<unsigned int>(event.GetInt()));
    if (mena.id() == 1)
        m_mk.kurz() = 1.0;
    else
        obnovKurz(mena.kod(), datumKurzu());
    showKurz();
    showhideKurz();
    updateDph();
    kwDialogs::fitContent(this);
}

void kwDokladDialog::OnKurzChanged(wxCommandEvent&) {
    // Showing the value writes the field too; only a text the user changed is read back, so
    // that a stored rate does not come back rounded to the field's decimals.
    if (!m_kurz || isKurzShown()) return;
    // Only after the user's own edit does the typed rate become the current one, and the VAT
    // summary is recomputed from it.
    m_kurz->readValue();
    updateDph();
}

void kwDokladDialog::OnKurzDownload(wxCommandEvent&) {
    if (!m_kurz) return;
    // A failed download leaves the rate and the VAT summary as they were.
    if (!m_mk.download(m_mena->selectedMena().kod(), datumKurzu())) return;
    updateDph();
}

void kwDokladDialog::OnVystaveniChanged(wxDateEvent&) {
    // For payers, DUZP and (for prijaty() documents) DPPD take the new issue date, and the rate is
    // taken for DUZP, which now equals it. The due date always moves to the issue date plus the
    // settings' days.
    const wxDateTime vystaveni = m_vystaveni->GetValue();
    if (m_platce) {
        kwDokladForm::showDate(m_duzp, vystaveni);
        if (prijaty()) kwDokladForm::showDate(m_dppd, vystaveni);
        obnovKurz(m_mena->selectedMena().kod(), m_duzp->GetValue());
        showKurz();
        updateDph();
    } else if (m_kurz) {
        // Without VAT the rate is that of the issue date.
        obnovKurz(m_mena->selectedMena().kod(), vystaveni);
        showKurz();
    }
    kwDokladForm::showDate(m_splatnost,
                           vystaveni + wxDateSpan::Days(kwSettings::instance()->splatnost()));
}

// On a received document DPPD follows DUZP, and the rate is taken for DUZP.
void kwDokladDialog::OnDuzpChanged(wxDateEvent&) {
    if (!m_platce) return;
    if (prijaty()) kwDokladForm::showDate(m_dppd, m_duzp->GetValue());
    kurzKeDni(m_duzp->GetValue());
}

void kwDokladDialog::OnDppdChanged(wxDateEvent&) {
    if (m_dppd) kurzKeDni(m_dppd->GetValue());
}

// For currency id 1 the rate stays as it is and there is nothing to download.
void kwDokladDialog::kurzKeDni(const wxDateTime& den) {
    if (getMenaId() == 1) {
        m_kurzDownload->Disable();
        return;
    }
    obnovKurz(m_mena->selectedMena().kod(), den);
    showKurz();
    updateDph();
}

// ---- OK ----------------------------------------------------------------------------------

bool kwDokladDialog::checkHlavicka() {
    kwKontrolaHlavicky::Hlavicka h;
    h.formular = kwKontrolaHlavicky::DOKLAD;
    h.pokladnou = selectedUhrada().pokladnou();
    h.bankaPokladna = m_bankaPokladna->GetValue();
    h.predkontace = m_predkontace->GetValue();
    h.platce = m_platce;
    // The VAT kind, the tax date and the side are filled in only for payers.
    if (m_platce) {
        h.dphDruh = m_dphDruh->GetValue();
        h.datumDph = datumKurzu();
        h.prijaty = prijaty();
    }
    h.menaId = getMenaId();
    h.kurz = m_mk.kurz();
    const kwKontrolaHlavicky::Problem problem =
        kwKontrolaHlavicky::prvniProblem(*DbModel::instance(), h);
    if (!problem) return true;
    if (problem.pole == kwKontrolaHlavicky::KURZ)
        return kwDialogs::refuse(this, m_kurz, problem.text);
    kwDialogs::info(this, problem.text, wxICON_EXCLAMATION);
    // The picker of the refused code helps to a right one.
    wxCommandEvent event;
    switch (problem.pole) {
    case kwKontrolaHlavicky::BANKA_POKLADNA:
        OnSelectBankaPokladna(event);
        break;
    case kwKontrolaHlavicky::PREDKONTACE:
        OnSelectPredkontace(event);
        break;
    case kwKontrolaHlavicky::DPH_DRUH:
        OnSelectDphDruh(event);
        break;
    default:
        break;
    }
    return false;
}

// ---- OK and Cancel -------------------------------------------------------------------------

bool kwDokladDialog::isEdited() const {
    return m_mode == MODE_EDIT && maUhrady() && (jinaUlozenaHlavicka() || jinePolozky());
}

void kwDokladDialog::OnOk(wxCommandEvent&) {
    // Every check comes before the first write, so that a refused OK loses nothing.
    if (!checkDoklad()) return;
    bool smazatUhrady = false;
    if (isEdited()) {
        // Declining keeps nothing: the dialog cancels as though Cancel were pressed, rolling the
        // transaction back.
        if (!kwDialogs::ask(this, druh().zmeneno)) {
            wxCommandEvent cancel(wxEVT_BUTTON, wxID_CANCEL);
            OnCancel(cancel);
            return;
        }
        smazatUhrady = true;
    }

    // A rounding line follows the lines as they are now; each pass re-reads them, so they
    // are counted first.
    int zaokrouhleni = 0;
    for (size_t i = 0; i < m_polozky.GetCount(); ++i)
        if (m_polozky[i].zaokrouhleni()) ++zaokrouhleni;
    for (int i = 0; i < zaokrouhleni; ++i)
        if (!zaokrouhlit()) return;

    // A failed save is reported and the dialog stays open, with the transaction still open for a
    // retry or Cancel.
    if (!ulozit(smazatUhrady)) {
        kwDialogs::error(this, druh().neulozeno);
        return;
    }
    // Keeps the transaction before the dialog ends, so OnCancel's and the destructor's rollback do
    // not undo it.
    transakceUlozena();
    kwDialogs::end(this, wxID_OK);
}

void kwDokladDialog::OnCancel(wxCommandEvent&) {
    // The rollback comes first, so a deleted copy is not undone by it. Cancel ends the dialog even
    // when the copy cannot be deleted.
    rollbackTransakce();
    // The copy was stored by the list before the editor opened.
    if (m_mode == MODE_COPY)
        kwDialogs::written(
            this, [this] { return smazatKopii(); },
            wxString::Format(druh().kopieNesmazana, m_cislo->GetValue()));
    kwDialogs::end(this, wxID_CANCEL);
}

// Works out the rounding line from the lines, the method and, for payers, the VAT kind, and stores
// it. True when the lines need no further change; false after a failure has been told.
bool kwDokladDialog::zaokrouhlit() {
    DbModel* model = DbModel::instance();
    FaPolozka radek;
    switch (kwDokladPolozky::zaokrouhleni(m_polozky, m_platce, selectedUhrada().pokladnou(),
                                          m_platce ? dphDruhId() : -1, datumKurzu(), radek)) {
    // No basic VAT rate for the year means no rounding can be worked out; nothing is written.
    case kwDokladPolozky::ZAOKROUHLENI_BEZ_SAZBY:
        kwDialogs::info(this,
                        wxString::Format(wxS("Rok %d nemá základní sazbu DPH,\nzaokrouhlení nelze "
                                             "spočítat."),
                                         model->currentRok()),
                        wxICON_EXCLAMATION);
        return false;
    case kwDokladPolozky::ZAOKROUHLENI_NENI_POTREBA:
        kwDialogs::info(this, wxS("Zaokrouhlení není potřeba"), wxICON_EXCLAMATION);
        // An existing rounding line that is no longer needed is deleted.
        if (model->hasFaPolozka(radek.id()) && !model->deleteFaPolozka(radek.id())) {
            kwDialogs::error(this, wxS("Zaokrouhlení se nepodařilo smazat."));
            updateData();
            return false;
        }
        updateData();
        return true;
    case kwDokladPolozky::ZAOKROUHLENI_RADEK:
        break;
    }
    // The line belongs to the record zaznam() names, as an invoice line or a ZavPoh line. It
    // replaces an existing rounding line when one is stored, and is added otherwise.
    if (zaznam().faktura)
        radek.setFakturaid(zaznam().id);
    else
        radek.setZavpohid(zaznam().id);
    const bool ok =
        model->hasFaPolozka(radek.id()) ? model->editFaPolozka(radek) : model->addFaPolozka(radek);
    if (!ok) kwDialogs::error(this, wxS("Zaokrouhlení se nepodařilo uložit."));
    updateData();
    return ok;
}

// ---- the stored document ------------------------------------------------------------------

kwFaPolozkaArray kwDokladDialog::nactiPolozky() const {
    const Zaznam r = zaznam();
    DbModel* model = DbModel::instance();
    return r.faktura ? model->fapolozkyByFakturaId(r.id) : model->fapolozkyByZavpohId(r.id);
}

// -1 when the stored record cannot be found; fillMena then offers every currency.
int kwDokladDialog::storedMenaId() const {
    const Zaznam r = zaznam();
    DbModel* model = DbModel::instance();
    if (r.faktura) {
        const Faktura faktura = model->getFaktura(r.id);
        return faktura.isValid() ? faktura.menaid() : -1;
    }
    const ZavPoh zavpoh = model->getZavPoh(r.id);
    return zavpoh.isValid() ? zavpoh.menaid() : -1;
}

// Whether any payment is recorded for the document; isEdited asks only when there is one.
bool kwDokladDialog::maUhrady() const {
    const Zaznam r = zaznam();
    DbModel* model = DbModel::instance();
    return r.faktura ? model->someUhradaForFaktura(r.id) : model->someUhradaForZavpoh(r.id);
}

// Deletes the record that OnCancel discards in MODE_COPY.
bool kwDokladDialog::smazatKopii() {
    const Zaznam r = zaznam();
    DbModel* model = DbModel::instance();
    return r.faktura ? model->deleteFaktura(r.id, true) : model->deleteZavPoh(r.id, true);
}

// ---- printing ------------------------------------------------------------------------------

int kwDokladDialog::pokladnaId(const wxString& zkratka) {
    return kwKontrolaHlavicky::pokladnaId(*DbModel::instance(), zkratka);
}

int kwDokladDialog::bankaId(const wxString& zkratka) {
    return kwKontrolaHlavicky::bankaId(*DbModel::instance(), zkratka);
}

int kwDokladDialog::predkontaceId() const {
    return kwKontrolaHlavicky::predkontaceId(*DbModel::instance(), m_predkontace->GetValue());
}

int kwDokladDialog::dphDruhId() const {
    return kwKontrolaHlavicky::dphDruhId(*DbModel::instance(), m_dphDruh->GetValue());
}

// The sum of every line's total, rounding lines included.
double kwDokladDialog::celkem() const { return kwDokladPolozky::sumCelkem(m_polozky); }

// The model works out the amount due from the total, the VAT and the VAT kind; non-payers pass -1
// for the kind.
double kwDokladDialog::kUhrade() const {
    return DbModel::instance()->kUhrade(celkem(), kwDokladPolozky::sumDph(m_polozky),
                                        m_platce ? dphDruhId() : -1);
}

void kwDokladDialog::showCelkem() {
    if (m_celkem) m_celkem->SetLabel(kwutils::czechAmount(kUhrade()));
}

// A contact without a name counts as no partner at all.
std::optional<kwPartner> kwDokladDialog::partner() const {
    const Kontakt kontakt = m_kontakt.kontakt();
    if (kontakt.nazev().IsEmpty()) return std::nullopt;
    return kwPartner{kontakt, m_kontakt.adresa()};
}

// The print is built only when the command runs, from the dialog as it is at that moment, and is
// named by the document number.
void kwDokladDialog::OnPreview(wxCommandEvent&) {
    kwPrintCommands::run(
        this, [this] { return createPrint(); }, kwPrintCommands::NAHLED, m_cislo->GetValue());
}

void kwDokladDialog::OnPrint(wxCommandEvent&) {
    kwPrintCommands::run(
        this, [this] { return createPrint(); }, kwPrintCommands::TISK, m_cislo->GetValue());
}

void kwDokladDialog::OnSavePdf(wxCommandEvent&) {
    // The PDF also gets pdfTitle() as its title.
    kwPrintCommands::run(
        this, [this] { return createPrint(); }, kwPrintCommands::PDF, m_cislo->GetValue(),
        pdfTitle());
}
