#include "gui/pages/BankaPage.h"

#include "model/ModelEvents.h"

BankaPage::BankaPage(wxWindow* parent)
    : ListPagePlaceholder(parent, NAV_BANKA, wxS("Banka"), {CHANGE_BANKA}) {}
