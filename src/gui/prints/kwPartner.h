// A document's partner as an editor shows it, before it is stored in the address
// book: the prints take it in place of the stored contact.
#pragma once

#include "model/AdminRecords.h"

struct kwPartner {
    Kontakt kontakt;
    Adresa adresa;
};
