/*
 * Keeps the one installed host in a file-local pointer, null until installed.
 */
#include "print/kwPrintHost.h"

namespace {
kwPrintHost* installed = nullptr;
}

kwPrintHost* kwPrintHost::get() { return installed; }

void kwPrintHost::install(kwPrintHost* host) { installed = host; }
