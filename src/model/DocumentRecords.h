// Records of invoices, receivables/liabilities, their lines and payments, and of VAT.
#pragma once

#include <wx/string.h>
#include <wx/datetime.h>
#include <wx/dynarray.h>

// An invoice type: 1 invoice, 2 advance invoice.
class FaTyp {
public:
    FaTyp();
    // Takes id and typ in field order; the class has no other fields, so these two arguments are
    // the whole record.
    FaTyp(int id, const wxString& typ);

    bool isValid() const;

    int id() const { return m_id; }
    void setId(int value) { m_id = value; }
    // Returns a copy, as every getter in this header does, so changing the result leaves the
    // record unchanged; use the setter to change it.
    wxString typ() const { return m_typ; }
    void setTyp(const wxString& value) { m_typ = value; }

private:
    int m_id;
    wxString m_typ;
};
// Declares kwFaTypArray as a wxWidgets object array, which keeps its own heap copy of each added
// FaTyp. As with every WX_DECLARE_OBJARRAY in this header, the library needs a matching
// WX_DEFINE_OBJARRAY in a source file that sees the full class before the array can be used.
WX_DECLARE_OBJARRAY(FaTyp, kwFaTypArray);

// A payment method; pokladnou means paid through a cash register, else a bank account.
class FaUhrada {
public:
    FaUhrada();
    // Takes the three fields in declared order, with the pokladnou flag last.
    FaUhrada(int id, const wxString& uhrada, bool pokladnou);

    bool isValid() const;

    int id() const { return m_id; }
    void setId(int value) { m_id = value; }
    wxString uhrada() const { return m_uhrada; }
    void setUhrada(const wxString& value) { m_uhrada = value; }
    bool pokladnou() const { return m_pokladnou; }
    void setPokladnou(bool value) { m_pokladnou = value; }

private:
    int m_id;
    wxString m_uhrada;
    bool m_pokladnou;
};
WX_DECLARE_OBJARRAY(FaUhrada, kwFaUhradaArray);

// A line of an invoice (fakturaid) or of a receivable/liability (zavpohid).
class FaPolozka {
public:
    FaPolozka();
    // Parameters follow the field order: the two texts, then pocet and cenamj, sazbaid, dph and
    // celkem, the bezdph flag, the three ids fakturaid, zavpohid and zasobaid, and zaokrouhleni
    // last. Ints and doubles sit next to others of the same type, so the compiler does not catch a
    // swapped pair and callers must keep this order.
    FaPolozka(int id, const wxString& popis, const wxString& mj, double pocet, double cenamj,
              int sazbaid, double dph, double celkem, bool bezdph, int fakturaid, int zavpohid,
              int zasobaid, bool zaokrouhleni);

    bool isValid() const;
    // Exact comparison of every field but zaokrouhleni; the document dialogs use it on cancel
    // to find out whether the lines were changed.
    bool operator==(const FaPolozka& other) const;
    bool operator!=(const FaPolozka& other) const;

    int id() const { return m_id; }
    void setId(int value) { m_id = value; }
    wxString popis() const { return m_popis; }
    void setPopis(const wxString& value) { m_popis = value; }
    wxString mj() const { return m_mj; }
    void setMj(const wxString& value) { m_mj = value; }
    double pocet() const { return m_pocet; }
    void setPocet(double value) { m_pocet = value; }
    double cenamj() const { return m_cenamj; }
    void setCenamj(double value) { m_cenamj = value; }
    int sazbaid() const { return m_sazbaid; }
    void setSazbaid(int value) { m_sazbaid = value; }
    double dph() const { return m_dph; }
    void setDph(double value) { m_dph = value; }
    double celkem() const { return m_celkem; }
    void setCelkem(double value) { m_celkem = value; }
    bool bezdph() const { return m_bezdph; }
    void setBezdph(bool value) { m_bezdph = value; }
    // FaPolozka and Uhrada both carry fakturaid and zavpohid side by side; by their class
    // comments, a record belongs to one of the two kinds of document.
    int fakturaid() const { return m_fakturaid; }
    void setFakturaid(int value) { m_fakturaid = value; }
    int zavpohid() const { return m_zavpohid; }
    void setZavpohid(int value) { m_zavpohid = value; }
    int zasobaid() const { return m_zasobaid; }
    void setZasobaid(int value) { m_zasobaid = value; }
    bool zaokrouhleni() const { return m_zaokrouhleni; }
    void setZaokrouhleni(bool value) { m_zaokrouhleni = value; }

private:
    int m_id;
    wxString m_popis;
    wxString m_mj;
    double m_pocet;
    double m_cenamj;
    int m_sazbaid;
    double m_dph;
    double m_celkem;
    bool m_bezdph;
    int m_fakturaid;
    int m_zavpohid;
    int m_zasobaid;
    // Left out of operator==, so two lines that differ only in this flag compare equal, and the
    // cancel check in the dialogs does not see a change made only here.
    bool m_zaokrouhleni;
};
WX_DECLARE_OBJARRAY(FaPolozka, kwFaPolozkaArray);

// An issued (vydana) or received invoice; amounts times kurz give CZK.
class Faktura {
public:
    // kurz defaults to 1.0, the rate of a document in CZK.
    Faktura();
    // Takes all twenty-four fields in their declared order: id and protistranaid, the texts with
    // celkem after popis, the six ids from typid to predkontaceid, obdobirok, the vydana and
    // platce flags, the four dates, and then dphdruhid, kurz and pausal. The four dates share one
    // type, so only their position tells duzp from dppd.
    Faktura(int id, int protistranaid, const wxString& popis, double celkem, const wxString& cislo,
            const wxString& vs, const wxString& ss, const wxString& ks, int typid, int uhradaid,
            int pokladnaid, int bankaid, int menaid, int predkontaceid, int obdobirok, bool vydana,
            bool platce, const wxDateTime& vystaveni, const wxDateTime& duzp,
            const wxDateTime& dppd, const wxDateTime& splatnost, int dphdruhid, double kurz,
            int pausal);

    bool isValid() const;

    int id() const { return m_id; }
    void setId(int value) { m_id = value; }
    int protistranaid() const { return m_protistranaid; }
    void setProtistranaid(int value) { m_protistranaid = value; }
    wxString popis() const { return m_popis; }
    void setPopis(const wxString& value) { m_popis = value; }
    // The total in the document's own currency; for example, 100.00 at kurz 25.0 is 2500.00 CZK,
    // and at kurz 1.0 the two are the same.
    double celkem() const { return m_celkem; }
    void setCelkem(double value) { m_celkem = value; }
    wxString cislo() const { return m_cislo; }
    void setCislo(const wxString& value) { m_cislo = value; }
    wxString vs() const { return m_vs; }
    void setVs(const wxString& value) { m_vs = value; }
    wxString ss() const { return m_ss; }
    void setSs(const wxString& value) { m_ss = value; }
    wxString ks() const { return m_ks; }
    void setKs(const wxString& value) { m_ks = value; }
    int typid() const { return m_typid; }
    void setTypid(int value) { m_typid = value; }
    int uhradaid() const { return m_uhradaid; }
    void setUhradaid(int value) { m_uhradaid = value; }
    int pokladnaid() const { return m_pokladnaid; }
    void setPokladnaid(int value) { m_pokladnaid = value; }
    int bankaid() const { return m_bankaid; }
    void setBankaid(int value) { m_bankaid = value; }
    int menaid() const { return m_menaid; }
    void setMenaid(int value) { m_menaid = value; }
    int predkontaceid() const { return m_predkontaceid; }
    void setPredkontaceid(int value) { m_predkontaceid = value; }
    int obdobirok() const { return m_obdobirok; }
    void setObdobirok(int value) { m_obdobirok = value; }
    bool vydana() const { return m_vydana; }
    void setVydana(bool value) { m_vydana = value; }
    bool platce() const { return m_platce; }
    void setPlatce(bool value) { m_platce = value; }
    wxDateTime vystaveni() const { return m_vystaveni; }
    void setVystaveni(const wxDateTime& value) { m_vystaveni = value; }
    wxDateTime duzp() const { return m_duzp; }
    void setDuzp(const wxDateTime& value) { m_duzp = value; }
    wxDateTime dppd() const { return m_dppd; }
    void setDppd(const wxDateTime& value) { m_dppd = value; }
    wxDateTime splatnost() const { return m_splatnost; }
    void setSplatnost(const wxDateTime& value) { m_splatnost = value; }
    int dphdruhid() const { return m_dphdruhid; }
    void setDphdruhid(int value) { m_dphdruhid = value; }
    double kurz() const { return m_kurz; }
    void setKurz(double value) { m_kurz = value; }
    int pausal() const { return m_pausal; }
    void setPausal(int value) { m_pausal = value; }

private:
    int m_id;
    int m_protistranaid;
    wxString m_popis;
    double m_celkem;
    wxString m_cislo;
    wxString m_vs;
    wxString m_ss;
    wxString m_ks;
    int m_typid;
    int m_uhradaid;
    int m_pokladnaid;
    int m_bankaid;
    int m_menaid;
    int m_predkontaceid;
    int m_obdobirok;
    bool m_vydana;
    bool m_platce;
    wxDateTime m_vystaveni;
    wxDateTime m_duzp;
    wxDateTime m_dppd;
    wxDateTime m_splatnost;
    int m_dphdruhid;
    double m_kurz;
    int m_pausal;
};
WX_DECLARE_OBJARRAY(Faktura, kwFakturaArray);

// A liability (zavazek) or receivable; the twin of Faktura without ss, ks and typid.
class ZavPoh {
public:
    // kurz defaults to 1.0, the rate of a document in CZK.
    ZavPoh();
    // Same order as Faktura's constructor with ss, ks and typid left out and zavazek in vydana's
    // place, so the twenty-one parameters run from id to pausal as the fields do.
    ZavPoh(int id, int protistranaid, const wxString& popis, double celkem, const wxString& cislo,
           const wxString& vs, int uhradaid, int pokladnaid, int bankaid, int menaid,
           int predkontaceid, int obdobirok, bool zavazek, bool platce, const wxDateTime& vystaveni,
           const wxDateTime& duzp, const wxDateTime& dppd, const wxDateTime& splatnost,
           int dphdruhid, double kurz, int pausal);

    bool isValid() const;

    int id() const { return m_id; }
    void setId(int value) { m_id = value; }
    int protistranaid() const { return m_protistranaid; }
    void setProtistranaid(int value) { m_protistranaid = value; }
    wxString popis() const { return m_popis; }
    void setPopis(const wxString& value) { m_popis = value; }
    double celkem() const { return m_celkem; }
    void setCelkem(double value) { m_celkem = value; }
    wxString cislo() const { return m_cislo; }
    void setCislo(const wxString& value) { m_cislo = value; }
    wxString vs() const { return m_vs; }
    void setVs(const wxString& value) { m_vs = value; }
    int uhradaid() const { return m_uhradaid; }
    void setUhradaid(int value) { m_uhradaid = value; }
    int pokladnaid() const { return m_pokladnaid; }
    void setPokladnaid(int value) { m_pokladnaid = value; }
    int bankaid() const { return m_bankaid; }
    void setBankaid(int value) { m_bankaid = value; }
    int menaid() const { return m_menaid; }
    void setMenaid(int value) { m_menaid = value; }
    int predkontaceid() const { return m_predkontaceid; }
    void setPredkontaceid(int value) { m_predkontaceid = value; }
    int obdobirok() const { return m_obdobirok; }
    void setObdobirok(int value) { m_obdobirok = value; }
    bool zavazek() const { return m_zavazek; }
    void setZavazek(bool value) { m_zavazek = value; }
    bool platce() const { return m_platce; }
    void setPlatce(bool value) { m_platce = value; }
    wxDateTime vystaveni() const { return m_vystaveni; }
    void setVystaveni(const wxDateTime& value) { m_vystaveni = value; }
    wxDateTime duzp() const { return m_duzp; }
    void setDuzp(const wxDateTime& value) { m_duzp = value; }
    wxDateTime dppd() const { return m_dppd; }
    void setDppd(const wxDateTime& value) { m_dppd = value; }
    wxDateTime splatnost() const { return m_splatnost; }
    void setSplatnost(const wxDateTime& value) { m_splatnost = value; }
    int dphdruhid() const { return m_dphdruhid; }
    void setDphdruhid(int value) { m_dphdruhid = value; }
    double kurz() const { return m_kurz; }
    void setKurz(double value) { m_kurz = value; }
    int pausal() const { return m_pausal; }
    void setPausal(int value) { m_pausal = value; }

private:
    int m_id;
    int m_protistranaid;
    wxString m_popis;
    double m_celkem;
    wxString m_cislo;
    wxString m_vs;
    int m_uhradaid;
    int m_pokladnaid;
    int m_bankaid;
    int m_menaid;
    int m_predkontaceid;
    int m_obdobirok;
    bool m_zavazek;
    bool m_platce;
    wxDateTime m_vystaveni;
    wxDateTime m_duzp;
    wxDateTime m_dppd;
    wxDateTime m_splatnost;
    int m_dphdruhid;
    double m_kurz;
    int m_pausal;
};
WX_DECLARE_OBJARRAY(ZavPoh, kwZavPohArray);

// A payment of an invoice or of a receivable/liability, recorded by a journal entry.
class Uhrada {
public:
    // The only constructor, so a payment cannot be default-constructed and each of its six fields
    // is given at creation; fakturaid and zavpohid are two adjacent ints, so their order matters.
    Uhrada(int id, double castka, int denikid, int fakturaid, int zavpohid, int obdobirok);

    bool isValid() const;

    int id() const { return m_id; }
    void setId(int value) { m_id = value; }
    double castka() const { return m_castka; }
    void setCastka(double value) { m_castka = value; }
    int denikid() const { return m_denikid; }
    void setDenikid(int value) { m_denikid = value; }
    int fakturaid() const { return m_fakturaid; }
    void setFakturaid(int value) { m_fakturaid = value; }
    int zavpohid() const { return m_zavpohid; }
    void setZavpohid(int value) { m_zavpohid = value; }
    int obdobirok() const { return m_obdobirok; }
    void setObdobirok(int value) { m_obdobirok = value; }

private:
    int m_id;
    double m_castka;
    int m_denikid;
    int m_fakturaid;
    int m_zavpohid;
    int m_obdobirok;
};
WX_DECLARE_OBJARRAY(Uhrada, kwUhradaArray);

// A VAT rate of one year; id 0 is the 0 % rate.
class DphSazba {
public:
    DphSazba();
    // The rate comes before the year, unlike the fields.
    DphSazba(int id, int sazba, int rok, bool zakladni);

    bool isValid() const;

    int id() const { return m_id; }
    void setId(int value) { m_id = value; }
    int rok() const { return m_rok; }
    void setRok(int value) { m_rok = value; }
    // Held as an int, so a rate is a whole number; FaDphSazba and DphForDoklad carry their rate
    // the same way.
    int sazba() const { return m_sazba; }
    void setSazba(int value) { m_sazba = value; }
    // DphForDoklad carries a flag of the same name next to its rate.
    bool zakladni() const { return m_zakladni; }
    void setZakladni(bool value) { m_zakladni = value; }

private:
    int m_id;
    int m_rok;
    int m_sazba;
    bool m_zakladni;
};
WX_DECLARE_OBJARRAY(DphSazba, kwDphSazbaArray);

// A VAT kind, which routes a document into the VAT return and the control statement.
class DphDruh {
public:
    // krp defaults to 0, the control statement's code of an ordinary supply.
    DphDruh();
    // Takes the thirteen fields in declared order. plneni, vydaj and nabizet are three bools in a
    // row, and kraceny is a fourth flag after the two validity dates, so only their position tells
    // them apart.
    DphDruh(int id, const wxString& zkratka, const wxString& popis, const wxString& radky,
            bool plneni, bool vydaj, bool nabizet, const wxString& kpp, int krp,
            const wxDateTime& validFrom, const wxDateTime& validTo, bool kraceny,
            const wxString& kh);

    bool isValid() const;

    int id() const { return m_id; }
    void setId(int value) { m_id = value; }
    wxString zkratka() const { return m_zkratka; }
    void setZkratka(const wxString& value) { m_zkratka = value; }
    wxString popis() const { return m_popis; }
    void setPopis(const wxString& value) { m_popis = value; }
    wxString radky() const { return m_radky; }
    void setRadky(const wxString& value) { m_radky = value; }
    bool plneni() const { return m_plneni; }
    void setPlneni(bool value) { m_plneni = value; }
    bool vydaj() const { return m_vydaj; }
    void setVydaj(bool value) { m_vydaj = value; }
    bool nabizet() const { return m_nabizet; }
    void setNabizet(bool value) { m_nabizet = value; }
    wxString kpp() const { return m_kpp; }
    void setKpp(const wxString& value) { m_kpp = value; }
    // An int here, while DphDoklad keeps krp as text, so passing the value from one to the other
    // needs a conversion.
    int krp() const { return m_krp; }
    void setKrp(int value) { m_krp = value; }
    wxDateTime validFrom() const { return m_validFrom; }
    void setValidFrom(const wxDateTime& value) { m_validFrom = value; }
    wxDateTime validTo() const { return m_validTo; }
    void setValidTo(const wxDateTime& value) { m_validTo = value; }
    bool kraceny() const { return m_kraceny; }
    void setKraceny(bool value) { m_kraceny = value; }
    wxString kh() const { return m_kh; }
    void setKh(const wxString& value) { m_kh = value; }

private:
    int m_id;
    wxString m_zkratka;
    wxString m_popis;
    wxString m_radky;
    bool m_plneni;
    bool m_vydaj;
    bool m_nabizet;
    wxString m_kpp;
    int m_krp;
    wxDateTime m_validFrom;
    wxDateTime m_validTo;
    bool m_kraceny;
    wxString m_kh;
};
WX_DECLARE_OBJARRAY(DphDruh, kwDphDruhArray);

// A row of the invoice lists; uhrazeno is the sum paid so far, kUhrade what the partner is
// owed (DbModel::kUhrade), the total until set.
class FakturaView {
public:
    // kUhrade, vystaveniDen and splatnostDen are not parameters. The two day fields have 0 as
    // their member initializer, and a list that read the stored day sets it after construction.
    FakturaView(int id, const wxString& cislo, const wxString& popis, const wxString& protistrana,
                double celkem, const wxDateTime& vystaveni, const wxDateTime& splatnost,
                double uhrazeno, bool platce, int typid);

    int id() const { return m_id; }
    void setId(int value) { m_id = value; }
    wxString cislo() const { return m_cislo; }
    void setCislo(const wxString& value) { m_cislo = value; }
    wxString popis() const { return m_popis; }
    void setPopis(const wxString& value) { m_popis = value; }
    wxString protistrana() const { return m_protistrana; }
    void setProtistrana(const wxString& value) { m_protistrana = value; }
    double celkem() const { return m_celkem; }
    void setCelkem(double value) { m_celkem = value; }
    wxDateTime vystaveni() const { return m_vystaveni; }
    // Resets the stored day because it belonged to the old date, so vystaveniDen never names a day
    // the new date may not match. A caller with both values must call setVystaveni first and
    // setVystaveniDen after, or the day is lost.
    void setVystaveni(const wxDateTime& value) {
        m_vystaveni = value;
        m_vystaveniDen = 0;
    }
    // The calendar day (YYYYMMDD) the list read from the stored text; 0 when it did not read
    // one or the date was set since.
    int vystaveniDen() const { return m_vystaveniDen; }
    // Stores the day as given, without checking it against vystaveni(); keeping the two in step is
    // the caller's job.
    void setVystaveniDen(int value) { m_vystaveniDen = value; }
    wxDateTime splatnost() const { return m_splatnost; }
    // Same reset as setVystaveni, for the due date: the day read with the old date no longer
    // applies.
    void setSplatnost(const wxDateTime& value) {
        m_splatnost = value;
        m_splatnostDen = 0;
    }
    // The due date's day under the same rule as vystaveniDen: 0 until setSplatnostDen, and 0 again
    // after each setSplatnost.
    int splatnostDen() const { return m_splatnostDen; }
    void setSplatnostDen(int value) { m_splatnostDen = value; }
    double uhrazeno() const { return m_uhrazeno; }
    void setUhrazeno(double value) { m_uhrazeno = value; }
    double kUhrade() const { return m_kUhrade; }
    void setKUhrade(double value) { m_kUhrade = value; }
    bool platce() const { return m_platce; }
    void setPlatce(bool value) { m_platce = value; }
    int typid() const { return m_typid; }
    void setTypid(int value) { m_typid = value; }

private:
    int m_id;
    wxString m_cislo;
    wxString m_popis;
    wxString m_protistrana;
    double m_celkem;
    wxDateTime m_vystaveni;
    wxDateTime m_splatnost;
    // 0 means that no day was read; both fields start there for every row.
    int m_vystaveniDen = 0;
    int m_splatnostDen = 0;
    double m_uhrazeno;
    double m_kUhrade;
    bool m_platce;
    int m_typid;
};
WX_DECLARE_OBJARRAY(FakturaView, kwFakturaViewArray);

// A row of the receivable/liability lists; uhrazeno is the sum paid so far, kUhrade what the
// partner is owed (DbModel::kUhrade), the total until set.
class ZavPohView {
public:
    // Like FakturaView's constructor without platce and typid; kUhrade and the two day fields are
    // likewise not parameters.
    ZavPohView(int id, const wxString& cislo, const wxString& popis, const wxString& protistrana,
               double celkem, const wxDateTime& vystaveni, const wxDateTime& splatnost,
               double uhrazeno);

    int id() const { return m_id; }
    void setId(int value) { m_id = value; }
    wxString cislo() const { return m_cislo; }
    void setCislo(const wxString& value) { m_cislo = value; }
    wxString popis() const { return m_popis; }
    void setPopis(const wxString& value) { m_popis = value; }
    wxString protistrana() const { return m_protistrana; }
    void setProtistrana(const wxString& value) { m_protistrana = value; }
    double celkem() const { return m_celkem; }
    void setCelkem(double value) { m_celkem = value; }
    wxDateTime vystaveni() const { return m_vystaveni; }
    // Clears the day as FakturaView::setVystaveni does, so setVystaveniDen has to follow this
    // call, not come before it.
    void setVystaveni(const wxDateTime& value) {
        m_vystaveni = value;
        m_vystaveniDen = 0;
    }
    // The calendar day (YYYYMMDD) the list read from the stored text; 0 when it did not read
    // one or the date was set since.
    int vystaveniDen() const { return m_vystaveniDen; }
    void setVystaveniDen(int value) { m_vystaveniDen = value; }
    wxDateTime splatnost() const { return m_splatnost; }
    // Clears splatnostDen for the same reason, since the day read with the old due date no longer
    // applies.
    void setSplatnost(const wxDateTime& value) {
        m_splatnost = value;
        m_splatnostDen = 0;
    }
    // 0 until setSplatnostDen, and 0 again after each setSplatnost.
    int splatnostDen() const { return m_splatnostDen; }
    void setSplatnostDen(int value) { m_splatnostDen = value; }
    double uhrazeno() const { return m_uhrazeno; }
    void setUhrazeno(double value) { m_uhrazeno = value; }
    double kUhrade() const { return m_kUhrade; }
    void setKUhrade(double value) { m_kUhrade = value; }

private:
    int m_id;
    wxString m_cislo;
    wxString m_popis;
    wxString m_protistrana;
    double m_celkem;
    wxDateTime m_vystaveni;
    wxDateTime m_splatnost;
    int m_vystaveniDen = 0;
    int m_splatnostDen = 0;
    double m_uhrazeno;
    double m_kUhrade;
};
WX_DECLARE_OBJARRAY(ZavPohView, kwZavPohViewArray);

// One rate of a document's VAT recapitulation.
class FaDphSazba {
public:
    // Takes the rate, the base and the tax in field order; the rate is a whole number, like
    // DphSazba::sazba.
    FaDphSazba(int sazba, double zaklad, double dph);

    void appendZaklad(double value);
    void appendDph(double value);

    int sazba() const { return m_sazba; }
    void setSazba(int value) { m_sazba = value; }
    double zaklad() const { return m_zaklad; }
    void setZaklad(double value) { m_zaklad = value; }
    double dph() const { return m_dph; }
    void setDph(double value) { m_dph = value; }

private:
    int m_sazba;
    double m_zaklad;
    double m_dph;
};
WX_DECLARE_OBJARRAY(FaDphSazba, kwFaDphSazbaArray);

// The sums in CZK of one VAT document at one rate.
class DphForDoklad {
public:
    // Field order again, with the flag second, so the three numbers are the rate, the base and the
    // tax.
    DphForDoklad(int sazba, bool zakladni, double zaklad, double dph);

    int sazba() const { return m_sazba; }
    void setSazba(int value) { m_sazba = value; }
    bool zakladni() const { return m_zakladni; }
    void setZakladni(bool value) { m_zakladni = value; }
    double zaklad() const { return m_zaklad; }
    void setZaklad(double value) { m_zaklad = value; }
    double dph() const { return m_dph; }
    void setDph(double value) { m_dph = value; }

private:
    int m_sazba;
    bool m_zakladni;
    double m_zaklad;
    double m_dph;
};
WX_DECLARE_OBJARRAY(DphForDoklad, kwDphForDokladArray);

// An invoice or receivable/liability as the VAT document list and the filings see it.
class DphDoklad {
public:
    // The per-rate sums come after popis and zdroj, unlike the fields.
    DphDoklad(const wxString& cislo, const wxString& dic, const wxDateTime& duzp,
              const wxDateTime& dppd, const wxString& popis, const wxString& zdroj,
              kwDphForDokladArray dph, double celkem, const wxString& kpp, const wxString& krp,
              int kontaktid);

    wxString cislo() const { return m_cislo; }
    void setCislo(const wxString& value) { m_cislo = value; }
    wxString dic() const { return m_dic; }
    void setDic(const wxString& value) { m_dic = value; }
    wxDateTime duzp() const { return m_duzp; }
    void setDuzp(const wxDateTime& value) { m_duzp = value; }
    wxDateTime dppd() const { return m_dppd; }
    void setDppd(const wxDateTime& value) { m_dppd = value; }
    // Returns a copy of the whole array, since wxWidgets object arrays copy their elements.
    // Changing an entry of the result leaves the record as it was, so edit the copy and write it
    // back with setDph.
    kwDphForDokladArray dph() const { return m_dph; }
    // Replaces every per-rate entry with copies of the given ones; no entry from before is kept.
    void setDph(const kwDphForDokladArray& value) { m_dph = value; }
    wxString popis() const { return m_popis; }
    void setPopis(const wxString& value) { m_popis = value; }
    wxString zdroj() const { return m_zdroj; }
    void setZdroj(const wxString& value) { m_zdroj = value; }
    double celkem() const { return m_celkem; }
    void setCelkem(double value) { m_celkem = value; }
    wxString kpp() const { return m_kpp; }
    void setKpp(const wxString& value) { m_kpp = value; }
    wxString krp() const { return m_krp; }
    void setKrp(const wxString& value) { m_krp = value; }
    int kontaktid() const { return m_kontaktid; }
    void setKontaktid(int value) { m_kontaktid = value; }

private:
    wxString m_cislo;
    wxString m_dic;
    wxDateTime m_duzp;
    wxDateTime m_dppd;
    kwDphForDokladArray m_dph;
    wxString m_popis;
    wxString m_zdroj;
    double m_celkem;
    wxString m_kpp;
    wxString m_krp;
    int m_kontaktid;
};
WX_DECLARE_OBJARRAY(DphDoklad, kwDphDokladArray);
