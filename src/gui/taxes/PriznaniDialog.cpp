/*
 * Edits the taxpayer settings of the tax return: personal data, address, tax office and workplace,
 * main activity and the signing person. The constructor reads the municipality, office and
 * workplace code lists, builds two grids, and fills them either from the stored settings or from a
 * proposal derived from the firm record and its address. Typing a new postcode refills the
 * municipality list and selects the office and workplace through the municipality's office code;
 * picking an office refills its workplaces; picking a signing-person type refills the codes and
 * enables only that type's fields. OK validates, collects the fields into a Priznani and stores
 * it, and only a successful store closes the dialog.
 */
#include "gui/taxes/PriznaniDialog.h"

#include "gui/kwDialogs.h"
#include "gui/taxes/OkecDialog.h"
#include "kwutils.h"
#include "model/DbModel.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/datectrl.h>
#include <wx/gbsizer.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valnum.h>
#include <wx/valtext.h>

wxIMPLEMENT_DYNAMIC_CLASS(PriznaniDialog, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(PriznaniDialog, wxDialog)
    EVT_BUTTON(wxID_OK, PriznaniDialog::OnOk)
    EVT_BUTTON(wxID_CANCEL, PriznaniDialog::OnCancel)
    EVT_CHOICE(ID_PRIZNANI_UFO, PriznaniDialog::OnCufo)
    EVT_BUTTON(ID_PRIZNANI_OKEC, PriznaniDialog::OnCokecSelect)
    EVT_CHOICE(ID_PRIZNANI_ZAST_TYP, PriznaniDialog::OnZastTyp)
    EVT_TEXT(ID_PRIZNANI_PSC, PriznaniDialog::OnPsc)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace {

    // The postcode used when the firm's own is missing or unknown to the municipality list.
    constexpr int PSC_PRAHA = 18000;
    const wxString OBEC_PRAHA = wxS("PRAHA 8");
    const wxString STAT = wxS("ČESKÁ REPUBLIKA");

    // The values are positions in m_zastTyp, so a selection index is compared with them directly.
    enum ZastTyp { ZADNA = 0, FYZICKA = 1, PRAVNICKA = 2 };

    // The codes of the signing person, in the order offered, and for which kind of person.
    struct ZastKod {
        const wchar_t* text;
        bool fyzicka;
        bool pravnicka;
    };
    // The code of each entry is the text before its first space, which kodOf extracts and which is
    // what gets stored.
    const ZastKod ZAST_KODY[] = {
        {L"1 - zákonný zástupce nebo opatrovník", true, false},
        {L"2 - ustanovený zástupce", true, true},
        {L"3 - společný zástupce, společný zmocněnec", true, true},
        {L"4a - obecný zmocněnec", true, true},
        {L"4b - fyzická osoba daňový poradce nebo advokát", true, false},
        {L"4c -právnická osoba vykonávající daňové poradenství", false, true},
        {L"5a - osoba spravující pozůstalost", true, true},
        {L"5b - zástupce osoby spravující pozůstalost", true, true},
        {L"6a - dědic po skončení řízení o pozůstalosti", true, true},
        {L"6b - zástupce dědice po skončení řízení o pozůstalosti", true, true},
        {L"7a - právní nástupce právnické osoby", true, true},
        {L"7b - zástupce právního nástupce právnické osoby", true, true},
    };

    // An entry such as "4b - fyzická osoba daňový poradce nebo advokát" gives "4b".
    wxString kodOf(const wxString& entry) { return entry.BeforeFirst(' '); }

    // The leading whole number of a text, blanks inside it ignored ("180 00" is 18000); 0 when
    // it does not start with a digit.
    int leadingNumber(const wxString& text) {
        wxString digits;
        for (wxUniChar c : text) {
            if (c == ' ') continue;
            if (c < '0' || c > '9') break;
            digits += c;
        }
        long value = 0;
        // No leading digit leaves the digit string empty, ToLong fails on it and the result is 0.
        return digits.ToLong(&value) ? static_cast<int>(value) : 0;
    }

    // Starting value of the birth date picker until a stored valid date replaces it.
    wxDateTime defaultNarozeni() { return wxDateTime(1, wxDateTime::Jan, 1968); }

} // namespace

PriznaniDialog::PriznaniDialog()
    : m_fromStored(false), m_psc(0), m_okec(0), m_sizer(nullptr), m_jmeno(nullptr),
      m_prijmeni(nullptr), m_titul(nullptr), m_ulice(nullptr), m_cPop(nullptr), m_cOrient(nullptr),
      m_pscCtrl(nullptr), m_obec(nullptr), m_dic(nullptr), m_email(nullptr), m_idDats(nullptr),
      m_telefon(nullptr), m_ufo(nullptr), m_pracufo(nullptr), m_okecCtrl(nullptr),
      m_okecSelect(nullptr), m_zastTyp(nullptr), m_zastKod(nullptr), m_zastJmeno(nullptr),
      m_zastPrijmeni(nullptr), m_zastDatNar(nullptr), m_zastEvCislo(nullptr), m_zastNazev(nullptr),
      m_zastIc(nullptr), m_oprJmeno(nullptr), m_oprPrijmeni(nullptr), m_oprPostaveni(nullptr) {}

PriznaniDialog::PriznaniDialog(wxWindow* parent, bool fromStored) : PriznaniDialog() {
    Create(parent, wxID_ANY, wxS("Nastavení přiznání"));
    m_fromStored = fromStored;
    // The code lists must be read before createControls, which fills the office choice from m_ufa,
    // and before fillControls, which looks up municipalities and workplaces.
    fillArrays();
    createControls();
    fillControls();
    SetSizerAndFit(m_sizer);
    SetMinSize(GetSize());
    // m_problems may also gain a failed activity-list read from fillControls; all problems are
    // shown together after the dialog is built.
    if (!m_problems.empty())
        kwDialogs::info(parent, m_problems + wxS("\nÚřady a obce proto nelze nabídnout."),
                        wxICON_WARNING);
}

void PriznaniDialog::fillArrays() {
    wxString problem;
    if (!kwCiselniky::readObce(m_obce, &problem)) m_problems += problem + "\n";
    if (!kwCiselniky::readUfo(m_ufa, &problem)) m_problems += problem + "\n";
    if (!kwCiselniky::readPracufo(m_pracufa, &problem)) m_problems += problem + "\n";
    // Trim drops the newline left after the last problem.
    m_problems.Trim();
}

void PriznaniDialog::createControls() {
    m_sizer = new wxBoxSizer(wxVERTICAL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(createFirmaGrid(), 0, wxALL, 5);
    row->Add(createZastupceGrid(), 0, wxALL, 5);
    m_sizer->Add(row, 0, wxALL, 5);
    kwDialogs::addOkCancel(this, m_sizer);
}

namespace {

// A maxChars of 0 or less sets no length limit, a width of -1 keeps the default width, and name
// becomes the window name.
wxTextCtrl* textField(wxWindow* parent, const char* name, int maxChars, int width = -1,
                      const wxValidator& validator = wxDefaultValidator, int id = wxID_ANY) {
    auto* field = new wxTextCtrl(parent, id, wxEmptyString, wxDefaultPosition, wxSize(width, -1), 0,
                                 validator, name);
    if (maxChars > 0) field->SetMaxLength(maxChars);
    return field;
}

void label(wxWindow* parent, wxGridBagSizer* grid, const wxString& text, int row, int column) {
    grid->Add(new wxStaticText(parent, wxID_ANY, text), wxGBPosition(row, column), wxDefaultSpan,
              wxALIGN_CENTER_VERTICAL);
}

} // namespace

wxGridBagSizer* PriznaniDialog::createFirmaGrid() {
    auto* grid = new wxGridBagSizer(5, 5);
    // cislo accepts whole numbers only; digits allows only digit characters to be typed, with no
    // numeric range.
    const wxIntegerValidator<int> cislo;
    const wxTextValidator digits(wxFILTER_DIGITS);
    // A wide field starts in column 1 and spans five columns, across the same width as the street,
    // house-number rows.
    auto wide = [&](const wxString& text, int row, wxWindow* field) {
        label(this, grid, text, row, 0);
        grid->Add(field, wxGBPosition(row, 1), wxGBSpan(1, 5), wxEXPAND);
    };
    m_jmeno = textField(this, "jmeno", 20);
    wide(wxS("Jméno"), 0, m_jmeno);
    m_prijmeni = textField(this, "prijmeni", 36);
    wide(wxS("Příjmení"), 1, m_prijmeni);
    label(this, grid, wxS("Titul"), 2, 0);
    m_titul = textField(this, "titul", 10, 80);
    grid->Add(m_titul, wxGBPosition(2, 1));
    label(this, grid, wxS("Ulice"), 3, 0);
    m_ulice = textField(this, "ulice", 38, 145);
    grid->Add(m_ulice, wxGBPosition(3, 1), wxDefaultSpan, wxEXPAND);
    label(this, grid, wxS("čp"), 3, 2);
    m_cPop = textField(this, "c_pop", 6, 60, cislo);
    m_cPop->SetToolTip(wxS("Číslo popisné"));
    grid->Add(m_cPop, wxGBPosition(3, 3), wxDefaultSpan, wxEXPAND);
    label(this, grid, wxS("čo"), 3, 4);
    m_cOrient = textField(this, "c_orient", 4, 50);
    m_cOrient->SetToolTip(wxS("Číslo orientační"));
    grid->Add(m_cOrient, wxGBPosition(3, 5), wxDefaultSpan, wxEXPAND);
    label(this, grid, wxS("PSČ"), 4, 0);
    // Only the postcode field has its own id, so typing in it is what reaches OnPsc.
    m_pscCtrl = textField(this, "psc", 5, -1, cislo, ID_PRIZNANI_PSC);
    grid->Add(m_pscCtrl, wxGBPosition(4, 1));
    label(this, grid, wxS("Obec"), 4, 2);
    m_obec = new wxComboBox(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                            nullptr, 0, wxDefaultValidator, "obec");
    m_obec->SetMaxLength(48);
    grid->Add(m_obec, wxGBPosition(4, 3), wxGBSpan(1, 3), wxEXPAND);
    m_dic = textField(this, "dic", 10, -1, digits);
    m_dic->SetToolTip(wxS("Kmenová část daňového identifikačního čísla"));
    wide(wxS("DIČ"), 5, m_dic);
    m_email = textField(this, "email", 255);
    wide(wxS("E-mail"), 6, m_email);
    m_idDats = textField(this, "id_dats", 7);
    wide(wxS("Identifikátor datové\nschránky"), 7, m_idDats);
    m_telefon = textField(this, "telefon", 14);
    wide(wxS("Telefon"), 8, m_telefon);
    // Offices are appended in m_ufa order, so a selection index is also an index into m_ufa;
    // OnCufo and fromFields rely on that.
    m_ufo = new wxChoice(this, ID_PRIZNANI_UFO, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0,
                         wxDefaultValidator, "ufo");
    for (const Ufo& ufo : m_ufa)
        m_ufo->Append(ufo.nazev());
    wide(wxS("Finanční úřad"), 9, m_ufo);
    // Filled by fillPracufo; its entries map to m_pracufa through m_pracufoShown.
    m_pracufo = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0,
                             wxDefaultValidator, "pracufo");
    wide(wxS("Územní pracoviště"), 10, m_pracufo);
    label(this, grid, wxS("Hlavní ekonomická\nčinnost"), 11, 0);
    // Read-only: the activity changes only through the button and OkecDialog, and its code is kept
    // in m_okec.
    m_okecCtrl = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                wxTE_READONLY, wxDefaultValidator, "okec");
    grid->Add(m_okecCtrl, wxGBPosition(11, 1), wxGBSpan(1, 4), wxEXPAND);
    m_okecSelect = new wxButton(this, ID_PRIZNANI_OKEC, "...", wxDefaultPosition, wxSize(30, -1), 0,
                                wxDefaultValidator, "okec_select");
    grid->Add(m_okecSelect, wxGBPosition(11, 5), wxDefaultSpan, wxEXPAND);
    return grid;
}

wxGridBagSizer* PriznaniDialog::createZastupceGrid() {
    auto* grid = new wxGridBagSizer(5, 5);
    int row = 0;
    auto add = [&](const wxString& text, wxWindow* field) {
        label(this, grid, text, row, 0);
        grid->Add(field, wxGBPosition(row, 1), wxDefaultSpan, wxEXPAND);
        ++row;
    };
    m_zastTyp = new wxChoice(this, ID_PRIZNANI_ZAST_TYP, wxDefaultPosition, wxDefaultSize, 0,
                             nullptr, 0, wxDefaultValidator, "zast_typ");
    m_zastTyp->Append(wxS("Žádná"));
    m_zastTyp->Append(wxS("Fyzická osoba"));
    m_zastTyp->Append(wxS("Právnická osoba"));
    m_zastTyp->SetSelection(ZADNA);
    add(wxS("Typ podepisující osoby"), m_zastTyp);
    m_zastKod = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0,
                             wxDefaultValidator, "zast_kod");
    add(wxS("Kód podepisující osoby"), m_zastKod);
    m_zastJmeno = textField(this, "zast_jmeno", 20);
    add(wxS("Jméno"), m_zastJmeno);
    m_zastPrijmeni = textField(this, "zast_prijmeni", 36);
    add(wxS("Příjmení"), m_zastPrijmeni);
    m_zastDatNar =
        new wxDatePickerCtrl(this, wxID_ANY, defaultNarozeni(), wxDefaultPosition, wxDefaultSize,
                             wxDP_DROPDOWN | wxDP_SHOWCENTURY, wxDefaultValidator, "zast_dat_nar");
    add(wxS("Datum narození"), m_zastDatNar);
    m_zastEvCislo = textField(this, "zast_ev_cislo", 36);
    add(wxS("Evidenční číslo osvědčení\ndaňového poradce"), m_zastEvCislo);
    m_zastNazev = textField(this, "zast_nazev", 255);
    add(wxS("Název právnické osoby"), m_zastNazev);
    m_zastIc = textField(this, "zast_ic", 10, -1, wxIntegerValidator<int>());
    add(wxS("IČ"), m_zastIc);
    m_oprJmeno = textField(this, "opr_jmeno", 20);
    add(wxS("Oprávněná osoba\nJméno"), m_oprJmeno);
    m_oprPrijmeni = textField(this, "opr_prijmeni", 36);
    add(wxS("Oprávněná osoba\nPříjmení"), m_oprPrijmeni);
    m_oprPostaveni = textField(this, "opr_postaveni", 40);
    add(wxS("Oprávněná osoba\nVztah k právnické osobě"), m_oprPostaveni);
    // Starts with no signing person: no codes offered and every signing field disabled.
    setZastTyp(ZADNA, false);
    return grid;
}

// Maps a postcode to office codes in two steps: the first municipality with that postcode gives
// its fu, and the first workplace whose pufo equals fu gives ufo and pracufo. An unknown postcode
// is replaced by PSC_PRAHA and looked up again; when no workplace has the fu found, both codes
// stay 0.
void PriznaniDialog::officeForFirm(int& psc, int& ufo, int& pracufo) const {
    auto fuOf = [this](int code) {
        for (const Obec& obec : m_obce)
            if (obec.psc() == code) return obec.fu();
        return 0;
    };
    int fu = fuOf(psc);
    if (fu == 0) {
        psc = PSC_PRAHA;
        fu = fuOf(psc);
    }
    ufo = 0;
    pracufo = 0;
    for (const Pracufo& p : m_pracufa) {
        if (p.pufo() == fu) {
            ufo = p.ufo();
            pracufo = p.pracufo();
            return;
        }
    }
}

Priznani PriznaniDialog::proposal() const {
    DbModel* model = DbModel::instance();
    const Firma firma = model->firma();
    Priznani p;
    const wxString nazev = firma.nazev();
    const wxArrayString words = wxSplit(nazev, ' ', '\0');
    // The case is the count kwutils::pocetZnaku gives for spaces in the name: one word becomes the
    // surname, two become name and surname, three become title, name and surname, so "Ing. Jan
    // Novák" gives Ing., Jan and Novák; more words leave all three empty.
    switch (kwutils::pocetZnaku(nazev, ' ')) {
    case 0:
        p.setPrijmeni(nazev);
        break;
    case 1:
        p.setJmeno(words[0]);
        p.setPrijmeni(words[1]);
        break;
    case 2:
        p.setTitul(words[0]);
        p.setJmeno(words[1]);
        p.setPrijmeni(words[2]);
        break;
    default:
        break;
    }
    Adresa adresa;
    // A failed address read is only logged at debug level, and the proposal goes on with the
    // Adresa as constructed, which isValid then judges.
    try {
        adresa = model->getAdresa(firma.adresaid());
    } catch (const wxSQLite3Exception& e) {
        wxLogDebug("Taxpayer proposal address: %s", e.GetMessage());
    }
    const bool hasAdresa = adresa.isValid();
    p.setUlice(hasAdresa ? adresa.ulice() : wxString());
    p.setC_pop(hasAdresa ? leadingNumber(adresa.cp()) : 0);
    int psc = hasAdresa ? leadingNumber(adresa.psc()) : PSC_PRAHA;
    // A postcode that kwutils::pocetCislic does not count as five digits, such as 0 from a missing
    // address, falls back to PSC_PRAHA.
    if (kwutils::pocetCislic(psc) != 5) psc = PSC_PRAHA;
    int ufo = 0;
    int pracufo = 0;
    // May replace psc with PSC_PRAHA, so the postcode stored below always matches the office found
    // for it.
    officeForFirm(psc, ufo, pracufo);
    p.setPsc(wxString::Format("%d", psc));
    p.setC_ufo(ufo);
    p.setC_pracufo(pracufo);
    p.setNaz_obce(hasAdresa && !adresa.misto().empty() ? adresa.misto() : OBEC_PRAHA);
    const wxString dic = firma.dic();
    // Only the part after the "CZ" prefix is kept, so "CZ12345678" gives "12345678"; a DIČ without
    // that prefix becomes "0".
    p.setDic(dic.StartsWith("CZ") ? dic.AfterFirst('Z') : wxString("0"));
    p.setEmail(firma.email());
    p.setC_telef(firma.telefon());
    // No activity is proposed, so check() makes the user pick one before saving.
    p.setC_okec(0);
    p.setZast_ic("0");
    return p;
}

void PriznaniDialog::fillControls() {
    const Priznani p = m_fromStored ? DbModel::instance()->priznani() : proposal();
    m_jmeno->ChangeValue(p.jmeno());
    m_prijmeni->ChangeValue(p.prijmeni());
    m_titul->ChangeValue(p.titul());
    m_ulice->ChangeValue(p.ulice());
    // A house number not given is shown as empty, not as 0.
    m_cPop->ChangeValue(p.c_pop() != 0 ? wxString::Format("%d", p.c_pop()) : wxString());
    m_cOrient->ChangeValue(p.c_orient());
    m_email->ChangeValue(p.email());
    m_idDats->ChangeValue(p.id_dats());
    m_telefon->ChangeValue(p.c_telef());
    // m_psc keeps the postcode as a number so that OnPsc can tell a real change from the same
    // value typed again.
    m_psc = leadingNumber(p.psc());
    m_pscCtrl->ChangeValue(p.psc());
    m_dic->ChangeValue(p.dic());

    // Offers only the municipalities with this postcode, but keeps the stored name even when it is
    // not among them.
    m_obec->Clear();
    for (const Obec& obec : m_obce)
        if (obec.psc() == m_psc) m_obec->Append(obec.nazev());
    m_obec->ChangeValue(p.naz_obce());

    // An office code not found in m_ufa leaves no office selected; fillPracufo still lists
    // workplaces by the code itself.
    m_ufo->SetSelection(wxNOT_FOUND);
    for (size_t i = 0; i < m_ufa.size(); ++i) {
        if (m_ufa[i].ufo() == p.c_ufo()) {
            m_ufo->SetSelection(static_cast<int>(i));
            break;
        }
    }
    fillPracufo(p.c_ufo(), p.c_pracufo());

    m_okec = p.c_okec();
    // The activity list is read only when a code is stored; a code missing from the list leaves
    // the field empty, which check() later refuses.
    if (m_okec != 0) {
        kwOkecArray okecs;
        wxString problem;
        if (!kwCiselniky::readOkec(okecs, &problem)) {
            m_problems += (m_problems.empty() ? "" : "\n") + problem;
        }
        // Codes compare as numbers, so one written with a leading zero is found again.
        for (const Okec& okec : okecs) {
            if (okec.nace() == m_okec) {
                showOkec(okec);
                break;
            }
        }
    }

    // setZastTyp gets firstCode false so the stored code, matched below, is not replaced by the
    // first offered one.
    if (p.zast_typ() == "F") {
        setZastTyp(FYZICKA, false);
        m_zastJmeno->ChangeValue(p.zast_jmeno());
        m_zastPrijmeni->ChangeValue(p.zast_prijmeni());
        if (p.zast_dat_nar().IsValid()) m_zastDatNar->SetValue(p.zast_dat_nar());
        m_zastEvCislo->ChangeValue(p.zast_ev_cislo());
        // The IČ field is set to "0" for a natural person or none, because fromFields stores that
        // field whatever the type.
        m_zastIc->ChangeValue("0");
    } else if (p.zast_typ() == "P") {
        setZastTyp(PRAVNICKA, false);
        m_zastNazev->ChangeValue(p.zast_nazev());
        // The stored IČ goes through leadingNumber, so a value without leading digits shows as 0.
        m_zastIc->ChangeValue(wxString::Format("%d", leadingNumber(p.zast_ic())));
        m_oprJmeno->ChangeValue(p.opr_jmeno());
        m_oprPrijmeni->ChangeValue(p.opr_prijmeni());
        m_oprPostaveni->ChangeValue(p.opr_postaveni());
    } else {
        setZastTyp(ZADNA, false);
        m_zastIc->ChangeValue("0");
    }
    // The code is matched on the part before the first space, so a stored "4a" selects "4a -
    // obecný zmocněnec"; a code not offered for this type leaves none selected.
    if (p.zast_typ() == "F" || p.zast_typ() == "P") {
        m_zastKod->SetSelection(wxNOT_FOUND);
        for (unsigned i = 0; i < m_zastKod->GetCount(); ++i)
            if (kodOf(m_zastKod->GetString(i)) == p.zast_kod()) m_zastKod->SetSelection(i);
    }
}

void PriznaniDialog::showOkec(const Okec& okec) {
    m_okec = okec.nace();
    m_okecCtrl->ChangeValue(okec.nazev());
    m_okecCtrl->SetToolTip(okec.nazev());
}

// m_pracufoShown[k] is the m_pracufa index of the k-th entry shown, kept in step with m_pracufo.
// When select is not among the office's workplaces the first one is chosen, and with no workplaces
// the selection is wxNOT_FOUND.
void PriznaniDialog::fillPracufo(int ufo, int select) {
    m_pracufo->Clear();
    m_pracufoShown.clear();
    int chosen = wxNOT_FOUND;
    for (size_t i = 0; i < m_pracufa.size(); ++i) {
        if (m_pracufa[i].ufo() != ufo) continue;
        m_pracufo->Append(m_pracufa[i].nazev());
        m_pracufoShown.push_back(i);
        if (m_pracufa[i].pracufo() == select) chosen = static_cast<int>(m_pracufoShown.size() - 1);
    }
    if (chosen == wxNOT_FOUND && !m_pracufoShown.empty()) chosen = 0;
    m_pracufo->SetSelection(chosen);
}

// firstCode true, used when the user changes the type, selects the first offered code; false
// leaves the choice to the caller. FYZICKA offers the codes marked fyzicka, so 1 and 4b but not
// 4c.
void PriznaniDialog::setZastTyp(int typ, bool firstCode) {
    m_zastTyp->SetSelection(typ);
    m_zastKod->Clear();
    for (const ZastKod& kod : ZAST_KODY)
        if ((typ == FYZICKA && kod.fyzicka) || (typ == PRAVNICKA && kod.pravnicka))
            m_zastKod->Append(kod.text);
    if (firstCode && m_zastKod->GetCount() > 0) m_zastKod->SetSelection(0);
    m_zastKod->Enable(typ != ZADNA);
    // Fields of the other type are only disabled, not cleared, so fromFields still collects their
    // text.
    for (wxWindow* field :
         {static_cast<wxWindow*>(m_zastJmeno), static_cast<wxWindow*>(m_zastPrijmeni),
          static_cast<wxWindow*>(m_zastDatNar), static_cast<wxWindow*>(m_zastEvCislo)})
        field->Enable(typ == FYZICKA);
    for (wxWindow* field : {m_zastNazev, m_zastIc, m_oprJmeno, m_oprPrijmeni, m_oprPostaveni})
        field->Enable(typ == PRAVNICKA);
}

// Rebuilds the municipality list for m_psc and takes fu from the last matching municipality, then
// selects the office and workplace of the first workplace with that fu, both matched by name
// without regard to case.
void PriznaniDialog::pscChanged() {
    m_obec->Clear();
    int fu = 0;
    for (const Obec& obec : m_obce) {
        if (obec.psc() != m_psc) continue;
        m_obec->Append(obec.nazev());
        fu = obec.fu();
    }
    if (m_obec->GetCount() > 0) {
        // The first matching municipality replaces any typed name; with no match the typed name
        // stays.
        m_obec->SetSelection(0);
        m_obec->ChangeValue(m_obec->GetString(0));
    }
    int ufo = 0;
    wxString nazev;
    for (const Pracufo& p : m_pracufa) {
        if (p.pufo() == fu) {
            ufo = p.ufo();
            nazev = p.nazev();
            break;
        }
    }
    for (const Ufo& u : m_ufa) {
        if (u.ufo() != ufo) continue;
        for (unsigned i = 0; i < m_ufo->GetCount(); ++i) {
            if (m_ufo->GetString(i).IsSameAs(u.nazev(), false)) {
                m_ufo->SetSelection(i);
                break;
            }
        }
        break;
    }
    fillPracufo(ufo, -1);
    // fillPracufo preselects the first entry; this clears it, so only a workplace matching the
    // name found above ends up selected.
    m_pracufo->SetSelection(wxNOT_FOUND);
    if (!nazev.empty())
        for (unsigned i = 0; i < m_pracufo->GetCount(); ++i)
            if (m_pracufo->GetString(i).IsSameAs(nazev, false)) {
                m_pracufo->SetSelection(i);
                break;
            }
}

void PriznaniDialog::OnPsc(wxCommandEvent&) {
    // Nothing happens until five characters are typed, so a partial postcode does not refill the
    // lists; ChangeValue in fillControls sends no text event, so only typing gets here.
    const wxString text = m_pscCtrl->GetLineText(0);
    if (text.length() < 5) return;
    const int psc = leadingNumber(text);
    // The same postcode typed again keeps the current municipality, office and workplace.
    if (psc == m_psc) return;
    m_psc = psc;
    pscChanged();
}

void PriznaniDialog::OnCufo(wxCommandEvent&) {
    const int index = m_ufo->GetSelection();
    // The range check guards the positional match between m_ufo entries and m_ufa.
    if (index == wxNOT_FOUND || index >= static_cast<int>(m_ufa.size())) return;
    fillPracufo(m_ufa[index].ufo(), -1);
    if (m_pracufo->GetCount() > 0) m_pracufo->SetSelection(0);
}

void PriznaniDialog::OnCokecSelect(wxCommandEvent&) {
    OkecDialog dialog(this, m_okec);
    if (dialog.ShowModal() != wxID_OK) return;
    // A cancelled choice keeps the previous activity; OK with nothing selected gives Okec("", 0),
    // which empties the field and sets m_okec to 0.
    showOkec(dialog.selectedOkec());
}

void PriznaniDialog::OnZastTyp(wxCommandEvent&) { setZastTyp(m_zastTyp->GetSelection(), true); }

// Returns at the first missing value after kwDialogs::refuse has reported it on that field, so the
// user fixes one field at a time, in screen order.
bool PriznaniDialog::check() {
    auto empty = [](const wxTextCtrl* field) { return field->GetValue().empty(); };
    if (empty(m_jmeno)) return kwDialogs::refuse(this, m_jmeno, wxS("Jméno nemůže být prázdné"));
    if (empty(m_prijmeni))
        return kwDialogs::refuse(this, m_prijmeni, wxS("Příjmení nemůže být prázdné"));
    if (empty(m_ulice)) return kwDialogs::refuse(this, m_ulice, wxS("Ulice nemůže být prázdná"));
    if (m_obec->GetValue().empty())
        return kwDialogs::refuse(this, m_obec, wxS("Obec nemůže být prázdná"));
    // Either the e-mail or the data box identifier is enough.
    if (empty(m_email) && empty(m_idDats))
        return kwDialogs::refuse(this, m_email,
                                 wxS("Vyplňte buď email\nnebo identifikátor datové schránky"));
    // Every filing names the office it goes to.
    if (m_ufo->GetSelection() == wxNOT_FOUND)
        return kwDialogs::refuse(this, m_ufo, wxS("Vyberte finanční úřad"));
    // A missing activity opens the activity dialog at once, but check still fails, so the user has
    // to press OK again after choosing.
    if (m_okecCtrl->GetValue().empty()) {
        kwDialogs::info(this, wxS("Hlavní ekonomická činnost nemůže být prázdná"),
                        wxICON_EXCLAMATION);
        wxCommandEvent event;
        OnCokecSelect(event);
        return false;
    }
    // Fields of the type not selected are not checked.
    const int typ = m_zastTyp->GetSelection();
    if (typ == FYZICKA) {
        if (empty(m_zastJmeno))
            return kwDialogs::refuse(this, m_zastJmeno,
                                     wxS("Jméno podepisující osoby nemůže být prázdné"));
        if (empty(m_zastPrijmeni))
            return kwDialogs::refuse(this, m_zastPrijmeni,
                                     wxS("Příjmení podepisující osoby nemůže být prázdné"));
    } else if (typ == PRAVNICKA) {
        if (empty(m_zastNazev))
            return kwDialogs::refuse(this, m_zastNazev,
                                     wxS("Název právnické osoby nemůže být prázdný"));
        if (empty(m_oprJmeno))
            return kwDialogs::refuse(this, m_oprJmeno,
                                     wxS("Jméno oprávněné osoby nemůže být prázdné"));
        if (empty(m_oprPrijmeni))
            return kwDialogs::refuse(this, m_oprPrijmeni,
                                     wxS("Příjmení oprávněné osoby nemůže být prázdné"));
        if (empty(m_oprPostaveni))
            return kwDialogs::refuse(
                this, m_oprPostaveni,
                wxS("Vztah oprávněné osoby k právnické osobě nemůže být prázdný"));
    }
    return true;
}

// Office and workplace are turned back into codes through m_ufa and m_pracufoShown; a missing or
// out-of-range selection gives 0.
Priznani PriznaniDialog::fromFields() const {
    Priznani p;
    p.setJmeno(m_jmeno->GetValue());
    p.setPrijmeni(m_prijmeni->GetValue());
    p.setTitul(m_titul->GetValue());
    p.setUlice(m_ulice->GetValue());
    // A cleared house number is no number.
    p.setC_pop(leadingNumber(m_cPop->GetValue()));
    p.setC_orient(m_cOrient->GetValue());
    p.setNaz_obce(m_obec->GetValue());
    p.setPsc(m_pscCtrl->GetValue());
    // The country has no field and is always this fixed name.
    p.setStat(STAT);
    p.setDic(m_dic->GetValue());
    p.setEmail(m_email->GetValue());
    p.setId_dats(m_idDats->GetValue());
    p.setC_telef(m_telefon->GetValue());
    const int ufo = m_ufo->GetSelection();
    p.setC_ufo(ufo >= 0 && ufo < static_cast<int>(m_ufa.size()) ? m_ufa[ufo].ufo() : 0);
    const int pracufo = m_pracufo->GetSelection();
    p.setC_pracufo(pracufo >= 0 && pracufo < static_cast<int>(m_pracufoShown.size())
                       ? m_pracufa[m_pracufoShown[pracufo]].pracufo()
                       : 0);
    p.setC_okec(m_okec);
    p.setOpr_jmeno(m_oprJmeno->GetValue());
    p.setOpr_prijmeni(m_oprPrijmeni->GetValue());
    p.setOpr_postaveni(m_oprPostaveni->GetValue());
    p.setZast_dat_nar(m_zastDatNar->GetValue());
    p.setZast_ev_cislo(m_zastEvCislo->GetValue());
    p.setZast_ic(m_zastIc->GetValue());
    p.setZast_jmeno(m_zastJmeno->GetValue());
    p.setZast_nazev(m_zastNazev->GetValue());
    p.setZast_prijmeni(m_zastPrijmeni->GetValue());
    const int typ = m_zastTyp->GetSelection();
    // The type is stored as "F", "P" or empty, the same letters fillControls reads back.
    p.setZast_typ(typ == FYZICKA ? "F" : typ == PRAVNICKA ? "P" : "");
    const int kod = m_zastKod->GetSelection();
    // Only the code part is stored, such as "7b"; with no signing person the code is empty.
    p.setZast_kod(typ != ZADNA && kod != wxNOT_FOUND ? kodOf(m_zastKod->GetString(kod))
                                                     : wxString());
    return p;
}

void PriznaniDialog::OnOk(wxCommandEvent&) {
    if (!check()) return;
    // The dialog stays open when storing fails, so the entries are not lost.
    if (!DbModel::instance()->setPriznani(fromFields())) {
        kwDialogs::error(this, wxS("Nastavení přiznání se nepodařilo uložit do souboru firmy."));
        return;
    }
    kwDialogs::end(this, wxID_OK);
}

void PriznaniDialog::OnCancel(wxCommandEvent&) { kwDialogs::end(this, wxID_CANCEL); }
