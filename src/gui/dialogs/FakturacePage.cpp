/*
 * The Fakturace page: its name, its large list icon, and a new FakturacePanel created as its
 * window under the given parent.
 */
#include "gui/dialogs/FakturacePage.h"

#include "gui/dialogs/FakturacePanel.h"
#include "gui/dialogs/PrefIcons.h"

wxString FakturacePage::GetName() const { return wxS("Fakturace"); }

wxBitmap FakturacePage::GetLargeIcon() const { return wxBitmap(seznam32_xpm); }

wxWindow* FakturacePage::CreateWindow(wxWindow* parent) { return new FakturacePanel(parent); }
