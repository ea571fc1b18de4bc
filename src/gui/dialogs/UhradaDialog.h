// One payment of an invoice, a receivable or a liability, booked through a cash register or a
// bank account. A VAT payer's document that carries VAT is paid by a base entry and a VAT
// entry in proportion to its total. Nothing is written before OK, and OK writes all of it or
// nothing.
#pragma once

#include "gui/ValueCtrl.h"
#include "gui/kwMenaKurz.h"
#include "gui/kwUcetPole.h"
#include "model/DbModel.h"

#include <wx/dialog.h>

class wxBoxSizer;
class wxDateEvent;
class wxSpinCtrl;

enum UhradaDialogId {
    ID_UH_BANKAPOKLADNA = 6097,
    ID_UH_ZAUCTOVAT = 6098,
    ID_UH_KURZ = 6099,
    ID_UH_KURZDOWNLOAD = 6100,
    ID_UH_DATUM = 6101,
    ID_UH_CASTKA = 6102,
    ID_UH_CASTKACIZI = 6103,
};

class UhradaDialog : public wxDialog, public ValueCtrlOwner {
public:
    UhradaDialog();
    // The callers pass a copy of the document read afresh from the database.
    UhradaDialog(wxWindow* parent, const Faktura& faktura);
    UhradaDialog(wxWindow* parent, const ZavPoh& zavpoh);

    // What is left to pay on the document, in its currency, as the dialog opened.
    double zbyva() const { return m_zbyva; }
    bool pokladnou() const { return m_pokladna; }

    // After a change in the field with the id: the rate and the foreign amount give the CZK
    // amount; the CZK amount gives the foreign amount.
    void calculateValues(int id) override;

    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnSelectBankaPokladna(wxCommandEvent& event);
    // The event's integer: 0 a cash register, anything else a bank account.
    void OnChoiceBankaPokladna(wxCommandEvent& event);
    void OnKurzDownload(wxCommandEvent& event);
    void OnDatumChanged(wxDateEvent& event);

private:
    void init();
    void createControls();
    void fillControls();
    void bankapokladnaTextSetValue();
    void showhideKurz();
    void showBankaPokladna();
    void relayout();
    void takeKurz();
    // The checks of OK, all of them before anything is written; false after telling the user.
    bool check();
    // The journal entries and payment rows of the payment; false when the model did not
    // take them.
    bool save();
    // Builds the entry of a single payment, or of the base of a split one.
    Denik denik(const wxString& popis, double castka, double castkacizi, int predkontaceid,
                int pausal) const;
    Uhrada uhrada(double castka) const;

    bool cizi() const;
    int dokladId() const;
    int protistranaId() const;
    int predkontaceId() const;
    // What the partner is owed (DbModel::kUhrade), which the payment pays off.
    double kUhrade() const;
    bool platce() const;
    wxString cislo() const;
    wxString rada() const;
    wxString popisUhrady() const;
    // The VAT the partner charged on a VAT payer's document, which splits its payments; 0 for
    // any other, and for a document whose VAT the firm declares itself.
    double dphDokladu() const;
    // The amount in the document's currency.
    double zaplaceno() const;

    Faktura m_faktura;
    ZavPoh m_zavpoh;
    bool m_isFaktura;
    bool m_pokladna;
    bool m_prijem;
    int m_menaId;
    double m_zbyva;

    wxBoxSizer* m_sizer;
    // Date, register or account and statement.
    kwUcetPole m_ucet;
    wxSpinCtrl* m_pausal;
    // The rate and the amounts in the document's currency and in crowns.
    kwMenaKurz m_mk;

    wxDECLARE_DYNAMIC_CLASS(UhradaDialog);
    wxDECLARE_EVENT_TABLE();
};
