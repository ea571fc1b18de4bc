#include "gui/dialogs/FirmaDialog.h"

#include "gui/kwDialogs.h"
#include "gui/kwFormGrid.h"
#include "gui/kwOpenFileDialog.h"
#include "kwImageFile.h"
#include "kwSettings.h"
#include "kwutils.h"
#include "model/DbModel.h"

#include <wx/button.h>
#include <wx/filename.h>
#include <wx/gbsizer.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// Edits the open firm's master data, or enters a new firm's, together with logo and stamp image
// files. The constructor builds the shared FirmaFields rows and two read-only image fields with
// choose buttons. It fills them from the model only when editing. The image fields show file
// names, while m_logoPath and m_razitkoPath keep the full paths that get stored. OK runs validate
// and then save, which writes the address, then the firm, and puts the address back if the firm
// fails. It then records the new label for the open database in the settings.
wxIMPLEMENT_DYNAMIC_CLASS(FirmaDialog, wxDialog);

// OK and Cancel end the dialog; the two image buttons both lead to chooseImage with their own
// field and path.
wxBEGIN_EVENT_TABLE(FirmaDialog, wxDialog) EVT_BUTTON(wxID_OK, FirmaDialog::OnOk)
    EVT_BUTTON(wxID_CANCEL, FirmaDialog::OnCancel) EVT_BUTTON(ID_FIRMA_LOGO, FirmaDialog::OnLogo)
        EVT_BUTTON(ID_FIRMA_RAZITKO, FirmaDialog::OnRazitko) wxEND_EVENT_TABLE()

            namespace {

    // True when a database other than the open one is registered under the label.
    bool labelOfAnotherFirm(const wxString& label) {
        const kwSettings* settings = kwSettings::instance();
        // The open database's own entry is skipped, so a firm keeps its label when only its other
        // fields change.
        for (const auto& entry : settings->dbmap())
            if (entry.first != settings->dbname() && entry.second == label) return true;
        return false;
    }

} // namespace

FirmaDialog::FirmaDialog()
    : m_edit(false), m_sizer(nullptr), m_logo(nullptr), m_razitko(nullptr), m_logoButton(nullptr),
      m_razitkoButton(nullptr) {}

FirmaDialog::FirmaDialog(wxWindow* parent, bool edit)
    : wxDialog(parent, wxID_ANY, edit ? wxS("Firma") : wxS("Zadejte firmu")), m_edit(edit),
      m_sizer(nullptr), m_logo(nullptr), m_razitko(nullptr), m_logoButton(nullptr),
      m_razitkoButton(nullptr) {
    createControls();
    // Only edit mode loads the stored firm; a new firm keeps the preset country and empty fields.
    if (m_edit) fillControls();
    m_sizer->Fit(this);
    m_sizer->SetSizeHints(this);
}

FirmaDialog::~FirmaDialog() = default;

void FirmaDialog::createControls() {
    m_sizer = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxGridBagSizer(5, 5);
    kwFormGrid rows(this, grid, 3);
    m_fields = std::make_unique<FirmaFields>(this, rows);
    // An edited firm takes its country from the stored address instead.
    if (!m_edit) m_fields->setZeme(wxS("Česká republika"));

    rows.label(wxS("Logo"));
    m_logo = kwFormGrid::newText(this, "logo", wxTE_READONLY);
    m_logoButton = new wxButton(this, ID_FIRMA_LOGO, "...");
    rows.withButton(m_logo, m_logoButton, wxEXPAND);

    rows.label(wxS("Razítko"));
    m_razitko = kwFormGrid::newText(this, "razitko", wxTE_READONLY);
    m_razitkoButton = new wxButton(this, ID_FIRMA_RAZITKO, "...");
    rows.withButton(m_razitko, m_razitkoButton, wxEXPAND);

    m_sizer->Add(grid, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    m_sizer->Add(kwDialogs::okCancelButtons(this), 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    SetSizer(m_sizer);
}

void FirmaDialog::fillControls() {
    DbModel* model = DbModel::instance();
    const Firma firma = model->firma();
    m_fields->setFirma(firma);
    const Adresa adresa = model->getAdresa(firma.adresaid());
    // An address id with no stored address leaves the address fields as they were created.
    if (adresa.isValid()) m_fields->setAdresa(adresa);
    // A stored path whose file is gone shows as empty and clears the kept path, so the next save
    // stores an empty path.
    setImage(m_logo, m_logoPath, firma.logo());
    setImage(m_razitko, m_razitkoPath, firma.razitko());
}

void FirmaDialog::setImage(wxTextCtrl* field, wxString& path, const wxString& value) {
    if (!value.empty() && wxFileExists(value)) {
        path = value;
        // The field shows only the file name; the tooltip carries the full path kept in path.
        field->ChangeValue(wxFileName(value).GetFullName());
        field->SetToolTip(value);
    } else {
        path.clear();
        field->ChangeValue(wxEmptyString);
        field->UnsetToolTip();
    }
}

void FirmaDialog::chooseImage(wxTextCtrl* field, wxString& path) {
    wxString folder = wxGetHomeDir();
    wxString file;
    // The chooser starts at the current image's folder and file name while that path still exists;
    // otherwise it starts in the home directory with no name.
    if (!path.empty() && (wxFileExists(path) || wxDirExists(path))) {
        const wxFileName current(path);
        folder = current.GetPath(wxPATH_GET_VOLUME);
        file = current.GetFullName();
    }
    kwOpenFileDialog dialog(this, wxS("Otevřít obrázek"), folder, file,
                            kwOpenFileDialog::pictures());
    if (dialog.ShowModal() != wxID_OK) return;
    const wxString chosen = dialog.GetPath();
    // An OK with no path changes nothing.
    if (chosen.empty()) return;
    // The prints would leave such a picture out; the user hears why now.
    const wxString tooLarge = kwImageFile::tooLarge(chosen);
    if (!tooLarge.empty()) {
        kwDialogs::refuse(this, field, tooLarge);
        return;
    }
    // Only a picture within the limit replaces the path; a refused one leaves the previous choice
    // in place.
    path = chosen;
    field->ChangeValue(wxFileName(chosen).GetFullName());
    field->SetToolTip(chosen);
}

void FirmaDialog::OnLogo(wxCommandEvent&) { chooseImage(m_logo, m_logoPath); }

void FirmaDialog::OnRazitko(wxCommandEvent&) { chooseImage(m_razitko, m_razitkoPath); }

bool FirmaDialog::validate() {
    const wxString nazev = m_fields->nazev();
    const wxString ic = m_fields->ic();
    if (nazev.empty())
        return kwDialogs::refuse(this, m_fields->nazevCtrl(), wxS("Název nemůže být prázdný"),
                                 wxICON_INFORMATION);
    if (ic.empty())
        return kwDialogs::refuse(this, m_fields->icCtrl(), wxS("IČ nemůže být prázdné"));
    // An invalid IČ only warns, without a parent window, and validation continues, so such an IČ
    // can still be saved.
    if (!kwutils::checkIC(ic)) kwDialogs::warn(nullptr, wxS("IČ není platné"));

    // Labels name the firm files, so no two firms may share one; a changed IČ makes a
    // new label as much as a changed name does.
    const Firma stored = DbModel::instance()->firma();
    const wxString label = FirmaFields::label(nazev, ic);
    // The registry is searched only when the label changed. For example, a firm "Alfa" with IČ 123
    // has the label "Alfa_123"; renaming it to "Beta" checks "Beta_123" against the other
    // databases.
    if (label != FirmaFields::label(stored.nazev(), stored.ic()) && labelOfAnotherFirm(label))
        return kwDialogs::refuse(this, m_fields->nazevCtrl(),
                                 wxS("Firma ") + nazev + wxS(" už existuje"));
    return true;
}

bool FirmaDialog::save() {
    DbModel* model = DbModel::instance();
    // Row 1 is the firm's address (FirmaFields::adresa always writes row 1). It is kept so that a
    // failed firm write can restore it.
    const Adresa previous = model->getAdresa(1);
    bool ok = model->editAdresa(m_fields->adresa());
    if (ok && !model->setFirma(m_fields->firma(m_logoPath, m_razitkoPath))) {
        // Address and firm are one change for the user: the address goes back too.
        model->editAdresa(previous);
        ok = false;
    }
    // One message covers both a failed address and a failed firm.
    if (!ok) kwDialogs::error(this, wxS("Údaje firmy se nepodařilo uložit."));
    return ok;
}

void FirmaDialog::OnOk(wxCommandEvent&) {
    // Validation comes first, so nothing is written while a field is refused; a failed save leaves
    // the dialog open after its message.
    if (!validate() || !save()) return;
    kwSettings* settings = kwSettings::instance();
    // The label is stored only after a successful save, so the settings change only when the
    // database has changed.
    settings->editDbnamePair(settings->dbname(),
                             FirmaFields::label(m_fields->nazev(), m_fields->ic()));
    kwDialogs::end(this, wxID_OK);
}

void FirmaDialog::OnCancel(wxCommandEvent&) { kwDialogs::end(this, wxID_CANCEL); }
