#include "gui/pages/PohledavkaPage.h"

#include "model/ModelEvents.h"

PohledavkaPage::PohledavkaPage(wxWindow* parent)
    : ListPagePlaceholder(parent, NAV_POHLEDAVKY, wxS("Pohledávky"), {CHANGE_POHLEDAVKY}) {}
