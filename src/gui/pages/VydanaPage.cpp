#include "gui/pages/VydanaPage.h"

#include "model/ModelEvents.h"

VydanaPage::VydanaPage(wxWindow* parent)
    : ListPagePlaceholder(parent, NAV_VYDANE, wxS("Faktury vydané"), {CHANGE_FAKTURY_VYDANE}) {}
