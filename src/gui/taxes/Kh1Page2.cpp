/*
 * Builds the period page of the control statement's wizard. Three radio buttons choose between a
 * month with its year, a quarter with its year, or a range of dates. enable turns on only the
 * controls of the chosen kind. obdobi reads the radios, and mesic, ctvrtleti, rok, start and end
 * work out the period from whichever kind is chosen. The two date handlers keep the start of the
 * range no later than its end.
 */
#include "gui/taxes/Kh1Page2.h"

#include "gui/kwFormGrid.h"
#include "kwClock.h"
#include "kwutils.h"
#include "model/DbModel.h"

#include <wx/choice.h>
#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/gbsizer.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {
// These window IDs route the radio and date events to the handlers bound at the end of the
// constructor.
enum { ID_MESIC = 6419, ID_CTVRTLETI, ID_ODDO, ID_OD, ID_DO };

// Preselects DbModel's current year when it is among the listed years, and the first listed year
// otherwise.
wxChoice* yearChoice(wxWindow* parent, const wxArrayString& years) {
    auto* choice = new wxChoice(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, years);
    const int at = years.Index(wxString::Format("%d", DbModel::instance()->currentRok()));
    choice->SetSelection(at == wxNOT_FOUND ? 0 : at);
    return choice;
}
} // namespace

Kh1Page2::Kh1Page2(wxWizard* wizard) : wxWizardPageSimple(wizard) {
    DbModel* db = DbModel::instance();
    const wxArrayString years = db->getObdobiAsStrings(2015);
    const wxDateTime today = kwClock::today();
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxGridBagSizer(5, 5);

    m_mesicRadio = new wxRadioButton(this, ID_MESIC, wxS("Měsíc"), wxDefaultPosition, wxDefaultSize,
                                     wxRB_GROUP);
    wxArrayString mesice;
    for (int m = 1; m <= 12; ++m)
        mesice.Add(kwutils::mesicString(m));
    m_mesic = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, mesice);
    // wxDateTime months count from 0, so GetMonth()-1 is the index of the previous month. In March
    // (2) this selects February (index 1). In January (0) it would be -1 and is clamped to
    // January.
    m_mesic->SetSelection(std::max(0, static_cast<int>(today.GetMonth()) - 1));
    m_mesicRok = yearChoice(this, years);

    m_ctvrtletiRadio = new wxRadioButton(this, ID_CTVRTLETI, wxS("Čtvrtletí"));
    wxArrayString ctvrtleti;
    for (int q = 1; q <= 4; ++q)
        ctvrtleti.Add(kwutils::ctvrtletiString(q));
    m_ctvrtleti = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, ctvrtleti);
    // This selects the last finished quarter. In May (4) it gives 4/3-1 = 0, the first quarter,
    // and in July (6) it gives 1, the second. January to March give -1, which is clamped to the
    // first quarter.
    m_ctvrtleti->SetSelection(std::max(0, static_cast<int>(today.GetMonth()) / 3 - 1));
    m_ctvrtletiRok = yearChoice(this, years);

    m_oddoRadio = new wxRadioButton(this, ID_ODDO, wxS("Období"));
    // The range defaults to January of the current year, and never earlier than 2016. Its start
    // may run up to the end of DbModel's last year, or of that year if it is later.
    const int rok = std::max(db->currentRok(), 2016);
    m_od = kwFormGrid::newDate(this, ID_OD, wxDateTime(1, wxDateTime::Jan, rok), "od");
    m_od->SetRange(wxDateTime(1, wxDateTime::Jan, rok),
                   wxDateTime(31, wxDateTime::Dec, std::max(db->maxRok(), rok)));
    m_do = kwFormGrid::newDate(this, ID_DO, wxDateTime(31, wxDateTime::Jan, rok), "do");
    m_vyhotoveni = kwFormGrid::newDate(this, wxID_ANY, today, "vyhotoveni");

    grid->Add(m_mesicRadio, wxGBPosition(0, 0), wxDefaultSpan, wxEXPAND);
    grid->Add(m_mesic, wxGBPosition(0, 1), wxDefaultSpan, wxEXPAND);
    grid->Add(m_mesicRok, wxGBPosition(0, 2), wxDefaultSpan, wxEXPAND);
    grid->Add(m_ctvrtletiRadio, wxGBPosition(1, 0), wxDefaultSpan, wxEXPAND);
    grid->Add(m_ctvrtleti, wxGBPosition(1, 1), wxDefaultSpan, wxEXPAND);
    grid->Add(m_ctvrtletiRok, wxGBPosition(1, 2), wxDefaultSpan, wxEXPAND);
    grid->Add(m_oddoRadio, wxGBPosition(2, 0), wxDefaultSpan, wxEXPAND);
    grid->Add(m_od, wxGBPosition(2, 1), wxDefaultSpan, wxEXPAND);
    grid->Add(m_do, wxGBPosition(2, 2), wxDefaultSpan, wxEXPAND);
    grid->Add(new wxStaticText(this, wxID_ANY, wxS("Datum vyhotovení")), wxGBPosition(3, 0),
              wxDefaultSpan, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_vyhotoveni, wxGBPosition(3, 1), wxGBSpan(1, 2), wxEXPAND);
    sizer->Add(grid, 0, wxALL, 5);
    SetSizerAndFit(sizer);

    // The quarter is the starting kind. Setting a radio from code sends no event, so enable(1) is
    // called here to match it.
    m_ctvrtletiRadio->SetValue(true);
    enable(1);

    Bind(wxEVT_RADIOBUTTON, &Kh1Page2::OnMesic, this, ID_MESIC);
    Bind(wxEVT_RADIOBUTTON, &Kh1Page2::OnCtvrtleti, this, ID_CTVRTLETI);
    Bind(wxEVT_RADIOBUTTON, &Kh1Page2::OnOddo, this, ID_ODDO);
    Bind(wxEVT_DATE_CHANGED, &Kh1Page2::OnOd, this, ID_OD);
    Bind(wxEVT_DATE_CHANGED, &Kh1Page2::OnDo, this, ID_DO);
}

void Kh1Page2::enable(int obdobi) {
    // Exactly one kind's controls are enabled at a time. The drawn-up date is not affected by
    // this.
    m_mesic->Enable(obdobi == 0);
    m_mesicRok->Enable(obdobi == 0);
    m_ctvrtleti->Enable(obdobi == 1);
    m_ctvrtletiRok->Enable(obdobi == 1);
    m_od->Enable(obdobi == 2);
    m_do->Enable(obdobi == 2);
}

wxDateTime Kh1Page2::vyhotoveni() const { return m_vyhotoveni->GetValue(); }

int Kh1Page2::obdobi() const {
    if (m_mesicRadio->GetValue()) return 0;
    if (m_ctvrtletiRadio->GetValue()) return 1;
    return 2;
}

// A kind that is not chosen reads as 0. A quarter, for example, has mesic() equal to 0.
int Kh1Page2::mesic() const { return obdobi() == 0 ? m_mesic->GetSelection() + 1 : 0; }

int Kh1Page2::ctvrtleti() const { return obdobi() == 1 ? m_ctvrtleti->GetSelection() + 1 : 0; }

// A range reports the year of its end date, so a range from December into January gives January's
// year. A year that fails to parse leaves 0.
int Kh1Page2::rok() const {
    long year = 0;
    if (obdobi() == 0) m_mesicRok->GetStringSelection().ToLong(&year);
    if (obdobi() == 1) m_ctvrtletiRok->GetStringSelection().ToLong(&year);
    if (obdobi() == 2) year = m_do->GetValue().GetYear();
    return static_cast<int>(year);
}

wxDateTime Kh1Page2::start() const {
    // mesic() is 1-based and wxDateTime::Month is 0-based, hence the -1.
    if (obdobi() == 0) return wxDateTime(1, static_cast<wxDateTime::Month>(mesic() - 1), rok());
    if (obdobi() == 1)
        return wxDateTime(
            1, static_cast<wxDateTime::Month>(kwutils::ctvrtletiMesicStart(ctvrtleti())), rok());
    return m_od->GetValue().GetDateOnly();
}

wxDateTime Kh1Page2::end() const {
    if (obdobi() == 2) return m_do->GetValue().GetDateOnly();
    const auto month = static_cast<wxDateTime::Month>(
        obdobi() == 0 ? mesic() - 1 : kwutils::ctvrtletiMesicEnd(ctvrtleti()));
    // GetNumberOfDays takes the year into account, so the end of February falls on the 29th in a
    // leap year.
    return wxDateTime(wxDateTime::GetNumberOfDays(month, rok()), month, rok());
}

void Kh1Page2::OnMesic(wxCommandEvent&) {
    enable(0);
    // Choosing the month kind always resets the month to the first entry. OnCtvrtleti does the
    // same for the quarter.
    m_mesic->SetSelection(0);
}

void Kh1Page2::OnCtvrtleti(wxCommandEvent&) {
    enable(1);
    m_ctvrtleti->SetSelection(0);
}

void Kh1Page2::OnOddo(wxCommandEvent&) { enable(2); }

void Kh1Page2::OnOd(wxDateEvent&) {
    const wxDateTime od = m_od->GetValue();
    // A start date moved past the end date drags the end date to the last day of the start's
    // month. With a start of 15 March and an end of 10 March, the end becomes 31 March.
    if (m_do->GetValue() < od) m_do->SetValue(wxDateTime(od).SetToLastMonthDay());
}

void Kh1Page2::OnDo(wxDateEvent&) {
    const wxDateTime to = m_do->GetValue();
    // An end date moved before the start date drags the start date to the first day of the end's
    // month.
    if (m_od->GetValue() > to) m_od->SetValue(wxDateTime(1, to.GetMonth(), to.GetYear()));
}
