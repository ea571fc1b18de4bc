/*
 * Builds the stock records and gives each a validity test. Every isValid compares m_id with -1,
 * which the default constructors store along with -1 in their link ids. ZasobaView and IvPolozka
 * have only full constructors, so their state comes wholly from the caller. ZasobaView has no
 * validity test. The array definitions at the end supply the typed arrays' storage code.
 */
#include "model/StockRecords.h"

#include <wx/arrimpl.cpp>

// A default Sklad starts with ocenovani 0, unlike Zasoba's -1.
Sklad::Sklad() : m_id(-1), m_ocenovani(0) {}

Sklad::Sklad(int id, const wxString& nazev, const wxString& popis, int ocenovani)
    : m_id(id), m_nazev(nazev), m_popis(popis), m_ocenovani(ocenovani) {}

bool Sklad::isValid() const { return m_id != -1; }

// The default Zasoba has ocenovani and dph at -1 and skladid at -1, and bezdph is false.
Zasoba::Zasoba()
    : m_id(-1), m_ocenovani(-1), m_pocet(0), m_celkem(0), m_skladid(-1), m_cenamj(0),
      m_bezdph(false), m_dph(-1) {}

Zasoba::Zasoba(int id, const wxString& cislo, const wxString& nazev, const wxString& popis,
               int ocenovani, const wxString& mj, double pocet, double celkem, int skladid,
               double cenamj, bool bezdph, int dph)
    : m_id(id), m_cislo(cislo), m_nazev(nazev), m_popis(popis), m_ocenovani(ocenovani), m_mj(mj),
      m_pocet(pocet), m_celkem(celkem), m_skladid(skladid), m_cenamj(cenamj), m_bezdph(bezdph),
      m_dph(dph) {}

bool Zasoba::isValid() const { return m_id != -1; }

ZasobaView::ZasobaView(int id, const wxString& cislo, const wxString& nazev, double pocet,
                       double celkem, const wxString& sklad)
    : m_id(id), m_cislo(cislo), m_nazev(nazev), m_pocet(pocet), m_celkem(celkem), m_sklad(sklad) {}

// m_prijemka alone starts true; m_pocatek and m_inventura start false. The invoice, item and
// inventory links are -1 and the year is 0.
Pohybzasob::Pohybzasob()
    : m_id(-1), m_pocet(0), m_cenamj(0), m_prijemka(true), m_pocatek(false), m_fakturaid(-1),
      m_zasobaid(-1), m_obdobirok(0), m_inventura(false), m_inventuraid(-1) {}

Pohybzasob::Pohybzasob(int id, const wxDateTime& datum, const wxString& cislo, double pocet,
                       double cenamj, bool prijemka, bool pocatek, int fakturaid, int zasobaid,
                       int obdobirok, bool inventura, int inventuraid)
    : m_id(id), m_datum(datum), m_cislo(cislo), m_pocet(pocet), m_cenamj(cenamj),
      m_prijemka(prijemka), m_pocatek(pocatek), m_fakturaid(fakturaid), m_zasobaid(zasobaid),
      m_obdobirok(obdobirok), m_inventura(inventura), m_inventuraid(inventuraid) {}

bool Pohybzasob::isValid() const { return m_id != -1; }

// The warehouse link starts at -1 and the year at 0; the date is left default.
Inventura::Inventura() : m_id(-1), m_skladid(-1), m_obdobirok(0) {}

Inventura::Inventura(int id, const wxDateTime& datum, const wxString& cislo, const wxString& popis,
                     const wxString& provedl, int skladid, int obdobirok)
    : m_id(id), m_datum(datum), m_cislo(cislo), m_popis(popis), m_provedl(provedl),
      m_skladid(skladid), m_obdobirok(obdobirok) {}

bool Inventura::isValid() const { return m_id != -1; }

// The validity of an item depends only on the id passed here, since there is no default
// constructor.
IvPolozka::IvPolozka(int id, double evidovano, double zjisteno, int zasobaid, int inventuraid)
    : m_id(id), m_evidovano(evidovano), m_zjisteno(zjisteno), m_zasobaid(zasobaid),
      m_inventuraid(inventuraid) {}

bool IvPolozka::isValid() const { return m_id != -1; }

// Each definition needs wx/arrimpl.cpp, included above, to provide the array code for its record.
WX_DEFINE_OBJARRAY(kwSkladArray);
WX_DEFINE_OBJARRAY(kwZasobaArray);
WX_DEFINE_OBJARRAY(kwZasobaViewArray);
WX_DEFINE_OBJARRAY(kwPohybzasobArray);
WX_DEFINE_OBJARRAY(kwInventuraArray);
WX_DEFINE_OBJARRAY(kwIvPolozkaArray);
