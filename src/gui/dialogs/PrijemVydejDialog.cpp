#include "gui/dialogs/PrijemVydejDialog.h"

#include "gui/dialogs/BankyDialog.h"
#include "gui/dialogs/KontaktyDialog.h"
#include "gui/dialogs/PokladnyDialog.h"
#include "gui/dialogs/PredkontacesDialog.h"
#include "gui/kwDialogs.h"
#include "gui/kwKurzDownload.h"
#include "gui/kwFormGrid.h"
#include "gui/kwMenaChoice.h"
#include "gui/prints/BankovniDokladPrint.h"
#include "gui/prints/PokladniDokladPrint.h"
#include "gui/prints/kwPrintCommands.h"
#include "kwArt.h"
#include "kwSettings.h"
#include "kwutils.h"
#include "model/DbModel.h"
#include "model/kwKontrolaHlavicky.h"
#include "print/DocumentPrint.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/gbsizer.h>
#include <wx/log.h>
#include <wx/numdlg.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cmath>
#include <initializer_list>
#include <optional>

wxIMPLEMENT_DYNAMIC_CLASS(PrijemVydejDialog, wxDialog);

namespace {

const int MENA_CZK = 1;
const int VYPIS_MAX = 65000;
const char* const PAUSAL_DEFAULT = "60";

wxString dialogTitle(int mode, bool prijem) {
    if (mode != PrijemVydejDialog::MODE_NEW) return prijem ? wxS("Příjem") : wxS("Výdaj");
    return prijem ? wxS("Zadejte příjem") : wxS("Zadejte výdaj");
}

wxTextCtrl* addText(wxWindow* parent, wxGridBagSizer* grid, const char* name, int row, bool wide) {
    return kwFormGrid::addControl(grid,
                      new wxTextCtrl(parent, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                     wxDefaultSize, 0, wxDefaultValidator, name),
                      row, wide);
}

wxButton* addPicker(wxWindow* parent, wxGridBagSizer* grid, int id, const wxString& tooltip,
                    int row) {
    auto* button = new wxButton(parent, id, "...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    if (!tooltip.IsEmpty()) button->SetToolTip(tooltip);
    grid->Add(button, wxGBPosition(row, 2), wxGBSpan(1, 1), wxALIGN_CENTER_VERTICAL);
    return button;
}

ValueCtrl* newValueCtrl(wxWindow* parent, int id, double* value, int precision) {
    return new ValueCtrl(parent, id, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_RIGHT,
                         ValueCtrl::validator(value, precision));
}

} // namespace

PrijemVydejDialog::PrijemVydejDialog()
    : m_id(-1), m_mode(MODE_NEW), m_prijem(false), m_pokladna(false), m_banka(false),
      m_uhrada(false), m_sizer(nullptr), m_datum(nullptr), m_zauctovat(nullptr),
      m_nazevLabel(nullptr), m_nazev(nullptr), m_nazevButton(nullptr), m_predkontace(nullptr),
      m_predkontaceButton(nullptr), m_protistrana(nullptr), m_protistranaButton(nullptr),
      m_pausal(nullptr), m_popis(nullptr), m_cislo(nullptr), m_vypisLabel(nullptr),
      m_vypis(nullptr), m_reference(nullptr), m_mena(nullptr), m_kurzLabel(nullptr),
      m_kurzCtrl(nullptr), m_kurzDownload(nullptr), m_castkaciziLabel(nullptr),
      m_castkaciziCtrl(nullptr), m_castkaCtrl(nullptr), m_castka(0), m_castkacizi(0), m_kurz(0) {}

PrijemVydejDialog::PrijemVydejDialog(wxWindow* parent, int id, int mode, bool prijem, bool pokladna,
                                     bool banka)
    : wxDialog(parent, wxID_ANY, dialogTitle(mode, prijem), wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX),
      m_id(-1), m_mode(mode), m_prijem(prijem), m_pokladna(pokladna), m_banka(banka),
      m_uhrada(false), m_zauctovat(nullptr), m_pausal(nullptr), m_castka(0), m_castkacizi(0),
      m_kurz(0) {
    DbModel* model = DbModel::instance();
    if (m_mode != MODE_NEW) {
        m_id = id;
        m_uhrada = model->isDenikUhrada(id);
    }
    if (m_pokladna && m_banka) {
        // The pages find the kind by the abbreviation, which a register and an account may
        // share; then the entry itself tells which it is.
        m_pokladna = m_mode == MODE_NEW || model->hasPokladna(model->getDenik(m_id).pokladnaid());
        m_banka = !m_pokladna;
    }
    createControls();
    if (m_mode == MODE_NEW)
        fillNew();
    else
        fillExisting();
    Bind(wxEVT_CHOICE, &PrijemVydejDialog::OnChoiceBankaPokladna, this, ID_PV_ZAUCTOVAT);
    m_sizer->Fit(this);
    m_sizer->SetSizeHints(this);
}

void PrijemVydejDialog::createControls() {
    m_sizer = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxGridBagSizer(5, 5);
    int row = 0;

    kwFormGrid::addLabel(this, grid, wxS("Datum"), row);
    m_datum =
        kwFormGrid::addControl(grid,
                   new wxDatePickerCtrl(this, ID_PV_DATUM, wxDefaultDateTime, wxDefaultPosition,
                                        wxDefaultSize, wxDP_DROPDOWN | wxDP_SHOWCENTURY),
                   row++, true);
    setDatum(kwSettings::instance()->datum());

    if (!m_pokladna && !m_banka) {
        kwFormGrid::addLabel(this, grid, wxS("Zaúčtovat"), row);
        m_zauctovat = kwFormGrid::addControl(grid, new wxChoice(this, ID_PV_ZAUCTOVAT), row++, true);
    }

    m_nazevLabel = kwFormGrid::addLabel(this, grid, wxEmptyString, row, "nazevLabel");
    m_nazev = addText(this, grid, "nazev", row, false);
    m_nazevButton = addPicker(this, grid, ID_PV_BANKAPOKLADNA, wxEmptyString, row++);

    kwFormGrid::addLabel(this, grid, wxS("Předkontace"), row);
    m_predkontace = addText(this, grid, "predkontace", row, false);
    m_predkontaceButton =
        addPicker(this, grid, ID_PV_PREDKONTACE, wxS("Vyberte předkontaci"), row++);

    kwFormGrid::addLabel(this, grid, wxS("Protistrana"), row);
    m_protistrana = addText(this, grid, "protistrana", row, false);
    m_protistranaButton =
        addPicker(this, grid, ID_PV_PROTISTRANA, wxS("Vyberte protistranu"), row++);

    if (m_prijem && DbModel::instance()->isFirmaPausal()) {
        kwFormGrid::addLabel(this, grid, wxS("Paušální výdaj %"), row);
        const wxString items[] = {"80", "60", "40", "30", "0"};
        m_pausal = kwFormGrid::addControl(grid,
                              new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                           WXSIZEOF(items), items, 0, wxDefaultValidator, "pausal"),
                              row, false);
        m_pausal->SetStringSelection(PAUSAL_DEFAULT);
        addPicker(this, grid, ID_PV_PAUSALADD, wxS("Přidat hodnotu paušálních výdajů"), row++);
    }

    kwFormGrid::addLabel(this, grid, wxS("Popis dokladu"), row);
    m_popis = addText(this, grid, "popis", row++, true);
    kwFormGrid::addLabel(this, grid, wxS("Číslo dokladu"), row);
    m_cislo = addText(this, grid, "cislo", row++, true);

    m_vypisLabel = kwFormGrid::addLabel(this, grid, wxS("Číslo výpisu"), row);
    m_vypis = kwFormGrid::addControl(grid,
                         new wxSpinCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                        wxDefaultSize, wxSP_ARROW_KEYS, 1, VYPIS_MAX, 1, "vypis"),
                         row++, true);

    kwFormGrid::addLabel(this, grid, wxS("Referenční doklad"), row);
    m_reference = addText(this, grid, "reference", row++, true);
    m_reference->SetToolTip(wxS("Číslo faktury, variabilní symbol atd."));

    kwFormGrid::addLabel(this, grid, wxS("Měna"), row);
    m_mena = kwFormGrid::addControl(grid, new kwMenaChoice(this, ID_PV_MENA), row++, true);

    m_kurzLabel = kwFormGrid::addLabel(this, grid, wxS("Kurz"), row);
    m_kurzCtrl = kwFormGrid::addControl(grid, newValueCtrl(this, ID_PV_KURZ, &m_kurz, 6), row, false);
    m_kurzDownload =
        new wxBitmapButton(this, ID_PV_KURZDOWNLOAD, wxBitmap(kwArt::xpm(kwArt::DOWNLOAD)));
    m_kurzDownload->SetBitmapDisabled(
        wxBitmap(kwutils::GreyScaledIcon(kwArt::xpm(kwArt::DOWNLOAD))));
    m_kurzDownload->SetToolTip(wxS("Stáhnout kurz z webu ČNB"));
    grid->Add(m_kurzDownload, wxGBPosition(row++, 2), wxGBSpan(1, 1), wxALIGN_CENTER_VERTICAL);

    m_castkaciziLabel = kwFormGrid::addLabel(this, grid, wxS("Částka v cizí měně"), row, "castkaciziLabel");
    m_castkaciziCtrl =
        kwFormGrid::addControl(grid, newValueCtrl(this, ID_PV_CASTKACIZI, &m_castkacizi, 2), row++, true);
    kwFormGrid::addLabel(this, grid, wxS("Částka v Kč"), row);
    m_castkaCtrl = kwFormGrid::addControl(grid, newValueCtrl(this, ID_PV_CASTKA, &m_castka, 2), row++, true);

    grid->AddGrowableCol(1);
    m_sizer->Add(grid, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, wxID_PREVIEW, wxS("Náhled dokladu")), 0, wxALL, 5);
    buttons->AddStretchSpacer();
    buttons->Add(kwDialogs::okCancelButtons(this), 0, wxALIGN_CENTER_VERTICAL);
    m_sizer->Add(buttons, 0, wxALL | wxEXPAND, 5);
    SetSizer(m_sizer);

    showVypis(m_banka);
    if (m_uhrada) {
        // A payment's register or account, pre-posting, counterparty, reference and currency
        // are those of the document it pays.
        for (wxWindow* window : std::initializer_list<wxWindow*>{
                 m_nazev, m_nazevButton, m_predkontace, m_predkontaceButton, m_protistrana,
                 m_protistranaButton, m_reference, m_mena})
            window->Disable();
        // Switching to the other kind would empty the register or account, which the user
        // could not fill again.
        if (m_zauctovat) m_zauctovat->Disable();
    }
}

void PrijemVydejDialog::setDatum(const wxDateTime& datum) {
    const wxDateTime od(1, wxDateTime::Jan, DbModel::instance()->currentRok());
    wxDateTime low = od;
    wxDateTime high = kwSettings::instance()->datum().IsValid()
                          ? kwSettings::instance()->datum().GetDateOnly()
                          : od;
    // An application date before the year leaves its first day; a stored entry dated outside
    // the range widens it, so that OK does not move the entry to another day.
    if (high < low) high = low;
    wxDateTime value = datum.IsValid() ? datum.GetDateOnly() : high;
    if (m_mode != MODE_NEW && datum.IsValid()) {
        if (value < low) low = value;
        if (value > high) high = value;
    }
    if (value < low) value = low;
    if (value > high) value = high;
    // The picker takes no range whose ends are the same moment; the last day counts whole.
    m_datum->SetRange(low, high + wxTimeSpan(23, 59, 59));
    m_datum->SetValue(value);
}

void PrijemVydejDialog::fillNew() {
    fillMena();
    setDatum(kwSettings::instance()->datum());
    if (m_zauctovat) {
        m_zauctovat->Append(wxS("Pokladna"));
        m_zauctovat->Append(wxS("Bankovní účet"));
        m_zauctovat->SetSelection(0);
        m_pokladna = true;
        m_banka = false;
    }
    showBankaPokladna();
    m_cislo->ChangeValue(DbModel::instance()->getCisloDokladu(rada()));
    m_castka = 0;
    m_castkaCtrl->showValue();
    m_vypis->SetValue(1);
}

void PrijemVydejDialog::fillExisting() {
    DbModel* model = DbModel::instance();
    const Denik denik = model->getDenik(m_id);
    if (denik.isValid()) {
        setDatum(denik.datum());
        if (m_zauctovat) {
            m_zauctovat->Append(wxS("Pokladna"));
            m_zauctovat->Append(wxS("Bankovní účet"));
            m_pokladna = model->hasPokladna(denik.pokladnaid());
            m_banka = !m_pokladna;
            m_zauctovat->SetSelection(m_pokladna ? 0 : 1);
        }
        showBankaPokladna();
        m_nazev->ChangeValue(m_pokladna ? model->getPokladnaZkratka(denik.pokladnaid())
                                        : model->getBankaZkratka(denik.bankaid()));
        loadMena(denik);
        if (model->hasPredkontace(denik.predkontaceid()))
            m_predkontace->ChangeValue(model->getPredkontace(denik.predkontaceid()).zkratka());
        if (model->hasKontakt(denik.protistranaid()))
            m_protistrana->ChangeValue(model->getKontakt(denik.protistranaid()).nazev());
        m_popis->ChangeValue(denik.popis());
        m_cislo->ChangeValue(denik.cislo());
        m_reference->ChangeValue(denik.reference());
        m_vypis->SetValue(denik.vypis());
        m_castka = denik.castka();
        m_castkacizi = denik.castkacizi();
        m_kurz = denik.kurz();
        if (m_pausal) selectPausal(wxString::Format("%d", denik.pausal()));
        // The statement belongs to a bank entry also when the journal page opened it.
        showVypis(m_banka);
    }
    if (getMenaId() != MENA_CZK) enableKurzDownload();
    m_kurzCtrl->showValue();
    m_castkaciziCtrl->showValue();
    m_castkaCtrl->showValue();
    showhideKurz();
}

void PrijemVydejDialog::loadMena(const Denik& denik) {
    DbModel* model = DbModel::instance();
    bool ucet = false;
    int menaid = MENA_CZK;
    if (m_pokladna) {
        const Pokladna pokladna = model->getPokladna(denik.pokladnaid());
        ucet = pokladna.isValid();
        menaid = pokladna.menaid();
    } else {
        const Banka banka = model->getBanka(denik.bankaid());
        ucet = banka.isValid();
        menaid = banka.menaid();
    }
    if (ucet && menaid != MENA_CZK) {
        kwMenaArray meny;
        meny.Add(model->getMena(menaid));
        m_mena->setMeny(meny);
        m_mena->SetSelection(0);
        return;
    }
    m_mena->setMeny(model->meny());
    if (!m_mena->selectMena(denik.menaid()) && m_mena->GetCount() > 0) m_mena->SetSelection(0);
}

void PrijemVydejDialog::showBankaPokladna() {
    m_nazevLabel->SetLabel(m_pokladna ? wxS("Pokladna") : wxS("Bankovní účet"));
    m_nazevButton->SetToolTip(m_pokladna ? wxS("Vyberte pokladnu") : wxS("Vyberte bankovní účet"));
}

void PrijemVydejDialog::showVypis(bool show) {
    m_vypisLabel->Show(show);
    m_vypis->Show(show);
}

void PrijemVydejDialog::selectPausal(const wxString& value) {
    if (m_pausal->FindString(value, true) == wxNOT_FOUND) {
        // Ordered as texts, not as numbers: 15 and 100 go between 30 and 0 as "15", "100".
        wxArrayString items = m_pausal->GetStrings();
        items.Add(value);
        items.Sort(true);
        m_pausal->Set(items);
    }
    m_pausal->SetStringSelection(value);
}

wxString PrijemVydejDialog::rada() const {
    if (m_pokladna) return m_prijem ? "PP" : "PV";
    return m_prijem ? "BP" : "BV";
}

int PrijemVydejDialog::getMenaId() const {
    const int selection = m_mena->GetSelection();
    return selection == wxNOT_FOUND ? MENA_CZK : getMenaId(static_cast<unsigned int>(selection));
}

int PrijemVydejDialog::getMenaId(unsigned int n) const {
    const Mena mena = m_mena->mena(n);
    return mena.isValid() ? mena.id() : MENA_CZK;
}

void PrijemVydejDialog::fillMena() {
    DbModel* model = DbModel::instance();
    const wxString nazev = m_nazev->GetValue();
    bool ucet = false;
    int menaid = MENA_CZK;
    if (m_pokladna) {
        const Pokladna pokladna = model->getPokladna(nazev);
        ucet = pokladna.isValid();
        menaid = pokladna.menaid();
    } else {
        const Banka banka = model->getBanka(nazev);
        ucet = banka.isValid();
        menaid = banka.menaid();
    }
    if (ucet && menaid != MENA_CZK) {
        kwMenaArray meny;
        meny.Add(model->getMena(menaid));
        m_mena->setMeny(meny);
    } else {
        m_mena->setMeny(model->meny());
    }
    if (m_mena->GetCount() > 0) m_mena->SetSelection(0);
    wxCommandEvent event(wxEVT_CHOICE, ID_PV_MENA);
    event.SetInt(0);
    OnChoiceMena(event);
}

void PrijemVydejDialog::showhideKurz() {
    const bool cizi = getMenaId() != MENA_CZK;
    for (wxWindow* window : std::initializer_list<wxWindow*>{
             m_kurzLabel, m_kurzCtrl, m_castkaciziLabel, m_castkaciziCtrl, m_kurzDownload})
        window->Show(cizi);
    relayout();
}

void PrijemVydejDialog::relayout() {
    m_sizer->Layout();
    m_sizer->Fit(this);
}

void PrijemVydejDialog::calculateValues(int id) {
    m_kurzCtrl->readValue();
    if (id == ID_PV_CASTKA) {
        m_castkaCtrl->readValue();
        m_castkacizi = m_kurz != 0 ? m_castka / m_kurz : 0;
        m_castkaciziCtrl->showValue();
    } else {
        m_castkaciziCtrl->readValue();
        m_castka = m_kurz * m_castkacizi;
        m_castkaCtrl->showValue();
    }
}

void PrijemVydejDialog::enableKurzDownload() {
    const Mena mena = m_mena->selectedMena();
    m_kurzDownload->Enable(!DbModel::instance()->hasKurz(mena.kod(), m_datum->GetValue()));
}

void PrijemVydejDialog::takeKurz() {
    const Mena mena = m_mena->selectedMena();
    m_kurz = DbModel::instance()->getKurz(mena.kod(), m_datum->GetValue()).hodnota();
    m_kurzCtrl->showValue();
}

void PrijemVydejDialog::OnChoiceMena(wxCommandEvent& event) {
    DbModel* model = DbModel::instance();
    const unsigned int index = static_cast<unsigned int>(event.GetInt());
    const int menaid = getMenaId(index);
    m_castkaCtrl->readValue();
    if (menaid == MENA_CZK) {
        m_castkaciziLabel->SetLabel(wxS("Částka v cizí měně"));
        m_kurz = 1;
        m_castkacizi = m_castka;
    } else {
        const wxString kod = m_mena->mena(index).kod();
        const wxDateTime datum = m_datum->GetValue();
        m_kurzDownload->Enable(!model->hasKurz(kod, datum));
        m_castkaciziLabel->SetLabel(
            wxString::Format(wxS("Částka v %s"), model->zkratkaMena(menaid)));
        m_kurz = model->getKurz(kod, datum).hodnota();
        const bool stored = m_mode != MODE_NEW && model->hasDenik(m_id);
        m_castkacizi = stored ? model->getDenik(m_id).castkacizi() : 0;
        m_castka = m_kurz * m_castkacizi;
    }
    m_kurzCtrl->showValue();
    m_castkaciziCtrl->showValue();
    m_castkaCtrl->showValue();
    showhideKurz();
}

void PrijemVydejDialog::OnKurzDownload(wxCommandEvent&) {
    if (getMenaId() == MENA_CZK) return;
    DbModel* model = DbModel::instance();
    const wxString kod = m_mena->selectedMena().kod();
    const wxDateTime datum = m_datum->GetValue();
    if (model->hasKurz(kod, datum)) return;
    kwKurzDownload::fetch(this, kod, datum);
    m_kurzDownload->Disable();
    takeKurz();
    calculateValues(ID_PV_KURZ);
}

void PrijemVydejDialog::OnDatumChanged(wxDateEvent&) {
    if (getMenaId() == MENA_CZK) {
        m_kurzDownload->Disable();
        return;
    }
    enableKurzDownload();
    takeKurz();
    calculateValues(ID_PV_KURZ);
}

void PrijemVydejDialog::OnPausalAdd(wxCommandEvent&) {
    const long value = wxGetNumberFromUser(wxS("Nová hodnota paušálních výdajů"), "%",
                                           wxS("Paušální výdaj"), 1, 1, 100, this);
    if (value == -1) return;
    const wxString text = wxString::Format("%ld", value);
    if (m_pausal->FindString(text, true) != wxNOT_FOUND) return;
    selectPausal(text);
}

void PrijemVydejDialog::OnSelectBankaPokladna(wxCommandEvent&) {
    DbModel* model = DbModel::instance();
    if (m_pokladna) {
        PokladnyDialog dialog(this, true);
        if (dialog.ShowModal() == wxID_OK && dialog.selectedID() != -1)
            m_nazev->ChangeValue(model->getPokladnaZkratka(static_cast<int>(dialog.selectedID())));
    } else {
        BankyDialog dialog(this, true);
        if (dialog.ShowModal() == wxID_OK && dialog.selectedID() != -1) {
            const int id = static_cast<int>(dialog.selectedID());
            m_nazev->ChangeValue(model->getBankaZkratka(id));
            // A new bank entry joins the account's last statement.
            m_vypis->SetValue(model->getLastVypis(id));
        }
    }
    fillMena();
}

void PrijemVydejDialog::OnSelectPredkontace(wxCommandEvent&) {
    PredkontacesDialog dialog(this, true,
                              m_prijem ? PredkontacesDialog::prijmy : PredkontacesDialog::vydaje);
    if (dialog.ShowModal() != wxID_OK) return;
    const Predkontace predkontace =
        DbModel::instance()->getPredkontace(static_cast<int>(dialog.selectedID()));
    if (!predkontace.isValid()) return;
    m_predkontace->ChangeValue(predkontace.zkratka());
    if (m_popis->GetValue().IsEmpty()) m_popis->ChangeValue(predkontace.popis());
}

void PrijemVydejDialog::OnSelectProtistrana(wxCommandEvent&) {
    DbModel* model = DbModel::instance();
    KontaktyDialog dialog(this, true);
    if (dialog.ShowModal() != wxID_OK) return;
    const int id = static_cast<int>(dialog.selectedID());
    if (model->hasKontakt(id)) m_protistrana->ChangeValue(model->getKontakt(id).nazev());
}

void PrijemVydejDialog::OnChoiceBankaPokladna(wxCommandEvent& event) {
    DbModel* model = DbModel::instance();
    m_pokladna = event.GetInt() == 0;
    m_banka = !m_pokladna;
    showBankaPokladna();
    m_nazev->ChangeValue(wxEmptyString);
    m_cislo->ChangeValue(model->getCisloDokladu(rada()));
    showVypis(m_banka);
    if (m_banka)
        m_vypis->SetValue(model->getLastVypis(model->getBankaIdByZkratka(m_nazev->GetValue())));
    fillMena();
    relayout();
}

bool PrijemVydejDialog::check() {
    kwKontrolaHlavicky::Hlavicka h;
    h.formular = kwKontrolaHlavicky::PRIJEM_VYDEJ;
    h.pokladnou = m_pokladna;
    h.bankaPokladna = m_nazev->GetValue();
    h.predkontace = m_predkontace->GetValue();
    h.menaId = getMenaId();
    if (h.menaId != MENA_CZK) {
        h.menaKod = m_mena->selectedMena().kod();
        h.kurz = m_kurzCtrl->readValue() ? m_kurz : std::nan("");
    }
    const kwKontrolaHlavicky::Problem problem =
        kwKontrolaHlavicky::prvniProblem(*DbModel::instance(), h);
    switch (problem.pole) {
    case kwKontrolaHlavicky::ZADNE:
        return true;
    case kwKontrolaHlavicky::PREDKONTACE: {
        kwDialogs::refuse(this, m_predkontace, problem.text);
        wxCommandEvent event(wxEVT_BUTTON, ID_PV_PREDKONTACE);
        OnSelectPredkontace(event);
        return false;
    }
    case kwKontrolaHlavicky::KURZ:
        return kwDialogs::refuse(this, m_kurzCtrl, problem.text);
    default:
        return kwDialogs::refuse(this, m_nazev, problem.text);
    }
}

bool PrijemVydejDialog::save() {
    DbModel* model = DbModel::instance();
    try {
        // A counterparty that is not in the address book yet is added to it, listed, with
        // an empty address.
        const wxString nazev = m_protistrana->GetValue();
        int protistranaId = 0;
        Kontakt kontakt;
        Adresa adresa;
        if (!nazev.IsEmpty()) {
            if (model->hasKontakt(nazev)) {
                protistranaId = model->getKontaktIdByNazev(nazev);
            } else {
                protistranaId = model->getLastId("kontakt");
                const int adresaId = model->getLastId("adresa");
                adresa = Adresa(adresaId, wxEmptyString, wxEmptyString, wxEmptyString,
                                wxEmptyString, wxEmptyString);
                kontakt = Kontakt(protistranaId, nazev, nazev, wxEmptyString, wxEmptyString,
                                  wxEmptyString, true, adresaId);
            }
        }

        const Denik denik =
            denikZPoli(m_mode == MODE_NEW ? model->getLastId("denik") : m_id, protistranaId);
        // An edited entry keeps the number it was stored with; a new one and a copy took
        // their series' next number.
        return model->storeDenik(denik, m_mode == MODE_NEW, kontakt, adresa,
                                 m_mode == MODE_EDIT ? wxString() : rada());
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v PrijemVydejDialog::save: %s", e.GetMessage());
        return false;
    }
}

Denik PrijemVydejDialog::denikZPoli(int id, int protistranaId) {
    DbModel* model = DbModel::instance();
    const int pausal = m_pausal && m_pausal->GetSelection() != wxNOT_FOUND
                           ? wxAtoi(m_pausal->GetStringSelection())
                           : 0;
    m_castkaCtrl->readValue();
    m_castkaciziCtrl->readValue();
    m_kurzCtrl->readValue();
    // OK checks the codes first; a voucher shows whatever the fields hold.
    const wxString ucet = m_nazev->GetValue();
    const wxString predkontace = m_predkontace->GetValue();
    return Denik(id, m_datum->GetValue(), m_cislo->GetValue(), m_popis->GetValue(), m_castka,
                 m_castkacizi, m_kurz, m_reference->GetValue(), getMenaId(),
                 kwKontrolaHlavicky::predkontaceId(*model, predkontace),
                 m_pokladna ? kwKontrolaHlavicky::pokladnaId(*model, ucet) : -1,
                 m_banka ? kwKontrolaHlavicky::bankaId(*model, ucet) : -1,
                 m_banka ? m_vypis->GetValue() : -1, protistranaId, model->currentRok(), pausal);
}

void PrijemVydejDialog::OnPreview(wxCommandEvent&) {
    kwPrintCommands::run(
        this,
        [this]() -> std::unique_ptr<DocumentPrint> {
            DbModel* model = DbModel::instance();
            // A counterparty not yet in the address book is printed by its name.
            const wxString nazev = m_protistrana->GetValue();
            std::optional<kwPartner> partner;
            int protistranaId = 0;
            if (!nazev.IsEmpty() && model->hasKontakt(nazev))
                protistranaId = model->getKontaktIdByNazev(nazev);
            else if (!nazev.IsEmpty())
                partner = kwPartner{Kontakt(-1, nazev, nazev, wxEmptyString, wxEmptyString,
                                            wxEmptyString, true, -1),
                                    Adresa()};
            const Denik denik = denikZPoli(m_id, protistranaId);
            const kwPartner* p = partner ? &*partner : nullptr;
            if (m_pokladna) return std::make_unique<PokladniDokladPrint>(GetParent(), denik, p);
            return std::make_unique<BankovniDokladPrint>(GetParent(), denik, p);
        },
        kwPrintCommands::NAHLED, m_cislo->GetValue());
}

void PrijemVydejDialog::OnOk(wxCommandEvent&) {
    if (!check()) return;
    if (!save()) {
        kwDialogs::error(this, wxS("Doklad se nepodařilo uložit."));
        return;
    }
    kwDialogs::end(this, wxID_OK);
}

void PrijemVydejDialog::OnCancel(wxCommandEvent&) {
    if (m_mode == MODE_COPY)
        kwDialogs::written(
            this, [this] { return DbModel::instance()->deleteDenik(m_id); },
            wxString::Format(wxS("Kopii dokladu %s se nepodařilo smazat."), m_cislo->GetValue()));
    kwDialogs::end(this, wxID_CANCEL);
}

// clang-format off
wxBEGIN_EVENT_TABLE(PrijemVydejDialog, wxDialog)
    EVT_BUTTON(wxID_OK, PrijemVydejDialog::OnOk)
    EVT_BUTTON(wxID_PREVIEW, PrijemVydejDialog::OnPreview)
    EVT_BUTTON(wxID_CANCEL, PrijemVydejDialog::OnCancel)
    EVT_BUTTON(ID_PV_BANKAPOKLADNA, PrijemVydejDialog::OnSelectBankaPokladna)
    EVT_BUTTON(ID_PV_PREDKONTACE, PrijemVydejDialog::OnSelectPredkontace)
    EVT_BUTTON(ID_PV_PROTISTRANA, PrijemVydejDialog::OnSelectProtistrana)
    EVT_CHOICE(ID_PV_MENA, PrijemVydejDialog::OnChoiceMena)
    EVT_BUTTON(ID_PV_KURZDOWNLOAD, PrijemVydejDialog::OnKurzDownload)
    EVT_DATE_CHANGED(ID_PV_DATUM, PrijemVydejDialog::OnDatumChanged)
    EVT_BUTTON(ID_PV_PAUSALADD, PrijemVydejDialog::OnPausalAdd)
wxEND_EVENT_TABLE()
