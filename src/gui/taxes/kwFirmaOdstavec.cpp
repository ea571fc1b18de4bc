/*
 * Builds the firm paragraph from the open firm and its address record as five left-aligned lines:
 * name, street and number, postcode and place, country, and IČ.
 */
#include "gui/taxes/kwFirmaOdstavec.h"

#include "model/DbModel.h"

TextParagraphElement kwFirmaOdstavec::create(int page, wxPoint pos, int width,
                                             const TextStyle& style) {
    DbModel* model = DbModel::instance();
    const Firma firma = model->firma();
    const Adresa adresa = model->getAdresa(firma.adresaid());
    // A firm without an address keeps the block's height with blank lines.
    const bool platna = adresa.isValid();
    wxArrayString lines;
    lines.Add(firma.nazev());
    // Parts are joined by one space, so street "Dlouhá" and number "12" give "Dlouhá 12".
    lines.Add(platna ? wxString::Format("%s %s", adresa.ulice(), adresa.cp()) : wxString(" "));
    lines.Add(platna ? wxString::Format("%s %s", adresa.psc(), adresa.misto()) : wxString(" "));
    lines.Add(platna ? adresa.zeme() : wxString(" "));
    lines.Add(wxString::Format(wxS("IČ: %s"), firma.ic()));
    return TextParagraphElement(page, lines, pos, width, wxTEXT_ALIGNMENT_LEFT, style);
}
