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
    bool skladove() const override { return true; }
    // The stock check of line index at OK; false after telling the user.
    bool isPolozkaRight(unsigned long index);

    int getPolozkaImage(long row, long column) const override;

    void OnAddZasoba(wxCommandEvent& event);

private:
    bool prijaty() const override { return !m_vydana; }
    Zaznam zaznam() const override { return {true, m_fakturaId}; }
    wxGridBagSizer* createHlavickaGrid() override;
    FaPolozkaCtrl* createPolozkyList(wxWindow* parent) override;
    wxDateTime datumPolozek() const override { return datumForPolozky(); }
    // The header's checks, then each line's stock check.
    bool checkDoklad() override;
    bool jinaUlozenaHlavicka() const override;
    bool ulozit(bool smazatUhrady) override;
    void fillControls() override;

    // The series of the invoice's number (FV, ZFV, FP or ZFP), its partner and messages.
    Druh druh() const override;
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
