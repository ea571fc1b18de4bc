// The editor of one receivable or liability. It works on live data inside one transaction: a
// new document's row exists from the moment the editor opens, and lines are written as the
// user edits them. OK validates and stores the document's own fields and keeps it all; Cancel
// undoes what was written.
#pragma once

#include "gui/kwDokladDialog.h"

class wxGridBagSizer;
class wxStaticBoxSizer;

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

class ZavpohDialog : public kwDokladDialog {
public:
    ZavpohDialog();
    // A new liability (zavazek true) or receivable; its row is inserted at once.
    ZavpohDialog(bool zavazek, wxWindow* parent);
    // The stored document (MODE_EDIT), or the copy that the list has just made (MODE_COPY).
    ZavpohDialog(int id, wxWindow* parent, int mode);

    int zavpohId() const { return m_zavpohId; }
    bool isZavazek() const { return m_zavazek; }
    bool isPlatce() const { return m_platce; }

private:
    bool prijaty() const override { return m_zavazek; }
    int storedMenaId() const override;
    wxGridBagSizer* createHlavickaGrid() override;
    wxStaticBoxSizer* createKontaktGrid() override;
    FaPolozkaCtrl* createPolozkyList(wxWindow* parent) override;
    kwFaPolozkaArray nactiPolozky() const override;
    int zavpohProPolozky() const override { return m_zavpohId; }
    wxDateTime datumPolozek() const override;
    bool maUhrady() const override;
    bool jinaUlozenaHlavicka() const override;
    bool ulozit(bool smazatUhrady) override;
    bool smazatKopii() override;
    void fillControls();

    // "ZA" for a liability, "PO" for a receivable.
    wxString rada() const override;
    Zpravy zpravy() const override;
    void priradPolozku(FaPolozka& polozka) const override;
    std::unique_ptr<DocumentPrint> createPrint() override;
    // The record with the header as the fields show it.
    ZavPoh zavpohZPoli(int protistranaid) const;

    int m_zavpohId;
    bool m_zavazek;

    wxDECLARE_DYNAMIC_CLASS(ZavpohDialog);
};
