// Records of currencies, rates, the cash journal, registers, accounts and number series.
#pragma once

#include <wx/string.h>
#include <wx/datetime.h>
#include <wx/dynarray.h>

// A currency; id 1 is CZK.
class Mena {
public:
    Mena();
    Mena(int id, const wxString& kod, const wxString& nazev);

    bool isValid() const;

    int id() const { return m_id; }
    void setId(int value) { m_id = value; }
    wxString kod() const { return m_kod; }
    void setKod(const wxString& value) { m_kod = value; }
    wxString nazev() const { return m_nazev; }
    void setNazev(const wxString& value) { m_nazev = value; }

private:
    int m_id;
    wxString m_kod;
    wxString m_nazev;
};
WX_DECLARE_OBJARRAY(Mena, kwMenaArray);

// The rate of one currency on one date, in CZK for one unit.
class Kurz {
public:
    Kurz();
    Kurz(int id, const wxDateTime& datum, double hodnota, const wxString& kod, bool jednotny);

    bool isValid() const;

    int id() const { return m_id; }
    void setId(int value) { m_id = value; }
    wxDateTime datum() const { return m_datum; }
    void setDatum(const wxDateTime& value) { m_datum = value; }
    double hodnota() const { return m_hodnota; }
    void setHodnota(double value) { m_hodnota = value; }
    wxString kod() const { return m_kod; }
    void setKod(const wxString& value) { m_kod = value; }
    bool jednotny() const { return m_jednotny; }
    void setJednotny(bool value) { m_jednotny = value; }

private:
    int m_id;
    wxDateTime m_datum;
    double m_hodnota;
    wxString m_kod;
    bool m_jednotny;
};
WX_DECLARE_OBJARRAY(Kurz, kwKurzArray);

// A yearly uniform rate that some amount needs and the firm file lacks: the currency's code
// and the year whose rates value the amount.
struct ChybejiciKurz {
    wxString kod;
    int rok;

    bool operator==(const ChybejiciKurz& other) const {
        return kod == other.kod && rok == other.rok;
    }
};

// A column of the cash journal, keyed by its number.
class DenikSloupec {
public:
    DenikSloupec();
    DenikSloupec(int sloupec, const wxString& popis, bool prijem, bool danovy);

    bool isValid() const;

    int sloupec() const { return m_sloupec; }
    void setSloupec(int value) { m_sloupec = value; }
    wxString popis() const { return m_popis; }
    void setPopis(const wxString& value) { m_popis = value; }
    bool prijem() const { return m_prijem; }
    void setPrijem(bool value) { m_prijem = value; }
    bool danovy() const { return m_danovy; }
    void setDanovy(bool value) { m_danovy = value; }

private:
    int m_sloupec;
    wxString m_popis;
    bool m_prijem;
    bool m_danovy;
};
WX_DECLARE_OBJARRAY(DenikSloupec, kwDenikSloupecArray);

// A pre-posting: the named choice that files an entry into a journal column.
class Predkontace {
public:
    // Unlike the other ids, deniksloupecid defaults to 0.
    Predkontace();
    Predkontace(int id, const wxString& zkratka, const wxString& popis, bool prijem,
                int deniksloupecid);

    bool isValid() const;

    int id() const { return m_id; }
    void setId(int value) { m_id = value; }
    wxString zkratka() const { return m_zkratka; }
    void setZkratka(const wxString& value) { m_zkratka = value; }
    wxString popis() const { return m_popis; }
    void setPopis(const wxString& value) { m_popis = value; }
    bool prijem() const { return m_prijem; }
    void setPrijem(bool value) { m_prijem = value; }
    int deniksloupecid() const { return m_deniksloupecid; }
    void setDeniksloupecid(int value) { m_deniksloupecid = value; }

private:
    int m_id;
    wxString m_zkratka;
    wxString m_popis;
    bool m_prijem;
    int m_deniksloupecid;
};
WX_DECLARE_OBJARRAY(Predkontace, kwPredkontaceArray);

// An entry of the cash journal: castka in CZK, castkacizi in the entry's currency.
class Denik {
public:
    // kurz defaults to 0 here, not to the 1.0 of the documents.
    Denik();
    Denik(int id, const wxDateTime& datum, const wxString& cislo, const wxString& popis,
          double castka, double castkacizi, double kurz, const wxString& reference, int menaid,
          int predkontaceid, int pokladnaid, int bankaid, int vypis, int protistranaid,
          int obdobirok, int pausal);

    bool isValid() const;

    int id() const { return m_id; }
    void setId(int value) { m_id = value; }
    wxDateTime datum() const { return m_datum; }
    void setDatum(const wxDateTime& value) {
        m_datum = value;
        m_datumDen = 0;
    }
    // The calendar day (YYYYMMDD) the list read from the stored text; 0 when it did not read
    // one or the date was set since.
    int datumDen() const { return m_datumDen; }
    void setDatumDen(int value) { m_datumDen = value; }
    wxString cislo() const { return m_cislo; }
    void setCislo(const wxString& value) { m_cislo = value; }
    wxString popis() const { return m_popis; }
    void setPopis(const wxString& value) { m_popis = value; }
    double castka() const { return m_castka; }
    void setCastka(double value) { m_castka = value; }
    double castkacizi() const { return m_castkacizi; }
    void setCastkacizi(double value) { m_castkacizi = value; }
    double kurz() const { return m_kurz; }
    void setKurz(double value) { m_kurz = value; }
    wxString reference() const { return m_reference; }
    void setReference(const wxString& value) { m_reference = value; }
    int menaid() const { return m_menaid; }
    void setMenaid(int value) { m_menaid = value; }
    int predkontaceid() const { return m_predkontaceid; }
    void setPredkontaceid(int value) { m_predkontaceid = value; }
    int pokladnaid() const { return m_pokladnaid; }
    void setPokladnaid(int value) { m_pokladnaid = value; }
    int bankaid() const { return m_bankaid; }
    void setBankaid(int value) { m_bankaid = value; }
    int vypis() const { return m_vypis; }
    void setVypis(int value) { m_vypis = value; }
    int protistranaid() const { return m_protistranaid; }
    void setProtistranaid(int value) { m_protistranaid = value; }
    int obdobirok() const { return m_obdobirok; }
    void setObdobirok(int value) { m_obdobirok = value; }
    int pausal() const { return m_pausal; }
    void setPausal(int value) { m_pausal = value; }

private:
    int m_id;
    wxDateTime m_datum;
    int m_datumDen = 0;
    wxString m_cislo;
    wxString m_popis;
    double m_castka;
    double m_castkacizi;
    double m_kurz;
    wxString m_reference;
    int m_menaid;
    int m_predkontaceid;
    int m_pokladnaid;
    int m_bankaid;
    int m_vypis;
    int m_protistranaid;
    int m_obdobirok;
    int m_pausal;
};
WX_DECLARE_OBJARRAY(Denik, kwDenikArray);

// A row of the journal, cash and bank lists.
class DenikView {
public:
    DenikView(int id, const wxDateTime& datum, const wxString& cislo, const wxString& popis,
              double castka, bool prijem, const wxString& pokladnabanka, int vypis);

    int id() const { return m_id; }
    void setId(int value) { m_id = value; }
    wxDateTime datum() const { return m_datum; }
    void setDatum(const wxDateTime& value) {
        m_datum = value;
        m_datumDen = 0;
    }
    // The calendar day (YYYYMMDD) the list read from the stored text; 0 when it did not read
    // one or the date was set since.
    int datumDen() const { return m_datumDen; }
    void setDatumDen(int value) { m_datumDen = value; }
    wxString cislo() const { return m_cislo; }
    void setCislo(const wxString& value) { m_cislo = value; }
    wxString popis() const { return m_popis; }
    void setPopis(const wxString& value) { m_popis = value; }
    double castka() const { return m_castka; }
    void setCastka(double value) { m_castka = value; }
    bool prijem() const { return m_prijem; }
    void setPrijem(bool value) { m_prijem = value; }
    wxString pokladnabanka() const { return m_pokladnabanka; }
    void setPokladnabanka(const wxString& value) { m_pokladnabanka = value; }
    int vypis() const { return m_vypis; }
    void setVypis(int value) { m_vypis = value; }

private:
    int m_id;
    wxDateTime m_datum;
    int m_datumDen = 0;
    wxString m_cislo;
    wxString m_popis;
    double m_castka;
    bool m_prijem;
    wxString m_pokladnabanka;
    int m_vypis;
};
WX_DECLARE_OBJARRAY(DenikView, kwDenikViewArray);

// A cash register.
class Pokladna {
public:
    Pokladna();
    Pokladna(int id, const wxString& zkratka, const wxString& popis, int menaid);

    bool isValid() const;

    int id() const { return m_id; }
    void setId(int value) { m_id = value; }
    wxString zkratka() const { return m_zkratka; }
    void setZkratka(const wxString& value) { m_zkratka = value; }
    wxString popis() const { return m_popis; }
    void setPopis(const wxString& value) { m_popis = value; }
    int menaid() const { return m_menaid; }
    void setMenaid(int value) { m_menaid = value; }

private:
    int m_id;
    wxString m_zkratka;
    wxString m_popis;
    int m_menaid;
};
WX_DECLARE_OBJARRAY(Pokladna, kwPokladnaArray);

// A bank account of the firm.
class Banka {
public:
    Banka();
    // menaid comes last, after iban and bic, as in the table.
    Banka(int id, const wxString& zkratka, const wxString& popis, const wxString& cislouctu,
          const wxString& kodbanky, const wxString& iban, const wxString& bic, int menaid);

    bool isValid() const;
    // Whether the row names an account: the row a new firm starts with holds 0 for the number
    // and the bank code until the firm gives its own.
    bool hasUcet() const;
    // "number/bank code" as documents print it; empty without an account.
    wxString spojeni() const;

    int id() const { return m_id; }
    void setId(int value) { m_id = value; }
    wxString zkratka() const { return m_zkratka; }
    void setZkratka(const wxString& value) { m_zkratka = value; }
    wxString popis() const { return m_popis; }
    void setPopis(const wxString& value) { m_popis = value; }
    wxString cislouctu() const { return m_cislouctu; }
    void setCislouctu(const wxString& value) { m_cislouctu = value; }
    wxString kodbanky() const { return m_kodbanky; }
    void setKodbanky(const wxString& value) { m_kodbanky = value; }
    int menaid() const { return m_menaid; }
    void setMenaid(int value) { m_menaid = value; }
    wxString iban() const { return m_iban; }
    void setIban(const wxString& value) { m_iban = value; }
    wxString bic() const { return m_bic; }
    void setBic(const wxString& value) { m_bic = value; }

private:
    int m_id;
    wxString m_zkratka;
    wxString m_popis;
    wxString m_cislouctu;
    wxString m_kodbanky;
    int m_menaid;
    wxString m_iban;
    wxString m_bic;
};
WX_DECLARE_OBJARRAY(Banka, kwBankaArray);

// A bank of the national bank-code register; kodbanky is the column kod.
class BankovniUstav {
public:
    BankovniUstav(int id, const wxString& nazev, const wxString& kodbanky, const wxString& bic,
                  bool aktivni);

    bool isValid() const;

    int id() const { return m_id; }
    void setId(int value) { m_id = value; }
    wxString nazev() const { return m_nazev; }
    void setNazev(const wxString& value) { m_nazev = value; }
    wxString kodbanky() const { return m_kodbanky; }
    void setKodbanky(const wxString& value) { m_kodbanky = value; }
    wxString bic() const { return m_bic; }
    void setBic(const wxString& value) { m_bic = value; }
    bool aktivni() const { return m_aktivni; }
    void setAktivni(bool value) { m_aktivni = value; }

private:
    int m_id;
    wxString m_nazev;
    wxString m_kodbanky;
    wxString m_bic;
    bool m_aktivni;
};

// A document-number series, keyed by its text id such as "FV".
class Rada {
public:
    Rada();
    Rada(const wxString& id, const wxString& popis, const wxString& prefix, int znaku, int cislo);

    bool isValid() const;

    wxString id() const { return m_id; }
    void setId(const wxString& value) { m_id = value; }
    wxString popis() const { return m_popis; }
    void setPopis(const wxString& value) { m_popis = value; }
    wxString prefix() const { return m_prefix; }
    void setPrefix(const wxString& value) { m_prefix = value; }
    int znaku() const { return m_znaku; }
    void setZnaku(int value) { m_znaku = value; }
    int cislo() const { return m_cislo; }
    void setCislo(int value) { m_cislo = value; }

private:
    wxString m_id;
    wxString m_popis;
    wxString m_prefix;
    int m_znaku;
    int m_cislo;
};
WX_DECLARE_OBJARRAY(Rada, kwRadaArray);
