/*
 * Defines the constructors and validity tests of the trip records and generates their arrays.
 * Ridic, Phm, DruhVozidla, Vozidlo and Jizda each start at id -1 from their default constructor,
 * and every isValid here, JizdaView's included, is true for any other id. Jizda and JizdaView both
 * show their dates through tripDateText.
 */
#include "model/TripRecords.h"

#include <wx/arrimpl.cpp>

namespace {

// The time of day plays no part; a missing start or end leaves the other date alone.
wxString tripDateText(const wxDateTime& start, const wxDateTime& end) {
    // Example: a start and an end on the same day give one date; a 3rd and a 5th give both dates
    // joined by "-", each in the locale's date format; with only one of them valid, that one alone
    // is shown; with neither, the text is empty.
    if (!start.IsValid() || !end.IsValid()) {
        if (start.IsValid()) return start.FormatDate();
        return end.IsValid() ? end.FormatDate() : wxString();
    }
    if (start.IsSameDate(end)) return end.FormatDate();
    return start.FormatDate() + "-" + end.FormatDate();
}

} // namespace

Ridic::Ridic() : m_id(-1) {}

Ridic::Ridic(int id, const wxString& jmeno) : m_id(id), m_jmeno(jmeno) {}

// Only -1 marks an invalid record, so an id of 0 counts as valid.
bool Ridic::isValid() const { return m_id != -1; }

Phm::Phm() : m_id(-1) {}

Phm::Phm(int id, const wxString& jmeno) : m_id(id), m_jmeno(jmeno) {}

bool Phm::isValid() const { return m_id != -1; }

DruhVozidla::DruhVozidla() : m_id(-1) {}

DruhVozidla::DruhVozidla(int id, const wxString& jmeno) : m_id(id), m_jmeno(jmeno) {}

bool DruhVozidla::isValid() const { return m_id != -1; }

// druhvozidla and phm start at -1, the same value that marks an invalid id.
Vozidlo::Vozidlo() : m_id(-1), m_druhvozidla(-1), m_spotreba(0), m_soukrome(false), m_phm(-1) {}

Vozidlo::Vozidlo(int id, const wxString& jmeno, const wxString& rz, int druhvozidla,
                 double spotreba, bool soukrome, int phm)
    : m_id(id), m_jmeno(jmeno), m_rz(rz), m_druhvozidla(druhvozidla), m_spotreba(spotreba),
      m_soukrome(soukrome), m_phm(phm) {}

bool Vozidlo::isValid() const { return m_id != -1; }

Jizda::Jizda() : m_id(-1), m_startkm(0), m_endkm(0), m_vozidloid(-1), m_ridicid(-1) {}

Jizda::Jizda(int id, const wxDateTime& startcas, const wxDateTime& endcas, int startkm, int endkm,
             const wxString& cesta, const wxString& ucel, int vozidloid, int ridicid)
    : m_id(id), m_startcas(startcas), m_endcas(endcas), m_startkm(startkm), m_endkm(endkm),
      m_cesta(cesta), m_ucel(ucel), m_vozidloid(vozidloid), m_ridicid(ridicid) {}

bool Jizda::isValid() const { return m_id != -1; }

wxString Jizda::datum() const { return tripDateText(m_startcas, m_endcas); }

// JizdaView holds km as one number where Jizda holds startkm and endkm, and it holds vozidlo and
// ridic as text rather than as ids.
JizdaView::JizdaView(int id, const wxDateTime& startcas, const wxDateTime& endcas, int km,
                     const wxString& cesta, const wxString& ucel, const wxString& vozidlo,
                     const wxString& ridic, bool nahrada)
    : m_id(id), m_startcas(startcas), m_endcas(endcas), m_km(km), m_cesta(cesta), m_ucel(ucel),
      m_vozidlo(vozidlo), m_ridic(ridic), m_nahrada(nahrada) {}

bool JizdaView::isValid() const { return m_id != -1; }

wxString JizdaView::datum() const { return tripDateText(m_startcas, m_endcas); }

WX_DEFINE_OBJARRAY(kwRidicArray);
WX_DEFINE_OBJARRAY(kwPhmArray);
WX_DEFINE_OBJARRAY(kwDruhVozidlaArray);
WX_DEFINE_OBJARRAY(kwVozidloArray);
WX_DEFINE_OBJARRAY(kwJizdaArray);
WX_DEFINE_OBJARRAY(kwJizdaViewArray);
