// The daily-rate download that the document and payment dialogs offer: fetches the
// central bank's rates of a day and tells the user what went wrong and which day's
// rate is used instead, so that an older rate is never taken silently.
#pragma once

#include "model/MoneyRecords.h"

#include <wx/datetime.h>
#include <wx/string.h>

class wxWindow;

class kwKurzDownload {
public:
    // Downloads the rates of the day and answers the currency's rate for it: the day's
    // own, or the latest earlier one (invalid when there is none). A failure, a line
    // not stored, or an older rate are shown over parent first.
    static Kurz fetch(wxWindow* parent, const wxString& kod, const wxDateTime& datum);
};
