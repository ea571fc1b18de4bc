#include "gui/kwDialogs.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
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

void kwDialogs::addOkCancel(wxDialog* dialog, wxSizer* sizer) {
    auto* buttons = new wxStdDialogButtonSizer();
    buttons->AddButton(new wxButton(dialog, wxID_OK));
    buttons->AddButton(new wxButton(dialog, wxID_CANCEL));
    buttons->Realize();
    sizer->Add(buttons, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
}
