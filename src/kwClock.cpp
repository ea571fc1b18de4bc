/*
 * Serves today's date and the current time from the system clock, or from a moment pinned with
 * pin() until unpin() clears it.
 */
#include "kwClock.h"

namespace {
wxDateTime& pinned() {
    static wxDateTime moment; // invalid: not pinned
    return moment;
}
} // namespace

wxDateTime kwClock::today() {
    // A pinned moment is cut to its midnight, just as Today() is.
    if (pinned().IsValid()) return pinned().GetDateOnly();
    return wxDateTime::Today();
}

wxDateTime kwClock::now() {
    if (pinned().IsValid()) return pinned();
    return wxDateTime::Now();
}

void kwClock::pin(const wxDateTime& moment) { pinned() = moment; }

void kwClock::unpin() { pinned() = wxDateTime(); }
