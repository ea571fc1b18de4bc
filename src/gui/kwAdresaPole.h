// The address fields of a firm or a contact, in the rows of its form: street with house
// number, postcode with town (street and town show 30 characters), and country. Each field is
// named after its column.
#pragma once

#include "model/AdminRecords.h"

class kwFormGrid;
class wxTextCtrl;

struct kwAdresaPole {
    // Adds the three rows to a form of three field columns.
    void add(kwFormGrid& rows);
    // Shows the address in the fields.
    void show(const Adresa& adresa);
    // The address as the fields hold it, with the id given.
    Adresa adresa(int id) const;

    wxTextCtrl* ulice = nullptr;
    wxTextCtrl* cp = nullptr;
    wxTextCtrl* psc = nullptr;
    wxTextCtrl* misto = nullptr;
    wxTextCtrl* zeme = nullptr;
};
