/*
 * Lets the user choose one stock item from a tree of warehouses and their items, while an HtmlPage
 * beside the tree describes the selected node. For items, the page is computed for the date given
 * to the constructor. Vybrat is enabled only while an item node is selected. After OK the caller
 * reads the choice through zasobaId.
 */
#include "gui/dialogs/ZasobyDialog.h"

#include "gui/dialogs/HtmlPage.h"
#include "gui/kwDialogs.h"
#include "model/DbModel.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/splitter.h>

wxIMPLEMENT_DYNAMIC_CLASS(ZasobyDialog, wxDialog);

ZasobyDialog::ZasobyDialog()
    : m_sizer(nullptr), m_tree(nullptr), m_page(nullptr), m_vybrat(nullptr) {}

ZasobyDialog::ZasobyDialog(wxWindow* parent, const wxDateTime& datum) : ZasobyDialog() {
    Create(parent, wxID_ANY, wxS("Seznam zásob"), wxDefaultPosition, wxDefaultSize,
           wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    // The date is stored before the tree is built and is passed with every item shown in the pane.
    m_datum = datum;
    createControls();
    SetSizer(m_sizer);
    m_sizer->Fit(this);
    m_sizer->SetSizeHints(this);
}

void ZasobyDialog::createControls() {
    DbModel* model = DbModel::instance();
    m_sizer = new wxBoxSizer(wxVERTICAL);
    auto* splitter =
        new wxSplitterWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_3D, "splitter");
    m_tree = new wxTreeCtrl(splitter, ID_ZASOBY_TREE, wxDefaultPosition, wxSize(150, 300),
                            wxTR_HAS_BUTTONS | wxTR_NO_LINES | wxTR_SINGLE);
    // Every node carries SkladZasobaItemData. The root (warehouse id -1) and the warehouses carry
    // true and their warehouse id; items carry false and their item id. OnTreeChanged and zasobaId
    // read these values back.
    const wxTreeItemId root =
        m_tree->AddRoot(wxS("Sklady"), -1, -1, new SkladZasobaItemData(true, -1, -1));
    m_tree->SetFocus();
    const kwSkladArray sklady = model->sklady();
    for (size_t i = 0; i < sklady.GetCount(); ++i) {
        const wxTreeItemId uzel = m_tree->AppendItem(
            root, sklady[i].nazev(), -1, -1, new SkladZasobaItemData(true, sklady[i].id(), -1));
        const kwZasobaArray zasoby = model->zasobyBySkladId(sklady[i].id());
        for (size_t j = 0; j < zasoby.GetCount(); ++j)
            m_tree->AppendItem(uzel, zasoby[j].nazev(), -1, -1,
                               new SkladZasobaItemData(false, -1, zasoby[j].id()));
    }
    m_tree->Expand(root);
    // Any change event raised here finds no pane yet, so the pane starts empty.
    m_tree->SelectItem(root);

    m_page = new HtmlPage(splitter);
    splitter->SplitVertically(m_tree, m_page, 0);
    m_sizer->Add(splitter, 1, wxEXPAND | wxALL, 5);

    m_sizer->Add(kwDialogs::okCancelButtons(this, wxS("Vybrat")), 0,
                 wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    // Vybrat starts disabled because the selected root counts as a warehouse node.
    m_vybrat = dynamic_cast<wxButton*>(FindWindow(wxID_OK));
    m_vybrat->Disable();
}

// Returns -1 before the tree exists, with nothing selected, or on the root or a warehouse;
// otherwise it returns the item's id.
int ZasobyDialog::zasobaId() const {
    if (!m_tree) return -1;
    const wxTreeItemId item = m_tree->GetSelection();
    if (!item.IsOk()) return -1;
    const auto* data = dynamic_cast<SkladZasobaItemData*>(m_tree->GetItemData(item));
    if (!data || data->sklad()) return -1;
    return data->zasobaid();
}

void ZasobyDialog::OnOk(wxCommandEvent&) {
    // A press with no item chosen is ignored and the dialog stays open.
    if (zasobaId() != -1) kwDialogs::end(this, wxID_OK);
}

void ZasobyDialog::OnCancel(wxCommandEvent&) { kwDialogs::end(this, wxID_CANCEL); }

void ZasobyDialog::OnTreeChanged(wxTreeEvent& event) {
    // Selecting the root while the dialog is built comes before the pane and the button.
    if (!m_page || !m_vybrat) return;
    const wxTreeItemId item = event.GetItem();
    if (!item.IsOk()) return;
    const auto* data = dynamic_cast<SkladZasobaItemData*>(m_tree->GetItemData(item));
    if (!data) return;
    // Warehouse nodes, the root included, show the warehouse and disable Vybrat; item nodes show
    // the item at m_datum and enable it.
    if (data->sklad()) {
        m_page->updateSklad(data->skladid());
        m_vybrat->Disable();
    } else {
        m_page->updateZasoba(data->zasobaid(), m_datum);
        m_vybrat->Enable();
    }
}

// clang-format off
wxBEGIN_EVENT_TABLE(ZasobyDialog, wxDialog)
    EVT_BUTTON(wxID_OK, ZasobyDialog::OnOk)
    EVT_BUTTON(wxID_CANCEL, ZasobyDialog::OnCancel)
    EVT_TREE_SEL_CHANGED(ID_ZASOBY_TREE, ZasobyDialog::OnTreeChanged)
wxEND_EVENT_TABLE()
