#include "gui/prints/BankovniDokladPrint.h"

BankovniDokladPrint::BankovniDokladPrint(wxWindow* parent, const Denik& denik)
    : kwDenikDokladPrint(parent, wxS("Bankovní doklad"), denik, true) {
    createDocument();
}
