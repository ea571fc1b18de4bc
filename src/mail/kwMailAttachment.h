// The invoice PDF as an e-mail attachment: checked to exist and hold data, copied
// under a normalised name into a private temporary folder (only the user can read
// it), and removed with that folder when the object goes. The PDF the print wrote
// is removed too when it lies in the program's data folder.
#pragma once

#include <wx/string.h>

class kwMailAttachment {
public:
    kwMailAttachment() = default;
    ~kwMailAttachment();
    kwMailAttachment(const kwMailAttachment&) = delete;
    kwMailAttachment& operator=(const kwMailAttachment&) = delete;

    // Takes the written PDF for the document number; returns why it cannot be sent
    // (a Czech sentence) or empty on success.
    wxString take(const wxString& writtenPdf, const wxString& cislo);
    // What the user is told when no PDF of the document could be made for the mail, with
    // the reason when the print gave one (kwPdfDC::failure).
    static wxString notMade(const wxString& cislo, const wxString& reason = wxString());
    // The private copy to attach; empty until take() succeeded.
    const wxString& path() const { return m_path; }

private:
    void removeWritten(const wxString& writtenPdf) const;

    wxString m_folder;
    wxString m_path;
};
