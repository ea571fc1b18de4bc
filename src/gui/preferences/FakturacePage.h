// The "Fakturace" page of the preferences editor.
#pragma once

#include <wx/preferences.h>

class FakturacePage : public wxPreferencesPage {
public:
    wxString GetName() const override;
    wxBitmap GetLargeIcon() const override;
    wxWindow* CreateWindow(wxWindow* parent) override;
};
