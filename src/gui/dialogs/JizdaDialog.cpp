/*
 * Drives the form for one trip of the trip log. createControls lays out the vehicle choice, driver
 * combo, route and purpose fields, date and time pickers and odometer fields, then fillControls
 * either proposes a new trip or loads the stored one named by m_id. The handlers keep the start
 * moment no later than the end moment. They also keep m_startKm and m_endKm in step with their
 * text fields, and the start reading follows the chosen vehicle's last end reading. OK checks the
 * fields one after another and saves through DbModel, while Cancel in KOPIE mode deletes the copy
 * the opener stored.
 */
#include "gui/dialogs/JizdaDialog.h"

#include "gui/kwChoiceDialog.h"
#include "gui/kwDialogs.h"
#include "gui/kwFormGrid.h"
#include "kwClock.h"
#include "kwSettings.h"
#include "model/DbModel.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/gbsizer.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/timectrl.h>
#include <wx/valnum.h>

wxIMPLEMENT_DYNAMIC_CLASS(JizdaDialog, wxDialog);

// Every control pointer starts null, m_id at -1 and the mode at NOVA, so the parented constructors
// delegate here before building anything. wxIMPLEMENT_DYNAMIC_CLASS needs this parameterless
// constructor.
JizdaDialog::JizdaDialog()
    : m_id(-1), m_mode(NOVA), m_startKm(0), m_endKm(0), m_sizer(nullptr), m_vozidlo(nullptr),
      m_ridic(nullptr), m_cesta(nullptr), m_ucel(nullptr), m_startDatum(nullptr),
      m_startCas(nullptr), m_endDatum(nullptr), m_endCas(nullptr), m_startKmCtrl(nullptr),
      m_endKmCtrl(nullptr), m_cestaButton(nullptr), m_ucelButton(nullptr) {}

// A new trip keeps the NOVA mode and the id of -1 set by the delegated constructor.
JizdaDialog::JizdaDialog(wxWindow* parent) : JizdaDialog() {
    Create(parent, wxID_ANY, wxS("Jízda"));
    createControls();
    fillControls();
}

JizdaDialog::JizdaDialog(wxWindow* parent, int id, int mode) : JizdaDialog() {
    Create(parent, wxID_ANY, wxS("Jízda"));
    // The id and mode must be set before fillControls, which branches on m_mode and loads the trip
    // by m_id.
    m_id = id;
    m_mode = mode;
    createControls();
    fillControls();
}

void JizdaDialog::createControls() {
    DbModel* model = DbModel::instance();
    m_sizer = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxGridBagSizer(5, 5);

    // The application date at the clock's whole hour: the trip ends now and began an hour ago.
    wxDateTime moment = kwSettings::instance()->datum().GetDateOnly();
    // GetDateOnly zeroes the time, so only the hour comes from the clock. At 14:37 the end
    // proposal is 14:00 on the application date and the start is 13:00. At hour 0 the start falls
    // at 23:00 on the previous day.
    moment.SetHour(static_cast<wxDateTime::wxDateTime_t>(kwClock::now().GetHour()));
    const wxDateTime zacatek = moment - wxTimeSpan::Hour();
    // The earliest day the date pickers offer is 1 January of the year before currentRok, so for
    // year N the range runs from 1 January of N−1 up to moment.
    const wxDateTime od(1, wxDateTime::Jan, model->currentRok() - 1);

    kwFormGrid::addLabel(this, grid, wxS("Vozidlo"), 0);
    m_vozidlo = kwFormGrid::addControl(grid,
                                       new wxChoice(this, ID_JIZDA_VOZIDLO, wxDefaultPosition,
                                                    wxDefaultSize, 0, nullptr, 0,
                                                    wxDefaultValidator, "vozidlo"),
                                       0, true);
    // Each entry carries its vehicle id as a pointer-sized integer in its client data, and
    // selectedVozidloId and fillControls cast it back.
    const kwVozidloArray vozidla = model->vozidla();
    for (size_t i = 0; i < vozidla.GetCount(); ++i)
        m_vozidlo->Append(vozidla[i].rz(),
                          reinterpret_cast<void*>(static_cast<wxIntPtr>(vozidla[i].id())));

    kwFormGrid::addLabel(this, grid, wxS("Řidič"), 1);
    // The stored driver names are only proposals. The combo also accepts a typed name, and OnOk
    // passes that text to saveJizda.
    wxArrayString ridici;
    const kwRidicArray stored = model->ridicy();
    for (size_t i = 0; i < stored.GetCount(); ++i)
        ridici.Add(stored[i].jmeno());
    m_ridic = kwFormGrid::addControl(grid,
                                     new wxComboBox(this, wxID_ANY, wxEmptyString,
                                                    wxDefaultPosition, wxDefaultSize, ridici, 0,
                                                    wxDefaultValidator, "ridic"),
                                     1, true);

    kwFormGrid::addLabel(this, grid, wxS("Cesta"), 2);
    m_cesta = kwFormGrid::newText(this, "cesta");
    grid->Add(m_cesta, wxGBPosition(2, 1), wxGBSpan(1, 1), wxEXPAND);
    m_cestaButton =
        new wxButton(this, ID_JIZDA_CESTA, "...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    // With no stored routes the picker button is disabled; pick would return at once on an empty
    // list anyway.
    m_cestaButton->Enable(model->cestyCount() != 0);
    grid->Add(m_cestaButton, wxGBPosition(2, 2));

    kwFormGrid::addLabel(this, grid, wxS("Účel cesty"), 3);
    m_ucel = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(200, -1), 0,
                            wxDefaultValidator, "ucel");
    grid->Add(m_ucel, wxGBPosition(3, 1), wxGBSpan(1, 1), wxEXPAND);
    m_ucelButton =
        new wxButton(this, ID_JIZDA_UCEL, "...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    m_ucelButton->Enable(model->ucelyCount() != 0);
    grid->Add(m_ucelButton, wxGBPosition(3, 2));

    // The lambda holds od and moment by reference, which is sound only because it is called within
    // this function. Both the start and the end date pickers get the same od..moment range.
    auto datum = [this, &od, &moment](int id, const wxDateTime& value, const char* name) {
        auto* picker = kwFormGrid::newDate(this, id, value, name);
        picker->SetRange(od, moment);
        return picker;
    };
    auto cas = [this](int id, const wxDateTime& value, const char* name) {
        return new wxTimePickerCtrl(this, id, value, wxDefaultPosition, wxDefaultSize, wxTP_DEFAULT,
                                    wxDefaultValidator, name);
    };
    kwFormGrid::addLabel(this, grid, wxS("Začátek jízdy"), 4);
    // The start pickers show zacatek and the end pickers moment, so a new trip proposes the last
    // hour.
    m_startDatum =
        kwFormGrid::addControl(grid, datum(ID_JIZDA_START_DATUM, zacatek, "startdatum"), 4, true);
    m_startCas =
        kwFormGrid::addControl(grid, cas(ID_JIZDA_START_CAS, zacatek, "startcas"), 5, true);
    kwFormGrid::addLabel(this, grid, wxS("Konec jízdy"), 6);
    m_endDatum =
        kwFormGrid::addControl(grid, datum(ID_JIZDA_END_DATUM, moment, "enddatum"), 6, true);
    m_endCas = kwFormGrid::addControl(grid, cas(ID_JIZDA_END_CAS, moment, "endcas"), 7, true);

    // The integer validator is bound to m_startKm or m_endKm and restricts typing to whole
    // numbers. The rest of this code still reads the text through readKm and writes it through
    // showKm.
    auto km = [this](int id, int* value, const char* name) {
        auto* field = new wxTextCtrl(this, id, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                     wxTE_RIGHT, wxIntegerValidator<int>(value), name);
        return field;
    };
    kwFormGrid::addLabel(this, grid, wxS("Počáteční stav tachometru"), 8);
    m_startKmCtrl =
        kwFormGrid::addControl(grid, km(ID_JIZDA_START_KM, &m_startKm, "startkm"), 8, true);
    kwFormGrid::addLabel(this, grid, wxS("Konečný stav tachometru"), 9);
    m_endKmCtrl = kwFormGrid::addControl(grid, km(ID_JIZDA_END_KM, &m_endKm, "endkm"), 9, true);
    // Column 1 holds the text fields and pickers, so only they widen when the dialog grows.
    grid->AddGrowableCol(1);

    m_sizer->Add(grid, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    kwDialogs::addOkCancel(this, m_sizer);
    SetSizer(m_sizer);
    // Fit sizes the dialog to the grid and buttons, and SetSizeHints makes that size the minimum.
    m_sizer->Fit(this);
    m_sizer->SetSizeHints(this);
}

void JizdaDialog::fillControls() {
    DbModel* model = DbModel::instance();
    if (m_mode == NOVA) {
        // Each list is only preselected when it has entries. With no vehicle, selectedVozidloId
        // gives -1, which is passed to tachometrEnd as is.
        if (m_vozidlo->GetCount() != 0) m_vozidlo->SetSelection(0);
        if (m_ridic->GetCount() != 0) m_ridic->SetSelection(0);
        m_startKm = model->tachometrEnd(selectedVozidloId());
        // The end reading starts one above the start, so an untouched new trip passes OK's
        // end-not-below-start check. A last end reading of 12500 gives 12500 and 12501.
        m_endKm = m_startKm + 1;
    } else {
        const Jizda jizda = model->getJizda(m_id);
        // An id with no valid trip leaves the proposals from createControls and shows both
        // readings as 0.
        if (jizda.isValid()) {
            m_cesta->ChangeValue(jizda.cesta());
            m_ucel->ChangeValue(jizda.ucel());
            // No match leaves the choice unselected, and OnOk then refuses with "Vyberte vozidlo".
            for (unsigned i = 0; i < m_vozidlo->GetCount(); ++i)
                if (static_cast<int>(reinterpret_cast<wxIntPtr>(m_vozidlo->GetClientData(i))) ==
                    jizda.vozidloid())
                    m_vozidlo->SetSelection(static_cast<int>(i));
            // The lookup is by name and case-sensitive. An unknown name empties the combo text,
            // which OnOk refuses.
            const int ridic = m_ridic->FindString(model->jmenoRidic(jizda.ridicid()), true);
            if (ridic != wxNOT_FOUND)
                m_ridic->SetSelection(ridic);
            else
                m_ridic->ChangeValue(wxString());
            // setMoment widens a picker's range when the stored moment lies outside it.
            setMoment(true, jizda.startcas());
            setMoment(false, jizda.endcas());
            m_startKm = jizda.startkm();
            m_endKm = jizda.endkm();
        }
    }
    // showKm uses ChangeValue, which emits no text event, so filling the fields does not run OnKm.
    showKm(m_startKmCtrl, m_startKm);
    showKm(m_endKmCtrl, m_endKm);
}

int JizdaDialog::selectedVozidloId() const {
    const int selection = m_vozidlo->GetSelection();
    // -1 stands for no vehicle; OnOk checks for it.
    if (selection == wxNOT_FOUND) return -1;
    return static_cast<int>(
        reinterpret_cast<wxIntPtr>(m_vozidlo->GetClientData(static_cast<unsigned int>(selection))));
}

bool JizdaDialog::readKm(wxTextCtrl* field, int& value) {
    wxString text = field->GetValue();
    // Surrounding spaces are trimmed first, so " 1234 " reads as 1234. "12a", an empty text and a
    // number outside int give false and leave the value as it was.
    text.Trim(true).Trim(false);
    long km = 0;
    if (text.empty() || !text.ToLong(&km) || km < INT_MIN || km > INT_MAX) return false;
    value = static_cast<int>(km);
    return true;
}

void JizdaDialog::showKm(wxTextCtrl* field, int value) {
    // ChangeValue sends no text event, so showing a value from OnKm does not call OnKm again.
    field->ChangeValue(wxString::Format("%d", value));
}

wxDateTime JizdaDialog::createDateTime(bool start) const {
    // The day comes from the date picker and the time from the time picker; each picker's other
    // part is ignored. A 5 March day picker with a 09:30 time picker gives 5 March 09:30:00.
    const wxDateTime den = (start ? m_startDatum : m_endDatum)->GetValue();
    const wxDateTime cas = (start ? m_startCas : m_endCas)->GetValue();
    return wxDateTime(den.GetDay(), den.GetMonth(), den.GetYear(), cas.GetHour(), cas.GetMinute(),
                      cas.GetSecond());
}

void JizdaDialog::setMoment(bool start, const wxDateTime& moment) {
    wxDatePickerCtrl* datum = start ? m_startDatum : m_endDatum;
    // A stored trip is shown as stored, also when it lies outside the days offered for new ones.
    wxDateTime od;
    wxDateTime po;
    // The range only grows. A moment before od lowers the bound to the moment's day, and a moment
    // after po raises it to the moment itself. A moment inside the range leaves it untouched.
    if (datum->GetRange(&od, &po) && (moment.IsEarlierThan(od) || moment.IsLaterThan(po)))
        datum->SetRange(moment.IsEarlierThan(od) ? moment.GetDateOnly() : od,
                        moment.IsLaterThan(po) ? moment : po);
    // Both pickers get the whole moment; the date picker shows its day and the time picker its
    // time.
    datum->SetValue(moment);
    (start ? m_startCas : m_endCas)->SetValue(moment);
}

void JizdaDialog::keepOrder(bool startChanged) {
    const wxDateTime start = createDateTime(true);
    const wxDateTime end = createDateTime(false);
    // Equal moments are allowed; only a start later than the end is corrected.
    if (!start.IsLaterThan(end)) return;
    // The side not just edited is moved onto the edited one. Moving the start to 10:00 past an end
    // of 09:00 sets the end to the start's day at 10:00, and moving the end earlier than the start
    // pulls the start back the same way.
    if (startChanged)
        setMoment(false, start);
    else
        setMoment(true, end);
}

// The event id tells whether the start or the end day was edited.
void JizdaDialog::OnDate(wxDateEvent& event) { keepOrder(event.GetId() == ID_JIZDA_START_DATUM); }

void JizdaDialog::OnTime(wxDateEvent& event) { keepOrder(event.GetId() == ID_JIZDA_START_CAS); }

void JizdaDialog::OnKm(wxCommandEvent& event) {
    // Both fields are reread on every keystroke in either one; an unreadable text keeps the
    // member's last value.
    readKm(m_startKmCtrl, m_startKm);
    readKm(m_endKmCtrl, m_endKm);
    // Only an edit of the start pushes the end. A start of 500 over an end of 400 sets the end to
    // 501. An end typed below the start is left for OnOk to refuse.
    if (event.GetId() == ID_JIZDA_START_KM && m_startKm > m_endKm) {
        m_endKm = m_startKm + 1;
        showKm(m_endKmCtrl, m_endKm);
    }
}

void JizdaDialog::OnVozidlo(wxCommandEvent&) {
    m_startKm = DbModel::instance()->tachometrEnd(selectedVozidloId());
    // Through the field's own change, so that the end reading follows.
    m_startKmCtrl->SetValue(wxString::Format("%d", m_startKm));
}

void JizdaDialog::pick(const wxString& message, const wxArrayString& choices, wxTextCtrl* field) {
    if (choices.IsEmpty()) return;
    kwChoiceDialog dialog(this, message, wxS("Výběr"), choices);
    // The first entry is preselected. A cancelled dialog or a selection outside the list leaves
    // the field unchanged.
    dialog.SetSelection(0);
    if (dialog.ShowModal() != wxID_OK) return;
    const int selection = dialog.GetSelection();
    if (selection >= 0 && static_cast<size_t>(selection) < choices.GetCount())
        field->ChangeValue(choices[static_cast<size_t>(selection)]);
}

void JizdaDialog::OnSelectCesta(wxCommandEvent&) {
    pick(wxS("Vyberte cestu"), DbModel::instance()->cesty(), m_cesta);
}

void JizdaDialog::OnSelectUcel(wxCommandEvent&) {
    pick(wxS("Vyberte účel cesty"), DbModel::instance()->ucely(), m_ucel);
}

void JizdaDialog::OnOk(wxCommandEvent&) {
    DbModel* model = DbModel::instance();
    // A new trip's refusals carry the exclamation icon and an edited or copied trip's the
    // information icon.
    const long icon = m_mode == NOVA ? wxICON_EXCLAMATION : wxICON_INFORMATION;
    // The checks run in this order and stop at the first failure, leaving the dialog open. The two
    // readKm calls also store the readings in m_startKm and m_endKm for the save below.
    if (m_ridic->GetValue().empty()) {
        kwDialogs::refuse(this, m_ridic, wxS("Jméno řidiče nemůže být prázdné"), icon);
        return;
    }
    if (m_cesta->GetValue().empty()) {
        kwDialogs::refuse(this, m_cesta, wxS("Cesta nemůže být prázdná"), icon);
        return;
    }
    if (m_ucel->GetValue().empty()) {
        kwDialogs::refuse(this, m_ucel, wxS("Účel cesty nemůže být prázdný"), icon);
        return;
    }
    if (!readKm(m_startKmCtrl, m_startKm)) {
        kwDialogs::refuse(this, m_startKmCtrl, wxS("Počáteční stav tachometru musí být celé číslo"),
                          icon);
        return;
    }
    if (!readKm(m_endKmCtrl, m_endKm)) {
        kwDialogs::refuse(this, m_endKmCtrl, wxS("Konečný stav tachometru musí být celé číslo"),
                          icon);
        return;
    }
    if (m_endKm < m_startKm) {
        kwDialogs::refuse(this, m_endKmCtrl,
                          wxS("Konečný stav tachometru nemůže být nižší než počáteční"), icon);
        return;
    }
    if (selectedVozidloId() == -1) {
        kwDialogs::refuse(this, m_vozidlo, wxS("Vyberte vozidlo"), icon);
        return;
    }
    // A new trip takes its id from getLastId("jizda") and an edited one keeps m_id. The driver id
    // is -1 and the driver goes to saveJizda by the combo text, with the third argument true only
    // for a new trip.
    const Jizda jizda(m_mode == NOVA ? model->getLastId("jizda") : m_id, createDateTime(true),
                      createDateTime(false), m_startKm, m_endKm, m_cesta->GetValue(),
                      m_ucel->GetValue(), selectedVozidloId(), -1);
    // A failed save reports the error and keeps the dialog open with its values.
    if (!model->saveJizda(jizda, m_ridic->GetValue(), m_mode == NOVA)) {
        kwDialogs::error(this, wxS("Jízdu se nepodařilo uložit."));
        return;
    }
    kwDialogs::end(this, wxID_OK);
}

void JizdaDialog::OnCancel(wxCommandEvent&) {
    // The copy is deleted only in KOPIE mode. kwDialogs::written gets the deletion and an error
    // text naming the route, and the dialog closes with wxID_CANCEL whatever the outcome.
    if (m_mode == KOPIE)
        kwDialogs::written(
            this, [this] { return DbModel::instance()->deleteJizda(m_id); },
            wxString::Format(wxS("Kopii jízdy %s se nepodařilo smazat."), m_cesta->GetValue()));
    kwDialogs::end(this, wxID_CANCEL);
}

// clang-format off
wxBEGIN_EVENT_TABLE(JizdaDialog, wxDialog)
    EVT_BUTTON(wxID_OK, JizdaDialog::OnOk)
    EVT_BUTTON(wxID_CANCEL, JizdaDialog::OnCancel)
    EVT_BUTTON(ID_JIZDA_CESTA, JizdaDialog::OnSelectCesta)
    EVT_BUTTON(ID_JIZDA_UCEL, JizdaDialog::OnSelectUcel)
    EVT_DATE_CHANGED(ID_JIZDA_START_DATUM, JizdaDialog::OnDate)
    EVT_DATE_CHANGED(ID_JIZDA_END_DATUM, JizdaDialog::OnDate)
    EVT_TIME_CHANGED(ID_JIZDA_START_CAS, JizdaDialog::OnTime)
    EVT_TIME_CHANGED(ID_JIZDA_END_CAS, JizdaDialog::OnTime)
    EVT_TEXT(ID_JIZDA_START_KM, JizdaDialog::OnKm)
    EVT_TEXT(ID_JIZDA_END_KM, JizdaDialog::OnKm)
    EVT_CHOICE(ID_JIZDA_VOZIDLO, JizdaDialog::OnVozidlo)
wxEND_EVENT_TABLE()
