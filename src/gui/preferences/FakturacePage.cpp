/*
 * Gives the preferences editor the invoicing page: its name, its large icon and a new
 * FakturacePanel for each window the editor creates.
 */
#include "gui/preferences/FakturacePage.h"

#include "gui/preferences/FakturacePanel.h"
#include "kwArt.h"

wxString FakturacePage::GetName() const { return wxS("Fakturace"); }

wxBitmap FakturacePage::GetLargeIcon() const { return wxBitmap(kwArt::xpm(kwArt::SEZNAM32)); }

wxWindow* FakturacePage::CreateWindow(wxWindow* parent) { return new FakturacePanel(parent); }
