/*
 * Lists the pre-posting templates, filtered to receipts, expenses or all, with add, edit, copy and
 * delete tools on top of the record-list base dialog. fillRows fills the rows and hands back their
 * ids in row order. The tools open PredkontaceDialog in the matching mode, and the list is
 * refilled afterwards. A copy is stored by the model before its editor opens, so that editor runs
 * in copy mode and deletes the copy again on Cancel.
 */
#include "gui/dialogs/PredkontacesDialog.h"

#include "gui/dialogs/PredkontaceDialog.h"
#include "gui/kwDialogs.h"
#include "kwArt.h"
#include "model/DbModel.h"

#include <wx/imaglist.h>

wxIMPLEMENT_DYNAMIC_CLASS(PredkontacesDialog, wxDialog);

namespace {

// The pictures of the "Daňový" column.
enum { IMAGE_DANOVY = 0, IMAGE_NEDANOVY = 1 };

} // namespace

PredkontacesDialog::PredkontacesDialog() : m_type(vsechny) {}

// In pick mode the same list serves to choose a template. The type fixes which templates fillRows
// asks the model for.
PredkontacesDialog::PredkontacesDialog(wxWindow* parent, bool pick, PredkontacesDialog::PType type)
    : kwRecordListDialog(parent, wxS("Předkontace"), pick), m_type(type) {
    createControls(ID_PREDKONTACE_LIST,
                   {{ID_PREDKONTACE_ADD, kwArt::xpm(kwArt::ADD), wxS("Přidat předkontaci")},
                    {ID_PREDKONTACE_EDIT, kwArt::xpm(kwArt::EDIT), wxS("Upravit předkontaci")},
                    {ID_PREDKONTACE_COPY, kwArt::xpm(kwArt::COPY), wxS("Kopírovat předkontaci")},
                    {ID_PREDKONTACE_DELETE, kwArt::xpm(kwArt::DELETE), wxS("Smazat předkontaci")}},
                   {{wxS("Zkratka"), 80, wxLIST_FORMAT_LEFT},
                    {wxS("Popis"), 350, wxLIST_FORMAT_LEFT},
                    {wxS("Typ"), 100, wxLIST_FORMAT_LEFT},
                    {wxS("Daňový"), 80, wxLIST_FORMAT_LEFT}});
    // The order of Add must match IMAGE_DANOVY and IMAGE_NEDANOVY, which index this list: checked
    // first, unchecked second.
    auto* images = new wxImageList(16, 16, true);
    images->Add(wxBitmap(kwArt::xpm(kwArt::CHECKED)));
    images->Add(wxBitmap(kwArt::xpm(kwArt::UNCHECKED)));
    // AssignImageList hands ownership of the image list to the control.
    list()->AssignImageList(images, wxIMAGE_LIST_SMALL);
    // Rows can be filled only after the columns and the image list exist.
    fillList();
}

std::vector<long> PredkontacesDialog::fillRows() {
    DbModel* model = DbModel::instance();
    // vsechny, or any other value, falls through to the full list.
    const kwPredkontaceArray rows = m_type == prijmy   ? model->predkontacePrijem()
                                    : m_type == vydaje ? model->predkontaceVydaj()
                                                       : model->predkontace();
    std::vector<long> ids;
    for (size_t i = 0; i < rows.GetCount(); ++i) {
        const Predkontace& p = rows[i];
        // Image -1 leaves the abbreviation column without a picture; only column 3 carries one.
        const long item = list()->InsertItem(static_cast<long>(i), p.zkratka(), -1);
        list()->SetItem(item, 1, p.popis());
        list()->SetItem(item, 2, p.prijem() ? wxS("Příjem") : wxS("Výdaj"));
        // The tax column shows no text, only the checked or unchecked picture, chosen per template
        // by the model's isPredkontaceDanova.
        list()->SetItem(item, 3, wxEmptyString,
                        model->isPredkontaceDanova(p.id()) ? IMAGE_DANOVY : IMAGE_NEDANOVY);
        // ids[i] is the template shown in row i, so the ids are pushed in the same order as the
        // rows are inserted.
        ids.push_back(p.id());
    }
    return ids;
}

void PredkontacesDialog::editSelected() {
    // -1 means no row is selected, so nothing opens.
    if (selectedID() == -1) return;
    PredkontaceDialog editor(this, selectedID(), PredkontaceDialog::MODE_EDIT);
    runEditor(editor);
}

void PredkontacesDialog::OnAddPredkontace(wxCommandEvent&) {
    // With MODE_NEW the editor ignores the id and inserts a new template.
    PredkontaceDialog editor(this, -1, PredkontaceDialog::MODE_NEW);
    runEditor(editor);
}

void PredkontacesDialog::OnEditPredkontace(wxCommandEvent&) { editSelected(); }

void PredkontacesDialog::OnCopyPredkontace(wxCommandEvent&) {
    if (selectedID() == -1) return;
    // The model returns the new record's id, or -1 when the copy could not be made.
    const int copy = DbModel::instance()->copyPredkontace(selectedID());
    if (copy == -1) {
        kwDialogs::error(this, wxS("Předkontaci se nepodařilo zkopírovat."));
        return;
    }
    // The editor deletes the copy again when the user cancels it; when the file refuses, the
    // copy stays and the list shows it.
    PredkontaceDialog editor(this, copy, PredkontaceDialog::MODE_COPY);
    // ShowModal is called directly, and the list is refilled whatever the result, since after
    // Cancel the copy may be gone or may still stand.
    editor.ShowModal();
    fillList();
}

void PredkontacesDialog::OnDeletePredkontace(wxCommandEvent&) {
    DbModel* model = DbModel::instance();
    // With no selection the lookup yields an invalid template, and the handler stops before asking
    // anything.
    const Predkontace p = model->getPredkontace(selectedID());
    if (!p.isValid()) return;
    // The question shows the abbreviation and, on a second line, the description.
    if (!kwDialogs::ask(this, wxString::Format(wxS("Opravdu smazat předkontaci %s\n%s?"),
                                               p.zkratka(), p.popis())))
        return;
    // A refusal reaches the user as the model's message.
    model->deletePredkontace(p.id());
    // The list is refilled either way, so a refused delete leaves the row in place.
    fillList();
}

// clang-format off
wxBEGIN_EVENT_TABLE(PredkontacesDialog, wxDialog)
    EVT_MENU(ID_PREDKONTACE_ADD, PredkontacesDialog::OnAddPredkontace)
    EVT_MENU(ID_PREDKONTACE_EDIT, PredkontacesDialog::OnEditPredkontace)
    EVT_MENU(ID_PREDKONTACE_COPY, PredkontacesDialog::OnCopyPredkontace)
    EVT_MENU(ID_PREDKONTACE_DELETE, PredkontacesDialog::OnDeletePredkontace)
wxEND_EVENT_TABLE()
