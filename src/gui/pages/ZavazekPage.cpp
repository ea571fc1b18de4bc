#include "gui/pages/ZavazekPage.h"

#include "model/ModelEvents.h"

ZavazekPage::ZavazekPage(wxWindow* parent)
    : ListPagePlaceholder(parent, NAV_ZAVAZKY, wxS("Závazky"), {CHANGE_ZAVAZKY}) {}
