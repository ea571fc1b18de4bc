// The voucher of one journal entry, receipt or expense: a framed block at the
// top of one page with the firm and the counterparty, the register or account,
// date, amount and purpose, and signature boxes. The cash and bank vouchers
// differ only in the points that banka() switches.
#pragma once

#include "model/MoneyRecords.h"
#include "print/DocumentPrint.h"
#include "print/TextParagraphElement.h"

class kwDenikDokladPrint : public DocumentPrint {
protected:
    kwDenikDokladPrint(wxWindow* parent, const wxString& title, const Denik& denik, bool banka);

    void createDocument() override;

private:
    void line(int x1, int y1, int x2, int y2, int width);
    TextParagraphElement paragraph(const wxArrayString& lines, int x, int y, int width,
                                   wxTextAttrAlignment alignment);

    Denik m_denik;
    bool m_banka;
};
