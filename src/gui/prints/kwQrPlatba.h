// The payment text of the QR code on an issued invoice or a receivable paid by
// transfer: a Czech short payment descriptor (SPAYD 1.0) that banking
// applications read to fill in the payment.
#pragma once

#include <wx/datetime.h>
#include <wx/string.h>

class Banka;
class Faktura;
class ZavPoh;

class kwQrPlatba {
public:
    // "SPD*1.0*ACC:…*AM:…*CC:…*DT:…*X-VS:…" with "*X-SS:" and "*X-KS:" when not
    // empty. The values go in exactly as stored.
    static wxString text(const Faktura& faktura, const Banka& banka);
    // A receivable has no specific or constant symbol.
    static wxString text(const ZavPoh& zavpoh, const Banka& banka);

    // Whether a document with this payment method, issued by the firm and paid to
    // this account, gets a QR code: a known method that is not cash, and an IBAN.
    static bool patriNaDoklad(int uhradaid, bool vydany, const Banka& banka);

private:
    static wxString text(const Banka& banka, double celkem, int menaid, const wxDateTime& splatnost,
                         const wxString& vs, const wxString& ss, const wxString& ks);
};
