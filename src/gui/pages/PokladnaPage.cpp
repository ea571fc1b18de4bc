#include "gui/pages/PokladnaPage.h"

#include "model/ModelEvents.h"

PokladnaPage::PokladnaPage(wxWindow* parent)
    : ListPagePlaceholder(parent, NAV_POKLADNA, wxS("Pokladna"), {CHANGE_POKLADNA}) {}
