// DbModel: fixed assets and their depreciation.
#include "model/DbModel.h"

wxString DbModel::majetekTypAsString(int typ) {
    switch (typ) {
    case 1: return wxS("Dlouhodobý hmotný");
    case 2: return wxS("Dlouhodobý nehmotný");
    default: return wxS("Drobný");
    }
}

wxString DbModel::majetekOdpisAsString(int odpis) {
    switch (odpis) {
    case 0: return wxS("Bez odpisů");
    case 1: return wxS("Rovnoměrný");
    case 2: return wxS("Zrychlený");
    default: return wxS("Vyloučený");
    }
}
