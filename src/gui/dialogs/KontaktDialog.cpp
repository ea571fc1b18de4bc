/*
 * Edits one contact and its postal address as a pair. The constructor builds the grid, then either
 * presets the country for a new contact or loads the contact named by id together with the address
 * it refers to. OK refuses an empty or already used name and then calls save. save writes the
 * address and contact rows and undoes the address when the contact fails. m_kontaktId and
 * m_adresaId hold the stored rows, and Cancel on a copy deletes both, the contact first.
 */
#include "gui/dialogs/KontaktDialog.h"

#include "gui/kwDialogs.h"
#include "gui/kwFormGrid.h"
#include "model/DbModel.h"

#include <wx/button.h>
#include <wx/gbsizer.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>


wxIMPLEMENT_DYNAMIC_CLASS(KontaktDialog, wxDialog);

KontaktDialog::KontaktDialog()
    : m_kontaktId(-1), m_adresaId(-1), m_mode(MODE_NEW), m_sizer(nullptr), m_nazev(nullptr),
      m_jmeno(nullptr), m_ic(nullptr), m_dic(nullptr), m_email(nullptr) {}

// The mode is stored before createControls and fillControls run, and the title depends on it.
KontaktDialog::KontaktDialog(wxWindow* parent, int id, int mode)
    : wxDialog(parent, wxID_ANY, mode != MODE_NEW ? wxS("Kontakt") : wxS("Zadejte kontakt")),
      m_kontaktId(-1), m_adresaId(-1), m_mode(mode) {
    createControls();
    if (m_mode == MODE_NEW) {
        m_adresa.zeme->ChangeValue(wxS("Česká republika"));
    } else {
        m_kontaktId = id;
        DbModel* model = DbModel::instance();
        // A missing contact leaves the address id at -1, and fillControls then returns early.
        m_adresaId = model->hasKontakt(id) ? model->getKontakt(id).adresaid() : -1;
        fillControls();
    }
    m_sizer->Fit(this);
    m_sizer->SetSizeHints(this);
}

void KontaktDialog::createControls() {
    m_sizer = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxGridBagSizer(5, 5);
    kwFormGrid rows(this, grid, 3);
    m_nazev = rows.wideText(wxS("Název"), "nazev");
    m_jmeno = rows.wideText(wxS("Obchodní jméno"), "jmeno");
    m_adresa.add(rows);
    m_ic = rows.wideText(wxS("IČ"), "ic");
    m_dic = rows.wideText(wxS("DIČ"), "dic");
    m_email = rows.wideText(wxS("E-mail"), "email");
    m_sizer->Add(grid, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);

    m_sizer->Add(kwDialogs::okCancelButtons(this), 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    SetSizer(m_sizer);
}

// A contact or address that is not valid leaves every field empty.
void KontaktDialog::fillControls() {
    DbModel* model = DbModel::instance();
    const Kontakt kontakt = model->getKontakt(m_kontaktId);
    if (!kontakt.isValid()) return;
    const Adresa adresa = model->getAdresa(kontakt.adresaid());
    if (!adresa.isValid()) return;
    m_nazev->ChangeValue(kontakt.nazev());
    m_jmeno->ChangeValue(kontakt.jmeno());
    m_adresa.show(adresa);
    m_ic->ChangeValue(kontakt.ic());
    m_dic->ChangeValue(kontakt.dic());
    m_email->ChangeValue(kontakt.email());
}

bool KontaktDialog::nazevExists() {
    DbModel* model = DbModel::instance();
    const wxString nazev = m_nazev->GetValue();
    // An edited or copied contact may keep its own stored name. A copy is already stored, so
    // without this step its unchanged name would always count as taken.
    if (m_mode != MODE_NEW) {
        const wxString stored =
            model->hasKontakt(m_kontaktId) ? model->getKontakt(m_kontaktId).nazev() : wxString();
        if (stored == nazev) return false;
    }
    // Any other contact bearing the name counts as a clash.
    return model->hasKontakt(nazev);
}

bool KontaktDialog::save() {
    DbModel* model = DbModel::instance();
    Kontakt kontakt(m_kontaktId, m_nazev->GetValue(), m_jmeno->GetValue(), m_ic->GetValue(),
                    m_dic->GetValue(), m_email->GetValue(), true, m_adresaId);
    kontakt.fillEmptyJmeno();
    bool ok = false;
    if (m_mode == MODE_NEW) {
        // Both ids come from getLastId and are set on the contact before either row is written,
        // since the contact row carries the address id.
        const int kontaktId = model->getLastId("kontakt");
        const int adresaId = model->getLastId("adresa");
        kontakt.setId(kontaktId);
        kontakt.setAdresaid(adresaId);
        // The contact row refers to its address, so the address goes first.
        ok = model->addAdresa(m_adresa.adresa(adresaId));
        // A contact that fails to be added takes its new address back out.
        if (ok && !model->addKontakt(kontakt)) {
            model->deleteAdresa(adresaId);
            ok = false;
        }
        if (ok) {
            // The ids are kept only after both rows were added, so kontaktId() stays -1 after a
            // failed save.
            m_kontaktId = kontaktId;
            m_adresaId = adresaId;
        }
    } else {
        // The stored address is read before the edit so it can be written back if the contact
        // fails.
        const Adresa previous = model->getAdresa(m_adresaId);
        ok = model->editAdresa(m_adresa.adresa(m_adresaId));
        if (ok && !model->editKontakt(kontakt)) {
            // Address and contact are one change for the user: the address goes back too.
            model->editAdresa(previous);
            ok = false;
        }
    }
    // The user is told here, so the caller only checks the result.
    if (!ok) kwDialogs::error(this, wxS("Kontakt se nepodařilo uložit."));
    return ok;
}

void KontaktDialog::OnOk(wxCommandEvent&) {
    const wxString nazev = m_nazev->GetValue();
    if (nazev.empty()) {
        kwDialogs::refuse(this, m_nazev, wxS("Název nemůže být prázdný"),
                          m_mode == MODE_NEW ? wxICON_EXCLAMATION : wxICON_INFORMATION);
        return;
    }
    if (nazevExists()) {
        kwDialogs::refuse(this, m_nazev, wxString::Format(wxS("Název %s už existuje"), nazev));
        return;
    }
    // A failed save keeps the dialog open with the user's input.
    if (!save()) return;
    kwDialogs::end(this, wxID_OK);
}

void KontaktDialog::OnCancel(wxCommandEvent&) {
    if (m_mode == MODE_COPY) {
        DbModel* model = DbModel::instance();
        // An address still named by the contact cannot go, so the contact goes first.
        if (model->deleteKontakt(m_kontaktId)) model->deleteAdresa(m_adresaId);
    }
    kwDialogs::end(this, wxID_CANCEL);
}

// clang-format off
wxBEGIN_EVENT_TABLE(KontaktDialog, wxDialog)
    EVT_BUTTON(wxID_OK, KontaktDialog::OnOk)
    EVT_BUTTON(wxID_CANCEL, KontaktDialog::OnCancel)
wxEND_EVENT_TABLE()
