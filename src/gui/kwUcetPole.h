// Where a cash-journal entry or a payment is booked, in the rows of its form: the date, the
// choice between a cash register and a bank account ("Zaúčtovat"), the register or account
// with its picker, and a bank statement's number.
#pragma once

#include <wx/string.h>

class kwFormGrid;
class wxButton;
class wxChoice;
class wxDatePickerCtrl;
class wxSpinCtrl;
class wxStaticText;
class wxTextCtrl;
class wxWindow;

struct kwUcetPole {
    // The row "Datum" with a drop-down date picker of the id.
    void addDatum(kwFormGrid& rows, wxWindow* parent, int id);
    // The row "Zaúčtovat" with an empty choice of the id.
    void addZauctovat(kwFormGrid& rows, wxWindow* parent, int id);
    // The row of the register or account, named "nazev", with the picker button of the id.
    void addNazev(kwFormGrid& rows, int pickerId);
    // The row "Číslo výpisu".
    void addVypis(kwFormGrid& rows, wxWindow* parent);

    // The label and the picker's tooltip name a cash register or a bank account.
    void showBankaPokladna(bool pokladna);
    // The register's or account's list to pick from; a pick fills the field with its
    // abbreviation. The id of the account picked; -1 for a register or no pick.
    int vyber(wxWindow* parent, bool pokladna);
    // The statement's row, shown for a bank account only.
    void showVypis(bool show);
    // The series of the entry's number: PP or PV through a register, BP or BV through an
    // account.
    static wxString rada(bool pokladna, bool prijem);

    wxDatePickerCtrl* datum = nullptr;
    wxChoice* zauctovat = nullptr;
    wxStaticText* nazevLabel = nullptr;
    wxTextCtrl* nazev = nullptr;
    wxButton* nazevButton = nullptr;
    wxStaticText* vypisLabel = nullptr;
    wxSpinCtrl* vypis = nullptr;
};
