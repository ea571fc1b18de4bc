/*
 * Lists the stocktakings on top of kwRecordListDialog. The constructor declares the tools and
 * columns and then calls fillList, which calls fillRows. fillRows reloads every stocktaking from
 * DbModel into m_inventury and adds one row each, with sums from soucty. Add and edit run
 * InventuraDialog through runEditor; delete asks first and then refills the list. The print
 * commands preview through kwPrintCommands::run. The CSV export writes m_inventury as it stood
 * after the last fill.
 */
#include "gui/dialogs/InventuryDialog.h"

#include "gui/dialogs/InventuraDialog.h"
#include "gui/kwDialogs.h"
#include "gui/prints/InventuraPrint.h"
#include "gui/prints/KnihaInventurPrint.h"
#include "gui/prints/kwPrintCommands.h"
#include "kwArt.h"
#include "kwutils.h"
#include "model/DbModel.h"

#include <wx/filedlg.h>
#include <wx/wfstream.h>

wxIMPLEMENT_DYNAMIC_CLASS(InventuryDialog, wxDialog);

namespace {

// The list and the CSV export both use this moment format: day, month, year and time to the
// second.
const char* const DATUM_CAS = "%d.%m.%Y %H:%M:%S";

// The sums of the recorded and the counted quantities of the stocktaking's lines.
void soucty(int inventuraid, double& evidovano, double& zjisteno) {
    // Both outputs are reset first, so a stocktaking with no lines sums to zero.
    evidovano = zjisteno = 0.0;
    const kwIvPolozkaArray polozky = DbModel::instance()->ivpolozkyByInventuraId(inventuraid);
    for (size_t i = 0; i < polozky.GetCount(); ++i) {
        evidovano += polozky[i].evidovano();
        zjisteno += polozky[i].zjisteno();
    }
}

} // namespace

InventuryDialog::InventuryDialog() = default;

InventuryDialog::InventuryDialog(wxWindow* parent)
    : kwRecordListDialog(parent, wxS("Inventury"), false) {
    createControls(
        ID_INVENTURY_LIST,
        {{ID_INVENTURA_ADD, kwArt::xpm(kwArt::ADD), wxS("Přidat inventuru")},
         {ID_INVENTURA_EDIT, kwArt::xpm(kwArt::EDIT), wxS("Upravit inventuru")},
         {ID_INVENTURA_DELETE, kwArt::xpm(kwArt::DELETE), wxS("Smazat inventuru")},
         {wxID_SEPARATOR, nullptr, wxString()},
         {ID_INVENTURA_PRINT, kwArt::xpm(kwArt::DOCPRINT), wxS("Vytisknout inventuru"), SELECTION},
         {wxID_SEPARATOR, nullptr, wxString()},
         {ID_INVENTURY_PRINT, kwArt::xpm(kwArt::PRINT), wxS("Vytisknout inventury"), ROWS},
         {ID_INVENTURY_EXPORT, kwArt::xpm(kwArt::CSV), wxS("Exportovat inventury"), ROWS}},
        {{wxS("Datum"), 150, wxLIST_FORMAT_LEFT},
         {wxS("Číslo"), 70, wxLIST_FORMAT_LEFT},
         {wxS("Popis"), 250, wxLIST_FORMAT_LEFT},
         {wxS("Provedl"), 200, wxLIST_FORMAT_LEFT},
         {wxS("Evidovaný stav"), 150, wxLIST_FORMAT_RIGHT},
         {wxS("Zjištěný stav"), 150, wxLIST_FORMAT_RIGHT}});
    fillList();
}

std::vector<long> InventuryDialog::fillRows() {
    // m_inventury is replaced on every fill, so the export writes exactly the records the list
    // shows.
    m_inventury = DbModel::instance()->inventury();
    std::vector<long> ids;
    for (size_t i = 0; i < m_inventury.GetCount(); ++i) {
        const Inventura& inv = m_inventury[i];
        double evidovano = 0.0;
        double zjisteno = 0.0;
        soucty(inv.id(), evidovano, zjisteno);
        // Inserting at index i keeps the row order the same as m_inventury and the returned ids.
        const long row = list()->InsertItem(static_cast<long>(i), inv.datum().Format(DATUM_CAS));
        list()->SetItem(row, 1, inv.cislo());
        list()->SetItem(row, 2, inv.popis());
        list()->SetItem(row, 3, inv.provedl());
        list()->SetItem(row, 4, kwutils::czechNumber(evidovano, 3));
        list()->SetItem(row, 5, kwutils::czechNumber(zjisteno, 3));
        ids.push_back(inv.id());
    }
    // One id per row, in row order.
    return ids;
}

void InventuryDialog::editSelected() {
    // A selectedID of -1 means nothing is selected, so no editor opens.
    if (selectedID() == -1) return;
    InventuraDialog editor(this, static_cast<int>(selectedID()), true);
    runEditor(editor);
}

bool InventuryDialog::exportCsv(const wxString& path) const {
    wxString text = wxS("Datum,Číslo,Popis,Provedl,Evidovaný stav,Zjištěný stav\n");
    // The separator is passed along with each field to enquotes and csvNumber.
    const wxString sep = ",";
    for (size_t i = 0; i < m_inventury.GetCount(); ++i) {
        const Inventura& inv = m_inventury[i];
        double evidovano = 0.0;
        double zjisteno = 0.0;
        soucty(inv.id(), evidovano, zjisteno);
        text << kwutils::enquotes(inv.datum().Format(DATUM_CAS), sep) << sep
             << kwutils::enquotes(inv.cislo(), sep) << sep << kwutils::enquotes(inv.popis(), sep)
             << sep << kwutils::enquotes(inv.provedl(), sep) << sep
             << kwutils::csvNumber(evidovano, 3, sep) << sep << kwutils::csvNumber(zjisteno, 3, sep)
             << "\n";
    }
    // The export succeeds exactly when writeTextFile does.
    return kwutils::writeTextFile(path, text);
}

void InventuryDialog::OnAddInventura(wxCommandEvent&) {
    InventuraDialog editor(this);
    runEditor(editor);
}

void InventuryDialog::OnEditInventura(wxCommandEvent&) { editSelected(); }

void InventuryDialog::OnDeleteInventura(wxCommandEvent&) {
    DbModel* model = DbModel::instance();
    const int id = static_cast<int>(selectedID());
    // When the id names no stocktaking, the method returns without asking anything.
    if (!model->hasInventura(id)) return;
    const Inventura inv = model->getInventura(id);
    if (!kwDialogs::ask(this, wxString::Format(wxS("Opravdu smazat inventuru\n%s\n%s?"),
                                               inv.cislo(), inv.popis())))
        return;
    if (!model->deleteInventura(id))
        kwDialogs::error(this,
                         wxString::Format(wxS("Inventuru %s se nepodařilo smazat."), inv.cislo()));
    // The list is refilled even after a failed delete.
    fillList();
}

void InventuryDialog::OnPrintInventura(wxCommandEvent&) {
    DbModel* model = DbModel::instance();
    const int id = static_cast<int>(selectedID());
    if (id == -1 || !model->hasInventura(id)) return;
    // The lambda captures the id and fetches the record only when it runs.
    kwPrintCommands::run(this, wxS("inventura"), [this, model, id] {
        InventuraPrint print(this, model->getInventura(id));
        print.Preview(true);
    });
}

void InventuryDialog::OnPrintInventury(wxCommandEvent&) {
    kwPrintCommands::run(this, wxS("kniha inventur"), [this] {
        KnihaInventurPrint print(this);
        print.Preview();
    });
}

void InventuryDialog::OnExportInventury(wxCommandEvent&) {
    const wxString path = kwDialogs::askCsvPath(this, wxS("Exportovat knihu inventur do"));
    // An empty path writes nothing.
    if (!path.empty()) exportTo(path);
}

void InventuryDialog::exportTo(wxString path) {
    // The path is taken by value because correctEmptyFileExt changes it; the error message then
    // shows the corrected name.
    kwutils::correctEmptyFileExt("csv", path);
    if (!exportCsv(path))
        kwDialogs::error(this, wxString::Format(wxS("Soubor %s se nepodařilo zapsat."), path));
}

// clang-format off
wxBEGIN_EVENT_TABLE(InventuryDialog, wxDialog)
    EVT_MENU(ID_INVENTURA_ADD, InventuryDialog::OnAddInventura)
    EVT_MENU(ID_INVENTURA_EDIT, InventuryDialog::OnEditInventura)
    EVT_MENU(ID_INVENTURA_DELETE, InventuryDialog::OnDeleteInventura)
    EVT_MENU(ID_INVENTURA_PRINT, InventuryDialog::OnPrintInventura)
    EVT_MENU(ID_INVENTURY_PRINT, InventuryDialog::OnPrintInventury)
    EVT_MENU(ID_INVENTURY_EXPORT, InventuryDialog::OnExportInventury)
wxEND_EVENT_TABLE()
