// Records of fixed assets and their depreciation.
#pragma once

#include <wx/string.h>
#include <wx/datetime.h>
#include <wx/dynarray.h>

// A depreciation group: straight-line rates in percent, accelerated coefficients.
class Odpiskupina {
public:
    Odpiskupina();
    // The six rates are stored as given; none of them is checked or rounded here.
    Odpiskupina(int id, const wxString& popis, int odpisovat, double rov1, double rov2,
                double rovzvy, double zry1, double zry2, double zryzvy);

    bool isValid() const;

    int id() const { return m_id; }
    void setId(int value) { m_id = value; }
    wxString popis() const { return m_popis; }
    void setPopis(const wxString& value) { m_popis = value; }
    // odpisovat is kept as an int, not a bool, and is 0 by default.
    int odpisovat() const { return m_odpisovat; }
    void setOdpisovat(int value) { m_odpisovat = value; }
    double rov1() const { return m_rov1; }
    void setRov1(double value) { m_rov1 = value; }
    double rov2() const { return m_rov2; }
    void setRov2(double value) { m_rov2 = value; }
    double rovzvy() const { return m_rovzvy; }
    void setRovzvy(double value) { m_rovzvy = value; }
    double zry1() const { return m_zry1; }
    void setZry1(double value) { m_zry1 = value; }
    double zry2() const { return m_zry2; }
    void setZry2(double value) { m_zry2 = value; }
    double zryzvy() const { return m_zryzvy; }
    void setZryzvy(double value) { m_zryzvy = value; }

private:
    // -1 marks the missing group; Majetek::skupinaid points here by this id.
    int m_id;
    wxString m_popis;
    int m_odpisovat;
    double m_rov1;
    double m_rov2;
    double m_rovzvy;
    double m_zry1;
    double m_zry2;
    double m_zryzvy;
};
// Declares kwOdpiskupinaArray; its code, like that of the three arrays below, is generated by
// WX_DEFINE_OBJARRAY in AssetRecords.cpp.
WX_DECLARE_OBJARRAY(Odpiskupina, kwOdpiskupinaArray);

// A fixed asset.
class Majetek {
public:
    Majetek();
    Majetek(int id, const wxString& cislo, const wxString& nazev, const wxString& popis,
            const wxDateTime& porizen, bool vyrazen, const wxDateTime& datumvyrazeni, double cena,
            int typ, int odpis, int skupinaid);

    bool isValid() const;
    // The Czech texts of the typ and odpis codes, as the model words them.
    wxString typAsString() const;
    wxString odpisAsString() const;

    int id() const { return m_id; }
    void setId(int value) { m_id = value; }
    wxString cislo() const { return m_cislo; }
    void setCislo(const wxString& value) { m_cislo = value; }
    wxString nazev() const { return m_nazev; }
    void setNazev(const wxString& value) { m_nazev = value; }
    wxString popis() const { return m_popis; }
    void setPopis(const wxString& value) { m_popis = value; }
    // porizen and datumvyrazeni are full wxDateTime values. datumvyrazeni stays invalid by
    // default, and vyrazen is a separate flag that nothing here ties to that date.
    wxDateTime porizen() const { return m_porizen; }
    void setPorizen(const wxDateTime& value) { m_porizen = value; }
    bool vyrazen() const { return m_vyrazen; }
    void setVyrazen(bool value) { m_vyrazen = value; }
    wxDateTime datumvyrazeni() const { return m_datumvyrazeni; }
    void setDatumvyrazeni(const wxDateTime& value) { m_datumvyrazeni = value; }
    double cena() const { return m_cena; }
    void setCena(double value) { m_cena = value; }
    int typ() const { return m_typ; }
    void setTyp(int value) { m_typ = value; }
    int odpis() const { return m_odpis; }
    void setOdpis(int value) { m_odpis = value; }
    // This is the id of the asset's Odpiskupina, or -1 in the missing record.
    int skupinaid() const { return m_skupinaid; }
    void setSkupinaid(int value) { m_skupinaid = value; }

private:
    int m_id;
    wxString m_cislo;
    wxString m_nazev;
    wxString m_popis;
    wxDateTime m_porizen;
    bool m_vyrazen;
    wxDateTime m_datumvyrazeni;
    double m_cena;
    int m_typ;
    int m_odpis;
    int m_skupinaid;
};
WX_DECLARE_OBJARRAY(Majetek, kwMajetekArray);

// A row of the asset list, with the kind and the method as texts.
class MajetekView {
public:
    // There is no default constructor; porizenDen starts at 0 until setPorizenDen gives the day.
    MajetekView(int id, const wxString& cislo, const wxString& nazev, const wxDateTime& porizen,
                bool vyrazen, double cena, double zustatkovaCena, const wxString& typ,
                const wxString& odpis);

    int id() const { return m_id; }
    void setId(int value) { m_id = value; }
    wxString cislo() const { return m_cislo; }
    void setCislo(const wxString& value) { m_cislo = value; }
    wxString nazev() const { return m_nazev; }
    void setNazev(const wxString& value) { m_nazev = value; }
    wxDateTime porizen() const { return m_porizen; }
    // A new date resets porizenDen to 0, so a day read for an earlier date does not outlive it.
    // setPorizenDen must therefore be called after setPorizen, not before.
    void setPorizen(const wxDateTime& value) {
        m_porizen = value;
        m_porizenDen = 0;
    }
    // The calendar day of porizen as YYYYMMDD when the list read it from the stored text, so
    // that a sort by date needs no conversion to local time; 0 when it is not known.
    int porizenDen() const { return m_porizenDen; }
    // Example: year Y, month M and day D give Y*10000 + M*100 + D, so a later day always gives a
    // larger int. Nothing checks that the value matches porizen.
    void setPorizenDen(int value) { m_porizenDen = value; }
    bool vyrazen() const { return m_vyrazen; }
    void setVyrazen(bool value) { m_vyrazen = value; }
    double cena() const { return m_cena; }
    void setCena(double value) { m_cena = value; }
    // zustatkovaCena is carried as given; this class does not compute it from cena.
    double zustatkovaCena() const { return m_zustatkovaCena; }
    void setZustatkovaCena(double value) { m_zustatkovaCena = value; }
    // typ and odpis are already texts here, unlike the int codes of Majetek.
    wxString typ() const { return m_typ; }
    void setTyp(const wxString& value) { m_typ = value; }
    wxString odpis() const { return m_odpis; }
    void setOdpis(const wxString& value) { m_odpis = value; }

private:
    int m_id;
    wxString m_cislo;
    wxString m_nazev;
    wxDateTime m_porizen;
    // The in-class initialiser is what sets this field, since the constructor does not.
    int m_porizenDen = 0;
    bool m_vyrazen;
    double m_cena;
    double m_zustatkovaCena;
    wxString m_typ;
    wxString m_odpis;
};
WX_DECLARE_OBJARRAY(MajetekView, kwMajetekViewArray);

// The depreciation of one asset in one year.
class Odpis {
public:
    // rok and majetekid tie the double amount odpis to one year of one Majetek.
    Odpis(int id, int rok, double odpis, int majetekid);

    bool isValid() const;

    int id() const { return m_id; }
    void setId(int value) { m_id = value; }
    int rok() const { return m_rok; }
    void setRok(int value) { m_rok = value; }
    double odpis() const { return m_odpis; }
    void setOdpis(double value) { m_odpis = value; }
    int majetekid() const { return m_majetekid; }
    void setMajetekid(int value) { m_majetekid = value; }

private:
    // This is -1 only when -1 is passed in, and isValid rests on it alone.
    int m_id;
    int m_rok;
    double m_odpis;
    int m_majetekid;
};
WX_DECLARE_OBJARRAY(Odpis, kwOdpisArray);
