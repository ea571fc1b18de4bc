/*
 * Sends one invoice by mail with its PDF attached. The caller passes in a PdfWriter and,
 * optionally, a Previewer, and pdfFrom and previewFrom build both from a print builder. The
 * constructor lays out the grid and then fills it from the stored SMTP settings and the contact's
 * address. OK runs send, which does these steps in order: field checks, a password prompt, the
 * PDF, the attachment, the mail, keeping the password and logging the send. Any failure before the
 * mail goes out keeps the dialog open.
 */
#include "gui/dialogs/SendEmailDialog.h"

#include "mail/kwMailAttachment.h"
#include "gui/kwDialogs.h"
#include "gui/kwFormGrid.h"
#include "gui/kwSmtpFields.h"
#include "kwClock.h"
#include "kwSettings.h"
#include "mail/wxEmailMessage.h"
#include "mail/wxMailer.h"
#include "model/DbModel.h"
#include "print/DocumentPrint.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/gbsizer.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>

namespace {
// A host name or an IP address, nothing that could change what the URL asks for.
bool isHostName(const wxString& host) {
    if (host.IsEmpty()) return false;
    for (wxUniChar c : host) {
        // Only ASCII letters, digits, dots, hyphens, colons and brackets pass, so "[::1]" or
        // "host:587" is accepted, while a slash, "@", a space or a letter with diacritics is
        // rejected.
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '.' || c == '-' || c == ':' || c == '[' ||
                        c == ']';
        if (!ok) return false;
    }
    return true;
}
} // namespace

SendEmailDialog::PdfWriter SendEmailDialog::pdfFrom(PrintBuilder build) {
    // The builder is copied into the lambda, so the writer still works after pdfFrom has returned.
    return [build](wxWindow* parent, const Faktura& faktura) {
        std::unique_ptr<DocumentPrint> print = build(parent, faktura);
        wxString path;
        if (print) {
            // The box below tells a file that could not be written; the log would tell it
            // a second time.
            wxLogNull once;
            // The wxLogNull lives only until the end of this block, so it silences nothing but
            // CreatePDF.
            path = print->CreatePDF(faktura.cislo(),
                                    wxString::Format(wxS("Faktura č. %s"), faktura.cislo()), false);
        }
        // The error is shown only for an empty path when there is no print at all or the print
        // reports pdfFailed. An empty path from a print that did not fail is left unreported,
        // because that print has already told the user why.
        if (path.IsEmpty() && (!print || print->pdfFailed()))
            kwDialogs::error(parent,
                             kwMailAttachment::notMade(faktura.cislo(),
                                                       print ? print->pdfFailure() : wxString()));
        return path;
    };
}

SendEmailDialog::Previewer SendEmailDialog::previewFrom(PrintBuilder build) {
    return [build](wxWindow* parent, const Faktura& faktura) {
        // If the builder returns no print, nothing happens.
        if (std::unique_ptr<DocumentPrint> print = build(parent, faktura)) print->Preview(false);
    };
}

SendEmailDialog::SendEmailDialog(wxWindow* parent, const Faktura& faktura, PdfWriter writePdf,
                                 Previewer preview)
    : wxDialog(parent, wxID_ANY, wxS("Odeslat fakturu")), m_faktura(faktura),
      m_writePdf(std::move(writePdf)), m_preview(std::move(preview)) {
    // The fill step writes into the controls, so they must be created first.
    createControls();
    fillControls();
    m_mainSizer->Fit(this);
    // Uses the fitted size as the minimum, so the dialog cannot shrink below its content.
    SetMinSize(GetSize());
}

SendEmailDialog::~SendEmailDialog() = default;

void SendEmailDialog::createControls() {
    m_mainSizer = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxGridBagSizer(5, 5);
    kwFormGrid::addLabel(this, grid, wxS("Faktura"), 0);
    grid->Add(new wxStaticText(this, wxID_ANY, m_faktura.cislo(), wxDefaultPosition, wxDefaultSize,
                               0, "cislo"),
              wxGBPosition(0, 1), wxGBSpan(1, 1), wxALIGN_CENTER_VERTICAL);
    // The SMTP rows start at row 1, under the invoice number, and nextRow gives the first row they
    // leave free.
    m_fields = std::make_unique<kwSmtpFields>(this, grid, 1);
    int row = m_fields->nextRow();
    kwFormGrid::addLabel(this, grid, wxS("Příjemce"), row);
    m_recipient =
        kwFormGrid::addControl(grid, kwFormGrid::newText(this, "recipient"), row++, false);
    const kwSmtpFields::Message message = kwSmtpFields::addMessageRows(this, grid, row);
    m_subject = message.subject;
    m_text = message.text;
    grid->AddGrowableCol(1);
    m_mainSizer->Add(grid, 1, wxALL | wxEXPAND, 5);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    // The preview button appears only when a Previewer was given.
    if (m_preview) buttons->Add(new wxButton(this, wxID_PREVIEW, wxS("Náhled")), 0, wxALL, 2);
    auto* ok = new wxButton(this, wxID_OK, wxS("Odeslat"));
    ok->SetDefault();
    buttons->Add(ok, 0, wxALL, 2);
    buttons->Add(new wxButton(this, wxID_CANCEL, wxS("Zrušit")), 0, wxALL, 2);
    m_mainSizer->Add(buttons, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    SetSizer(m_mainSizer);

    Bind(wxEVT_BUTTON, &SendEmailDialog::OnOk, this, wxID_OK);
    Bind(wxEVT_BUTTON, &SendEmailDialog::OnCancel, this, wxID_CANCEL);
    Bind(wxEVT_BUTTON, &SendEmailDialog::OnPreview, this, wxID_PREVIEW);
}

void SendEmailDialog::fillControls() {
    DbModel* model = DbModel::instance();
    const Smtp smtp = model->smtp();
    m_fields->fill(smtp);
    try {
        // A failed lookup throws wxSQLite3Exception; the field is then left empty for the user to
        // fill in.
        m_recipient->ChangeValue(model->getKontaktEmail(m_faktura.protistranaid()));
    } catch (wxSQLite3Exception& e) {
        // The address is typed in then; the send does not depend on the address book.
        wxLogDebug("getKontaktEmail: %s", e.GetMessage());
    }
    m_subject->ChangeValue(smtp.subject());
    m_text->ChangeValue(smtp.text());
}

void SendEmailDialog::warn(const wxString& text) { kwDialogs::caution(this, text); }

wxString SendEmailDialog::checkFields() const {
    // The emptiness checks come first so the user sees the specific message. The host check runs
    // on the trimmed value, so surrounding spaces do not fail it.
    if (m_fields->server()->GetValue().IsEmpty()) return wxS("Adresa serveru nemůže být prázdná");
    if (m_fields->sender()->GetValue().IsEmpty()) return wxS("Odesílatel nemůže být prázdný");
    if (m_recipient->GetValue().IsEmpty()) return wxS("Příjemce nemůže být prázdný");
    if (!isHostName(m_fields->server()->GetValue().Strip(wxString::both)))
        return wxS("Adresa serveru smí obsahovat jen písmena bez diakritiky, číslice, tečky a "
                   "pomlčky.");
    // This message is built only to ask Problem about the sender, recipient and subject; it is
    // never sent.
    wxEmailMessage probe;
    probe.SetFrom(m_fields->sender()->GetValue())
        .SetTo(m_recipient->GetValue())
        .SetSubject(m_subject->GetValue());
    return probe.Problem();
}

bool SendEmailDialog::send() {
    const wxString problem = checkFields();
    if (!problem.IsEmpty()) {
        warn(problem);
        return false;
    }
    const bool authenticate = m_fields->autentifikace()->GetValue();
    wxString password = m_fields->password()->GetValue();
    // The user is asked only when authentication is on and the field is empty. Cancelling, or
    // giving an empty answer, keeps the dialog open. The answer is written back into the field, so
    // a second try does not ask again.
    if (authenticate && password.IsEmpty()) {
        wxPasswordEntryDialog ask(this, wxS("Zadejte heslo k poštovnímu serveru:"), wxS("Heslo"));
        if (ask.ShowModal() != wxID_OK || ask.GetValue().IsEmpty()) return false;
        password = ask.GetValue();
        m_fields->password()->ChangeValue(password);
    }

    const wxString written = m_writePdf ? m_writePdf(this, m_faktura) : wxString();
    // The writer has told why it made no PDF.
    if (written.IsEmpty()) return false;
    kwMailAttachment attachment;
    // take returns an empty string on success; otherwise its text is shown and nothing is sent.
    const wxString problemPdf = attachment.take(written, m_faktura.cislo());
    if (!problemPdf.IsEmpty()) {
        kwDialogs::error(this, problemPdf);
        return false;
    }

    wxEmailMessage message;
    message.SetFrom(m_fields->sender()->GetValue())
        .SetTo(m_recipient->GetValue())
        .SetSubject(m_subject->GetValue())
        .SetMessage(m_text->GetValue())
        .AddAttachment(attachment.path())
        .Finalize();
    // Any TLS setting other than SMTP_TLS_NONE turns TLS on.
    wxMailer mailer(m_fields->username()->GetValue(), password, m_fields->url(), authenticate,
                    m_fields->tls() != SMTP_TLS_NONE);
    mailer.SetCaFile(kwSettings::instance()->netSmtpCa());
    if (!mailer.Send(message)) {
        kwDialogs::error(this, mailer.LastError());
        return false;
    }

    DbModel* model = DbModel::instance();
    const Smtp stored = model->smtp();
    // The password is kept only when the server and user name in the fields still match the stored
    // settings. A password typed for a one-off change of server is therefore not stored against
    // the saved account.
    if (authenticate && stored.server() == m_fields->server()->GetValue() &&
        stored.username() == m_fields->username()->GetValue())
        model->keepSmtpPassword(password);
    kwDialogs::info(this, wxS("Email úspěšně odeslán"));
    // Stays false when addOdeslany fails or throws. The mail has already gone out by then, so the
    // user is told and send still returns true.
    bool logged = false;
    try {
        logged = model->addOdeslany(Odeslany(model->getLastId("odeslany"), kwClock::now(),
                                             m_faktura.cislo(), m_recipient->GetValue()));
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("addOdeslany: %s", e.GetMessage());
    }
    if (!logged)
        kwDialogs::error(this, wxString::Format(wxS("E-mail s fakturou %s byl odeslán, ale do "
                                                    "seznamu odeslaných faktur se ho nepodařilo "
                                                    "zapsat."),
                                                m_faktura.cislo()));
    return true;
}

void SendEmailDialog::OnOk(wxCommandEvent&) {
    // The dialog closes only after a successful send; otherwise send has already told the user
    // why.
    if (send()) kwDialogs::end(this, wxID_OK);
}

void SendEmailDialog::OnCancel(wxCommandEvent&) { kwDialogs::end(this, wxID_CANCEL); }

void SendEmailDialog::OnPreview(wxCommandEvent&) {
    if (m_preview) m_preview(this, m_faktura);
}
