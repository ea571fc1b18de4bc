/*
 * Shows a year's assets and liabilities overview and prints it. fillData counts the figures for
 * the year chosen in m_rok and puts them into editable amount fields; it first makes sure the
 * uniform exchange rates for foreign receivables and debts are present, downloading them when the
 * update server is set, and refuses to count without them. Changing the year or reloading counts
 * again and overwrites any typed figures. Printing takes the fields back through hodnoty(), so
 * edits made by hand go into the printout.
 */
#include "gui/taxes/MajetekZavazkyDialog.h"

#include "gui/kwAmountEntry.h"
#include "gui/kwDialogs.h"
#include "gui/taxes/MajetekZavazkyPrint.h"
#include "gui/taxes/kwRokChoice.h"
#include "kwClock.h"
#include "kwutils.h"
#include "model/kwKurzyService.h"

#include <wx/button.h>
#include <wx/gbsizer.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/utils.h>
#include <wx/wxsqlite3.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(MajetekZavazkyDialog, wxDialog);

namespace {

// Why the overview cannot be counted: which currency lacks the rates of which year, and
// that the server giving them is not set when it is not.
wxString chybiKurzy(const std::vector<ChybejiciKurz>& chybi) {
    // Joins the missing items as "code za rok year", separated by commas; the sentence is singular
    // for one item and plural for more.
    wxString kurzy;
    for (const ChybejiciKurz& kurz : chybi)
        kurzy +=
            wxString::Format(wxS("%s%s za rok %d"), kurzy.empty() ? "" : ", ", kurz.kod, kurz.rok);
    wxString text = wxString::Format(
        chybi.size() == 1 ? wxS("Pro pohledávky a dluhy v cizí měně chybí jednotný kurz %s.")
                          : wxS("Pro pohledávky a dluhy v cizí měně chybí jednotné kurzy %s."),
        kurzy);
    // When no update server is set, the reason the rates could not be downloaded is added.
    if (!kwutils::hasUpdateServer()) text << "\n" << kwutils::NO_UPDATE_SERVER;
    return text + wxS("\nPřehled nelze sestavit.");
}

} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(MajetekZavazkyDialog, wxDialog)
    EVT_CHOICE(ID_MAJETEKZAVAZKY_ROK, MajetekZavazkyDialog::OnRok)
    EVT_BUTTON(ID_MAJETEKZAVAZKY_RELOAD, MajetekZavazkyDialog::OnReload)
    EVT_BUTTON(ID_MAJETEKZAVAZKY_TISK, MajetekZavazkyDialog::OnPrint)
    EVT_BUTTON(wxID_CLOSE, MajetekZavazkyDialog::OnClose)
wxEND_EVENT_TABLE();
// clang-format on

namespace {
// Wider than the form holds, so that a longer amount is refused before the print instead
// of being cut to the range unseen; an overdrawn cash register or an overpaid debt is
// negative and shows so.
const double MAX_AMOUNT = 99999999999999.0;
} // namespace

// The default constructor is what wxIMPLEMENT_DYNAMIC_CLASS needs for creating the class
// dynamically; it builds no controls.
MajetekZavazkyDialog::MajetekZavazkyDialog() = default;

MajetekZavazkyDialog::MajetekZavazkyDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxS("Přehled majetku a závazků")) {
    createControls();
    SetSizerAndFit(m_sizer);
    m_sizer->SetSizeHints(this);
    fillData();
}

wxSpinCtrlDouble* MajetekZavazkyDialog::amount() {
    // Whole units with step 1 over ±MAX_AMOUNT, so negative balances can be entered and shown.
    auto* ctrl =
        new wxSpinCtrlDouble(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                             wxSP_ARROW_KEYS, -MAX_AMOUNT, MAX_AMOUNT, 0, 1);
    ctrl->SetDigits(0);
    return ctrl;
}

void MajetekZavazkyDialog::createControls() {
    m_sizer = new wxBoxSizer(wxVERTICAL);
    auto* rokGrid = new wxGridBagSizer(5, 5);
    rokGrid->Add(new wxStaticText(this, wxID_ANY, "Rok"), wxGBPosition(0, 0), wxDefaultSpan,
                 wxALIGN_CENTER_VERTICAL);
    m_rok = kwRokChoice::create(this, ID_MAJETEKZAVAZKY_ROK);
    rokGrid->Add(m_rok, wxGBPosition(0, 1), wxDefaultSpan, wxEXPAND);
    m_sizer->Add(rokGrid, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);

    auto* grid = new wxGridBagSizer(5, 5);
    // One grid row per overview line: the value at the start of the year in column 1, at the end
    // in column 2. The wage row follows on its own below them.
    for (int i = 0; i < kwMajetekZavazky::POCET_RADKU; ++i) {
        grid->Add(new wxStaticText(this, wxID_ANY, kwMajetekZavazky::popis(i)), wxGBPosition(i, 0),
                  wxDefaultSpan, wxALIGN_CENTER_VERTICAL);
        m_zacatek[i] = amount();
        grid->Add(m_zacatek[i], wxGBPosition(i, 1), wxDefaultSpan, wxEXPAND);
        m_konec[i] = amount();
        grid->Add(m_konec[i], wxGBPosition(i, 2), wxDefaultSpan, wxEXPAND);
    }
    grid->Add(new wxStaticText(this, wxID_ANY, "Mzdy"),
              wxGBPosition(kwMajetekZavazky::POCET_RADKU, 0), wxDefaultSpan,
              wxALIGN_CENTER_VERTICAL);
    m_mzdy = amount();
    grid->Add(m_mzdy, wxGBPosition(kwMajetekZavazky::POCET_RADKU, 1), wxDefaultSpan, wxEXPAND);
    m_sizer->Add(grid, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);

    m_sizer->Add(new wxButton(this, ID_MAJETEKZAVAZKY_RELOAD, wxS("Znovu načíst data z evidence")),
                 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    m_print = new wxButton(this, ID_MAJETEKZAVAZKY_TISK, wxS("Vytisknout přehled"));
    m_sizer->Add(m_print, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    auto* buttons = new wxStdDialogButtonSizer();
    buttons->AddButton(new wxButton(this, wxID_CLOSE, wxS("Zavřít")));
    buttons->Realize();
    m_sizer->Add(buttons, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    // Escape acts as the Close button and so ends the dialog through OnClose.
    SetEscapeId(wxID_CLOSE);
}

int MajetekZavazkyDialog::rok() const { return kwRokChoice::rok(m_rok); }

std::vector<ChybejiciKurz> MajetekZavazkyDialog::ensureJednotneKurzy(int rok) {
    const std::vector<ChybejiciKurz> chybi = kwMajetekZavazky::chybejiciJednotneKurzy(rok);
    // Only the program's own server gives the uniform rates: without it there is nothing to try.
    if (chybi.empty() || !kwutils::hasUpdateServer()) return chybi;
    kwDialogs::info(this, wxS("Jsou nějaké pohledávky a dluhy v cizí měně,\nje třeba stáhnout "
                              "jednotné kurzy"));
    std::vector<int> roky;
    // Years are deduplicated so each year is downloaded once, e.g. two currencies missing for the
    // same year give one download.
    for (const ChybejiciKurz& kurz : chybi)
        if (std::find(roky.begin(), roky.end(), kurz.rok) == roky.end()) roky.push_back(kurz.rok);
    for (int r : roky) {
        bool ok = false;
        {
            // The busy cursor is scoped to the download alone, so any warning appears with the
            // normal cursor.
            wxBusyCursor busy;
            ok = kwKurzyService::jednotnekurzyDownload(r);
        }
        // A failed download only warns and moves on to the next year.
        if (!ok) {
            wxMessageDialog warning(
                this, wxString::Format(wxS("Nepodařilo se stáhnout jednotné kurzy\npro rok %d"), r),
                wxS("Varování"), wxOK | wxICON_WARNING);
            warning.ShowModal();
        }
    }
    // The return value is what is still missing after the downloads, not what was missing before
    // them.
    return kwMajetekZavazky::chybejiciJednotneKurzy(rok);
}

void MajetekZavazkyDialog::show(const kwMajetekZavazky& hodnoty) {
    for (int i = 0; i < kwMajetekZavazky::POCET_RADKU; ++i) {
        m_zacatek[i]->SetValue(hodnoty.zacatek(i));
        m_konec[i]->SetValue(hodnoty.konec(i));
    }
    m_mzdy->SetValue(hodnoty.mzdy());
}

void MajetekZavazkyDialog::fillData() {
    const int y = rok();
    std::vector<ChybejiciKurz> chybi;
    kwMajetekZavazky hodnoty;
    // Both the rate check and the counting run inside kwDialogs::read, and read reports whether
    // the block ran through.
    const bool read = kwDialogs::read(
        this,
        [&] {
            // A foreign amount counted at 1 crown a unit would be plainly wrong: no figures
            // then.
            chybi = ensureJednotneKurzy(y);
            if (!chybi.empty()) return;
            wxBusyCursor busy;
            hodnoty = kwMajetekZavazky::spocitej(y);
        },
        wxS("Přehled majetku a závazků se nepodařilo sestavit z dat firmy."));
    // Printing is allowed only when the figures were really counted; otherwise the fields show a
    // default-built kwMajetekZavazky.
    const bool spocitano = read && chybi.empty();
    show(hodnoty);
    m_print->Enable(spocitano);
    // The missing rates are reported only when the read itself succeeded.
    if (read && !chybi.empty()) kwDialogs::error(this, chybiKurzy(chybi));
}

kwMajetekZavazky MajetekZavazkyDialog::hodnoty() const {
    kwMajetekZavazky hodnoty;
    for (int i = 0; i < kwMajetekZavazky::POCET_RADKU; ++i) {
        hodnoty.setZacatek(i, m_zacatek[i]->GetValue());
        hodnoty.setKonec(i, m_konec[i]->GetValue());
    }
    hodnoty.setMzdy(m_mzdy->GetValue());
    return hodnoty;
}

void MajetekZavazkyDialog::OnRok(wxCommandEvent&) { fillData(); }

void MajetekZavazkyDialog::OnReload(wxCommandEvent&) { fillData(); }

void MajetekZavazkyDialog::OnPrint(wxCommandEvent&) {
    for (int i = 0; i < kwMajetekZavazky::POCET_RADKU; ++i)
        if (!kwAmountEntry::take(m_zacatek[i]) || !kwAmountEntry::take(m_konec[i])) return;
    if (!kwAmountEntry::take(m_mzdy)) return;
    MajetekZavazkyPrint print(this, rok(), hodnoty().veta());
    print.Preview(true);
}

void MajetekZavazkyDialog::OnClose(wxCommandEvent&) { kwDialogs::end(this, wxID_OK); }
