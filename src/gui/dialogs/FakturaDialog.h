// The editor of one issued or received invoice or advance invoice. It works on live data:
// a new invoice's row exists from the moment the editor opens, and lines are written as the
// user edits them. OK validates and stores the header; Cancel undoes what was written.
#pragma once

#include "gui/FaPolozkaCtrl.h"
#include "gui/kwKontaktBox.h"
#include "model/DocumentRecords.h"

#include <wx/datetime.h>
#include <wx/dialog.h>

#include <memory>

class DphSouhrnCtrl;
class FaUhrada;
class ValueCtrl;
class kwMenaChoice;
class wxBitmapButton;
class wxBoxSizer;
class wxButton;
class wxChoice;
class wxDateEvent;
class wxDatePickerCtrl;
class wxGridBagSizer;
class wxImageList;
class wxListEvent;
class wxMenu;
class wxStaticBoxSizer;
class wxStaticText;
class wxTextCtrl;
class wxToolBar;

enum FakturaDialogId {
    ID_FAKTURA_UHRADA = 6114,
    ID_FAKTURA_ADD_UHRADA = 6115,
    ID_FAKTURA_BANKAPOKLADNA = 6116,
    ID_FAKTURA_PREDKONTACE = 6117,
    ID_FAKTURA_DPHDRUH = 6118,
    ID_FAKTURA_VYSTAVENI = 6119,
    ID_FAKTURA_DUZP = 6120,
    ID_FAKTURA_DPPD = 6121,
    ID_FAKTURA_KONTAKT = 6122,
    ID_FAKTURA_CLEAR_KONTAKT = 6123,
    ID_FAKTURA_POLOZKY = 6124,
    ID_FAKTURA_ADD_POLOZKA = 6125,
    ID_FAKTURA_EDIT_POLOZKA = 6126,
    ID_FAKTURA_DELETE_POLOZKA = 6127,
    ID_FAKTURA_ADD_ZASOBA = 6128,
    ID_FAKTURA_MENA = 6129,
    ID_FAKTURA_KURZ = 6130,
    ID_FAKTURA_KURZ_DOWNLOAD = 6131,
    ID_FAKTURA_PAUSAL_ADD = 6132,
    ID_FAKTURA_ZAOKROUHLIT = 6134,
};

class FakturaDialog : public wxDialog, public FaPolozkaCtrl::Owner {
public:
    enum Mode { MODE_NEW = 0, MODE_EDIT = 1, MODE_COPY = 2 };

    FakturaDialog();
    // A new invoice of the type (1 invoice, another an advance invoice), issued or received;
    // its row is inserted at once.
    FakturaDialog(int typid, bool vydana, wxWindow* parent);
    // The stored invoice (MODE_EDIT), or the copy that the list has just made (MODE_COPY).
    FakturaDialog(int id, wxWindow* parent, int mode);
    ~FakturaDialog() override;

    int fakturaId() const { return m_fakturaId; }
    double kurz() const { return m_kurzValue; }

    // Reloads the lines and what depends on them: the list, the total, "Zaokrouhlit" and
    // the VAT summary.
    void updateData();
    // The VAT summary of a VAT payer's invoice, in crowns.
    void updateDph();

    // The currency choice: a new invoice offers the currency of the register or account
    // it is paid through when that is foreign, else every currency of the year; a stored
    // invoice only its own.
    void fillMena();
    // The rate row is shown for a foreign currency only.
    void showhideKurz();
    int getMenaId() const;
    int getMenaId(unsigned int n) const;
    // Switches the partner fields between free entry and a contact from the address book.
    void enableDisableKontakt();

    // The date stock movements of the lines get: the issue date at the current time of day.
    wxDateTime datumForPolozky() const;
    static wxDateTime datumForPolozky(const wxDateTime& date);
    // Whether lines of the stock item may still change at the issue date: no stocktaking of
    // the item may lie on a later day. A line without a stock item passes 0 or -1.
    bool isPolozkaEditable(int zasobaid);
    // The stock check of line index at OK; false after telling the user.
    bool isPolozkaRight(unsigned long index);
    // Edit mode only: the invoice has payments and a field they depend on was changed.
    bool isEdited();

    wxString getPolozkaText(long row, long column) const override;
    int getPolozkaImage(long row, long column) const override;
    void enablePolozkyTools();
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
    void OnAddZasoba(wxCommandEvent& event);
    void OnZaokrouhlit(wxCommandEvent& event);

private:
    void createControls();
    wxGridBagSizer* createFakturaGrid();
    wxStaticBoxSizer* createKontaktGrid();
    void createDphGrid(wxWindow* parent);
    wxStaticBoxSizer* createPolozkyGrid();
    void fillControls();
    void fitDialog();

    // The series of the invoice's number: FV, ZFV, FP or ZFP.
    wxString rada() const;
    FaUhrada selectedUhrada() const;
    // The date of the exchange rate, which is also the VAT date of the lines: DUZP of a VAT
    // payer's issued invoice, DPPD of a received one, else the issue date.
    wxDateTime datumKurzu() const;
    // The selected flat-rate percentage; 0 without the choice.
    int pausal() const;
    // Adds the percentage to the flat-rate choice, in descending text order, and selects it.
    void addPausal(const wxString& hodnota);
    // The rate of the currency on the day, and whether the day's rate may still be fetched.
    void obnovKurz(const wxString& kod, const wxDateTime& datum);
    void showKurz();
    // True when the rate field shows the rate as the dialog holds it.
    bool isKurzShown() const;
    bool isZaokrouhleni(long row) const;
    void editPolozka(long row);

    // The checks of OK, in order; false after telling the user (and opening the picker
    // where one helps).
    bool checkFaktura();
    // The partner of the invoice: 0 for none, an address-book contact by its name, or a
    // new contact with its address; -1 when it could not be stored.
    int storeKontakt();
    // Puts back the lines as they were when the editor opened.
    void restorePolozky();

    int m_fakturaId;
    int m_typId;
    int m_mode;
    bool m_vydana;
    bool m_platce;
    bool m_pausal;
    kwFaPolozkaArray m_polozkyOpen;
    kwFaPolozkaArray m_polozky;
    long m_selected;
    double m_kurzValue;
    std::unique_ptr<wxImageList> m_images;

    wxBoxSizer* m_sizer;
    wxTextCtrl* m_popis;
    wxTextCtrl* m_cislo;
    wxTextCtrl* m_vs;
    wxTextCtrl* m_ks;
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
    FaPolozkaCtrl* m_polozkyList;
    DphSouhrnCtrl* m_dphGrid;

    wxDECLARE_DYNAMIC_CLASS(FakturaDialog);
    wxDECLARE_EVENT_TABLE();
};
