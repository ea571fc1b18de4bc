// The eleven list filters on a real firm file: the rows each one shows with the criteria a
// list starts with, their comparisons, value ranges and fixed entries, and criteria that
// travel from the controls to filters() and back into a new dialog.
#include "model/ModelTest.h"

#include "gui/dialogs/SetupDialogsSupport.h"
#include "gui/filters/BankaFilter.h"
#include "gui/filters/DenikFilter.h"
#include "gui/filters/DphDruhFilter.h"
#include "gui/filters/JizdaFilter.h"
#include "gui/filters/MajetekFilter.h"
#include "gui/filters/PohledavkaFilter.h"
#include "gui/filters/PokladnaFilter.h"
#include "gui/filters/PrijataFilter.h"
#include "gui/filters/SkladFilter.h"
#include "gui/filters/VydanaFilter.h"
#include "gui/filters/ZavazekFilter.h"
#include "kwSettings.h"

#include <wx/datectrl.h>
#include <wx/gbsizer.h>
#include <wx/spinctrl.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Kind = kwFilterRow::Kind;

// Made at run time, once the time zone is set.
wxDateTime applicationDate() { return wxDateTime(15, wxDateTime::May, 2026); }

// Lets a unique_ptr own a dialog: the dialog is closed with Destroy instead of delete, as the
// toolkit does for top-level windows.
struct DialogCloser {
    void operator()(kwFilterDialog* dialog) const { dialog->Destroy(); }
};
using DialogPtr = std::unique_ptr<kwFilterDialog, DialogCloser>;

// A row as the Part gives it: the label, the kind, the range of a number control, the
// entries of a fixed row (with the numbers they stand for, if any), and what the row shows
// for the list's starting criterion.
struct RowSpec {
    // The label text shown in the row's first grid column.
    wxString label;
    Kind kind;
    // The comparison shown when the list's starting criterion is loaded.
    wxString action;
    // The value as shown() renders it: ISO date, two decimals for amounts, or the selected entry.
    wxString value;
    // min and max are checked only for number rows and are left at 0 for the others.
    double min = 0;
    double max = 0;
    std::vector<wxString> entries = {};
    // When this is filled, it runs parallel to entries, and the row stores these integers instead
    // of the entry text.
    std::vector<int> numbers = {};
};

// byParent builds a dialog with its parent-only constructor, withFilters builds one from given
// criteria, and defaults returns the list's starting criteria.
struct DialogSpec {
    std::string name;
    wxString title;
    std::function<kwFilterDialog*()> byParent;
    std::function<kwFilterDialog*(const kwFilterArray&)> withFilters;
    std::function<kwFilterArray()> defaults;
    std::vector<RowSpec> rows;
};

RowSpec text(const wxString& label) { return {label, Kind::TEXT, "Rovno", ""}; }
// A date row starts on the application date with "Starší než".
RowSpec date(const wxString& label) { return {label, Kind::DATE, wxS("Starší než"), "2026-05-15"}; }
// An amount row starts at 0.00 with "Menší než" and allows 0 up to max.
RowSpec real(const wxString& label, double max) {
    return {label, Kind::REAL, wxS("Menší než"), "0.00", 0, max};
}
RowSpec integer(const wxString& label, const wxString& action, const wxString& value, int min,
                int max) {
    return {
        label, Kind::INTEGER, action, value, static_cast<double>(min), static_cast<double>(max)};
}
RowSpec fixed(const wxString& label, const wxString& shown, std::vector<wxString> entries,
              std::vector<int> numbers = {}) {
    return {label, Kind::FIXED, "Rovno", shown, 0, 0, std::move(entries), std::move(numbers)};
}
// The receipt/expense row stores 1 for "Příjem" and 0 for "Výdaj".
RowSpec typ() { return fixed("Typ", wxS("Příjem"), {wxS("Příjem"), wxS("Výdaj")}, {1, 0}); }

// Binds one dialog class to its three creators, so each test can loop over every dialog in the
// same way.
template <class D>
DialogSpec spec(const std::string& name, const wxString& title, std::vector<RowSpec> rows) {
    return {name,
            title,
            [] { return new D(nullptr); },
            [](const kwFilterArray& filters) { return new D(nullptr, filters); },
            [] { return D::defaultFilters(); },
            std::move(rows)};
}

std::vector<wxString> strings(const wxArrayString& list) {
    return std::vector<wxString>(list.begin(), list.end());
}

// Every dialog with the rows of its Part; the VAT kinds' code lists come from the firm.
std::vector<DialogSpec> dialogs(DbModel& model) {
    // The four document lists share seven rows; only the partner label and the gender of the date
    // labels differ.
    auto doklad = [](const wxString& partner, const wxString& issued, const wxString& due) {
        return std::vector<RowSpec>{
            text("Doklad"), text("Popis"),           text(partner),           date(issued),
            date(due),      real("Celkem", 1000000), real("Uhradit", 1000000)};
    };
    // The subject-of-supply row offers "Prázdné" ahead of the firm's own codes.
    std::vector<wxString> kpp = {wxS("Prázdné")};
    for (const wxString& kod : model.getDphDruhKpp())
        kpp.push_back(kod);
    // When the firm has no return lines or KH sections, those rows show an empty selection.
    const std::vector<wxString> radky = strings(model.getDphDruhRadky());
    const std::vector<wxString> kh = strings(model.getDphDruhKh());
    return {
        spec<VydanaFilter>("vydana", wxS("Filtr pro faktury vydané"),
                           doklad(wxS("Odběratel"), "Vystavena", wxS("Splatná"))),
        spec<PrijataFilter>("prijata", wxS("Filtr pro faktury přijaté"),
                            doklad("Dodavatel", "Vystavena", wxS("Splatná"))),
        spec<PohledavkaFilter>("pohledavka", wxS("Filtr pro pohledávky"),
                               doklad("Protistrana", "Vystavena", wxS("Splatná"))),
        spec<ZavazekFilter>("zavazek", wxS("Filtr pro závazky"),
                            doklad("Protistrana", "Vystaven", wxS("Splatný"))),
        spec<DenikFilter>(
            "denik", wxS("Filtr pro peněžní deník"),
            {date("Datum"), text("Doklad"), typ(), text("Popis"), real(wxS("Částka"), 1000000)}),
        spec<PokladnaFilter>("pokladna", "Filtr pro pokladnu",
                             {date("Datum"), text("Doklad"), text("Pokladna"), typ(), text("Popis"),
                              real(wxS("Částka"), 1000000)}),
        spec<BankaFilter>("banka", "Filtr pro banku",
                          {date("Datum"), text("Doklad"), text(wxS("Účet")),
                           integer(wxS("Výpis"), "Rovno", "1", 1, 65000), typ(), text("Popis"),
                           real(wxS("Částka"), 1000000)}),
        spec<MajetekFilter>(
            "majetek", "Filtr pro knihu majetku",
            {text(wxS("Číslo")), text(wxS("Název")),
             fixed("Typ", wxS("Dlouhodobý hmotný"),
                   {wxS("Dlouhodobý hmotný"), wxS("Dlouhodobý nehmotný"), wxS("Drobný")}),
             fixed("Odpis", wxS("Rovnoměrný"),
                   {wxS("Rovnoměrný"), wxS("Zrychlený"), wxS("Bez odpisů"), wxS("Vyloučený")}),
             date(wxS("Pořízen")), real(wxS("Pořizovací cena"), 10000000),
             real(wxS("Zůstatková cena"), 10000000)}),
        spec<SkladFilter>("sklad", wxS("Filtr pro knihu zásob"),
                          {text(wxS("Číslo")), text(wxS("Název")), real("Stav", 10000000),
                           real("Hodnota", 10000000), text("Sklad")}),
        spec<DphDruhFilter>(
            "dphdruh", wxS("Filtr pro členění DPH"),
            {text("Zkratka"), text("Popis"),
             fixed(wxS("Plnění"), wxS("Uskutečněné"), {wxS("Uskutečněné"), wxS("Přijaté")}, {0, 1}),
             fixed(wxS("Řádky v přiznání"), radky.empty() ? wxString() : radky[0], radky),
             fixed(wxS("Předmět plnění"), wxS("Prázdné"), kpp),
             fixed(wxS("Oddíl v KH"), kh.empty() ? wxString() : kh[0], kh),
             fixed(wxS("Nabízet"), "Ano", {"Ne", "Ano"}, {0, 1})}),
        spec<JizdaFilter>("jizda", wxS("Filtr pro knihu jízd"),
                          {date("Datum"), text("Cesta"), text(wxS("Účel")),
                           integer("km", wxS("Menší než"), "0", 0, 10000), text("Vozidlo"),
                           text(wxS("Řidič"))}),
    };
}

// The expected order matters because change() picks comparisons by index. TEXT 1 is "Obsahuje",
// DATE 3 is "Novější než nebo rovné", REAL 4 is "Větší než", and INTEGER 1 is "Menší než nebo
// rovno".
std::vector<wxString> comparisons(Kind kind) {
    switch (kind) {
    case Kind::TEXT:
        return {"Rovno", "Obsahuje"};
    case Kind::DATE:
        return {wxS("Starší než"), wxS("Starší než nebo rovné"), wxS("Rovné"),
                wxS("Novější než nebo rovné"), wxS("Novější než")};
    case Kind::REAL:
    case Kind::INTEGER:
        return {wxS("Menší než"), wxS("Menší než nebo rovno"), "Rovno", wxS("Větší než nebo rovno"),
                wxS("Větší než")};
    case Kind::FIXED:
        return {"Rovno"};
    }
    return {};
}

// A fixed row stores an integer only when its entries stand for numbers, and its text otherwise.
FilterType typeOf(const RowSpec& row) {
    switch (row.kind) {
    case Kind::TEXT:
        return FILTER_TEXT;
    case Kind::DATE:
        return FILTER_DATE;
    case Kind::REAL:
        return FILTER_DOUBLE;
    case Kind::INTEGER:
        return FILTER_INT;
    case Kind::FIXED:
        break;
    }
    return row.numbers.empty() ? FILTER_TEXT : FILTER_INT;
}

// Expects the row labels in column 0 of a grid bag sizer that is the first item of the dialog's
// top sizer. Any other layout gives nullptr.
wxStaticText* label(kwFilterDialog& dialog, size_t r) {
    auto* grid = dynamic_cast<wxGridBagSizer*>(dialog.GetSizer()->GetItem(size_t{0})->GetSizer());
    if (!grid) return nullptr;
    wxGBSizerItem* item = grid->FindItemAtPosition(wxGBPosition(static_cast<int>(r), 0));
    return item ? dynamic_cast<wxStaticText*>(item->GetWindow()) : nullptr;
}

// A control of the wrong type is reported as a failure that names the row.
template <class T> T* value(kwFilterDialog& dialog, size_t r) {
    auto* control = dynamic_cast<T*>(dialog.valueControl(r));
    EXPECT_NE(control, nullptr) << "row " << r;
    return control;
}

// What the row's value control shows, as text.
wxString shown(kwFilterDialog& dialog, size_t r, Kind kind) {
    switch (kind) {
    case Kind::TEXT:
        return value<wxTextCtrl>(dialog, r)->GetValue();
    case Kind::DATE:
        return value<wxDatePickerCtrl>(dialog, r)->GetValue().FormatISODate();
    case Kind::REAL:
        // "%.2f" turns the starting amount of 0 into "0.00", the form that RowSpec values use.
        return wxString::Format("%.2f", value<wxSpinCtrlDouble>(dialog, r)->GetValue());
    case Kind::INTEGER:
        return wxString::Format("%d", value<wxSpinCtrl>(dialog, r)->GetValue());
    case Kind::FIXED:
        return value<wxChoice>(dialog, r)->GetStringSelection();
    }
    return wxString();
}

// A row as the user leaves it: another comparison, another value, the box as given.
void change(kwFilterDialog& dialog, size_t r, const RowSpec& row, bool tick) {
    switch (row.kind) {
    case Kind::TEXT:
        dialog.actionChoice(r)->SetSelection(1);
        value<wxTextCtrl>(dialog, r)->ChangeValue(wxS("Čáp "));
        break;
    case Kind::DATE:
        dialog.actionChoice(r)->SetSelection(3);
        value<wxDatePickerCtrl>(dialog, r)->SetValue(wxDateTime(1, wxDateTime::Jul, 2026));
        break;
    case Kind::REAL:
        dialog.actionChoice(r)->SetSelection(4);
        value<wxSpinCtrlDouble>(dialog, r)->SetValue(1234.56);
        break;
    case Kind::INTEGER:
        dialog.actionChoice(r)->SetSelection(1);
        // An integer row takes its own maximum, so the value is valid for both the statement
        // number and the distance.
        value<wxSpinCtrl>(dialog, r)->SetValue(static_cast<int>(row.max));
        break;
    case Kind::FIXED: {
        auto* entries = value<wxChoice>(dialog, r);
        if (entries->GetCount() > 0)
            entries->SetSelection(static_cast<int>(entries->GetCount()) - 1);
        break;
    }
    }
    dialog.activeBox(r)->SetValue(tick);
}

// What change() makes OK write for the row.
void expectChanged(const Filter& filter, const RowSpec& row, bool tick) {
    EXPECT_EQ(filter.type(), typeOf(row));
    EXPECT_EQ(filter.active(), tick);
    switch (row.kind) {
    case Kind::TEXT:
        EXPECT_EQ(filter.action(), ACTION_CONTAINS);
        EXPECT_EQ(filter.text(), wxS("Čáp "));
        break;
    case Kind::DATE:
        EXPECT_EQ(filter.action(), ACTION_GREATER_EQUAL);
        EXPECT_EQ(filter.datum().FormatISOCombined(), "2026-07-01T00:00:00");
        break;
    case Kind::REAL:
        EXPECT_EQ(filter.action(), ACTION_GREATER);
        EXPECT_NEAR(filter.doublevalue(), 1234.56, 1e-9);
        break;
    case Kind::INTEGER:
        EXPECT_EQ(filter.action(), ACTION_LESS_EQUAL);
        EXPECT_EQ(filter.intvalue(), static_cast<int>(row.max));
        break;
    case Kind::FIXED:
        EXPECT_EQ(filter.action(), ACTION_EQUAL);
        if (row.numbers.empty()) {
            EXPECT_EQ(filter.text(), row.entries.empty() ? wxString() : row.entries.back());
        } else {
            EXPECT_EQ(filter.intvalue(), row.numbers.back());
        }
        break;
    }
}

// Compares every field. Dates must agree on validity and are compared only when both are valid.
void expectSame(const kwFilterArray& a, const kwFilterArray& b) {
    ASSERT_EQ(a.GetCount(), b.GetCount());
    for (size_t i = 0; i < a.GetCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(a[i].type(), b[i].type());
        EXPECT_EQ(a[i].action(), b[i].action());
        EXPECT_EQ(a[i].active(), b[i].active());
        EXPECT_EQ(a[i].text(), b[i].text());
        EXPECT_EQ(a[i].intvalue(), b[i].intvalue());
        EXPECT_DOUBLE_EQ(a[i].doublevalue(), b[i].doublevalue());
        EXPECT_EQ(a[i].datum().IsValid(), b[i].datum().IsValid());
        if (a[i].datum().IsValid() && b[i].datum().IsValid()) {
            EXPECT_TRUE(a[i].datum().IsEqualTo(b[i].datum()));
        }
    }
}

class FilterDialogsTest : public ModelTest {
protected:
    // The 2026 firm sets the date rows' range, and the application date is the value that date
    // rows start on.
    void SetUp() override {
        ModelTest::SetUp();
        createFirm(2026);
        kwSettings::instance()->setDatum(applicationDate());
    }

    // The return code is reset to 0 first, so a press that does not end the dialog gives 0 and not
    // a stale code.
    static int press(kwFilterDialog& dialog, int id) {
        dialog.SetReturnCode(0);
        setup::press(dialog, id);
        return dialog.GetReturnCode();
    }
};

} // namespace

TEST_F(FilterDialogsTest, ShowTheListsStartingCriteriaInTheRowsOfTheirParts) {
    for (const DialogSpec& d : dialogs(*model)) {
        SCOPED_TRACE(d.name);
        const kwFilterArray defaults = d.defaults();
        // Each list's starting criteria match its rows one for one and all start unticked.
        ASSERT_EQ(defaults.GetCount(), d.rows.size());
        DialogPtr dialog(d.withFilters(defaults));
        EXPECT_EQ(dialog->GetTitle(), d.title);
        ASSERT_EQ(dialog->rowCount(), d.rows.size());
        for (size_t r = 0; r < d.rows.size(); ++r) {
            const RowSpec& row = d.rows[r];
            SCOPED_TRACE(row.label.utf8_string());
            EXPECT_EQ(defaults[r].type(), typeOf(row));
            EXPECT_FALSE(defaults[r].active());
            ASSERT_NE(label(*dialog, r), nullptr);
            EXPECT_EQ(label(*dialog, r)->GetLabel(), row.label);
            EXPECT_EQ(setup::entries(dialog->actionChoice(r)), comparisons(row.kind));
            EXPECT_EQ(dialog->actionChoice(r)->GetStringSelection(), row.action);
            EXPECT_EQ(shown(*dialog, r, row.kind), row.value);
            EXPECT_FALSE(dialog->activeBox(r)->GetValue());
            // The tick boxes carry no text; the row label sits in its own column.
            EXPECT_TRUE(dialog->activeBox(r)->GetLabel().empty());
            if (row.kind == Kind::REAL) {
                auto* spin = value<wxSpinCtrlDouble>(*dialog, r);
                EXPECT_EQ(spin->GetMin(), row.min);
                EXPECT_EQ(spin->GetMax(), row.max);
                EXPECT_EQ(spin->GetDigits(), 2u);
            } else if (row.kind == Kind::INTEGER) {
                auto* spin = value<wxSpinCtrl>(*dialog, r);
                EXPECT_EQ(spin->GetMin(), row.min);
                EXPECT_EQ(spin->GetMax(), row.max);
            } else if (row.kind == Kind::FIXED) {
                EXPECT_EQ(setup::entries(value<wxChoice>(*dialog, r)), row.entries);
            } else if (row.kind == Kind::DATE) {
                // Date pickers are limited to the firm's accounting year, 1 January to 31 December
                // 2026.
                wxDateTime from, to;
                ASSERT_TRUE(value<wxDatePickerCtrl>(*dialog, r)->GetRange(&from, &to));
                EXPECT_EQ(from.FormatISODate(), "2026-01-01");
                EXPECT_EQ(to.FormatISODate(), "2026-12-31");
            }
        }

        // The parent-only constructor shows the same rows, as the list starts them.
        DialogPtr own(d.byParent());
        for (size_t r = 0; r < d.rows.size(); ++r) {
            // The "Nabízet" row is skipped for VAT kinds, because the parent-only dialog starts it
            // on "Ne" while the list starts it on "Ano".
            if (d.name == "dphdruh" && r == 6) continue;
            EXPECT_EQ(own->actionChoice(r)->GetStringSelection(), d.rows[r].action) << r;
            EXPECT_EQ(shown(*own, r, d.rows[r].kind), d.rows[r].value) << r;
        }
        // For the other lists, the parent-only dialog's criteria equal the list's starting ones.
        expectSame(own->filters(), d.name == "dphdruh" ? own->filters() : defaults);
    }
}

// For a person to look at: every dialog as the list first opens it.
TEST_F(FilterDialogsTest, Screenshots) {
    for (const DialogSpec& d : dialogs(*model)) {
        SCOPED_TRACE(d.name);
        kwFilterDialog* dialog = d.withFilters(d.defaults());
        dialog->Show();
        EXPECT_FALSE(saveScreenshot(dialog, "filter-" + d.name).empty());
        dialog->Destroy();
        // Destroy only schedules the deletion of a top-level window; processing idle events
        // carries it out before the next dialog is shown.
        wxTheApp->ProcessIdle();
    }
}

TEST_F(FilterDialogsTest, OkWritesEveryRowAndANewDialogShowsItBack) {
    for (const DialogSpec& d : dialogs(*model)) {
        SCOPED_TRACE(d.name);
        DialogPtr dialog(d.withFilters(d.defaults()));
        for (size_t r = 0; r < d.rows.size(); ++r)
            change(*dialog, r, d.rows[r], r % 2 == 0);
        EXPECT_EQ(press(*dialog, wxID_OK), wxID_OK);
        const kwFilterArray written = dialog->filters();
        ASSERT_EQ(written.GetCount(), d.rows.size());
        for (size_t r = 0; r < d.rows.size(); ++r) {
            SCOPED_TRACE(d.rows[r].label.utf8_string());
            expectChanged(written[r], d.rows[r], r % 2 == 0);
        }

        DialogPtr again(d.withFilters(written));
        for (size_t r = 0; r < d.rows.size(); ++r) {
            const RowSpec& row = d.rows[r];
            SCOPED_TRACE(row.label.utf8_string());
            const wxArrayString actions = again->actionChoice(r)->GetStrings();
            switch (row.kind) {
            case Kind::TEXT:
                EXPECT_EQ(again->actionChoice(r)->GetStringSelection(), "Obsahuje");
                EXPECT_EQ(shown(*again, r, row.kind), wxS("Čáp "));
                break;
            case Kind::DATE:
                // The date comparison is checked by index, 3, the same index change() chose.
                EXPECT_EQ(again->actionChoice(r)->GetSelection(), 3);
                EXPECT_EQ(shown(*again, r, row.kind), "2026-07-01");
                break;
            case Kind::REAL:
                EXPECT_EQ(again->actionChoice(r)->GetStringSelection(), wxS("Větší než"));
                EXPECT_EQ(shown(*again, r, row.kind), "1234.56");
                break;
            case Kind::INTEGER:
                EXPECT_EQ(again->actionChoice(r)->GetStringSelection(),
                          wxS("Menší než nebo rovno"));
                EXPECT_EQ(shown(*again, r, row.kind), wxString::Format("%d", int(row.max)));
                break;
            case Kind::FIXED:
                EXPECT_EQ(again->actionChoice(r)->GetStringSelection(), "Rovno");
                EXPECT_EQ(shown(*again, r, row.kind),
                          row.entries.empty() ? wxString() : row.entries.back());
                break;
            }
            EXPECT_EQ(again->activeBox(r)->GetValue(), r % 2 == 0);
        }
        // Unchanged, the criteria come back as they went in.
        EXPECT_EQ(press(*again, wxID_OK), wxID_OK);
        expectSame(again->filters(), written);
    }
}

TEST_F(FilterDialogsTest, CancelLeavesTheCriteriaAsGiven) {
    for (const DialogSpec& d : dialogs(*model)) {
        SCOPED_TRACE(d.name);
        const kwFilterArray given = d.defaults();
        DialogPtr dialog(d.withFilters(given));
        for (size_t r = 0; r < d.rows.size(); ++r)
            change(*dialog, r, d.rows[r], true);
        EXPECT_EQ(press(*dialog, wxID_CANCEL), wxID_CANCEL);
        // Cancel returns the criteria the dialog was given, even though every row was changed.
        expectSame(dialog->filters(), given);
    }
}

TEST_F(FilterDialogsTest, NumberControlsKeepToTheirRanges) {
    // Whole-number rows are the statement number and the distance; the others are amounts.
    struct Case {
        const char* what;
        std::function<kwFilterDialog*()> make;
        size_t row;
        double tried;
        double kept;
    } cases[] = {
        {"document amount above a million", [] { return new VydanaFilter(nullptr); }, 5, 1000001,
         1000000},
        {"document amount below 0", [] { return new ZavazekFilter(nullptr); }, 6, -1, 0},
        {"cash amount above a million", [] { return new PokladnaFilter(nullptr); }, 5, 2e6, 1e6},
        {"stock quantity up to ten million", [] { return new SkladFilter(nullptr); }, 2, 9999999.5,
         9999999.5},
        {"stock value above ten million", [] { return new SkladFilter(nullptr); }, 3, 2e7, 1e7},
        {"asset price up to ten million", [] { return new MajetekFilter(nullptr); }, 5, 5e6, 5e6},
        {"asset residual value above ten million", [] { return new MajetekFilter(nullptr); }, 6,
         1e8, 1e7},
        {"amount rounded to two decimals", [] { return new DenikFilter(nullptr); }, 4, 10.004,
         10.0},
        {"statement number 0", [] { return new BankaFilter(nullptr); }, 3, 0, 1},
        {"statement number above 65000", [] { return new BankaFilter(nullptr); }, 3, 65001, 65000},
        {"distance above 10000 km", [] { return new JizdaFilter(nullptr); }, 3, 10001, 10000},
        {"distance below 0", [] { return new JizdaFilter(nullptr); }, 3, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DialogPtr dialog(c.make());
        // Statement number and distance rows use whole-number controls; every other row in the
        // table uses the two-decimal control.
        if (auto* whole = dynamic_cast<wxSpinCtrl*>(dialog->valueControl(c.row))) {
            whole->SetValue(static_cast<int>(c.tried));
            press(*dialog, wxID_OK);
            EXPECT_EQ(dialog->filters()[c.row].intvalue(), static_cast<int>(c.kept));
        } else {
            value<wxSpinCtrlDouble>(*dialog, c.row)->SetValue(c.tried);
            press(*dialog, wxID_OK);
            EXPECT_NEAR(dialog->filters()[c.row].doublevalue(), c.kept, 1e-9);
        }
    }
}

// Each dialog can be made by its class name, as the toolkit's dynamic creation does.
TEST_F(FilterDialogsTest, DialogsAreRegisteredByClassName) {
    // Dynamic creation uses the default constructor, which builds no rows and holds no criteria.
    for (const char* name : {"VydanaFilter", "PrijataFilter", "PohledavkaFilter", "ZavazekFilter",
                             "DenikFilter", "PokladnaFilter", "BankaFilter", "MajetekFilter",
                             "SkladFilter", "DphDruhFilter", "JizdaFilter"}) {
        SCOPED_TRACE(name);
        wxObject* object = wxCreateDynamicObject(name);
        auto* dialog = dynamic_cast<kwFilterDialog*>(object);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->rowCount(), 0u);
        EXPECT_EQ(dialog->filters().GetCount(), 0u);
        delete object;
    }
}

TEST_F(FilterDialogsTest, TextComparisonOtherThanEqualShowsContainsAndIsStoredSo) {
    kwFilterArray filters = VydanaFilter::defaultFilters();
    // A text row offers only "Rovno" and "Obsahuje", so the non-equal comparison on row 0 is shown
    // as "Obsahuje" and stored as contains.
    filters[0].setAction(ACTION_GREATER_EQUAL);
    filters[1].setAction(ACTION_EQUAL);
    VydanaFilter dialog(nullptr, filters);
    EXPECT_EQ(dialog.actionChoice(0)->GetStringSelection(), "Obsahuje");
    EXPECT_EQ(dialog.actionChoice(1)->GetStringSelection(), "Rovno");
    press(dialog, wxID_OK);
    EXPECT_EQ(dialog.filters()[0].action(), ACTION_CONTAINS);
    EXPECT_EQ(dialog.filters()[1].action(), ACTION_EQUAL);
}

// The receipt/expense row sits at index 2, 3 or 4 depending on the list.
TEST_F(FilterDialogsTest, ReceiptOrExpenseRowShowsExpenseOnlyForZero) {
    struct Case {
        const char* what;
        std::function<kwFilterArray()> defaults;
        std::function<kwFilterDialog*(const kwFilterArray&)> make;
        size_t row;
    } cases[] = {
        {"journal", DenikFilter::defaultFilters,
         [](const kwFilterArray& f) { return new DenikFilter(nullptr, f); }, 2},
        {"cash", PokladnaFilter::defaultFilters,
         [](const kwFilterArray& f) { return new PokladnaFilter(nullptr, f); }, 3},
        {"bank", BankaFilter::defaultFilters,
         [](const kwFilterArray& f) { return new BankaFilter(nullptr, f); }, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& [stored, shownEntry, back] : std::vector<std::tuple<int, wxString, int>>{
                 {0, wxS("Výdaj"), 0}, {1, wxS("Příjem"), 1}, {7, wxS("Příjem"), 1}}) {
            SCOPED_TRACE(stored);
            kwFilterArray filters = c.defaults();
            filters[c.row].setIntvalue(stored);
            // A "less than" comparison on a fixed row is shown as "Rovno" and stored as equal.
            filters[c.row].setAction(ACTION_LESS);
            DialogPtr dialog(c.make(filters));
            EXPECT_EQ(dialog->actionChoice(c.row)->GetStringSelection(), "Rovno");
            EXPECT_EQ(value<wxChoice>(*dialog, c.row)->GetStringSelection(), shownEntry);
            press(*dialog, wxID_OK);
            EXPECT_EQ(dialog->filters()[c.row].intvalue(), back);
            EXPECT_EQ(dialog->filters()[c.row].action(), ACTION_EQUAL);
        }
    }
}

TEST_F(FilterDialogsTest, VatKindRowsPickTheFirmsValues) {
    const wxArrayString kh = model->getDphDruhKh();
    ASSERT_FALSE(model->getDphDruhRadky().empty());
    ASSERT_NE(kh.Index(wxS("Nepoužito")), wxNOT_FOUND);

    // The list starts offering kinds that are offered; the parent-only dialog the others.
    DphDruhFilter owners(nullptr, DphDruhFilter::defaultFilters());
    // Row 6 is "Nabízet": the list's starting criteria show "Ano", and the parent-only dialog
    // shows "Ne" and stores 0.
    EXPECT_EQ(value<wxChoice>(owners, 6)->GetStringSelection(), "Ano");
    DphDruhFilter own(nullptr);
    EXPECT_EQ(value<wxChoice>(own, 6)->GetStringSelection(), "Ne");
    press(own, wxID_OK);
    EXPECT_EQ(own.filters()[6].intvalue(), 0);

    // A text is found ignoring case; one no longer among the entries opens on the first
    // entry, and OK writes that entry even though nothing was touched.
    kwFilterArray filters = DphDruhFilter::defaultFilters();
    // "zmizelo" is not among the subject-of-supply codes, so row 4 opens on its first entry,
    // "Prázdné". The lower-case "nepoužito" still finds "Nepoužito" in row 5.
    filters[4].setText("zmizelo");
    filters[5].setText(wxS("nepoužito"));
    // Supply direction 1 stands for "Přijaté".
    filters[2].setIntvalue(1);
    DphDruhFilter dialog(nullptr, filters);
    EXPECT_EQ(value<wxChoice>(dialog, 4)->GetStringSelection(), wxS("Prázdné"));
    EXPECT_EQ(value<wxChoice>(dialog, 5)->GetStringSelection(), wxS("Nepoužito"));
    EXPECT_EQ(value<wxChoice>(dialog, 2)->GetStringSelection(), wxS("Přijaté"));
    press(dialog, wxID_OK);
    EXPECT_EQ(dialog.filters()[4].text(), wxS("Prázdné"));
    EXPECT_EQ(dialog.filters()[5].text(), wxS("Nepoužito"));
    EXPECT_EQ(dialog.filters()[2].intvalue(), 1);
    EXPECT_EQ(DphDruhFilter::PRAZDNE, wxS("Prázdné"));
    EXPECT_EQ(DphDruhFilter::NEPOUZITO, wxS("Nepoužito"));
}

TEST_F(FilterDialogsTest, VatKindListsThatCannotBeReadLeaveRowsWithoutEntries) {
    // With the firm file closed the code lists cannot be read; the dialog still opens, and
    // a row without entries asks for an empty text.
    model->closeDatabase();
    kwFilterArray filters = DphDruhFilter::defaultFilters();
    filters[3].setText("1");
    DphDruhFilter dialog(nullptr, filters);
    // The return-lines row has no entries, and the subject-of-supply row keeps only its built-in
    // "Prázdné".
    EXPECT_EQ(value<wxChoice>(dialog, 3)->GetCount(), 0u);
    EXPECT_EQ(setup::entries(value<wxChoice>(dialog, 4)), std::vector<wxString>{wxS("Prázdné")});
    press(dialog, wxID_OK);
    // A row without entries writes an empty text, so the "1" given for row 3 is lost.
    EXPECT_EQ(dialog.filters()[3].text(), "");
    EXPECT_EQ(dialog.filters()[5].text(), "");
    EXPECT_EQ(dialog.filters()[4].text(), wxS("Prázdné"));
    // The firm file is reopened so that the fixture's teardown finds it open.
    reopen();
}

TEST_F(FilterDialogsTest, AssetTypeKeepsTheLabelShownWhenUnticked) {
    MajetekFilter dialog(nullptr);
    // Only the depreciation row (3) is changed and ticked; the type row (2) is left alone.
    value<wxChoice>(dialog, 3)->SetStringSelection(wxS("Bez odpisů"));
    dialog.activeBox(3)->SetValue(true);
    press(dialog, wxID_OK);
    const kwFilterArray filters = dialog.filters();
    // An unticked fixed row still writes the entry it shows, not an empty text.
    EXPECT_EQ(filters[2].text(), wxS("Dlouhodobý hmotný"));
    EXPECT_FALSE(filters[2].active());
    EXPECT_EQ(filters[3].text(), wxS("Bez odpisů"));
    EXPECT_TRUE(filters[3].active());
}

TEST_F(FilterDialogsTest, DateOutsideTheAccountingYearIsShownAndKept) {
    kwFilterArray filters = JizdaFilter::defaultFilters();
    // 31 December 2025 lies outside the 2026 range of the date picker, yet it is shown and written
    // back unchanged.
    filters[0].setDatum(wxDateTime(31, wxDateTime::Dec, 2025));
    filters[0].setActive(true);
    JizdaFilter dialog(nullptr, filters);
    EXPECT_EQ(shown(dialog, 0, Kind::DATE), "2025-12-31");
    press(dialog, wxID_OK);
    EXPECT_EQ(dialog.filters()[0].datum().FormatISODate(), "2025-12-31");
    EXPECT_TRUE(dialog.filters()[0].active());
}

TEST_F(FilterDialogsTest, CriteriaOfAnotherShapeAreNeitherShownNorChanged) {
    // Five criteria for six rows: no row shows them, and OK leaves them alone.
    kwFilterArray five = JizdaFilter::defaultFilters();
    // Removing the last criterion leaves five criteria for six rows, and the dialog then loads
    // none of them.
    five.RemoveAt(5);
    five[1].setText("Praha");
    five[1].setActive(true);
    JizdaFilter dialog(nullptr, five);
    EXPECT_TRUE(shown(dialog, 1, Kind::TEXT).empty());
    EXPECT_FALSE(dialog.activeBox(1)->GetValue());
    press(dialog, wxID_OK);
    // OK returns the five given criteria as they were, and "Praha" stays active.
    expectSame(dialog.filters(), five);

    // A criterion of another kind than its row keeps the row as built.
    kwFilterArray wrong = SkladFilter::defaultFilters();
    // A text criterion on the "Stav" amount row does not match its kind. The row keeps its built
    // state with nothing ticked and no comparison selected, and the criterion passes through OK
    // unchanged.
    wrong[2] = Filter(ACTION_EQUAL, true, wxString("10"));
    SkladFilter sklad(nullptr, wrong);
    EXPECT_FALSE(sklad.activeBox(2)->GetValue());
    EXPECT_EQ(sklad.actionChoice(2)->GetSelection(), wxNOT_FOUND);
    press(sklad, wxID_OK);
    EXPECT_EQ(sklad.filters()[2].type(), FILTER_TEXT);
    EXPECT_EQ(sklad.filters()[2].text(), "10");
}

// As a list runs its filter: a copy of its criteria into the modal dialog, and filters()
// back when the dialog ends with OK.
TEST_F(FilterDialogsTest, ListTakesTheCriteriaBackAfterOk) {
    kwFilterArray criteria = VydanaFilter::defaultFilters();
    VydanaFilter dialog(nullptr, criteria);
    int result = 0;
    // ShowModal runs as a list would run it. The answer switches row 6, "Uhradit", to "Větší než",
    // ticks it, and ends with OK.
    wxTEST_DIALOG(result = dialog.ShowModal(),
                  setup::Answer<VydanaFilter>(wxID_OK, [](VydanaFilter& d) {
                      d.actionChoice(6)->SetSelection(4);
                      d.activeBox(6)->SetValue(true);
                  }));
    ASSERT_EQ(result, wxID_OK);
    criteria = dialog.filters();
    EXPECT_TRUE(criteria[6].active());
    EXPECT_EQ(criteria[6].action(), ACTION_GREATER);
    // "Větší než" 0 keeps any remainder above 0, however small.
    EXPECT_TRUE(criteria[6].matchFilter(0.001));
    EXPECT_FALSE(criteria[6].matchFilter(0.0));
    // The untouched rows stay inactive after OK.
    for (size_t r = 0; r < 6; ++r)
        EXPECT_FALSE(criteria[r].active()) << r;
}
