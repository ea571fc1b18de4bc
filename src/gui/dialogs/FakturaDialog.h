// The editor of one issued or received invoice or advance invoice. It works on live data
// inside one transaction: a new invoice's row exists from the moment the editor opens, and
// lines are written as the user edits them. OK validates and stores the header and keeps it
// all; Cancel undoes what was written.
#pragma once

#include "gui/kwDokladDialog.h"

#include <wx/datetime.h>

#include <memory>

class wxGridBagSizer;
class wxImageList;
class wxStaticBoxSizer;
class wxTextCtrl;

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

class FakturaDialog : public kwDokladDialog {
public:
    FakturaDialog();
    // A new invoice of the type (1 invoice, another an advance invoice), issued or received;
    // its row is inserted at once.
    FakturaDialog(int typid, bool vydana, wxWindow* parent);
    // The stored invoice (MODE_EDIT), or the copy that the list has just made (MODE_COPY).
    FakturaDialog(int id, wxWindow* parent, int mode);
    ~FakturaDialog() override;

    int fakturaId() const { return m_fakturaId; }

    // The date stock movements of the lines get: the issue date at the current time of day.
    wxDateTime datumForPolozky() const;
    static wxDateTime datumForPolozky(const wxDateTime& date);
    // Whether lines of the stock item may still change at the issue date: no stocktaking of
    // the item may lie on a later day. A line without a stock item passes 0 or -1.
    bool isPolozkaEditable(int zasobaid) override;
    // The stock check of line index at OK; false after telling the user.
    bool isPolozkaRight(unsigned long index);

    int getPolozkaImage(long row, long column) const override;

    void OnAddZasoba(wxCommandEvent& event);

private:
    bool prijaty() const override { return !m_vydana; }
    int storedMenaId() const override;
    wxGridBagSizer* createHlavickaGrid() override;
    wxStaticBoxSizer* createKontaktGrid() override;
    FaPolozkaCtrl* createPolozkyList(wxWindow* parent) override;
    kwFaPolozkaArray nactiPolozky() const override;
    int fakturaProPolozky() const override { return m_fakturaId; }
    wxDateTime datumPolozek() const override { return datumForPolozky(); }
    // The header's checks, then each line's stock check.
    bool checkDoklad() override;
    bool maUhrady() const override;
    bool jinaUlozenaHlavicka() const override;
    bool ulozit(bool smazatUhrady) override;
    bool smazatKopii() override;
    void fillControls();

    // The series of the invoice's number: FV, ZFV, FP or ZFP.
    wxString rada() const override;
    Zpravy zpravy() const override;
    void priradPolozku(FaPolozka& polozka) const override;
    std::unique_ptr<DocumentPrint> createPrint() override;
    bool tiskPdf() const override { return true; }
    wxString pdfTitle() const override;
    // The invoice with the header as the fields show it.
    Faktura fakturaZPoli(int protistranaid) const;

    int m_fakturaId;
    int m_typId;
    bool m_vydana;
    std::unique_ptr<wxImageList> m_images;
    wxTextCtrl* m_ks;

    wxDECLARE_DYNAMIC_CLASS(FakturaDialog);
    wxDECLARE_EVENT_TABLE();
};
