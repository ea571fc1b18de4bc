// One trip of the trip log: vehicle, driver, route, purpose, start and end moments and
// odometer readings. The start reading follows the vehicle's last end reading, the end never
// falls behind the start, earlier routes and purposes can be picked, and a driver typed by a
// new name is added with the trip. A copy, stored by the list, is deleted on Cancel.
#pragma once

#include <wx/datetime.h>
#include <wx/dialog.h>

class wxBoxSizer;
class wxButton;
class wxChoice;
class wxComboBox;
class wxDateEvent;
class wxDatePickerCtrl;
class wxTextCtrl;
class wxTimePickerCtrl;

enum JizdaDialogId {
    ID_JIZDA_START_DATUM = 6213,
    ID_JIZDA_START_CAS = 6214,
    ID_JIZDA_END_DATUM = 6215,
    ID_JIZDA_END_CAS = 6216,
    ID_JIZDA_START_KM = 6217,
    ID_JIZDA_END_KM = 6218,
    ID_JIZDA_CESTA = 6219,
    ID_JIZDA_UCEL = 6220,
    ID_JIZDA_VOZIDLO = 6221,
};

class JizdaDialog : public wxDialog {
public:
    enum Mode { NOVA = 0, UPRAVA = 1, KOPIE = 2 };

    JizdaDialog();
    // A new trip.
    explicit JizdaDialog(wxWindow* parent);
    // The stored trip (UPRAVA) or the copy the opener has just stored (KOPIE).
    JizdaDialog(wxWindow* parent, int id, int mode);

    // The start (true) or end moment as its two pickers show it.
    wxDateTime createDateTime(bool start) const;

    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnSelectCesta(wxCommandEvent& event);
    void OnSelectUcel(wxCommandEvent& event);
    void OnDate(wxDateEvent& event);
    void OnTime(wxDateEvent& event);
    void OnKm(wxCommandEvent& event);
    void OnVozidlo(wxCommandEvent& event);

private:
    void createControls();
    void fillControls();
    int selectedVozidloId() const;
    // Reads a reading into the value; false, leaving the value, for a text that is no whole
    // number.
    static bool readKm(wxTextCtrl* field, int& value);
    void showKm(wxTextCtrl* field, int value);
    void keepOrder(bool startChanged);
    void setMoment(bool start, const wxDateTime& moment);
    // The choice among the stored routes or purposes; the chosen text goes into the field.
    void pick(const wxString& message, const wxArrayString& choices, wxTextCtrl* field);

    int m_id;
    int m_mode;
    int m_startKm;
    int m_endKm;
    wxBoxSizer* m_sizer;
    wxChoice* m_vozidlo;
    wxComboBox* m_ridic;
    wxTextCtrl* m_cesta;
    wxTextCtrl* m_ucel;
    wxDatePickerCtrl* m_startDatum;
    wxTimePickerCtrl* m_startCas;
    wxDatePickerCtrl* m_endDatum;
    wxTimePickerCtrl* m_endCas;
    wxTextCtrl* m_startKmCtrl;
    wxTextCtrl* m_endKmCtrl;
    wxButton* m_cestaButton;
    wxButton* m_ucelButton;

    wxDECLARE_DYNAMIC_CLASS(JizdaDialog);
    wxDECLARE_EVENT_TABLE();
};
