#include "gui/pages/JizdaPage.h"

#include "model/ModelEvents.h"

JizdaPage::JizdaPage(wxWindow* parent)
    : ListPagePlaceholder(parent, NAV_JIZDY, wxS("Kniha jízd"), {CHANGE_JIZDY}) {}
