/*
 * Connects the kwDokladListPage base hooks to DbModel's zavpoh calls and to ZavpohDialog.
 * m_zavazek picks the rows: zavazky and zavazkyview when it is true, pohledavky and pohledavkyview
 * when it is false. Printing builds one ZavpohPrint from the record, with no layout choice.
 * Payments go through UhradaDialog and UhradyDialog, with the record id in the zavpoh argument
 * position.
 */
#include "gui/pages/kwZavPohListPage.h"

#include "gui/dialogs/UhradaDialog.h"
#include "gui/dialogs/UhradyDialog.h"
#include "gui/dialogs/ZavpohDialog.h"
#include "gui/prints/ZavpohPrint.h"
#include "gui/prints/kwPrintCommands.h"

kwZavPohListPage::kwZavPohListPage(wxWindow* parent, NAVIGATION navigation,
                                   const kwFilterArray& criteria, const Texts& texts,
                                   const Ids& ids, bool zavazek)
    : kwDokladListPage(parent, navigation, criteria, texts, ids), m_zavazek(zavazek) {}

kwZavPohViewArray kwZavPohListPage::query() const {
    return m_zavazek ? DbModel::instance()->zavazkyview() : DbModel::instance()->pohledavkyview();
}

kwZavPohArray kwZavPohListPage::records() const {
    return m_zavazek ? DbModel::instance()->zavazky() : DbModel::instance()->pohledavky();
}

double kwZavPohListPage::uhrazeno(int id) const {
    return DbModel::instance()->uhrazenoByZavpohId(id);
}

bool kwZavPohListPage::hasPayments(int id) const {
    return DbModel::instance()->someUhradaForZavpoh(id);
}

void kwZavPohListPage::sortView(kwZavPohViewArray& rows, DbModel::FZPSort key,
                                bool ascending) const {
    DbModel::instance()->sortZavPohView(rows, key, ascending);
}

void kwZavPohListPage::printSelected(kwPrintCommands::Command command) {
    if (!hasSelection()) return;
    // The id is captured by value, so the print builder reads the record fresh from the model each
    // time it runs.
    const int id = selectedId();
    kwPrintCommands::run(
        this,
        [this, id]() -> std::unique_ptr<DocumentPrint> {
            return std::make_unique<ZavpohPrint>(this, DbModel::instance()->getZavPoh(id));
        },
        command, m_rows[selectedRow()].cislo());
}

void kwZavPohListPage::addDoklad() {
    // A new record's dialog takes m_zavazek, while openDoklad passes an existing id and a mode.
    ZavpohDialog dialog(m_zavazek, this);
    dialog.ShowModal();
}

int kwZavPohListPage::openDoklad(int id, int mode) {
    ZavpohDialog dialog(id, this, mode);
    return dialog.ShowModal();
}

int kwZavPohListPage::copyDoklad(int id) {
    // Returns whatever copyZavPoh returns, so the caller receives the copy's id or a negative
    // value.
    return DbModel::instance()->copyZavPoh(id);
}

bool kwZavPohListPage::deleteDoklad(int id) {
    return DbModel::instance()->deleteZavPoh(id, true);
}

void kwZavPohListPage::payDoklad(int id) {
    UhradaDialog dialog(this, DbModel::instance()->getZavPoh(id));
    dialog.ShowModal();
}

void kwZavPohListPage::showDokladPayments(int id) {
    // Here -1 goes first and the id second, the reverse of the invoice page.
    UhradyDialog dialog(this, -1, id);
    dialog.ShowModal();
}
