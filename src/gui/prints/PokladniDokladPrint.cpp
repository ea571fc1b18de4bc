#include "gui/prints/PokladniDokladPrint.h"

// Prints a journal entry as a cash voucher by handing it, with the flag false and the optional
// partner, to the shared voucher print, which is then built at once.
PokladniDokladPrint::PokladniDokladPrint(wxWindow* parent, const Denik& denik,
                                         const kwPartner* partner)
    : kwDenikDokladPrint(parent, wxS("Pokladní doklad"), denik, false, partner) {
    createDocument();
}
