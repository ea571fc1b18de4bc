/*
 * Keeps the rate and both amounts as doubles, bound to the three fields by ValueCtrl validators.
 * readValue() moves field text into these doubles and showValue() moves them back. The add methods
 * create the controls; showCizi() skips any row that was not added, while the other methods need
 * the controls they touch to exist.
 */
#include "gui/kwMenaKurz.h"

#include "gui/ValueCtrl.h"
#include "kwArt.h"
#include "gui/kwDokladForm.h"
#include "gui/kwFormGrid.h"
#include "gui/kwKurzDownload.h"
#include "gui/kwMenaChoice.h"
#include "model/DbModel.h"

#include <wx/bmpbuttn.h>
#include <wx/stattext.h>

#include <initializer_list>

namespace {

// A right-aligned field whose validator reads from and writes to *value with the given number of
// decimals, so value must live as long as the control.
ValueCtrl* newValueCtrl(wxWindow* parent, int id, double* value, int precision, const char* name) {
    auto* ctrl = new ValueCtrl(parent, id, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                               wxTE_RIGHT, ValueCtrl::validator(value, precision));
    ctrl->SetName(name);
    return ctrl;
}

} // namespace

kwMenaKurz::kwMenaKurz(wxWindow* parent, const Ids& ids)
    : m_parent(parent), m_ids(ids), m_kurz(0), m_castkaCizi(0), m_castka(0), m_mena(nullptr),
      m_kurzLabel(nullptr), m_kurzCtrl(nullptr), m_kurzDownload(nullptr),
      m_castkaCiziLabel(nullptr), m_castkaCiziCtrl(nullptr), m_castkaCtrl(nullptr) {}

kwMenaChoice* kwMenaKurz::addMena(kwFormGrid& rows) {
    rows.label(wxS("Měna"));
    m_mena = new kwMenaChoice(m_parent, m_ids.mena);
    m_mena->SetName("mena");
    rows.wide(m_mena);
    return m_mena;
}

void kwMenaKurz::addKurz(kwFormGrid& rows, int buttonFlag) {
    m_kurzLabel = rows.label(wxS("Kurz"));
    // The rate uses KURZ_DESETINNA_MISTA (6) decimals, while the amounts below use 2.
    m_kurzCtrl = newValueCtrl(m_parent, m_ids.kurz, &m_kurz, KURZ_DESETINNA_MISTA, "kurz");
    m_kurzDownload = kwDokladForm::newIconButton(m_parent, m_ids.kurzDownload, kwArt::xpm(kwArt::DOWNLOAD));
    m_kurzDownload->SetToolTip(wxS("Stáhnout kurz z webu ČNB"));
    m_kurzDownload->SetName("kurzdownload");
    rows.withButton(m_kurzCtrl, m_kurzDownload, buttonFlag);
}

void kwMenaKurz::addCastky(kwFormGrid& rows, const wxString& ciziLabel) {
    m_castkaCiziLabel = rows.label(ciziLabel);
    m_castkaCiziLabel->SetName("castkaciziLabel");
    m_castkaCiziCtrl = newValueCtrl(m_parent, m_ids.castkaCizi, &m_castkaCizi, 2, "castkacizi");
    rows.wide(m_castkaCiziCtrl);
    rows.label(wxS("Částka v Kč"));
    m_castkaCtrl = newValueCtrl(m_parent, m_ids.castka, &m_castka, 2, "castka");
    rows.wide(m_castkaCtrl);
}

void kwMenaKurz::showCizi(bool cizi) {
    for (wxWindow* window : std::initializer_list<wxWindow*>{
             m_kurzLabel, m_kurzCtrl, m_kurzDownload, m_castkaCiziLabel, m_castkaCiziCtrl})
        if (window) window->Show(cizi);
}

void kwMenaKurz::enableDownload(const wxString& kod, const wxDateTime& datum) {
    // The button is enabled only while no rate for that exact day is stored.
    m_kurzDownload->Enable(!DbModel::instance()->hasKurz(kod, datum));
}

void kwMenaKurz::takeKurz(const wxString& kod, const wxDateTime& datum) {
    m_kurz = DbModel::instance()->getKurz(kod, datum).hodnota();
    m_kurzCtrl->showValue();
}

bool kwMenaKurz::download(const wxString& kod, const wxDateTime& datum) {
    if (DbModel::instance()->hasKurz(kod, datum)) return false;
    m_kurz = kwKurzDownload::fetch(m_parent, kod, datum).hodnota();
    // Disabled after every fetch, whether or not the day's own rate arrived.
    m_kurzDownload->Disable();
    m_kurzCtrl->showValue();
    return true;
}

// The rate is read first because both directions use it. For example, with a rate of 25, typing
// 250 crowns gives a foreign amount of 10, and typing a foreign amount of 10 gives 250 crowns. A
// rate of 0 sets the foreign amount to 0 instead of dividing by zero.
void kwMenaKurz::prepocet(int id) {
    m_kurzCtrl->readValue();
    if (id == m_ids.castka) {
        m_castkaCtrl->readValue();
        m_castkaCizi = m_kurz != 0 ? m_castka / m_kurz : 0;
        m_castkaCiziCtrl->showValue();
    } else {
        m_castkaCiziCtrl->readValue();
        m_castka = m_kurz * m_castkaCizi;
        m_castkaCtrl->showValue();
    }
}

void kwMenaKurz::showValues() {
    m_kurzCtrl->showValue();
    m_castkaCiziCtrl->showValue();
    m_castkaCtrl->showValue();
}
