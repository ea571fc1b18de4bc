/*
 * Shows the saved filings, three kinds each with its own preview, and lets the user preview, copy
 * out or delete the selected one. The records are read and sorted once, in the constructor, into
 * m_ulozene, whose order matches the list rows. m_selected holds the chosen index or -1 and is set
 * only through setSelectedIndex(), which also enables or disables the three tools. Preview checks
 * that the file reads as its kind and then dispatches by type through nahled(). Save-as copies the
 * file through a temporary name. Delete removes the record from the database, then from m_ulozene,
 * and refills the list.
 */
#include "gui/taxes/UlozeneDialog.h"

#include "gui/kwDialogs.h"
#include "gui/taxes/Dphkh1Print.h"
#include "gui/taxes/DphshPrint.h"
#include "gui/taxes/Dphdp3Print.h"
#include "gui/lists/kwListCtrl.h"
#include "kwArt.h"
#include "kwToolBar.h"
#include "kwutils.h"
#include "model/DbModel.h"
#include "model/Dphdp3.h"
#include "model/Dphkh1.h"
#include "model/Dphshv.h"
#include "model/kwUlozenaPisemnost.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/wxsqlite3.h>

wxIMPLEMENT_DYNAMIC_CLASS(UlozeneDialog, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(UlozeneDialog, wxDialog)
    EVT_BUTTON(wxID_OK, UlozeneDialog::OnOk)
    EVT_BUTTON(wxID_CANCEL, UlozeneDialog::OnCancel)
    EVT_LIST_ITEM_RIGHT_CLICK(ID_ULOZENE_LIST, UlozeneDialog::OnItemRightClick)
    EVT_LIST_ITEM_ACTIVATED(ID_ULOZENE_LIST, UlozeneDialog::OnItemActivated)
    EVT_LIST_ITEM_SELECTED(ID_ULOZENE_LIST, UlozeneDialog::OnItemSelected)
    EVT_LIST_ITEM_DESELECTED(ID_ULOZENE_LIST, UlozeneDialog::OnItemDeselected)
    EVT_MENU(ID_ULOZENE_NAHLED, UlozeneDialog::OnPreviewUlozene)
    EVT_MENU(ID_ULOZENE_ULOZIT, UlozeneDialog::OnSaveasUlozene)
    EVT_MENU(ID_ULOZENE_SMAZAT, UlozeneDialog::OnDeleteUlozene)
wxEND_EVENT_TABLE();
// clang-format on

namespace {

// Each label serves both as the tool's tooltip and as the context-menu item.
const wxString NAHLED = wxS("Náhled přiznání");
const wxString ULOZIT = wxS("Uložit přiznání jako");
const wxString SMAZAT = wxS("Smazat přiznání");

// The filings read back are shown only whole: an amount the form cannot hold is named rather
// than left out of the printed form.

// The VAT return on its printed form.
void nahledDphdp3(wxWindow* parent, const Ulozene& ulozene) {
    // Each preview reads the XML, stops when kwDialogs::check rejects the amount error, and
    // otherwise previews the print form.
    Dphdp3 dphdp3;
    dphdp3.readFromXml(ulozene.xml());
    if (!kwDialogs::check(parent, dphdp3.chybaCastky())) return;
    Dphdp3Print print(parent, dphdp3.atributy());
    print.Preview(true);
}

// The control statement's header on its printed form; its rows stay in the file only.
void nahledDphkh1(wxWindow* parent, const Ulozene& ulozene) {
    Dphkh1 dphkh1;
    dphkh1.readFromXml(ulozene.xml());
    if (!kwDialogs::check(parent, dphkh1.chybaCastky())) return;
    Dphkh1Print print(parent, dphkh1.vety());
    print.Preview(true);
}

// The EC sales list on its printed form.
void nahledDphshv(wxWindow* parent, const Ulozene& ulozene) {
    Dphshv dphshv;
    dphshv.readFromXml(ulozene.xml());
    if (!kwDialogs::check(parent, dphshv.chybaCastky())) return;
    DphshPrint print(parent, dphshv.vety());
    print.Preview(true);
}

} // namespace

// The default constructor that wxIMPLEMENT_DYNAMIC_CLASS needs for dynamic creation.
UlozeneDialog::UlozeneDialog() = default;

UlozeneDialog::UlozeneDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxS("Uložená přiznání"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
    // A read failure is reported against the parent. The dialog is built either way and lists
    // whatever m_ulozene holds.
    kwDialogs::read(
        parent,
        [this] {
            m_ulozene = DbModel::instance()->ulozene();
            DbModel::instance()->sortUlozene(m_ulozene);
        },
        wxS("Seznam uložených přiznání se nepodařilo načíst."));
    m_sizer = new wxBoxSizer(wxVERTICAL);

    m_toolBar = new kwToolBar(this);
    m_toolBar->AddTool(ID_ULOZENE_NAHLED, wxEmptyString, wxBitmap(kwArt::xpm(kwArt::DOCPRINT)),
                       wxBitmap(kwutils::GreyScaledIcon(kwArt::xpm(kwArt::DOCPRINT))),
                       wxITEM_NORMAL, NAHLED);
    m_toolBar->AddTool(ID_ULOZENE_ULOZIT, wxEmptyString, wxBitmap(kwArt::xpm(kwArt::COPY)),
                       wxBitmap(kwutils::GreyScaledIcon(kwArt::xpm(kwArt::COPY))), wxITEM_NORMAL,
                       ULOZIT);
    m_toolBar->AddTool(ID_ULOZENE_SMAZAT, wxEmptyString, wxBitmap(kwArt::xpm(kwArt::DELETE)),
                       wxBitmap(kwutils::GreyScaledIcon(kwArt::xpm(kwArt::DELETE))), wxITEM_NORMAL,
                       SMAZAT);
    m_toolBar->Realize();
    m_sizer->Add(m_toolBar, 0, wxEXPAND | wxALL, 5);

    m_list = new kwListCtrl(this, ID_ULOZENE_LIST, false);
    m_list->SetMinSize(wxSize(480, 240));
    m_list->AppendColumn(wxS("Přiznání"));
    m_list->AppendColumn(wxS("Popis"));
    // The kind of filing shows whole; the description takes the rest.
    m_list->setResizeColumn(1);
    m_list->setResizeColumnMinWidth(300);
    m_sizer->Add(m_list, 1, wxEXPAND | wxALL, 5);

    m_sizer->Add(kwDialogs::okCancelButtons(this), 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    SetSizerAndFit(m_sizer);
    m_sizer->SetSizeHints(this);
    fillList();
}

// Any type other than the three gives an empty Nahled, and preview() then does nothing.
UlozeneDialog::Nahled UlozeneDialog::nahled(int typ) {
    switch (typ) {
    case kwUlozenaPisemnost::PRIZNANI_DPH:
        return nahledDphdp3;
    case kwUlozenaPisemnost::SOUHRNNE_HLASENI:
        return nahledDphshv;
    case kwUlozenaPisemnost::KONTROLNI_HLASENI:
        return nahledDphkh1;
    default:
        return Nahled();
    }
}

void UlozeneDialog::fillList() {
    m_list->Hide();
    m_list->DeleteAllItems();
    for (size_t i = 0; i < m_ulozene.GetCount(); ++i) {
        const long row =
            m_list->InsertItem(static_cast<long>(i), kwUlozenaPisemnost::nazev(m_ulozene[i].typ()));
        m_list->SetItem(row, 1, m_ulozene[i].popis());
    }
    m_list->fitColumns();
    m_list->Show();
    kwDialogs::fitContent(this);
    if (!m_ulozene.IsEmpty()) {
        m_list->SetItemState(0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                             wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        // GTK tells of the selection later or not at all when it did not change.
        setSelectedIndex(0);
    } else {
        setSelectedIndex(-1);
    }
}

void UlozeneDialog::setSelectedIndex(long index) {
    // An index outside m_ulozene, such as the -1 from a deselect, becomes -1 and disables the
    // tools.
    m_selected = index < 0 || index >= static_cast<long>(m_ulozene.GetCount()) ? -1 : index;
    enableTools();
}

void UlozeneDialog::enableTools() {
    const bool on = m_selected >= 0;
    for (int id : {ID_ULOZENE_NAHLED, ID_ULOZENE_ULOZIT, ID_ULOZENE_SMAZAT})
        m_toolBar->EnableTool(id, on);
}

const Ulozene* UlozeneDialog::current() const {
    // The pointer points into m_ulozene; deleteSelected uses it only before RemoveAt changes the
    // array.
    return m_selected >= 0 ? &m_ulozene[m_selected] : nullptr;
}

void UlozeneDialog::preview() {
    const Ulozene* u = current();
    if (!u) return;
    const Nahled show = nahled(u->typ());
    if (!show) return;
    // Checked before dispatch, so a missing or unreadable file shows its path and kind instead of
    // reaching a preview.
    if (!kwUlozenaPisemnost::isReadable(u->xml(), u->typ())) {
        kwDialogs::error(this, wxString::Format(wxS("Soubor přiznání\n%s\nchybí nebo jej nelze "
                                                    "přečíst jako %s."),
                                                u->xml(), kwUlozenaPisemnost::nazev(u->typ())));
        return;
    }
    show(this, *u);
}

bool UlozeneDialog::saveAs(const wxString& path) {
    const Ulozene* u = current();
    if (!u) return false;
    const wxString source = u->xml();
    if (!wxFileName::FileExists(source)) {
        kwDialogs::error(this, wxString::Format(wxS("Soubor přiznání\n%s\nneexistuje."), source));
        return false;
    }
    // Saving onto the file itself returns true with nothing copied.
    if (wxFileName(source).SameAs(wxFileName(path))) return true;
    // A whole copy beside the target first, so that a failed copy leaves the old file.
    bool ok = false;
    {
        // wxLogNull silences wx's own log messages during the copy, so the user sees only the one
        // error below. Example: the target report.xml is first written as report.xml.tmp and then
        // renamed over report.xml.
        wxLogNull quiet;
        const wxString temp = path + ".tmp";
        ok = wxCopyFile(source, temp, true) && wxRenameFile(temp, path, true);
        if (!ok && wxFileName::FileExists(temp)) wxRemoveFile(temp);
    }
    if (!ok)
        kwDialogs::error(
            this, wxString::Format(wxS("Přiznání se nepodařilo uložit do souboru\n%s"), path));
    return ok;
}

bool UlozeneDialog::deleteSelected() {
    const Ulozene* u = current();
    if (!u) return false;
    if (!kwDialogs::ask(this, wxString::Format(wxS("Opravdu smazat přiznání:\n%s\n%s?"),
                                               kwUlozenaPisemnost::nazev(u->typ()), u->popis())))
        return false;
    // The database goes first; if it fails, m_ulozene and the list stay unchanged.
    if (!DbModel::instance()->deleteUlozene(u->id())) {
        kwDialogs::error(this,
                         wxString::Format(wxS("Přiznání\n%s\nse nepodařilo smazat."), u->popis()));
        return false;
    }
    m_ulozene.RemoveAt(static_cast<size_t>(m_selected), 1);
    // Refilling selects the first row again, or disables the tools when no row remains.
    fillList();
    return true;
}

void UlozeneDialog::OnOk(wxCommandEvent&) { kwDialogs::end(this, wxID_OK); }

void UlozeneDialog::OnCancel(wxCommandEvent&) { kwDialogs::end(this, wxID_CANCEL); }

void UlozeneDialog::OnItemRightClick(wxListEvent& event) {
    // The clicked row becomes the selection first, so the menu acts on the row under the cursor.
    setSelectedIndex(event.GetIndex());
    if (m_selected < 0) return;
    wxMenu menu;
    menu.Append(ID_ULOZENE_NAHLED, NAHLED);
    menu.Append(ID_ULOZENE_ULOZIT, ULOZIT);
    menu.Append(ID_ULOZENE_SMAZAT, SMAZAT);
    kwDialogs::popupListMenu(this, &menu, m_list, event.GetPoint());
}

void UlozeneDialog::OnItemActivated(wxListEvent& event) {
    // The activated row becomes the selection, so preview() works on it.
    setSelectedIndex(event.GetIndex());
    preview();
}

void UlozeneDialog::OnItemSelected(wxListEvent& event) { setSelectedIndex(event.GetIndex()); }

void UlozeneDialog::OnItemDeselected(wxListEvent&) { setSelectedIndex(-1); }

void UlozeneDialog::OnPreviewUlozene(wxCommandEvent&) { preview(); }

void UlozeneDialog::OnSaveasUlozene(wxCommandEvent&) {
    const Ulozene* u = current();
    if (!u) return;
    // The suggested name comes from the filing's description via normalizeFilename; saveAs()
    // reports its own errors.
    wxFileDialog dialog(this, wxS("Uložit přiznání/hlášení jako"), wxEmptyString,
                        kwutils::normalizeFilename(u->popis()), wxS("XML soubory (*.xml)|*.xml"),
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK) return;
    wxString path = kwDialogs::chosenPath(dialog);
    kwutils::correctEmptyFileExt("xml", path);
    saveAs(path);
}

void UlozeneDialog::OnDeleteUlozene(wxCommandEvent&) { deleteSelected(); }
