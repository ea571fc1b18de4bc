/*
 * Builds the VAT-kind filter. Each call to rows() reads the pick lists from the model afresh: the
 * return lines, the subject codes listed after PRAZDNE, and the control-statement sections. The
 * one-argument constructor uses rows(0) and that list's own initial criteria, so its "Nabízet"
 * criterion starts at "Ne". defaultFilters and the constructor that takes criteria use rows(1).
 */
#include "gui/filters/DphDruhFilter.h"

#include "model/DbModel.h"

#include <wx/log.h>

wxIMPLEMENT_DYNAMIC_CLASS(DphDruhFilter, kwFilterDialog);

const wxString DphDruhFilter::PRAZDNE = wxS("Prázdné");
const wxString DphDruhFilter::NEPOUZITO = wxS("Nepoužito");

namespace {

// Turns wide literals into the entry list that fixedNumbers takes.
wxArrayString entries(std::initializer_list<const wchar_t*> texts) {
    wxArrayString list;
    for (const wchar_t* text : texts)
        list.Add(wxString(text));
    return list;
}

} // namespace

DphDruhFilter::DphDruhFilter(wxWindow* parent, kwFilterArray filters)
    : kwFilterDialog(parent, wxS("Filtr pro členění DPH"), rows(1), filters) {}

// Passes rows(0) to the private constructor, which derives the starting criteria from those same
// rows.
DphDruhFilter::DphDruhFilter(wxWindow* parent) : DphDruhFilter(parent, rows(0)) {}

DphDruhFilter::DphDruhFilter(wxWindow* parent, const std::vector<kwFilterRow>& rows)
    : kwFilterDialog(parent, wxS("Filtr pro členění DPH"), rows, initialFilters(rows)) {}

kwFilterArray DphDruhFilter::defaultFilters() { return initialFilters(rows(1)); }

std::vector<kwFilterRow> DphDruhFilter::rows(int nabizet) {
    DbModel* model = DbModel::instance();
    wxArrayString radky;
    wxArrayString kpp;
    wxArrayString kh;
    kpp.Add(PRAZDNE);
    // With no model, only PRAZDNE is offered as a subject code, and the other two lists stay
    // empty.
    if (model) {
        // A file that cannot be read leaves the lists empty; the text rows still filter.
        try {
            radky = model->getDphDruhRadky();
            for (const wxString& kod : model->getDphDruhKpp())
                kpp.Add(kod);
            kh = model->getDphDruhKh();
        } catch (const wxSQLite3Exception& e) {
            wxLogDebug("VAT kind filter lists: %s", e.GetMessage());
            // On failure radky and kh are cleared; kpp keeps the entries added before the
            // exception.
            radky.Clear();
            kh.Clear();
        }
    }
    return {
        kwFilterRow::text("Zkratka"), kwFilterRow::text("Popis"),
        // The position of the entry is the supply flag: 1 for a received supply.
        kwFilterRow::fixedNumbers(wxS("Plnění"), entries({L"Uskutečněné", L"Přijaté"}), {0, 1}, 0,
                                  0),
        kwFilterRow::fixedTexts(wxS("Řádky v přiznání"), radky),
        kwFilterRow::fixedTexts(wxS("Předmět plnění"), kpp),
        kwFilterRow::fixedTexts(wxS("Oddíl v KH"), kh),
        kwFilterRow::fixedNumbers(wxS("Nabízet"), entries({L"Ne", L"Ano"}), {0, 1}, nabizet, 1)};
}
