// The document editors' host in the program: the setup lists in picking mode and the
// line and payment-method editors.
#pragma once

#include "gui/kwDokladHost.h"

class DokladHost : public kwDokladHost {
public:
    long vyber(wxWindow* parent, Seznam seznam) override;
    long vyberDphDruh(wxWindow* parent, bool prijaty, const wxDateTime& datum) override;
    bool novaUhrada(wxWindow* parent) override;
    bool novaPolozka(wxWindow* parent, int fakturaid, int zavpohid, bool platce,
                     const wxDateTime& datumDph) override;
    bool upravPolozku(wxWindow* parent, int id, bool platce, const wxDateTime& datumPohybu,
                      const wxDateTime& datumDph) override;
};
