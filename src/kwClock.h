// The one place the program asks for today's date and the current time.
// Tests pin it to a fixed moment so that date-dependent rules are repeatable.
#pragma once

#include <wx/datetime.h>

class kwClock {
public:
    // Today at midnight, local time.
    static wxDateTime today();
    // The current local date and time.
    static wxDateTime now();
    // From now on today() and now() answer this moment (tests only).
    static void pin(const wxDateTime& moment);
    // Back to the system clock.
    static void unpin();
};
