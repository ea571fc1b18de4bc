/*
 * Lists the firm's vehicles on top of kwRecordListDialog, with pick passed on to it. The
 * constructor loads two images, a checked mark and an unchecked one, builds the four tools and
 * four columns, then fills the list through fillRows, which returns the vehicle id of each row.
 * The add, edit and copy handlers open VozidloDialog in NOVE, UPRAVA or KOPIE mode, and the list
 * is refilled after each change. ensureVozidlo lets other code require a vehicle before it goes
 * on.
 */
#include "gui/dialogs/VozidlaDialog.h"

#include "gui/dialogs/VozidloDialog.h"
#include "gui/kwDialogs.h"
#include "kwArt.h"
#include "kwutils.h"
#include "model/DbModel.h"

#include <wx/imaglist.h>

wxIMPLEMENT_DYNAMIC_CLASS(VozidlaDialog, wxDialog);

VozidlaDialog::VozidlaDialog() = default;

VozidlaDialog::VozidlaDialog(wxWindow* parent, bool pick)
    : kwRecordListDialog(parent, wxS("Vozidla"), pick),
      m_images(std::make_unique<wxImageList>(16, 16, true)) {
    // Image 0 is the checked mark and image 1 the unchecked one; fillRows picks them by these
    // indexes.
    m_images->Add(wxBitmap(kwArt::xpm(kwArt::CHECKED)));
    m_images->Add(wxBitmap(kwArt::xpm(kwArt::UNCHECKED)));
    createControls(ID_VOZIDLA_LIST,
                   {{ID_VOZIDLO_ADD, kwArt::xpm(kwArt::ADD), wxS("Přidat vozidlo")},
                    {ID_VOZIDLO_EDIT, kwArt::xpm(kwArt::EDIT), wxS("Upravit vozidlo")},
                    {ID_VOZIDLO_COPY, kwArt::xpm(kwArt::COPY), wxS("Kopírovat vozidlo")},
                    {ID_VOZIDLO_DELETE, kwArt::xpm(kwArt::DELETE), wxS("Smazat vozidlo")}},
                   {{wxS("RZ"), 80, wxLIST_FORMAT_LEFT},
                    {wxS("Jméno"), 250, wxLIST_FORMAT_LEFT},
                    {wxS("Spotřeba"), 80, wxLIST_FORMAT_RIGHT},
                    {wxS("Soukromé"), 80, wxLIST_FORMAT_LEFT}});
    // The list does not take ownership of the images; m_images keeps them alive as long as the
    // dialog.
    list()->SetImageList(m_images.get(), wxIMAGE_LIST_SMALL);
    fillList();
}

VozidlaDialog::~VozidlaDialog() = default;

bool VozidlaDialog::ensureVozidlo(wxWindow* parent) {
    // No dialog opens when a vehicle is stored; otherwise only OK in the new vehicle's editor
    // returns true.
    if (DbModel::instance()->getVozidlaCount() != 0) return true;
    VozidloDialog dialog(parent, -1, VozidloDialog::NOVE);
    return dialog.ShowModal() == wxID_OK;
}

std::vector<long> VozidlaDialog::fillRows() {
    const kwVozidloArray rows = DbModel::instance()->vozidla();
    std::vector<long> ids;
    for (size_t i = 0; i < rows.GetCount(); ++i) {
        const Vozidlo& v = rows[i];
        // Image -1 leaves the first column without an image.
        const long item = list()->InsertItem(static_cast<long>(i), v.rz(), -1);
        list()->SetItem(item, 1, v.jmeno());
        list()->SetItem(item, 2, kwutils::czechNumber(v.spotreba(), 2));
        // The private flag shows only as an image: checked for a private vehicle, unchecked
        // otherwise.
        list()->SetItem(item, 3, wxEmptyString, v.soukrome() ? 0 : 1);
        ids.push_back(v.id());
    }
    return ids;
}

void VozidlaDialog::editSelected() {
    if (selectedID() == -1) return;
    VozidloDialog editor(this, static_cast<int>(selectedID()), VozidloDialog::UPRAVA);
    runEditor(editor);
}

void VozidlaDialog::OnAddVozidlo(wxCommandEvent&) {
    VozidloDialog editor(this, -1, VozidloDialog::NOVE);
    runEditor(editor);
}

void VozidlaDialog::OnEditVozidlo(wxCommandEvent&) { editSelected(); }

void VozidlaDialog::OnCopyVozidlo(wxCommandEvent&) {
    if (selectedID() == -1) return;
    // The model stores the copy first and returns its id, or -1 on failure; the editor then works
    // on that stored copy.
    const int kopie = DbModel::instance()->copyVozidlo(static_cast<int>(selectedID()));
    if (kopie == -1) {
        kwDialogs::error(this, wxS("Vozidlo se nepodařilo zkopírovat."));
        return;
    }
    // The copy stays in the file when its cancelled editor cannot remove it: the list shows
    // what the file holds either way.
    VozidloDialog editor(this, kopie, VozidloDialog::KOPIE);
    editor.ShowModal();
    fillList();
}

void VozidlaDialog::OnDeleteVozidlo(wxCommandEvent&) {
    DbModel* model = DbModel::instance();
    const Vozidlo vozidlo = model->getVozidlo(static_cast<int>(selectedID()));
    if (!vozidlo.isValid()) return;
    wxString text =
        wxString::Format(wxS("Opravdu smazat vozidlo %s\n%s?"), vozidlo.rz(), vozidlo.jmeno());
    // The trips of the vehicle go with it, of every year: the user sees how many first.
    const auto roky = model->jizdyVozidlaPoRocich(vozidlo.id());
    // Czech plural: 1 gives jízda, 2 to 4 give jízdy, and any other count gives jízd, e.g. 5 jízd.
    if (!roky.empty()) {
        text << wxS("\n\nS vozidlem se smažou i jeho jízdy:");
        for (const auto& [rok, pocet] : roky)
            text << wxString::Format(wxS("\nv roce %d: %d %s"), rok, pocet,
                                     pocet == 1                 ? wxS("jízda")
                                     : pocet >= 2 && pocet <= 4 ? wxS("jízdy")
                                                                : wxS("jízd"));
    }
    if (!kwDialogs::ask(this, text)) return;
    // A failed delete is reported, and the list is refilled either way.
    if (!model->deleteVozidlo(vozidlo.id()))
        kwDialogs::error(this,
                         wxString::Format(wxS("Vozidlo %s se nepodařilo smazat."), vozidlo.rz()));
    fillList();
}

// clang-format off
wxBEGIN_EVENT_TABLE(VozidlaDialog, wxDialog)
    EVT_MENU(ID_VOZIDLO_ADD, VozidlaDialog::OnAddVozidlo)
    EVT_MENU(ID_VOZIDLO_EDIT, VozidlaDialog::OnEditVozidlo)
    EVT_MENU(ID_VOZIDLO_COPY, VozidlaDialog::OnCopyVozidlo)
    EVT_MENU(ID_VOZIDLO_DELETE, VozidlaDialog::OnDeleteVozidlo)
wxEND_EVENT_TABLE()
