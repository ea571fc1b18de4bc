// The card of one fixed asset: number, name, description, type, depreciation method and
// group, acquisition date and price, and its retirement. A stored asset keeps what its
// depreciation rests on (type, method, group, date, price); a copy, stored by the opener
// before the card opens, can change everything and is deleted when the card is cancelled.
#pragma once

#include <wx/dialog.h>

class ValueCtrl;
class wxBoxSizer;
class wxButton;
class wxChoice;
class wxDatePickerCtrl;
class wxStaticText;
class wxTextCtrl;

enum MajetekDialogId {
    ID_MAJETEK_TYP = 6155,
    ID_MAJETEK_ODPISY = 6156,
    ID_MAJETEK_VYRADIT = 6157,
};

class MajetekDialog : public wxDialog {
public:
    enum Mode { NOVY = 0, UPRAVA = 1, KOPIE = 2 };

    MajetekDialog();
    // A new asset.
    explicit MajetekDialog(wxWindow* parent);
    // The stored asset (UPRAVA) or the copy the opener has just stored (KOPIE).
    MajetekDialog(wxWindow* parent, int id, int mode);

    int majetekId() const { return m_id; }

    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnTyp(wxCommandEvent& event);
    void OnOdpisy(wxCommandEvent& event);
    void OnVyradit(wxCommandEvent& event);

private:
    void createControls();
    void fillControls();
    void relayout();
    void showSkupina();

    int m_id;
    int m_mode;
    double m_cena;
    bool m_vyrazen;

    wxBoxSizer* m_sizer;
    wxTextCtrl* m_cislo;
    wxTextCtrl* m_nazev;
    wxTextCtrl* m_popis;
    wxChoice* m_typ;
    wxChoice* m_odpis;
    wxStaticText* m_skupinaLabel;
    wxChoice* m_skupina;
    wxDatePickerCtrl* m_porizen;
    ValueCtrl* m_cenaCtrl;
    wxButton* m_vyradit;
    wxStaticText* m_vyrazenLabel;
    wxDatePickerCtrl* m_datumVyrazeni;

    wxDECLARE_DYNAMIC_CLASS(MajetekDialog);
    wxDECLARE_EVENT_TABLE();
};
