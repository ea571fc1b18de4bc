// Records of warehouses, stock items, their movements and stocktakings.
#pragma once

#include <wx/string.h>
#include <wx/datetime.h>
#include <wx/dynarray.h>

// A warehouse; ocenovani 0 is FIFO, any other value the weighted average.
class Sklad {
public:
    Sklad();
    // Every field is given at once; by the rule above, a caller who wants FIFO passes 0 for
    // ocenovani, and any other number picks the weighted average.
    Sklad(int id, const wxString& nazev, const wxString& popis, int ocenovani);

    bool isValid() const;

    // The setters store whatever they are given, with no check, so an id or a valuation method can
    // be changed at any time after construction.
    int id() const { return m_id; }
    void setId(int value) { m_id = value; }
    // Text getters return a wxString by value, so the caller gets its own string, and changing
    // that string leaves the record as it was.
    wxString nazev() const { return m_nazev; }
    void setNazev(const wxString& value) { m_nazev = value; }
    wxString popis() const { return m_popis; }
    void setPopis(const wxString& value) { m_popis = value; }
    int ocenovani() const { return m_ocenovani; }
    void setOcenovani(int value) { m_ocenovani = value; }

private:
    int m_id;
    wxString m_nazev;
    wxString m_popis;
    int m_ocenovani;
};
// Declares kwSkladArray, an array that keeps its own heap copy of each Sklad added; its member
// functions come into being only where WX_DEFINE_OBJARRAY expands after wx/arrimpl.cpp is
// included.
WX_DECLARE_OBJARRAY(Sklad, kwSkladArray);

// A stock item; pocet and celkem are the state computed from its movements.
class Zasoba {
public:
    // ocenovani and dph default to -1, not 0.
    Zasoba();
    // pocet and celkem come in as parameters, so whoever builds an item supplies the state already
    // worked out from its movements.
    Zasoba(int id, const wxString& cislo, const wxString& nazev, const wxString& popis,
           int ocenovani, const wxString& mj, double pocet, double celkem, int skladid,
           double cenamj, bool bezdph, int dph);

    bool isValid() const;

    int id() const { return m_id; }
    void setId(int value) { m_id = value; }
    wxString cislo() const { return m_cislo; }
    void setCislo(const wxString& value) { m_cislo = value; }
    wxString nazev() const { return m_nazev; }
    void setNazev(const wxString& value) { m_nazev = value; }
    wxString popis() const { return m_popis; }
    void setPopis(const wxString& value) { m_popis = value; }
    int ocenovani() const { return m_ocenovani; }
    void setOcenovani(int value) { m_ocenovani = value; }
    wxString mj() const { return m_mj; }
    void setMj(const wxString& value) { m_mj = value; }
    // pocet and celkem have separate setters, so a caller that changes the stock state must set
    // both to keep them matching each other.
    double pocet() const { return m_pocet; }
    void setPocet(double value) { m_pocet = value; }
    double celkem() const { return m_celkem; }
    void setCelkem(double value) { m_celkem = value; }
    // skladid holds a Sklad's id() as a plain int; the warehouse itself is found by looking that
    // number up.
    int skladid() const { return m_skladid; }
    void setSkladid(int value) { m_skladid = value; }
    double cenamj() const { return m_cenamj; }
    void setCenamj(double value) { m_cenamj = value; }
    bool bezdph() const { return m_bezdph; }
    void setBezdph(bool value) { m_bezdph = value; }
    int dph() const { return m_dph; }
    void setDph(int value) { m_dph = value; }

private:
    int m_id;
    wxString m_cislo;
    wxString m_nazev;
    wxString m_popis;
    int m_ocenovani;
    wxString m_mj;
    double m_pocet;
    double m_celkem;
    int m_skladid;
    double m_cenamj;
    bool m_bezdph;
    int m_dph;
};
WX_DECLARE_OBJARRAY(Zasoba, kwZasobaArray);

// A row of the stock list, with the warehouse's name.
class ZasobaView {
public:
    // No default constructor is declared, so each row must be built with all six values; sklad is
    // the warehouse's name as text, ready to show, not its id.
    ZasobaView(int id, const wxString& cislo, const wxString& nazev, double pocet, double celkem,
               const wxString& sklad);

    int id() const { return m_id; }
    void setId(int value) { m_id = value; }
    wxString cislo() const { return m_cislo; }
    void setCislo(const wxString& value) { m_cislo = value; }
    wxString nazev() const { return m_nazev; }
    void setNazev(const wxString& value) { m_nazev = value; }
    double pocet() const { return m_pocet; }
    void setPocet(double value) { m_pocet = value; }
    double celkem() const { return m_celkem; }
    void setCelkem(double value) { m_celkem = value; }
    wxString sklad() const { return m_sklad; }
    void setSklad(const wxString& value) { m_sklad = value; }

private:
    int m_id;
    wxString m_cislo;
    wxString m_nazev;
    double m_pocet;
    double m_celkem;
    wxString m_sklad;
};
WX_DECLARE_OBJARRAY(ZasobaView, kwZasobaViewArray);

// A stock movement: a receipt, an issue, an opening balance or a stocktaking result.
class Pohybzasob {
public:
    // A default movement is a receipt.
    Pohybzasob();
    // The kind of movement comes from three separate flags, prijemka, pocatek and inventura,
    // rather than from one value, and each flag is set on its own.
    Pohybzasob(int id, const wxDateTime& datum, const wxString& cislo, double pocet, double cenamj,
               bool prijemka, bool pocatek, int fakturaid, int zasobaid, int obdobirok,
               bool inventura, int inventuraid);

    bool isValid() const;

    int id() const { return m_id; }
    void setId(int value) { m_id = value; }
    wxDateTime datum() const { return m_datum; }
    void setDatum(const wxDateTime& value) { m_datum = value; }
    wxString cislo() const { return m_cislo; }
    void setCislo(const wxString& value) { m_cislo = value; }
    double pocet() const { return m_pocet; }
    void setPocet(double value) { m_pocet = value; }
    double cenamj() const { return m_cenamj; }
    void setCenamj(double value) { m_cenamj = value; }
    bool prijemka() const { return m_prijemka; }
    void setPrijemka(bool value) { m_prijemka = value; }
    bool pocatek() const { return m_pocatek; }
    void setPocatek(bool value) { m_pocatek = value; }
    int fakturaid() const { return m_fakturaid; }
    void setFakturaid(int value) { m_fakturaid = value; }
    // zasobaid and inventuraid hold the id() of a Zasoba and of an Inventura as plain ints, so the
    // linked records are found by looking those numbers up.
    int zasobaid() const { return m_zasobaid; }
    void setZasobaid(int value) { m_zasobaid = value; }
    int obdobirok() const { return m_obdobirok; }
    void setObdobirok(int value) { m_obdobirok = value; }
    bool inventura() const { return m_inventura; }
    void setInventura(bool value) { m_inventura = value; }
    int inventuraid() const { return m_inventuraid; }
    void setInventuraid(int value) { m_inventuraid = value; }

private:
    int m_id;
    wxDateTime m_datum;
    wxString m_cislo;
    double m_pocet;
    double m_cenamj;
    bool m_prijemka;
    bool m_pocatek;
    int m_fakturaid;
    int m_zasobaid;
    int m_obdobirok;
    bool m_inventura;
    int m_inventuraid;
};
WX_DECLARE_OBJARRAY(Pohybzasob, kwPohybzasobArray);

// A stocktaking of one warehouse.
class Inventura {
public:
    Inventura();
    // skladid holds the id() of the one Sklad this stocktaking covers, the same kind of link as
    // Zasoba::skladid.
    Inventura(int id, const wxDateTime& datum, const wxString& cislo, const wxString& popis,
              const wxString& provedl, int skladid, int obdobirok);

    bool isValid() const;

    int id() const { return m_id; }
    void setId(int value) { m_id = value; }
    wxDateTime datum() const { return m_datum; }
    void setDatum(const wxDateTime& value) { m_datum = value; }
    wxString cislo() const { return m_cislo; }
    void setCislo(const wxString& value) { m_cislo = value; }
    wxString popis() const { return m_popis; }
    void setPopis(const wxString& value) { m_popis = value; }
    wxString provedl() const { return m_provedl; }
    void setProvedl(const wxString& value) { m_provedl = value; }
    int skladid() const { return m_skladid; }
    void setSkladid(int value) { m_skladid = value; }
    int obdobirok() const { return m_obdobirok; }
    void setObdobirok(int value) { m_obdobirok = value; }

private:
    int m_id;
    wxDateTime m_datum;
    wxString m_cislo;
    wxString m_popis;
    wxString m_provedl;
    int m_skladid;
    int m_obdobirok;
};
WX_DECLARE_OBJARRAY(Inventura, kwInventuraArray);

// A line of a stocktaking: the quantity in the books and the one counted.
class IvPolozka {
public:
    // No default constructor is declared, so each line is built with both quantities at once;
    // zasobaid and inventuraid tie it to one item and one stocktaking.
    IvPolozka(int id, double evidovano, double zjisteno, int zasobaid, int inventuraid);

    bool isValid() const;

    int id() const { return m_id; }
    void setId(int value) { m_id = value; }
    // Only the two quantities are kept, not their difference; with 10 in the books and 8 counted,
    // the caller works out the 2 missing.
    double evidovano() const { return m_evidovano; }
    void setEvidovano(double value) { m_evidovano = value; }
    double zjisteno() const { return m_zjisteno; }
    void setZjisteno(double value) { m_zjisteno = value; }
    int zasobaid() const { return m_zasobaid; }
    void setZasobaid(int value) { m_zasobaid = value; }
    int inventuraid() const { return m_inventuraid; }
    void setInventuraid(int value) { m_inventuraid = value; }

private:
    int m_id;
    double m_evidovano;
    double m_zjisteno;
    int m_zasobaid;
    int m_inventuraid;
};
// kwIvPolozkaArray stores its own copy of each line on Add, so a line changed after it was added
// does not change the stored one.
WX_DECLARE_OBJARRAY(IvPolozka, kwIvPolozkaArray);
