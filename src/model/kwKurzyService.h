// The currency rates the program downloads and stores: the central bank's daily rates
// and the uniform yearly rates from the program's update server. Storing needs the open
// firm, so this service sits above the general utilities that do the transfer.
#pragma once

#include <wx/datetime.h>
#include <wx/string.h>

class kwKurzyService {
public:
    // Stores the central bank's daily rates of the date; a failed transfer stores nothing.
    // False when the transfer failed or some line was not stored; problem then says why,
    // naming the lines.
    static bool kurzyDownload(const wxDateTime& datum, wxString* problem = nullptr);
    // Stores the uniform rates of the year, dated 31 December; false when the download
    // failed or no update server is set. Lines not stored are named in problem.
    static bool jednotnekurzyDownload(int rok, wxString* problem = nullptr);
};
