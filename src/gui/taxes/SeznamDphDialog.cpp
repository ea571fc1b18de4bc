/*
 * Lets the user pick a month, a quarter or a range of days, and turns that choice into a pair of
 * from and to dates. It then previews or exports the VAT documents of that range. Each radio
 * button enables only its own controls, and the date handlers keep the range's start no later than
 * its end. Print and export first check through hasDoklady that the period has any document. Every
 * database read goes through readDoklady, so a failed read is reported the same way everywhere.
 * The export joins one CSV block for each group of return lines from kwDphSeznam.
 */
#include "gui/taxes/SeznamDphDialog.h"

#include "gui/kwDialogs.h"
#include "gui/taxes/SeznamDphPrint.h"
#include "kwutils.h"
#include "model/DbModel.h"
#include "model/kwDphSeznam.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/filedlg.h>
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/textfile.h>
#include <wx/filename.h>
#include <wx/gbsizer.h>
#include <wx/log.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/wxsqlite3.h>

wxIMPLEMENT_DYNAMIC_CLASS(SeznamDphDialog, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(SeznamDphDialog, wxDialog)
    EVT_BUTTON(wxID_CLOSE, SeznamDphDialog::OnOk)
    EVT_RADIOBUTTON(ID_SEZNAMDPH_MESIC, SeznamDphDialog::OnMesic)
    EVT_RADIOBUTTON(ID_SEZNAMDPH_CTVRTLETI, SeznamDphDialog::OnCtvrtleti)
    EVT_RADIOBUTTON(ID_SEZNAMDPH_ODDO, SeznamDphDialog::OnOddo)
    EVT_DATE_CHANGED(ID_SEZNAMDPH_OD, SeznamDphDialog::OnOd)
    EVT_DATE_CHANGED(ID_SEZNAMDPH_DO, SeznamDphDialog::OnDo)
    EVT_BUTTON(ID_SEZNAMDPH_TISK, SeznamDphDialog::OnPrint)
    EVT_BUTTON(ID_SEZNAMDPH_EXPORT, SeznamDphDialog::OnExport)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace {

    // Shown by hasDoklady as a warning when the chosen period has no VAT document, for print and
    // export alike.
    const wxString NO_DOKLADY = wxS("Nejsou žádné doklady pro vybrané období");

    // Gives the last day of the given day's month, at midnight: 15 Feb 2024 gives 29 Feb 2024, and
    // 10 May gives 31 May. The argument is copied first, so the caller's value is left unchanged.
    wxDateTime lastDayOf(const wxDateTime& day) {
        return wxDateTime(day).SetToLastMonthDay(day.GetMonth(), day.GetYear()).ResetTime();
    }

} // namespace

// Leaves every control pointer null; only the parent constructor creates the controls, so no
// method that touches them may run on a dialog built by this one alone.
SeznamDphDialog::SeznamDphDialog()
    : m_sizer(nullptr), m_mesicOption(nullptr), m_mesic(nullptr), m_mesicRok(nullptr),
      m_ctvrtletiOption(nullptr), m_ctvrtleti(nullptr), m_ctvrtletiRok(nullptr), m_tisk(nullptr),
      m_export(nullptr), m_oddoOption(nullptr), m_od(nullptr), m_do(nullptr) {}

// Fit sizes the dialog to its controls, and SetSizeHints then makes that size the smallest the
// user can shrink it to.
SeznamDphDialog::SeznamDphDialog(wxWindow* parent) : SeznamDphDialog() {
    Create(parent, wxID_ANY, wxS("Seznam dokladů DPH"));
    createControls();
    Fit();
    SetSizeHints(GetSize());
}

void SeznamDphDialog::createControls() {
    DbModel* model = DbModel::instance();
    const int rok = model->currentRok();
    wxArrayString roky;
    // A failed query for the stored periods is only logged to debug output, so the dialog still
    // opens.
    try {
        roky = model->getObdobiAsStrings(-1);
    } catch (const wxSQLite3Exception& e) {
        wxLogDebug("VAT list years: %s", e.GetMessage());
    }
    // With no stored period, the current year becomes the only entry, so both year choices still
    // have something to select.
    if (roky.IsEmpty()) roky.Add(wxString::Format("%d", rok));

    m_sizer = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxGridBagSizer(5, 5);
    m_mesicOption = new wxRadioButton(this, ID_SEZNAMDPH_MESIC, wxS("Měsíc"));
    m_mesic = new wxChoice(this, wxID_ANY);
    for (int m = 1; m <= 12; ++m)
        m_mesic->Append(kwutils::mesicString(m));
    m_mesic->SetSelection(0);
    m_mesicRok = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, roky);
    // Selects the current year only when it is among the listed years; otherwise the choice keeps
    // no selection.
    m_mesicRok->SetStringSelection(wxString::Format("%d", rok));
    m_ctvrtletiOption = new wxRadioButton(this, ID_SEZNAMDPH_CTVRTLETI, wxS("Čtvrtletí"));
    m_ctvrtleti = new wxChoice(this, wxID_ANY);
    for (int q = 1; q <= 4; ++q)
        m_ctvrtleti->Append(kwutils::ctvrtletiString(q));
    m_ctvrtleti->SetSelection(0);
    m_ctvrtletiRok = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, roky);
    m_ctvrtletiRok->SetStringSelection(wxString::Format("%d", rok));
    m_oddoOption = new wxRadioButton(this, ID_SEZNAMDPH_ODDO, wxS("Období"));
    // The range starts as 1 to 31 January of the current year; it is used only once the range
    // option is picked.
    m_od = new wxDatePickerCtrl(this, ID_SEZNAMDPH_OD, wxDateTime(1, wxDateTime::Jan, rok),
                                wxDefaultPosition, wxDefaultSize, wxDP_DROPDOWN | wxDP_SHOWCENTURY,
                                wxDefaultValidator, "datectrl");
    m_do = new wxDatePickerCtrl(this, ID_SEZNAMDPH_DO, wxDateTime(31, wxDateTime::Jan, rok),
                                wxDefaultPosition, wxDefaultSize, wxDP_DROPDOWN | wxDP_SHOWCENTURY,
                                wxDefaultValidator, "datectrl");
    m_ctvrtletiOption->SetValue(true);

    grid->Add(m_mesicOption, wxGBPosition(0, 0), wxDefaultSpan, wxEXPAND);
    grid->Add(m_mesic, wxGBPosition(0, 1), wxDefaultSpan, wxEXPAND);
    grid->Add(m_mesicRok, wxGBPosition(0, 2), wxDefaultSpan, wxEXPAND);
    grid->Add(m_ctvrtletiOption, wxGBPosition(1, 0), wxDefaultSpan, wxEXPAND);
    grid->Add(m_ctvrtleti, wxGBPosition(1, 1), wxDefaultSpan, wxEXPAND);
    grid->Add(m_ctvrtletiRok, wxGBPosition(1, 2), wxDefaultSpan, wxEXPAND);
    grid->Add(m_oddoOption, wxGBPosition(2, 0), wxDefaultSpan, wxEXPAND);
    grid->Add(m_od, wxGBPosition(2, 1), wxDefaultSpan, wxEXPAND);
    grid->Add(m_do, wxGBPosition(2, 2), wxDefaultSpan, wxEXPAND);
    m_sizer->Add(grid, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    m_tisk = new wxButton(this, ID_SEZNAMDPH_TISK, wxS("Tisk seznamu"));
    m_export = new wxButton(this, ID_SEZNAMDPH_EXPORT, wxS("Export seznamu"));
    buttons->Add(m_tisk, 0);
    buttons->Add(m_export, 0);
    m_sizer->Add(buttons, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);

    auto* close = new wxStdDialogButtonSizer();
    close->AddButton(new wxButton(this, wxID_CLOSE, wxS("Zavřít")));
    close->Realize();
    SetEscapeId(wxID_CLOSE);
    m_sizer->Add(close, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    SetSizer(m_sizer);
    // Matches the quarter option checked above; without this call all six period controls would
    // stay enabled until a radio button is clicked.
    enablePeriod(false, true, false);
}

void SeznamDphDialog::enablePeriod(bool mesic, bool ctvrtleti, bool oddo) {
    m_mesic->Enable(mesic);
    m_mesicRok->Enable(mesic);
    m_ctvrtleti->Enable(ctvrtleti);
    m_ctvrtletiRok->Enable(ctvrtleti);
    m_od->Enable(oddo);
    m_do->Enable(oddo);
}

SeznamDphDialog::Period SeznamDphDialog::period() const {
    Period p;
    // Month and quarter are their choice's 0-based selection plus one, and stay 0 when their
    // option is off. The year is read from the month's year choice only when the month option is
    // on, otherwise from the quarter's.
    p.month = m_mesicOption->GetValue() ? m_mesic->GetSelection() + 1 : 0;
    p.quarter = m_ctvrtletiOption->GetValue() ? m_ctvrtleti->GetSelection() + 1 : 0;
    p.year = wxAtoi(m_mesicOption->GetValue() ? m_mesicRok->GetStringSelection()
                                              : m_ctvrtletiRok->GetStringSelection());
    // A range returns the pickers' days with the time dropped, and leaves month and quarter at 0.
    if (m_oddoOption->GetValue()) {
        p.from = m_od->GetValue().GetDateOnly();
        p.to = m_do->GetValue().GetDateOnly();
        return p;
    }
    // Both bounds are 0-based month indexes. A single month gives the same index twice, so month 3
    // gives from 1 Mar to 31 Mar of the year. A quarter takes its first and last month from
    // kwutils.
    const int first = p.month != 0 ? p.month - 1 : kwutils::ctvrtletiMesicStart(p.quarter);
    const int last = p.month != 0 ? p.month - 1 : kwutils::ctvrtletiMesicEnd(p.quarter);
    p.from = wxDateTime(1, static_cast<wxDateTime::Month>(first), p.year);
    p.to = lastDayOf(wxDateTime(1, static_cast<wxDateTime::Month>(last), p.year));
    return p;
}

// The close button, which is also the escape id, ends the dialog with wxID_OK.
void SeznamDphDialog::OnOk(wxCommandEvent&) { kwDialogs::end(this, wxID_OK); }

// Each radio handler enables only the controls of its own option and disables the other two pairs.
void SeznamDphDialog::OnMesic(wxCommandEvent&) { enablePeriod(true, false, false); }

void SeznamDphDialog::OnCtvrtleti(wxCommandEvent&) { enablePeriod(false, true, false); }

void SeznamDphDialog::OnOddo(wxCommandEvent&) { enablePeriod(false, false, true); }

// Keeps the range in order when the start moves: an end before the new start becomes the last day
// of the start's month, so a start of 10 May with an end of 2 May gives an end of 31 May.
void SeznamDphDialog::OnOd(wxDateEvent&) {
    const wxDateTime od = m_od->GetValue();
    if (m_do->GetValue().IsEarlierThan(od)) m_do->SetValue(lastDayOf(od));
}

// The mirror case: a start after the new end becomes the first day of the end's month, so an end
// of 2 May with a start of 20 May gives a start of 1 May.
void SeznamDphDialog::OnDo(wxDateEvent&) {
    const wxDateTime konec = m_do->GetValue();
    if (m_od->GetValue().IsLaterThan(konec))
        m_od->SetValue(wxDateTime(1, konec.GetMonth(), konec.GetYear()));
}

wxString SeznamDphDialog::createRowsForRadky(const wxArrayString& keys, const wxDateTime& from,
                                             const wxDateTime& to, const wxString& title,
                                             const wxString& radek) {
    // The keys are joined with '|' and '\\' as the escape character, the same form in which the
    // callers split skupina.klice, so a key that contains '|' survives the round trip.
    const kwDphSeznam::Skupina skupina{wxJoin(keys, '|', '\\'), radek, title};
    const kwDphSeznam::Blok blok = kwDphSeznam::blok(*DbModel::instance(), skupina, from, to);
    // A block with no section yields an empty string, so exportTo adds nothing for that group.
    return blok.sekce.empty() ? wxString() : kwDphSeznam::csvBlok(blok);
}

wxString SeznamDphDialog::createHeader(const kwDphForDokladArray& layout) {
    return kwDphSeznam::csvHeader(layout);
}

// The reader runs inside kwDialogs::read, which reports the given message on failure; the result
// is then false, and callers stop without any further message.
bool SeznamDphDialog::readDoklady(const std::function<void()>& reader) {
    return kwDialogs::read(this, reader, wxS("Doklady k DPH nelze načíst ze souboru firmy."));
}

bool SeznamDphDialog::hasDoklady(const Period& chosen) {
    bool some = false;
    // The lambda only sets the flag. A failed read returns false before the empty-period warning,
    // so the user never sees both messages.
    if (!readDoklady([&] { some = DbModel::instance()->someDokladForDph(chosen.from, chosen.to); }))
        return false;
    if (some) return true;
    kwDialogs::info(this, NO_DOKLADY, wxICON_WARNING);
    return false;
}

void SeznamDphDialog::OnPrint(wxCommandEvent&) {
    const Period chosen = period();
    // hasDoklady has already reported an empty period or a failed read, so nothing more is shown
    // here.
    if (!hasDoklady(chosen)) return;
    readDoklady([&] {
        // A range is printed by its dates; a month or a quarter passes its numbers, and the print
        // builds its own dates and page label from them. Both previews run inside the read, so a
        // database failure while the tables are built is reported like any other read.
        if (m_oddoOption->GetValue()) {
            SeznamDphPrint print(this, chosen.from, chosen.to);
            print.Preview();
        } else {
            SeznamDphPrint print(this, chosen.month, chosen.quarter, chosen.year);
            print.Preview();
        }
    });
}

bool SeznamDphDialog::exportTo(const wxString& path, const wxDateTime& from, const wxDateTime& to) {
    wxString csv;
    // Every group is read before anything is written, so a failed read returns false and leaves an
    // existing file untouched.
    if (!readDoklady([&] {
            for (const kwDphSeznam::Skupina& skupina : kwDphSeznam::skupiny())
                csv += createRowsForRadky(wxSplit(skupina.klice, '|', '\\'), from, to,
                                          skupina.titul, skupina.radek);
        }))
        return false;
    // The old file is replaced only by a complete new one.
    if (!kwutils::writeTextFile(path, csv)) {
        kwDialogs::error(this, wxString::Format(wxS("Soubor %s nelze zapsat."), path));
        return false;
    }
    return true;
}

void SeznamDphDialog::OnExport(wxCommandEvent&) {
    const Period chosen = period();
    if (!hasDoklady(chosen)) return;
    // An empty path skips the export; exportTo itself reports a failed read or write, so its
    // result needs no handling here.
    const wxString path = kwDialogs::askCsvPath(this, wxS("Exportovat seznam dokladů DPH do"));
    if (!path.empty()) exportTo(path, chosen.from, chosen.to);
}
