// The print framework's host in the program: the firm comes from the open model at each
// print, the PDF path from the program's save dialog.
#pragma once

#include "print/kwPrintHost.h"

class FirmaPrintHost : public kwPrintHost {
public:
    wxString firmaNazev() const override;
    wxString firmaLogo() const override;
    wxString firmaRazitko() const override;
    wxString askPdfPath(wxWindow* parent, const wxString& message,
                        const wxString& fileName) override;
};
