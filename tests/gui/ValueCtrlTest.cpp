// The number field: which dialog hears of a key, and how text and value meet in the
// locale's number format.
#include "support/TestSupport.h"

#include "gui/ValueCtrl.h"

#include <wx/numformatter.h>
#include <wx/panel.h>

#include <vector>

namespace {

class RecordingDialog : public wxDialog, public ValueCtrlOwner {
public:
    RecordingDialog() : wxDialog(nullptr, wxID_ANY, "ValueCtrl") {}
    void calculateValues(int id) override { ids.push_back(id); }
    std::vector<int> ids;
};

ValueCtrl* newField(wxWindow* parent, int id, double* value, int precision) {
    return new ValueCtrl(parent, id, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_RIGHT,
                         ValueCtrl::validator(value, precision));
}

// Releases a key in the field; true when the event went on to the field's own handling.
bool releaseKey(ValueCtrl* field) {
    wxKeyEvent event(wxEVT_KEY_UP);
    event.SetId(field->GetId());
    event.SetEventObject(field);
    field->GetEventHandler()->ProcessEvent(event);
    return event.GetSkipped();
}

wxString number(double value, int precision) {
    return wxNumberFormatter::ToString(value, precision, wxNumberFormatter::Style_WithThousandsSep);
}

} // namespace

TEST(ValueCtrlTest, KeyReleaseTellsTheDialogWithTheFieldsIdAndGoesOn) {
    RecordingDialog dialog;
    double direct = 0;
    double nested = 0;
    ValueCtrl* first = newField(&dialog, 6091, &direct, 6);
    // Fields on a panel report to the dialog that holds the panel.
    auto* panel = new wxPanel(&dialog);
    ValueCtrl* second = newField(panel, 6095, &nested, 2);

    EXPECT_TRUE(releaseKey(first));
    EXPECT_TRUE(releaseKey(second));
    EXPECT_TRUE(releaseKey(first));
    EXPECT_EQ(dialog.ids, (std::vector<int>{6091, 6095, 6091}));
}

TEST(ValueCtrlTest, FieldOutsideAnOwningDialogJustTakesTheKey) {
    wxDialog dialog(nullptr, wxID_ANY, wxS("bez vlastníka"));
    double value = 0;
    EXPECT_TRUE(releaseKey(newField(&dialog, 6094, &value, 2)));
}

TEST(ValueCtrlTest, ReadingParsesTheLocalesNumbers) {
    const wxString comma(wxNumberFormatter::GetDecimalSeparator());
    struct Case {
        const char* what;
        wxString text;
        bool read;
        double value;
    };
    const Case cases[] = {
        {"with thousands", number(1234567.5, 2), true, 1234567.5},
        {"plain", "25" + comma + "5", true, 25.5},
        {"negative", "-3" + comma + "25", true, -3.25},
        {"integer", "100", true, 100},
        // An emptied field is zero, not the number it showed before.
        {"empty", "", true, 0},
        {"blanks", "  ", true, 0},
        {"no number", "abc", false, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wxDialog dialog(nullptr, wxID_ANY, "ValueCtrl");
        double value = 7;
        ValueCtrl* field = newField(&dialog, wxID_ANY, &value, 2);
        field->ChangeValue(c.text);
        EXPECT_EQ(field->readValue(), c.read);
        EXPECT_DOUBLE_EQ(value, c.value);
        // Reading never rewrites what the user typed.
        EXPECT_EQ(field->GetValue(), c.text);
    }
}

TEST(ValueCtrlTest, ShownValueHasTheFieldsDecimalsAndReadsBack) {
    struct Case {
        int precision;
        double value;
        double shown;
    };
    const Case cases[] = {
        {2, 2550, 2550},
        {2, 3.921568, 3.92},
        {6, 25.5, 25.5},
        {6, 0.152341234, 0.152341},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        wxDialog dialog(nullptr, wxID_ANY, "ValueCtrl");
        double value = c.value;
        ValueCtrl* field = newField(&dialog, wxID_ANY, &value, c.precision);
        field->showValue();
        EXPECT_EQ(field->GetValue(), number(c.shown, c.precision));
        ASSERT_TRUE(field->readValue());
        EXPECT_NEAR(value, c.shown, 1e-9);
    }
}
