// The travel compensation of one trip in a private vehicle, with the amounts the compensation
// dialog computed.
#pragma once

#include "print/DocumentPrint.h"
#include "model/TripRecords.h"

class NahradaPrint : public DocumentPrint {
public:
    NahradaPrint(wxWindow* parent, const Jizda& jizda, double nahradaKm, double nahradaPhm,
                 double sazbaKm, double cenaPhm);
    void createDocument() override;

private:
    Jizda m_jizda;
    double m_nahradaKm;
    double m_nahradaPhm;
    double m_sazbaKm;
    double m_cenaPhm;
};
