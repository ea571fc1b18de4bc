/*
 * Lets the user pick the VAT return's period as a month, a quarter or a free date range, each with
 * its own radio button. It supplies the wizard with that period, the completion date, next year's
 * period code and the two coefficients. The radio handlers enable only the controls of the chosen
 * kind, and the choice handlers enable the year-end controls only for December or the fourth
 * quarter. Every period getter goes through obdobi(), so it reads just the selected kind's
 * controls. The settlement coefficient is computed on demand from saved returns and kept in
 * members.
 */
#include "gui/taxes/Dp3Page2.h"

#include "gui/kwDialogs.h"
#include "gui/taxes/Dphdp3Wizard.h"
#include "kwClock.h"
#include "kwutils.h"
#include "model/DbModel.h"

#include <wx/button.h>
#include <wx/choicdlg.h>
#include <wx/choice.h>
#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/gbsizer.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/log.h>
#include <wx/utils.h>
#include <wx/wxsqlite3.h>

#include <vector>

wxBEGIN_EVENT_TABLE(Dp3Page2, wxWizardPageSimple) EVT_RADIOBUTTON(ID_DP3_MESIC, Dp3Page2::OnMesic)
    EVT_CHOICE(ID_DP3_MESIC_CHOICE, Dp3Page2::OnMesicChoice)
        EVT_RADIOBUTTON(ID_DP3_CTVRTLETI, Dp3Page2::OnCtvrtleti)
            EVT_CHOICE(ID_DP3_CTVRTLETI_CHOICE, Dp3Page2::OnCtvrtletiChoice)
                EVT_RADIOBUTTON(ID_DP3_ODDO, Dp3Page2::OnOddo)
                    EVT_DATE_CHANGED(ID_DP3_OD, Dp3Page2::OnOd)
                        EVT_DATE_CHANGED(ID_DP3_DO, Dp3Page2::OnDo)
                            EVT_BUTTON(ID_DP3_KOEF_VYPOR, Dp3Page2::OnKoefP20Vypor)
                                wxEND_EVENT_TABLE()

                                    Dp3Page2::Dp3Page2(Dphdp3Wizard* wizard)
    : wxWizardPageSimple(wizard), m_wizard(wizard), m_koefP20Vypor(0.0), m_vyporOdp(0.0) {
    DbModel* model = DbModel::instance();
    const int rok = model->currentRok();
    // GetMonth() is zero-based, so m runs 0 to 11.
    const int m = kwClock::today().GetMonth();
    const wxArrayString roky = model->getObdobiAsStrings(-1);
    const long pickerStyle = wxDP_DROPDOWN | wxDP_SHOWCENTURY;

    auto* grid = new wxGridBagSizer(5, 5);
    auto label = [&](const wxString& text, int row) {
        grid->Add(new wxStaticText(this, wxID_ANY, text), wxGBPosition(row, 0), wxDefaultSpan,
                  wxALIGN_CENTER_VERTICAL);
    };

    m_mesicRadio = new wxRadioButton(this, ID_DP3_MESIC, wxS("Měsíc"), wxDefaultPosition,
                                     wxDefaultSize, wxRB_GROUP);
    m_mesic = new wxChoice(this, ID_DP3_MESIC_CHOICE);
    for (int i = 1; i <= 12; ++i)
        m_mesic->Append(kwutils::mesicString(i));
    // Entry m-1 is the month before today's: in March m is 2 and entry 1, February, is chosen;
    // January stays on entry 0.
    m_mesic->SetSelection(m > 0 ? m - 1 : 0);
    m_mesicRok = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, roky);
    m_mesicRok->SetStringSelection(wxString::Format("%d", rok));
    grid->Add(m_mesicRadio, wxGBPosition(0, 0), wxDefaultSpan, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_mesic, wxGBPosition(0, 1), wxDefaultSpan, wxEXPAND);
    grid->Add(m_mesicRok, wxGBPosition(0, 2), wxDefaultSpan, wxEXPAND);

    m_ctvrtletiRadio = new wxRadioButton(this, ID_DP3_CTVRTLETI, wxS("Čtvrtletí"));
    m_ctvrtleti = new wxChoice(this, ID_DP3_CTVRTLETI_CHOICE);
    for (int i = 1; i <= 4; ++i)
        m_ctvrtleti->Append(kwutils::ctvrtletiString(i));
    // This picks the quarter before today's: in May m is 4, m/3 is 1, so entry 0 is chosen, and
    // January to March also give entry 0. As m/3 is at most 3, the default is never entry 3,
    // matching the year-end controls starting disabled below.
    m_ctvrtleti->SetSelection(m / 3 > 0 ? m / 3 - 1 : 0);
    m_ctvrtletiRok = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, roky);
    m_ctvrtletiRok->SetStringSelection(wxString::Format("%d", rok));
    grid->Add(m_ctvrtletiRadio, wxGBPosition(1, 0), wxDefaultSpan, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_ctvrtleti, wxGBPosition(1, 1), wxDefaultSpan, wxEXPAND);
    grid->Add(m_ctvrtletiRok, wxGBPosition(1, 2), wxDefaultSpan, wxEXPAND);

    m_oddoRadio = new wxRadioButton(this, ID_DP3_ODDO, wxS("Období"));
    // The range pickers start at 1 to 31 January of the current year and stay disabled until the
    // range radio is chosen.
    m_od = new wxDatePickerCtrl(this, ID_DP3_OD, wxDateTime(1, wxDateTime::Jan, rok),
                                wxDefaultPosition, wxDefaultSize, pickerStyle);
    m_do = new wxDatePickerCtrl(this, ID_DP3_DO, wxDateTime(31, wxDateTime::Jan, rok),
                                wxDefaultPosition, wxDefaultSize, pickerStyle);
    grid->Add(m_oddoRadio, wxGBPosition(2, 0), wxDefaultSpan, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_od, wxGBPosition(2, 1), wxDefaultSpan, wxEXPAND);
    grid->Add(m_do, wxGBPosition(2, 2), wxDefaultSpan, wxEXPAND);

    label(wxS("Datum vyhotovení"), 3);
    m_vyhotoveni = new wxDatePickerCtrl(this, wxID_ANY, kwClock::today(), wxDefaultPosition,
                                        wxDefaultSize, pickerStyle);
    grid->Add(m_vyhotoveni, wxGBPosition(3, 1), wxGBSpan(1, 2), wxEXPAND);

    label(wxS("Kód zdaňovacího období\nnásledujícího roku"), 4);
    m_kodZo = new wxChoice(this, wxID_ANY);
    m_kodZo->Append(wxS("Beze změny"));
    m_kodZo->Append(wxS("Q - čtvrtletně"));
    m_kodZo->Append(wxS("M - měsíčně"));
    m_kodZo->SetSelection(0);
    grid->Add(m_kodZo, wxGBPosition(4, 1), wxGBSpan(1, 2), wxEXPAND);

    label(wxS("ř.52 - Koeficient (%)"), 5);
    m_koef = new wxSpinCtrlDouble(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                  wxSP_ARROW_KEYS, 0.0, 100.0, 100.0, 1.0);
    m_koef->SetDigits(2);
    grid->Add(m_koef, wxGBPosition(5, 1), wxGBSpan(1, 2), wxEXPAND);

    label(wxS("ř.53 - Vypořádací koeficient(%)"), 6);
    m_vypocet = new wxButton(this, ID_DP3_KOEF_VYPOR, wxS("Vypočítat z evidence"));
    grid->Add(m_vypocet, wxGBPosition(6, 1), wxGBSpan(1, 2), wxEXPAND);

    // Quarterly is the default kind, so only its two choices stay enabled.
    m_ctvrtletiRadio->SetValue(true);
    m_mesic->Disable();
    m_mesicRok->Disable();
    m_od->Disable();
    m_do->Disable();
    enableKonecRoku(false);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(grid, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    SetSizerAndFit(sizer);
}

void Dp3Page2::enableKonecRoku(bool enable) {
    m_kodZo->Enable(enable);
    m_vypocet->Enable(enable);
}

wxDateTime Dp3Page2::vyhotoveni() const { return m_vyhotoveni->GetValue(); }

// 0 is month, 1 quarter and 2 free range; the other getters switch on this code.
int Dp3Page2::obdobi() const {
    if (m_mesicRadio->GetValue()) return 0;
    if (m_ctvrtletiRadio->GetValue()) return 1;
    return 2;
}

// Entries are zero-based, so entry 0 gives month 1; 0 means the period is not monthly.
int Dp3Page2::mesic() const { return obdobi() == 0 ? m_mesic->GetSelection() + 1 : 0; }

int Dp3Page2::ctvrtleti() const { return obdobi() == 1 ? m_ctvrtleti->GetSelection() + 1 : 0; }

int Dp3Page2::rok() const {
    long value = 0;
    switch (obdobi()) {
    case 0:
        // A year that does not parse gives 0.
        if (!m_mesicRok->GetStringSelection().ToLong(&value)) value = 0;
        return static_cast<int>(value);
    case 1:
        if (!m_ctvrtletiRok->GetStringSelection().ToLong(&value)) value = 0;
        return static_cast<int>(value);
    default:
        // For a free range the year is taken from its end date.
        return m_do->GetValue().GetYear();
    }
}

wxDateTime Dp3Page2::start() const {
    switch (obdobi()) {
    case 0:
        // The zero-based selection serves directly as the wxDateTime::Month, e.g. entry 2 is
        // March.
        return wxDateTime(1, static_cast<wxDateTime::Month>(m_mesic->GetSelection()), rok());
    case 1:
        return wxDateTime(
            1, static_cast<wxDateTime::Month>(kwutils::ctvrtletiMesicStart(ctvrtleti())), rok());
    default:
        return m_od->GetValue();
    }
}

wxDateTime Dp3Page2::end() const {
    switch (obdobi()) {
    case 0:
        // The last day keeps start()'s month and year, so a February in a leap year ends on the
        // 29th.
        return wxDateTime(start()).SetToLastMonthDay();
    case 1:
        return wxDateTime(start()).SetToLastMonthDay(
            static_cast<wxDateTime::Month>(kwutils::ctvrtletiMesicEnd(ctvrtleti())), rok());
    default:
        return m_do->GetValue();
    }
}

wxString Dp3Page2::kodZo() const {
    // The code is enabled only after December or the fourth quarter is picked; while it is
    // disabled no code is sent, whatever the choice shows.
    if (!m_kodZo->IsEnabled()) return wxString();
    switch (m_kodZo->GetSelection()) {
    case 1:
        return "Q";
    case 2:
        return "M";
    default:
        return wxString();
    }
}

double Dp3Page2::koefP20Nov() const { return m_koef->GetValue(); }

void Dp3Page2::OnMesic(wxCommandEvent&) {
    m_mesic->Enable();
    m_mesicRok->Enable();
    m_ctvrtleti->Disable();
    m_ctvrtletiRok->Disable();
    m_od->Disable();
    m_do->Disable();
    // Switching kind resets the choice to its first entry and disables the year-end controls, so
    // they are not left enabled from an earlier December or fourth quarter.
    m_mesic->SetSelection(0);
    enableKonecRoku(false);
}

// Entry 11 is December and entry 3 of the quarters is the fourth, the periods that end the year.
void Dp3Page2::OnMesicChoice(wxCommandEvent&) { enableKonecRoku(m_mesic->GetSelection() == 11); }

void Dp3Page2::OnCtvrtleti(wxCommandEvent&) {
    m_mesic->Disable();
    m_mesicRok->Disable();
    m_ctvrtleti->Enable();
    m_ctvrtletiRok->Enable();
    m_od->Disable();
    m_do->Disable();
    m_ctvrtleti->SetSelection(0);
    enableKonecRoku(false);
}

void Dp3Page2::OnCtvrtletiChoice(wxCommandEvent&) {
    enableKonecRoku(m_ctvrtleti->GetSelection() == 3);
}

void Dp3Page2::OnOddo(wxCommandEvent&) {
    m_mesic->Disable();
    m_mesicRok->Disable();
    m_ctvrtleti->Disable();
    m_ctvrtletiRok->Disable();
    m_od->Enable();
    m_do->Enable();
    enableKonecRoku(false);
}

void Dp3Page2::OnOd(wxDateEvent&) {
    const wxDateTime od = m_od->GetValue();
    // The end is pulled forward when the start passes it: a start on the 15th against an end on
    // the 10th of the same month moves the end to that month's last day.
    if (m_do->GetValue().IsEarlierThan(od)) m_do->SetValue(wxDateTime(od).SetToLastMonthDay());
}

void Dp3Page2::OnDo(wxDateEvent&) {
    const wxDateTime to = m_do->GetValue();
    // An end before the start moves the start to the first of the end's month: an end on the 10th
    // against a start on the 15th gives the 1st.
    if (m_od->GetValue().IsLaterThan(to))
        m_od->SetValue(wxDateTime(1, to.GetMonth(), to.GetYear()));
}

void Dp3Page2::OnKoefP20Vypor(wxCommandEvent&) {
    DbModel* model = DbModel::instance();
    const int rok = this->rok();
    kwUlozeneArray ulozene;
    if (!kwDialogs::read(
            this,
            [&] {
                // Saved returns are loaded only when someUlozeneDphDp3 reports any, else the array
                // stays empty; a false result from kwDialogs::read ends the handler.
                if (model->someUlozeneDphDp3(rok, false)) ulozene = model->ulozeneDphDp3(rok, false);
            },
            wxS("Uložená přiznání se nepodařilo načíst z databáze firmy.")))
        return;
    if (ulozene.GetCount() == 0) {
        kwDialogs::info(this, wxS("Nejsou žádná uložená přiznání k DPH"));
        return;
    }
    wxArrayString popisy;
    for (size_t i = 0; i < ulozene.GetCount(); ++i)
        popisy.Add(ulozene[i].popis());
    wxArrayInt selected;
    // A cancelled dialog answers -1: it computes nothing, as no choice does.
    if (wxGetSelectedChoices(selected,
                             wxS("Vyberte přiznání k DPH,\nzahrnuté do výpočtu vypořádacího "
                                 "koeficientu"),
                             wxS("Přiznání k DPH"), popisy, this) <= 0)
        return;
    std::vector<wxString> paths;
    // The selected indices point into ulozene in the order popisy was built from it, so each one
    // picks its return's XML.
    for (int index : selected)
        paths.push_back(ulozene[index].xml());
    double koef = 0.0;
    double odp = 0.0;
    bool computed = false;
    {
        wxBusyCursor busy;
        // The wizard's data is filled before vypoctiKoefP20Vypor reads m_wizard->dphdp3() together
        // with the current ř.52 coefficient.
        m_wizard->fillDataForKoefP20Vypor();
        computed = kwDphdp3Vypocet::vypoctiKoefP20Vypor(paths, m_wizard->dphdp3(), koefP20Nov(),
                                                        koef, odp);
    }
    if (!computed) {
        kwDialogs::info(this, wxS("Vybraná přiznání ani toto období nemají žádná plnění,\n"
                                  "vypořádací koeficient nelze spočítat."));
        return;
    }
    // Both results are stored only after a successful computation; until then they hold 0.0 from
    // the constructor or the previous result.
    m_koefP20Vypor = koef;
    m_vyporOdp = odp;
}
