// A receivable or liability in the invoice layout: a receivable as the firm's
// own claim (QR code, stamp, signature), a liability as a received document;
// with or without VAT content by the record's payer flag.
#pragma once

#include "gui/prints/kwDokladPrint.h"

class ZavpohPrint : public kwDokladPrint {
public:
    ZavpohPrint(wxWindow* parent, const ZavPoh& zavpoh, const kwPartner* partner = nullptr);

    void createDocument() override;

private:
    ZavPoh m_zavpoh;
};
