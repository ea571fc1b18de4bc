// A copy of a record carried by an item of a choice or list box, which owns and frees it.
#pragma once

#include <wx/clntdata.h>
#include <wx/ctrlsub.h>

template <class T> class kwRecordData : public wxClientData {
public:
    explicit kwRecordData(const T& record) : m_record(record) {}
    const T& record() const { return m_record; }

    // The record of item n; the default record when there is no such item or it carries none.
    static T of(const wxItemContainer* items, int n) {
        if (n < 0 || static_cast<unsigned int>(n) >= items->GetCount() ||
            !items->HasClientObjectData())
            return T();
        const auto* data = static_cast<const kwRecordData<T>*>(
            items->GetClientObject(static_cast<unsigned int>(n)));
        return data ? data->record() : T();
    }

private:
    T m_record;
};
