/*
 * Asks for one payment method's text and whether it pays through the cash register, and stores it
 * on OK. The constructor lays out the text field and the check box in a two-row grid above OK and
 * Cancel. OnOk refuses an empty text or one that already exists, then stores a new FaUhrada. It
 * closes with wxID_OK only when the model reports success.
 */
#include "gui/dialogs/FauhradaDialog.h"

#include "gui/kwDialogs.h"
#include "gui/kwFormGrid.h"
#include "model/DbModel.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/gbsizer.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(FauhradaDialog, wxDialog);

FauhradaDialog::FauhradaDialog() : m_sizer(nullptr), m_uhrada(nullptr), m_pokladnou(nullptr) {}

FauhradaDialog::FauhradaDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxS("Zadejte úhradu"), wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX) {
    m_sizer = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxGridBagSizer(5, 5);
    grid->Add(new wxStaticText(this, wxID_ANY, wxS("Úhrada")), wxGBPosition(0, 0), wxGBSpan(1, 1),
              wxALIGN_CENTER_VERTICAL);
    m_uhrada = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                              wxDefaultValidator, "uhrada");
    grid->Add(m_uhrada, wxGBPosition(0, 1), wxGBSpan(1, 1), wxEXPAND);
    grid->Add(new wxStaticText(this, wxID_ANY, wxS("Pokladnou")), wxGBPosition(1, 0),
              wxGBSpan(1, 1), wxALIGN_CENTER_VERTICAL);
    m_pokladnou = kwFormGrid::newCheck(this, wxS("Pokladnou"), "pokladnou");
    grid->Add(m_pokladnou, wxGBPosition(1, 1), wxGBSpan(1, 1));
    m_sizer->Add(grid, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);

    m_sizer->Add(kwDialogs::okCancelButtons(this), 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    SetSizer(m_sizer);
    // Fit sizes the dialog to the grid and the buttons, and SetSizeHints keeps it from being
    // shrunk below that size.
    m_sizer->Fit(this);
    m_sizer->SetSizeHints(this);
}

void FauhradaDialog::OnOk(wxCommandEvent&) {
    DbModel* model = DbModel::instance();
    // Kept as typed: blanks and letter case make a different method.
    const wxString text = m_uhrada->GetValue();
    // An empty field is refused before any database access, and the return keeps the dialog open.
    if (text.IsEmpty()) {
        kwDialogs::refuse(this, m_uhrada, wxS("Popis nemůže být prázdný"));
        return;
    }
    // stored stays false when addFaUhrada returns false and also when either model call throws, so
    // both cases reach the single error message below.
    bool stored = false;
    try {
        // A duplicate is reported as information rather than an error, and the dialog stays open
        // for another text.
        if (model->hasFaUhrada(text)) {
            kwDialogs::refuse(this, m_uhrada,
                              wxString::Format(wxS("Úhrada '%s' už existuje\nZvolte jinou"), text),
                              wxICON_INFORMATION);
            return;
        }
        stored = model->addFaUhrada(
            FaUhrada(model->getLastId("fauhrada"), text, m_pokladnou->GetValue()));
    } catch (wxSQLite3Exception& e) {
        // wxLogDebug writes only in debug builds; in any build the user sees the generic failure
        // message below.
        wxLogDebug("Chyba v FauhradaDialog::OnOk: %s", e.GetMessage());
    }
    if (!stored) {
        kwDialogs::error(this, wxS("Úhradu se nepodařilo uložit."));
        return;
    }
    // Ending with wxID_OK is what makes the list of methods reload; Cancel ends with wxID_CANCEL
    // and writes nothing.
    kwDialogs::end(this, wxID_OK);
}

void FauhradaDialog::OnCancel(wxCommandEvent&) { kwDialogs::end(this, wxID_CANCEL); }

// clang-format off
wxBEGIN_EVENT_TABLE(FauhradaDialog, wxDialog)
    EVT_BUTTON(wxID_OK, FauhradaDialog::OnOk)
    EVT_BUTTON(wxID_CANCEL, FauhradaDialog::OnCancel)
wxEND_EVENT_TABLE()
