/*
 * Picks the print of an issued invoice: the built-in payer or non-payer layout, or an XML
 * template. The last choice is kept in kwSettings under one key for type-1 invoices and another
 * for every other type. ask() offers the choices, while remembered() replays the stored one and
 * falls back to builtIn(). Both write the outcome back through remember(), so the stored value
 * names the layout last built.
 */
#include "gui/prints/kwFakturaSablona.h"

#include "gui/kwChoiceDialog.h"
#include "gui/kwOpenFileDialog.h"
#include "gui/prints/FakturaNeplatcePrint.h"
#include "gui/prints/FakturaPlatcePrint.h"
#include "gui/prints/FakturaXmlPrint.h"
#include "kwSettings.h"
#include "model/DocumentRecords.h"

#include <wx/filefn.h>
#include <wx/utils.h>

namespace {
// Type 1 is the invoice; every other type is an advance invoice.
constexpr int TYP_FAKTURA = 1;

// Used both for the remembered template and for one chosen from a file, so the two build the same
// kind of print from the path as given.
std::unique_ptr<DocumentPrint> template_(wxWindow* parent, const Faktura& faktura,
                                         const wxString& path) {
    return std::make_unique<FakturaXmlPrint>(parent, faktura, path);
}
} // namespace

wxString kwFakturaSablona::sablona(const Faktura& faktura) {
    const kwSettings* settings = kwSettings::instance();
    // Type 1 reads the invoice key; any other type, an advance invoice, reads its own key, so the
    // two kinds remember separately.
    return faktura.typid() == TYP_FAKTURA ? settings->fakturaSablona() : settings->zalohaSablona();
}

void kwFakturaSablona::remember(const Faktura& faktura, const wxString& sablona) {
    kwSettings* settings = kwSettings::instance();
    if (faktura.typid() == TYP_FAKTURA)
        settings->setFakturaSablona(sablona);
    else
        settings->setZalohaSablona(sablona);
}

std::unique_ptr<DocumentPrint> kwFakturaSablona::builtIn(wxWindow* parent, const Faktura& faktura) {
    if (faktura.platce()) return std::make_unique<FakturaPlatcePrint>(parent, faktura);
    return std::make_unique<FakturaNeplatcePrint>(parent, faktura);
}

std::unique_ptr<DocumentPrint> kwFakturaSablona::remembered(wxWindow* parent,
                                                            const Faktura& faktura) {
    const wxString path = sablona(faktura);
    // A remembered path whose file no longer exists is not tried; control falls to the lines
    // below.
    if (path != kwSettings::SABLONA_INTERNAL && wxFileExists(path))
        return template_(parent, faktura, path);
    // Storing "internal" forgets the vanished template, so the next ask() no longer offers the
    // last-used entry.
    remember(faktura, kwSettings::SABLONA_INTERNAL);
    return builtIn(parent, faktura);
}

std::unique_ptr<DocumentPrint> kwFakturaSablona::ask(wxWindow* parent, const Faktura& faktura,
                                                     bool* confirmed) {
    wxArrayString choices;
    // The last-used entry appears only while a template is remembered, so selection 0 below
    // defaults to it then, and to the built-in layout otherwise.
    if (sablona(faktura) != kwSettings::SABLONA_INTERNAL) choices.Add(wxString::FromUTF8(POSLEDNI));
    choices.Add(wxString::FromUTF8(VYCHOZI));
    choices.Add(wxString::FromUTF8(ZE_SOUBORU));
    kwChoiceDialog choice(parent, wxS("Vyberte typ šablony"), wxS("Typ šablony"), choices);
    choice.SetSelection(0);
    const bool ok = choice.ShowModal() == wxID_OK;
    if (confirmed) *confirmed = ok;
    const int index = choice.GetSelection();
    // A cancel or an out-of-range index gives an empty string, which matches no entry and so
    // reaches the built-in layout at the end.
    const wxString chosen = ok && index >= 0 && index < static_cast<int>(choices.GetCount())
                                ? choices[index]
                                : wxString();
    if (chosen == wxString::FromUTF8(POSLEDNI)) return remembered(parent, faktura);
    if (chosen == wxString::FromUTF8(ZE_SOUBORU)) {
        // The file dialog is owned by the parent's parent when there is one, else by parent
        // itself.
        wxWindow* owner = parent ? parent->GetParent() : nullptr;
        kwOpenFileDialog file(owner ? owner : parent, wxS("Otevřít šablonu"), wxGetHomeDir(),
                              wxEmptyString, kwOpenFileDialog::templates());
        // A cancelled file dialog or an empty path falls through to the built-in layout rather
        // than aborting.
        if (file.ShowModal() == wxID_OK && !file.GetPath().IsEmpty()) {
            remember(faktura, file.GetPath());
            return template_(parent, faktura, file.GetPath());
        }
    }
    // The built-in layout, chosen or fallen back to after a cancel.
    remember(faktura, kwSettings::SABLONA_INTERNAL);
    return builtIn(parent, faktura);
}
