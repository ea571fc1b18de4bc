/*
 * Lists the firm's warehouses on top of kwRecordListDialog so the user can add, edit and delete
 * them through SkladDialog. The constructor sets up the three tools and the three columns, then
 * calls fillList, which gets each row and its id from fillRows. The add and edit handlers hand a
 * SkladDialog to runEditor. ensureSklad lets other code require a warehouse before it goes on.
 */
#include "gui/dialogs/SkladyDialog.h"

#include "gui/dialogs/SkladDialog.h"
#include "gui/kwDialogs.h"
#include "kwArt.h"
#include "model/DbModel.h"

wxIMPLEMENT_DYNAMIC_CLASS(SkladyDialog, wxDialog);

SkladyDialog::SkladyDialog() = default;

SkladyDialog::SkladyDialog(wxWindow* parent) : kwRecordListDialog(parent, wxS("Sklady"), false) {
    createControls(ID_SKLADY_LIST,
                   {{ID_SKLAD_ADD, kwArt::xpm(kwArt::ADD), wxS("Přidat sklad")},
                    {ID_SKLAD_EDIT, kwArt::xpm(kwArt::EDIT), wxS("Upravit sklad")},
                    {ID_SKLAD_DELETE, kwArt::xpm(kwArt::DELETE), wxS("Smazat sklad")}},
                   {{wxS("Název"), 120, wxLIST_FORMAT_LEFT},
                    {wxS("Popis"), 250, wxLIST_FORMAT_LEFT},
                    {wxS("Oceňování zásob"), 200, wxLIST_FORMAT_LEFT}});
    fillList();
}

bool SkladyDialog::ensureSklad(wxWindow* parent) {
    // Only OK in the editor counts, so a cancelled new warehouse leaves the firm with none and
    // returns false.
    if (DbModel::instance()->getSkladyCount() != 0) return true;
    SkladDialog dialog(parent, -1, false);
    return dialog.ShowModal() == wxID_OK;
}

std::vector<long> SkladyDialog::fillRows() {
    const kwSkladArray rows = DbModel::instance()->sklady();
    const wxArrayString ocenovani = SkladDialog::ocenovaniLabels();
    std::vector<long> ids;
    for (size_t i = 0; i < rows.GetCount(); ++i) {
        const Sklad& s = rows[i];
        // Row i shows entry i of rows and ids gets the same order, so the returned vector maps
        // each row to its warehouse id.
        const long item = list()->InsertItem(static_cast<long>(i), s.nazev());
        list()->SetItem(item, 1, s.popis());
        // Only two labels are used: code 0 shows label 0 and any other code shows label 1, so code
        // 2 also shows label 1.
        list()->SetItem(item, 2, ocenovani[s.ocenovani() == 0 ? 0 : 1]);
        ids.push_back(s.id());
    }
    return ids;
}

void SkladyDialog::editSelected() {
    // -1 means that no row is selected.
    if (selectedID() == -1) return;
    SkladDialog editor(this, static_cast<int>(selectedID()), true);
    runEditor(editor);
}

void SkladyDialog::OnAddSklad(wxCommandEvent&) {
    SkladDialog editor(this, -1, false);
    runEditor(editor);
}

void SkladyDialog::OnEditSklad(wxCommandEvent&) { editSelected(); }

void SkladyDialog::OnDeleteSklad(wxCommandEvent&) {
    DbModel* model = DbModel::instance();
    const int id = static_cast<int>(selectedID());
    // An id with no stored warehouse, including -1 when nothing is selected, ends the handler
    // before any question.
    if (!model->hasSklad(id)) return;
    if (!kwDialogs::ask(
            this, wxString::Format(wxS("Opravdu smazat sklad %s?"), model->getSklad(id).nazev())))
        return;
    // A warehouse in use is refused with the model's own message.
    model->deleteSklad(id);
    // The list is refilled even after a refused deletion, so it shows what the model still holds.
    fillList();
}

// clang-format off
wxBEGIN_EVENT_TABLE(SkladyDialog, wxDialog)
    EVT_MENU(ID_SKLAD_ADD, SkladyDialog::OnAddSklad)
    EVT_MENU(ID_SKLAD_EDIT, SkladyDialog::OnEditSklad)
    EVT_MENU(ID_SKLAD_DELETE, SkladyDialog::OnDeleteSklad)
wxEND_EVENT_TABLE()
