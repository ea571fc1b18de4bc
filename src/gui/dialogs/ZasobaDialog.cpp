/*
 * Shows and edits one stock item's card together with its movements. In NOVA mode a blank row is
 * inserted before any control exists. createControls then builds the fields and the movement list,
 * and fillControls loads the stored row and, except for NOVA, its movements. fillPohyby reloads
 * m_pohyby, and list row i always shows m_pohyby[i]; m_selected is an index into both and is
 * checked by isEditDeleteEnabled before any edit or delete. OK writes the row, through
 * writeWithRada("ZB") unless the mode is UPRAVA, and Cancel deletes the row unless the mode is
 * UPRAVA.
 */
#include "gui/dialogs/ZasobaDialog.h"

#include "gui/kwChoiceDialog.h"
#include "gui/dialogs/PohybzasobDialog.h"
#include "gui/dialogs/SkladDialog.h"
#include "gui/kwDialogs.h"
#include "gui/kwFormGrid.h"
#include "gui/kwRecordData.h"
#include "gui/lists/kwListCtrl.h"
#include "kwArt.h"
#include "kwToolBar.h"
#include "kwutils.h"
#include "model/DbModel.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/gbsizer.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <memory>

wxIMPLEMENT_DYNAMIC_CLASS(ZasobaDialog, wxDialog);

namespace {

// Day, month, four-digit year, then hours, minutes and seconds. This format is used in the list
// and in the delete question.
const char* const DATUM_CAS = "%d.%m.%Y %H:%M:%S";
// The kind of movement, which takes the width the other columns leave.
constexpr int POPIS_COLUMN = 3;

} // namespace

// The other constructors delegate here, so every pointer starts null and the mode starts as NOVA
// before Create runs.
ZasobaDialog::ZasobaDialog()
    : m_id(-1), m_mode(NOVA), m_selected(-1), m_platce(false), m_sizer(nullptr), m_cislo(nullptr),
      m_nazev(nullptr), m_popis(nullptr), m_mj(nullptr), m_sklad(nullptr), m_ocenovani(nullptr),
      m_pocet(nullptr), m_celkem(nullptr), m_cenamj(nullptr), m_bezdph(nullptr), m_dph(nullptr),
      m_toolBar(nullptr), m_list(nullptr) {}

// m_mode stays NOVA from the delegated constructor. The row is inserted before createControls so
// that it exists for movements to refer to. It has empty texts, zero amounts and the id of
// model->firstSklad().
ZasobaDialog::ZasobaDialog(wxWindow* parent) : ZasobaDialog() {
    Create(parent, wxID_ANY, wxS("Karta zásob"), wxDefaultPosition, wxDefaultSize,
           wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    DbModel* model = DbModel::instance();
    m_id = model->getLastId("zasoba");
    // A failed insert is told at OK, which finds no item to store.
    model->addZasoba(Zasoba(m_id, wxEmptyString, wxEmptyString, wxEmptyString, 0, wxEmptyString, 0,
                            0, model->firstSklad().id(), 0, false, 0));
    createControls();
    fillControls();
}

// The id and mode are set before createControls and fillControls because both read them.
ZasobaDialog::ZasobaDialog(wxWindow* parent, int id, int mode) : ZasobaDialog() {
    Create(parent, wxID_ANY, wxS("Karta zásob"), wxDefaultPosition, wxDefaultSize,
           wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    m_id = id;
    m_mode = mode;
    createControls();
    fillControls();
}

void ZasobaDialog::createControls() {
    DbModel* model = DbModel::instance();
    // m_bezdph and m_dph are created only for a VAT payer. Otherwise they stay null, and each
    // later use is reached only after m_platce has been checked.
    m_platce = model->isFirmaPlatce();
    m_sizer = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxGridBagSizer(5, 5);
    int row = 0;
    // Builds a text control with the given name, style and id; callers pass wxID_ANY except for
    // the unit field.
    auto text = [this](const char* name, int id, long style) {
        return kwFormGrid::newText(this, name, style, id);
    };
    kwFormGrid::addLabel(this, grid, wxS("Číslo karty"), row);
    m_cislo = kwFormGrid::addControl(grid, text("cislo", wxID_ANY, 0), row++, false);
    kwFormGrid::addLabel(this, grid, wxS("Název"), row);
    m_nazev = kwFormGrid::addControl(grid, text("nazev", wxID_ANY, 0), row++, false);
    // The fields' column is as wide as a name of thirty characters.
    kwDialogs::showChars(m_nazev, kwDialogs::ADDRESS_CHARS);
    kwFormGrid::addLabel(this, grid, wxS("Popis"), row);
    m_popis = kwFormGrid::addControl(grid, text("popis", wxID_ANY, wxTE_MULTILINE), row++, false);
    kwFormGrid::addLabel(this, grid, wxS("Měrná\njednotka"), row);
    // The unit's own id lets EVT_TEXT call OnMj, which redraws the quantity label with the unit as
    // typed.
    m_mj = kwFormGrid::addControl(grid, text("mj", ID_ZASOBA_MJ, 0), row++, false);

    kwFormGrid::addLabel(this, grid, wxS("Sklad"), row);
    m_sklad = new wxChoice(this, ID_ZASOBA_SKLAD, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0,
                           wxDefaultValidator, "sklad");
    const kwSkladArray sklady = model->sklady();
    // Each entry carries a Sklad holding only the warehouse's id and valuation. OnSklad,
    // fillControls and OnOk read these back by position.
    for (size_t i = 0; i < sklady.GetCount(); ++i)
        m_sklad->Append(sklady[i].nazev(),
                        new kwRecordData<Sklad>(Sklad(sklady[i].id(), wxEmptyString, wxEmptyString,
                                                      sklady[i].ocenovani())));
    kwFormGrid::addControl(grid, m_sklad, row++, false);

    kwFormGrid::addLabel(this, grid, wxS("Oceňování\nzásob"), row);
    // Position 0 stands for valuation 0 and position 1 for any other value, and the position
    // itself is what gets stored.
    m_ocenovani = new wxChoice(this, ID_ZASOBA_OCENOVANI, wxDefaultPosition, wxDefaultSize,
                               SkladDialog::ocenovaniLabels(), 0, wxDefaultValidator, "ocenovani");
    kwFormGrid::addControl(grid, m_ocenovani, row++, false);

    kwFormGrid::addLabel(this, grid, wxS("Zásoba:"), row);
    // The quantity and value labels are filled by updateLabels from the stored row, not from the
    // form.
    m_pocet = new wxStaticText(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                               "stav");
    grid->Add(m_pocet, wxGBPosition(row++, 1), wxGBSpan(1, 1), wxALIGN_CENTER_VERTICAL);
    kwFormGrid::addLabel(this, grid, wxS("Hodnota zásoby:"), row);
    m_celkem = new wxStaticText(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                                "hodnota");
    grid->Add(m_celkem, wxGBPosition(row++, 1), wxGBSpan(1, 1), wxALIGN_CENTER_VERTICAL);

    kwFormGrid::addLabel(this, grid, wxS("Prodejní cena\nza mj"), row);
    m_cenamj = new wxSpinCtrlDouble(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                    wxSP_ARROW_KEYS, 0, 9999999, 0, 1, "cenamj");
    m_cenamj->SetDigits(2);
    kwFormGrid::addControl(grid, m_cenamj, row++, false);

    if (m_platce) {
        m_bezdph = new wxCheckBox(this, wxID_ANY, wxS("bez DPH"), wxDefaultPosition, wxDefaultSize,
                                  0, wxDefaultValidator, "bezdph");
        // A new card starts with prices without VAT. fillControls overrides this for a stored
        // item.
        m_bezdph->SetValue(true);
        kwFormGrid::addControl(grid, m_bezdph, row++, false);
        kwFormGrid::addLabel(this, grid, wxS("Sazba DPH"), row);
        m_dph = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0,
                             wxDefaultValidator, "dph");
        const kwDphSazbaArray sazby = model->dphsazby();
        for (size_t i = 0; i < sazby.GetCount(); ++i)
            m_dph->Append(wxString::Format("%d%%", sazby[i].sazba()),
                          new kwRecordData<DphSazba>(sazby[i]));
        // With no rates the choice stays empty, and OnOk then stores 0 after a warning.
        if (!sazby.IsEmpty()) m_dph->SetSelection(0);
        kwFormGrid::addControl(grid, m_dph, row++, false);
    }

    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, wxS("Pohyby zásoby"));
    auto* boxSizer = new wxBoxSizer(wxVERTICAL);
    m_toolBar = new kwToolBar(box->GetStaticBox());
    // The disabled bitmap is a grey-scaled version of the same icon.
    auto addTool = [this](int id, const char* const* xpm, const wxString& help) {
        m_toolBar->AddTool(id, wxEmptyString, wxBitmap(xpm), wxBitmap(kwutils::GreyScaledIcon(xpm)),
                           wxITEM_NORMAL, help, wxEmptyString);
    };
    addTool(ID_ZASOBA_ADD_POHYB, kwArt::xpm(kwArt::ADD), wxS("Přidat pohyb zásoby"));
    addTool(ID_ZASOBA_EDIT_POHYB, kwArt::xpm(kwArt::EDIT), wxS("Upravit pohyb zásoby"));
    addTool(ID_ZASOBA_DELETE_POHYB, kwArt::xpm(kwArt::DELETE), wxS("Smazat pohyb zásoby"));
    m_toolBar->Realize();
    boxSizer->Add(m_toolBar, 0, wxEXPAND | wxALL, 5);
    // The list's id routes its right-click, activation, selection and deselection events to the
    // handlers below.
    m_list = new kwListCtrl(box->GetStaticBox(), ID_ZASOBA_POHYBY, false);
    m_list->SetMinSize(wxSize(-1, 200));
    m_list->AppendColumn(wxS("Datum"));
    m_list->AppendColumn(wxS("Číslo dokladu"));
    m_list->AppendColumn(wxS("Číslo faktury, inventury"));
    m_list->AppendColumn(wxS("Popis"));
    m_list->AppendColumn(wxS("Pohyb (mj)"), wxLIST_FORMAT_RIGHT);
    m_list->AppendColumn(wxS("Cena za mj"), wxLIST_FORMAT_RIGHT);
    m_list->setResizeColumn(POPIS_COLUMN);
    m_list->fitColumns();
    boxSizer->Add(m_list, 1, wxEXPAND | wxALL, 5);
    box->Add(boxSizer, 1, wxEXPAND);
    // m_selected is still -1 here, so edit and delete start disabled.
    enablePohybyTools();

    // The card's fields beside its movements, which take the room the dialog is given.
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    columns->Add(grid, 0, wxALL, 5);
    columns->Add(box, 1, wxALL | wxEXPAND, 5);
    m_sizer->Add(columns, 1, wxEXPAND);
    kwDialogs::addOkCancel(this, m_sizer);
    SetSizer(m_sizer);
    m_sizer->Fit(this);
    m_sizer->SetSizeHints(this);
}

void ZasobaDialog::fillControls() {
    DbModel* model = DbModel::instance();
    // A new card gets the next number of the ZB series and the first warehouse. It returns before
    // fillPohyby, so the movement list and the stock labels stay empty.
    if (m_mode == NOVA) {
        m_cislo->ChangeValue(model->getCisloDokladu("ZB"));
        if (m_sklad->GetCount() != 0) m_sklad->SetSelection(0);
        m_ocenovani->SetSelection(model->firstSklad().ocenovani() == 0 ? 0 : 1);
        return;
    }
    const Zasoba zasoba = model->getZasoba(m_id);
    if (zasoba.isValid()) {
        m_cislo->ChangeValue(zasoba.cislo());
        m_nazev->ChangeValue(zasoba.nazev());
        m_popis->ChangeValue(zasoba.popis());
        m_mj->ChangeValue(zasoba.mj());
        m_ocenovani->SetSelection(zasoba.ocenovani() == 0 ? 0 : 1);
        // The warehouse is matched by id, not by position, so the order of model->sklady() does
        // not matter.
        for (unsigned i = 0; i < m_sklad->GetCount(); ++i)
            if (kwRecordData<Sklad>::of(m_sklad, static_cast<int>(i)).id() == zasoba.skladid())
                m_sklad->SetSelection(static_cast<int>(i));
        m_cenamj->SetValue(zasoba.cenamj());
        if (m_platce) {
            m_bezdph->SetValue(zasoba.bezdph());
            // The stored rate is looked up by its label. If the rate is no longer in the year's
            // list, the first entry stays selected.
            const int found = m_dph->FindString(wxString::Format("%d%%", zasoba.dph()));
            if (found != wxNOT_FOUND) m_dph->SetSelection(found);
        }
    }
    fillPohyby();
}

// The order of the checks decides the label: a start flag wins over stocktaking, and only then is
// the receipt flag read.
wxString ZasobaDialog::druhPohybu(const Pohybzasob& pohyb) {
    if (pohyb.pocatek()) return wxS("Počáteční stav");
    if (pohyb.inventura()) return wxS("Zaevidování inventurního stavu");
    return pohyb.prijemka() ? wxS("Příjem na sklad") : wxS("Výdej ze skladu");
}

void ZasobaDialog::fillPohyby() {
    DbModel* model = DbModel::instance();
    // Freeze and Thaw hold back repainting until all rows are in.
    m_list->Freeze();
    m_list->DeleteAllItems();
    m_pohyby = model->pohybyzasobByZasobaId(m_id);
    for (size_t i = 0; i < m_pohyby.GetCount(); ++i) {
        const Pohybzasob& p = m_pohyby[i];
        // Inserting at index i keeps list row i equal to m_pohyby[i], which every use of
        // m_selected depends on.
        const long row = m_list->InsertItem(static_cast<long>(i), p.datum().Format(DATUM_CAS));
        m_list->SetItem(row, 1, p.cislo());
        m_list->SetItem(row, 2,
                        p.inventura() ? model->getInventuraCisloById(p.inventuraid())
                                      : model->getFakturaCisloById(p.fakturaid()));
        m_list->SetItem(row, 3, druhPohybu(p));
        // The sign comes from the receipt flag, so an issue of 2.5 units shows as "-" followed by
        // 2.5 with three decimals.
        m_list->SetItem(row, 4, (p.prijemka() ? "+" : "-") + kwutils::czechNumber(p.pocet(), 3));
        // Only receipts show a unit price; issues leave the cell empty.
        m_list->SetItem(row, 5, p.prijemka() ? kwutils::czechAmount(p.cenamj()) : wxString());
    }
    m_list->fitColumns();
    m_list->Thaw();
    kwDialogs::fitContent(this);
    // After a reload the old index may point to a different movement, so the selection is cleared
    // and the tools are disabled again.
    m_selected = -1;
    enablePohybyTools();
    updateLabels();
}

void ZasobaDialog::updateLabels() {
    // Reads the stored row, so the labels follow stored movements and valuation changes rather
    // than unsaved fields. Only the unit is taken from the form. If the row is missing, the labels
    // are left as they are.
    const Zasoba zasoba = DbModel::instance()->getZasoba(m_id);
    if (!zasoba.isValid()) return;
    m_pocet->SetLabel(kwutils::czechNumber(zasoba.pocet(), 3) + " " + m_mj->GetValue());
    m_celkem->SetLabel(kwutils::czechAmount(zasoba.celkem()) + wxS(" Kč"));
}

bool ZasobaDialog::isEditDeleteEnabled() const {
    // This bounds check also protects OnEditPohyb and OnDeletePohyb, which index m_pohyby only
    // after this function returns true.
    if (m_selected < 0 || m_selected >= static_cast<long>(m_pohyby.GetCount())) return false;
    const Pohybzasob& p = m_pohyby[m_selected];
    DbModel* model = DbModel::instance();
    // IsEarlierThan is strict, so a movement at exactly the last stocktaking time still passes
    // this check.
    if (p.datum().IsEarlierThan(model->getInventuraLastDateForZasoba(m_id))) return false;
    if (p.inventura() || p.pocatek()) return false;
    // A receipt or issue linked to an existing invoice belongs to that invoice and cannot be
    // changed here.
    return !model->hasFaktura(p.fakturaid());
}

void ZasobaDialog::enablePohybyTools() {
    const bool enable = isEditDeleteEnabled();
    m_toolBar->EnableTool(ID_ZASOBA_EDIT_POHYB, enable);
    m_toolBar->EnableTool(ID_ZASOBA_DELETE_POHYB, enable);
}

void ZasobaDialog::storeOcenovani(int ocenovani) {
    // Failure is reported, but the labels are refreshed from the stored row in either case.
    if (!DbModel::instance()->changeZasobaOcenovani(m_id, ocenovani))
        kwDialogs::error(this, wxS("Oceňování zásoby se nepodařilo změnit."));
    updateLabels();
}

void ZasobaDialog::OnSklad(wxCommandEvent&) {
    // A warehouse change copies that warehouse's valuation into the choice and stores only the
    // valuation now; the warehouse id itself reaches the row at OK.
    const Sklad sklad = kwRecordData<Sklad>::of(m_sklad, m_sklad->GetSelection());
    m_ocenovani->SetSelection(sklad.ocenovani() == 0 ? 0 : 1);
    storeOcenovani(m_ocenovani->GetSelection());
}

void ZasobaDialog::OnOcenovani(wxCommandEvent&) { storeOcenovani(m_ocenovani->GetSelection()); }

void ZasobaDialog::OnMj(wxCommandEvent&) { updateLabels(); }

// Entry 0 is a receipt and entry 1 an issue. PohybzasobDialog receives true for a receipt. The
// list is reloaded only when that dialog ends with OK.
void ZasobaDialog::OnAddPohyb(wxCommandEvent&) {
    const wxString typy[] = {wxS("Příjem na sklad"), wxS("Výdej ze skladu")};
    kwChoiceDialog choice(this, wxS("Vyberte typ pohybu"), wxS("Typ pohybu"), 2, typy);
    choice.SetSelection(0);
    if (choice.ShowModal() != wxID_OK) return;
    PohybzasobDialog dialog(this, choice.GetSelection() == 0, m_id);
    if (dialog.ShowModal() == wxID_OK) fillPohyby();
}

void ZasobaDialog::OnEditPohyb(wxCommandEvent&) {
    // This check is repeated here because the event can come from the menu or from activation, not
    // only from an enabled tool.
    if (!isEditDeleteEnabled()) return;
    PohybzasobDialog dialog(this, m_pohyby[m_selected].id());
    if (dialog.ShowModal() == wxID_OK) fillPohyby();
}

void ZasobaDialog::OnDeletePohyb(wxCommandEvent&) {
    if (!isEditDeleteEnabled()) return;
    // The movement is copied before the question so that its text and id do not depend on
    // m_pohyby, which fillPohyby replaces.
    const Pohybzasob p = m_pohyby[m_selected];
    if (!kwDialogs::ask(
            this, wxString::Format(wxS("Opravdu smazat pohyb:\n%s\n%s %s\nz %s?"),
                                   p.prijemka() ? wxS("Příjem na sklad") : wxS("Výdej ze skladu"),
                                   kwutils::czechNumber(p.pocet(), 3), m_mj->GetValue(),
                                   p.datum().Format(DATUM_CAS))))
        return;
    if (!DbModel::instance()->deletePohybzasob(p.id()))
        kwDialogs::error(this, wxS("Pohyb zásoby se nepodařilo smazat."));
    // The list is reloaded after a failed delete too, so it shows what is stored.
    fillPohyby();
}

void ZasobaDialog::OnPohybRightClick(wxListEvent& event) {
    // The clicked row becomes the selection before the menu is built, so the menu and the toolbar
    // refer to the same movement.
    m_selected = event.GetIndex();
    enablePohybyTools();
    // The menu shares its ids with the tools, so its entries reach the same EVT_MENU handlers. It
    // is freed when this handler returns.
    std::unique_ptr<wxMenu> menu(new wxMenu);
    menu->Append(ID_ZASOBA_ADD_POHYB, wxS("Nový pohyb zásoby"));
    if (isEditDeleteEnabled()) {
        menu->AppendSeparator();
        menu->Append(ID_ZASOBA_EDIT_POHYB, wxS("Upravit pohyb zásoby"));
        menu->Append(ID_ZASOBA_DELETE_POHYB, wxS("Smazat pohyb zásoby"));
    }
    kwDialogs::popupListMenu(this, menu.get(), m_list, event.GetPoint());
}

void ZasobaDialog::OnPohybActivated(wxListEvent& event) {
    m_selected = event.GetIndex();
    enablePohybyTools();
    if (!isEditDeleteEnabled()) return;
    // Activation runs the edit only when it is allowed, through the same handler the tool uses.
    wxCommandEvent edit(wxEVT_MENU, ID_ZASOBA_EDIT_POHYB);
    OnEditPohyb(edit);
}

void ZasobaDialog::OnPohybSelected(wxListEvent& event) {
    m_selected = event.GetIndex();
    enablePohybyTools();
}

void ZasobaDialog::OnPohybDeselected(wxListEvent&) {
    m_selected = -1;
    enablePohybyTools();
}

void ZasobaDialog::OnOk(wxCommandEvent&) {
    DbModel* model = DbModel::instance();
    // An empty name is refused. The icon warns for a new card and only informs for an edit or a
    // copy.
    if (m_nazev->GetValue().empty()) {
        kwDialogs::refuse(this, m_nazev, wxS("Název nemůže být prázdný"),
                          m_mode == NOVA ? wxICON_EXCLAMATION : wxICON_INFORMATION);
        return;
    }
    int dph = 0;
    if (m_platce) {
        // A missing VAT rate does not stop the save; the item is stored with rate 0.
        if (m_dph->GetCount() == 0)
            kwDialogs::warn(this, wxS("Účetní rok nemá žádné sazby DPH,\ncena se uloží se "
                                      "sazbou 0 %."));
        else
            dph = kwRecordData<DphSazba>::of(m_dph, m_dph->GetSelection()).sazba();
    }
    // Quantity and value are passed as 0. A non-payer is always stored without the bezdph flag.
    const Zasoba zasoba(m_id, m_cislo->GetValue(), m_nazev->GetValue(), m_popis->GetValue(),
                        m_ocenovani->GetSelection(), m_mj->GetValue(), 0, 0,
                        kwRecordData<Sklad>::of(m_sklad, m_sklad->GetSelection()).id(),
                        m_cenamj->GetValue(), m_platce && m_bezdph->GetValue(), dph);
    // The edit is tried only while the row still exists, so a row whose insert failed makes OK
    // report an error.
    const auto write = [&] { return model->hasZasoba(m_id) && model->editZasoba(zasoba); };
    // A new card or a copy takes its number from the series only now.
    if (!(m_mode == UPRAVA ? write() : model->writeWithRada("ZB", write))) {
        kwDialogs::error(this, wxS("Zásobu se nepodařilo uložit."));
        return;
    }
    kwDialogs::end(this, wxID_OK);
}

void ZasobaDialog::OnCancel(wxCommandEvent&) {
    // A new card was stored when the dialog opened, a copy before it.
    if (m_mode != UPRAVA)
        kwDialogs::written(
            this, [this] { return DbModel::instance()->deleteZasoba(m_id); },
            wxString::Format(m_mode == NOVA ? wxS("Novou zásobu %s se nepodařilo smazat.")
                                            : wxS("Kopii zásoby %s se nepodařilo smazat."),
                             m_cislo->GetValue()));
    // The dialog ends with wxID_CANCEL whether or not the deletion succeeded.
    kwDialogs::end(this, wxID_CANCEL);
}

// clang-format off
wxBEGIN_EVENT_TABLE(ZasobaDialog, wxDialog)
    EVT_BUTTON(wxID_OK, ZasobaDialog::OnOk)
    EVT_BUTTON(wxID_CANCEL, ZasobaDialog::OnCancel)
    EVT_CHOICE(ID_ZASOBA_SKLAD, ZasobaDialog::OnSklad)
    EVT_CHOICE(ID_ZASOBA_OCENOVANI, ZasobaDialog::OnOcenovani)
    EVT_TEXT(ID_ZASOBA_MJ, ZasobaDialog::OnMj)
    EVT_MENU(ID_ZASOBA_ADD_POHYB, ZasobaDialog::OnAddPohyb)
    EVT_MENU(ID_ZASOBA_EDIT_POHYB, ZasobaDialog::OnEditPohyb)
    EVT_MENU(ID_ZASOBA_DELETE_POHYB, ZasobaDialog::OnDeletePohyb)
    EVT_LIST_ITEM_RIGHT_CLICK(ID_ZASOBA_POHYBY, ZasobaDialog::OnPohybRightClick)
    EVT_LIST_ITEM_ACTIVATED(ID_ZASOBA_POHYBY, ZasobaDialog::OnPohybActivated)
    EVT_LIST_ITEM_SELECTED(ID_ZASOBA_POHYBY, ZasobaDialog::OnPohybSelected)
    EVT_LIST_ITEM_DESELECTED(ID_ZASOBA_POHYBY, ZasobaDialog::OnPohybDeselected)
wxEND_EVENT_TABLE()
