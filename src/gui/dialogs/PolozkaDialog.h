// One line of an invoice or of a receivable/liability: description, quantity, unit, unit
// price and, for a VAT payer, the VAT rate and whether the price is without VAT. OK writes
// the line at once, within the document editor's transaction, whose Cancel undoes it. A stock
// line of an invoice also writes its stock movement: an issue on an issued invoice, a receipt
// on a received one.
#pragma once

#include "gui/ValueCtrl.h"
#include "model/StockRecords.h"

#include <wx/datetime.h>
#include <wx/dialog.h>

class wxBoxSizer;
class wxCheckBox;
class wxChoice;
class wxStaticText;
class wxTextCtrl;

enum PolozkaDialogId {
    // Both number fields, quantity and unit price.
    ID_POLOZKA_CISLO = 6110,
    ID_POLOZKA_BEZDPH = 6112,
    ID_POLOZKA_SAZBA = 6113,
};

class PolozkaDialog : public wxDialog, public ValueCtrlOwner {
public:
    PolozkaDialog();
    // The stored line id. datumPohybu: the date of the line's stock movement; datumDph:
    // the document's VAT date, which decides how VAT is taken out of a price with VAT.
    PolozkaDialog(wxWindow* parent, int id, bool platce, const wxDateTime& datumPohybu,
                  const wxDateTime& datumDph);
    // A new line of the invoice, or (fakturaid -1) of the receivable/liability.
    PolozkaDialog(int fakturaid, int zavpohid, wxWindow* parent, bool platce,
                  const wxDateTime& datumDph);
    // A new stock line of the invoice for the stock item.
    PolozkaDialog(int zasobaid, wxWindow* parent, int fakturaid, bool platce,
                  const wxDateTime& datumPohybu, const wxDateTime& datumDph);

    // Takes the two number fields into the quantity and the price and shows the line's
    // VAT and total; a text that cannot be read leaves the previous number in force.
    void calculateValues();
    void calculateValues(int id) override;

    double pocet() const { return m_pocet; }
    double cenamj() const { return m_cenamj; }
    double dph() const { return m_dph; }
    double celkem() const { return m_celkem; }

    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnBezDph(wxCommandEvent& event);
    void OnChoiceSazba(wxCommandEvent& event);

private:
    void createControls();
    void fillControls();
    void fitDialog();
    // "Položka závazku/pohledávky" for a line of an existing receivable/liability.
    void setZavPohTitle();
    // The selected VAT rate: its id and its percentage; 0 (the 0 % rate) when the year
    // has no rates to choose from.
    int sazbaId() const;
    int sazba() const;
    void selectSazba(int sazbaid);
    // The stock movement of a stock line as OK stores it, after the level check of an issue:
    // rada is the series a new movement takes its number from. False when the dialog must
    // stay open (after telling the user); done is set when the dialog must close without
    // writing the line.
    bool pohybPolozky(Pohybzasob& pohyb, wxString& rada, bool& done);

    int m_polozkaId;
    int m_fakturaId;
    int m_zavpohId;
    int m_zasobaId;
    bool m_edit;
    bool m_platce;
    double m_pocet;
    double m_cenamj;
    double m_dph;
    double m_celkem;
    wxDateTime m_datumPohybu;
    wxDateTime m_datumDph;

    wxBoxSizer* m_sizer;
    wxTextCtrl* m_popis;
    ValueCtrl* m_pocetCtrl;
    wxTextCtrl* m_mj;
    ValueCtrl* m_cenaCtrl;
    wxCheckBox* m_bezDph;
    wxChoice* m_sazba;
    wxStaticText* m_dphText;
    wxStaticText* m_celkemText;

    wxDECLARE_DYNAMIC_CLASS(PolozkaDialog);
    wxDECLARE_EVENT_TABLE();
};
