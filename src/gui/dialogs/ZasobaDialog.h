// The card of one stock item: its number, name, unit, warehouse, valuation method, selling
// price and the list of its movements, where receipts and issues are added, changed and
// deleted. The item row exists while the card is open, so that movements can refer to it: a
// new card inserts it at once, a copy comes stored by the opener, and Cancel of either
// deletes it with its movements. A change of the warehouse or method is stored at once.
#pragma once

#include "model/StockRecords.h"

#include <wx/dialog.h>
#include <wx/listctrl.h>

class kwListCtrl;
class kwToolBar;
class wxBoxSizer;
class wxCheckBox;
class wxChoice;
class wxSpinCtrlDouble;
class wxStaticText;
class wxTextCtrl;

enum ZasobaDialogId {
    ID_ZASOBA_SKLAD = 6181,
    ID_ZASOBA_ADD_POHYB = 6182,
    ID_ZASOBA_EDIT_POHYB = 6183,
    ID_ZASOBA_DELETE_POHYB = 6184,
    ID_ZASOBA_POHYBY = 6185,
    ID_ZASOBA_OCENOVANI = 6186,
    ID_ZASOBA_MJ = 6187,
};

class ZasobaDialog : public wxDialog {
public:
    enum Mode { NOVA = 0, UPRAVA = 1, KOPIE = 2 };

    ZasobaDialog();
    // A new item, inserted at once into the first warehouse.
    explicit ZasobaDialog(wxWindow* parent);
    // The stored item (UPRAVA) or the copy the opener has just stored (KOPIE).
    ZasobaDialog(wxWindow* parent, int id, int mode);

    int zasobaId() const { return m_id; }

    void fillPohyby();
    // Shows the stored quantity and value of the item.
    void updateLabels();
    // Whether the selected movement may change: a receipt or issue of its own, dated on or
    // after the day of the item's last stocktaking of the year.
    bool isEditDeleteEnabled() const;
    void enablePohybyTools();

    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnSklad(wxCommandEvent& event);
    void OnOcenovani(wxCommandEvent& event);
    void OnMj(wxCommandEvent& event);
    void OnAddPohyb(wxCommandEvent& event);
    void OnEditPohyb(wxCommandEvent& event);
    void OnDeletePohyb(wxCommandEvent& event);
    void OnPohybRightClick(wxListEvent& event);
    void OnPohybActivated(wxListEvent& event);
    void OnPohybSelected(wxListEvent& event);
    void OnPohybDeselected(wxListEvent& event);

    // The label of a movement's kind as the card lists it.
    static wxString druhPohybu(const Pohybzasob& pohyb);

private:
    void createControls();
    void fillControls();
    void storeOcenovani(int ocenovani);

    int m_id;
    int m_mode;
    long m_selected;
    kwPohybzasobArray m_pohyby;
    bool m_platce;

    wxBoxSizer* m_sizer;
    wxTextCtrl* m_cislo;
    wxTextCtrl* m_nazev;
    wxTextCtrl* m_popis;
    wxTextCtrl* m_mj;
    wxChoice* m_sklad;
    wxChoice* m_ocenovani;
    wxStaticText* m_pocet;
    wxStaticText* m_celkem;
    wxSpinCtrlDouble* m_cenamj;
    wxCheckBox* m_bezdph;
    wxChoice* m_dph;
    kwToolBar* m_toolBar;
    kwListCtrl* m_list;

    wxDECLARE_DYNAMIC_CLASS(ZasobaDialog);
    wxDECLARE_EVENT_TABLE();
};
