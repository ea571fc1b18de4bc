// A number field of the document dialogs (amounts, rates): a right-aligned text field whose
// value travels through a floating-point validator, and which tells its dialog after every
// key so that the dialog can recompute the numbers that depend on it.
#pragma once

#include <wx/textctrl.h>
#include <wx/valnum.h>

// The dialog a ValueCtrl reports to: the first window up its parent chain that is one.
class ValueCtrlOwner {
public:
    // id: the window id of the field in which a key was released.
    virtual void calculateValues(int id) = 0;

protected:
    ~ValueCtrlOwner() = default;
};

class ValueCtrl : public wxTextCtrl {
public:
    ValueCtrl(wxWindow* parent, int id, const wxString& value, const wxPoint& pos,
              const wxSize& size, int style, const wxValidator& validator);

    // The validator of a number with the given count of decimals, thousands separated.
    static wxFloatingPointValidator<double> validator(double* value, int precision);

    // Parses the text into the bound value; an empty field is zero. Text that is no number
    // leaves the value as it was and gives false.
    bool readValue();
    // Shows the bound value.
    void showValue();

    void OnKeyUp(wxKeyEvent& event);

private:
    ValueCtrlOwner* m_owner;

    wxDECLARE_EVENT_TABLE();
};
