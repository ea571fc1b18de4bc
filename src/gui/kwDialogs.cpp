#include "gui/kwDialogs.h"

#include "gui/kwAmountEntry.h"
#include "gui/kwDateEntry.h"
#include "kwutils.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/msgdlg.h>
#include <wx/window.h>

int kwDialogs::show(wxWindow* parent, const wxString& text, const wxString& caption, long style) {
    wxMessageDialog dialog(parent, text, caption, style);
    return dialog.ShowModal();
}

void kwDialogs::message(wxWindow* parent, const wxString& text) {
    wxMessageBox(text, wxMessageBoxCaptionStr, wxOK | wxCENTRE, parent);
}

void kwDialogs::info(wxWindow* parent, const wxString& text, long icon) {
    show(parent, text, wxS("Informace"), wxOK | icon);
}

void kwDialogs::warn(wxWindow* parent, const wxString& text) {
    wxMessageBox(text, wxS("Informace"), wxOK | wxCENTRE, parent);
}

void kwDialogs::caution(wxWindow* parent, const wxString& text) {
    show(parent, text, wxS("Varování"), wxOK | wxICON_WARNING);
}

bool kwDialogs::ask(wxWindow* parent, const wxString& text) {
    return show(parent, text, wxS("Dotaz"), wxOK | wxCANCEL | wxICON_QUESTION) == wxID_OK;
}

bool kwDialogs::askYesNo(wxWindow* parent, const wxString& text) {
    return wxMessageBox(text, wxS("Dotaz"), wxYES_NO | wxICON_QUESTION, parent) == wxYES;
}

void kwDialogs::error(wxWindow* parent, const wxString& text) {
    show(parent, text, wxS("Chyba"), wxOK | wxICON_ERROR);
}

bool kwDialogs::refuse(wxWindow* parent, wxWindow* field, const wxString& text, long icon) {
    info(parent, text, icon);
    if (field) field->SetFocus();
    return false;
}

void kwDialogs::end(wxDialog* dialog, int code) {
    if (dialog->IsModal()) {
        dialog->EndModal(code);
    } else {
        dialog->SetReturnCode(code);
        dialog->Hide();
    }
}

wxStdDialogButtonSizer* kwDialogs::okCancelButtons(wxDialog* dialog, const wxString& okLabel,
                                                   bool withCancel) {
    auto* buttons = new wxStdDialogButtonSizer();
    // Czech programs label the confirming button "OK"; the toolkit's catalog
    // would say "Budiž", which reads as archaic.
    auto* ok = new wxButton(dialog, wxID_OK, okLabel.empty() ? wxString(wxS("OK")) : okLabel);
    buttons->AddButton(ok);
    wxButton* cancel = withCancel ? new wxButton(dialog, wxID_CANCEL) : nullptr;
    if (cancel) buttons->AddButton(cancel);
    buttons->Realize();
    // The sizer puts Cancel first on the screen and in the Tab order; Tab reaches OK first.
    if (cancel) ok->MoveBeforeInTabOrder(cancel);
    ok->SetDefault();
    // Dates typed by hand are read, and amounts checked, before the dialog's own OK
    // handler sees the fields.
    kwDateEntry::watchDialog(dialog, ok);
    kwAmountEntry::watchDialog(dialog, ok);
    dialog->SetAffirmativeId(wxID_OK);
    dialog->SetEscapeId(withCancel ? wxID_CANCEL : wxID_OK);
    return buttons;
}

void kwDialogs::showChars(wxTextCtrl* field, int chars) {
    const wxSize size = field->GetSizeFromTextSize(field->GetCharWidth() * chars);
    field->SetMinSize(wxSize(size.x, -1));
}

void kwDialogs::addOkCancel(wxDialog* dialog, wxSizer* sizer) {
    sizer->Add(okCancelButtons(dialog), 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
}

wxString kwDialogs::askCsvPath(wxWindow* parent, const wxString& message) {
    wxFileDialog dialog(parent, message, wxEmptyString, wxEmptyString,
                        wxS("CSV soubory (*.csv)|*.csv"), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK) return wxString();
    wxString path = chosenPath(dialog);
    if (wxFileName(path).GetName().empty()) return wxString();
    kwutils::correctEmptyFileExt("csv", path);
    return path;
}

wxString kwDialogs::askPdfPath(wxWindow* parent, const wxString& message,
                               const wxString& fileName) {
    wxFileDialog dialog(parent, message, wxFileName::GetHomeDir(), fileName,
                        wxS("PDF soubor (*.pdf)|*.pdf"), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK) return wxString();
    // The chooser's own folder is where the user started; a path typed into the name field
    // may lead elsewhere, and only the whole path says where.
    const wxString path = chosenPath(dialog);
    if (path.empty() || !wxDirExists(path)) return path;
    const wxString inside = wxFileName(path, fileName).GetFullPath();
    if (wxFileExists(inside) &&
        !askYesNo(parent, wxString::Format(wxS("Soubor %s již existuje. Chcete ho přepsat?"),
                                           inside)))
        return wxString();
    return inside;
}

wxString kwDialogs::chosenPath(const wxFileDialog& dialog) {
    const wxString path = dialog.GetPath();
    if (!path.empty() || dialog.GetFilename().empty()) return path;
    return wxFileName(dialog.GetDirectory(), dialog.GetFilename()).GetFullPath();
}
