/*
 * Holds the installed host in a file-local pointer, null until install() is called.
 */
#include "gui/kwDokladHost.h"

namespace {
kwDokladHost* installed = nullptr;
}

kwDokladHost* kwDokladHost::get() { return installed; }

void kwDokladHost::install(kwDokladHost* host) { installed = host; }
