/*
 * Defines the constructors and validity tests of the administrative records, and generates the
 * code of their wxWidgets object arrays. Adresa, Kontakt, Odeslany and Ulozene count as present
 * when their id is not -1, and Obdobi and Settings when their rok is not -1. Firma and Priznani
 * have no id and instead count as present once their name text is non-empty. Smtp stores its
 * security mode as an SmtpTls value, which the bool constructor, setSsl and setTls all keep within
 * the three enumerators.
 */
#include "model/AdminRecords.h"

#include <wx/arrimpl.cpp>

// Only the id is set here; -1 keeps isValid false until a real id is assigned.
Adresa::Adresa() : m_id(-1) {}

Adresa::Adresa(int id, const wxString& ulice, const wxString& cp, const wxString& misto,
               const wxString& psc, const wxString& zeme)
    : m_id(id), m_ulice(ulice), m_cp(cp), m_misto(misto), m_psc(psc), m_zeme(zeme) {}

bool Adresa::isValid() const { return m_id != -1; }

// The default firm has an empty name, which is what isValid tests, and adresaid -1.
Firma::Firma() : m_platce(false), m_pausal(false), m_adresaid(-1) {}

Firma::Firma(const wxString& nazev, const wxString& ic, const wxString& dic,
             const wxString& registrace, bool platce, bool pausal, const wxString& telefon,
             const wxString& email, const wxString& www, const wxString& logo,
             const wxString& razitko, int adresaid)
    : m_nazev(nazev), m_ic(ic), m_dic(dic), m_registrace(registrace), m_platce(platce),
      m_pausal(pausal), m_telefon(telefon), m_email(email), m_www(www), m_logo(logo),
      m_razitko(razitko), m_adresaid(adresaid) {}

bool Firma::isValid() const { return !m_nazev.empty(); }

Kontakt::Kontakt() : m_id(-1), m_publicItem(false), m_adresaid(-1) {}

Kontakt::Kontakt(int id, const wxString& nazev, const wxString& jmeno, const wxString& ic,
                 const wxString& dic, const wxString& email, bool publicItem, int adresaid)
    : m_id(id), m_nazev(nazev), m_jmeno(jmeno), m_ic(ic), m_dic(dic), m_email(email),
      m_publicItem(publicItem), m_adresaid(adresaid) {}

bool Kontakt::isValid() const { return m_id != -1; }

// nazev is copied only when jmeno has length zero. A jmeno holding just spaces is kept, and an
// empty nazev leaves both empty.
void Kontakt::fillEmptyJmeno() {
    if (m_jmeno.empty()) m_jmeno = m_nazev;
}

KontaktView::KontaktView(int id, const wxString& nazev, const wxString& jmeno, const wxString& ic,
                         const wxString& adresa)
    : m_id(id), m_nazev(nazev), m_jmeno(jmeno), m_ic(ic), m_adresa(adresa) {}

// There is no default constructor, so only a rok of -1 passed here makes isValid false.
Obdobi::Obdobi(int rok, bool current) : m_rok(rok), m_current(current) {}

bool Obdobi::isValid() const { return m_rok != -1; }

Settings::Settings(int rok, int splatnost) : m_rok(rok), m_splatnost(splatnost) {}

bool Settings::isValid() const { return m_rok != -1; }

Smtp::Smtp() : m_port(-1), m_tls(SMTP_TLS_NONE), m_autentifikace(false) {}

// The bool maps to implicit TLS or to none, so STARTTLS can only be chosen afterwards with setTls.
Smtp::Smtp(const wxString& server, int port, bool ssl, bool autentifikace, const wxString& username,
           const wxString& password, const wxString& sender, const wxString& subject,
           const wxString& text)
    : m_server(server), m_port(port), m_tls(ssl ? SMTP_TLS_IMPLICIT : SMTP_TLS_NONE),
      m_autentifikace(autentifikace), m_username(username), m_password(password), m_sender(sender),
      m_subject(subject), m_text(text) {}

bool Smtp::isValid() const { return m_port != -1; }

// Example: 2 stays SMTP_TLS_STARTTLS, while 3 or -1 become SMTP_TLS_NONE, so the cast is only ever
// applied to 1 or 2.
void Smtp::setTls(int value) {
    m_tls = (value == SMTP_TLS_IMPLICIT || value == SMTP_TLS_STARTTLS) ? static_cast<SmtpTls>(value)
                                                                       : SMTP_TLS_NONE;
}

Odeslany::Odeslany(int id, const wxDateTime& cas, const wxString& faktura, const wxString& prijemce)
    : m_id(id), m_cas(cas), m_faktura(faktura), m_prijemce(prijemce) {}

bool Odeslany::isValid() const { return m_id != -1; }

// The four numeric fields default to 0, but validity depends on jmeno alone, so these values play
// no part in it.
Priznani::Priznani() : m_c_pop(0), m_c_ufo(0), m_c_pracufo(0), m_c_okec(0) {}

Priznani::Priznani(const wxString& jmeno, const wxString& prijmeni, const wxString& titul,
                   const wxString& ulice, int c_pop, const wxString& c_orient,
                   const wxString& naz_obce, const wxString& psc, const wxString& stat,
                   const wxString& dic, const wxString& email, const wxString& id_dats,
                   const wxString& c_telef, int c_ufo, int c_pracufo, int c_okec,
                   const wxString& opr_jmeno, const wxString& opr_prijmeni,
                   const wxString& opr_postaveni, const wxDateTime& zast_dat_nar,
                   const wxString& zast_ev_cislo, const wxString& zast_ic,
                   const wxString& zast_jmeno, const wxString& zast_kod, const wxString& zast_nazev,
                   const wxString& zast_prijmeni, const wxString& zast_typ)
    : m_jmeno(jmeno), m_prijmeni(prijmeni), m_titul(titul), m_ulice(ulice), m_c_pop(c_pop),
      m_c_orient(c_orient), m_naz_obce(naz_obce), m_psc(psc), m_stat(stat), m_dic(dic),
      m_email(email), m_id_dats(id_dats), m_c_telef(c_telef), m_c_ufo(c_ufo),
      m_c_pracufo(c_pracufo), m_c_okec(c_okec), m_opr_jmeno(opr_jmeno),
      m_opr_prijmeni(opr_prijmeni), m_opr_postaveni(opr_postaveni), m_zast_dat_nar(zast_dat_nar),
      m_zast_ev_cislo(zast_ev_cislo), m_zast_ic(zast_ic), m_zast_jmeno(zast_jmeno),
      m_zast_kod(zast_kod), m_zast_nazev(zast_nazev), m_zast_prijmeni(zast_prijmeni),
      m_zast_typ(zast_typ) {}

bool Priznani::isValid() const { return !m_jmeno.empty(); }

// Every numeric field starts at -1, but only m_id decides isValid.
Ulozene::Ulozene() : m_id(-1), m_typ(-1), m_obdobi(-1), m_mesic(-1), m_ctvrtleti(-1), m_rok(-1) {}

Ulozene::Ulozene(int id, int typ, const wxString& popis, const wxString& forma, int obdobi,
                 int mesic, int ctvrtleti, int rok, const wxDateTime& from, const wxDateTime& to,
                 const wxString& xml)
    : m_id(id), m_typ(typ), m_popis(popis), m_forma(forma), m_obdobi(obdobi), m_mesic(mesic),
      m_ctvrtleti(ctvrtleti), m_rok(rok), m_from(from), m_to(to), m_xml(xml) {}

bool Ulozene::isValid() const { return m_id != -1; }

// Each macro generates the code of an array declared with WX_DECLARE_OBJARRAY in the header. These
// lines must follow the inclusion of wx/arrimpl.cpp, where each element type is complete. Smtp,
// Firma and Priznani have no array.
WX_DEFINE_OBJARRAY(kwAdresaArray);
WX_DEFINE_OBJARRAY(kwKontaktArray);
WX_DEFINE_OBJARRAY(kwKontaktViewArray);
WX_DEFINE_OBJARRAY(kwObdobiArray);
WX_DEFINE_OBJARRAY(kwSettingsArray);
WX_DEFINE_OBJARRAY(kwOdeslanyArray);
WX_DEFINE_OBJARRAY(kwUlozeneArray);
