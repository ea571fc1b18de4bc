/*
 * Connects the hooks of the kwDokladListPage base to DbModel's invoice calls and to the invoice
 * dialogs. m_vydana picks the rows for every read: vystavene and vystaveneview when it is true,
 * prijate and prijateview when it is false. For printing and e-mail, the selected row is turned
 * into a DocumentPrint through kwFakturaSablona. Adding an invoice asks for the invoice type first
 * and then opens FakturaDialog. Opening, copying, deleting and paying go to the model or a dialog
 * by the record id the base passes in.
 */
#include "gui/pages/kwFakturaListPage.h"

#include "gui/kwChoiceDialog.h"
#include "gui/dialogs/FakturaDialog.h"
#include "gui/dialogs/SendEmailDialog.h"
#include "gui/dialogs/UhradaDialog.h"
#include "gui/dialogs/UhradyDialog.h"
#include "gui/prints/kwFakturaSablona.h"
#include "print/DocumentPrint.h"

kwFakturaListPage::kwFakturaListPage(wxWindow* parent, NAVIGATION navigation,
                                     const kwFilterArray& criteria, const Texts& texts,
                                     const Ids& ids, bool vydana)
    : kwDokladListPage(parent, navigation, criteria, texts, ids), m_vydana(vydana) {}

kwFakturaViewArray kwFakturaListPage::query() const {
    return m_vydana ? DbModel::instance()->vystaveneview() : DbModel::instance()->prijateview();
}

kwFakturaArray kwFakturaListPage::records() const {
    return m_vydana ? DbModel::instance()->vystavene() : DbModel::instance()->prijate();
}

double kwFakturaListPage::uhrazeno(int id) const {
    return DbModel::instance()->uhrazenoByFakturaId(id);
}

bool kwFakturaListPage::hasPayments(int id) const {
    return DbModel::instance()->someUhradaForFaktura(id);
}

void kwFakturaListPage::sortView(kwFakturaViewArray& rows, DbModel::FZPSort key,
                                 bool ascending) const {
    DbModel::instance()->sortFakturyView(rows, key, ascending);
}

void kwFakturaListPage::emailSelected() {
    if (!hasSelection()) return;
    // The invoice is read once by the selected row's id, and the dialog gets this Faktura for the
    // whole session.
    const Faktura faktura = DbModel::instance()->getFaktura(m_rows[selectedRow()].id());
    // Sending asks for the layout until a preview's question has been answered; then
    // it takes the layout remembered by that answer.
    auto asked = std::make_shared<bool>(false);
    const SendEmailDialog::PrintBuilder forPdf = [asked](wxWindow* parent, const Faktura& f) {
        return *asked ? kwFakturaSablona::remembered(parent, f) : kwFakturaSablona::ask(parent, f);
    };
    const SendEmailDialog::PrintBuilder forPreview = [asked](wxWindow* parent, const Faktura& f) {
        bool confirmed = false;
        std::unique_ptr<DocumentPrint> print = kwFakturaSablona::ask(parent, f, &confirmed);
        // A preview whose question was cancelled leaves the flag unset, so the next send asks for
        // the layout again.
        if (confirmed) *asked = true;
        return print;
    };
    SendEmailDialog dialog(this, faktura, SendEmailDialog::pdfFrom(forPdf),
                           SendEmailDialog::previewFrom(forPreview));
    dialog.ShowModal();
}

void kwFakturaListPage::printSelected(kwPrintCommands::Command command) {
    if (!hasSelection()) return;
    // The lambda below reads this row when kwPrintCommands::run calls it, not when it is built.
    const FakturaView& row = m_rows[selectedRow()];
    // The built-in layout goes by the payer flag stored with the invoice.
    kwPrintCommands::run(
        this,
        [this, &row]() -> std::unique_ptr<DocumentPrint> {
            // The invoice is read fresh from the model by id each time a print is built.
            Faktura faktura = DbModel::instance()->getFaktura(row.id());
            // The view row's platce value overwrites the one on the Faktura read from the model
            // before any layout is built.
            faktura.setPlatce(row.platce());
            // Only issued invoices have a template layout.
            if (!m_vydana) return kwFakturaSablona::builtIn(this, faktura);
            return kwFakturaSablona::ask(this, faktura);
        },
        command, row.cislo(), wxString::Format(wxS("Faktura č. %s"), row.cislo()));
}

void kwFakturaListPage::addDoklad() {
    DbModel* model = DbModel::instance();
    kwChoiceDialog typ(this, wxS("Vyberte typ faktury"), wxS("Typ faktury"),
                       model->getFaTypyAsStrings());
    // Closing the type chooser without OK opens no invoice dialog and changes nothing.
    if (typ.ShowModal() != wxID_OK) return;
    // The chooser's index is mapped back to a type id through itemFaTyp. This constructor takes
    // the type and m_vydana, while openDoklad's constructor takes an existing id and a mode.
    FakturaDialog dialog(model->itemFaTyp(typ.GetSelection()).id(), m_vydana, this);
    dialog.ShowModal();
}

// Gives back the dialog's modal result, so the caller can tell an OK from a cancel.
int kwFakturaListPage::openDoklad(int id, int mode) {
    FakturaDialog dialog(id, this, mode);
    return dialog.ShowModal();
}

// Returns whatever copyFaktura returns, so the caller receives the new record's id or a negative
// value.
int kwFakturaListPage::copyDoklad(int id) { return DbModel::instance()->copyFaktura(id); }

bool kwFakturaListPage::deleteDoklad(int id) {
    return DbModel::instance()->deleteFaktura(id, true);
}

void kwFakturaListPage::payDoklad(int id) {
    UhradaDialog dialog(this, DbModel::instance()->getFaktura(id));
    dialog.ShowModal();
}

void kwFakturaListPage::showDokladPayments(int id) {
    // The invoice id goes in the second argument and -1 in the third; kwZavPohListPage passes them
    // the other way round.
    UhradyDialog dialog(this, id, -1);
    dialog.ShowModal();
}
