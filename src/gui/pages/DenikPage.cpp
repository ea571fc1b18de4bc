#include "gui/pages/DenikPage.h"

#include "model/ModelEvents.h"

DenikPage::DenikPage(wxWindow* parent)
    : ListPagePlaceholder(parent, NAV_DENIK, wxS("Peněžní deník"),
                          {CHANGE_POKLADNA, CHANGE_BANKA}) {}
