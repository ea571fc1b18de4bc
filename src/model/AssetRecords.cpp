/*
 * Defines the constructors and validity tests of the asset records, and generates the code of
 * their object arrays. Odpiskupina, Majetek and Odpis count as present when their id is not -1,
 * while MajetekView has no such test. Majetek turns its typ and odpis codes into text through
 * static helpers of DbModel, so these methods return whatever wording DbModel gives for each code.
 */
#include "model/AssetRecords.h"

#include "model/DbModel.h"

#include <wx/arrimpl.cpp>

// In the missing group, odpisovat and all six rates are 0.
Odpiskupina::Odpiskupina()
    : m_id(-1), m_odpisovat(0), m_rov1(0), m_rov2(0), m_rovzvy(0), m_zry1(0), m_zry2(0),
      m_zryzvy(0) {}

Odpiskupina::Odpiskupina(int id, const wxString& popis, int odpisovat, double rov1, double rov2,
                         double rovzvy, double zry1, double zry2, double zryzvy)
    : m_id(id), m_popis(popis), m_odpisovat(odpisovat), m_rov1(rov1), m_rov2(rov2),
      m_rovzvy(rovzvy), m_zry1(zry1), m_zry2(zry2), m_zryzvy(zryzvy) {}

bool Odpiskupina::isValid() const { return m_id != -1; }

// The missing asset has id -1 and skupinaid -1, a price and both codes of 0, and both dates
// invalid.
Majetek::Majetek() : m_id(-1), m_vyrazen(false), m_cena(0), m_typ(0), m_odpis(0), m_skupinaid(-1) {}

Majetek::Majetek(int id, const wxString& cislo, const wxString& nazev, const wxString& popis,
                 const wxDateTime& porizen, bool vyrazen, const wxDateTime& datumvyrazeni,
                 double cena, int typ, int odpis, int skupinaid)
    : m_id(id), m_cislo(cislo), m_nazev(nazev), m_popis(popis), m_porizen(porizen),
      m_vyrazen(vyrazen), m_datumvyrazeni(datumvyrazeni), m_cena(cena), m_typ(typ), m_odpis(odpis),
      m_skupinaid(skupinaid) {}

bool Majetek::isValid() const { return m_id != -1; }

// This delegates to DbModel, so an unknown code gets whatever text DbModel returns for it.
wxString Majetek::typAsString() const { return DbModel::majetekTypAsString(m_typ); }

wxString Majetek::odpisAsString() const { return DbModel::majetekOdpisAsString(m_odpis); }

MajetekView::MajetekView(int id, const wxString& cislo, const wxString& nazev,
                         const wxDateTime& porizen, bool vyrazen, double cena,
                         double zustatkovaCena, const wxString& typ, const wxString& odpis)
    : m_id(id), m_cislo(cislo), m_nazev(nazev), m_porizen(porizen), m_vyrazen(vyrazen),
      m_cena(cena), m_zustatkovaCena(zustatkovaCena), m_typ(typ), m_odpis(odpis) {}

Odpis::Odpis(int id, int rok, double odpis, int majetekid)
    : m_id(id), m_rok(rok), m_odpis(odpis), m_majetekid(majetekid) {}

bool Odpis::isValid() const { return m_id != -1; }

WX_DEFINE_OBJARRAY(kwOdpiskupinaArray);
WX_DEFINE_OBJARRAY(kwMajetekArray);
WX_DEFINE_OBJARRAY(kwMajetekViewArray);
WX_DEFINE_OBJARRAY(kwOdpisArray);
