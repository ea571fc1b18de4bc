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

void kwZavPohListPage::bindCommands() {
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { addZavPoh(); }, m_ids.add);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { editSelected(); }, m_ids.edit);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { copySelected(); }, m_ids.copy);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { deleteSelected(); }, m_ids.del);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { paySelected(); }, m_ids.pay);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { showPayments(); }, m_ids.payments);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { printSelected(); }, m_ids.printDoc);
}

void kwZavPohListPage::printSelected() {
    if (!hasSelection()) return;
    const int id = selectedId();
    kwPrintCommands::run(
        this,
        [this, id]() -> std::unique_ptr<DocumentPrint> {
            return std::make_unique<ZavpohPrint>(this, DbModel::instance()->getZavPoh(id));
        },
        kwPrintCommands::NAHLED, m_rows[selectedRow()].cislo());
}

void kwZavPohListPage::addZavPoh() {
    ZavpohDialog dialog(m_zavazek, this);
    dialog.ShowModal();
}

void kwZavPohListPage::editSelected() {
    const int id = selectedId();
    if (id < 0) return;
    ZavpohDialog dialog(id, this, 1);
    dialog.ShowModal();
}

void kwZavPohListPage::copySelected() {
    const int id = selectedId();
    if (id < 0) return;
    const int kopie = DbModel::instance()->copyZavPoh(id);
    if (kopie < 0) return;
    ZavpohDialog dialog(kopie, this, 2);
    dialog.ShowModal();
}

void kwZavPohListPage::deleteSelected() {
    const int id = askDeleteSelected();
    if (id >= 0) DbModel::instance()->deleteZavPoh(id, true);
}

void kwZavPohListPage::paySelected() {
    const int id = selectedId();
    if (id < 0) return;
    UhradaDialog dialog(this, DbModel::instance()->getZavPoh(id));
    dialog.ShowModal();
}

void kwZavPohListPage::showPayments() {
    const int id = selectedId();
    if (id < 0) return;
    UhradyDialog dialog(this, -1, id);
    dialog.ShowModal();
}
