/*
 * A preferences page named "E-mail" with a 32-pixel icon, whose window is an EmailPanel.
 */
#include "gui/preferences/EmailPage.h"

#include "gui/preferences/EmailPanel.h"
#include "kwArt.h"

wxString EmailPage::GetName() const { return wxS("E-mail"); }

wxBitmap EmailPage::GetLargeIcon() const { return wxBitmap(kwArt::xpm(kwArt::EMAIL32)); }

wxWindow* EmailPage::CreateWindow(wxWindow* parent) { return new EmailPanel(parent); }
