/*
 * A base editor for one record identified by a key. Derived classes create the key, description
 * and optional currency fields, pass their grid to layout, and route OK to confirm. confirm checks
 * in a fixed order (empty key, taken key, check(), then save()) and closes with wxID_OK only after
 * a successful save. The currency choice is filled from DbModel::meny() and read back by index
 * through itemMena, so its items must keep that order.
 */
#include "gui/kwSetupRecordDialog.h"

#include "gui/kwDialogs.h"
#include "model/DbModel.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/gbsizer.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

// The refusal texts stay empty here until setKeyTexts supplies them.
kwSetupRecordDialog::kwSetupRecordDialog()
    : m_new(true), m_sizer(nullptr), m_zkratka(nullptr), m_popis(nullptr), m_mena(nullptr),
      m_menaId(-1), m_keyTakenIcon(wxICON_INFORMATION) {}

kwSetupRecordDialog::kwSetupRecordDialog(wxWindow* parent, const wxString& title, bool isNew)
    : wxDialog(parent, wxID_ANY, title), m_new(isNew), m_sizer(nullptr), m_zkratka(nullptr),
      m_popis(nullptr), m_mena(nullptr), m_menaId(-1),
      m_keyEmpty(wxS("Zkratka nemůže být prázdná")),
      m_keyTaken(wxS("Zkratka '%s' už existuje\nZvolte jinou")),
      m_keyTakenIcon(wxICON_INFORMATION) {}

void kwSetupRecordDialog::setKeyTexts(const wxString& empty, const wxString& taken,
                                      long takenIcon) {
    m_keyEmpty = empty;
    m_keyTaken = taken;
    m_keyTakenIcon = takenIcon;
}

void kwSetupRecordDialog::layout(wxSizer* grid) {
    m_sizer = new wxBoxSizer(wxVERTICAL);
    m_sizer->Add(grid, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    m_sizer->Add(kwDialogs::okCancelButtons(this), 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    SetSizer(m_sizer);
    m_sizer->Fit(this);
    m_sizer->SetSizeHints(this);
}

void kwSetupRecordDialog::confirm(const wxString& failText) {
    const wxString zkratka = m_zkratka->GetValue();
    // An empty key gets a warning icon on a new record and an information icon while editing.
    if (zkratka.empty()) {
        kwDialogs::refuse(this, m_zkratka, m_keyEmpty,
                          m_new ? wxICON_EXCLAMATION : wxICON_INFORMATION);
        return;
    }
    if (zkratkaExists()) {
        // The key fills the format's %s; the key ABC gives Zkratka 'ABC' už existuje.
        kwDialogs::refuse(this, m_zkratka, wxString::Format(m_keyTaken, zkratka), m_keyTakenIcon);
        return;
    }
    if (!check()) return;
    // A failed write keeps the dialog open, so the user can retry or cancel.
    if (!save()) {
        kwDialogs::error(this, failText);
        return;
    }
    kwDialogs::end(this, wxID_OK);
}

wxChoice* kwSetupRecordDialog::createMenaChoice() {
    m_mena = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0,
                          wxDefaultValidator, "mena");
    return m_mena;
}

void kwSetupRecordDialog::fillMeny(int menaid) {
    DbModel* model = DbModel::instance();
    const kwMenaArray meny = model->meny();
    // Clearing first keeps a repeated fill from duplicating items.
    m_mena->Clear();
    for (size_t i = 0; i < meny.GetCount(); ++i) {
        m_mena->Append(model->nazevMena(meny[i].id()));
        // An id not among the currencies leaves nothing selected, unless it is -1.
        if (meny[i].id() == menaid) m_mena->SetSelection(static_cast<int>(i));
    }
    if (menaid == -1 && !meny.IsEmpty()) m_mena->SetSelection(0);
}

int kwSetupRecordDialog::selectedMenaId() const {
    const int selection = m_mena->GetSelection();
    if (selection == wxNOT_FOUND) return m_menaId;
    // The choice's index is taken as the index in DbModel's currency list.
    return DbModel::instance()->itemMena(static_cast<unsigned long>(selection)).id();
}

bool kwSetupRecordDialog::check() {
    // A record without a currency choice has nothing to check here.
    if (!m_mena || selectedMenaId() != -1) return true;
    return kwDialogs::refuse(this, m_mena, wxS("Vyberte měnu"));
}
