/*
 * Builds a document print through the caller's builder, runs preview, print or PDF export on it
 * and reports the outcome in a message box. The second run() and bind() guard page prints through
 * kwDialogs::read instead.
 */
#include "gui/prints/kwPrintCommands.h"

#include "gui/kwDialogs.h"
#include "print/DocumentPrint.h"
#include "print/kwPdfDC.h"

#include <wx/event.h>
#include <wx/log.h>
#include <wx/window.h>
#include <wx/wxsqlite3.h>

bool kwPrintCommands::run(wxWindow* parent, const Builder& build, Command command,
                          const wxString& cislo, const wxString& pdfTitle) {
    std::unique_ptr<DocumentPrint> print;
    try {
        // A database failure while building leaves print null, so it ends in the same error box as
        // a builder that returned nothing.
        print = build();
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v kwPrintCommands::run: %s", e.GetMessage());
    }
    if (!print) {
        kwDialogs::error(
            parent, wxString::Format(wxS("Doklad %s se nepodařilo připravit k tisku."), cislo));
        return false;
    }
    switch (command) {
    case NAHLED:
        // Preview and print count as success once started; only the PDF branch can return false
        // for a print that was built.
        print->Preview(true);
        return true;
    case TISK:
        print->Print();
        return true;
    case PDF:
        break;
    }
    wxString path;
    {
        // The box below tells the failure; the log would tell it a second time.
        wxLogNull once;
        path = print->CreatePDF(cislo, pdfTitle, true);
    }
    if (!path.IsEmpty()) {
        kwDialogs::info(parent,
                        wxString::Format(wxS("Doklad %s byl uložen do souboru\n%s"), cislo, path));
        return true;
    }
    // An empty path without pdfFailed() is a cancelled save: it returns false with no message.
    if (print->pdfFailed())
        kwDialogs::error(
            parent, kwPdfDC::notWritten(wxS("Soubor PDF dokladu ") + cislo, print->pdfFailure()));
    return false;
}

bool kwPrintCommands::run(wxWindow* parent, const wxString& what,
                          const std::function<void()>& command) {
    return kwDialogs::read(
        parent, command,
        wxString::Format(wxS("Tisk (%s) nelze připravit: data firmy se nepodařilo přečíst."),
                         what));
}

void kwPrintCommands::bind(wxWindow* window, int id, const wxString& what,
                           const std::function<void()>& command) {
    // The lambda keeps copies of what and command; the returned flag is dropped because run() has
    // already told any failure.
    window->Bind(
        wxEVT_MENU, [window, what, command](wxCommandEvent&) { run(window, what, command); }, id);
}
