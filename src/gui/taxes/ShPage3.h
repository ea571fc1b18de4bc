// Third page of the EC sales list wizard: the rows, built from the period's documents
// (grouped by customer and kind of supply) and edited by the user. A follow-up list
// starts with the rows of the list it corrects, marked as cancelled.
#pragma once

#include "model/DocumentRecords.h"
#include "model/TaxRecords.h"

#include <wx/wizard.h>

class DphshWizard;
class kwToolBar;
class wxListCtrl;
class wxListEvent;

class ShPage3 : public wxWizardPageSimple {
public:
    explicit ShPage3(wxWizard* parent);

    // With reload the rows are built afresh first; false (the user told, the rows and the
    // list kept as they were) when the documents or a follow-up list's corrected list
    // cannot be read.
    bool fillList(bool reload);
    bool fillVety();
    // Each row's summed bases become its value in whole CZK, rounded up; the working sum
    // is emptied so that it never reaches the file.
    void finishVety();
    bool hasVetaR(const wxString& dic, int kod) const;
    size_t vetaRIndex(const wxString& dic, int kod) const;
    void addVetaR(const wxString& dic, int kod, double hodnota);
    void editVetaR(const wxString& dic, int kod, double hodnota);
    long selectedIndex() const;
    kwVetaArray vetyR() const { return m_vety; }
    bool someVetyR() const { return !m_vety.IsEmpty(); }
    int obdobi() const { return m_obdobi; }
    int mesic() const { return m_mesic; }
    int ctvrtleti() const { return m_ctvrtleti; }
    int rok() const { return m_rok; }
    wxListCtrl* list() const { return m_list; }

    void OnAdd(wxCommandEvent& event);
    void OnEdit(wxCommandEvent& event);
    void OnDelete(wxCommandEvent& event);
    void OnItemRightClick(wxListEvent& event);
    void OnItemActivated(wxListEvent& event);
    void OnReload(wxCommandEvent& event);

private:
    // The documents of one kind of supply summed into the rows, one row per customer.
    void addVetyForDoklady(int kod, const kwDphDokladArray& doklady);
    void editRow(long index);

    DphshWizard* m_wizard;
    wxBoxSizer* m_sizer;
    wxListCtrl* m_list;
    kwToolBar* m_toolBar;
    kwVetaArray m_vety;
    int m_obdobi = 1;
    int m_mesic = 0;
    int m_ctvrtleti = 0;
    int m_rok = 0;

    wxDECLARE_EVENT_TABLE();
};
