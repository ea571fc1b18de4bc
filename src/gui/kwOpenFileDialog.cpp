/*
 * An open dialog that accepts only existing files, with case-insensitive pattern matching set up
 * through kwGtk, plus builders of its wildcard strings.
 */
#include "gui/kwOpenFileDialog.h"

#include "kwGtk.h"

kwOpenFileDialog::kwOpenFileDialog(wxWindow* parent, const wxString& message,
                                   const wxString& folder, const wxString& file,
                                   const wxString& wildcard)
    : wxFileDialog(parent, message, folder, file, wildcard, wxFD_OPEN | wxFD_FILE_MUST_EXIST) {
    kwGtk::matchAnyCase(this);
}

// Joins the description and the patterns with a bar. For example, label "X" with endings {"gif",
// "png"} gives "X (*.gif;*.png)|*.gif;*.png".
wxString kwOpenFileDialog::wildcard(const wxString& label,
                                    std::initializer_list<const char*> endings) {
    wxString patterns;
    for (const char* ending : endings) {
        if (!patterns.empty()) patterns << ';';
        patterns << "*." << ending;
    }
    return label + " (" + patterns + ")|" + patterns;
}

wxString kwOpenFileDialog::pictures() {
    return wildcard(wxS("Soubory obrázků"), {"gif", "png", "jpg", "jpeg"});
}

wxString kwOpenFileDialog::templates() { return wildcard(wxS("XML soubor"), {"xml"}); }

wxString kwOpenFileDialog::backups() { return wildcard(wxS("Soubor databáze"), {"db"}); }
