/*
 * Builds one list page of the control statement's wizard for the section named in the constructor;
 * the section picks the list's columns, the title, the query that fills the rows and the dialog
 * that edits a row. The rows live in m_vety and the list only mirrors them: every change goes to
 * m_vety first and fillList(false) then redraws the whole list from it. fillList(true) and nacti()
 * refill the rows from the period's documents, and vety() gives them to the statement. The
 * toolbar, the list's right-click menu and a double click all end in the same add, edit and delete
 * handlers, through the ids that start at firstId.
 */
#include "gui/taxes/Kh1SeznamPage.h"

#include "gui/kwDialogs.h"
#include "gui/taxes/Dphkh1Vetaa1Dialog.h"
#include "gui/taxes/Dphkh1Vetaa2Dialog.h"
#include "gui/taxes/Dphkh1Vetaa3Dialog.h"
#include "gui/taxes/Dphkh1Vetaa4Dialog.h"
#include "gui/taxes/Dphkh1Vetab1Dialog.h"
#include "gui/taxes/Dphkh1Vetab2Dialog.h"
#include "gui/taxes/Dphkh1Wizard.h"
#include "gui/lists/kwListCtrl.h"
#include "kwArt.h"
#include "kwToolBar.h"
#include "kwutils.h"
#include "model/Dphkh1Sestava.h"

#include <wx/button.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/wxsqlite3.h>

namespace {

// Amounts show in the Czech form, as the statement's amount fields show them.
std::function<wxString(const Veta&)> value(const char* name) {
    // Shown form of the attribute, so amounts and dates read as the user sees them elsewhere.
    return [name](const Veta& v) { return v.atributShown(name); };
}

std::function<wxString(const Veta&)> cz(const char* name) {
    // Raw value with the country prefix added, so the list shows the full tax id rather than its
    // digits alone.
    return [name](const Veta& v) { return "CZ" + v.atributValue(name); };
}

// Concatenates two raw attributes into one column, as used for a country code followed by a VAT
// number.
std::function<wxString(const Veta&)> joined(const char* first, const char* second) {
    return
        [first, second](const Veta& v) { return v.atributValue(first) + v.atributValue(second); };
}

} // namespace

Kh1SeznamPage::Kh1SeznamPage(Dphkh1Wizard* wizard, const wxString& section, int firstId)
    : wxWizardPageSimple(wizard), m_wizard(wizard), m_section(section), m_firstId(firstId) {
    const wxString evid = wxS("Ev. číslo daňového dokladu");
    // Appends six right-aligned columns, a base and a tax for each of the rates 1, 2 and 3, in
    // that order; the sections call it between their leading columns and their trailing ones.
    const auto amounts = [this]() {
        for (int n = 1; n <= 3; ++n) {
            const wxString z = wxString::Format("zakl_dane%d", n);
            const wxString d = wxString::Format("dan%d", n);
            m_columns.push_back({wxString::Format(wxS("Základ daně %d"), n), 110, true,
                                 [z](const Veta& v) { return v.atributShown(z); }});
            m_columns.push_back({wxString::Format(wxS("Daň %d"), n), 110, true,
                                 [d](const Veta& v) { return v.atributShown(d); }});
        }
    };
    // Column counts by section: A1 has 5, A2 9, A3 7, B1 10, and A4 and B2 11 each; any section
    // not named above gets the A4/B2 layout.
    if (section == "A1") {
        m_columns = {{wxS("DIČ odběratele"), 110, false, cz("dic_odb")},
                     {evid, 180, false, value("c_evid_dd")},
                     {"DUZP", 90, false, value("duzp")},
                     {wxS("Základ daně"), 140, true, value("zakl_dane1")},
                     {wxS("Kód předmětu plnění"), 140, false, value("kod_pred_pl")}};
    } else if (section == "A2") {
        m_columns = {{wxS("Identifikace dodavatele"), 160, false, joined("k_stat", "vatid_dod")},
                     {evid, 180, false, value("c_evid_dd")},
                     {"DPPD", 90, false, value("dppd")}};
        amounts();
    } else if (section == "A3") {
        m_columns = {{wxS("Identifikace odběratele"), 160, false, joined("k_stat", "vatid_odb")},
                     {wxS("Jméno, příjmení / obchodní jméno"), 230, false, value("jm_prijm_obch")},
                     {wxS("Datum narození"), 110, false, value("d_narozeni")},
                     {wxS("Místo pobytu / Sídlo"), 150, false, value("m_pobytu_sidlo")},
                     {evid, 160, false, value("c_evid_dd")},
                     {"DUP", 80, false, value("dup")},
                     {wxS("Hodnota osvoboz. plnění"), 170, true, value("osv_plneni")}};
    } else if (section == "B1") {
        m_columns = {{wxS("DIČ dodavatele"), 160, false, cz("dic_dod")},
                     {evid, 180, false, value("c_evid_dd")},
                     {"DUZP", 90, false, value("duzp")}};
        amounts();
        m_columns.push_back({wxS("Kód předmětu plnění"), 140, false, value("kod_pred_pl")});
    } else {
        // A4 and B2 share one layout and differ only in the party's tax id and in the column
        // before the last (regime code for A4, ratio for B2).
        const bool a4 = section == "A4";
        m_columns = {{a4 ? wxS("DIČ odběratele") : wxS("DIČ dodavatele"), 110, false,
                      cz(a4 ? "dic_odb" : "dic_dod")},
                     {evid, 180, false, value("c_evid_dd")},
                     {"DPPD", 90, false, value("dppd")}};
        amounts();
        m_columns.push_back({a4 ? wxS("Kód režimu plnění") : wxS("Použit poměr"), a4 ? 130 : 100,
                             false, value(a4 ? "kod_rezim_pl" : "pomer")});
        // Index 10 in both A4 and B2 (3 leading, 6 amounts, 1 more); fillList renames this column
        // by index.
        m_columns.push_back({wxS("§ 44 ZDPH"), 90, false, value("zdph_44")});
    }

    m_sizer = new wxBoxSizer(wxVERTICAL);
    m_title = new wxStaticText(this, wxID_ANY, wxEmptyString);
    m_sizer->Add(m_title, 0, wxALL | wxEXPAND, 5);

    // Tool ids firstId, firstId + 1 and firstId + 2 are bound to add, edit and delete below and
    // reused by the context menu.
    m_toolbar = new kwToolBar(this);
    m_toolbar->AddTool(firstId, wxEmptyString, wxIcon(kwArt::xpm(kwArt::ADD)),
                       kwutils::GreyScaledIcon(kwArt::xpm(kwArt::ADD)), wxITEM_NORMAL,
                       wxS("Přidat řádek"));
    m_toolbar->AddTool(firstId + 1, wxEmptyString, wxIcon(kwArt::xpm(kwArt::EDIT)),
                       kwutils::GreyScaledIcon(kwArt::xpm(kwArt::EDIT)), wxITEM_NORMAL,
                       wxS("Upravit řádek"));
    m_toolbar->AddTool(firstId + 2, wxEmptyString, wxIcon(kwArt::xpm(kwArt::DELETE)),
                       kwutils::GreyScaledIcon(kwArt::xpm(kwArt::DELETE)), wxITEM_NORMAL,
                       wxS("Smazat řádek"));
    m_toolbar->Realize();
    m_sizer->Add(m_toolbar, 0, wxALL | wxEXPAND, 5);

    m_list = new kwListCtrl(this, firstId + 3, false);
    // The column that takes the list's spare width: the document number, which is index 4 in A3
    // and index 1 in every other section.
    const int resize = section == "A3" ? 4 : 1;
    for (size_t i = 0; i < m_columns.size(); ++i) {
        const Column& c = m_columns[i];
        m_list->InsertColumn(static_cast<long>(i), c.header,
                             c.right ? wxLIST_FORMAT_RIGHT : wxLIST_FORMAT_LEFT, c.width);
    }
    m_list->setResizeColumn(resize);
    // The resized column never shrinks below its declared width, 160 for A3 and 180 elsewhere.
    m_list->setResizeColumnMinWidth(m_columns[resize].width);
    m_sizer->Add(m_list, 1, wxALL | wxEXPAND, 5);

    m_sizer->Add(new wxButton(this, firstId + 4, wxS("Znovu načíst data z evidence")), 0, 0, 0);
    SetSizerAndFit(m_sizer);
    m_sizer->SetSizeHints(this);
    // The title is set only after the sizer has fitted the page, then wrapped at 900 pixels so the
    // long section texts do not widen the wizard.
    m_title->SetLabel(title());
    m_title->Wrap(900);

    Bind(wxEVT_MENU, &Kh1SeznamPage::OnAdd, this, firstId);
    Bind(wxEVT_MENU, &Kh1SeznamPage::OnEdit, this, firstId + 1);
    Bind(wxEVT_MENU, &Kh1SeznamPage::OnDelete, this, firstId + 2);
    // Right click and activation are bound on the list itself, since those list events carry the
    // row index and point.
    m_list->Bind(wxEVT_LIST_ITEM_RIGHT_CLICK, &Kh1SeznamPage::OnItemRightClick, this);
    m_list->Bind(wxEVT_LIST_ITEM_ACTIVATED, &Kh1SeznamPage::OnItemActivated, this);
    Bind(wxEVT_BUTTON, &Kh1SeznamPage::OnReload, this, firstId + 4);
}

// The A2, A4 and B2 texts depend on whether the wizard files the new XML layout; the others are
// fixed. Any section not named falls to B2.
wxString Kh1SeznamPage::title() const {
    const bool newXml = m_wizard->newXML();
    if (m_section == "A1")
        return wxS("A. 1. - Uskutečněná zdanitelná plnění v režimu přenesení daňové "
                   "povinnosti,u kterých je povinen přiznat daň příjemce plnění podle § 92a");
    if (m_section == "A2")
        return newXml ? wxS("A. 2. - Přijatá zdanitelná plnění, u kterých je povinen přiznat daň "
                            "příjemce dle § 108 odst. 2 a 3 (§ 24, § 25)")
                      : wxS("A. 2. - Přijatá zdanitelná plnění, u kterých je povinen přiznat daň "
                            "příjemce dle § 108 odst. 1 písm. b) a c) (§ 24, § 25)");
    if (m_section == "A3")
        return wxS("A. 3. - Uskutečněná plnění ve zvláštním režimu pro investiční zlato podle "
                   "§ 101c odst. 1 písm. c) bod 2");
    if (m_section == "A4")
        return newXml ? wxS("A. 4. - Uskutečněná zdanitelná plnění a přijaté úplaty s povinností "
                            "přiznat daň dle § 108 odst. 1 s hodnotou nad 10.000,- Kč včetně "
                            "daně\na všechny provedené opravy v souvislosti s nedobytnými "
                            "pohledávkami bez ohledu na limit")
                      : wxS("A. 4. - Uskutečněná zdanitelná plnění a přijaté úplaty s povinností "
                            "přiznat daň dle § 108 odst. 1 písm. a) s hodnotou nad 10.000,- Kč "
                            "včetně daně\na všechny provedené opravy podle § 44 bez ohledu na "
                            "limit");
    if (m_section == "B1")
        return wxS("B. 1. - Přijatá zdanitelná plnění v režimu přenesení daňové povinnosti, u "
                   "kterých je povinen přiznat daň příjemce podle § 92a");
    return newXml ? wxS("B. 2. - Přijatá zdanitelná plnění a poskytnuté úplaty, u kterých "
                        "příjemce uplatňuje nárok na odpočet daně dle § 73 odst. 1 písm. a) s "
                        "hodnotou nad 10.000,- Kč včetně daně \na všechny opravy odpočtu v "
                        "souvislosti s nedobytnými pohledávkami bez ohledu na limit")
                  : wxS("B. 2. - Přijatá zdanitelná plnění a poskytnuté úplaty, u kterých "
                        "příjemce uplatňuje nárok na odpočet daně dle § 73 odst. 1 písm. a) s "
                        "hodnotou nad 10.000,- Kč včetně daně \na všechny přijaté opravy podle "
                        "§ 44 bez ohledu na limit");
}

// Reads the wizard's period each time, so a changed period gives new rows. Any section not named
// falls to B2.
kwVetaArray Kh1SeznamPage::nacti() const {
    const wxDateTime start = m_wizard->start();
    const wxDateTime end = m_wizard->end();
    if (m_section == "A1") return Dphkh1Sestava::nactiA1(start, end);
    if (m_section == "A2") return Dphkh1Sestava::nactiA2(start, end);
    if (m_section == "A3") return Dphkh1Sestava::nactiA3(start, end);
    if (m_section == "A4") return Dphkh1Sestava::nactiA4(start, end);
    if (m_section == "B1") return Dphkh1Sestava::nactiB1(start, end);
    return Dphkh1Sestava::nactiB2(start, end);
}

void Kh1SeznamPage::setVety(const kwVetaArray& vety) {
    m_vety = vety;
    fillList(false);
}

// With reload false it only redraws from m_vety.
void Kh1SeznamPage::fillList(bool reload) {
    // The read comes first: when it throws, the rows and the list stay as they were.
    if (reload) m_vety = nacti();
    m_title->SetLabel(title());
    m_title->Wrap(900);
    // Column 10 of A4 and B2 changes its header, and with the new XML layout its width, because
    // the new layout files a different item there.
    if (m_section == "A4" || m_section == "B2") {
        wxListItem item;
        item.SetText(m_wizard->newXML() ? wxS("Opravy u nedobytné pohledávky") : wxS("§ 44 ZDPH"));
        m_list->SetColumn(10, item);
        if (m_wizard->newXML()) m_list->SetColumnWidth(10, 210);
    }
    m_list->DeleteAllItems();
    // The list is hidden while rows are inserted, so it is not redrawn for each one.
    m_list->Hide();
    for (size_t i = 0; i < m_vety.GetCount(); ++i) {
        // Column 0 is inserted with the item; the rest are set on the returned row index.
        const long row = m_list->InsertItem(static_cast<long>(i), m_columns[0].text(m_vety[i]));
        for (size_t c = 1; c < m_columns.size(); ++c)
            m_list->SetItem(row, static_cast<int>(c), m_columns[c].text(m_vety[i]));
    }
    m_list->Show();
    Layout();
    // With no rows, edit and delete are disabled and nothing is selected; otherwise the first row
    // is selected.
    const bool some = m_vety.GetCount() > 0;
    if (some) selectIndex(0);
    m_toolbar->EnableTool(m_firstId + 1, some);
    m_toolbar->EnableTool(m_firstId + 2, some);
}

kwVetaArray Kh1SeznamPage::vety() {
    // prorezA3 may drop rows; the list is redrawn only when the count changed, so a call that
    // drops nothing leaves the selection alone.
    if (m_section == "A3") {
        const size_t before = m_vety.GetCount();
        Dphkh1Sestava::prorezA3(m_vety);
        if (m_vety.GetCount() != before) fillList(false);
    }
    return m_vety;
}

long Kh1SeznamPage::selectedIndex() const {
    // -1 when no row is selected; edit and OnDelete check the range themselves.
    return m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

void Kh1SeznamPage::selectIndex(long index) {
    m_list->SetItemState(index, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                         wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
}

// Each dialog works on a copy of the row, and the caller writes its result back only on OK, so a
// cancelled edit leaves m_vety untouched.
std::unique_ptr<Dphkh1RadekDialog> Kh1SeznamPage::rowDialog(const Veta& veta) {
    // The rates are those of the year in which the statement's period ends.
    const int year = m_wizard->end().GetYear();
    const bool newXml = m_wizard->newXML();
    if (m_section == "A1") return std::make_unique<Dphkh1Vetaa1Dialog>(this, veta);
    if (m_section == "A2") return std::make_unique<Dphkh1Vetaa2Dialog>(this, veta, year);
    if (m_section == "A3") return std::make_unique<Dphkh1Vetaa3Dialog>(this, veta);
    if (m_section == "A4") return std::make_unique<Dphkh1Vetaa4Dialog>(this, veta, year, newXml);
    if (m_section == "B1") return std::make_unique<Dphkh1Vetab1Dialog>(this, veta, year);
    return std::make_unique<Dphkh1Vetab2Dialog>(this, veta, year, newXml);
}

void Kh1SeznamPage::OnAdd(wxCommandEvent&) {
    // The empty row is numbered with the current count, e.g. 3 when three rows exist, and added
    // last, so selecting count − 1 afterwards selects it.
    auto dialog = rowDialog(Dphkh1Sestava::prazdnaVeta(rowName(), m_vety.GetCount()));
    if (dialog->ShowModal() != wxID_OK) return;
    m_vety.Add(dialog->veta());
    fillList(false);
    selectIndex(static_cast<long>(m_vety.GetCount()) - 1);
}

void Kh1SeznamPage::edit(long index) {
    // Guards both an empty selection (-1) and an index past the rows.
    if (index < 0 || index >= static_cast<long>(m_vety.GetCount())) return;
    auto dialog = rowDialog(m_vety[index]);
    if (dialog->ShowModal() != wxID_OK) return;
    m_vety[index] = dialog->veta();
    fillList(false);
    // fillList selects row 0; the edited row is selected again after it.
    selectIndex(index);
}

void Kh1SeznamPage::OnEdit(wxCommandEvent&) { edit(selectedIndex()); }

void Kh1SeznamPage::OnItemActivated(wxListEvent& event) { edit(event.GetIndex()); }

void Kh1SeznamPage::OnDelete(wxCommandEvent&) {
    const long index = selectedIndex();
    if (index < 0 || index >= static_cast<long>(m_vety.GetCount())) return;
    const Veta& v = m_vety[index];
    // The question names the row by its first column and its document number.
    if (!kwDialogs::ask(this, wxString::Format(wxS("Smazat řádek pro %s,\ndoklad %s?"),
                                               m_columns[0].text(v), v.atributValue("c_evid_dd"))))
        return;
    m_vety.RemoveAt(static_cast<size_t>(index));
    // The remaining rows keep a number each, none twice.
    Dphkh1Sestava::precisluj(m_vety);
    fillList(false);
}

void Kh1SeznamPage::OnItemRightClick(wxListEvent& event) {
    // Without a selected row the menu is not shown, even though adding would make sense there.
    if (selectedIndex() == -1) return;
    wxMenu menu;
    // The menu items reuse the toolbar ids, so the wxEVT_MENU bindings from the constructor handle
    // them too.
    menu.Append(m_firstId, wxS("Přidat řádek"));
    menu.Append(m_firstId + 1, wxS("Upravit řádek"));
    menu.Append(m_firstId + 2, wxS("Smazat řádek"));
    // The event point is relative to the list; adding the list's position moves it into the page's
    // coordinates, where PopupMenu expects it.
    PopupMenu(&menu, event.GetPoint() + m_list->GetPosition());
}

void Kh1SeznamPage::OnReload(wxCommandEvent&) {
    // nacti runs before m_vety is assigned, so when the read throws inside kwDialogs::read the
    // page keeps its rows.
    kwDialogs::read(this, [this] { fillList(true); }, wxS("Doklady období se nepodařilo načíst z účetního souboru."));
}
