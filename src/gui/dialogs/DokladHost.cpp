/*
 * Opens the setup lists in picking mode, and the line and payment editors, each modally for a
 * document editor. Pickers return the chosen id or -1; the editors return whether OK closed them.
 */
#include "gui/dialogs/DokladHost.h"

#include "gui/dialogs/BankyDialog.h"
#include "gui/dialogs/FauhradaDialog.h"
#include "gui/dialogs/KontaktyDialog.h"
#include "gui/dialogs/PokladnyDialog.h"
#include "gui/dialogs/PolozkaDialog.h"
#include "gui/dialogs/PredkontacesDialog.h"
#include "gui/taxes/DphDruhyDialog.h"

namespace {

// The picked id of a list dialog shown modally, or -1 when it was cancelled.
template <typename Dialog> long picked(Dialog& dialog) {
    // selectedID is read only after OK. Cancel, or any other return code, gives -1 without reading
    // it.
    return dialog.ShowModal() == wxID_OK ? static_cast<long>(dialog.selectedID()) : -1;
}

} // namespace

long DokladHost::vyber(wxWindow* parent, Seznam seznam) {
    switch (seznam) {
    case KONTAKTY: {
        KontaktyDialog dialog(parent, true);
        return picked(dialog);
    }
    case POKLADNY: {
        PokladnyDialog dialog(parent, true);
        return picked(dialog);
    }
    case BANKY: {
        BankyDialog dialog(parent, true);
        return picked(dialog);
    }
    case PREDKONTACE_PRIJMY:
    // Both pre-posting kinds use one list dialog, whose mode selects expenses or income.
    case PREDKONTACE_VYDAJE: {
        PredkontacesDialog dialog(parent, true,
                                  seznam == PREDKONTACE_VYDAJE ? PredkontacesDialog::vydaje
                                                               : PredkontacesDialog::prijmy);
        return picked(dialog);
    }
    }
    // A Seznam value not handled above gives -1.
    return -1;
}

long DokladHost::vyberDphDruh(wxWindow* parent, bool prijaty, const wxDateTime& datum) {
    // A received document (prijaty) is offered NabizeneVydaj; an issued one is offered
    // NabizenePrijem.
    DphDruhyDialog dialog(parent, true,
                          prijaty ? DphDruhyDialog::NabizeneVydaj : DphDruhyDialog::NabizenePrijem,
                          datum);
    return picked(dialog);
}

bool DokladHost::novaUhrada(wxWindow* parent) {
    FauhradaDialog dialog(parent);
    return dialog.ShowModal() == wxID_OK;
}

bool DokladHost::novaPolozka(wxWindow* parent, int fakturaid, int zavpohid, bool platce,
                             const wxDateTime& datumDph) {
    PolozkaDialog dialog(fakturaid, zavpohid, parent, platce, datumDph);
    return dialog.ShowModal() == wxID_OK;
}

bool DokladHost::upravPolozku(wxWindow* parent, int id, bool platce, const wxDateTime& datumPohybu,
                              const wxDateTime& datumDph) {
    // Unlike novaPolozka, this uses the constructor that opens a stored line by its id.
    PolozkaDialog dialog(parent, id, platce, datumPohybu, datumDph);
    return dialog.ShowModal() == wxID_OK;
}
