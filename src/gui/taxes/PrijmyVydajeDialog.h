// "Přehled příjmů a výdajů": the year (and, for a flat-rate firm, whether to use
// flat-rate expenses) of the printed income and expense overview. Writes nothing.
#pragma once

#include <wx/dialog.h>

class wxBoxSizer;
class wxCheckBox;
class wxChoice;

enum PrijmyVydajeDialogId {
    ID_PRIJMYVYDAJE_TISK = 6440,
};

class PrijmyVydajeDialog : public wxDialog {
public:
    PrijmyVydajeDialog();
    explicit PrijmyVydajeDialog(wxWindow* parent);

    int rok() const;
    // Flat-rate expenses asked for; always false for a firm that does not claim them.
    bool pausal() const;

    void OnPrint(wxCommandEvent& event);
    void OnClose(wxCommandEvent& event);

private:
    void createControls();

    wxBoxSizer* m_sizer = nullptr;
    wxChoice* m_rok = nullptr;
    wxCheckBox* m_pausal = nullptr;

    wxDECLARE_DYNAMIC_CLASS(PrijmyVydajeDialog);
    wxDECLARE_EVENT_TABLE();
};
