// The print commands of the document editors and list pages: build the print,
// then preview, print or write it as PDF, and tell the user what came of it.
#pragma once

#include <wx/string.h>

#include <functional>
#include <memory>

class DocumentPrint;
class wxWindow;

class kwPrintCommands {
public:
    enum Command { NAHLED, TISK, PDF };

    using Builder = std::function<std::unique_ptr<DocumentPrint>()>;

    // Builds the print and runs the command on it. cislo names the document in
    // the file name and in the messages. A print that cannot be built and a PDF
    // that was not written are told to the user; a written PDF is told with its
    // path. False when the command did not complete (a cancelled save included).
    static bool run(wxWindow* parent, const Builder& build, Command command, const wxString& cislo,
                    const wxString& pdfTitle = wxString());
};
