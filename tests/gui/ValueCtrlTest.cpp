// The number field: which dialog hears of a key, how text and value meet in the
// locale's number format, and which typed texts its dialog's OK refuses.
#include "support/TestSupport.h"

#include "gui/AmountEntry.h"
#include "gui/ValueCtrl.h"
#include "gui/kwDialogs.h"
#include "kwutils.h"
#include "model/kwModelUtils.h"

#include <wx/numformatter.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include <cmath>
#include <limits>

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

wxString number(double value, int precision) { return kwutils::czechNumber(value, precision); }

// Sends a typed character to the field at its insertion point; true when the field
// takes it (the validator lets the key through).
bool typeKey(ValueCtrl* field, wxChar key) {
    wxKeyEvent event(wxEVT_CHAR);
    event.m_uniChar = key;
    event.m_keyCode = key;
    event.SetId(field->GetId());
    event.SetEventObject(field);
    field->GetEventHandler()->ProcessEvent(event);
    return event.GetSkipped();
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

// The field shows what the labels show (kwutils::czechNumber: a decimal comma and thousands
// set apart by a no-break space) whether the process runs under the C locale or the Czech
// one, whose own forms are a point and a narrow space; what it shows reads back.
TEST(ValueCtrlTest, ShowsTheOneFormUnderEveryLocale) {
    const wxString nbsp(wxUniChar(0x00A0));
    struct Case {
        int precision;
        double value;
        wxString shown;
    };
    const Case cases[] = {
        {2, 12345.5, "12" + nbsp + "345,50"},
        {2, 148146.0, "148" + nbsp + "146,00"},
        {2, -1234567.891, "-1" + nbsp + "234" + nbsp + "567,89"},
        {2, -0.001, "0,00"},
        {2, 999.99, "999,99"},
        {3, 1234.5, "1" + nbsp + "234,500"},
        {6, 25.5, "25,500000"},
    };
    for (const char* locale : {"C", "cs_CZ.UTF-8"}) {
        ProcessLocale running(locale);
        ASSERT_TRUE(running.active()) << locale;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(locale) + " " + c.shown.utf8_string());
            wxDialog dialog(nullptr, wxID_ANY, "ValueCtrl");
            double value = c.value;
            ValueCtrl* field = newField(&dialog, wxID_ANY, &value, c.precision);
            field->showValue();
            EXPECT_EQ(field->GetValue(), c.shown);
            EXPECT_EQ(field->GetValue(), kwutils::czechNumber(c.value, c.precision));
            value = 7;
            ASSERT_TRUE(field->readValue());
            EXPECT_NEAR(value, readBackNumber(c.shown), 1e-9);
            // A typed number takes the same form when the focus leaves the field.
            field->ChangeValue(wxString::FromCDouble(c.value, c.precision));
            amounts::leave(field);
            EXPECT_EQ(field->GetValue(), c.shown);
        }
    }
}

// Keys typed into a shown number are judged on the number, not on its group blanks: digits
// go in up to the field's decimals, one decimal comma or point, and a minus in front.
TEST(ValueCtrlTest, TakesKeysIntoAShownNumberUnderEveryLocale) {
    struct Case {
        const char* shown; // "_" stands for the no-break space
        long at;           // the insertion point; -1 for the end
        wxChar key;
        bool taken;
    };
    const Case cases[] = {
        {"12_345", -1, '7', true},    {"1_234_567", 2, '7', true},
        {"12_345,5", -1, '7', true},  {"12_345,50", -1, '7', false},
        {"12_345,50", 1, '7', true},  {"12_345", -1, ',', true},
        {"12_345", -1, '.', true},    {"12_345,50", 3, ',', false},
        {"12_345,50", 3, '.', false}, {"12_345", -1, 'a', false},
        {"12_345", -1, ' ', false},   {"12_345", 0, '-', true},
        {"-12_345", 0, '-', false},   {"12_345", 3, '-', false},
        {"-12_345", 0, '5', false},   {"", 0, '5', true},
    };
    for (const char* locale : {"C", "cs_CZ.UTF-8"}) {
        ProcessLocale running(locale);
        ASSERT_TRUE(running.active()) << locale;
        for (const Case& c : cases) {
            wxString shown(c.shown);
            shown.Replace("_", wxString(wxUniChar(0x00A0)));
            SCOPED_TRACE(std::string(locale) + " \"" + c.shown + "\" at " + std::to_string(c.at) +
                         " key " + char(c.key));
            wxDialog dialog(nullptr, wxID_ANY, "ValueCtrl");
            double value = 0;
            ValueCtrl* field = newField(&dialog, wxID_ANY, &value, 2);
            field->ChangeValue(shown);
            if (c.at < 0)
                field->SetInsertionPointEnd();
            else
                field->SetInsertionPoint(c.at);
            EXPECT_EQ(typeKey(field, c.key), c.taken);
        }
    }
}

namespace {

// A form with one amount field and the program's OK button; its own OK handler counts
// the presses that reach it and reads the field.
class AmountForm : public wxDialog {
public:
    AmountForm() : wxDialog(nullptr, wxID_ANY, wxS("Částka")) {
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        field = newField(this, wxID_ANY, &value, 2);
        sizer->Add(field, 0, wxALL | wxEXPAND, 5);
        kwDialogs::addOkCancel(this, sizer);
        SetSizerAndFit(sizer);
        Bind(
            wxEVT_BUTTON,
            [this](wxCommandEvent&) {
                ++oks;
                read = field->readValue();
            },
            wxID_OK);
    }
    ValueCtrl* field = nullptr;
    double value = 7;
    int oks = 0;
    bool read = false;
};

} // namespace

// What a person types into an amount field, through the field and its dialog's OK: an
// amount of the forms is taken, anything the forms cannot hold keeps the dialog open with
// the text as typed and the focus in the field.
TEST(ValueCtrlTest, OkTakesAmountsTheFormsHoldAndRefusesTheRest) {
    const wxString thin(wxUniChar(0x202F));
    struct Accepted {
        wxString typed;
        double value;
    };
    const Accepted accepted[] = {
        {"1 234 567,89", 1234567.89},
        {"1" + thin + "234" + thin + "567,89", 1234567.89},
        {"9999999999999,99", 9999999999999.99},
        {"-9999999999999", -9999999999999.0},
        {"-5", -5},
        {"0000000000000000012,5", 12.5},
        {"", 0},
    };
    for (const Accepted& c : accepted) {
        SCOPED_TRACE(c.typed.utf8_string());
        AmountForm form;
        form.Show();
        form.field->ChangeValue(c.typed);
        amounts::leave(form.field);
        amounts::click(form, wxID_OK);
        EXPECT_EQ(form.oks, 1);
        EXPECT_TRUE(form.read);
        EXPECT_DOUBLE_EQ(form.value, c.value);
    }
    for (const wxString& typed : amounts::refused()) {
        SCOPED_TRACE(typed.utf8_string());
        AmountForm form;
        form.Show();
        form.field->ChangeValue(typed);
        // Leaving the field does not dress the text up as a number.
        amounts::leave(form.field);
        EXPECT_EQ(form.field->GetValue(), typed);
        EXPECT_FALSE(form.field->readValue());
        EXPECT_DOUBLE_EQ(form.value, 7);
        wxTEST_DIALOG(amounts::click(form, wxID_OK), amounts::refusal(typed));
        EXPECT_EQ(form.oks, 0) << "the dialog's own OK ran";
        EXPECT_EQ(wxWindow::FindFocus(), form.field);
        EXPECT_DOUBLE_EQ(form.value, 7);
    }
}

// The amount in words is written only for an amount: the texts of values the forms cannot
// hold give nothing, not digits or words of nonsense.
TEST(AmountInWordsTest, IsNeverWrittenForWhatNoAmountFieldTakes) {
    std::vector<wxString> texts = amounts::refused();
    for (double value : {1e308, 12345678901234.0, std::numeric_limits<double>::quiet_NaN(),
                         std::numeric_limits<double>::infinity()})
        texts.push_back(wxString::FromDouble(value, 2));
    for (const wxString& text : texts)
        EXPECT_EQ(kwModelUtils::slovy(text), wxString()) << text;
    const wxString comma(wxNumberFormatter::GetDecimalSeparator());
    EXPECT_EQ(kwModelUtils::slovy("1234" + comma + "50"),
              wxS("jedentisícdvěstětřicetčtyři") + comma + "50");
    EXPECT_EQ(kwModelUtils::slovy("9999999999999" + comma + "99"), wxS("9999999999999"));
}
