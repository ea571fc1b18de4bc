// Records of the trip log: drivers, fuels, vehicles and trips.
#pragma once

#include <wx/string.h>
#include <wx/datetime.h>
#include <wx/dynarray.h>

// A driver.
class Ridic {
public:
    Ridic();
    Ridic(int id, const wxString& jmeno);

    bool isValid() const;

    int id() const { return m_id; }
    void setId(int value) { m_id = value; }
    wxString jmeno() const { return m_jmeno; }
    void setJmeno(const wxString& value) { m_jmeno = value; }

private:
    int m_id;
    wxString m_jmeno;
};
WX_DECLARE_OBJARRAY(Ridic, kwRidicArray);

// A fuel.
class Phm {
public:
    Phm();
    Phm(int id, const wxString& jmeno);

    bool isValid() const;

    int id() const { return m_id; }
    void setId(int value) { m_id = value; }
    wxString jmeno() const { return m_jmeno; }
    void setJmeno(const wxString& value) { m_jmeno = value; }

private:
    int m_id;
    wxString m_jmeno;
};
WX_DECLARE_OBJARRAY(Phm, kwPhmArray);

// A vehicle kind; the row of id 0 is a real one.
class DruhVozidla {
public:
    DruhVozidla();
    DruhVozidla(int id, const wxString& jmeno);

    bool isValid() const;

    int id() const { return m_id; }
    void setId(int value) { m_id = value; }
    wxString jmeno() const { return m_jmeno; }
    void setJmeno(const wxString& value) { m_jmeno = value; }

private:
    int m_id;
    wxString m_jmeno;
};
WX_DECLARE_OBJARRAY(DruhVozidla, kwDruhVozidlaArray);

// A vehicle; druhvozidla and phm are the columns druhvozidlaid and phmid.
class Vozidlo {
public:
    Vozidlo();
    Vozidlo(int id, const wxString& jmeno, const wxString& rz, int druhvozidla, double spotreba,
            bool soukrome, int phm);

    bool isValid() const;

    int id() const { return m_id; }
    void setId(int value) { m_id = value; }
    wxString jmeno() const { return m_jmeno; }
    void setJmeno(const wxString& value) { m_jmeno = value; }
    wxString rz() const { return m_rz; }
    void setRz(const wxString& value) { m_rz = value; }
    int druhvozidla() const { return m_druhvozidla; }
    void setDruhvozidla(int value) { m_druhvozidla = value; }
    double spotreba() const { return m_spotreba; }
    void setSpotreba(double value) { m_spotreba = value; }
    bool soukrome() const { return m_soukrome; }
    void setSoukrome(bool value) { m_soukrome = value; }
    int phm() const { return m_phm; }
    void setPhm(int value) { m_phm = value; }

private:
    int m_id;
    wxString m_jmeno;
    wxString m_rz;
    int m_druhvozidla;
    double m_spotreba;
    bool m_soukrome;
    int m_phm;
};
WX_DECLARE_OBJARRAY(Vozidlo, kwVozidloArray);

// A trip of the trip log.
class Jizda {
public:
    Jizda();
    Jizda(int id, const wxDateTime& startcas, const wxDateTime& endcas, int startkm, int endkm,
          const wxString& cesta, const wxString& ucel, int vozidloid, int ridicid);

    bool isValid() const;
    // The trip's day, or its first and last day joined by "-" when it ends on another day.
    wxString datum() const;

    int id() const { return m_id; }
    void setId(int value) { m_id = value; }
    wxDateTime startcas() const { return m_startcas; }
    void setStartcas(const wxDateTime& value) { m_startcas = value; }
    wxDateTime endcas() const { return m_endcas; }
    void setEndcas(const wxDateTime& value) { m_endcas = value; }
    int startkm() const { return m_startkm; }
    void setStartkm(int value) { m_startkm = value; }
    int endkm() const { return m_endkm; }
    void setEndkm(int value) { m_endkm = value; }
    wxString cesta() const { return m_cesta; }
    void setCesta(const wxString& value) { m_cesta = value; }
    wxString ucel() const { return m_ucel; }
    void setUcel(const wxString& value) { m_ucel = value; }
    int vozidloid() const { return m_vozidloid; }
    void setVozidloid(int value) { m_vozidloid = value; }
    int ridicid() const { return m_ridicid; }
    void setRidicid(int value) { m_ridicid = value; }

private:
    int m_id;
    wxDateTime m_startcas;
    wxDateTime m_endcas;
    int m_startkm;
    int m_endkm;
    wxString m_cesta;
    wxString m_ucel;
    int m_vozidloid;
    int m_ridicid;
};
WX_DECLARE_OBJARRAY(Jizda, kwJizdaArray);

// A row of the trip list; nahrada tells that the trip qualifies for travel compensation.
class JizdaView {
public:
    JizdaView(int id, const wxDateTime& startcas, const wxDateTime& endcas, int km,
              const wxString& cesta, const wxString& ucel, const wxString& vozidlo,
              const wxString& ridic, bool nahrada);

    bool isValid() const;
    // The trip's day, or its first and last day joined by "-" when it ends on another day.
    wxString datum() const;

    int id() const { return m_id; }
    void setId(int value) { m_id = value; }
    wxDateTime startcas() const { return m_startcas; }
    void setStartcas(const wxDateTime& value) { m_startcas = value; }
    wxDateTime endcas() const { return m_endcas; }
    void setEndcas(const wxDateTime& value) {
        m_endcas = value;
        m_endcasDen = 0;
    }
    // The calendar day (YYYYMMDD) the list read from the stored text; 0 when it did not read
    // one or the end was set since.
    int endcasDen() const { return m_endcasDen; }
    void setEndcasDen(int value) { m_endcasDen = value; }
    int km() const { return m_km; }
    void setKm(int value) { m_km = value; }
    wxString cesta() const { return m_cesta; }
    void setCesta(const wxString& value) { m_cesta = value; }
    wxString ucel() const { return m_ucel; }
    void setUcel(const wxString& value) { m_ucel = value; }
    wxString vozidlo() const { return m_vozidlo; }
    void setVozidlo(const wxString& value) { m_vozidlo = value; }
    wxString ridic() const { return m_ridic; }
    void setRidic(const wxString& value) { m_ridic = value; }
    bool nahrada() const { return m_nahrada; }
    void setNahrada(bool value) { m_nahrada = value; }

private:
    int m_id;
    wxDateTime m_startcas;
    wxDateTime m_endcas;
    int m_endcasDen = 0;
    int m_km;
    wxString m_cesta;
    wxString m_ucel;
    wxString m_vozidlo;
    wxString m_ridic;
    bool m_nahrada;
};
WX_DECLARE_OBJARRAY(JizdaView, kwJizdaViewArray);
