/*
 * Builds the form rows where an entry is booked and then drives them. Each add method creates one
 * row's control through kwFormGrid and keeps its pointer in the struct's fields.
 * showBankaPokladna, vyber and showVypis work on those fields, so addNazev must run before the
 * first two and addVypis before showVypis. rada uses no field and can be called without a form.
 */
#include "gui/kwUcetPole.h"

#include "gui/dialogs/BankyDialog.h"
#include "gui/dialogs/PokladnyDialog.h"
#include "gui/kwFormGrid.h"
#include "model/DbModel.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/datectrl.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// The highest statement number the field takes.
const int VYPIS_MAX = 65000;

} // namespace

void kwUcetPole::addDatum(kwFormGrid& rows, wxWindow* parent, int id) {
    rows.label(wxS("Datum"));
    datum = kwFormGrid::newDate(parent, id, wxDefaultDateTime);
    rows.wide(datum);
}

void kwUcetPole::addZauctovat(kwFormGrid& rows, wxWindow* parent, int id) {
    rows.label(wxS("Zaúčtovat"));
    zauctovat = new wxChoice(parent, id);
    rows.wide(zauctovat);
}

void kwUcetPole::addNazev(kwFormGrid& rows, int pickerId) {
    nazev = rows.textWithDots(wxEmptyString, "nazev", pickerId, wxEmptyString, &nazevButton,
                              wxALIGN_CENTER_VERTICAL);
    // The label is kept so that showBankaPokladna can retitle it for a register or an account.
    nazevLabel = rows.lastLabel();
    nazevLabel->SetName("nazevLabel");
}

void kwUcetPole::addVypis(kwFormGrid& rows, wxWindow* parent) {
    vypisLabel = rows.label(wxS("Číslo výpisu"));
    // The spin runs from 1 to VYPIS_MAX and starts at 1, so a statement number is never 0 or
    // negative.
    vypis = new wxSpinCtrl(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                           wxSP_ARROW_KEYS, 1, VYPIS_MAX, 1, "vypis");
    rows.wide(vypis);
}

void kwUcetPole::showBankaPokladna(bool pokladna) {
    nazevLabel->SetLabel(pokladna ? wxS("Pokladna") : wxS("Bankovní účet"));
    nazevButton->SetToolTip(pokladna ? wxS("Vyberte pokladnu") : wxS("Vyberte bankovní účet"));
}

int kwUcetPole::vyber(wxWindow* parent, bool pokladna) {
    DbModel* model = DbModel::instance();
    if (pokladna) {
        // A register's pick fills the field with the register's abbreviation, but the method still
        // returns -1. Only a bank account's id reaches the caller: a picked register gives -1,
        // while a picked account with id 7 gives 7.
        PokladnyDialog dialog(parent, true);
        if (dialog.ShowModal() == wxID_OK && dialog.selectedID() != -1)
            nazev->ChangeValue(model->getPokladnaZkratka(static_cast<int>(dialog.selectedID())));
        return -1;
    }
    BankyDialog dialog(parent, true);
    // Cancelling the dialog, or closing it with no selection, leaves the field's text as it was
    // and returns -1.
    if (dialog.ShowModal() != wxID_OK || dialog.selectedID() == -1) return -1;
    const int id = static_cast<int>(dialog.selectedID());
    nazev->ChangeValue(model->getBankaZkratka(id));
    return id;
}

void kwUcetPole::showVypis(bool show) {
    vypisLabel->Show(show);
    vypis->Show(show);
}

wxString kwUcetPole::rada(bool pokladna, bool prijem) {
    // For example, rada(true, false) gives "PV" and rada(false, true) gives "BP".
    if (pokladna) return prijem ? "PP" : "PV";
    return prijem ? "BP" : "BV";
}
