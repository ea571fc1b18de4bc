// What the document editors' base asks of the concrete windows above it: the pickers
// of contacts, cash desks, banks, pre-set postings and VAT kinds, and the editors of a
// payment method and of a line. The base stays free of those windows; the application
// installs the host when it starts.
#pragma once

#include <wx/datetime.h>

class wxWindow;

class kwDokladHost {
public:
    // The lists a document field is picked from.
    enum Seznam { KONTAKTY, POKLADNY, BANKY, PREDKONTACE_PRIJMY, PREDKONTACE_VYDAJE };

    virtual ~kwDokladHost() = default;

    // Opens the list for picking; the id of the record picked, or -1 when cancelled.
    virtual long vyber(wxWindow* parent, Seznam seznam) = 0;
    // The VAT kinds offered for the document's side (sales or purchases) and valid on
    // the date; the id picked, or -1.
    virtual long vyberDphDruh(wxWindow* parent, bool prijaty, const wxDateTime& datum) = 0;
    // The editor of a new payment method; true when one was stored.
    virtual bool novaUhrada(wxWindow* parent) = 0;
    // The editor of a new line of the invoice or (fakturaid -1) of the
    // receivable/liability; true when it was stored.
    virtual bool novaPolozka(wxWindow* parent, int fakturaid, int zavpohid, bool platce,
                             const wxDateTime& datumDph) = 0;
    // The editor of the stored line; true when it was stored.
    virtual bool upravPolozku(wxWindow* parent, int id, bool platce, const wxDateTime& datumPohybu,
                              const wxDateTime& datumDph) = 0;

    // The installed host, or null: then the editors' pickers do nothing.
    static kwDokladHost* get();
    // The host lives as long as the program; null uninstalls it.
    static void install(kwDokladHost* host);
};
