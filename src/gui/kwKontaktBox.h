// The counterparty of a document editor: name, trade name, address and identification in a
// labelled box, with a button that picks a contact from the address book and one that
// unlinks it. A picked contact locks the fields (linked); unlinking frees them again.
#pragma once

#include <wx/string.h>

class Adresa;
class Kontakt;
class wxBitmapButton;
class wxButton;
class wxStaticBoxSizer;
class wxTextCtrl;
class wxWindow;

class kwKontaktBox {
public:
    kwKontaktBox();

    // Builds the box in the parent; the two buttons carry the given window ids, and the
    // parent's event table binds them.
    wxStaticBoxSizer* create(wxWindow* parent, const wxString& label, int pickId, int clearId);

    // Shows the contact with its address.
    void fill(const Kontakt& kontakt, const Adresa& adresa);
    void clear();
    // Switches between free entry and a linked contact.
    void toggle();
    bool isLinked() const;
    wxString nazev() const;

    // The counterparty as typed, for the document's store and print: no id, so that the model
    // takes the contact of that name when the address book has one (its fields left as they
    // are) and else creates it with the address. An empty "Obchodní jméno" is the "Název".
    Kontakt kontakt() const;
    Adresa adresa() const;

private:
    wxTextCtrl* m_nazev;
    wxTextCtrl* m_jmeno;
    wxTextCtrl* m_ulice;
    wxTextCtrl* m_cp;
    wxTextCtrl* m_psc;
    wxTextCtrl* m_misto;
    wxTextCtrl* m_zeme;
    wxTextCtrl* m_ic;
    wxTextCtrl* m_dic;
    wxTextCtrl* m_email;
    wxButton* m_pick;
    wxBitmapButton* m_clear;
};
