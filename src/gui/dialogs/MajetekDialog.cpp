/*
 * Shows and edits the card of one fixed asset in three modes: a new asset, an edit of a stored
 * one, or a copy the opener has already stored. The constructor sets the id and mode first, then
 * createControls builds every row and fillControls fills them, so fillControls relies on controls
 * that already exist. The type and method choices drive which rows are visible, and relayout
 * resizes the dialog after each change. OnOk checks the price and group, then writes through the
 * model. In the new and copy modes the write goes through the "MA" number series. OnCancel removes
 * a copy that was never confirmed.
 */
#include "gui/dialogs/MajetekDialog.h"

#include "gui/ValueCtrl.h"
#include "gui/kwDialogs.h"
#include "gui/kwFormGrid.h"
#include "gui/kwRecordData.h"
#include "kwClock.h"
#include "kwSettings.h"
#include "model/DbModel.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/datectrl.h>
#include <wx/gbsizer.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(MajetekDialog, wxDialog);

namespace {

// The values follow the order of the choice items built in createControls. The method is stored as
// its selection index as it stands, while the type is stored one higher than its index.
enum Odpis { BEZ_ODPISU = 0, ROVNOMERNE = 1, ZRYCHLENE = 2, VYLOUCENE = 3 };
enum Typ { HMOTNY = 0, NEHMOTNY = 1, DROBNY = 2 };

// Only straight-line and accelerated depreciation need a depreciation group. The same test decides
// whether the group row is shown and whether OnOk demands a valid group.
bool odepisuje(int odpis) { return odpis == ROVNOMERNE || odpis == ZRYCHLENE; }

} // namespace

// Every control pointer starts null, and the mode starts as a new asset until a constructor says
// otherwise.
MajetekDialog::MajetekDialog()
    : m_id(-1), m_mode(NOVY), m_cena(0.0), m_vyrazen(false), m_sizer(nullptr), m_cislo(nullptr),
      m_nazev(nullptr), m_popis(nullptr), m_typ(nullptr), m_odpis(nullptr), m_skupinaLabel(nullptr),
      m_skupina(nullptr), m_porizen(nullptr), m_cenaCtrl(nullptr), m_vyradit(nullptr),
      m_vyrazenLabel(nullptr), m_datumVyrazeni(nullptr) {}

// The mode stays NOVY, and m_id takes whatever getLastId returns for the asset table. The record
// itself is written only by addMajetek in OnOk.
MajetekDialog::MajetekDialog(wxWindow* parent) : MajetekDialog() {
    Create(parent, wxID_ANY, wxS("Karta majetku"));
    m_id = DbModel::instance()->getLastId("majetek");
    createControls();
    fillControls();
}

// The id and mode are set before the controls are built, because fillControls branches on the mode
// and loads by the id.
MajetekDialog::MajetekDialog(wxWindow* parent, int id, int mode) : MajetekDialog() {
    Create(parent, wxID_ANY, wxS("Karta majetku"));
    m_id = id;
    m_mode = mode;
    createControls();
    fillControls();
}

// Each label and its control share one row, and row is advanced after the control. The date lambda
// captures datum by reference, which holds because the lambda is used only inside this function.
// Both date pickers start at the application date.
void MajetekDialog::createControls() {
    const wxDateTime datum = kwSettings::instance()->datum();
    m_sizer = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxGridBagSizer(5, 5);
    // Rows whose controls are hidden, such as the group and the retirement date, then take no
    // height.
    grid->SetEmptyCellSize(wxSize(0, 0));
    int row = 0;
    auto text = [this](const char* name, long style) {
        return kwFormGrid::newText(this, name, style);
    };
    auto date = [this, &datum]() { return kwFormGrid::newDate(this, wxID_ANY, datum); };
    kwFormGrid::addLabel(this, grid, wxS("Evidenční číslo"), row);
    m_cislo = kwFormGrid::addControl(grid, text("cislo", 0), row++, false);
    kwFormGrid::addLabel(this, grid, wxS("Název"), row);
    m_nazev = kwFormGrid::addControl(grid, text("nazev", 0), row++, false);
    kwFormGrid::addLabel(this, grid, wxS("Popis"), row);
    m_popis = kwFormGrid::addControl(grid, text("popis", wxTE_MULTILINE), row++, false);

    kwFormGrid::addLabel(this, grid, wxS("Typ"), row);
    const wxString typy[] = {wxS("Dlouhodobý hmotný majetek"), wxS("Dlouhodobý nehmotný majetek"),
                             wxS("Drobný majetek")};
    // The ids of the two choices route their changes to OnTyp and OnOdpisy through the event
    // table.
    m_typ =
        kwFormGrid::addControl(grid,
                               new wxChoice(this, ID_MAJETEK_TYP, wxDefaultPosition, wxDefaultSize,
                                            3, typy, 0, wxDefaultValidator, "typ"),
                               row++, false);
    kwFormGrid::addLabel(this, grid, wxS("Odpisy"), row);
    const wxString odpisy[] = {wxS("Bez odpisů"), wxS("Rovnoměrné"), wxS("Zrychlené"),
                               wxS("Vyloučené")};
    m_odpis = kwFormGrid::addControl(grid,
                                     new wxChoice(this, ID_MAJETEK_ODPISY, wxDefaultPosition,
                                                  wxDefaultSize, 4, odpisy, 0, wxDefaultValidator,
                                                  "odpis"),
                                     row++, false);
    m_skupinaLabel = kwFormGrid::addLabel(this, grid, wxS("Odpisová skupina"), row);
    m_skupina =
        kwFormGrid::addControl(grid,
                               new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0,
                                            nullptr, 0, wxDefaultValidator, "skupina"),
                               row++, false);
    // Each item carries a copy of its group record as client data, which fillControls and OnOk
    // read back by index. With no groups nothing is selected, and OnOk then refuses any
    // depreciating method.
    const kwOdpiskupinaArray skupiny = DbModel::instance()->odpiskupiny();
    for (size_t i = 0; i < skupiny.GetCount(); ++i)
        m_skupina->Append(skupiny[i].popis(), new kwRecordData<Odpiskupina>(skupiny[i]));
    if (!skupiny.IsEmpty()) m_skupina->SetSelection(0);

    kwFormGrid::addLabel(this, grid, wxS("Pořízen"), row);
    m_porizen = kwFormGrid::addControl(grid, date(), row++, false);
    kwFormGrid::addLabel(this, grid, wxS("Cena"), row);
    // The validator ties the control to m_cena. fillControls sets m_cena before showValue shows
    // it, and OnOk calls readValue before it uses m_cena.
    m_cenaCtrl = new ValueCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                               wxTE_RIGHT, ValueCtrl::validator(&m_cena, 2));
    m_cenaCtrl->SetName("cena");
    kwFormGrid::addControl(grid, m_cenaCtrl, row++, false);
    // The button sits only in the control column and has no label beside it.
    m_vyradit = new wxButton(this, ID_MAJETEK_VYRADIT, wxS("Vyřadit"));
    grid->Add(m_vyradit, wxGBPosition(row++, 1), wxGBSpan(1, 1));
    m_vyrazenLabel = kwFormGrid::addLabel(this, grid, wxS("Vyřazen"), row);
    m_datumVyrazeni = kwFormGrid::addControl(grid, date(), row++, false);
    m_datumVyrazeni->SetName("vyrazeni");
    grid->AddGrowableCol(1);

    m_sizer->Add(grid, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    kwDialogs::addOkCancel(this, m_sizer);
    SetSizer(m_sizer);
}

// A new card takes the next number of the "MA" series, defaults to tangible assets with
// straight-line depreciation, and hides everything about retirement. Any other mode loads the
// stored record.
void MajetekDialog::fillControls() {
    DbModel* model = DbModel::instance();
    if (m_mode == NOVY) {
        m_cislo->ChangeValue(model->getCisloDokladu("MA"));
        m_typ->SetSelection(HMOTNY);
        m_odpis->SetSelection(ROVNOMERNE);
        m_vyradit->Hide();
        m_vyrazenLabel->Hide();
        m_datumVyrazeni->Hide();
    } else {
        const Majetek majetek = model->getMajetek(m_id);
        // If the record is not valid, the controls keep their built defaults, but the edit mode
        // still disables the depreciation fields below.
        if (majetek.isValid()) {
            m_cislo->ChangeValue(majetek.cislo());
            m_nazev->ChangeValue(majetek.nazev());
            m_popis->ChangeValue(majetek.popis());
            // The stored type is one-based. For example, a stored 2 selects index 1, which is
            // intangible.
            m_typ->SetSelection(majetek.typ() - 1);
            m_odpis->SetSelection(majetek.odpis());
            m_porizen->SetValue(majetek.porizen());
            m_cena = majetek.cena();
            m_datumVyrazeni->SetValue(majetek.datumvyrazeni());
            m_vyrazen = majetek.vyrazen();
            // A retired asset shows its retirement date and hides the button, and an active asset
            // shows only the button.
            m_vyrazenLabel->Show(m_vyrazen);
            m_datumVyrazeni->Show(m_vyrazen);
            m_vyradit->Show(!m_vyrazen);
            // The group is matched by record id. If no item matches, the first group selected in
            // createControls stays selected.
            for (unsigned i = 0; i < m_skupina->GetCount(); ++i)
                if (kwRecordData<Odpiskupina>::of(m_skupina, static_cast<int>(i)).id() ==
                    majetek.skupinaid()) {
                    m_skupina->SetSelection(static_cast<int>(i));
                    break;
                }
        }
        if (m_mode == UPRAVA) {
            // What the depreciation already booked rests on stays as it was.
            for (wxWindow* pole :
                 std::initializer_list<wxWindow*>{m_typ, m_odpis, m_porizen, m_cenaCtrl, m_skupina})
                pole->Disable();
        }
    }
    // The group row is shown or hidden only after the method is selected. The price is pushed to
    // the control only after m_cena is loaded, and the layout runs last because visibility may
    // have changed.
    showSkupina();
    m_cenaCtrl->showValue();
    relayout();
}

// The sizer is laid out, then fitted, then made the minimum size, so the dialog shrinks as well as
// grows when rows are hidden or shown.
void MajetekDialog::relayout() {
    m_sizer->Layout();
    m_sizer->Fit(this);
    m_sizer->SetSizeHints(this);
}

void MajetekDialog::showSkupina() {
    const bool show = odepisuje(m_odpis->GetSelection());
    m_skupinaLabel->Show(show);
    m_skupina->Show(show);
}

// Tangible assets default to straight-line depreciation. Intangible assets default to none. Small
// assets are forced to none with the choice disabled.
void MajetekDialog::OnTyp(wxCommandEvent&) {
    switch (m_typ->GetSelection()) {
    case HMOTNY:
        m_odpis->SetSelection(ROVNOMERNE);
        m_odpis->Enable();
        break;
    case NEHMOTNY:
        m_odpis->SetSelection(BEZ_ODPISU);
        m_odpis->Enable();
        break;
    default:
        m_odpis->SetSelection(BEZ_ODPISU);
        m_odpis->Disable();
        break;
    }
    // Setting the selection from code sends no choice event, so the method handler is called
    // directly to update the group row.
    wxCommandEvent odpis(wxEVT_CHOICE, ID_MAJETEK_ODPISY);
    OnOdpisy(odpis);
}

void MajetekDialog::OnOdpisy(wxCommandEvent&) {
    showSkupina();
    relayout();
}

// Marks the asset as retired only in the dialog; nothing is written until OK. The date starts at
// the application date, and the earliest allowed date is the stored acquisition date, or the
// application date when nothing is stored.
void MajetekDialog::OnVyradit(wxCommandEvent&) {
    DbModel* model = DbModel::instance();
    const wxDateTime datum = kwSettings::instance()->datum();
    m_vyrazen = true;
    m_vyradit->Hide();
    m_vyrazenLabel->Show();
    m_datumVyrazeni->Show();
    m_datumVyrazeni->SetValue(datum);
    // The acquisition date comes from the stored record, not from the picker, so an unsaved change
    // in the picker does not move the range.
    const wxDateTime od = model->hasMajetek(m_id) ? model->getMajetek(m_id).porizen() : datum;
    // An asset acquired after the application date can still be retired on that date.
    m_datumVyrazeni->SetRange(od.IsLaterThan(datum) ? datum : od, datum);
    relayout();
}

// The checks run in a fixed order, price first and then group, and each refusal leaves the dialog
// open.
void MajetekDialog::OnOk(wxCommandEvent&) {
    DbModel* model = DbModel::instance();
    if (!m_cenaCtrl->readValue()) {
        kwDialogs::refuse(this, m_cenaCtrl, wxS("Cena majetku musí být číslo"));
        return;
    }
    const int odpis = m_odpis->GetSelection();
    // The group is read even when the method does not depreciate, and its id is stored in the
    // record either way.
    const Odpiskupina skupina = kwRecordData<Odpiskupina>::of(m_skupina, m_skupina->GetSelection());
    if (odepisuje(odpis) && !skupina.isValid()) {
        kwDialogs::refuse(this, m_odpis,
                          wxS("Nejsou zadány odpisové skupiny,\nmajetek nelze odepisovat"));
        return;
    }
    // A new asset is never retired, so its hidden retirement field gets the first of January of
    // the current year from kwClock. Other modes keep the picker's value.
    const wxDateTime vyrazeni = m_mode == NOVY
                                    ? wxDateTime(1, wxDateTime::Jan, kwClock::today().GetYear())
                                    : m_datumVyrazeni->GetValue();
    // The type goes back to its one-based stored form, so index 0 is stored as 1.
    const Majetek majetek(m_id, m_cislo->GetValue(), m_nazev->GetValue(), m_popis->GetValue(),
                          m_porizen->GetValue(), m_vyrazen, vyrazeni, m_cena,
                          m_typ->GetSelection() + 1, odpis, skupina.id());
    const auto write = [&] {
        return m_mode == NOVY ? model->addMajetek(majetek) : model->editMajetek(majetek);
    };
    // A new asset or a copy takes its number from the series only now.
    if (!(m_mode == UPRAVA ? write() : model->writeWithRada("MA", write))) {
        kwDialogs::error(
            this, wxString::Format(wxS("Majetek %s se nepodařilo uložit."), m_cislo->GetValue()));
        return;
    }
    kwDialogs::end(this, wxID_OK);
}

// In copy mode the copy stored by the opener is deleted, and a failure is reported with the asset
// number. The dialog ends with Cancel whether or not the deletion succeeds.
void MajetekDialog::OnCancel(wxCommandEvent&) {
    if (m_mode == KOPIE)
        kwDialogs::written(
            this, [this] { return DbModel::instance()->deleteMajetek(m_id); },
            wxString::Format(wxS("Kopii majetku %s se nepodařilo smazat."), m_cislo->GetValue()));
    kwDialogs::end(this, wxID_CANCEL);
}

// clang-format off
wxBEGIN_EVENT_TABLE(MajetekDialog, wxDialog)
    EVT_BUTTON(wxID_OK, MajetekDialog::OnOk)
    EVT_BUTTON(wxID_CANCEL, MajetekDialog::OnCancel)
    EVT_CHOICE(ID_MAJETEK_TYP, MajetekDialog::OnTyp)
    EVT_CHOICE(ID_MAJETEK_ODPISY, MajetekDialog::OnOdpisy)
    EVT_BUTTON(ID_MAJETEK_VYRADIT, MajetekDialog::OnVyradit)
wxEND_EVENT_TABLE()
