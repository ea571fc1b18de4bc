// A number field of the document dialogs (amounts, rates): a right-aligned text field whose
// value travels through a floating-point validator, and which tells its dialog after every
// key so that the dialog can recompute the numbers that depend on it. Its text is read by
// the rule of amounts (kwCastka); the dialog's OK refuses a text the rule does not take
// (kwAmountEntry).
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
    // Shows the bound value as every label shows numbers (kwutils::czechNumber with the
    // field's decimals), whatever the process locale, and reads the text back by the rule
    // of amounts.
    class Validator : public wxFloatingPointValidator<double> {
    public:
        Validator(double* value, int precision);
        wxObject* Clone() const override;
        bool TransferToWindow() override;
        // False, the value left alone, for a text that is no amount.
        bool TransferFromWindow() override;

    private:
        // When the field loses the focus, an amount is shown in the field's form; any
        // other text stays as typed, for OK to name it.
        wxString NormalizeString(const wxString& text) const override;
        // A key is judged on the text without its group blanks and with the locale's
        // decimal separator, so that a shown number takes keys under any locale and a
        // comma or a point both start the decimals.
        bool IsCharOk(const wxString& text, int pos, wxChar ch) const override;

        int m_decimals;
    };

    ValueCtrl(wxWindow* parent, int id, const wxString& value, const wxPoint& pos,
              const wxSize& size, int style, const wxValidator& validator);

    // The validator of a number with the given count of decimals.
    static Validator validator(double* value, int precision);

    // Parses the text into the bound value; an empty field is zero. Text that is no amount
    // (kwCastka) leaves the value as it was and gives false.
    bool readValue();
    // Shows the bound value.
    void showValue();

    void OnKeyUp(wxKeyEvent& event);

private:
    ValueCtrlOwner* m_owner;

    wxDECLARE_EVENT_TABLE();
};
