#include "gui/kwChoiceDialog.h"

void kwChoiceDialog::EndModal(int code) {
    if (IsModal()) wxSingleChoiceDialog::EndModal(code);
}
