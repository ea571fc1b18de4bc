// The sheet of one trip: its dates, odometer, route, purpose, vehicle and driver.
#pragma once

#include "print/DocumentPrint.h"
#include "model/TripRecords.h"

class JizdaPrint : public DocumentPrint {
public:
    JizdaPrint(wxWindow* parent, const Jizda& jizda);
    void createDocument() override;

private:
    Jizda m_jizda;
};
