/*
 * Prints one journal entry, with an optional partner, as a bank voucher; the document is already
 * built in the constructor.
 */
#include "gui/prints/BankovniDokladPrint.h"

BankovniDokladPrint::BankovniDokladPrint(wxWindow* parent, const Denik& denik,
                                         const kwPartner* partner)
    : kwDenikDokladPrint(parent, wxS("Bankovní doklad"), denik, true, partner) {
    createDocument();
}
