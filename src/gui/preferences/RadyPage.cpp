/*
 * Gives the preferences editor the number-series page: its name, its large icon and a new
 * RadyPanel for each window.
 */
#include "gui/preferences/RadyPage.h"

#include "gui/preferences/RadyPanel.h"
#include "kwArt.h"

wxString RadyPage::GetName() const { return wxS("Číselné řady"); }

wxBitmap RadyPage::GetLargeIcon() const { return wxBitmap(kwArt::xpm(kwArt::RADY32)); }

wxWindow* RadyPage::CreateWindow(wxWindow* parent) { return new RadyPanel(parent); }
