// The layout an issued invoice prints in, for the list page's print and PDF commands
// and for the e-mail dialog: the built-in layout of the payer flag stored with the
// invoice, or an XML template file. The last choice is remembered in the settings,
// apart for invoices and for advance invoices, and offered first the next time.
#pragma once

#include <wx/string.h>

#include <memory>

class DocumentPrint;
class Faktura;
class wxWindow;

class kwFakturaSablona {
public:
    static constexpr const char* POSLEDNI = "Poslední použitá šablona";
    static constexpr const char* VYCHOZI = "Výchozí šablona programu";
    static constexpr const char* ZE_SOUBORU = "Ze souboru";

    // Asks for the layout and builds its print. A cancelled question or file choice
    // is no abort: the built-in layout is used and the template is forgotten.
    // confirmed, when given, tells whether the question was answered with OK.
    // A template that cannot be read gives a print that refuses every output and
    // tells the user so.
    static std::unique_ptr<DocumentPrint> ask(wxWindow* parent, const Faktura& faktura,
                                              bool* confirmed = nullptr);
    // Without asking: the remembered template while its file exists, else the
    // built-in layout (and the template is forgotten).
    static std::unique_ptr<DocumentPrint> remembered(wxWindow* parent, const Faktura& faktura);
    static std::unique_ptr<DocumentPrint> builtIn(wxWindow* parent, const Faktura& faktura);

    // The remembered choice of the invoice's kind: "internal" or a template path.
    static wxString sablona(const Faktura& faktura);
    static void remember(const Faktura& faktura, const wxString& sablona);
};
