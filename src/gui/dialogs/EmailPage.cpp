/*
 * Gives the e-mail page its title and large icon, and builds a new EmailPanel under the given
 * parent on each CreateWindow.
 */
#include "gui/dialogs/EmailPage.h"

#include "gui/dialogs/EmailIcons.h"
#include "gui/dialogs/EmailPanel.h"

wxString EmailPage::GetName() const { return wxS("E-mail"); }

wxBitmap EmailPage::GetLargeIcon() const { return wxBitmap(email32_xpm); }

wxWindow* EmailPage::CreateWindow(wxWindow* parent) { return new EmailPanel(parent); }
