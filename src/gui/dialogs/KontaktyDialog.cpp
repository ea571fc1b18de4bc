/*
 * Shows the contacts from kontaktyview in a list with a toolbar and a context menu for adding,
 * editing, copying and deleting, or lets the user pick one. m_rows holds the rows in the list's
 * order, so a list index maps straight to m_rows and through it to m_selectedId. Every selection
 * change goes through setSelectedId, which also enables or disables the tools. Editing, adding and
 * copying open KontaktDialog and reload the list only when it returns wxID_OK.
 */
#include "gui/dialogs/KontaktyDialog.h"

#include "gui/dialogs/KontaktDialog.h"
#include "gui/kwDialogs.h"
#include "gui/lists/kwListCtrl.h"
#include "kwArt.h"
#include "kwToolBar.h"
#include "kwutils.h"
#include "model/DbModel.h"

#include <wx/button.h>
#include <wx/menu.h>
#include <wx/sizer.h>

#include <memory>

wxIMPLEMENT_DYNAMIC_CLASS(KontaktyDialog, wxDialog);

namespace {

// Serves as both the initial width of the name column and the floor when that column is fitted to
// its texts.
const int NAZEV_MIN_WIDTH = 150;

// A greyscale copy of the icon becomes the tool's disabled bitmap.
void addTool(wxToolBar* toolBar, int id, const char* const* xpm, const wxString& tooltip) {
    toolBar->AddTool(id, wxEmptyString, wxBitmap(xpm), wxBitmap(kwutils::GreyScaledIcon(xpm)),
                     wxITEM_NORMAL, tooltip, wxEmptyString);
}

} // namespace

// Nulls the pointers and sets no selection; wxIMPLEMENT_DYNAMIC_CLASS needs this constructor.
KontaktyDialog::KontaktyDialog()
    : m_pick(false), m_selectedId(-1), m_toolBar(nullptr), m_list(nullptr), m_sizer(nullptr) {}

KontaktyDialog::KontaktyDialog(wxWindow* parent, bool pick)
    : wxDialog(parent, wxID_ANY, wxS("Kontakty"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_pick(pick), m_selectedId(-1) {
    m_sizer = new wxBoxSizer(wxVERTICAL);

    m_toolBar = new kwToolBar(this);
    addTool(m_toolBar, ID_KONTAKT_ADD, kwArt::xpm(kwArt::ADD), wxS("Přidat kontakt"));
    addTool(m_toolBar, ID_KONTAKT_EDIT, kwArt::xpm(kwArt::EDIT), wxS("Upravit kontakt"));
    addTool(m_toolBar, ID_KONTAKT_COPY, kwArt::xpm(kwArt::COPY), wxS("Kopírovat kontakt"));
    addTool(m_toolBar, ID_KONTAKT_DELETE, kwArt::xpm(kwArt::DELETE), wxS("Smazat kontakt"));
    m_toolBar->Realize();
    m_sizer->Add(m_toolBar, 0, wxEXPAND | wxALL, 5);

    m_list = new kwListCtrl(this, ID_KONTAKTY_LIST, false);
    m_list->AppendColumn(wxS("Název"), wxLIST_FORMAT_LEFT, NAZEV_MIN_WIDTH);
    m_list->AppendColumn(wxS("Obchodní jméno"), wxLIST_FORMAT_LEFT, 150);
    m_list->AppendColumn(wxS("IČ"), wxLIST_FORMAT_RIGHT, 100);
    m_list->AppendColumn(wxS("Adresa"), wxLIST_FORMAT_LEFT, 300);
    // The address column, index 3, is the one handed to setResizeColumn, with 300 as its minimum
    // width.
    m_list->setResizeColumn(3);
    m_list->setResizeColumnMinWidth(300);
    fillList();
    m_sizer->Add(m_list, 1, wxEXPAND | wxALL, 5);

    // A picker's OK button is labelled "&Vybrat"; a manager passes an empty label.
    m_sizer->Add(kwDialogs::okCancelButtons(this, m_pick ? wxS("&Vybrat") : wxString()), 0,
                 wxALL | wxALIGN_CENTER_HORIZONTAL, 5);

    SetSizer(m_sizer);
    m_sizer->Fit(this);
    m_sizer->SetSizeHints(this);
}

void KontaktyDialog::fillList() {
    // Freeze and Thaw bracket the rebuild so the list is not redrawn row by row.
    m_list->Freeze();
    m_list->DeleteAllItems();
    // The rows are kept in m_rows in insertion order, so list index i is m_rows[i]; reordering the
    // list alone would break setSelectedId.
    m_rows = DbModel::instance()->kontaktyview();
    for (size_t i = 0; i < m_rows.GetCount(); ++i) {
        const KontaktView& row = m_rows[i];
        const long item = m_list->InsertItem(static_cast<long>(i), row.nazev());
        m_list->SetItem(item, 1, row.jmeno());
        m_list->SetItem(item, 2, row.ic());
        m_list->SetItem(item, 3, row.adresa());
    }
    // The columns show their texts whole; a copy's name ends in " (1)".
    m_list->fitColumns();
    m_list->fitColumnToText(0, NAZEV_MIN_WIDTH);
    m_list->Thaw();
    if (m_pick && !m_rows.IsEmpty()) {
        m_list->SetItemState(0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                             wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        // Not every list control reports a selection made by the program.
        setSelectedId(0);
    } else {
        // A manager starts with nothing selected, which also disables edit, copy and delete.
        setSelectedId(-1);
    }
}

void KontaktyDialog::setSelectedId(long index) {
    // An index outside the rows clears the selection; with 5 rows, index 5 or -1 both give -1.
    if (index < 0 || static_cast<size_t>(index) >= m_rows.GetCount())
        m_selectedId = -1;
    else
        m_selectedId = m_rows[index].id();
    enableTools();
}

void KontaktyDialog::enableTools() {
    // Edit, copy and delete need a selected contact; add always stays enabled.
    const bool selected = m_selectedId != -1 && !m_rows.IsEmpty();
    m_toolBar->EnableTool(ID_KONTAKT_EDIT, selected);
    m_toolBar->EnableTool(ID_KONTAKT_COPY, selected);
    m_toolBar->EnableTool(ID_KONTAKT_DELETE, selected);
}

wxMenu* KontaktyDialog::createContextMenu() const {
    // The caller owns the returned menu; OnItemRightClick frees it through unique_ptr.
    auto* menu = new wxMenu;
    menu->Append(ID_KONTAKT_ADD, wxS("Přidat kontakt"));
    if (m_selectedId != -1) {
        menu->AppendSeparator();
        menu->Append(ID_KONTAKT_EDIT, wxS("Upravit kontakt"));
        menu->Append(ID_KONTAKT_COPY, wxS("Kopírovat kontakt"));
        menu->Append(ID_KONTAKT_DELETE, wxS("Smazat kontakt"));
    }
    return menu;
}

void KontaktyDialog::OnOk(wxCommandEvent&) { kwDialogs::end(this, wxID_OK); }

void KontaktyDialog::OnCancel(wxCommandEvent&) { kwDialogs::end(this, wxID_CANCEL); }

void KontaktyDialog::OnItemRightClick(wxListEvent& event) {
    // The clicked row becomes the selection first, so the menu and its commands act on that row.
    setSelectedId(event.GetIndex());
    std::unique_ptr<wxMenu> menu(createContextMenu());
    m_list->PopupMenu(menu.get(), event.GetPoint());
}

void KontaktyDialog::OnItemActivated(wxListEvent& event) {
    setSelectedId(event.GetIndex());
    // In a picker, activating a row chooses it and closes the dialog with wxID_OK.
    if (m_pick) {
        kwDialogs::end(this, wxID_OK);
        return;
    }
    if (m_selectedId != -1) openKontakt(m_selectedId, KontaktDialog::MODE_EDIT);
}

void KontaktyDialog::OnItemSelected(wxListEvent& event) { setSelectedId(event.GetIndex()); }

void KontaktyDialog::OnItemDeselected(wxListEvent&) { setSelectedId(-1); }

void KontaktyDialog::openKontakt(int id, int mode) {
    // The contact dialog is modal and lives on the stack. A cancelled copy is deleted by that
    // dialog, so nothing needs reloading.
    KontaktDialog dialog(this, id, mode);
    if (dialog.ShowModal() == wxID_OK) fillList();
}

void KontaktyDialog::OnAddKontakt(wxCommandEvent&) { openKontakt(-1, KontaktDialog::MODE_NEW); }

void KontaktyDialog::OnEditKontakt(wxCommandEvent&) {
    if (m_selectedId == -1) return;
    openKontakt(m_selectedId, KontaktDialog::MODE_EDIT);
}

void KontaktyDialog::OnCopyKontakt(wxCommandEvent&) {
    if (m_selectedId == -1) return;
    // copyKontakt returns -1 on failure; otherwise the new copy opens in MODE_COPY for the user to
    // finish.
    const int copy = DbModel::instance()->copyKontakt(m_selectedId);
    if (copy == -1) {
        kwDialogs::error(this, wxS("Kontakt se nepodařilo zkopírovat."));
        return;
    }
    openKontakt(copy, KontaktDialog::MODE_COPY);
}

void KontaktyDialog::OnDeleteKontakt(wxCommandEvent&) {
    if (m_selectedId == -1) return;
    DbModel* model = DbModel::instance();
    // The contact is read first, for its name in the question and its address id after the contact
    // is gone.
    const Kontakt kontakt = model->getKontakt(m_selectedId);
    if (!kontakt.isValid()) return;
    if (!kwDialogs::ask(this, wxString::Format(wxS("Opravdu smazat kontakt %s?"), kontakt.nazev())))
        return;
    if (!model->deleteKontakt(m_selectedId)) {
        kwDialogs::error(this, wxS("Kontakt se nepodařilo smazat."));
        return;
    }
    // The address goes only after its contact was deleted, and fillList then clears the selection.
    model->deleteAdresa(kontakt.adresaid());
    fillList();
}

// clang-format off
wxBEGIN_EVENT_TABLE(KontaktyDialog, wxDialog)
    EVT_BUTTON(wxID_OK, KontaktyDialog::OnOk)
    EVT_BUTTON(wxID_CANCEL, KontaktyDialog::OnCancel)
    EVT_LIST_ITEM_RIGHT_CLICK(ID_KONTAKTY_LIST, KontaktyDialog::OnItemRightClick)
    EVT_LIST_ITEM_ACTIVATED(ID_KONTAKTY_LIST, KontaktyDialog::OnItemActivated)
    EVT_LIST_ITEM_SELECTED(ID_KONTAKTY_LIST, KontaktyDialog::OnItemSelected)
    EVT_LIST_ITEM_DESELECTED(ID_KONTAKTY_LIST, KontaktyDialog::OnItemDeselected)
    EVT_MENU(ID_KONTAKT_ADD, KontaktyDialog::OnAddKontakt)
    EVT_MENU(ID_KONTAKT_EDIT, KontaktyDialog::OnEditKontakt)
    EVT_MENU(ID_KONTAKT_COPY, KontaktyDialog::OnCopyKontakt)
    EVT_MENU(ID_KONTAKT_DELETE, KontaktyDialog::OnDeleteKontakt)
wxEND_EVENT_TABLE()
