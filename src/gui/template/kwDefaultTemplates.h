// The two invoice templates the program carries: for a VAT payer and for a firm
// that is not one. Positions below the firm's logo and stamp follow the heights
// of the pictures stored for the open firm.
#pragma once

#include "print/Document.h"

class kwDefaultTemplates {
public:
    static Document platce();
    static Document neplatce();
    // The file names under which they ship in the resources' "templates" folder.
    static const wxString platceFile;
    static const wxString neplatceFile;
    // The shipped file, for a firm without logo and stamp pictures.
    static wxString shippedPath(bool platce);

private:
    static Document build(bool platce);
};
