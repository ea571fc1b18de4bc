// The "Číselné řady" page of the preferences editor.
#pragma once

#include <wx/preferences.h>

class RadyPage : public wxPreferencesPage {
public:
    wxString GetName() const override;
    wxBitmap GetLargeIcon() const override;
    wxWindow* CreateWindow(wxWindow* parent) override;
};
