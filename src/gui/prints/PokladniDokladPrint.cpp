#include "gui/prints/PokladniDokladPrint.h"

PokladniDokladPrint::PokladniDokladPrint(wxWindow* parent, const Denik& denik)
    : kwDenikDokladPrint(parent, wxS("Pokladní doklad"), denik, false) {
    createDocument();
}
