// The stock picker of an invoice's stock line: a tree of the warehouses with their items and
// a pane with the chosen node's data; only an item can be chosen. It writes nothing.
#pragma once

#include <wx/datetime.h>
#include <wx/dialog.h>
#include <wx/treectrl.h>

class HtmlPage;
class wxBoxSizer;
class wxButton;

enum ZasobyDialogId {
    ID_ZASOBY_TREE = 6188,
};

// The data of a tree node: the root and the warehouses have the warehouse flag.
class SkladZasobaItemData : public wxTreeItemData {
public:
    SkladZasobaItemData(bool sklad, int skladid, int zasobaid)
        : m_sklad(sklad), m_skladid(skladid), m_zasobaid(zasobaid) {}

    bool sklad() const { return m_sklad; }
    int skladid() const { return m_skladid; }
    int zasobaid() const { return m_zasobaid; }

private:
    bool m_sklad;
    int m_skladid;
    int m_zasobaid;
};

class ZasobyDialog : public wxDialog {
public:
    ZasobyDialog();
    // datum: the moment whose stock the pane shows.
    ZasobyDialog(wxWindow* parent, const wxDateTime& datum);

    // The chosen stock item; -1 when the selected node is none.
    int zasobaId() const;

    wxTreeCtrl* tree() const { return m_tree; }
    HtmlPage* page() const { return m_page; }

    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnTreeChanged(wxTreeEvent& event);

private:
    void createControls();

    wxBoxSizer* m_sizer;
    wxTreeCtrl* m_tree;
    HtmlPage* m_page;
    wxButton* m_vybrat;
    wxDateTime m_datum;

    wxDECLARE_DYNAMIC_CLASS(ZasobyDialog);
    wxDECLARE_EVENT_TABLE();
};
