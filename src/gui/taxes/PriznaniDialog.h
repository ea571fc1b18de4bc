// "Nastavení přiznání": the taxpayer and the person who signs for it, as every VAT filing
// heads with them. Offices, workplaces and municipalities come from the downloaded code
// lists, read afresh at every opening; a list that cannot be read is told to the user.
#pragma once

#include "model/AdminRecords.h"
#include "model/CodeListRecords.h"

#include <wx/dialog.h>

#include <vector>

class wxBoxSizer;
class wxButton;
class wxChoice;
class wxComboBox;
class wxDatePickerCtrl;
class wxGridBagSizer;
class wxTextCtrl;

enum PriznaniDialogId {
    ID_PRIZNANI_PSC = 6171,
    ID_PRIZNANI_UFO = 6172,
    ID_PRIZNANI_OKEC = 6173,
    ID_PRIZNANI_ZAST_TYP = 6174,
};

class PriznaniDialog : public wxDialog {
public:
    PriznaniDialog();
    // fromStored: show the stored settings; otherwise a proposal made from the firm's data.
    PriznaniDialog(wxWindow* parent, bool fromStored);

    // Office and workplace codes for a firm's postcode (the first municipality decides; an
    // unknown postcode falls back to 18000, which then becomes the postcode).
    void officeForFirm(int& psc, int& ufo, int& pracufo) const;
    // The problems met reading the code lists, one line each; empty when all were read.
    wxString codeListProblems() const { return m_problems; }

    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnCufo(wxCommandEvent& event);
    void OnCokecSelect(wxCommandEvent& event);
    void OnZastTyp(wxCommandEvent& event);
    void OnPsc(wxCommandEvent& event);

private:
    void fillArrays();
    void createControls();
    wxGridBagSizer* createFirmaGrid();
    wxGridBagSizer* createZastupceGrid();
    void fillControls();
    void pscChanged();
    Priznani proposal() const;
    void fillPracufo(int ufo, int select);
    void setZastTyp(int typ, bool firstCode);
    void showOkec(const Okec& okec);
    bool check();
    Priznani fromFields() const;

    bool m_fromStored;
    kwObecArray m_obce;
    kwUfoArray m_ufa;
    kwPracufoArray m_pracufa;
    // Index into m_pracufa of each entry of the workplace choice.
    std::vector<size_t> m_pracufoShown;
    wxString m_problems;
    int m_psc;
    int m_okec;

    wxBoxSizer* m_sizer;
    wxTextCtrl* m_jmeno;
    wxTextCtrl* m_prijmeni;
    wxTextCtrl* m_titul;
    wxTextCtrl* m_ulice;
    wxTextCtrl* m_cPop;
    wxTextCtrl* m_cOrient;
    wxTextCtrl* m_pscCtrl;
    wxComboBox* m_obec;
    wxTextCtrl* m_dic;
    wxTextCtrl* m_email;
    wxTextCtrl* m_idDats;
    wxTextCtrl* m_telefon;
    wxChoice* m_ufo;
    wxChoice* m_pracufo;
    wxTextCtrl* m_okecCtrl;
    wxButton* m_okecSelect;
    wxChoice* m_zastTyp;
    wxChoice* m_zastKod;
    wxTextCtrl* m_zastJmeno;
    wxTextCtrl* m_zastPrijmeni;
    wxDatePickerCtrl* m_zastDatNar;
    wxTextCtrl* m_zastEvCislo;
    wxTextCtrl* m_zastNazev;
    wxTextCtrl* m_zastIc;
    wxTextCtrl* m_oprJmeno;
    wxTextCtrl* m_oprPrijmeni;
    wxTextCtrl* m_oprPostaveni;

    wxDECLARE_DYNAMIC_CLASS(PriznaniDialog);
    wxDECLARE_EVENT_TABLE();
};
