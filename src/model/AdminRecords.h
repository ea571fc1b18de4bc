// Records of the firm, its contacts, years, settings, mail and filings.
#pragma once

#include <wx/string.h>
#include <wx/datetime.h>
#include <wx/dynarray.h>

// A postal address; the firm and every contact point to one.
class Adresa {
public:
    // This builds the missing-row address: id -1 and every text empty.
    Adresa();
    // Any id other than -1 counts as a real row, 0 and negative values included.
    Adresa(int id, const wxString& ulice, const wxString& cp, const wxString& misto,
           const wxString& psc, const wxString& zeme);

    // The placeholder address of id 0 is a real row.
    bool isValid() const;

    int id() const { return m_id; }
    // setId(-1) turns the record back into the missing row as far as isValid is concerned.
    void setId(int value) { m_id = value; }
    // Getters here and in the other records return the wxString by value; setters replace the
    // stored value without any check.
    wxString ulice() const { return m_ulice; }
    void setUlice(const wxString& value) { m_ulice = value; }
    wxString cp() const { return m_cp; }
    void setCp(const wxString& value) { m_cp = value; }
    wxString misto() const { return m_misto; }
    void setMisto(const wxString& value) { m_misto = value; }
    wxString psc() const { return m_psc; }
    void setPsc(const wxString& value) { m_psc = value; }
    wxString zeme() const { return m_zeme; }
    void setZeme(const wxString& value) { m_zeme = value; }

private:
    // This is the value that Firma::adresaid and Kontakt::adresaid hold when they point here.
    int m_id;
    wxString m_ulice;
    // The house number is kept as text, not as a number, so whatever form was typed is stored as
    // it is.
    wxString m_cp;
    wxString m_misto;
    // The postal code is text too, so leading zeros and inner spaces survive.
    wxString m_psc;
    wxString m_zeme;
};
// kwAdresaArray holds its own copies of each Adresa added; its code is generated in
// AdminRecords.cpp.
WX_DECLARE_OBJARRAY(Adresa, kwAdresaArray);

// The own firm, the single row of its table.
class Firma {
public:
    // The default firm has an empty name, so isValid is false; both flags are false and adresaid
    // is -1.
    Firma();
    Firma(const wxString& nazev, const wxString& ic, const wxString& dic,
          const wxString& registrace, bool platce, bool pausal, const wxString& telefon,
          const wxString& email, const wxString& www, const wxString& logo, const wxString& razitko,
          int adresaid);

    // The firm has no id, so a non-empty nazev alone marks the row as present.
    bool isValid() const;

    wxString nazev() const { return m_nazev; }
    void setNazev(const wxString& value) { m_nazev = value; }
    wxString ic() const { return m_ic; }
    void setIc(const wxString& value) { m_ic = value; }
    wxString dic() const { return m_dic; }
    void setDic(const wxString& value) { m_dic = value; }
    wxString registrace() const { return m_registrace; }
    void setRegistrace(const wxString& value) { m_registrace = value; }
    // platce and pausal are independent flags, and nothing in this class keeps them consistent
    // with each other or with dic.
    bool platce() const { return m_platce; }
    void setPlatce(bool value) { m_platce = value; }
    bool pausal() const { return m_pausal; }
    void setPausal(bool value) { m_pausal = value; }
    wxString telefon() const { return m_telefon; }
    void setTelefon(const wxString& value) { m_telefon = value; }
    wxString email() const { return m_email; }
    void setEmail(const wxString& value) { m_email = value; }
    wxString www() const { return m_www; }
    void setWww(const wxString& value) { m_www = value; }
    // logo and razitko are plain text; this class neither reads nor checks what the text refers
    // to.
    wxString logo() const { return m_logo; }
    void setLogo(const wxString& value) { m_logo = value; }
    wxString razitko() const { return m_razitko; }
    void setRazitko(const wxString& value) { m_razitko = value; }
    // This is the id of the firm's Adresa row, or -1 when none is linked.
    int adresaid() const { return m_adresaid; }
    void setAdresaid(int value) { m_adresaid = value; }

private:
    wxString m_nazev;
    wxString m_ic;
    wxString m_dic;
    wxString m_registrace;
    bool m_platce;
    bool m_pausal;
    wxString m_telefon;
    wxString m_email;
    wxString m_www;
    wxString m_logo;
    wxString m_razitko;
    int m_adresaid;
};

// An address-book contact.
class Kontakt {
public:
    // A missing contact has id -1, is not public and has adresaid -1.
    Kontakt();
    Kontakt(int id, const wxString& nazev, const wxString& jmeno, const wxString& ic,
            const wxString& dic, const wxString& email, bool publicItem, int adresaid);

    // Only the id decides, so a contact with every text empty still counts once its id is set.
    bool isValid() const;

    int id() const { return m_id; }
    void setId(int value) { m_id = value; }
    wxString nazev() const { return m_nazev; }
    void setNazev(const wxString& value) { m_nazev = value; }
    wxString jmeno() const { return m_jmeno; }
    void setJmeno(const wxString& value) { m_jmeno = value; }
    // Documents print and list the trade name, so one left empty becomes the contact's
    // name: no document goes out without its partner's name.
    void fillEmptyJmeno();
    wxString ic() const { return m_ic; }
    void setIc(const wxString& value) { m_ic = value; }
    wxString dic() const { return m_dic; }
    void setDic(const wxString& value) { m_dic = value; }
    wxString email() const { return m_email; }
    void setEmail(const wxString& value) { m_email = value; }
    // publicItem is a plain flag carried with the row; nothing in this class gives it further
    // meaning.
    bool publicItem() const { return m_publicItem; }
    void setPublicItem(bool value) { m_publicItem = value; }
    // This is the id of the contact's Adresa, or -1 when none is linked.
    int adresaid() const { return m_adresaid; }
    void setAdresaid(int value) { m_adresaid = value; }

private:
    int m_id;
    wxString m_nazev;
    wxString m_jmeno;
    wxString m_ic;
    wxString m_dic;
    wxString m_email;
    bool m_publicItem;
    int m_adresaid;
};
// kwKontaktArray holds copies, so changing a Kontakt after adding it does not change the array's
// element.
WX_DECLARE_OBJARRAY(Kontakt, kwKontaktArray);

// A row of the address-book list, with the address joined into one text.
class KontaktView {
public:
    // There is no default constructor and no isValid, so every view row is built with all five
    // values given.
    KontaktView(int id, const wxString& nazev, const wxString& jmeno, const wxString& ic,
                const wxString& adresa);

    int id() const { return m_id; }
    void setId(int value) { m_id = value; }
    wxString nazev() const { return m_nazev; }
    void setNazev(const wxString& value) { m_nazev = value; }
    wxString jmeno() const { return m_jmeno; }
    void setJmeno(const wxString& value) { m_jmeno = value; }
    wxString ic() const { return m_ic; }
    void setIc(const wxString& value) { m_ic = value; }
    // adresa is one finished text, not an Adresa id, so a later change to the address does not
    // reach a view built earlier.
    wxString adresa() const { return m_adresa; }
    void setAdresa(const wxString& value) { m_adresa = value; }

private:
    int m_id;
    wxString m_nazev;
    wxString m_jmeno;
    wxString m_ic;
    wxString m_adresa;
};
WX_DECLARE_OBJARRAY(KontaktView, kwKontaktViewArray);

// An accounting year.
class Obdobi {
public:
    // There is no default constructor; a rok of -1 passed here is the only state that isValid
    // rejects.
    Obdobi(int rok, bool current);

    bool isValid() const;

    int rok() const { return m_rok; }
    void setRok(int value) { m_rok = value; }
    // current is a plain flag, and nothing in this class limits how many years carry it.
    bool current() const { return m_current; }
    void setCurrent(bool value) { m_current = value; }

private:
    int m_rok;
    bool m_current;
};
WX_DECLARE_OBJARRAY(Obdobi, kwObdobiArray);

// The settings of one year.
class Settings {
public:
    // splatnost is stored as given; neither sign nor range is checked here.
    Settings(int rok, int splatnost);

    bool isValid() const;

    int rok() const { return m_rok; }
    void setRok(int value) { m_rok = value; }
    int splatnost() const { return m_splatnost; }
    void setSplatnost(int value) { m_splatnost = value; }

private:
    int m_rok;
    int m_splatnost;
};
WX_DECLARE_OBJARRAY(Settings, kwSettingsArray);

// How the connection to the mail server is secured; the values are stored in the
// smtp table's ssl column (1 was the only secured choice of older files).
enum SmtpTls { SMTP_TLS_NONE = 0, SMTP_TLS_IMPLICIT = 1, SMTP_TLS_STARTTLS = 2 };

// The mail-server settings for sending invoices, the single row of its table.
class Smtp {
public:
    // The missing-row settings have port -1, SMTP_TLS_NONE and no authentication.
    Smtp();
    Smtp(const wxString& server, int port, bool ssl, bool autentifikace, const wxString& username,
         const wxString& password, const wxString& sender, const wxString& subject,
         const wxString& text);

    // Port -1 marks the missing row; port 0 is a real, if odd, setting.
    bool isValid() const;

    wxString server() const { return m_server; }
    void setServer(const wxString& value) { m_server = value; }
    // There is no range check: values above 65535, and negative values other than -1, are kept as
    // given.
    int port() const { return m_port; }
    void setPort(int value) { m_port = value; }
    // True for either secured connection.
    bool ssl() const { return m_tls != SMTP_TLS_NONE; }
    // Example: setSsl(true) stores SMTP_TLS_IMPLICIT whatever mode was set before, and
    // setSsl(false) stores SMTP_TLS_NONE.
    void setSsl(bool value) { m_tls = value ? SMTP_TLS_IMPLICIT : SMTP_TLS_NONE; }
    // This returns the full three-way mode, for code that must tell implicit TLS apart from
    // STARTTLS.
    SmtpTls tls() const { return m_tls; }
    // Values outside the enum count as no security.
    void setTls(int value);
    bool autentifikace() const { return m_autentifikace; }
    void setAutentifikace(bool value) { m_autentifikace = value; }
    wxString username() const { return m_username; }
    void setUsername(const wxString& value) { m_username = value; }
    // The password is held as plain text for the life of the record, and the getter hands out a
    // copy.
    wxString password() const { return m_password; }
    void setPassword(const wxString& value) { m_password = value; }
    // sender, subject and text are stored as given; this class neither parses nor fills them in.
    wxString sender() const { return m_sender; }
    void setSender(const wxString& value) { m_sender = value; }
    wxString subject() const { return m_subject; }
    void setSubject(const wxString& value) { m_subject = value; }
    wxString text() const { return m_text; }
    void setText(const wxString& value) { m_text = value; }

private:
    wxString m_server;
    int m_port;
    // Only the constructors, setSsl and setTls write this field, and each of them stores one of
    // the three SmtpTls values.
    SmtpTls m_tls;
    bool m_autentifikace;
    wxString m_username;
    wxString m_password;
    wxString m_sender;
    wxString m_subject;
    wxString m_text;
};

// One invoice mail that was sent.
class Odeslany {
public:
    // faktura and prijemce are texts, not ids, so the entry keeps its own copy of what was
    // recorded when it was built.
    Odeslany(int id, const wxDateTime& cas, const wxString& faktura, const wxString& prijemce);

    bool isValid() const;

    int id() const { return m_id; }
    void setId(int value) { m_id = value; }
    wxDateTime cas() const { return m_cas; }
    void setCas(const wxDateTime& value) { m_cas = value; }
    wxString faktura() const { return m_faktura; }
    void setFaktura(const wxString& value) { m_faktura = value; }
    wxString prijemce() const { return m_prijemce; }
    void setPrijemce(const wxString& value) { m_prijemce = value; }

private:
    int m_id;
    wxDateTime m_cas;
    wxString m_faktura;
    wxString m_prijemce;
};
WX_DECLARE_OBJARRAY(Odeslany, kwOdeslanyArray);

// The taxpayer, authorised person and representative of the electronic filings.
class Priznani {
public:
    // The default record has every text empty, so isValid is false, and the four numeric codes are
    // 0.
    Priznani();
    // The 27 arguments come in the same order as the fields declared below.
    Priznani(const wxString& jmeno, const wxString& prijmeni, const wxString& titul,
             const wxString& ulice, int c_pop, const wxString& c_orient, const wxString& naz_obce,
             const wxString& psc, const wxString& stat, const wxString& dic, const wxString& email,
             const wxString& id_dats, const wxString& c_telef, int c_ufo, int c_pracufo, int c_okec,
             const wxString& opr_jmeno, const wxString& opr_prijmeni, const wxString& opr_postaveni,
             const wxDateTime& zast_dat_nar, const wxString& zast_ev_cislo, const wxString& zast_ic,
             const wxString& zast_jmeno, const wxString& zast_kod, const wxString& zast_nazev,
             const wxString& zast_prijmeni, const wxString& zast_typ);

    // The record is present once jmeno is non-empty; prijmeni and every other field play no part.
    bool isValid() const;

    wxString jmeno() const { return m_jmeno; }
    void setJmeno(const wxString& value) { m_jmeno = value; }
    wxString prijmeni() const { return m_prijmeni; }
    void setPrijmeni(const wxString& value) { m_prijmeni = value; }
    wxString titul() const { return m_titul; }
    void setTitul(const wxString& value) { m_titul = value; }
    wxString ulice() const { return m_ulice; }
    void setUlice(const wxString& value) { m_ulice = value; }
    // c_pop is kept as an int, 0 by default, while c_orient is free text.
    int c_pop() const { return m_c_pop; }
    void setC_pop(int value) { m_c_pop = value; }
    wxString c_orient() const { return m_c_orient; }
    void setC_orient(const wxString& value) { m_c_orient = value; }
    wxString naz_obce() const { return m_naz_obce; }
    void setNaz_obce(const wxString& value) { m_naz_obce = value; }
    wxString psc() const { return m_psc; }
    void setPsc(const wxString& value) { m_psc = value; }
    wxString stat() const { return m_stat; }
    void setStat(const wxString& value) { m_stat = value; }
    wxString dic() const { return m_dic; }
    void setDic(const wxString& value) { m_dic = value; }
    wxString email() const { return m_email; }
    void setEmail(const wxString& value) { m_email = value; }
    wxString id_dats() const { return m_id_dats; }
    void setId_dats(const wxString& value) { m_id_dats = value; }
    wxString c_telef() const { return m_c_telef; }
    void setC_telef(const wxString& value) { m_c_telef = value; }
    // c_ufo, c_pracufo and c_okec are int codes, 0 by default, with no range check.
    int c_ufo() const { return m_c_ufo; }
    void setC_ufo(int value) { m_c_ufo = value; }
    int c_pracufo() const { return m_c_pracufo; }
    void setC_pracufo(int value) { m_c_pracufo = value; }
    int c_okec() const { return m_c_okec; }
    void setC_okec(int value) { m_c_okec = value; }
    // The opr_ fields form one group and the zast_ fields another, and nothing here requires
    // either group to be filled.
    wxString opr_jmeno() const { return m_opr_jmeno; }
    void setOpr_jmeno(const wxString& value) { m_opr_jmeno = value; }
    wxString opr_prijmeni() const { return m_opr_prijmeni; }
    void setOpr_prijmeni(const wxString& value) { m_opr_prijmeni = value; }
    wxString opr_postaveni() const { return m_opr_postaveni; }
    void setOpr_postaveni(const wxString& value) { m_opr_postaveni = value; }
    // A default-constructed wxDateTime is invalid rather than a date, and IsValid tells the two
    // apart.
    wxDateTime zast_dat_nar() const { return m_zast_dat_nar; }
    void setZast_dat_nar(const wxDateTime& value) { m_zast_dat_nar = value; }
    wxString zast_ev_cislo() const { return m_zast_ev_cislo; }
    void setZast_ev_cislo(const wxString& value) { m_zast_ev_cislo = value; }
    wxString zast_ic() const { return m_zast_ic; }
    void setZast_ic(const wxString& value) { m_zast_ic = value; }
    wxString zast_jmeno() const { return m_zast_jmeno; }
    void setZast_jmeno(const wxString& value) { m_zast_jmeno = value; }
    wxString zast_kod() const { return m_zast_kod; }
    void setZast_kod(const wxString& value) { m_zast_kod = value; }
    wxString zast_nazev() const { return m_zast_nazev; }
    void setZast_nazev(const wxString& value) { m_zast_nazev = value; }
    wxString zast_prijmeni() const { return m_zast_prijmeni; }
    void setZast_prijmeni(const wxString& value) { m_zast_prijmeni = value; }
    wxString zast_typ() const { return m_zast_typ; }
    void setZast_typ(const wxString& value) { m_zast_typ = value; }

private:
    wxString m_jmeno;
    wxString m_prijmeni;
    wxString m_titul;
    wxString m_ulice;
    int m_c_pop;
    wxString m_c_orient;
    wxString m_naz_obce;
    wxString m_psc;
    wxString m_stat;
    wxString m_dic;
    wxString m_email;
    wxString m_id_dats;
    wxString m_c_telef;
    int m_c_ufo;
    int m_c_pracufo;
    int m_c_okec;
    wxString m_opr_jmeno;
    wxString m_opr_prijmeni;
    wxString m_opr_postaveni;
    wxDateTime m_zast_dat_nar;
    wxString m_zast_ev_cislo;
    wxString m_zast_ic;
    wxString m_zast_jmeno;
    wxString m_zast_kod;
    wxString m_zast_nazev;
    wxString m_zast_prijmeni;
    wxString m_zast_typ;
};

// One saved tax filing; from and to are the columns od and do.
class Ulozene {
public:
    // A missing filing has every numeric field at -1 and both dates as invalid wxDateTime values.
    Ulozene();
    Ulozene(int id, int typ, const wxString& popis, const wxString& forma, int obdobi, int mesic,
            int ctvrtleti, int rok, const wxDateTime& from, const wxDateTime& to,
            const wxString& xml);

    bool isValid() const;

    int id() const { return m_id; }
    void setId(int value) { m_id = value; }
    int typ() const { return m_typ; }
    void setTyp(int value) { m_typ = value; }
    wxString popis() const { return m_popis; }
    void setPopis(const wxString& value) { m_popis = value; }
    wxString forma() const { return m_forma; }
    void setForma(const wxString& value) { m_forma = value; }
    // obdobi, mesic, ctvrtleti and rok are separate ints stored as given; nothing here derives one
    // from another or from the dates.
    int obdobi() const { return m_obdobi; }
    void setObdobi(int value) { m_obdobi = value; }
    int mesic() const { return m_mesic; }
    void setMesic(int value) { m_mesic = value; }
    int ctvrtleti() const { return m_ctvrtleti; }
    void setCtvrtleti(int value) { m_ctvrtleti = value; }
    int rok() const { return m_rok; }
    void setRok(int value) { m_rok = value; }
    wxDateTime from() const { return m_from; }
    void setFrom(const wxDateTime& value) { m_from = value; }
    wxDateTime to() const { return m_to; }
    void setTo(const wxDateTime& value) { m_to = value; }
    // The whole XML text of the filing is held in memory with the row.
    wxString xml() const { return m_xml; }
    void setXml(const wxString& value) { m_xml = value; }

private:
    int m_id;
    int m_typ;
    wxString m_popis;
    wxString m_forma;
    int m_obdobi;
    int m_mesic;
    int m_ctvrtleti;
    int m_rok;
    wxDateTime m_from;
    wxDateTime m_to;
    wxString m_xml;
};
// Smtp, Firma and Priznani get no array type; each is handled as a single record.
WX_DECLARE_OBJARRAY(Ulozene, kwUlozeneArray);
