/*
 * A wizard page that asks for a new firm's master data and its logo and stamp files. The
 * constructor lays out the shared FirmaFields with the country preset, then two file pickers.
 * getFirma and getAdresa read the fields back for the code that creates the firm. OnPageChanging
 * checks only forward moves, stops at the first problem it finds and vetoes the page change.
 */
#include "gui/dialogs/FirmaPage.h"

#include "gui/kwDialogs.h"
#include "gui/kwFormGrid.h"
#include "gui/kwOpenFileDialog.h"
#include "kwGtk.h"
#include "kwImageFile.h"
#include "kwSettings.h"
#include "kwutils.h"

#include <wx/filepicker.h>
#include <wx/gbsizer.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

wxBEGIN_EVENT_TABLE(FirmaPage, wxWizardPageSimple)
    EVT_WIZARD_PAGE_CHANGING(wxID_ANY, FirmaPage::OnPageChanging) wxEND_EVENT_TABLE()

        namespace {

    wxFilePickerCtrl* addPicker(wxWindow * parent, kwFormGrid & rows, const wxString& label,
                                const wxString& message, const char* name) {
        rows.label(label);
        // The picker's filter is the same picture list that kwOpenFileDialog uses, and getFirma
        // reads its path back.
        auto* picker = new wxFilePickerCtrl(
            parent, wxID_ANY, wxEmptyString, message, kwOpenFileDialog::pictures(),
            wxDefaultPosition, wxDefaultSize, wxFLP_DEFAULT_STYLE, wxDefaultValidator, name);
        // The picker opens its own chooser; it lists what kwOpenFileDialog lists.
        kwGtk::matchAnyCase(picker->GetPickerCtrl());
        rows.wide(picker);
        return picker;
    }

} // namespace

FirmaPage::FirmaPage(wxWizard* parent) : wxWizardPageSimple(parent) {
    m_sizer = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxGridBagSizer(5, 5);
    kwFormGrid rows(this, grid, 3);
    m_fields = std::make_unique<FirmaFields>(this, rows);
    // A new firm always starts with this country.
    m_fields->setZeme(wxS("Česká republika"));
    m_logo = addPicker(this, rows, wxS("Logo"), wxS("Vyberte logo"), "logo");
    m_razitko = addPicker(this, rows, wxS("Razítko"), wxS("Vyberte razítko"), "razitko");
    m_sizer->Add(grid, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    SetSizer(m_sizer);
    m_sizer->Fit(this);
    m_sizer->SetSizeHints(this);
}

FirmaPage::~FirmaPage() = default;

Firma FirmaPage::getFirma() const {
    // Unlike FirmaDialog, the paths are taken as typed or picked, without checking that the files
    // exist.
    return m_fields->firma(m_logo->GetPath(), m_razitko->GetPath());
}

Adresa FirmaPage::getAdresa() const { return m_fields->adresa(); }

void FirmaPage::OnPageChanging(wxWizardEvent& event) {
    // Going back leaves the page without any check.
    if (!event.GetDirection()) return;
    const wxString nazev = m_fields->nazev();
    const wxString ic = m_fields->ic();
    // The prints would leave such pictures out; the user hears why now.
    const wxString logoTooLarge = kwImageFile::tooLarge(m_logo->GetPath());
    const wxString razitkoTooLarge = kwImageFile::tooLarge(m_razitko->GetPath());
    // The refusals come in this order: name, IČ, existing label, logo, stamp. The IČ warning
    // appears only when all of them passed, and it does not veto.
    bool ok = true;
    if (nazev.empty()) {
        ok = kwDialogs::refuse(this, m_fields->nazevCtrl(), wxS("Název nemůže být prázdný"));
    } else if (ic.empty()) {
        ok = kwDialogs::refuse(this, m_fields->icCtrl(), wxS("IČ nemůže být prázdné"));
    } else if (kwSettings::instance()->firmaExists(FirmaFields::label(nazev, ic))) {
        ok = kwDialogs::refuse(this, m_fields->nazevCtrl(),
                               wxS("Firma ") + nazev + wxS(", IČ ") + ic + wxS(" už existuje"));
    } else if (!logoTooLarge.empty()) {
        ok = kwDialogs::refuse(this, m_logo, logoTooLarge);
    } else if (!razitkoTooLarge.empty()) {
        ok = kwDialogs::refuse(this, m_razitko, razitkoTooLarge);
    } else if (!kwutils::checkIC(ic)) {
        kwDialogs::warn(nullptr, wxS("IČ není platné"));
    }
    // The veto keeps the wizard on this page.
    if (!ok) event.Veto();
}
