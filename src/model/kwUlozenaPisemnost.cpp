/*
 * Maps the three filing kinds to their XML form element and display name, tests whether a file on
 * disk holds a given kind's form, and keeps a filing as a file plus a row of the ulozene table
 * through DbModel. uloz first looks up the row for the same kind, form and period. It then either
 * writes a fresh file in the folder of saved filings and adds or edits the row, or writes beside
 * the existing file and renames over it once the row is stored. The caller's zapis callback does
 * all the file writing.
 */
#include "model/kwUlozenaPisemnost.h"

#include "kwPaths.h"
#include "kwutils.h"
#include "model/DbModel.h"
#include "model/TaxRecords.h"

#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/xml/xml.h>

wxString kwUlozenaPisemnost::formular(int typ) {
    switch (typ) {
    case PRIZNANI_DPH:
        return "DPHDP3";
    case SOUHRNNE_HLASENI:
        return "DPHSHV";
    case KONTROLNI_HLASENI:
        return "DPHKH1";
    default:
        return wxEmptyString;
    }
}

wxString kwUlozenaPisemnost::nazev(int typ) {
    switch (typ) {
    case PRIZNANI_DPH:
        return wxS("Přiznání k DPH");
    case SOUHRNNE_HLASENI:
        return wxS("Souhrnné hlášení DPH");
    case KONTROLNI_HLASENI:
        return wxS("Kontrolní hlášení DPH");
    default:
        return wxEmptyString;
    }
}

// An unknown kind gives an empty form name and is rejected before any file is opened; otherwise
// both the load and the form lookup must succeed.
bool kwUlozenaPisemnost::isReadable(const wxString& path, int typ) {
    const wxString form = formular(typ);
    if (form.IsEmpty()) return false;
    wxXmlDocument doc;
    return kwLoadXmlFile(path, doc) && kwPisemnostForm(doc, form) != nullptr;
}

wxString kwUlozenaPisemnost::slozka() { return kwPaths::userDataDir() + "/xml"; }

kwUlozenaPisemnost::Ulozeni
kwUlozenaPisemnost::uloz(DbModel& model, Ulozene row,
                         const std::function<bool(const wxString&)>& zapis) {
    Ulozeni result;
    // A file written by this call that no stored row names yet; removed on any failure.
    wxString pending;
    // Returns a copy of result, so xml still names the path that failed; the pending file is
    // removed only if it exists, which covers failures before zapis created it.
    auto fail = [&](Vysledek vysledek) {
        if (!pending.empty() && wxFileExists(pending)) wxRemoveFile(pending);
        result.vysledek = vysledek;
        return result;
    };
    try {
        const int id =
            model.getUlozeneId(row.typ(), row.forma(), row.obdobi(), row.from(), row.to());
        wxString replaced;
        // A negative id means no row for this kind, form and period; an existing row's file is
        // written over only when it lies in the folder of saved filings.
        if (id >= 0) {
            const wxString existing = model.ulozeneXml(id);
            if (DbModel::isInXmlFolder(existing))
                replaced = existing;
            else
                result.ponechany = existing;
        }
        if (replaced.empty()) {
            result.xml = kwutils::getUniqueXmlPath(formular(row.typ()));
            if (result.xml.empty()) return fail(BEZ_CESTY);
            pending = result.xml;
            if (!zapis(result.xml)) return fail(SOUBOR_NEZAPSAN);
            row.setXml(result.xml);
            // An existing row keeps its id and is edited; a new row takes the id that
            // model.getLastId returns for ulozene.
            row.setId(id >= 0 ? id : model.getLastId("ulozene"));
            if (!(id >= 0 ? model.editUlozene(row) : model.addUlozene(row)))
                return fail(RADEK_NEZAPSAN);
            result.vysledek = ULOZENO;
            return result;
        }
        // The saved filing's own file: the new one is written whole beside it and the row
        // stored before the new file takes the old one's name.
        result.xml = replaced;
        // Writing to a .new sibling leaves the old file whole if zapis fails; the row is edited
        // before the rename, so a failed rename removes only the .new file and the row still names
        // the old file.
        pending = replaced + ".new";
        if (!zapis(pending)) return fail(SOUBOR_NEZAPSAN);
        row.setId(id);
        row.setXml(replaced);
        if (!model.editUlozene(row)) return fail(RADEK_NEZAPSAN);
        bool renamed;
        {
            wxLogNull quiet; // the caller tells the user
            renamed = wxRenameFile(pending, replaced, true);
        }
        if (!renamed) return fail(SOUBOR_NEZAPSAN);
        result.vysledek = ULOZENO;
        return result;
    } catch (const wxSQLite3Exception& e) {
        wxLogDebug("Chyba v kwUlozenaPisemnost::uloz: %s", e.GetMessage());
        return fail(RADEK_NEZAPSAN);
    }
}

wxString kwUlozenaPisemnost::ponechanyText(const Ulozeni& ulozeni) {
    if (ulozeni.ponechany.empty()) return wxString();
    return wxString::Format(wxS("Soubor\n%s\nneleží ve složce uložených podání, proto nebyl "
                                "přepsán.\nPodání bylo uloženo do souboru\n%s."),
                            ulozeni.ponechany, ulozeni.xml);
}
