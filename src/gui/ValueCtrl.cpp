/*
 * Implements the number field and its validator. The field finds the dialog it reports to once, at
 * construction, and calls it on every key release. The validator writes the bound double with
 * kwutils::czechNumber and reads text back with kwCastka::read. readValue and showValue let a
 * dialog move the value whenever it needs to, not only through the wxWidgets transfer calls.
 * readValue treats a blank field as zero by parsing a temporary "0".
 */
#include "gui/ValueCtrl.h"

#include "kwutils.h"
#include "model/kwCastka.h"

#include <wx/numformatter.h>

namespace {

// Walks up the parent chain and stops after the first top-level window, so a field never reports
// to a window outside its own dialog. Gives nullptr when no window on the way implements
// ValueCtrlOwner.
ValueCtrlOwner* findOwner(wxWindow* window) {
    for (; window; window = window->GetParent()) {
        if (auto* owner = dynamic_cast<ValueCtrlOwner*>(window)) return owner;
        if (window->IsTopLevel()) break;
    }
    return nullptr;
}

} // namespace

// The owner is looked up only here, from the parent given at construction, and is kept for the
// field's lifetime.
ValueCtrl::ValueCtrl(wxWindow* parent, int id, const wxString& value, const wxPoint& pos,
                     const wxSize& size, int style, const wxValidator& validator)
    : wxTextCtrl(parent, id, value, pos, size, style, validator), m_owner(findOwner(parent)) {}

ValueCtrl::Validator::Validator(double* value, int precision)
    : wxFloatingPointValidator<double>(precision, value, wxNUM_VAL_THOUSANDS_SEPARATOR),
      m_decimals(precision) {}

wxObject* ValueCtrl::Validator::Clone() const { return new Validator(*this); }

// With no bound value there is nothing to show, and that counts as success.
bool ValueCtrl::Validator::TransferToWindow() {
    if (!m_value) return true;
    wxTextEntry* const entry = GetTextEntry();
    if (!entry) return false;
    entry->SetValue(kwutils::czechNumber(*m_value, m_decimals));
    return true;
}

bool ValueCtrl::Validator::TransferFromWindow() {
    if (!m_value) return true;
    const wxTextEntry* const entry = GetTextEntry();
    return entry && kwCastka::read(entry->GetValue(), *m_value);
}

wxString ValueCtrl::Validator::NormalizeString(const wxString& text) const {
    double value = 0;
    return kwCastka::read(text, value) ? kwutils::czechNumber(value, m_decimals) : text;
}

// Example, taking the blank as a group blank: text "1 234,5", pos 6 and key '6'. The blank is
// dropped, so at becomes 5 and bare becomes "1234.5". After the insert, bare is "1234.65": the
// point is at 4 and 7-4-1 = 2 digits follow it. So the key is accepted with 2 decimals and refused
// with 1.
bool ValueCtrl::Validator::IsCharOk(const wxString& text, int pos, wxChar ch) const {
    auto plain = [](wxUniChar c) {
        return c == ',' || c == '.' || c == wxNumberFormatter::GetDecimalSeparator()
                   ? wxUniChar('.')
                   : c;
    };
    // The text as digits, a sign and a point; pos moved past the blanks it loses.
    wxString bare;
    int at = 0;
    for (size_t i = 0; i < text.length(); ++i) {
        if (kwCastka::isGroupBlank(text[i])) continue;
        if (static_cast<int>(i) < pos) ++at;
        bare += plain(text[i]);
    }
    const wxUniChar key = plain(ch);
    const bool signed_ = bare.StartsWith("-") || bare.StartsWith("+");
    // A minus is taken only as the first character, only when there is no sign yet, and only if
    // negatives are allowed. A leading '+' also counts as a sign.
    if (key == '-') return CanBeNegative() && at == 0 && !signed_;
    // A comma or point is taken only when the field has decimals, only once, and never in front of
    // an existing sign.
    if (key == '.') return m_decimals > 0 && bare.Find('.') == wxNOT_FOUND && !(at == 0 && signed_);
    if (key < '0' || key > '9') return false;
    // A digit in front of the sign makes no number.
    if (at == 0 && signed_) return false;
    // The digit is tried in place and is refused when more than m_decimals digits would follow the
    // point.
    bare.insert(static_cast<size_t>(at), key);
    const int point = bare.Find('.');
    return point == wxNOT_FOUND || static_cast<int>(bare.length()) - point - 1 <= m_decimals;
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
    // ChangeValue sends no text event, so putting the typed text back leaves the field as the user
    // left it, blank.
    ChangeValue(typed);
    return read;
}

void ValueCtrl::showValue() {
    if (wxValidator* validator = GetValidator()) validator->TransferToWindow();
}

// Every released key asks for a recalculation, including keys that change nothing, with the
// field's id as the event id. Skip lets the text control go on handling the key.
void ValueCtrl::OnKeyUp(wxKeyEvent& event) {
    if (m_owner) m_owner->calculateValues(event.GetId());
    event.Skip();
}

// clang-format off
wxBEGIN_EVENT_TABLE(ValueCtrl, wxTextCtrl)
    EVT_KEY_UP(ValueCtrl::OnKeyUp)
wxEND_EVENT_TABLE()
