#include "model/kwKurzyService.h"

#include "kwSettings.h"
#include "kwutils.h"
#include "model/DbModel.h"

#include <wx/arrstr.h>

#include <cmath>
#include <string>

namespace {

// A positive number written with a decimal comma or point, and nothing else.
bool positiveNumber(wxString text, double& value) {
    text.Trim(true).Trim(false);
    text.Replace(",", ".");
    return !text.empty() && text.ToCDouble(&value) && std::isfinite(value) && value > 0;
}

// Stores one rate per line of fieldCount "|"-separated fields; header lines (with "kurz"
// or "#") and lines of another shape are skipped. A line of the right shape whose units
// or rate are not a positive number is not stored, and is named in the answer, as is a
// rate that could not be written.
wxString storeKurzy(const std::string& body, size_t fieldCount, size_t unitsField,
                    const wxDateTime& datum, bool jednotny) {
    DbModel* model = DbModel::instance();
    if (!model) return wxString();
    wxString text = wxString::FromUTF8(body.data(), body.size());
    if (text.IsEmpty() && !body.empty()) text = wxString(body.data(), wxConvISO8859_1, body.size());
    // The last line counts also when the text does not end with a newline.
    if (!text.IsEmpty() && !text.EndsWith("\n")) text += "\n";
    wxString problems;
    int number = 0;
    while (text.Find('\n') != wxNOT_FOUND) {
        wxString line = text.BeforeFirst('\n');
        text = text.AfterFirst('\n');
        ++number;
        if (line.EndsWith("\r")) line.RemoveLast();
        if (line.Contains("kurz") || line.Contains("#")) continue;
        const wxArrayString fields = wxSplit(line, '|', '\0');
        if (fields.size() != fieldCount) continue;
        double jednotek = 0;
        double rate = 0;
        if (!positiveNumber(fields[unitsField], jednotek) ||
            !positiveNumber(fields[unitsField + 2], rate)) {
            problems += wxString::Format(wxS("Řádek %d „%s“ nemá platný kurz, nebyl uložen.\n"),
                                         number, line.Left(80));
            continue;
        }
        const Kurz kurz(model->getLastId("kurz"), datum, rate / jednotek, fields[unitsField + 1],
                        jednotny);
        if (!model->addKurz(kurz))
            problems +=
                wxString::Format(wxS("Kurz %s se nepodařilo uložit.\n"), fields[unitsField + 1]);
    }
    return problems;
}

} // namespace

bool kwKurzyService::kurzyDownload(const wxDateTime& datum, wxString* problem) {
    const wxString url =
        kwSettings::instance()->netKurzy() +
        "/cs/financni_trhy/devizovy_trh/kurzy_devizoveho_trhu/denni_kurz.txt?date=" +
        datum.Format("%d.%m.%Y");
    std::string body;
    wxString failure = kwutils::downloadText(url, body);
    if (failure.empty()) {
        failure = storeKurzy(body, 5, 2, datum, false);
    } else {
        failure = wxString::Format(wxS("Kurzy ke dni %s se nepodařilo stáhnout: %s."),
                                   datum.Format("%d.%m.%Y"), failure);
    }
    if (problem) *problem = failure;
    return failure.empty();
}

bool kwKurzyService::jednotnekurzyDownload(int rok, wxString* problem) {
    const wxString server = kwutils::updateServer();
    if (server.IsEmpty()) return false;
    std::string body;
    wxString failure = kwutils::downloadText(server + wxString::Format("/kurzy/%d.txt", rok), body);
    const bool received = failure.empty();
    if (received)
        failure = storeKurzy(body, 4, 1, wxDateTime(31, wxDateTime::Dec, rok), true);
    else
        failure = wxString::Format(wxS("Jednotné kurzy roku %d se nepodařilo stáhnout: %s."), rok,
                                   failure);
    if (problem) *problem = failure;
    return received;
}
