#include "gui/ValueCtrl.h"

#include "model/kwCastka.h"

namespace {

ValueCtrlOwner* findOwner(wxWindow* window) {
    for (; window; window = window->GetParent()) {
        if (auto* owner = dynamic_cast<ValueCtrlOwner*>(window)) return owner;
        if (window->IsTopLevel()) break;
    }
    return nullptr;
}

} // namespace

ValueCtrl::ValueCtrl(wxWindow* parent, int id, const wxString& value, const wxPoint& pos,
                     const wxSize& size, int style, const wxValidator& validator)
    : wxTextCtrl(parent, id, value, pos, size, style, validator), m_owner(findOwner(parent)) {}

ValueCtrl::Validator::Validator(double* value, int precision)
    : wxFloatingPointValidator<double>(precision, value, wxNUM_VAL_THOUSANDS_SEPARATOR) {}

wxObject* ValueCtrl::Validator::Clone() const { return new Validator(*this); }

bool ValueCtrl::Validator::TransferFromWindow() {
    if (!m_value) return true;
    const wxTextEntry* const entry = GetTextEntry();
    return entry && kwCastka::read(entry->GetValue(), *m_value);
}

wxString ValueCtrl::Validator::NormalizeString(const wxString& text) const {
    double value = 0;
    return kwCastka::read(text, value) ? ToString(value) : text;
}

ValueCtrl::Validator ValueCtrl::validator(double* value, int precision) {
    return Validator(value, precision);
}

bool ValueCtrl::readValue() {
    wxValidator* validator = GetValidator();
    if (!validator) return false;
    const wxString typed = GetValue();
    if (!typed.Strip(wxString::both).IsEmpty()) return validator->TransferFromWindow();
    // The validator refuses an empty text and would keep the number the field showed before.
    ChangeValue("0");
    const bool read = validator->TransferFromWindow();
    ChangeValue(typed);
    return read;
}

void ValueCtrl::showValue() {
    if (wxValidator* validator = GetValidator()) validator->TransferToWindow();
}

void ValueCtrl::OnKeyUp(wxKeyEvent& event) {
    if (m_owner) m_owner->calculateValues(event.GetId());
    event.Skip();
}

// clang-format off
wxBEGIN_EVENT_TABLE(ValueCtrl, wxTextCtrl)
    EVT_KEY_UP(ValueCtrl::OnKeyUp)
wxEND_EVENT_TABLE()
