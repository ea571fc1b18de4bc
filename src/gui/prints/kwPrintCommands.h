// The print commands of the pages, dialogs and document editors: build the print from the
// firm file, then preview, print or write it as PDF, and tell the user what came of it. A
// file that cannot be read is told in Czech instead of reaching the toolkit.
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

    // Runs a print command of a page or dialog; what is the print's name for the message
    // ("knihu inventur").
    static bool run(wxWindow* parent, const wxString& what, const std::function<void()>& command);
    // Binds the menu command id of the window to run the print.
    static void bind(wxWindow* window, int id, const wxString& what,
                     const std::function<void()>& command);
};
