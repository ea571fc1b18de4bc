/*
 * A preferences panel for the SMTP settings DbModel keeps, including the message subject and text.
 * kwSmtpFields lays out the connection rows, and the message rows follow below them. When the
 * preferences editor applies changes immediately, each edit is stored at once through storeRow.
 * The password then goes to the keyring when the password field changes or when the user leaves
 * the server or user field. Otherwise TransferDataFromWindow stores everything once, the row first
 * and the password after it. Each failure message is shown only once, so repeated failures do not
 * stack dialogs.
 */
#include "gui/preferences/EmailPanel.h"

#include "gui/kwDialogs.h"
#include "gui/kwFormGrid.h"
#include "gui/kwSmtpFields.h"
#include "model/DbModel.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/gbsizer.h>
#include <wx/preferences.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

EmailPanel::EmailPanel(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER) {
    m_sizer = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxGridBagSizer(5, 5);
    // The connection fields start at grid row 0, and nextRow tells where the message rows start.
    m_fields = std::make_unique<kwSmtpFields>(this, grid, 0);
    const kwSmtpFields::Message message =
        kwSmtpFields::addMessageRows(this, grid, m_fields->nextRow());
    m_subject = message.subject;
    m_text = message.text;
    // Column 1 takes the extra width, so the inputs stretch with the panel.
    grid->AddGrowableCol(1);
    m_sizer->Add(grid, 0, wxALL | wxEXPAND, 5);
    SetSizer(m_sizer);
    m_sizer->Fit(this);
    m_sizer->SetSizeHints(this);

    // Where the editor has no OK button, every change is stored at once.
    if (wxPreferencesEditor::ShouldApplyChangesImmediately()) {
        for (wxTextCtrl* field : {m_fields->server(), m_fields->username(), m_fields->password(),
                                  m_fields->sender(), m_subject, m_text})
            field->Bind(wxEVT_TEXT, &EmailPanel::OnCommandEvent, this);
        m_fields->autentifikace()->Bind(wxEVT_CHECKBOX, &EmailPanel::OnCommandEvent, this);
        m_fields->security()->Bind(wxEVT_CHOICE, &EmailPanel::OnCommandEvent, this);
        m_fields->port()->Bind(wxEVT_SPINCTRL, &EmailPanel::OnSpinEvent, this);
        // The keyring entry is keyed by server and user: it is written when the user
        // leaves those fields, not at every keystroke of a half-typed name.
        for (wxTextCtrl* field : {m_fields->server(), m_fields->username()})
            field->Bind(wxEVT_KILL_FOCUS, &EmailPanel::OnKeyFieldLeft, this);
    }
}

EmailPanel::~EmailPanel() = default;

bool EmailPanel::TransferDataToWindow() {
    const Smtp smtp = DbModel::instance()->smtp();
    m_fields->fill(smtp);
    // ChangeValue sends no wxEVT_TEXT, so filling the fields does not trigger a store.
    m_subject->ChangeValue(smtp.subject());
    m_text->ChangeValue(smtp.text());
    return true;
}

bool EmailPanel::TransferDataFromWindow() {
    // A row that could not be stored vetoes the transfer, and the password is then not attempted.
    if (!storeRow()) return false;
    // In the immediate mode, the event handlers already take care of the password.
    if (!wxPreferencesEditor::ShouldApplyChangesImmediately()) savePassword();
    return true;
}

bool EmailPanel::storeRow() {
    DbModel* model = DbModel::instance();
    // read is given the stored settings as its base, and subject and text are then set from the
    // two message fields.
    Smtp smtp = m_fields->read(model->smtp());
    smtp.setSubject(m_subject->GetValue());
    smtp.setText(m_text->GetValue());
    if (!model->setSmtp(smtp)) {
        // One error is shown per run of failures: with failures on every keystroke, the message
        // appears once, and a success resets the flag.
        if (!m_toldSaveFailed)
            kwDialogs::error(this, wxS("Nastavení e-mailu se nepodařilo uložit do souboru firmy."));
        m_toldSaveFailed = true;
        return false;
    }
    m_toldSaveFailed = false;
    return true;
}

bool EmailPanel::savePassword() {
    DbModel* model = DbModel::instance();
    // An empty password has nothing to store and counts as success.
    if (model->smtp().password().IsEmpty() || model->storeSmtpPassword()) return true;
    // m_toldNoKeyring is never reset, so this warning appears at most once for each panel.
    if (!m_toldNoKeyring) {
        m_toldNoKeyring = true;
        kwDialogs::warn(this, wxS("Heslo nelze uložit do klíčenky systému (služba neběží). "
                                  "Program si ho pamatuje jen do svého ukončení a potom se na "
                                  "něj zeptá při odesílání e-mailu."));
    }
    return false;
}

void EmailPanel::OnCommandEvent(wxCommandEvent& event) {
    if (!storeRow()) return;
    // Of the text fields, only the password field stores to the keyring on every change.
    if (event.GetEventObject() == m_fields->password()) savePassword();
}

void EmailPanel::OnSpinEvent(wxSpinEvent&) { storeRow(); }

void EmailPanel::OnKeyFieldLeft(wxFocusEvent& event) {
    // Skip lets the normal focus handling run as well. The result of savePassword is not used
    // here.
    event.Skip();
    savePassword();
}
