/*
 * Lists the firm's cash registers with abbreviation, description, balance and currency, on top of
 * kwRecordListDialog, which holds the list, the tools and the selection. fillRows inserts one row
 * per register. The add and edit handlers open PokladnaDialog through runEditor, while the delete
 * handler asks first, deletes through the model and refills the list.
 */
#include "gui/dialogs/PokladnyDialog.h"

#include "gui/dialogs/PokladnaDialog.h"
#include "gui/kwDialogs.h"
#include "kwArt.h"
#include "kwutils.h"
#include "model/DbModel.h"

wxIMPLEMENT_DYNAMIC_CLASS(PokladnyDialog, wxDialog);

PokladnyDialog::PokladnyDialog() = default;

PokladnyDialog::PokladnyDialog(wxWindow* parent, bool pick)
    : kwRecordListDialog(parent, wxS("Pokladny"), pick) {
    createControls(ID_POKLADNY_LIST,
                   {{ID_POKLADNA_ADD, kwArt::xpm(kwArt::ADD), wxS("Přidat pokladnu")},
                    {ID_POKLADNA_EDIT, kwArt::xpm(kwArt::EDIT), wxS("Upravit pokladnu")},
                    {ID_POKLADNA_DELETE, kwArt::xpm(kwArt::DELETE), wxS("Smazat pokladnu")}},
                   {{wxS("Zkratka"), 80, wxLIST_FORMAT_LEFT},
                    {wxS("Popis"), 350, wxLIST_FORMAT_LEFT},
                    {wxS("Zůstatek"), 120, wxLIST_FORMAT_RIGHT},
                    {wxS("Měna"), 100, wxLIST_FORMAT_LEFT}});
    fillList();
}

// Returns each register's id at the same position as its row, so row i belongs to ids[i].
std::vector<long> PokladnyDialog::fillRows() {
    DbModel* model = DbModel::instance();
    const kwPokladnaArray rows = model->pokladny();
    std::vector<long> ids;
    for (size_t i = 0; i < rows.GetCount(); ++i) {
        const Pokladna& b = rows[i];
        const long item = list()->InsertItem(static_cast<long>(i), b.zkratka());
        list()->SetItem(item, 1, b.popis());
        // The balance is read from the model for each register and shown as a Czech amount.
        list()->SetItem(item, 2, kwutils::czechAmount(model->getPokladnaStav(b.id())));
        list()->SetItem(item, 3, model->zkratkaMena(b.menaid()));
        ids.push_back(b.id());
    }
    return ids;
}

void PokladnyDialog::editSelected() {
    // With selectedID -1, editing opens nothing.
    if (selectedID() == -1) return;
    PokladnaDialog editor(this, selectedID(), true);
    runEditor(editor);
}

void PokladnyDialog::OnAddPokladna(wxCommandEvent&) {
    PokladnaDialog editor(this, -1, false);
    runEditor(editor);
}

void PokladnyDialog::OnEditPokladna(wxCommandEvent&) { editSelected(); }

void PokladnyDialog::OnDeletePokladna(wxCommandEvent&) {
    DbModel* model = DbModel::instance();
    const int id = static_cast<int>(selectedID());
    // The register must still be stored, and the user must confirm by its description, before it
    // is deleted.
    if (!model->hasPokladna(id)) return;
    if (!kwDialogs::ask(this, wxString::Format(wxS("Opravdu smazat pokladnu %s?"),
                                               model->getPokladna(id).popis())))
        return;
    // A refusal reaches the user as the model's message.
    model->deletePokladna(id);
    // The list is refilled after every deletion attempt, so its rows and balances match the store.
    fillList();
}

// clang-format off
wxBEGIN_EVENT_TABLE(PokladnyDialog, wxDialog)
    EVT_MENU(ID_POKLADNA_ADD, PokladnyDialog::OnAddPokladna)
    EVT_MENU(ID_POKLADNA_EDIT, PokladnyDialog::OnEditPokladna)
    EVT_MENU(ID_POKLADNA_DELETE, PokladnyDialog::OnDeletePokladna)
wxEND_EVENT_TABLE()
