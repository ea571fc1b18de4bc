// Program entry: the toolkit creates rodoApp and runs it.
#include "rodoApp.h"

wxIMPLEMENT_APP(rodoApp);
