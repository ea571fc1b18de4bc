// The two events through which the data model talks to the main window, and
// the change codes that MODEL_UPDATED carries in its id.
#pragma once

#include <wx/event.h>

wxDECLARE_EVENT(MODEL_UPDATED, wxCommandEvent);
wxDECLARE_EVENT(MODEL_MSG, wxCommandEvent);

// Change codes continue the main frame's block of window ids (6000-6037).
enum ModelChange {
    CHANGE_ALL = 6038,        // a database was loaded, the firm or the current year changed
    CHANGE_POKLADNA = 6039,   // cash journal entries, cash registers
    CHANGE_BANKA = 6040,      // bank journal entries, bank accounts
    CHANGE_FAKTURY_VYDANE = 6041,
    CHANGE_FAKTURY_PRIJATE = 6042,
    CHANGE_ZAVAZKY = 6043,
    CHANGE_POHLEDAVKY = 6044,
    CHANGE_MAJETEK = 6045,
    CHANGE_ZASOBY = 6046,
    CHANGE_JIZDY = 6047,
};
