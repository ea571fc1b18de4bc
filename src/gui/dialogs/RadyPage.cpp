/*
 * A preferences page titled "Číselné řady" with a large icon, whose window is a RadyPanel.
 */
#include "gui/dialogs/RadyPage.h"

#include "gui/dialogs/PrefIcons.h"
#include "gui/dialogs/RadyPanel.h"

wxString RadyPage::GetName() const { return wxS("Číselné řady"); }

wxBitmap RadyPage::GetLargeIcon() const { return wxBitmap(rady32_xpm); }

wxWindow* RadyPage::CreateWindow(wxWindow* parent) { return new RadyPanel(parent); }
