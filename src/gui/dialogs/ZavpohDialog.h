// The editor of one receivable or liability. It works on live data inside one transaction: a
// new document's row exists from the moment the editor opens, and lines are written as the
// user edits them. OK validates and stores the document's own fields and keeps it all; Cancel
// undoes what was written.
#pragma once

#include "gui/kwDokladDialog.h"

class wxGridBagSizer;
class wxStaticBoxSizer;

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
    Zaznam zaznam() const override { return {false, m_zavpohId}; }
    wxGridBagSizer* createHlavickaGrid() override;
    FaPolozkaCtrl* createPolozkyList(wxWindow* parent) override;
    wxDateTime datumPolozek() const override;
    bool jinaUlozenaHlavicka() const override;
    bool ulozit(bool smazatUhrady) override;
    void fillControls() override;

    // "ZA" for a liability, "PO" for a receivable, with its partner and messages.
    Druh druh() const override;
    std::unique_ptr<DocumentPrint> createPrint() override;
    // The record with the header as the fields show it.
    ZavPoh zavpohZPoli(int protistranaid) const;

    int m_zavpohId;
    bool m_zavazek;

    wxDECLARE_DYNAMIC_CLASS(ZavpohDialog);
};
