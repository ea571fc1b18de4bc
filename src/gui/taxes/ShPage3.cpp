/*
 * Builds and edits the rows of an EC sales list on the third wizard page. fillVety() reads the
 * documents of the return lines "20", "21" and "31", each tied to one supply code, over the
 * wizard's start() to end(). For a follow-up list it first copies the corrected list's rows,
 * marked cancelled, and its period. addVetyForDoklady(), hasVetaR(), addVetaR() and editVetaR()
 * fold the documents into one row per country, VAT number and code, summing bases in a hidden
 * running sum that finishVety() turns into the whole value. fillList() shows m_vety, and the
 * toolbar, context menu and double click add, edit or delete rows through the row dialog.
 */
#include "gui/taxes/ShPage3.h"

#include "gui/kwDialogs.h"
#include "gui/taxes/DphshIds.h"
#include "gui/taxes/DphshVetarDialog.h"
#include "gui/taxes/DphshWizard.h"
#include "kwArt.h"
#include "kwToolBar.h"
#include "kwutils.h"
#include "model/DbModel.h"
#include "model/Dphshv.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/wxsqlite3.h>

#include <cmath>
#include <utility>
#include <vector>

wxBEGIN_EVENT_TABLE(ShPage3, wxWizardPageSimple) EVT_MENU(ID_SH_ADD, ShPage3::OnAdd)
    EVT_MENU(ID_SH_EDIT, ShPage3::OnEdit) EVT_MENU(ID_SH_DELETE, ShPage3::OnDelete)
        EVT_LIST_ITEM_RIGHT_CLICK(ID_SH_LIST, ShPage3::OnItemRightClick)
            EVT_LIST_ITEM_ACTIVATED(ID_SH_LIST, ShPage3::OnItemActivated)
                EVT_BUTTON(ID_SH_RELOAD, ShPage3::OnReload) wxEND_EVENT_TABLE()

                    namespace {
    // A running sum holds the value's 14 whole digits and two decimals.
    const int RUNNING_SUM_DIGITS = 14;

    // A row built from documents: the row of the readers with the running sum before the value.
    Veta documentRow(int id) {
        // The pln_hodnotad sum is inserted just before pln_hodnota; every other attribute keeps
        // the order newVetaR gives it.
        const kwAtributArray base = Dphshv::newVetaR(id).atributy();
        kwAtributArray list;
        for (size_t i = 0; i < base.GetCount(); ++i) {
            if (base[i].name() == "pln_hodnota")
                list.Add(
                    Atribut::castka(ATRIBUT_DOUBLE, "pln_hodnotad", false, RUNNING_SUM_DIGITS, 2));
            list.Add(base[i]);
        }
        // The id passed in is the row's zero-based position when addVetaR builds it.
        Veta row(id, "VetaR", 1, 1);
        row.setAtributy(list);
        return row;
    }

    struct Pass {
        const char* radek;
        int kod;
    };
    // Each pass maps a return line to a supply code: "20" to 0, "21" to 3, "31" to 2. The passes
    // run in this order, so a new customer's row appears where its first document is met, line
    // "20" first.
    const Pass PASSES[] = {{"20", 0}, {"21", 3}, {"31", 2}};
} // namespace

ShPage3::ShPage3(wxWizard* parent)
    : wxWizardPageSimple(parent), m_wizard(static_cast<DphshWizard*>(parent)) {
    m_sizer = new wxBoxSizer(wxVERTICAL);
    m_toolBar = new kwToolBar(this);
    m_toolBar->AddTool(ID_SH_ADD, wxEmptyString, wxBitmap(kwArt::xpm(kwArt::ADD)),
                       kwutils::GreyScaledIcon(kwArt::xpm(kwArt::ADD)), wxITEM_NORMAL,
                       wxS("Přidat řádek"));
    m_toolBar->AddTool(ID_SH_EDIT, wxEmptyString, wxBitmap(kwArt::xpm(kwArt::EDIT)),
                       kwutils::GreyScaledIcon(kwArt::xpm(kwArt::EDIT)), wxITEM_NORMAL,
                       wxS("Upravit řádek"));
    m_toolBar->AddTool(ID_SH_DELETE, wxEmptyString, wxBitmap(kwArt::xpm(kwArt::DELETE)),
                       kwutils::GreyScaledIcon(kwArt::xpm(kwArt::DELETE)), wxITEM_NORMAL,
                       wxS("Smazat řádek"));
    m_toolBar->Realize();
    m_sizer->Add(m_toolBar, 0, wxEXPAND | wxALL, 5);

    m_list = new wxListCtrl(this, ID_SH_LIST, wxDefaultPosition, wxDefaultSize,
                            wxLC_REPORT | wxLC_SINGLE_SEL | wxLC_HRULES | wxLC_VRULES);
    m_list->AppendColumn(wxS("Storno řádek"), wxLIST_FORMAT_LEFT, 90);
    m_list->AppendColumn(wxS("Kód země"), wxLIST_FORMAT_LEFT, 80);
    m_list->AppendColumn(wxS("DIČ pořizovatele zboží"), wxLIST_FORMAT_LEFT, 175);
    m_list->AppendColumn(wxS("Kód plnění"), wxLIST_FORMAT_LEFT, 85);
    m_list->AppendColumn(wxS("Počet plnění"), wxLIST_FORMAT_LEFT, 90);
    m_list->AppendColumn(wxS("Celková hodnota plnění v Kč"), wxLIST_FORMAT_RIGHT, 200);
    m_sizer->Add(m_list, 1, wxEXPAND | wxALL, 5);
    m_sizer->Add(new wxButton(this, ID_SH_RELOAD, wxS("Znovu načíst data z evidence")));
    SetSizerAndFit(m_sizer);
    m_sizer->SetSizeHints(this);
}

// Items are inserted while the list is hidden. Afterwards the first row is selected, and edit and
// delete are enabled only while rows exist; add stays available. Returns false only when a reload
// fails, and then the shown list is untouched.
bool ShPage3::fillList(bool reload) {
    if (reload && !fillVety()) return false;
    m_list->DeleteAllItems();
    m_list->Hide();
    for (size_t i = 0; i < m_vety.GetCount(); ++i) {
        const Veta& row = m_vety[i];
        const long item = m_list->InsertItem(static_cast<long>(i), row.atributValue("k_storno"));
        m_list->SetItem(item, 1, row.atributValue("k_stat"));
        m_list->SetItem(item, 2, row.atributValue("c_vat"));
        m_list->SetItem(item, 3, row.atributValue("k_pln_eu"));
        m_list->SetItem(item, 4, row.atributValue("pln_pocet"));
        m_list->SetItem(item, 5, row.atributValue("pln_hodnota"));
    }
    m_list->Show();
    const bool some = !m_vety.IsEmpty();
    if (some) m_list->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    m_toolBar->EnableTool(ID_SH_EDIT, some);
    m_toolBar->EnableTool(ID_SH_DELETE, some);
    return true;
}

bool ShPage3::fillVety() {
    // Everything is read before the page changes, so that a read that fails leaves the rows
    // and the period as they were.
    kwVetaArray storno;
    // The period values start from the members, so a regular list, which sets no period here,
    // writes the same values back.
    int obdobi = m_obdobi;
    int mesic = m_mesic;
    int ctvrtleti = m_ctvrtleti;
    int rok = m_rok;
    // One entry per pass that has VAT kinds, pairing its supply code with the documents found.
    std::vector<std::pair<int, kwDphDokladArray>> doklady;
    // The corrected list's file when it cannot be read; set apart from a file that cannot.
    bool puvodniNecitelne = false;
    wxString puvodniPath;
    const bool read = kwDialogs::read(
        this,
        [&] {
            DbModel* model = DbModel::instance();
            // Anything but "R" is a follow-up list. The path of the corrected list's file comes
            // from ulozeneXml() for the wizard's saved-record id.
            if (m_wizard->forma() != "R") {
                puvodniPath = model->ulozeneXml(m_wizard->ulozeneID());
                Dphshv puvodni;
                // Without the corrected list the follow-up list has neither its period nor
                // the rows it cancels: better stop than file a list for year 0.
                if (!puvodni.readFromXml(puvodniPath) || puvodni.atributValueInt("rok") == 0) {
                    puvodniNecitelne = true;
                    return;
                }
                const kwVetaArray vety = puvodni.vety();
                for (size_t i = 0; i < vety.GetCount(); ++i) {
                    Veta veta = vety[i];
                    if (veta.name() == "VetaR") {
                        // Each row of the corrected list is copied and marked "A" in k_storno.
                        // hasVetaR ignores marked rows, so new documents never add to them.
                        veta.setAtributValue("k_storno", wxString("A"));
                        storno.Add(veta);
                    } else if (veta.name() == "VetaD") {
                        mesic = veta.atributValueInt("mesic");
                        ctvrtleti = veta.atributValueInt("ctvrt");
                        rok = veta.atributValueInt("rok");
                        // Month 0 in VetaD means a quarterly list, the same 0 month / 1 quarter
                        // convention as ShPage1::obdobi().
                        obdobi = mesic == 0 ? 1 : 0;
                    }
                }
            }
            for (const Pass& pass : PASSES) {
                const wxArrayInt ids = model->getDphDruhIdByRadek(wxString(pass.radek));
                // A line with no VAT kinds assigned adds no pass, so no documents are looked up
                // for it.
                if (ids.IsEmpty()) continue;
                doklady.emplace_back(
                    pass.kod, model->dokladyForDph(ids, m_wizard->start(), m_wizard->end(), true));
            }
        },
        wxS("Doklady období se nepodařilo načíst z účetního souboru."));
    if (!read) return false;
    if (puvodniNecitelne) {
        kwDialogs::error(
            this,
            wxString::Format(wxS("Uložené souhrnné hlášení %s nelze přečíst."
                                 "\nNásledné hlášení k němu nelze vytvořit."),
                             puvodniPath.empty() ? wxString(wxS("(soubor chybí)")) : puvodniPath));
        return false;
    }
    // Rows are rebuilt from the cancelled copies alone, so a reload drops rows the user added or
    // edited by hand.
    m_vety = storno;
    m_obdobi = obdobi;
    m_mesic = mesic;
    m_ctvrtleti = ctvrtleti;
    m_rok = rok;
    // Folding runs only after the commit because addVetaR and editVetaR work on m_vety.
    for (const auto& pass : doklady)
        addVetyForDoklady(pass.first, pass.second);
    finishVety();
    return true;
}

void ShPage3::finishVety() {
    for (size_t i = 0; i < m_vety.GetCount(); ++i) {
        Veta& row = m_vety[i];
        // Example: bases of 1000.40 and 250.10 sum to 1250.50, stored as 1251. A sum of -99.60
        // becomes -99, since ceil rounds toward positive infinity. A zero sum leaves pln_hodnota
        // as it was.
        const double sum = row.atributValueDouble("pln_hodnotad");
        const wxString refused = row.atributRefused("pln_hodnotad");
        // A sum past the row's digits goes on as the value the row refuses, and is named.
        if (!refused.empty())
            row.setAtributValue("pln_hodnota", refused);
        else if (sum != 0.0)
            row.setAtributValue("pln_hodnota", static_cast<long long>(std::ceil(sum)));
        row.clearAtributValue("pln_hodnotad");
    }
}

void ShPage3::addVetyForDoklady(int kod, const kwDphDokladArray& doklady) {
    for (size_t i = 0; i < doklady.GetCount(); ++i) {
        double sum = 0;
        // A document's base is the sum of zaklad() over all its VAT entries.
        const kwDphForDokladArray dph = doklady[i].dph();
        for (size_t j = 0; j < dph.GetCount(); ++j)
            sum += dph[j].zaklad();
        // The DIČ splits into country code and number: "DE123456789" gives k_stat "DE" and c_vat
        // "123456789".
        const wxString dic = doklady[i].dic();
        if (hasVetaR(dic, kod))
            editVetaR(dic, kod, sum);
        else
            addVetaR(dic, kod, sum);
    }
}

// Matches country, number and supply code together, so one customer's documents under two codes
// give two rows.
bool ShPage3::hasVetaR(const wxString& dic, int kod) const {
    for (size_t i = 0; i < m_vety.GetCount(); ++i) {
        const Veta& row = m_vety[i];
        if (row.atributValue("k_stat") == dic.Left(2) && row.atributValue("c_vat") == dic.Mid(2) &&
            row.atributValueInt("k_pln_eu") == kod && row.atributValue("k_storno").empty())
            return true;
    }
    return false;
}

// Returns 0 when nothing matches, which looks the same as a match on the first row. Callers check
// hasVetaR first, as editVetaR does.
size_t ShPage3::vetaRIndex(const wxString& dic, int kod) const {
    for (size_t i = 0; i < m_vety.GetCount(); ++i) {
        const Veta& row = m_vety[i];
        if (row.atributValue("k_stat") == dic.Left(2) && row.atributValue("c_vat") == dic.Mid(2) &&
            row.atributValueInt("k_pln_eu") == kod && row.atributValue("k_storno").empty())
            return i;
    }
    return 0;
}

void ShPage3::addVetaR(const wxString& dic, int kod, double hodnota) {
    const int count = static_cast<int>(m_vety.GetCount());
    Veta row = documentRow(count);
    // c_rad is one-based: with four rows already, the new row gets id 4 and c_rad 5.
    row.setAtributValue("c_rad", count + 1);
    row.setAtributValue("c_vat", dic.Mid(2));
    row.setAtributValue("k_pln_eu", kod);
    row.setAtributValue("k_stat", dic.Left(2));
    row.setAtributValue("pln_hodnotad", hodnota);
    // The first document counts as one supply; editVetaR adds one for each further document.
    row.setAtributValue("pln_pocet", 1);
    m_vety.Add(row);
}

void ShPage3::editVetaR(const wxString& dic, int kod, double hodnota) {
    if (!hasVetaR(dic, kod)) return;
    Veta& row = m_vety[vetaRIndex(dic, kod)];
    // A sum the row refused stays refused: what is added after it must not bring back a
    // smaller one.
    if (row.atributRefused("pln_hodnotad").empty())
        row.setAtributValue("pln_hodnotad", row.atributValueDouble("pln_hodnotad") + hodnota);
    // The count grows even when the sum is refused, so pln_pocet counts each document folded into
    // the row.
    row.setAtributValue("pln_pocet", row.atributValueInt("pln_pocet") + 1);
}

long ShPage3::selectedIndex() const {
    // Returns -1 when no row is selected; the list allows a single selection.
    return m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

void ShPage3::OnAdd(wxCommandEvent&) {
    const int count = static_cast<int>(m_vety.GetCount());
    // A blank row numbered after the others, with code, value and count at 0. It joins m_vety only
    // when the dialog ends with OK.
    Veta row = Dphshv::newVetaR(count);
    row.setAtributValue("c_rad", count + 1);
    row.setAtributValue("k_pln_eu", 0);
    row.setAtributValue("pln_hodnota", 0);
    row.setAtributValue("pln_pocet", 0);
    DphshVetarDialog dialog(this, row);
    if (dialog.ShowModal() != wxID_OK) return;
    m_vety.Add(dialog.veta());
    fillList(false);
}

void ShPage3::editRow(long index) {
    // Also rejects the -1 that selectedIndex() gives with nothing selected.
    if (index < 0 || index >= static_cast<long>(m_vety.GetCount())) return;
    DphshVetarDialog dialog(this, m_vety[index]);
    if (dialog.ShowModal() != wxID_OK) return;
    // The stored row is replaced only on OK; cancel leaves it as it was.
    m_vety[index] = dialog.veta();
    fillList(false);
}

void ShPage3::OnEdit(wxCommandEvent&) { editRow(selectedIndex()); }

void ShPage3::OnItemActivated(wxListEvent& event) { editRow(event.GetIndex()); }

void ShPage3::OnDelete(wxCommandEvent&) {
    const long index = selectedIndex();
    if (index < 0 || index >= static_cast<long>(m_vety.GetCount())) return;
    const Veta& row = m_vety[index];
    // The confirmation names the row by its country code and number.
    if (!kwDialogs::ask(this,
                        wxString::Format(wxS("Smazat řádek pro %s%s?"), row.atributValue("k_stat"),
                                         row.atributValue("c_vat"))))
        return;
    m_vety.RemoveAt(index);
    fillList(false);
}

void ShPage3::OnItemRightClick(wxListEvent& event) {
    // No menu appears without a selected row.
    if (selectedIndex() < 0) return;
    wxMenu menu;
    menu.Append(ID_SH_ADD, wxS("Přidat řádek"));
    menu.Append(ID_SH_EDIT, wxS("Upravit řádek"));
    menu.Append(ID_SH_DELETE, wxS("Smazat řádek"));
    // The event point is relative to the list, so the list's position is added to place the menu
    // in page coordinates.
    PopupMenu(&menu, event.GetPoint() + m_list->GetPosition());
}

// Rebuilds the rows from the documents, discarding hand edits. The result is not checked here: per
// fillList's header the user is told of a failed read, and the rows and list are kept as they
// were.
void ShPage3::OnReload(wxCommandEvent&) { fillList(true); }
