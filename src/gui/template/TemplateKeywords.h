// The keywords a print template may carry in its texts, one vocabulary for the
// keyword pickers of the editor, the default templates and both template prints.
#pragma once

#include <wx/string.h>

#include <iterator>

// The invoice. The exchange rate exists only for an invoice in another currency: what
// names it is left out of an invoice in crowns.
inline const wxString fakturaTags[] = {
    wxS("{faktura-cislo}"), wxS("{faktura-celkem}"),    wxS("{faktura-uhrada}"),
    wxS("{faktura-banka}"), wxS("{faktura-vystaveni}"), wxS("{faktura-splatnost}"),
    wxS("{faktura-duzp}"),  wxS("{faktura-ks}"),        wxS("{faktura-vs}"),
    wxS("{faktura-ss}"),    wxS("{faktura-mena}"),      wxS("{faktura-kurz}")};
inline const wxString kwKurzKeyword = wxS("{faktura-kurz}");
// The own firm.
inline const wxString firmaTags[] = {
    wxS("{firma-nazev}"),   wxS("{firma-ulice}"), wxS("{firma-registrace}"), wxS("{firma-psc}"),
    wxS("{firma-misto}"),   wxS("{firma-zeme}"),  wxS("{firma-ic}"),         wxS("{firma-dic}"),
    wxS("{firma-telefon}"), wxS("{firma-email}"), wxS("{firma-www}")};
// The customer.
inline const wxString kontaktTags[] = {
    wxS("{kontakt-nazev}"), wxS("{kontakt-ulice}"), wxS("{kontakt-psc}"), wxS("{kontakt-misto}"),
    wxS("{kontakt-zeme}"),  wxS("{kontakt-ic}"),    wxS("{kontakt-dic}")};
// One invoice line; a table row holding one is repeated per line.
inline const wxString polozkaTags[] = {wxS("{polozka-popis}"),  wxS("{polozka-pocet}"),
                                       wxS("{polozka-cenamj}"), wxS("{polozka-sazba}"),
                                       wxS("{polozka-dph}"),    wxS("{polozka-celkem}"),
                                       wxS("{polozka-mj}")};
// One VAT rate of the invoice; a table row holding one is repeated per rate.
inline const wxString sazbaTags[] = {wxS("{dph-sazba}"), wxS("{dph-zaklad}"), wxS("{dph-dph}")};
// Base and VAT of one rate in crowns; a table row holding one is repeated per rate of an
// invoice in another currency, and gives nothing for an invoice in crowns.
inline const wxString sazbaKcTags[] = {wxS("{dph-zaklad-kc}"), wxS("{dph-dph-kc}")};

// Paths of an image element that stand for a picture of the firm or the QR code.
inline const wxString kwLogoKeyword = wxS("{firma-logo}");
inline const wxString kwRazitkoKeyword = wxS("{firma-razitko}");
inline const wxString kwQrKeyword = wxS("{qr-platba}");

// The payment text a QR image of a template carries until an invoice fills it.
inline const wxString kwSampleQrText = wxS(
    "SPD*1.0*ACC:CZ6508000000192000145399*AM:336.00*CC:CZK*MSG:PLATBA ZA ZBOZI*X-VS:1234567890");

// True when the text holds a keyword of the table (exact, case-sensitive).
bool isRightFakturaTag(const wxString& text);
bool isRightFirmaTag(const wxString& text);
bool isRightKontaktTag(const wxString& text);
bool isRightPolozkaTag(const wxString& text);
bool isRightSazbaTag(const wxString& text);
bool isRightSazbaKcTag(const wxString& text);
