// One receipt or issue of one stock item: a new one, or a stored one whose number and
// quantity (and a receipt's price) change. An issue carries no price: the item's valuation
// method values it. The dialog writes the movement itself; wxID_OK means it was stored.
#pragma once

#include <wx/datetime.h>
#include <wx/dialog.h>

class wxBoxSizer;
class wxDateEvent;
class wxDatePickerCtrl;
class wxSpinCtrlDouble;
class wxTextCtrl;

enum PohybzasobDialogId {
    ID_POHYB_DATUM = 6189,
};

class PohybzasobDialog : public wxDialog {
public:
    PohybzasobDialog();
    // A new receipt (prijemka) or issue of the stock item.
    PohybzasobDialog(wxWindow* parent, bool prijemka, int zasobaid);
    // The stored movement.
    PohybzasobDialog(wxWindow* parent, int id);

    // The moment a new movement picked on the day gets: on the day of the item's last
    // stocktaking one second after the latest of the stocktaking and the item's movements of
    // that day, so that each comes after what was counted and after the one before it;
    // otherwise the day at the clock's time.
    static wxDateTime moment(int zasobaid, const wxDateTime& den);

    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnDatum(wxDateEvent& event);

private:
    void createControls();
    // The largest issue at the moment: the stock strictly before it.
    void limitPocet(const wxDateTime& moment);
    // Whether changing the stored movement keeps the item's stock from going below zero at
    // every later moment; false after telling the user.
    bool checkLaterStock(double pocet);

    bool m_edit;
    bool m_prijemka;
    int m_zasobaId;
    int m_id;
    wxBoxSizer* m_sizer;
    wxDatePickerCtrl* m_datum;
    wxTextCtrl* m_cislo;
    wxSpinCtrlDouble* m_pocet;
    wxSpinCtrlDouble* m_cena;

    wxDECLARE_DYNAMIC_CLASS(PohybzasobDialog);
    wxDECLARE_EVENT_TABLE();
};
