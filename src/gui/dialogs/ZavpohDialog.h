// The editor of one receivable or liability. It works on live data: a new document's row
// exists from the moment the editor opens, and lines are written as the user edits them.
// OK validates and stores the document's own fields; Cancel undoes what was written.
#pragma once

#include "gui/FaPolozkaCtrl.h"
#include "gui/kwKontaktBox.h"
#include "model/DocumentRecords.h"

#include <wx/datetime.h>
#include <wx/dialog.h>

class DphSouhrnCtrl;
class FaUhrada;
class ValueCtrl;
class ZpPolozkaCtrl;
class kwMenaChoice;
class wxBitmapButton;
class wxBoxSizer;
class wxButton;
class wxChoice;
class wxDateEvent;
class wxDatePickerCtrl;
class wxGridBagSizer;
class wxListEvent;
class wxMenu;
class wxStaticBoxSizer;
class wxStaticText;
class wxTextCtrl;
class wxToolBar;

enum ZavpohDialogId {
    ID_ZAVPOH_UHRADA = 6135,
    ID_ZAVPOH_ADD_UHRADA = 6136,
    ID_ZAVPOH_BANKAPOKLADNA = 6137,
    ID_ZAVPOH_PREDKONTACE = 6138,
    ID_ZAVPOH_DPHDRUH = 6139,
    ID_ZAVPOH_VYSTAVENI = 6140,
    ID_ZAVPOH_DUZP = 6141,
    ID_ZAVPOH_DPPD = 6142,
    ID_ZAVPOH_KONTAKT = 6143,
    ID_ZAVPOH_CLEAR_KONTAKT = 6144,
    ID_ZAVPOH_POLOZKY = 6145,
    ID_ZAVPOH_ADD_POLOZKA = 6146,
    ID_ZAVPOH_EDIT_POLOZKA = 6147,
    ID_ZAVPOH_DELETE_POLOZKA = 6148,
    ID_ZAVPOH_MENA = 6149,
    ID_ZAVPOH_KURZ = 6150,
    ID_ZAVPOH_KURZ_DOWNLOAD = 6151,
    ID_ZAVPOH_PAUSAL_ADD = 6152,
    ID_ZAVPOH_ZAOKROUHLIT = 6154,
};

class ZavpohDialog : public wxDialog, public FaPolozkaCtrl::Owner {
public:
    enum Mode { MODE_NEW = 0, MODE_EDIT = 1, MODE_COPY = 2 };

    ZavpohDialog();
    // A new liability (zavazek true) or receivable; its row is inserted at once.
    ZavpohDialog(bool zavazek, wxWindow* parent);
    // The stored document (MODE_EDIT), or the copy that the list has just made (MODE_COPY).
    ZavpohDialog(int id, wxWindow* parent, int mode);

    // A new document whose row could not be written tells the user and ends with
    // wxID_CANCEL without showing the editor.
    int ShowModal() override;

    int zavpohId() const { return m_zavpohId; }
    bool isZavazek() const { return m_zavazek; }
    bool isPlatce() const { return m_platce; }
    double kurz() const { return m_kurzValue; }
    long selectedPolozka() const { return m_selected; }

    // Reloads the lines and what depends on them: the list, the total, "Zaokrouhlit" and
    // the VAT summary.
    void updateData();
    // The VAT summary of a VAT payer's document, in crowns.
    void updateDph();
    // A new document offers the currency of the register or account it is paid through
    // when that is foreign, else every currency of the year; a stored one only its own.
    void fillMena();
    // The rate row is shown for a foreign currency only.
    void showhideKurz();
    int getMenaId() const;
    int getMenaId(unsigned int n) const;
    void enablePolozkyTools();
    void enableDisableKontakt();
    // Edit mode only: the document has payments and a field they depend on was changed.
    bool isEdited();

    wxString getPolozkaText(long row, long column) const override;
    int getPolozkaImage(long row, long column) const override;
    // The context menu of the lines for the selected line.
    wxMenu* createPolozkyMenu() const;

    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnChoiceUhrada(wxCommandEvent& event);
    void OnAddUhrada(wxCommandEvent& event);
    void OnSelectBankaPokladna(wxCommandEvent& event);
    void OnSelectPredkontace(wxCommandEvent& event);
    void OnSelectDphDruh(wxCommandEvent& event);
    void OnVystaveniChanged(wxDateEvent& event);
    void OnDuzpChanged(wxDateEvent& event);
    void OnDppdChanged(wxDateEvent& event);
    void OnSelectKontakt(wxCommandEvent& event);
    void OnClearKontakt(wxCommandEvent& event);
    // The event's integer is the index of the chosen currency.
    void OnChoiceMena(wxCommandEvent& event);
    void OnKurzChanged(wxCommandEvent& event);
    void OnKurzDownload(wxCommandEvent& event);
    void OnPausalAdd(wxCommandEvent& event);
    void OnPolozkaRightClick(wxListEvent& event);
    void OnPolozkaActivated(wxListEvent& event);
    void OnPolozkaSelected(wxListEvent& event);
    void OnPolozkaDeselected(wxListEvent& event);
    void OnAddPolozka(wxCommandEvent& event);
    void OnEditPolozka(wxCommandEvent& event);
    void OnDeletePolozka(wxCommandEvent& event);
    void OnZaokrouhlit(wxCommandEvent& event);

private:
    void createControls();
    wxGridBagSizer* createZavpohGrid();
    wxStaticBoxSizer* createKontaktGrid();
    void createDphGrid();
    wxStaticBoxSizer* createPolozkyGrid();
    void fillControls();
    void fitDialog();

    // "ZA" for a liability, "PO" for a receivable.
    wxString rada() const;
    FaUhrada selectedUhrada() const;
    // The VAT date of the document, which is also the date of its exchange rate: DPPD of a
    // VAT payer's liability, DUZP of a payer's receivable, else the issue date.
    wxDateTime datumDph() const;
    // The selected flat-rate percentage; 0 without the choice.
    int pausal() const;
    // Adds the percentage to the flat-rate choice, in descending text order, and selects it.
    void addPausal(const wxString& hodnota);
    // The rate of the currency on the day, and whether the day's rate may still be fetched.
    void obnovKurz(const wxString& kod, const wxDateTime& datum);
    void showKurz();
    bool isKurzShown() const;
    bool isZaokrouhleni(long row) const;
    void editPolozka(long row);

    // The checks of OK, in order; false after telling the user (and opening the picker
    // where one helps).
    bool checkZavpoh();
    // Puts back the lines as they were when the editor opened.
    void restorePolozky();

    int m_zavpohId;
    int m_mode;
    // False when the row of a new document could not be written.
    bool m_zapsan;
    bool m_zavazek;
    bool m_platce;
    bool m_pausal;
    kwFaPolozkaArray m_polozkyOpen;
    kwFaPolozkaArray m_polozky;
    long m_selected;
    double m_kurzValue;

    wxBoxSizer* m_sizer;
    wxTextCtrl* m_popis;
    wxTextCtrl* m_cislo;
    wxTextCtrl* m_vs;
    wxChoice* m_uhrada;
    wxButton* m_addUhrada;
    wxTextCtrl* m_bankaPokladna;
    wxButton* m_selectBankaPokladna;
    wxTextCtrl* m_predkontace;
    wxButton* m_selectPredkontace;
    wxChoice* m_pausalChoice;
    wxButton* m_pausalAdd;
    wxDatePickerCtrl* m_vystaveni;
    wxDatePickerCtrl* m_duzp;
    wxDatePickerCtrl* m_dppd;
    wxTextCtrl* m_dphDruh;
    wxButton* m_selectDphDruh;
    wxDatePickerCtrl* m_splatnost;
    kwMenaChoice* m_mena;
    wxStaticText* m_kurzLabel;
    ValueCtrl* m_kurz;
    wxBitmapButton* m_kurzDownload;
    wxStaticText* m_celkem;
    wxButton* m_zaokrouhlit;

    kwKontaktBox m_kontakt;

    wxToolBar* m_toolBar;
    ZpPolozkaCtrl* m_polozkyList;
    DphSouhrnCtrl* m_dphGrid;

    wxDECLARE_DYNAMIC_CLASS(ZavpohDialog);
    wxDECLARE_EVENT_TABLE();
};
