#include "gui/kwDokladForm.h"

#include "gui/kwZaokrouhleni.h"
#include "kwutils.h"
#include "model/DbModel.h"

#include <wx/bmpbuttn.h>
#include <wx/datectrl.h>

bool kwDokladForm::sameDay(const wxDateTime& a, const wxDateTime& b) {
    if (!a.IsValid() || !b.IsValid()) return a.IsValid() == b.IsValid();
    return a.IsSameDate(b);
}

void kwDokladForm::showDate(wxDatePickerCtrl* picker, const wxDateTime& date) {
    if (!date.IsValid()) return;
    wxDateTime from;
    wxDateTime to;
    if (picker->GetRange(&from, &to)) {
        if (from.IsValid() && date.IsEarlierThan(from)) from = date;
        if (to.IsValid() && date.IsLaterThan(to)) to = date;
        picker->SetRange(from, to);
    }
    picker->SetValue(date);
}

wxDatePickerCtrl* kwDokladForm::newDatePicker(wxWindow* parent, int id, const wxDateTime& date,
                                              const wxDateTime& from, const wxDateTime& to,
                                              const char* name) {
    auto* picker = new wxDatePickerCtrl(parent, id, date, wxDefaultPosition, wxDefaultSize,
                                        wxDP_DROPDOWN | wxDP_SHOWCENTURY, wxDefaultValidator, name);
    picker->SetRange(from, to);
    showDate(picker, date);
    return picker;
}

wxBitmapButton* kwDokladForm::newIconButton(wxWindow* parent, int id, const char* const* xpm) {
    auto* button = new wxBitmapButton(parent, id, wxBitmap(xpm));
    button->SetBitmapDisabled(wxBitmap(kwutils::GreyScaledIcon(xpm)));
    return button;
}

double kwDokladForm::sumCelkem(const kwFaPolozkaArray& polozky) {
    double sum = 0.0;
    for (size_t i = 0; i < polozky.GetCount(); ++i)
        sum += polozky[i].celkem();
    return sum;
}

double kwDokladForm::sumDph(const kwFaPolozkaArray& polozky) {
    double sum = 0.0;
    for (size_t i = 0; i < polozky.GetCount(); ++i)
        sum += polozky[i].dph();
    return sum;
}

kwDokladForm::Zaokrouhleni kwDokladForm::zaokrouhleni(const kwFaPolozkaArray& polozky, bool platce,
                                                      bool hotove, const wxDateTime& datumDph,
                                                      FaPolozka& radek) {
    DbModel* model = DbModel::instance();
    int id = model->getLastId("fapolozka");
    double soucet = 0.0;
    int sazba = 0;
    int sazbaId = 0;
    for (size_t i = 0; i < polozky.GetCount(); ++i) {
        const FaPolozka& polozka = polozky[i];
        if (polozka.zaokrouhleni()) {
            id = polozka.id();
            continue;
        }
        soucet += polozka.celkem();
        if (!platce) continue;
        const int r = model->getDphSazba(polozka.sazbaid()).sazba();
        if (r > sazba) {
            sazba = r;
            sazbaId = polozka.sazbaid();
        }
    }
    const double castka = kwZaokrouhleni::doplnek(soucet);
    radek = FaPolozka(id, wxS("Zaokrouhlení"), wxEmptyString, 1.0, castka, 0, 0.0, castka, true, -1,
                      -1, -1, true);
    if (kwZaokrouhleni::isCelaCastka(soucet)) return ZAOKROUHLENI_NENI_POTREBA;
    if (platce) {
        if (hotove) {
            sazba = 0;
            sazbaId = 0;
        } else if (sazba == 0) {
            const DphSazba zakladni = model->zakladniDphSazba();
            if (!zakladni.isValid()) return ZAOKROUHLENI_BEZ_SAZBY;
            sazba = zakladni.sazba();
            sazbaId = zakladni.id();
        }
        radek.setSazbaid(sazbaId);
        radek.setDph(DbModel::dphZCastky(castka, sazba, datumDph));
        radek.setBezdph(false);
    }
    return ZAOKROUHLENI_RADEK;
}

bool kwDokladForm::vetsiMnozstvi(double pocet, double stav) {
    return pocet > stav && !kwutils::isSameDouble(pocet, stav, 1e-12, 1e-8);
}

wxString kwDokladForm::nizsiStav(double stav, double vydej) {
    return wxString::Format(wxS("Stav zásoby %s na skladě je nižší než požadovaný výdej %s"),
                            kwutils::czechNumber(stav, 3), kwutils::czechNumber(vydej, 3));
}

bool kwDokladForm::stejnePolozky(kwFaPolozkaArray first, kwFaPolozkaArray second) {
    if (first.GetCount() != second.GetCount()) return false;
    DbModel* model = DbModel::instance();
    model->sortFaPolozky(first);
    model->sortFaPolozky(second);
    for (size_t i = 0; i < first.GetCount(); ++i)
        if (first[i] != second[i]) return false;
    return true;
}
