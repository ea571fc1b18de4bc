/*
 * Lists the payment methods, with a ticked or unticked image for the cash-register flag, and adds
 * or deletes them. The constructor builds the list with two tools and two columns, attaches the
 * image list and loads the rows. reload refills the list through the base class's fillList and
 * selects the first row. fillRows inserts one row per method and returns the ids in row order.
 * Adding opens FauhradaDialog and reloads after its OK; deleting asks first and reloads
 * afterwards.
 */
#include "gui/dialogs/FauhradyDialog.h"

#include "gui/dialogs/FauhradaDialog.h"
#include "gui/kwDialogs.h"
#include "kwArt.h"
#include "model/DbModel.h"

#include <wx/imaglist.h>

wxIMPLEMENT_DYNAMIC_CLASS(FauhradyDialog, wxDialog);

namespace {

// These are indexes into m_images, in the order in which the constructor adds the two icons.
const int IMAGE_POKLADNOU = 0;
const int IMAGE_PREVODEM = 1;

wxBitmap icon16(const char* const* xpm) {
    // Scales the art to the 16×16 size the image list was created with.
    return wxBitmap(wxImage(xpm).Scale(16, 16, wxIMAGE_QUALITY_NORMAL));
}

} // namespace

FauhradyDialog::FauhradyDialog() = default;

FauhradyDialog::FauhradyDialog(wxWindow* parent)
    : kwRecordListDialog(parent, wxS("Úhrady"), false) {
    createControls(
        ID_FAUHRADY_LIST,
        {{ID_FAUHRADA_ADD, kwArt::xpm(kwArt::ADD), wxS("Přidat úhradu")},
         {ID_FAUHRADA_DELETE, kwArt::xpm(kwArt::DELETE), wxS("Smazat úhradu")}},
        {{wxS("Popis"), 130, wxLIST_FORMAT_LEFT}, {wxS("Pokladnou"), 90, wxLIST_FORMAT_LEFT}});
    m_images = std::make_unique<wxImageList>(16, 16, true);
    m_images->Add(icon16(kwArt::xpm(kwArt::CHECKED)));
    m_images->Add(icon16(kwArt::xpm(kwArt::UNCHECKED)));
    list()->SetImageList(m_images.get(), wxIMAGE_LIST_SMALL);
    reload();
}

FauhradyDialog::~FauhradyDialog() {
    // SetImageList does not hand ownership to the list; m_images owns it, so the list is detached
    // before m_images is destroyed. The check covers a default-constructed dialog that has no
    // list.
    if (list()) list()->SetImageList(nullptr, wxIMAGE_LIST_SMALL);
}

void FauhradyDialog::reload() {
    fillList();
    // An empty list has no row 0 to select.
    if (list()->GetItemCount() == 0) return;
    list()->SetItemState(0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                         wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    // Not every list control reports a selection made by the program.
    setSelectedId(0);
}

std::vector<long> FauhradyDialog::fillRows() {
    const kwFaUhradaArray rows = DbModel::instance()->fauhrady();
    std::vector<long> ids;
    for (size_t i = 0; i < rows.GetCount(); ++i) {
        const FaUhrada& uhrada = rows[i];
        // Column 0 gets no image (-1); the flag's image goes into column 1, which has empty text.
        const long item = list()->InsertItem(static_cast<long>(i), uhrada.uhrada(), -1);
        list()->SetItem(item, 1, wxEmptyString,
                        uhrada.pokladnou() ? IMAGE_POKLADNOU : IMAGE_PREVODEM);
        // Entry i of the result is the id of row i.
        ids.push_back(uhrada.id());
    }
    return ids;
}

void FauhradyDialog::OnAddFauhrada(wxCommandEvent&) {
    FauhradaDialog editor(this);
    if (editor.ShowModal() == wxID_OK) reload();
}

void FauhradyDialog::OnDeleteFauhrada(wxCommandEvent&) {
    DbModel* model = DbModel::instance();
    const int id = static_cast<int>(selectedID());
    // An id the model does not know ends here without asking the user.
    if (!model->hasFaUhrada(id)) return;
    if (!kwDialogs::ask(this, wxString::Format(wxS("Opravdu smazat úhradu %s?"),
                                               model->getFaUhrada(id).uhrada())))
        return;
    // A method in use and the last one are refused with the model's message.
    model->deleteFauhrada(id);
    // The list reloads even when the model refused, and the selection returns to the first row.
    reload();
}

// clang-format off
wxBEGIN_EVENT_TABLE(FauhradyDialog, wxDialog)
    EVT_MENU(ID_FAUHRADA_ADD, FauhradyDialog::OnAddFauhrada)
    EVT_MENU(ID_FAUHRADA_DELETE, FauhradyDialog::OnDeleteFauhrada)
wxEND_EVENT_TABLE()
