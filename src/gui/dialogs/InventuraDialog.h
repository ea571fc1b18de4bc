// The stocktaking of one warehouse: for each of its items the quantity in the books at the
// stocktaking's moment and the quantity counted. OK stores the stocktaking, its lines and
// the movements that take each item to what was counted, all at once. A stored stocktaking
// keeps its warehouse and moment; its number, texts and counted quantities change.
#pragma once

#include <wx/datetime.h>
#include <wx/dialog.h>

class wxBoxSizer;
class wxChoice;
class wxDateEvent;
class wxDatePickerCtrl;
class wxGrid;
class wxTextCtrl;
class wxTimePickerCtrl;

enum InventuraDialogId {
    ID_INVENTURA_SKLAD = 6190,
    ID_INVENTURA_DATUM = 6191,
    ID_INVENTURA_CAS = 6192,
};

class InventuraDialog : public wxDialog {
public:
    enum Column { COL_CISLO, COL_ZASOBA, COL_EVIDOVANO, COL_ZJISTENO };

    InventuraDialog();
    // A new stocktaking.
    explicit InventuraDialog(wxWindow* parent);
    // The stored stocktaking (edit true).
    InventuraDialog(wxWindow* parent, int id, bool edit);

    // The stocktaking's moment as the two pickers show it.
    wxDateTime getDatum() const;

    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnSklad(wxCommandEvent& event);
    void OnDatum(wxDateEvent& event);
    void OnCas(wxDateEvent& event);

private:
    void createControls();
    void fillControls();
    void fillTable();
    void setDatumRange();
    int selectedSkladId() const;
    void setQuantity(int row, int col, double value);
    // Reads the counted quantity of the row; false after telling the user that it is not a
    // number or is negative.
    bool readZjisteno(int row, double& value);

    int m_id;
    bool m_edit;
    wxBoxSizer* m_sizer;
    wxTextCtrl* m_provedl;
    wxTextCtrl* m_popis;
    wxTextCtrl* m_cislo;
    wxChoice* m_sklad;
    wxDatePickerCtrl* m_datum;
    wxTimePickerCtrl* m_cas;
    wxGrid* m_grid;

    wxDECLARE_DYNAMIC_CLASS(InventuraDialog);
    wxDECLARE_EVENT_TABLE();
};
