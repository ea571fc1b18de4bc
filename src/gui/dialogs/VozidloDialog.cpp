/*
 * Edits one vehicle on the form that kwSetupRecordDialog supplies. The constructor gives the base
 * the texts for an empty or repeated plate, builds the controls, and fills them from the stored
 * vehicle unless the mode is NOVE. zkratkaExists and save are overrides of the base's hooks, and
 * OnOk passes the failure text to the base's confirm. Kind and fuel are held as list positions and
 * turned into ids by adding one, both when a vehicle is read and when it is saved.
 */
#include "gui/dialogs/VozidloDialog.h"

#include "gui/kwDialogs.h"
#include "gui/kwFormGrid.h"
#include "model/DbModel.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/gbsizer.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(VozidloDialog, wxDialog);

VozidloDialog::VozidloDialog()
    : m_id(-1), m_mode(NOVE), m_jmeno(nullptr), m_druh(nullptr), m_phm(nullptr),
      m_spotreba(nullptr), m_soukrome(nullptr) {}

// For NOVE the id is forced to -1, and both the title and the base's flag mark a new record.
// createControls must run before fillControls, because fillControls selects entries in the choices
// that createControls fills.
VozidloDialog::VozidloDialog(wxWindow* parent, int id, int mode)
    : kwSetupRecordDialog(parent, mode == NOVE ? wxS("Zadejte vozidlo") : wxS("Vozidlo"),
                          mode == NOVE),
      m_id(mode == NOVE ? -1 : id), m_mode(mode), m_jmeno(nullptr), m_druh(nullptr), m_phm(nullptr),
      m_spotreba(nullptr), m_soukrome(nullptr) {
    setKeyTexts(wxS("RZ nemůže být prázdná"), wxS("RZ %s už existuje"), wxICON_EXCLAMATION);
    createControls();
    fillControls();
}

void VozidloDialog::createControls() {
    DbModel* model = DbModel::instance();
    auto* grid = new wxGridBagSizer(5, 5);
    kwFormGrid rows(this, grid);
    m_zkratka = rows.narrowText(wxS("RZ"), "rz");
    m_jmeno = rows.narrowText(wxS("Jméno"), "jmeno");
    rows.label(wxS("Druh"));
    // Kinds are appended in the order DbModel::druhvozidel returns them. fillControls and save
    // rely on that order running by id from 1.
    m_druh = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0,
                          wxDefaultValidator, "druh");
    const kwDruhVozidlaArray druhy = model->druhvozidel();
    for (size_t i = 0; i < druhy.GetCount(); ++i)
        m_druh->Append(druhy[i].jmeno());
    rows.narrow(m_druh);
    rows.label(wxS("Palivo"));
    m_phm = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0,
                         wxDefaultValidator, "phm");
    const kwPhmArray paliva = model->phm();
    for (size_t i = 0; i < paliva.GetCount(); ++i)
        m_phm->Append(paliva[i].jmeno());
    rows.narrow(m_phm);
    rows.label(wxS("Spotřeba"));
    // Consumption runs from 0 to 1000000, steps by 1 and shows two decimals.
    m_spotreba = new wxSpinCtrlDouble(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                      wxDefaultSize, wxSP_ARROW_KEYS, 0, 1000000, 0, 1, "spotreba");
    m_spotreba->SetDigits(2);
    rows.narrow(m_spotreba);
    rows.label(wxS("Soukromé"));
    m_soukrome = kwFormGrid::newCheck(this, wxS("Soukromé"), "soukrome");
    rows.narrow(m_soukrome, 0);
    layout(grid);
}

void VozidloDialog::fillControls() {
    // The first kind and fuel are the defaults. They also stay selected when a stored vehicle's
    // kind or fuel lies outside the lists; for example, kind 0, or kind 7 when only four kinds
    // exist, leaves entry 0 selected.
    if (m_druh->GetCount() != 0) m_druh->SetSelection(0);
    if (m_phm->GetCount() != 0) m_phm->SetSelection(0);
    if (m_mode == NOVE) return;
    const Vozidlo vozidlo = DbModel::instance()->getVozidlo(m_id);
    // An id that no longer loads leaves the empty form with the first entries selected.
    if (!vozidlo.isValid()) return;
    m_zkratka->ChangeValue(vozidlo.rz());
    m_jmeno->ChangeValue(vozidlo.jmeno());
    m_spotreba->SetValue(vozidlo.spotreba());
    m_soukrome->SetValue(vozidlo.soukrome());
    // Kinds and fuels are listed by id from 1, so an entry's index is its id less one.
    if (vozidlo.druhvozidla() >= 1 &&
        static_cast<unsigned>(vozidlo.druhvozidla()) <= m_druh->GetCount())
        m_druh->SetSelection(vozidlo.druhvozidla() - 1);
    if (vozidlo.phm() >= 1 && static_cast<unsigned>(vozidlo.phm()) <= m_phm->GetCount())
        m_phm->SetSelection(vozidlo.phm() - 1);
}

// For NOVE m_id is -1, so every stored vehicle is compared; for an edit, the vehicle's own row is
// skipped. The comparison is exact, so plates that differ only in letter case or spacing count as
// different.
bool VozidloDialog::zkratkaExists() {
    const wxString rz = m_zkratka->GetValue();
    const kwVozidloArray vozidla = DbModel::instance()->vozidla();
    for (size_t i = 0; i < vozidla.GetCount(); ++i)
        if (vozidla[i].id() != m_id && vozidla[i].rz() == rz) return true;
    return false;
}

bool VozidloDialog::save() {
    DbModel* model = DbModel::instance();
    // Position plus one gives the id, so the second kind listed is stored as 2. An empty choice's
    // GetSelection is wxNOT_FOUND (-1), which becomes 0. A new vehicle takes the id that
    // model->getLastId returns for the table vozidlo.
    const Vozidlo vozidlo(m_mode == NOVE ? model->getLastId("vozidlo") : m_id, m_jmeno->GetValue(),
                          m_zkratka->GetValue(), m_druh->GetSelection() + 1, m_spotreba->GetValue(),
                          m_soukrome->GetValue(), m_phm->GetSelection() + 1);
    return m_mode == NOVE ? model->addVozidlo(vozidlo) : model->editVozidlo(vozidlo);
}

void VozidloDialog::OnOk(wxCommandEvent&) {
    confirm(wxString::Format(wxS("Vozidlo %s se nepodařilo uložit."), m_zkratka->GetValue()));
}

void VozidloDialog::OnCancel(wxCommandEvent&) {
    // Only a copy is deleted here: nothing was stored for NOVE, and an edit keeps its row.
    if (m_mode == KOPIE) {
        // The copy is already in the file; when it cannot go, the user learns which stayed.
        DbModel* model = DbModel::instance();
        // The plate in the message is read from the stored copy while the arguments are evaluated,
        // before written runs the deletion.
        kwDialogs::written(
            this, [model, this] { return model->deleteVozidlo(m_id); },
            wxString::Format(wxS("Kopii vozidla %s se nepodařilo smazat."),
                             model->getVozidlo(m_id).rz()));
    }
    // The dialog ends with wxID_CANCEL whether or not the deletion succeeded.
    kwDialogs::end(this, wxID_CANCEL);
}

// clang-format off
wxBEGIN_EVENT_TABLE(VozidloDialog, wxDialog)
    EVT_BUTTON(wxID_OK, VozidloDialog::OnOk)
    EVT_BUTTON(wxID_CANCEL, VozidloDialog::OnCancel)
wxEND_EVENT_TABLE()
