/*
 * Builds a small dialog with a year choice, a flat-rate checkbox when the firm is marked
 * flat-rate, and a print button that opens a preview of the income and expense overview for those
 * settings. The checkbox exists only if the firm was flat-rate when the dialog was built; pausal()
 * checks the firm again, so it gives false once the firm is no longer flat-rate. Closing ends the
 * dialog with wxID_OK.
 */
#include "gui/taxes/PrijmyVydajeDialog.h"

#include "gui/kwDialogs.h"
#include "gui/taxes/PrijmyVydajePrint.h"
#include "gui/taxes/kwRokChoice.h"
#include "model/DbModel.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/gbsizer.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/wxsqlite3.h>

wxIMPLEMENT_DYNAMIC_CLASS(PrijmyVydajeDialog, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(PrijmyVydajeDialog, wxDialog)
    EVT_BUTTON(ID_PRIJMYVYDAJE_TISK, PrijmyVydajeDialog::OnPrint)
    EVT_BUTTON(wxID_CLOSE, PrijmyVydajeDialog::OnClose)
wxEND_EVENT_TABLE();
// clang-format on

PrijmyVydajeDialog::PrijmyVydajeDialog() = default;

PrijmyVydajeDialog::PrijmyVydajeDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxS("Přehled příjmů a výdajů")) {
    createControls();
    SetSizerAndFit(m_sizer);
    // The fitted size becomes the size hint, so the window cannot shrink below its layout.
    m_sizer->SetSizeHints(this);
}

void PrijmyVydajeDialog::createControls() {
    m_sizer = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxGridBagSizer(5, 5);
    grid->Add(new wxStaticText(this, wxID_ANY, "Rok"), wxGBPosition(0, 0), wxDefaultSpan,
              wxALIGN_CENTER_VERTICAL);
    m_rok = kwRokChoice::create(this);
    grid->Add(m_rok, wxGBPosition(0, 1), wxDefaultSpan, wxEXPAND);
    if (DbModel::instance()->isFirmaPausal()) {
        m_pausal = new wxCheckBox(this, wxID_ANY, wxS("Použít paušální výdaje"));
        // Flat-rate expenses are ticked by default for a flat-rate firm.
        m_pausal->SetValue(true);
        grid->Add(m_pausal, wxGBPosition(1, 0), wxGBSpan(1, 2), wxEXPAND);
    }
    m_sizer->Add(grid, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    m_sizer->Add(new wxButton(this, ID_PRIJMYVYDAJE_TISK, wxS("Vytisknout přehled")), 0,
                 wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    auto* buttons = new wxStdDialogButtonSizer();
    buttons->AddButton(new wxButton(this, wxID_CLOSE, wxS("Zavřít")));
    buttons->Realize();
    m_sizer->Add(buttons, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    // Escape acts like the Zavřít button, as the dialog has no Cancel button.
    SetEscapeId(wxID_CLOSE);
}

int PrijmyVydajeDialog::rok() const { return kwRokChoice::rok(m_rok); }

bool PrijmyVydajeDialog::pausal() const {
    return m_pausal && DbModel::instance()->isFirmaPausal() && m_pausal->GetValue();
}

void PrijmyVydajeDialog::OnPrint(wxCommandEvent&) {
    // The print object lays out the whole document in its constructor, so building it inside
    // kwDialogs::read pairs that work with the message about failing to build it from the firm's
    // data.
    kwDialogs::read(
        this,
        [this] {
            PrijmyVydajePrint print(this, rok(), pausal());
            print.Preview(true);
        },
        wxS("Přehled příjmů a výdajů se nepodařilo sestavit z dat firmy."));
}

void PrijmyVydajeDialog::OnClose(wxCommandEvent&) { kwDialogs::end(this, wxID_OK); }
