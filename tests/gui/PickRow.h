// Answers a record list opened as a picker: the row is chosen and the list confirmed.
#pragma once

#include "support/TestSupport.h"

template <class T> class PickRow : public wxExpectModalBase<T, PickRow<T>> {
public:
    explicit PickRow(long row) : m_row(row) {}

protected:
    int OnInvoked(T* dialog) const override {
        dialog->setSelectedId(m_row);
        return wxID_OK;
    }

private:
    long m_row;
};
