/*
 * Lists the firm's bank accounts in a kwRecordListDialog. fillRows inserts one row per account
 * with its balance and currency, and returns the account ids in row order. Add and edit run a
 * BankaDialog through runEditor. Delete asks first, calls the model and then refills the list.
 */
#include "gui/dialogs/BankyDialog.h"

#include "gui/dialogs/BankaDialog.h"
#include "gui/kwDialogs.h"
#include "kwArt.h"
#include "kwutils.h"
#include "model/DbModel.h"

wxIMPLEMENT_DYNAMIC_CLASS(BankyDialog, wxDialog);

BankyDialog::BankyDialog() = default;

BankyDialog::BankyDialog(wxWindow* parent, bool pick)
    : kwRecordListDialog(parent, wxS("Bankovní účty"), pick) {
    createControls(ID_BANKY_LIST,
                   {{ID_BANKA_ADD, kwArt::xpm(kwArt::ADD), wxS("Přidat bankovní účet")},
                    {ID_BANKA_EDIT, kwArt::xpm(kwArt::EDIT), wxS("Upravit bankovní účet")},
                    {ID_BANKA_DELETE, kwArt::xpm(kwArt::DELETE), wxS("Smazat bankovní účet")}},
                   {{wxS("Zkratka"), 80, wxLIST_FORMAT_LEFT},
                    {wxS("Popis"), 350, wxLIST_FORMAT_LEFT},
                    {wxS("Zůstatek"), 120, wxLIST_FORMAT_RIGHT},
                    {wxS("Měna"), 100, wxLIST_FORMAT_LEFT}});
    fillList();
}

std::vector<long> BankyDialog::fillRows() {
    DbModel* model = DbModel::instance();
    const kwBankaArray rows = model->banky();
    std::vector<long> ids;
    for (size_t i = 0; i < rows.GetCount(); ++i) {
        const Banka& b = rows[i];
        // Row i is inserted at index i, so ids[i] belongs to row i.
        const long item = list()->InsertItem(static_cast<long>(i), b.zkratka());
        list()->SetItem(item, 1, b.popis());
        list()->SetItem(item, 2, kwutils::czechAmount(model->getBankaStav(b.id())));
        list()->SetItem(item, 3, model->zkratkaMena(b.menaid()));
        ids.push_back(b.id());
    }
    return ids;
}

void BankyDialog::editSelected() {
    // With no row selected (-1) no editor opens.
    if (selectedID() == -1) return;
    BankaDialog editor(this, selectedID(), true);
    runEditor(editor);
}

void BankyDialog::OnAddBanka(wxCommandEvent&) {
    BankaDialog editor(this, -1, false);
    runEditor(editor);
}

void BankyDialog::OnEditBanka(wxCommandEvent&) { editSelected(); }

void BankyDialog::OnDeleteBanka(wxCommandEvent&) {
    DbModel* model = DbModel::instance();
    const int id = static_cast<int>(selectedID());
    // Nothing happens unless the selected id names a stored account.
    if (!model->hasBanka(id)) return;
    if (!kwDialogs::ask(this, wxString::Format(wxS("Opravdu smazat bankovní účet %s?"),
                                               model->getBanka(id).popis())))
        return;
    // A refusal reaches the user as the model's message.
    model->deleteBanka(id);
    // The list is refilled whether or not the model deleted the account.
    fillList();
}

// clang-format off
wxBEGIN_EVENT_TABLE(BankyDialog, wxDialog)
    EVT_MENU(ID_BANKA_ADD, BankyDialog::OnAddBanka)
    EVT_MENU(ID_BANKA_EDIT, BankyDialog::OnEditBanka)
    EVT_MENU(ID_BANKA_DELETE, BankyDialog::OnDeleteBanka)
wxEND_EVENT_TABLE()
