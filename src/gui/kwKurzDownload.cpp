/*
 * Downloads the day's rates under a busy cursor, then reads the currency's rate from the model. It
 * builds a single warning from the download's problem text plus a note about an older or missing
 * rate.
 */
#include "gui/kwKurzDownload.h"

#include "gui/kwDialogs.h"
#include "model/DbModel.h"
#include "model/kwKurzyService.h"

Kurz kwKurzDownload::fetch(wxWindow* parent, const wxString& kod, const wxDateTime& datum) {
    DbModel* model = DbModel::instance();
    // Without a model, returns an invalid Kurz and shows nothing.
    if (!model) return Kurz();
    wxString problem;
    {
        wxBusyCursor busy;
        kwKurzyService::kurzyDownload(datum, &problem);
    }
    const Kurz kurz = model->getKurz(kod, datum);
    const bool sameDay = kurz.isValid() && kurz.datum().IsSameDate(datum);
    if (!sameDay) {
        if (!problem.empty()) problem += "\n";
        if (kurz.isValid())
            problem += wxString::Format(wxS("Použije se kurz %s ze dne %s."), kod,
                                        kurz.datum().Format("%d.%m.%Y"));
        else
            problem += wxString::Format(wxS("Kurz %s ke dni %s není k dispozici."), kod,
                                        datum.Format("%d.%m.%Y"));
    }
    // Trims trailing whitespace, so a problem text made only of whitespace shows no warning.
    problem.Trim();
    if (!problem.empty()) kwDialogs::warn(parent, problem);
    return kurz;
}
