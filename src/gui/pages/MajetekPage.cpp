#include "gui/pages/MajetekPage.h"

#include "model/ModelEvents.h"

MajetekPage::MajetekPage(wxWindow* parent)
    : ListPagePlaceholder(parent, NAV_MAJETEK, wxS("Kniha majetku"), {CHANGE_MAJETEK}) {}
