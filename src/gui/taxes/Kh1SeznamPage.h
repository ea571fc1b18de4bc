// A list section of the control statement's wizard (A.1 to A.4, B.1, B.2): the section's
// rows built from the period's documents, added, edited and deleted by hand.
#pragma once

#include "model/TaxRecords.h"

#include <wx/wizard.h>

#include <functional>
#include <memory>
#include <vector>

class Dphkh1RadekDialog;
class Dphkh1Wizard;
class kwListCtrl;
class kwToolBar;
class wxBoxSizer;
class wxListEvent;
class wxStaticText;

class Kh1SeznamPage : public wxWizardPageSimple {
public:
    // section: "A1" … "B2"; firstId: the page's five window ids (add, edit, delete, list,
    // reload) start there.
    Kh1SeznamPage(Dphkh1Wizard* wizard, const wxString& section, int firstId);

    // Shows the rows; with reload true first builds them anew from the documents. A read
    // that fails throws wxSQLite3Exception before anything changes, so the page keeps
    // showing the rows it had.
    void fillList(bool reload);
    // The section's rows built from the period's documents; throws wxSQLite3Exception when
    // the firm file cannot answer. The page is not touched.
    kwVetaArray nacti() const;
    // Replaces the rows with these and shows them.
    void setVety(const kwVetaArray& vety);
    size_t getVetyCount() const { return m_vety.GetCount(); }
    // The rows as they go into the statement. Rows of A.3 that name no customer are
    // dropped from the page too, so the list shows what is filed.
    kwVetaArray vety();
    long selectedIndex() const;

    void OnAdd(wxCommandEvent& event);
    void OnEdit(wxCommandEvent& event);
    void OnDelete(wxCommandEvent& event);
    void OnItemRightClick(wxListEvent& event);
    void OnItemActivated(wxListEvent& event);
    void OnReload(wxCommandEvent& event);

    kwListCtrl* list() const { return m_list; }

private:
    struct Column {
        wxString header;
        int width;
        bool right;
        std::function<wxString(const Veta&)> text;
    };

    wxString rowName() const { return "Veta" + m_section; }
    wxString title() const;
    wxString lastHeader() const;
    // The row dialog of the page's section over a copy of the row.
    std::unique_ptr<Dphkh1RadekDialog> rowDialog(const Veta& veta);
    void edit(long index);
    void selectIndex(long index);

    Dphkh1Wizard* m_wizard;
    wxString m_section;
    int m_firstId;
    wxBoxSizer* m_sizer;
    wxStaticText* m_title;
    kwListCtrl* m_list;
    kwToolBar* m_toolbar;
    std::vector<Column> m_columns;
    kwVetaArray m_vety;
};
