/*
 * Builds the money records and tells a real record from an empty one. Every default constructor
 * here leaves its record invalid: -1 in the id, -1 in the column for a journal column, an empty id
 * for a number series. Each isValid tests only that marker. Banka adds account checks built on a
 * file-local digit test. The array definitions at the end supply the storage code for the typed
 * arrays declared in the header.
 */
#include "model/MoneyRecords.h"

#include <wx/arrimpl.cpp>

Mena::Mena() : m_id(-1) {}

Mena::Mena(int id, const wxString& kod, const wxString& nazev)
    : m_id(id), m_kod(kod), m_nazev(nazev) {}

bool Mena::isValid() const { return m_id != -1; }

// An invalid rate also carries the value 0 and is not uniform.
Kurz::Kurz() : m_id(-1), m_hodnota(0), m_jednotny(false) {}

Kurz::Kurz(int id, const wxDateTime& datum, double hodnota, const wxString& kod, bool jednotny)
    : m_id(id), m_datum(datum), m_hodnota(hodnota), m_kod(kod), m_jednotny(jednotny) {}

bool Kurz::isValid() const { return m_id != -1; }

// The column number is both key and validity marker, so -1 cannot be a real column.
DenikSloupec::DenikSloupec() : m_sloupec(-1), m_prijem(false), m_danovy(false) {}

DenikSloupec::DenikSloupec(int sloupec, const wxString& popis, bool prijem, bool danovy)
    : m_sloupec(sloupec), m_popis(popis), m_prijem(prijem), m_danovy(danovy) {}

bool DenikSloupec::isValid() const { return m_sloupec != -1; }

Predkontace::Predkontace() : m_id(-1), m_prijem(false), m_deniksloupecid(0) {}

Predkontace::Predkontace(int id, const wxString& zkratka, const wxString& popis, bool prijem,
                         int deniksloupecid)
    : m_id(id), m_zkratka(zkratka), m_popis(popis), m_prijem(prijem),
      m_deniksloupecid(deniksloupecid) {}

bool Predkontace::isValid() const { return m_id != -1; }

// Links to currency, pre-posting, register, account and counterparty start at -1, while statement,
// year and pausal start at 0.
Denik::Denik()
    : m_id(-1), m_castka(0), m_castkacizi(0), m_kurz(0), m_menaid(-1), m_predkontaceid(-1),
      m_pokladnaid(-1), m_bankaid(-1), m_vypis(0), m_protistranaid(-1), m_obdobirok(0),
      m_pausal(0) {}

// m_datumDen keeps its in-class 0 here, so an entry built this way reports no stored day until
// setDatumDen is called.
Denik::Denik(int id, const wxDateTime& datum, const wxString& cislo, const wxString& popis,
             double castka, double castkacizi, double kurz, const wxString& reference, int menaid,
             int predkontaceid, int pokladnaid, int bankaid, int vypis, int protistranaid,
             int obdobirok, int pausal)
    : m_id(id), m_datum(datum), m_cislo(cislo), m_popis(popis), m_castka(castka),
      m_castkacizi(castkacizi), m_kurz(kurz), m_reference(reference), m_menaid(menaid),
      m_predkontaceid(predkontaceid), m_pokladnaid(pokladnaid), m_bankaid(bankaid), m_vypis(vypis),
      m_protistranaid(protistranaid), m_obdobirok(obdobirok), m_pausal(pausal) {}

bool Denik::isValid() const { return m_id != -1; }

// DenikView has no default constructor and no validity test; its m_datumDen likewise starts at 0.
DenikView::DenikView(int id, const wxDateTime& datum, const wxString& cislo, const wxString& popis,
                     double castka, bool prijem, const wxString& pokladnabanka, int vypis)
    : m_id(id), m_datum(datum), m_cislo(cislo), m_popis(popis), m_castka(castka), m_prijem(prijem),
      m_pokladnabanka(pokladnabanka), m_vypis(vypis) {}

Pokladna::Pokladna() : m_id(-1), m_menaid(-1) {}

Pokladna::Pokladna(int id, const wxString& zkratka, const wxString& popis, int menaid)
    : m_id(id), m_zkratka(zkratka), m_popis(popis), m_menaid(menaid) {}

bool Pokladna::isValid() const { return m_id != -1; }

Banka::Banka() : m_id(-1), m_menaid(-1) {}

// The members are initialised in declaration order, with m_menaid before m_iban; no initialiser
// reads another member, so the parameter order does not matter.
Banka::Banka(int id, const wxString& zkratka, const wxString& popis, const wxString& cislouctu,
             const wxString& kodbanky, const wxString& iban, const wxString& bic, int menaid)
    : m_id(id), m_zkratka(zkratka), m_popis(popis), m_cislouctu(cislouctu), m_kodbanky(kodbanky),
      m_menaid(menaid), m_iban(iban), m_bic(bic) {}

bool Banka::isValid() const { return m_id != -1; }

namespace {

// A number of nothing but zeros, blanks and dashes ("0", "000-0") is none.
bool nonZero(const wxString& number) {
    // Only the ASCII digits 1 to 9 count. "000-0" and an empty string give false; "0-12" gives
    // true at the '1'.
    for (wxUniChar c : number)
        if (c >= '1' && c <= '9') return true;
    return false;
}

} // namespace

// Both parts need a nonzero digit: number "123456789" with bank code "0000" gives false. An
// invalid row gives false whatever it holds.
bool Banka::hasUcet() const { return isValid() && nonZero(m_cislouctu) && nonZero(m_kodbanky); }

// Example: "123456789" and "0800" give "123456789/0800". The parts are joined as stored, with no
// trimming or padding.
wxString Banka::spojeni() const { return hasUcet() ? m_cislouctu + "/" + m_kodbanky : wxString(); }

// There is no default constructor, so isValid is false only when -1 is passed as the id.
BankovniUstav::BankovniUstav(int id, const wxString& nazev, const wxString& kodbanky,
                             const wxString& bic, bool aktivni)
    : m_id(id), m_nazev(nazev), m_kodbanky(kodbanky), m_bic(bic), m_aktivni(aktivni) {}

bool BankovniUstav::isValid() const { return m_id != -1; }

// The empty id makes a default series invalid; its width and counter start at 0.
Rada::Rada() : m_znaku(0), m_cislo(0) {}

Rada::Rada(const wxString& id, const wxString& popis, const wxString& prefix, int znaku, int cislo)
    : m_id(id), m_popis(popis), m_prefix(prefix), m_znaku(znaku), m_cislo(cislo) {}

// Any non-empty id counts, even one of blanks only.
bool Rada::isValid() const { return !m_id.empty(); }

// BankovniUstav gets no array, as the header declares none for it.
WX_DEFINE_OBJARRAY(kwMenaArray);
WX_DEFINE_OBJARRAY(kwKurzArray);
WX_DEFINE_OBJARRAY(kwDenikSloupecArray);
WX_DEFINE_OBJARRAY(kwPredkontaceArray);
WX_DEFINE_OBJARRAY(kwDenikArray);
WX_DEFINE_OBJARRAY(kwDenikViewArray);
WX_DEFINE_OBJARRAY(kwPokladnaArray);
WX_DEFINE_OBJARRAY(kwBankaArray);
WX_DEFINE_OBJARRAY(kwRadaArray);
