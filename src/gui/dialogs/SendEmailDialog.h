// "Odeslat fakturu": sends one issued invoice as a PDF attachment with the firm's mail
// settings, which the user may change for this one send, and logs a successful send.
// The PDF comes from the invoice print the caller hands in.
#pragma once

#include "model/DocumentRecords.h"

#include <wx/dialog.h>

#include <functional>
#include <memory>

class DocumentPrint;
class kwSmtpFields;
class wxBoxSizer;
class wxTextCtrl;

class SendEmailDialog : public wxDialog {
public:
    // Writes the invoice as a PDF and returns the file's path; empty when no PDF could be
    // made, the user then told why, once.
    using PdfWriter = std::function<wxString(wxWindow* parent, const Faktura& faktura)>;
    // Opens the invoice's print preview.
    using Previewer = std::function<void(wxWindow* parent, const Faktura& faktura)>;

    // Builds the print of the invoice (the built-in layout or a template).
    using PrintBuilder =
        std::function<std::unique_ptr<DocumentPrint>(wxWindow* parent, const Faktura& faktura)>;
    // The invoice PDF as "<number>.pdf" in the user data folder, titled "Faktura č. <number>".
    // A print that cannot be made tells why itself (an unreadable template); any other
    // failure is told here.
    static PdfWriter pdfFrom(PrintBuilder build);
    // The print's preview, without printing from it.
    static Previewer previewFrom(PrintBuilder build);

    SendEmailDialog(wxWindow* parent, const Faktura& faktura, PdfWriter writePdf,
                    Previewer preview = Previewer());
    ~SendEmailDialog() override;

    kwSmtpFields& fields() { return *m_fields; }
    wxTextCtrl* recipient() const { return m_recipient; }
    wxTextCtrl* subject() const { return m_subject; }
    wxTextCtrl* text() const { return m_text; }

    // The "Odeslat" button's work; false when the dialog stays open.
    bool send();

private:
    void createControls();
    void fillControls();
    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnPreview(wxCommandEvent& event);
    // First failed check as a Czech sentence, or empty when the fields may be sent.
    wxString checkFields() const;
    void warn(const wxString& text);

    Faktura m_faktura;
    PdfWriter m_writePdf;
    Previewer m_preview;
    wxBoxSizer* m_mainSizer = nullptr;
    std::unique_ptr<kwSmtpFields> m_fields;
    wxTextCtrl* m_recipient = nullptr;
    wxTextCtrl* m_subject = nullptr;
    wxTextCtrl* m_text = nullptr;
};
