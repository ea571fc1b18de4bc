// The compensation of one business trip in a private vehicle: per kilometre driven and for
// the fuel used, from a rate and a fuel price the user may change. Shown in whole crowns;
// nothing is stored.
#pragma once

#include "model/TripRecords.h"

#include <wx/dialog.h>

class wxBoxSizer;
class wxButton;
class wxCheckBox;
class wxSpinCtrlDouble;
class wxStaticText;

enum NahradaDialogId {
    ID_NAHRADA_VOZIK = 6492,
};

class NahradaDialog : public wxDialog {
public:
    NahradaDialog();
    NahradaDialog(wxWindow* parent, const Jizda& jizda);

    // The vehicle kind whose rate applies with a trailer, and the passenger car's kind.
    static constexpr int DRUH_PRIVES = 0;
    static constexpr int DRUH_OSOBNI = 1;

    // Distance compensation: km times the rate; fuel compensation: km times the consumption
    // per 100 km times the price, over 100. Both unrounded.
    static double nahradaKm(int km, double sazba);
    static double nahradaPhm(int km, double spotreba, double cena);
    // An amount as the dialog shows it: whole crowns, as the formatter rounds the double.
    static wxString castka(double value);

    double nahradaZaKm() const { return m_nahradaKm; }
    double nahradaZaPhm() const { return m_nahradaPhm; }

    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnCalculate(wxCommandEvent& event);
    void OnPrint(wxCommandEvent& event);
    void OnVozik(wxCommandEvent& event);

private:
    void createControls();
    void calculate();
    int km() const;
    // The year whose rate the trip is paid by: the year it ends in, under which the trip
    // list shows it.
    int rok() const;
    // The rate of the kind stored for the trip's year, 0 when there is none.
    void setSazba(int druh);
    // Says under the rate and the price which of them the year has none of.
    void showChybi();

    Jizda m_jizda;
    Vozidlo m_vozidlo;
    wxBoxSizer* m_sizer;
    wxCheckBox* m_vozik;
    wxSpinCtrlDouble* m_sazba;
    wxSpinCtrlDouble* m_cena;
    // The trip's year has no stored rate of the kind in use, the application date no
    // stored price: the fields start at 0 and the note says so.
    bool m_sazbaChybi;
    bool m_cenaChybi;
    wxStaticText* m_chybi;
    double m_nahradaKm;
    double m_nahradaPhm;
    // Whether amounts are shown, which then follow the trailer box at once.
    bool m_spocitano;
    wxButton* m_spocitat;
    wxStaticText* m_textKm;
    wxStaticText* m_textPhm;
    wxButton* m_tisk;

    wxDECLARE_DYNAMIC_CLASS(NahradaDialog);
    wxDECLARE_EVENT_TABLE();
};
