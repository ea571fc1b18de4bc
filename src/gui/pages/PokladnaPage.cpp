#include "gui/pages/PokladnaPage.h"

#include "gui/dialogs/PokladnyDialog.h"
#include "model/ModelEvents.h"

PokladnaPage::PokladnaPage(wxWindow* parent)
    : ListPagePlaceholder(parent, NAV_POKLADNA, wxS("Pokladna"), {CHANGE_POKLADNA}) {}

void PokladnaPage::OnSeznam(wxCommandEvent&) {
    PokladnyDialog dialog(this, false);
    dialog.ShowModal();
}
