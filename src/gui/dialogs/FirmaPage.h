// The wizard's page of the new firm's master data: the fields of the firm dialog,
// with file pickers for the logo and the stamp.
#pragma once

#include "gui/dialogs/FirmaFields.h"

#include <wx/wizard.h>

#include <memory>

class wxBoxSizer;
class wxFilePickerCtrl;

class FirmaPage : public wxWizardPageSimple {
public:
    explicit FirmaPage(wxWizard* parent);
    ~FirmaPage() override;

    // Every text as typed; the image paths as they stand in the pickers' fields.
    Firma getFirma() const;
    Adresa getAdresa() const;

    // Refuses to leave the page without a name and an IČ, or with the label of a
    // registered firm.
    void OnPageChanging(wxWizardEvent& event);

private:
    wxBoxSizer* m_sizer;
    std::unique_ptr<FirmaFields> m_fields;
    wxFilePickerCtrl* m_logo;
    wxFilePickerCtrl* m_razitko;

    wxDECLARE_EVENT_TABLE();
};
