// "Přehled majetku a závazků": the amounts of the asset and liability overview of a
// year, filled from the firm file and open to correction before they are printed.
// Writes nothing to the firm file; it may download the yearly uniform rates.
#pragma once

#include "model/kwMajetekZavazky.h"

#include <wx/dialog.h>

#include <vector>

class wxBoxSizer;
class wxButton;
class wxChoice;
class wxSpinCtrlDouble;

enum MajetekZavazkyDialogId {
    ID_MAJETEKZAVAZKY_ROK = 6445,
    ID_MAJETEKZAVAZKY_RELOAD = 6446,
    ID_MAJETEKZAVAZKY_TISK = 6447,
};

class MajetekZavazkyDialog : public wxDialog {
public:
    MajetekZavazkyDialog();
    explicit MajetekZavazkyDialog(wxWindow* parent);

    // Refills every amount for the chosen year, dropping the user's corrections. When a
    // foreign-currency document lacks its uniform rate even after the download, the user
    // is told, the amounts are cleared and the print stays off.
    void fillData();
    int rok() const;
    // The amounts as they stand in the controls, corrections included.
    kwMajetekZavazky hodnoty() const;

    void OnRok(wxCommandEvent& event);
    void OnReload(wxCommandEvent& event);
    void OnPrint(wxCommandEvent& event);
    void OnClose(wxCommandEvent& event);

private:
    void createControls();
    wxSpinCtrlDouble* amount();
    // Downloads the uniform rates the year needs when the update server is set; the rates
    // still missing after it.
    std::vector<ChybejiciKurz> ensureJednotneKurzy(int rok);
    void show(const kwMajetekZavazky& hodnoty);

    wxBoxSizer* m_sizer = nullptr;
    wxChoice* m_rok = nullptr;
    wxSpinCtrlDouble* m_zacatek[kwMajetekZavazky::POCET_RADKU] = {};
    wxSpinCtrlDouble* m_konec[kwMajetekZavazky::POCET_RADKU] = {};
    wxSpinCtrlDouble* m_mzdy = nullptr;
    wxButton* m_print = nullptr;

    wxDECLARE_DYNAMIC_CLASS(MajetekZavazkyDialog);
    wxDECLARE_EVENT_TABLE();
};
