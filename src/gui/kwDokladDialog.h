// What the invoice editor and the receivable/liability editor do the same way: the header
// fields of payment, contra account, dates, currency and rate, the partner box, the line
// list with its tools, the checks of the header at OK, and the transaction that holds
// everything the editor writes from its opening to OK or Cancel. Each editor keeps its own
// record, numbering and what it stores.
#pragma once

#include "gui/FaPolozkaCtrl.h"
#include "gui/kwKontaktBox.h"
#include "gui/kwMenaKurz.h"
#include "gui/prints/kwPartner.h"
#include "model/DocumentRecords.h"

#include <wx/datetime.h>
#include <wx/dialog.h>

#include <memory>
#include <optional>

class DocumentPrint;
class DphSouhrnCtrl;
class FaUhrada;
class ValueCtrl;
class kwFormGrid;
class kwMenaChoice;
class kwPausalChoice;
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

// The window ids of the editors' controls and line tools.
enum kwDokladDialogId {
    ID_DOKLAD_UHRADA = 6114,
    ID_DOKLAD_ADD_UHRADA,
    ID_DOKLAD_BANKAPOKLADNA,
    ID_DOKLAD_PREDKONTACE,
    ID_DOKLAD_DPHDRUH,
    ID_DOKLAD_VYSTAVENI,
    ID_DOKLAD_DUZP,
    ID_DOKLAD_DPPD,
    ID_DOKLAD_KONTAKT,
    ID_DOKLAD_CLEAR_KONTAKT,
    ID_DOKLAD_POLOZKY,
    ID_DOKLAD_ADD_POLOZKA,
    ID_DOKLAD_EDIT_POLOZKA,
    ID_DOKLAD_DELETE_POLOZKA,
    // The tool that adds a stock line, of documents with stock lines.
    ID_DOKLAD_ADD_ZASOBA,
    ID_DOKLAD_MENA,
    ID_DOKLAD_KURZ,
    ID_DOKLAD_KURZ_DOWNLOAD,
    ID_DOKLAD_PAUSAL_ADD,
    ID_DOKLAD_ZAOKROUHLIT,
};

class kwDokladDialog : public wxDialog, public FaPolozkaCtrl::Owner {
public:
    enum Mode { MODE_NEW = 0, MODE_EDIT = 1, MODE_COPY = 2 };

    // Undoes what the editor wrote unless OK stored it.
    ~kwDokladDialog() override;

    // An editor whose transaction, or new document's row, could not be begun tells the user
    // and ends with wxID_CANCEL without showing itself.
    int ShowModal() override;

    double kurz() const { return m_mk.kurz(); }

    // Reloads the lines and what depends on them: the list, the total, "Zaokrouhlit" and
    // the VAT summary.
    void updateData();
    long selectedPolozka() const { return m_selected; }

    wxString getPolozkaText(long row, long column) const override;
    int getPolozkaImage(long row, long column) const override;

    // The VAT summary of a VAT payer's document, in crowns.
    void updateDph();
    // The lines' columns show their texts whole after the lines changed.
    void fitPolozky();
    // A new document offers the currency of the register or account it is paid through
    // when that is foreign, else every currency of the year; a stored one only its own.
    void fillMena();
    // The rate row is shown for a foreign currency only.
    void showhideKurz();
    int getMenaId() const;
    int getMenaId(unsigned int n) const;
    // Switches the partner fields between free entry and a contact from the address book.
    void enableDisableKontakt();
    void enablePolozkyTools();
    // The context menu of the lines for the selected line.
    wxMenu* createPolozkyMenu() const;

    void OnChoiceUhrada(wxCommandEvent& event);
    void OnSelectBankaPokladna(wxCommandEvent& event);
    void OnSelectPredkontace(wxCommandEvent& event);
    void OnSelectDphDruh(wxCommandEvent& event);
    void OnVystaveniChanged(wxDateEvent& event);
    void OnDuzpChanged(wxDateEvent& event);
    void OnDppdChanged(wxDateEvent& event);
    // The event's integer is the index of the chosen currency.
    void OnChoiceMena(wxCommandEvent& event);
    void OnKurzChanged(wxCommandEvent& event);
    void OnKurzDownload(wxCommandEvent& event);
    // OK stores the document when every check passes (asking first when payments depend on
    // a changed field); Cancel undoes what the editor wrote.
    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnAddUhrada(wxCommandEvent& event);
    void OnSelectKontakt(wxCommandEvent& event);
    void OnClearKontakt(wxCommandEvent& event);
    void OnAddPolozka(wxCommandEvent& event);
    void OnDeletePolozka(wxCommandEvent& event);
    void OnZaokrouhlit(wxCommandEvent& event);
    void OnPolozkaRightClick(wxListEvent& event);
    void OnPolozkaActivated(wxListEvent& event);
    void OnPolozkaSelected(wxListEvent& event);
    void OnPolozkaDeselected(wxListEvent& event);
    void OnEditPolozka(wxCommandEvent& event);
    // The document as the editor shows it now: in a preview, on the printer, as PDF.
    void OnPreview(wxCommandEvent& event);
    void OnPrint(wxCommandEvent& event);
    void OnSavePdf(wxCommandEvent& event);

    // Edit mode only: the document has payments and a field they depend on (its lines'
    // totals among them) was changed.
    bool isEdited() const;

protected:
    // Where the document is stored: the table's row by id.
    struct Zaznam {
        bool faktura;
        int id;
        // The id a line keeps of its invoice, or of its receivable/liability; -1 for the other.
        int fakturaid() const { return faktura ? id : -1; }
        int zavpohid() const { return faktura ? -1 : id; }
    };
    // What differs between the kinds of document beside their fields.
    struct Druh {
        // The series the document's number is taken from.
        wxString rada;
        // The title of the partner box.
        wxString partner;
        // The question OK asks before it voids the payments of a changed document.
        wxString zmeneno;
        // A new document whose row could not be written.
        wxString nezalozeno;
        // OK's store failed.
        wxString neulozeno;
        // Cancel could not delete the copy; %s stands for its number.
        wxString kopieNesmazana;
    };

    kwDokladDialog();

    // A received invoice or a liability: it is paid out ("Uhradit z"), books against expense
    // pre-postings, and a VAT payer's one takes its VAT date from DPPD, not DUZP.
    virtual bool prijaty() const = 0;
    // The edited document's row: an invoice's, or a receivable's or liability's.
    virtual Zaznam zaznam() const = 0;
    virtual wxGridBagSizer* createHlavickaGrid() = 0;
    // The line list with the editor's own columns.
    virtual FaPolozkaCtrl* createPolozkyList(wxWindow* parent) = 0;
    // The moment the stock movement of an edited line gets.
    virtual wxDateTime datumPolozek() const = 0;
    // Whether the document carries stock lines (the line tools offer to add one).
    virtual bool skladove() const { return false; }
    // Whether lines of the stock item may still change; documents without stock lines
    // always may.
    virtual bool isPolozkaEditable(int zasobaid);
    // Every check of OK, in order; false after telling the user (and opening the picker
    // where one helps).
    virtual bool checkDoklad() { return checkHlavicka(); }
    // Whether a header field the payments depend on differs from the stored document.
    virtual bool jinaUlozenaHlavicka() const = 0;
    // Stores the document with its counterparty and series in one model call; false when
    // nothing of it was stored.
    virtual bool ulozit(bool smazatUhrady) = 0;
    // The series, the partner box and the messages of the document's kind.
    virtual Druh druh() const = 0;
    // The print of the document with the header as the editor shows it now.
    virtual std::unique_ptr<DocumentPrint> createPrint() = 0;
    // Invoices are also printed directly and saved as PDF; other documents print from
    // their preview.
    virtual bool tiskPdf() const { return false; }
    virtual wxString pdfTitle() const { return wxString(); }

    // The ids of the codes in the fields; -1 for a code that names nothing (OK refuses it
    // before, a print shows the field as it is).
    // The series of the document's number.
    wxString rada() const { return druh().rada; }
    // The stored document's lines, currency (-1 when not stored) and whether it has payments.
    kwFaPolozkaArray nactiPolozky() const;
    int storedMenaId() const;
    bool maUhrady() const;
    // Cancel of a copy: the copy the list stored goes again.
    bool smazatKopii();

    static int pokladnaId(const wxString& zkratka);
    static int bankaId(const wxString& zkratka);
    int predkontaceId() const;
    int dphDruhId() const;

    // The partner box for a print; none when no partner name is filled in.
    std::optional<kwPartner> partner() const;

    // Makes the window and begins its transaction: everything the editor writes while open,
    // from the new document's row on, runs in the model's document transaction, which OK's
    // store keeps and Cancel undoes. Called first by the constructors that open a document.
    void otevrit(wxWindow* parent, const wxString& title, int mode);
    // Cancel: undoes what the editor wrote.
    void rollbackTransakce();
    // After OK's store kept the editor's writes.
    void transakceUlozena() { m_transakce = false; }
    // Offers the currencies of the register or account now chosen, selecting the first.
    void nabidnoutMeny();
    // Recomputes the rounding line from the other lines and writes it, or deletes it when
    // the total is whole ("Zaokrouhlení není potřeba"); false after telling the user that it
    // could not.
    bool zaokrouhlit();

    // The editors can be made larger: the lines take the room.
    static constexpr long STYLE = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER;

    // The header on the left; beside it the partner and the VAT summary side by side, the
    // lines under them; OK/Cancel below.
    void createControls();
    // Description, number and variable symbol.
    void addCisloRows(kwFormGrid& rows);
    // The rows from the payment method down to the total and "Zaokrouhlit"; the rate row
    // only when sKurzem. Proposes the number and variable symbol from the series.
    void addHlavickaRows(kwFormGrid& rows, bool sKurzem);
    void createDphGrid();
    // The line tools above the list the editor makes.
    wxStaticBoxSizer* createPolozkyGrid();
    void editPolozka(long row);
    // Tells that a line of the stock item cannot be changed for a later stocktaking; "co" is
    // what was refused ("upravit", "smazat", "přidat").
    bool polozkaZamcena(int zasobaid, const wxString& co);
    void ukazZamcenou(const wxString& co);
    // Shows the stored document's fields (a Faktura or a ZavPoh), then its currency and rate.
    template <class Doklad> void fillHlavicka(const Doklad& doklad);
    void fitDialog();
    // The window's controls made, the stored document shown in them, the lines and totals
    // loaded, the window fitted: the end of each constructor.
    void sestavit(bool ulozeny);
    // Shows the stored document in the controls.
    virtual void fillControls() = 0;

    FaUhrada selectedUhrada() const;
    // The VAT date of the document, which is also the date of its exchange rate: DPPD of a
    // VAT payer's received document, DUZP of a payer's issued one, else the issue date.
    wxDateTime datumKurzu() const;
    // The selected flat-rate percentage; 0 without the choice.
    int pausal() const;
    // The rate of the currency on the day, and whether the day's rate may still be fetched.
    void obnovKurz(const wxString& kod, const wxDateTime& datum);
    void showKurz();
    // A new VAT date of a document in a foreign currency: its rate on that day.
    void kurzKeDni(const wxDateTime& den);
    // True when the rate field shows the rate as the dialog holds it.
    bool isKurzShown() const;
    bool isZaokrouhleni(long row) const;

    // Whether a field that the document's payments depend on, the rate among them, differs
    // from the stored one.
    template <class Doklad> bool jinaHlavicka(const Doklad& doklad) const;
    // Whether the total or the VAT of the lines differs from when the editor opened.
    bool jinePolozky() const;
    // The document's total as OK stores it: the sum of its lines' totals, VAT included.
    double celkem() const;
    // What the partner is owed with these lines and the VAT kind in the field
    // (DbModel::kUhrade).
    double kUhrade() const;
    // Shows what the partner is owed in the "Celkem" row.
    void showCelkem();

    // The checks of the header at OK, in order; false after telling the user (and opening
    // the picker where one helps).
    bool checkHlavicka();
    int m_mode;
    // False when the new document's row (or the transaction before it) could not be written.
    bool m_zapsan;
    bool m_platce;
    bool m_pausal;
    kwFaPolozkaArray m_polozkyOpen;
    kwFaPolozkaArray m_polozky;
    long m_selected;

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
    kwPausalChoice* m_pausalChoice;
    wxDatePickerCtrl* m_vystaveni;
    wxDatePickerCtrl* m_duzp;
    wxDatePickerCtrl* m_dppd;
    wxTextCtrl* m_dphDruh;
    wxButton* m_selectDphDruh;
    wxDatePickerCtrl* m_splatnost;
    kwMenaChoice* m_mena;
    // The currency choice and the rate row, with the rate the editor holds.
    kwMenaKurz m_mk;
    ValueCtrl* m_kurz;
    wxBitmapButton* m_kurzDownload;
    wxStaticText* m_celkem;
    wxButton* m_zaokrouhlit;

    kwKontaktBox m_kontakt;

    wxToolBar* m_toolBar;
    FaPolozkaCtrl* m_polozkyList;
    DphSouhrnCtrl* m_dphGrid;

private:
    // The model's document transaction is this editor's and still open.
    bool m_transakce;

    wxDECLARE_ABSTRACT_CLASS(kwDokladDialog);
};
