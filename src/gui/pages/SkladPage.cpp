#include "gui/pages/SkladPage.h"

#include "model/ModelEvents.h"

SkladPage::SkladPage(wxWindow* parent)
    : ListPagePlaceholder(parent, NAV_SKLAD, wxS("Kniha zásob"), {CHANGE_ZASOBY}) {}
