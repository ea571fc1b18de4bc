// A receipt or an expense of the cash journal, booked to a cash register or a bank account:
// a new entry, an existing one, or the copy that a list page has just stored for the user to
// finish. Nothing is written before OK.
#pragma once

#include "gui/ValueCtrl.h"
#include "gui/kwMenaKurz.h"
#include "gui/kwUcetPole.h"

#include <wx/dialog.h>

class Denik;
class kwMenaChoice;
class kwPausalChoice;
class wxBoxSizer;
class wxButton;
class wxDateEvent;
class wxTextCtrl;

enum PrijemVydejDialogId {
    ID_PV_BANKAPOKLADNA = 6086,
    ID_PV_ZAUCTOVAT = 6087,
    ID_PV_PREDKONTACE = 6088,
    ID_PV_PROTISTRANA = 6089,
    ID_PV_MENA = 6090,
    ID_PV_KURZ = 6091,
    ID_PV_KURZDOWNLOAD = 6092,
    ID_PV_DATUM = 6093,
    ID_PV_CASTKA = 6094,
    ID_PV_CASTKACIZI = 6095,
    ID_PV_PAUSALADD = 6096,
};

class PrijemVydejDialog : public wxDialog, public ValueCtrlOwner {
public:
    enum Mode { MODE_NEW = 0, MODE_EDIT = 1, MODE_COPY = 2 };

    PrijemVydejDialog();
    // id: the entry to edit, or the stored copy; -1 for a new entry. pokladna and banka say
    // where the entry is booked; with neither the dialog offers the choice.
    PrijemVydejDialog(wxWindow* parent, int id, int mode, bool prijem, bool pokladna, bool banka);

    // The currency of the selected item, or of item n; CZK (1) when the list is empty.
    int getMenaId() const;
    int getMenaId(unsigned int n) const;
    // Offers the currencies of the register or account named in the dialog and takes the first.
    void fillMena();
    // The rate and the foreign amount are shown for a foreign currency only.
    void showhideKurz();
    // After a key in the field with the id: the rate and the foreign amount give the CZK
    // amount; the CZK amount gives the foreign amount.
    void calculateValues(int id) override;

    void OnOk(wxCommandEvent& event);
    // The voucher of the entry as the dialog shows it.
    void OnPreview(wxCommandEvent& event);
    // Removes the copy the page stored, since the user did not want it.
    void OnCancel(wxCommandEvent& event);
    void OnSelectBankaPokladna(wxCommandEvent& event);
    void OnSelectPredkontace(wxCommandEvent& event);
    void OnSelectProtistrana(wxCommandEvent& event);
    void OnChoiceBankaPokladna(wxCommandEvent& event);
    // The event's integer is the index of the chosen currency.
    void OnChoiceMena(wxCommandEvent& event);
    void OnKurzDownload(wxCommandEvent& event);
    void OnDatumChanged(wxDateEvent& event);

private:
    void createControls();
    // Shows the date within the range the entry may take: from 1 January of the current year
    // to the application date.
    void setDatum(const wxDateTime& datum);
    void fillNew();
    void fillExisting();
    // The currencies of an existing entry's register or account, the entry's own selected.
    void loadMena(const Denik& denik);
    // Label, tooltip and number preview of a cash or bank entry.
    void showBankaPokladna();
    void showVypis(bool show);
    // The rate of the selected currency on the picker's date; 0 when none is stored.
    void takeKurz();
    void enableKurzDownload();
    void relayout();
    // The checks of OK; false after telling the user.
    bool check();
    bool save();
    // The entry as the fields show it.
    Denik denikZPoli(int id, int protistranaId);
    // The series whose next number a new entry of this kind carries.
    wxString rada() const;

    int m_id;
    int m_mode;
    bool m_prijem;
    bool m_pokladna;
    bool m_banka;
    bool m_uhrada;

    wxBoxSizer* m_sizer;
    // Date, register or account and statement.
    kwUcetPole m_ucet;
    wxTextCtrl* m_predkontace;
    wxButton* m_predkontaceButton;
    wxTextCtrl* m_protistrana;
    wxButton* m_protistranaButton;
    kwPausalChoice* m_pausal;
    wxTextCtrl* m_popis;
    wxTextCtrl* m_cislo;
    wxTextCtrl* m_reference;
    kwMenaChoice* m_mena;
    // The rate and the two amounts under the currency choice.
    kwMenaKurz m_mk;

    wxDECLARE_DYNAMIC_CLASS(PrijemVydejDialog);
    wxDECLARE_EVENT_TABLE();
};
