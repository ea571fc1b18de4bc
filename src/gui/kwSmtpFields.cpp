/*
 * Builds the mail-server rows into the caller's grid bag sizer, one label and one control per row.
 * It keeps the controls so that fill() can load an Smtp record into them and read() can write them
 * back over a base record. The security choice's index maps to SmtpTls through SECURITY_BY_INDEX
 * in both directions, and the authentication checkbox enables or disables the user and password
 * fields. addMessageRows is static and separate, for forms that also compose a message.
 */
#include "gui/kwSmtpFields.h"

#include "gui/kwFormGrid.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/gbsizer.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

namespace {
// The choice's entries, in the order shown.
const SmtpTls SECURITY_BY_INDEX[] = {SMTP_TLS_NONE, SMTP_TLS_STARTTLS, SMTP_TLS_IMPLICIT};
// This is the top of the spin control's range of 0 to 65535, the range of TCP ports.
const int MAX_PORT = 65535;
} // namespace

kwSmtpFields::kwSmtpFields(wxWindow* parent, wxGridBagSizer* grid, int firstRow) {
    // Each label shares its row with its control, and the row advances after the control; with
    // firstRow 2, the seven rows take rows 2 to 8 and nextRow is 9.
    int row = firstRow;
    kwFormGrid::addLabel(parent, grid, wxS("SMTP server"), row);
    m_server = kwFormGrid::addControl(grid, kwFormGrid::newText(parent, "server"), row++, false);
    kwFormGrid::addLabel(parent, grid, wxS("Port"), row);
    m_port = kwFormGrid::addControl(grid,
                                    new wxSpinCtrl(parent, wxID_ANY, wxEmptyString,
                                                   wxDefaultPosition, wxDefaultSize,
                                                   wxSP_ARROW_KEYS, 0, MAX_PORT, 0, "port"),
                                    row++, false);
    kwFormGrid::addLabel(parent, grid, wxS("Zabezpečení"), row);
    m_security =
        kwFormGrid::addControl(grid,
                               new wxChoice(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0,
                                            nullptr, 0, wxDefaultValidator, "tls"),
                               row++, false);
    // The order of these items must match SECURITY_BY_INDEX.
    m_security->Append(wxS("Žádné"));
    m_security->Append(wxS("STARTTLS"));
    m_security->Append(wxS("SSL/TLS"));
    m_security->SetSelection(0);
    kwFormGrid::addLabel(parent, grid, wxS("Použít autentifikaci"), row);
    m_autentifikace = kwFormGrid::addControl(
        grid, kwFormGrid::newCheck(parent, wxS("Použít autentifikaci"), "autentifikace"), row++,
        false);
    kwFormGrid::addLabel(parent, grid, wxS("Uživatelské jméno"), row);
    m_username =
        kwFormGrid::addControl(grid, kwFormGrid::newText(parent, "username"), row++, false);
    kwFormGrid::addLabel(parent, grid, wxS("Heslo"), row);
    m_password = kwFormGrid::addControl(
        grid, kwFormGrid::newText(parent, "password", wxTE_PASSWORD), row++, false);
    kwFormGrid::addLabel(parent, grid, wxS("Odesílatel"), row);
    m_sender = kwFormGrid::addControl(grid, kwFormGrid::newText(parent, "sender"), row++, false);
    m_nextRow = row;
    // Skip lets other handlers of the checkbox still see the event.
    m_autentifikace->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& event) {
        event.Skip();
        enableLogin();
    });
    // This makes the initial state match the unchecked box.
    enableLogin();
}

void kwSmtpFields::enableLogin() {
    const bool login = m_autentifikace->GetValue();
    // Disabled fields keep their text, and read() still takes it.
    m_username->Enable(login);
    m_password->Enable(login);
}

void kwSmtpFields::fill(const Smtp& smtp) {
    m_server->ChangeValue(smtp.server());
    // A negative stored port is shown as 0, the spin control's minimum.
    m_port->SetValue(smtp.port() < 0 ? 0 : smtp.port());
    // A tls value missing from the table leaves the previous selection in place.
    for (int i = 0; i < 3; ++i)
        if (SECURITY_BY_INDEX[i] == smtp.tls()) m_security->SetSelection(i);
    m_autentifikace->SetValue(smtp.autentifikace());
    // A programmatic SetValue sends no checkbox event, so the enabling is redone here.
    enableLogin();
    // ChangeValue, unlike SetValue, sends no text event.
    m_username->ChangeValue(smtp.username());
    m_password->ChangeValue(smtp.password());
    m_sender->ChangeValue(smtp.sender());
}

SmtpTls kwSmtpFields::tls() const {
    const int index = m_security->GetSelection();
    // No selection (wxNOT_FOUND) or an unknown index reads as no encryption.
    return index >= 0 && index < 3 ? SECURITY_BY_INDEX[index] : SMTP_TLS_NONE;
}

Smtp kwSmtpFields::read(const Smtp& base) const {
    // Copying base keeps the values this form does not show.
    Smtp smtp = base;
    smtp.setServer(m_server->GetValue());
    smtp.setPort(m_port->GetValue());
    smtp.setTls(tls());
    smtp.setAutentifikace(m_autentifikace->GetValue());
    smtp.setUsername(m_username->GetValue());
    smtp.setPassword(m_password->GetValue());
    smtp.setSender(m_sender->GetValue());
    return smtp;
}

wxString kwSmtpFields::url() const {
    return wxString::Format("%s://%s:%d", tls() == SMTP_TLS_IMPLICIT ? "smtps" : "smtp",
                            m_server->GetValue().Strip(wxString::both), m_port->GetValue());
}

kwSmtpFields::Message kwSmtpFields::addMessageRows(wxWindow* parent, wxGridBagSizer* grid,
                                                   int row) {
    // The subject takes row and the text takes row + 1; the caller tracks any rows after them.
    Message message;
    kwFormGrid::addLabel(parent, grid, wxS("Předmět"), row);
    message.subject =
        kwFormGrid::addControl(grid, kwFormGrid::newText(parent, "subject"), row++, false);
    kwFormGrid::addLabel(parent, grid, wxS("Text"), row);
    // The multi-line text gets a fixed 300 by 70 size and is placed on the already advanced row,
    // the last one this adds.
    message.text = kwFormGrid::addControl(
        grid,
        new wxTextCtrl(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(300, 70),
                       wxTE_MULTILINE, wxDefaultValidator, "text"),
        row, false);
    return message;
}
