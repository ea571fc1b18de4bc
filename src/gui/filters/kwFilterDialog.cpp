/*
 * A generic criteria dialog. Each kwFilterRow becomes a grid row with a label, a comparison
 * choice, a value control and a use-this-condition checkbox, kept in three vectors indexed like
 * m_rows. The constructor builds the controls and then loads m_filters into them. OK writes the
 * controls back into m_filters and ends with wxID_OK; Cancel ends without writing. A criterion
 * whose count or type does not fit its row is skipped in both directions, so it is neither shown
 * nor changed.
 */
#include "gui/filters/kwFilterDialog.h"

#include "gui/kwDialogs.h"
#include "gui/kwDokladForm.h"
#include "gui/kwFormGrid.h"
#include "gui/kwRecordData.h"
#include "kwSettings.h"
#include "model/DbModel.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/datectrl.h>
#include <wx/gbsizer.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxIMPLEMENT_ABSTRACT_CLASS(kwFilterDialog, wxDialog);

wxBEGIN_EVENT_TABLE(kwFilterDialog, wxDialog) EVT_BUTTON(wxID_OK, kwFilterDialog::OnOk)
    EVT_BUTTON(wxID_CANCEL, kwFilterDialog::OnCancel) wxEND_EVENT_TABLE()

        namespace {

    // The comparison, or the number a fixed entry stands for, that a choice item carries.
    using ItemValue = kwRecordData<int>;

    // Pairs a comparison's label with the FilterAction it sets.
    struct ActionItem {
        const wchar_t* label;
        FilterAction action;
    };

    // fillControls selects index 0 for ACTION_EQUAL and 1 for any other action, so these two
    // entries must stay in this order.
    const ActionItem TEXT_ACTIONS[] = {{L"Rovno", ACTION_EQUAL}, {L"Obsahuje", ACTION_CONTAINS}};
    // fillControls uses the action's value as the index into this list and NUMBER_ACTIONS, so
    // their order must follow the FilterAction values.
    const ActionItem DATE_ACTIONS[] = {{L"Starší než", ACTION_LESS},
                                       {L"Starší než nebo rovné", ACTION_LESS_EQUAL},
                                       {L"Rovné", ACTION_EQUAL},
                                       {L"Novější než nebo rovné", ACTION_GREATER_EQUAL},
                                       {L"Novější než", ACTION_GREATER}};
    const ActionItem NUMBER_ACTIONS[] = {{L"Menší než", ACTION_LESS},
                                         {L"Menší než nebo rovno", ACTION_LESS_EQUAL},
                                         {L"Rovno", ACTION_EQUAL},
                                         {L"Větší než nebo rovno", ACTION_GREATER_EQUAL},
                                         {L"Větší než", ACTION_GREATER}};
    // Fixed rows test only equality; OnOk sets ACTION_EQUAL for them whatever this choice shows.
    const ActionItem FIXED_ACTIONS[] = {{L"Rovno", ACTION_EQUAL}};

    // Each item carries its FilterAction as client data, which OnOk reads back through
    // ItemValue::of.
    template <size_t N> void appendActions(wxChoice * choice, const ActionItem(&items)[N]) {
        for (const ActionItem& item : items)
            choice->Append(wxString(item.label), new ItemValue(item.action));
    }

    // Gives the Filter type a row's criterion must have. A fixed row takes its initial criterion's
    // type, so fixed rows can be numbers or texts.
    FilterType typeOf(const kwFilterRow& row) {
        switch (row.kind()) {
        case kwFilterRow::TEXT:
            return FILTER_TEXT;
        case kwFilterRow::DATE:
            return FILTER_DATE;
        case kwFilterRow::REAL:
            return FILTER_DOUBLE;
        case kwFilterRow::INTEGER:
            return FILTER_INT;
        case kwFilterRow::FIXED:
            break;
        }
        return row.initial().type();
    }

    // The date controls offer the days of the year the user works in.
    int accountingYear() {
        DbModel* model = DbModel::instance();
        // Without a model, the year comes from the date in the settings.
        return model ? model->currentRok() : kwSettings::instance()->datum().GetYear();
    }

} // namespace

kwFilterDialog::kwFilterDialog() : m_sizer(nullptr) {}

// fillControls needs the controls that createControls builds, and Fit needs both, so these steps
// must run in this order.
kwFilterDialog::kwFilterDialog(wxWindow* parent, const wxString& title,
                               const std::vector<kwFilterRow>& rows, const kwFilterArray& filters)
    : wxDialog(parent, wxID_ANY, title), m_filters(filters), m_sizer(nullptr), m_rows(rows) {
    createControls();
    fillControls();
    m_sizer->Fit(this);
    m_sizer->SetSizeHints(this);
}

// Builds one criterion per row from the row's initial(), so criterion r belongs to row r.
kwFilterArray kwFilterDialog::initialFilters(const std::vector<kwFilterRow>& rows) {
    kwFilterArray filters;
    for (const kwFilterRow& row : rows)
        filters.Add(row.initial());
    return filters;
}

void kwFilterDialog::createControls() {
    m_sizer = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxGridBagSizer(5, 5);
    // Read once, so every date row gets the same range, from 1 January to 31 December of that
    // year.
    const int rok = accountingYear();
    for (size_t r = 0; r < m_rows.size(); ++r) {
        const kwFilterRow& row = m_rows[r];
        const int gridRow = static_cast<int>(r);
        grid->Add(new wxStaticText(this, wxID_ANY, row.label()), wxGBPosition(gridRow, 0),
                  wxGBSpan(1, 1), wxALIGN_CENTER_VERTICAL);

        auto* action = new wxChoice(this, wxID_ANY);
        wxWindow* value = nullptr;
        switch (row.kind()) {
        case kwFilterRow::TEXT:
            appendActions(action, TEXT_ACTIONS);
            value = new wxTextCtrl(this, wxID_ANY);
            break;
        case kwFilterRow::DATE:
            appendActions(action, DATE_ACTIONS);
            value = kwDokladForm::newDatePicker(this, wxID_ANY, kwSettings::instance()->datum(),
                                                wxDateTime(1, wxDateTime::Jan, rok),
                                                wxDateTime(31, wxDateTime::Dec, rok), "datectrl");
            break;
        case kwFilterRow::REAL: {
            appendActions(action, NUMBER_ACTIONS);
            // The 0–100 range given here is replaced by the row's bounds two lines below; values
            // show two decimal places.
            auto* spin = new wxSpinCtrlDouble(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                              wxDefaultSize, wxSP_ARROW_KEYS, 0, 100, 0, 1,
                                              "wxSpinCtrlDouble");
            spin->SetDigits(2);
            spin->SetRange(row.min(), row.max());
            value = spin;
            break;
        }
        case kwFilterRow::INTEGER: {
            appendActions(action, NUMBER_ACTIONS);
            auto* spin = new wxSpinCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                        wxDefaultSize, wxSP_ARROW_KEYS, 0, 100, 0, "wxSpinCtrl");
            // The bounds are cast to int, so 65000.0 becomes 65000.
            spin->SetRange(static_cast<int>(row.min()), static_cast<int>(row.max()));
            value = spin;
            break;
        }
        case kwFilterRow::FIXED: {
            appendActions(action, FIXED_ACTIONS);
            // The only entry is preselected, since fixed rows offer no other comparison.
            action->SetSelection(0);
            auto* entries = new wxChoice(this, wxID_ANY);
            // Entries past the end of values() carry no number, so fillControls never matches them
            // by number.
            for (size_t e = 0; e < row.entries().size(); ++e) {
                if (e < row.values().size())
                    entries->Append(row.entries()[e], new ItemValue(row.values()[e]));
                else
                    entries->Append(row.entries()[e]);
            }
            // A negative or too large selected() leaves the entry choice empty; for example, 2
            // with two entries selects nothing.
            if (row.selected() >= 0 && static_cast<unsigned>(row.selected()) < entries->GetCount())
                entries->SetSelection(row.selected());
            value = entries;
            break;
        }
        }
        auto* active = kwFormGrid::newCheck(
            this, wxString::Format(wxS("Použít podmínku „%s“"), row.label()), "active");
        grid->Add(action, wxGBPosition(gridRow, 1), wxGBSpan(1, 1), wxEXPAND);
        grid->Add(value, wxGBPosition(gridRow, 2), wxGBSpan(1, 1), wxEXPAND);
        grid->Add(active, wxGBPosition(gridRow, 3), wxGBSpan(1, 1), wxEXPAND);
        // The three vectors grow in step with m_rows, so index r names row r's controls in every
        // later loop.
        m_actions.push_back(action);
        m_values.push_back(value);
        m_active.push_back(active);
    }

    m_sizer->Add(grid, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    m_sizer->Add(kwDialogs::okCancelButtons(this), 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    SetSizer(m_sizer);
}

// A criterion is used only when the list has exactly one per row and its type matches the row's.
// Seven rows with six criteria, or a text criterion on a date row, are ignored.
bool kwFilterDialog::fits(size_t r) const {
    return m_filters.GetCount() == m_rows.size() && r < m_rows.size() &&
           m_filters[r].type() == typeOf(m_rows[r]);
}

void kwFilterDialog::fillControls() {
    for (size_t r = 0; r < m_rows.size(); ++r) {
        if (!fits(r)) continue;
        const Filter& filter = m_filters[r];
        const kwFilterRow& row = m_rows[r];
        wxChoice* action = m_actions[r];
        switch (row.kind()) {
        case kwFilterRow::TEXT:
            // Any action other than equality shows as "Obsahuje".
            action->SetSelection(filter.action() == ACTION_EQUAL ? 0 : 1);
            static_cast<wxTextCtrl*>(m_values[r])->ChangeValue(filter.text());
            break;
        case kwFilterRow::DATE:
        case kwFilterRow::REAL:
        case kwFilterRow::INTEGER:
            // An action outside the choice's range leaves the choice as it is.
            if (filter.action() >= 0 && static_cast<unsigned>(filter.action()) < action->GetCount())
                action->SetSelection(filter.action());
            if (row.kind() == kwFilterRow::DATE)
                kwDokladForm::showDate(static_cast<wxDatePickerCtrl*>(m_values[r]), filter.datum());
            else if (row.kind() == kwFilterRow::REAL)
                static_cast<wxSpinCtrlDouble*>(m_values[r])->SetValue(filter.doublevalue());
            else
                static_cast<wxSpinCtrl*>(m_values[r])->SetValue(filter.intvalue());
            break;
        case kwFilterRow::FIXED: {
            action->SetSelection(0);
            auto* entries = static_cast<wxChoice*>(m_values[r]);
            for (unsigned e = 0; e < entries->GetCount(); ++e) {
                // A number criterion is found by the number behind each entry, and a text one by
                // the entry's label compared without case. The first match wins; with no match,
                // the selection from createControls stays.
                const bool named =
                    filter.type() == FILTER_INT
                        ? e < row.values().size() && row.values()[e] == filter.intvalue()
                        : entries->GetString(e).IsSameAs(filter.text(), false);
                if (named) {
                    entries->SetSelection(static_cast<int>(e));
                    break;
                }
            }
            break;
        }
        }
        // The checkbox mirrors the criterion's active flag even when no value control could show
        // it.
        m_active[r]->SetValue(filter.active());
    }
}

// Writes each fitting row's controls back into its criterion in place; a row that does not fit
// keeps its criterion unchanged.
void kwFilterDialog::OnOk(wxCommandEvent&) {
    for (size_t r = 0; r < m_rows.size(); ++r) {
        if (!fits(r)) continue;
        Filter& filter = m_filters[r];
        const kwFilterRow& row = m_rows[r];
        // A choice without a selection keeps what the criterion held.
        const int selected = m_actions[r]->GetSelection();
        if (row.kind() == kwFilterRow::FIXED)
            filter.setAction(ACTION_EQUAL);
        else if (selected != wxNOT_FOUND)
            filter.setAction(static_cast<FilterAction>(ItemValue::of(m_actions[r], selected)));
        switch (row.kind()) {
        case kwFilterRow::TEXT:
            filter.setText(static_cast<wxTextCtrl*>(m_values[r])->GetValue());
            break;
        case kwFilterRow::DATE:
            filter.setDatum(static_cast<wxDatePickerCtrl*>(m_values[r])->GetValue());
            break;
        case kwFilterRow::REAL:
            filter.setDoublevalue(static_cast<wxSpinCtrlDouble*>(m_values[r])->GetValue());
            break;
        case kwFilterRow::INTEGER:
            filter.setIntvalue(static_cast<wxSpinCtrl*>(m_values[r])->GetValue());
            break;
        case kwFilterRow::FIXED: {
            auto* entries = static_cast<wxChoice*>(m_values[r]);
            const int entry = entries->GetSelection();
            if (filter.type() == FILTER_INT) {
                // With no entry chosen, a number criterion keeps its earlier value.
                if (entry != wxNOT_FOUND) filter.setIntvalue(ItemValue::of(entries, entry));
            } else {
                // An empty code list offers nothing to choose: the criterion then asks for
                // an empty text.
                filter.setText(entry == wxNOT_FOUND ? wxString() : entries->GetString(entry));
            }
            break;
        }
        }
        // The checkbox is read even when the value was kept, so turning a condition on with
        // nothing picked uses the kept value.
        filter.setActive(m_active[r]->GetValue());
    }
    kwDialogs::end(this, wxID_OK);
}

// Cancel writes nothing into m_filters.
void kwFilterDialog::OnCancel(wxCommandEvent&) { kwDialogs::end(this, wxID_CANCEL); }
