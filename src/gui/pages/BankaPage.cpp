#include "gui/pages/BankaPage.h"

#include "gui/dialogs/BankyDialog.h"
#include "model/ModelEvents.h"

BankaPage::BankaPage(wxWindow* parent)
    : ListPagePlaceholder(parent, NAV_BANKA, wxS("Banka"), {CHANGE_BANKA}) {}

void BankaPage::OnSeznam(wxCommandEvent&) {
    BankyDialog dialog(this, false);
    dialog.ShowModal();
}
