/*
 * Builds the plain records that the model reads from and writes to the database. Each default
 * constructor sets id -1, which its isValid treats as no record. The view rows for the lists start
 * with the amount to pay equal to the total until the model sets the real one. FaDphSazba adds
 * bases and taxes as lines arrive. The object-array definitions at the end give each record type
 * the owning wx array that the model's methods return.
 */
#include "model/DocumentRecords.h"

#include <wx/arrimpl.cpp>

FaTyp::FaTyp() : m_id(-1) {}

FaTyp::FaTyp(int id, const wxString& typ) : m_id(id), m_typ(typ) {}

bool FaTyp::isValid() const { return m_id != -1; }

FaUhrada::FaUhrada() : m_id(-1), m_pokladnou(false) {}

FaUhrada::FaUhrada(int id, const wxString& uhrada, bool pokladnou)
    : m_id(id), m_uhrada(uhrada), m_pokladnou(pokladnou) {}

bool FaUhrada::isValid() const { return m_id != -1; }

// sazbaid and the three document ids start at -1, meaning no rate, no invoice, no receivable or
// liability and no stock item.
FaPolozka::FaPolozka()
    : m_id(-1), m_pocet(0), m_cenamj(0), m_sazbaid(-1), m_dph(0), m_celkem(0), m_bezdph(false),
      m_fakturaid(-1), m_zavpohid(-1), m_zasobaid(-1), m_zaokrouhleni(false) {}

FaPolozka::FaPolozka(int id, const wxString& popis, const wxString& mj, double pocet, double cenamj,
                     int sazbaid, double dph, double celkem, bool bezdph, int fakturaid,
                     int zavpohid, int zasobaid, bool zaokrouhleni)
    : m_id(id), m_popis(popis), m_mj(mj), m_pocet(pocet), m_cenamj(cenamj), m_sazbaid(sazbaid),
      m_dph(dph), m_celkem(celkem), m_bezdph(bezdph), m_fakturaid(fakturaid), m_zavpohid(zavpohid),
      m_zasobaid(zasobaid), m_zaokrouhleni(zaokrouhleni) {}

bool FaPolozka::isValid() const { return m_id != -1; }

bool FaPolozka::operator==(const FaPolozka& other) const {
    // Compares every field except m_zaokrouhleni, so lines that differ only in that flag compare
    // equal. The doubles compare exactly.
    return m_id == other.m_id && m_popis == other.m_popis && m_mj == other.m_mj &&
           m_pocet == other.m_pocet && m_cenamj == other.m_cenamj && m_sazbaid == other.m_sazbaid &&
           m_dph == other.m_dph && m_celkem == other.m_celkem && m_bezdph == other.m_bezdph &&
           m_fakturaid == other.m_fakturaid && m_zavpohid == other.m_zavpohid &&
           m_zasobaid == other.m_zasobaid;
}

bool FaPolozka::operator!=(const FaPolozka& other) const { return !(*this == other); }

// kurz defaults to 1.0, and obdobirok to 0, a year no list asks for.
Faktura::Faktura()
    : m_id(-1), m_protistranaid(-1), m_celkem(0), m_typid(-1), m_uhradaid(-1), m_pokladnaid(-1),
      m_bankaid(-1), m_menaid(-1), m_predkontaceid(-1), m_obdobirok(0), m_vydana(false),
      m_platce(false), m_dphdruhid(-1), m_kurz(1.0), m_pausal(0) {}

Faktura::Faktura(int id, int protistranaid, const wxString& popis, double celkem,
                 const wxString& cislo, const wxString& vs, const wxString& ss, const wxString& ks,
                 int typid, int uhradaid, int pokladnaid, int bankaid, int menaid,
                 int predkontaceid, int obdobirok, bool vydana, bool platce,
                 const wxDateTime& vystaveni, const wxDateTime& duzp, const wxDateTime& dppd,
                 const wxDateTime& splatnost, int dphdruhid, double kurz, int pausal)
    : m_id(id), m_protistranaid(protistranaid), m_popis(popis), m_celkem(celkem), m_cislo(cislo),
      m_vs(vs), m_ss(ss), m_ks(ks), m_typid(typid), m_uhradaid(uhradaid), m_pokladnaid(pokladnaid),
      m_bankaid(bankaid), m_menaid(menaid), m_predkontaceid(predkontaceid), m_obdobirok(obdobirok),
      m_vydana(vydana), m_platce(platce), m_vystaveni(vystaveni), m_duzp(duzp), m_dppd(dppd),
      m_splatnost(splatnost), m_dphdruhid(dphdruhid), m_kurz(kurz), m_pausal(pausal) {}

bool Faktura::isValid() const { return m_id != -1; }

// Same defaults as Faktura; zavazek false means a receivable.
ZavPoh::ZavPoh()
    : m_id(-1), m_protistranaid(-1), m_celkem(0), m_uhradaid(-1), m_pokladnaid(-1), m_bankaid(-1),
      m_menaid(-1), m_predkontaceid(-1), m_obdobirok(0), m_zavazek(false), m_platce(false),
      m_dphdruhid(-1), m_kurz(1.0), m_pausal(0) {}

ZavPoh::ZavPoh(int id, int protistranaid, const wxString& popis, double celkem,
               const wxString& cislo, const wxString& vs, int uhradaid, int pokladnaid, int bankaid,
               int menaid, int predkontaceid, int obdobirok, bool zavazek, bool platce,
               const wxDateTime& vystaveni, const wxDateTime& duzp, const wxDateTime& dppd,
               const wxDateTime& splatnost, int dphdruhid, double kurz, int pausal)
    : m_id(id), m_protistranaid(protistranaid), m_popis(popis), m_celkem(celkem), m_cislo(cislo),
      m_vs(vs), m_uhradaid(uhradaid), m_pokladnaid(pokladnaid), m_bankaid(bankaid),
      m_menaid(menaid), m_predkontaceid(predkontaceid), m_obdobirok(obdobirok), m_zavazek(zavazek),
      m_platce(platce), m_vystaveni(vystaveni), m_duzp(duzp), m_dppd(dppd), m_splatnost(splatnost),
      m_dphdruhid(dphdruhid), m_kurz(kurz), m_pausal(pausal) {}

bool ZavPoh::isValid() const { return m_id != -1; }

// The only constructor here, so every Uhrada carries an explicit id.
Uhrada::Uhrada(int id, double castka, int denikid, int fakturaid, int zavpohid, int obdobirok)
    : m_id(id), m_castka(castka), m_denikid(denikid), m_fakturaid(fakturaid), m_zavpohid(zavpohid),
      m_obdobirok(obdobirok) {}

bool Uhrada::isValid() const { return m_id != -1; }

DphSazba::DphSazba() : m_id(-1), m_rok(0), m_sazba(0), m_zakladni(false) {}

// Arguments come as percentage before year. DbModel::dphsazby passes (0, 0, -1, false) for the 0 %
// entry, which gives rok -1.
DphSazba::DphSazba(int id, int sazba, int rok, bool zakladni)
    : m_id(id), m_rok(rok), m_sazba(sazba), m_zakladni(zakladni) {}

bool DphSazba::isValid() const { return m_id != -1; }

DphDruh::DphDruh()
    : m_id(-1), m_plneni(false), m_vydaj(false), m_nabizet(false), m_krp(0), m_kraceny(false) {}

DphDruh::DphDruh(int id, const wxString& zkratka, const wxString& popis, const wxString& radky,
                 bool plneni, bool vydaj, bool nabizet, const wxString& kpp, int krp,
                 const wxDateTime& validFrom, const wxDateTime& validTo, bool kraceny,
                 const wxString& kh)
    : m_id(id), m_zkratka(zkratka), m_popis(popis), m_radky(radky), m_plneni(plneni),
      m_vydaj(vydaj), m_nabizet(nabizet), m_kpp(kpp), m_krp(krp), m_validFrom(validFrom),
      m_validTo(validTo), m_kraceny(kraceny), m_kh(kh) {}

bool DphDruh::isValid() const { return m_id != -1; }

// m_kUhrade starts at the full total until the model stores the reduced amount with setKUhrade.
FakturaView::FakturaView(int id, const wxString& cislo, const wxString& popis,
                         const wxString& protistrana, double celkem, const wxDateTime& vystaveni,
                         const wxDateTime& splatnost, double uhrazeno, bool platce, int typid)
    : m_id(id), m_cislo(cislo), m_popis(popis), m_protistrana(protistrana), m_celkem(celkem),
      m_vystaveni(vystaveni), m_splatnost(splatnost), m_uhrazeno(uhrazeno), m_kUhrade(celkem),
      m_platce(platce), m_typid(typid) {}

// Same start value for m_kUhrade; zavPohView overwrites it with the result of kUhradeSql.
ZavPohView::ZavPohView(int id, const wxString& cislo, const wxString& popis,
                       const wxString& protistrana, double celkem, const wxDateTime& vystaveni,
                       const wxDateTime& splatnost, double uhrazeno)
    : m_id(id), m_cislo(cislo), m_popis(popis), m_protistrana(protistrana), m_celkem(celkem),
      m_vystaveni(vystaveni), m_splatnost(splatnost), m_uhrazeno(uhrazeno), m_kUhrade(celkem) {}

FaDphSazba::FaDphSazba(int sazba, double zaklad, double dph)
    : m_sazba(sazba), m_zaklad(zaklad), m_dph(dph) {}

// Adds to the running base; appendDph does the same for tax.
void FaDphSazba::appendZaklad(double value) { m_zaklad += value; }

void FaDphSazba::appendDph(double value) { m_dph += value; }

DphForDoklad::DphForDoklad(int sazba, bool zakladni, double zaklad, double dph)
    : m_sazba(sazba), m_zakladni(zakladni), m_zaklad(zaklad), m_dph(dph) {}

// The per-rate shares arrive by value and are kept on the document.
DphDoklad::DphDoklad(const wxString& cislo, const wxString& dic, const wxDateTime& duzp,
                     const wxDateTime& dppd, const wxString& popis, const wxString& zdroj,
                     kwDphForDokladArray dph, double celkem, const wxString& kpp,
                     const wxString& krp, int kontaktid)
    : m_cislo(cislo), m_dic(dic), m_duzp(duzp), m_dppd(dppd), m_dph(dph), m_popis(popis),
      m_zdroj(zdroj), m_celkem(celkem), m_kpp(kpp), m_krp(krp), m_kontaktid(kontaktid) {}

// WX_DEFINE_OBJARRAY needs wx/arrimpl.cpp included and the element type fully declared, which is
// why these definitions sit here after the constructors.
WX_DEFINE_OBJARRAY(kwFaTypArray);
WX_DEFINE_OBJARRAY(kwFaUhradaArray);
WX_DEFINE_OBJARRAY(kwFaPolozkaArray);
WX_DEFINE_OBJARRAY(kwFakturaArray);
WX_DEFINE_OBJARRAY(kwZavPohArray);
WX_DEFINE_OBJARRAY(kwUhradaArray);
WX_DEFINE_OBJARRAY(kwDphSazbaArray);
WX_DEFINE_OBJARRAY(kwDphDruhArray);
WX_DEFINE_OBJARRAY(kwFakturaViewArray);
WX_DEFINE_OBJARRAY(kwZavPohViewArray);
WX_DEFINE_OBJARRAY(kwFaDphSazbaArray);
WX_DEFINE_OBJARRAY(kwDphForDokladArray);
WX_DEFINE_OBJARRAY(kwDphDokladArray);
