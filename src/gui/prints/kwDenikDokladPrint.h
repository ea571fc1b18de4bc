// The voucher of one journal entry, receipt or expense: a framed block at the
// top of the page with the firm and the counterparty, the register or account,
// date, amount and purpose, and signature boxes; a purpose too long for the page
// goes on on the next. The cash and bank vouchers differ only in the points that
// banka() switches.
#pragma once

#include "gui/prints/kwPartner.h"
#include "model/MoneyRecords.h"
#include "print/DocumentPrint.h"
#include "print/TextParagraphElement.h"

#include <optional>

class kwDenikDokladPrint : public DocumentPrint {
protected:
    // Without a partner the entry's counterparty is read from the address book.
    kwDenikDokladPrint(wxWindow* parent, const wxString& title, const Denik& denik, bool banka,
                       const kwPartner* partner);

    void createDocument() override;

private:
    void line(int x1, int y1, int x2, int y2, int width);
    // The frame's bottom edge y mm below the top margin and its sides down to it.
    void closeFrame(int y);
    // A paragraph in the document's style on the running page, not yet added.
    TextParagraphElement paragraph(const wxArrayString& lines, int x, int y, int width,
                                   wxTextAttrAlignment alignment);

    Denik m_denik;
    bool m_banka;
    std::optional<kwPartner> m_partner;
    // The page the elements go on.
    int m_page = 1;
};
