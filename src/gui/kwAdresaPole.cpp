/*
 * Creates, fills and reads back the five address fields. add must run before show or adresa,
 * because until then every field pointer is null.
 */
#include "gui/kwAdresaPole.h"

#include "gui/kwDialogs.h"
#include "gui/kwFormGrid.h"

#include <wx/textctrl.h>

#include <tuple>

void kwAdresaPole::add(kwFormGrid& rows) {
    std::tie(ulice, cp) = rows.textPair(wxS("Ulice"), "ulice", wxS("čp"), "cp");
    std::tie(psc, misto) = rows.textPair(wxS("PSČ"), "psc", wxS("Místo"), "misto");
    kwDialogs::showChars(ulice, kwDialogs::ADDRESS_CHARS);
    kwDialogs::showChars(misto, kwDialogs::ADDRESS_CHARS);
    zeme = rows.wideText(wxS("Země"), "zeme");
}

void kwAdresaPole::show(const Adresa& adresa) {
    ulice->ChangeValue(adresa.ulice());
    cp->ChangeValue(adresa.cp());
    psc->ChangeValue(adresa.psc());
    misto->ChangeValue(adresa.misto());
    zeme->ChangeValue(adresa.zeme());
}

Adresa kwAdresaPole::adresa(int id) const {
    // Adresa takes the town before the postcode, the reverse of the order in which the form shows
    // them.
    return Adresa(id, ulice->GetValue(), cp->GetValue(), misto->GetValue(), psc->GetValue(),
                  zeme->GetValue());
}
