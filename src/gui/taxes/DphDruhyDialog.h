// The VAT kinds ("Členění DPH"): managed from the main window, where a kind is switched
// between offered and withdrawn, or picked for the document being edited, where only the
// kinds offered for the document's side are listed. Either way a kind is listed only when
// it is valid on the dialog's date.
#pragma once

#include "model/DocumentRecords.h"
#include "model/Filter.h"

#include <wx/datetime.h>
#include <wx/dialog.h>
#include <wx/listctrl.h>

#include <memory>

class kwListCtrl;
class kwToolBar;
class wxBoxSizer;
class SortHeader;

enum DphDruhyDialogId {
    ID_DPHDRUHY_LIST = 6160,
    ID_DPHDRUHY_NABIZET = 6161,
    ID_DPHDRUHY_FILTER = 6162,
    ID_DPHDRUHY_FILTER_CLEAR = 6163,
};

class DphDruhyDialog : public wxDialog {
public:
    // Which kinds the list holds while no filter is on.
    enum DType { Vsechny = 0, NabizenePrijem = 1, NabizeneVydaj = 2 };

    DphDruhyDialog();
    // pick: choose a kind valid on datum; otherwise manage all kinds valid on the program's date.
    DphDruhyDialog(wxWindow* parent, bool pick, DType type, const wxDateTime& datum);
    ~DphDruhyDialog() override;

    // The kind of the selected row; -1 when none, which a picker must check.
    long selectedID() const { return m_selectedId; }
    // The kinds shown, in row order.
    const kwDphDruhArray& shown() const { return m_shown; }
    kwListCtrl* list() const { return m_list; }

    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnItemRightClick(wxListEvent& event);
    void OnItemActivated(wxListEvent& event);
    void OnItemSelected(wxListEvent& event);
    void OnItemDeselected(wxListEvent& event);
    void OnColumnClick(wxListEvent& event);
    void OnEnableDphDruh(wxCommandEvent& event);
    void OnFilter(wxCommandEvent& event);
    void OnFilterClear(wxCommandEvent& event);

    // The filter dialog's answer, applied as OnFilter does (tests drive it directly).
    void applyFilter(bool accepted, const kwFilterArray& filters);
    int sortColumn() const;
    bool ascending() const;
    bool filterOn() const { return m_filterOn; }
    const kwFilterArray& filters() const { return m_filters; }

private:
    void fillList();
    // False, with the user told, when the firm file could not be read.
    bool getData();
    bool matches(const DphDruh& druh) const;
    void setSelectedId(long row);
    void markHeaders(bool on);
    int columnCount() const;

    kwToolBar* m_toolBar;
    bool m_pick;
    DType m_type;
    wxBoxSizer* m_sizer;
    kwListCtrl* m_list;
    // The sort column and direction, and the arrow that shows them.
    std::unique_ptr<SortHeader> m_header;
    long m_selectedId;
    wxDateTime m_datum;
    kwDphDruhArray m_druhy;
    // The kinds valid on the date, one per row.
    kwDphDruhArray m_shown;
    bool m_filterOn;
    kwFilterArray m_filters;

    wxDECLARE_DYNAMIC_CLASS(DphDruhyDialog);
    wxDECLARE_EVENT_TABLE();
};
