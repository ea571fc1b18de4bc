/*
 * Each item's client data is a kwRecordData<Mena> copy of the record, and mena(), selectedMena()
 * and selectMena() read the record back from it.
 */
#include "gui/kwMenaChoice.h"

#include "gui/kwRecordData.h"
#include "model/DbModel.h"

kwMenaChoice::kwMenaChoice(wxWindow* parent, int id) : wxChoice(parent, id) {}

void kwMenaChoice::setMeny(const kwMenaArray& meny) {
    // Removes the previous items together with their client data. The display name is looked up
    // from the model by id.
    Clear();
    DbModel* model = DbModel::instance();
    for (size_t i = 0; i < meny.GetCount(); ++i)
        Append(model->nazevMena(meny[i].id()), new kwRecordData<Mena>(meny[i]));
}

Mena kwMenaChoice::mena(unsigned int n) const {
    return kwRecordData<Mena>::of(this, static_cast<int>(n));
}

Mena kwMenaChoice::selectedMena() const { return kwRecordData<Mena>::of(this, GetSelection()); }

// Linear search that selects the first item with the id.
bool kwMenaChoice::selectMena(int menaid) {
    for (unsigned int n = 0; n < GetCount(); ++n) {
        if (mena(n).id() != menaid) continue;
        SetSelection(static_cast<int>(n));
        return true;
    }
    return false;
}
