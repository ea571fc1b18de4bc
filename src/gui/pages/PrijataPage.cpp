#include "gui/pages/PrijataPage.h"

#include "model/ModelEvents.h"

PrijataPage::PrijataPage(wxWindow* parent)
    : ListPagePlaceholder(parent, NAV_PRIJATE, wxS("Faktury přijaté"), {CHANGE_FAKTURY_PRIJATE}) {}
