// What the editors of one row of a control statement's list section share: the row copy,
// the form grid of labelled fields, the OK/Cancel row, the refusal of an empty field and
// the three-rate block (base and tax at the basic, first and second reduced VAT rate).
// Each section's dialog adds its own fields and decides what its OK writes.
#pragma once

#include "model/TaxRecords.h"

#include <wx/dialog.h>

class wxBoxSizer;
class wxChoice;
class wxDatePickerCtrl;
class wxGridBagSizer;
class wxSpinCtrlDouble;
class wxSpinDoubleEvent;
class wxStaticText;
class wxTextCtrl;
class wxValidator;

class Dphkh1RadekDialog : public wxDialog {
public:
    // The row as the dialog holds it: after OK with the values entered, after Cancel as it
    // came.
    Veta veta() const { return m_veta; }

    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnZaklad1(wxSpinDoubleEvent& event);
    void OnZaklad2(wxSpinDoubleEvent& event);
    void OnZaklad3(wxSpinDoubleEvent& event);

protected:
    // For the toolkit's dynamic creation: no window, an empty row, year -1.
    Dphkh1RadekDialog();
    // section: "A2", "B1", ...; titles the dialog "Upravit řádek A2".
    Dphkh1RadekDialog(wxWindow* parent, const wxString& section, const Veta& veta, int year);

    // The checks of OK in their order: false after the first failure was shown with the
    // focus on its field. Nothing is written before all pass.
    virtual bool check() = 0;
    // Writes the entered values into the row; false when a value could not be had (the
    // user has been told), and the row is then put back as it was.
    virtual bool store() = 0;

    // Fields of the form, one grid row each, in the order of the calls. Each field is
    // filled from the attribute of the same name and named after it.
    wxTextCtrl* addText(const wxString& label, const char* atribut, int maxLength,
                        const wxValidator* validator = nullptr);
    // A drop-down picker with the century: today, or the attribute's date when it has one.
    wxDatePickerCtrl* addDate(const wxString& label, const char* atribut);
    // The codes of the subject of supply of the VAT kinds, the row's code selected; a row
    // without a code gets the first.
    wxChoice* addKodPredmetu(const wxString& label);
    // A control in column 1 stretched to the column, its label in column 0.
    void addField(const wxString& label, wxWindow* control);
    // A control in column 1 (label in column 0 unless empty), centred, not stretched.
    void addNarrow(const wxString& label, wxWindow* control);
    // A control across both columns.
    void addSpanning(wxWindow* control, int column = 0);
    // The three-rate block. firstId: the window id of base 1 (2 and 3 follow);
    // negative: bases may go below zero. factor multiplies the stored amounts on the way
    // into the fields (-1 shows a correction row's negative amounts as entered).
    void addSazby(int firstId, bool negative, double factor = 1.0);
    // OK and Cancel under the grid; fits the dialog to its content.
    void finish();

    // The empty field is refused with the message; false when it was.
    bool notEmpty(wxTextCtrl* field, const wxString& message);
    // A DIČ of the domestic rows is digits only, without the country code.
    bool digitsOnly(wxTextCtrl* field, const wxString& what);
    // The code of the subject of supply must be chosen: the filing cannot go without it.
    bool kodChosen(wxChoice* choice);
    void storeText(const char* atribut, wxTextCtrl* field);
    void storeDate(const char* atribut, wxDatePickerCtrl* picker);
    void storeKodPredmetu(wxChoice* choice);
    // Bases as numbers and taxes as the labels show them (taxes of rows never touched stay
    // empty).
    void storeSazbyAsShown();
    // Bases and taxes computed afresh from the bases and the year's rates, multiplied by
    // the sign; a zero base stores 0.00 for both. False (nothing written) when a rate
    // cannot be read: the user has been told.
    bool storeSazbyComputed(double sign);

    static wxString amountText(double value);

    Veta m_veta;
    int m_year = -1;
    wxBoxSizer* m_sizer = nullptr;
    wxGridBagSizer* m_grid = nullptr;
    wxSpinCtrlDouble* m_zaklad[3] = {};
    wxStaticText* m_dan[3] = {};
    // The tax each label shows, as the row stores it ("210.00"), or empty.
    wxString m_danText[3];

private:
    void zmenaZakladu(int sloupec);
    // The rate, or -1 after telling the user that the year has none (always, or only the
    // first time in this dialog).
    int sazbaOrTell(int sloupec, bool always);
    int m_gridRow = 0;
    bool m_rateToldOnce = false;

    wxDECLARE_ABSTRACT_CLASS(Dphkh1RadekDialog);
};
