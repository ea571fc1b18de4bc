// One number series: its prefix, its document-number length and its next number.
#pragma once

#include <wx/dialog.h>

class wxBoxSizer;
class wxSpinCtrl;
class wxSpinEvent;
class wxStaticText;
class wxTextCtrl;

enum {
    ID_RADA_PREFIX = 6104,
    ID_RADA_CISLO = 6105,
};

class RadaDialog : public wxDialog {
public:
    RadaDialog();
    RadaDialog(wxWindow* parent, const wxString& id);

    // Stays open, after telling the user, when the series could not be stored.
    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnPrefix(wxCommandEvent& event);
    void OnCislo(wxSpinEvent& event);

private:
    void createControls();
    void fillControls();
    // A number always gets at least four digit places behind the prefix, and never fewer
    // places than it has digits.
    void updateZnakuRange();

    wxString m_id;
    wxBoxSizer* m_sizer;
    wxStaticText* m_popis;
    wxTextCtrl* m_prefix;
    wxSpinCtrl* m_znaku;
    wxSpinCtrl* m_cislo;

    wxDECLARE_DYNAMIC_CLASS(RadaDialog);
    wxDECLARE_EVENT_TABLE();
};
