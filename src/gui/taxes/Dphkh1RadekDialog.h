// The editor of one row of a control statement's list section (A.1 to A.4, B.1, B.2): one
// field per value the row carries, the row's own attribute list kept as it came.
#pragma once

#include "gui/ValueCtrl.h"
#include "model/TaxRecords.h"

#include <wx/dialog.h>

#include <map>
#include <vector>

class wxCheckBox;
class wxChoice;
class wxDatePickerCtrl;
class wxTextCtrl;

class Dphkh1RadekDialog : public wxDialog, public ValueCtrlOwner {
public:
    // year: the calendar year whose VAT rates give the tax of a base typed in; newLayout
    // chooses the correction-mark texts of rows of periods after September 2019.
    Dphkh1RadekDialog(wxWindow* parent, const Veta& veta, int year, bool newLayout);

    // The row as the dialog holds it: after OK with the values entered.
    Veta veta() const { return m_veta; }

    void calculateValues(int id) override;
    void OnOk(wxCommandEvent& event);

private:
    struct Field {
        wxString name;
        wxTextCtrl* text = nullptr;
        ValueCtrl* value = nullptr;
        wxDatePickerCtrl* date = nullptr;
        wxChoice* choice = nullptr;
        wxCheckBox* check = nullptr;
        wxArrayString codes; // the value of each entry of choice
    };

    void addField(class wxGridBagSizer* grid, int row, const Atribut& atribut);
    Field* field(const wxString& name);
    bool validate();
    void store();

    Veta m_veta;
    int m_year;
    bool m_newLayout;
    std::vector<Field> m_fields;
    // Each amount field binds its validator to one of these; std::map keeps them in place.
    std::map<wxString, double> m_amounts;
};
