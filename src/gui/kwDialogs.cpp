/*
 * Shared dialog helpers: message boxes with fixed Czech captions, and wrappers that turn a failed
 * database read or write into an error box. Also here are refuse and check for rejecting input,
 * sizing and ending of dialogs, and the OK and Cancel row that hooks the date, amount and text
 * checks onto OK. File choosers for CSV and PDF exports complete the set.
 */
#include "gui/kwDialogs.h"

#include "gui/kwAmountEntry.h"
#include "gui/kwTextEntry.h"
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
#include <wx/wxsqlite3.h>
#include <wx/wizard.h>

int kwDialogs::show(wxWindow* parent, const wxString& text, const wxString& caption, long style) {
    // show is the common path of info, caution, ask and error, and returns the id ShowModal gives.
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
    // ask compares against wxID_OK from the message dialog, whereas askYesNo compares against
    // wxYES, the value wxMessageBox returns.
    return show(parent, text, wxS("Dotaz"), wxOK | wxCANCEL | wxICON_QUESTION) == wxID_OK;
}

bool kwDialogs::askYesNo(wxWindow* parent, const wxString& text) {
    return wxMessageBox(text, wxS("Dotaz"), wxYES_NO | wxICON_QUESTION, parent) == wxYES;
}

void kwDialogs::error(wxWindow* parent, const wxString& text) {
    show(parent, text, wxS("Chyba"), wxOK | wxICON_ERROR);
}

bool kwDialogs::written(wxWindow* parent, const std::function<bool()>& writer,
                        const wxString& failure) {
    bool ok = false;
    try {
        // ok stays false when writer throws, so a database exception and a false return end in the
        // same error box; the exception's text goes only to the debug log.
        ok = writer();
    } catch (const wxSQLite3Exception& e) {
        wxLogDebug(wxS("Chyba při zápisu: %s"), e.GetMessage());
    }
    if (!ok) error(parent, failure);
    return ok;
}

bool kwDialogs::read(wxWindow* parent, const std::function<void()>& reader,
                     const wxString& failure) {
    try {
        // Any exception other than wxSQLite3Exception passes out of read unhandled.
        reader();
        return true;
    } catch (const wxSQLite3Exception& e) {
        wxLogDebug(wxS("Chyba při čtení: %s"), e.GetMessage());
    }
    error(parent, failure);
    return false;
}

bool kwDialogs::refuse(wxWindow* parent, wxWindow* field, const wxString& text, long icon) {
    // Always returns false, so a caller can reject with return refuse(...); the box is modal, so
    // the focus moves only after it is closed.
    info(parent, text, icon);
    if (field) field->SetFocus();
    return false;
}

bool kwDialogs::check(wxWindow* parent, const wxString& fault) {
    // An empty fault passes as true; otherwise the fault is shown with no field to focus and false
    // is returned.
    return fault.empty() || refuse(parent, nullptr, fault);
}

void kwDialogs::fitContent(wxWindow* window) {
    wxSizer* sizer = window->GetSizer();
    if (!sizer) return;
    // The window's minimum becomes the size its sizer needs, and IncTo only grows each side, so a
    // larger current size is kept: 300x200 with a fitting 250x240 becomes 300x240.
    const wxSize fitting = sizer->ComputeFittingWindowSize(window);
    window->SetMinSize(fitting);
    wxSize size = window->GetSize();
    size.IncTo(fitting);
    window->SetSize(size);
    window->Layout();
}

void kwDialogs::end(wxDialog* dialog, int code) {
    // A dialog shown without ShowModal is hidden with its code set, so GetReturnCode still reports
    // how it ended.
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
    auto* ok = new wxButton(dialog, wxID_OK);
    // An empty okLabel means the default OK_LABEL.
    setPlainLabel(ok, okLabel.empty() ? OK_LABEL : okLabel);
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
    // The handler bound last runs first, so the text check runs before amounts and amounts before
    // dates; each passes the click on only by skipping it.
    kwTextEntry::watchDialog(dialog, ok);
    dialog->SetAffirmativeId(wxID_OK);
    // Without a Cancel button, Escape is given the id of OK.
    dialog->SetEscapeId(withCancel ? wxID_CANCEL : wxID_OK);
    return buttons;
}

void kwDialogs::distinctWizardKeys(wxWizard* wizard) {
    // Only the Back button's label changes, taking its own mnemonic; a wizard without that button
    // is left as it is.
    if (wxWindow* back = wizard->FindWindow(wxID_BACKWARD)) back->SetLabel(wxS("< Z&pět"));
}

void kwDialogs::popupListMenu(wxWindow* window, wxMenu* menu, wxWindow* list,
                              const wxPoint& point) {
    // point is in the list's client coordinates; it goes to the screen and back into the window's,
    // so the menu opens at the point even when the list sits inside the window.
    window->PopupMenu(menu, window->ScreenToClient(list->ClientToScreen(point)));
}

void kwDialogs::setPlainLabel(wxButton* button, const wxString& label) {
    // Under an id that is no standard one the toolkit sets the label as a plain text.
    const wxWindowID id = button->GetId();
    button->SetId(wxID_ANY);
    button->SetLabel(label);
    // The id is put back so that the button keeps its role, such as wxID_OK for SetAffirmativeId.
    button->SetId(id);
}

void kwDialogs::showChars(wxTextCtrl* field, int chars) {
    // The width of that many average characters plus the control's own borders; a height of -1
    // leaves the height to the toolkit.
    const wxSize size = field->GetSizeFromTextSize(field->GetCharWidth() * chars);
    field->SetMinSize(wxSize(size.x, -1));
}

void kwDialogs::addOkCancel(wxDialog* dialog, wxSizer* sizer) {
    // The OK label is the default one, and Cancel is included.
    sizer->Add(okCancelButtons(dialog), 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
}

wxString kwDialogs::askCsvPath(wxWindow* parent, const wxString& message) {
    wxFileDialog dialog(parent, message, wxEmptyString, wxEmptyString,
                        wxS("CSV soubory (*.csv)|*.csv"), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK) return wxString();
    wxString path = chosenPath(dialog);
    // A path whose name part is empty is treated as cancelled.
    if (wxFileName(path).GetName().empty()) return wxString();
    kwutils::correctEmptyFileExt("csv", path);
    return path;
}

bool kwDialogs::exportCsv(wxWindow* parent, const wxString& message,
                          const std::function<bool(wxString& text)>& content) {
    const wxString path = askCsvPath(parent, message);
    if (path.empty()) return false;
    wxString text;
    // content fills the text; when it returns false the export ends with no message from here.
    if (!content(text)) return false;
    if (kwutils::writeTextFile(path, text)) return true;
    error(parent, wxString::Format(wxS("Soubor %s se nepodařilo zapsat."), path));
    return false;
}

wxString kwDialogs::askPdfPath(wxWindow* parent, const wxString& message,
                               const wxString& fileName) {
    wxFileDialog dialog(parent, message, wxFileName::GetHomeDir(), fileName,
                        wxS("PDF soubor (*.pdf)|*.pdf"), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK) return wxString();
    // The chooser's own folder is where the user started; a path typed into the name field
    // may lead elsewhere, and only the whole path says where.
    const wxString path = chosenPath(dialog);
    // An empty path, or one that is no folder, is returned as it stands. For a folder, the given
    // file name is put inside it, and overwriting is asked here because the chooser returned the
    // folder rather than this file.
    if (path.empty() || !wxDirExists(path)) return path;
    const wxString inside = wxFileName(path, fileName).GetFullPath();
    if (wxFileExists(inside) &&
        !askYesNo(parent,
                  wxString::Format(wxS("Soubor %s již existuje. Chcete ho přepsat?"), inside)))
        return wxString();
    return inside;
}

wxString kwDialogs::chosenPath(const wxFileDialog& dialog) {
    const wxString path = dialog.GetPath();
    // When GetPath is empty but a file name was chosen, the path is rebuilt from the folder and
    // the name; with no name the empty path is returned.
    if (!path.empty() || dialog.GetFilename().empty()) return path;
    return wxFileName(dialog.GetDirectory(), dialog.GetFilename()).GetFullPath();
}
