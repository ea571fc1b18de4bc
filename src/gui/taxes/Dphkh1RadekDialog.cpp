#include "gui/taxes/Dphkh1RadekDialog.h"

#include "gui/kwDialogs.h"
#include "gui/kwFormGrid.h"
#include "model/DbModel.h"
#include "model/Dphkh1Sestava.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/datectrl.h>
#include <wx/gbsizer.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>
#include <wx/wxsqlite3.h>

namespace {

const int ID_FIRST_FIELD = wxID_HIGHEST + 100;

wxString label(const wxString& section, const wxString& name) {
    static const std::map<wxString, wxString> labels = {
        {"c_evid_dd", wxS("Ev. číslo daňového dokladu")},
        {"dic_odb", wxS("DIČ odběratele")},
        {"dic_dod", wxS("DIČ dodavatele")},
        {"k_stat", wxS("Kód státu")},
        {"vatid_dod", wxS("DIČ dodavatele (bez kódu státu)")},
        {"vatid_odb", wxS("DIČ odběratele (bez kódu státu)")},
        {"jm_prijm_obch", wxS("Jméno, příjmení / obchodní jméno")},
        {"m_pobytu_sidlo", wxS("Místo pobytu / Sídlo")},
        {"d_narozeni", wxS("Datum narození")},
        {"duzp", wxS("DUZP")},
        {"dppd", wxS("DPPD")},
        {"dup", wxS("DUP")},
        {"kod_pred_pl", wxS("Kód předmětu plnění")},
        {"kod_rezim_pl", wxS("Kód režimu plnění")},
        {"zdph_44", wxS("Opravy u nedobytné pohledávky")},
        {"pomer", wxS("Použit poměr")},
        {"osv_plneni", wxS("Hodnota osvoboz. plnění")},
        {"zakl_dane1", wxS("Základ daně\npro základní sazbu")},
        {"zakl_dane2", wxS("Základ daně\npro 1. sníženou sazbu")},
        {"zakl_dane3", wxS("Základ daně\npro 2. sníženou sazbu")},
        {"dan1", wxS("Daň\npro základní sazbu")},
        {"dan2", wxS("Daň\npro 1. sníženou sazbu")},
        {"dan3", wxS("Daň\npro 2. sníženou sazbu")},
    };
    // A.1 has one base, the whole supply.
    if (section == "A1" && name == "zakl_dane1") return wxS("Základ daně");
    const auto it = labels.find(name);
    return it == labels.end() ? name : it->second;
}

} // namespace

Dphkh1RadekDialog::Dphkh1RadekDialog(wxWindow* parent, const Veta& veta, int year, bool newLayout)
    : wxDialog(parent, wxID_ANY, wxS("Upravit řádek ") + veta.name().Mid(4)), m_veta(veta),
      m_year(year), m_newLayout(newLayout) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxGridBagSizer(5, 5);
    // The fields in reading order: who, which document, when, how much, the codes. The row
    // number is the statement's business, not the user's.
    static const char* const ORDER[] = {
        "dic_odb",    "dic_dod",        "k_stat",       "vatid_dod",  "vatid_odb", "jm_prijm_obch",
        "d_narozeni", "m_pobytu_sidlo", "c_evid_dd",    "duzp",       "dppd",      "dup",
        "osv_plneni", "zakl_dane1",     "dan1",         "zakl_dane2", "dan2",      "zakl_dane3",
        "dan3",       "kod_pred_pl",    "kod_rezim_pl", "pomer",      "zdph_44"};
    const kwAtributArray atributy = m_veta.atributy();
    int row = 0;
    for (const char* name : ORDER)
        for (size_t i = 0; i < atributy.GetCount(); ++i)
            if (atributy[i].name() == name) addField(grid, row++, atributy[i]);
    grid->AddGrowableCol(1);
    sizer->Add(grid, 0, wxALL | wxEXPAND, 5);
    kwDialogs::addOkCancel(this, sizer);
    SetSizerAndFit(sizer);
    Bind(wxEVT_BUTTON, &Dphkh1RadekDialog::OnOk, this, wxID_OK);
}

void Dphkh1RadekDialog::addField(wxGridBagSizer* grid, int row, const Atribut& atribut) {
    Field f;
    f.name = atribut.name();
    const wxString section = m_veta.name().Mid(4);
    wxWindow* control = nullptr;
    const wxString value = atribut.value();
    if (f.name == "kod_pred_pl") {
        try {
            f.codes = DbModel::instance()->getDphDruhKpp();
        } catch (const wxSQLite3Exception&) {
            // The row's own code stays selectable; the list of others is missing.
            f.codes.Clear();
        }
        if (!value.empty() && f.codes.Index(value) == wxNOT_FOUND) f.codes.Add(value);
        f.choice = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, f.codes);
        f.choice->SetSelection(value.empty() ? (f.codes.IsEmpty() ? wxNOT_FOUND : 0)
                                             : f.codes.Index(value));
        control = f.choice;
    } else if (f.name == "zdph_44") {
        for (const char* code : {"N", "P", "A"})
            f.codes.Add(code);
        wxArrayString items;
        if (m_newLayout) {
            items.Add(wxS("N – nejedná se o opravu nedobytné pohledávky"));
            items.Add(section == "B2" ? wxS("P – jedná se o opravu podle § 74a ZDPH")
                                      : wxS("P – jedná se o opravu podle § 46 a násl. ZDPH"));
            items.Add(wxS("A – jedná se o opravu podle § 44 ZDPH ve znění do 31.3.2019"));
        } else {
            items.Add(wxS("N – nejedná se o opravu podle § 44 ZDPH"));
            items.Add(wxS("P – jedná se o opravu podle § 46 a násl. ZDPH"));
            items.Add(wxS("A – jedná se o opravu podle § 44 ZDPH"));
        }
        f.choice = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, items);
        const int at = f.codes.Index(value);
        f.choice->SetSelection(at == wxNOT_FOUND ? 0 : at);
        control = f.choice;
    } else if (f.name == "pomer") {
        f.check = new wxCheckBox(this, wxID_ANY, wxEmptyString);
        f.check->SetValue(value == "A");
        control = f.check;
    } else if (atribut.type() == ATRIBUT_DATUM) {
        const wxDateTime date = atribut.valueDatum();
        const bool optional = f.name == "d_narozeni";
        f.date = new wxDatePickerCtrl(
            this, wxID_ANY, date.IsValid() ? date : (optional ? wxDateTime() : wxDateTime::Today()),
            wxDefaultPosition, wxDefaultSize,
            wxDP_DROPDOWN | wxDP_SHOWCENTURY | (optional ? wxDP_ALLOWNONE : 0));
        control = f.date;
    } else if (atribut.type() == ATRIBUT_DOUBLE) {
        // Credit notes carry negative amounts and a rate may have none: both are kept.
        double& amount = m_amounts[f.name];
        amount = atribut.valueDouble();
        f.value = new ValueCtrl(this, ID_FIRST_FIELD + static_cast<int>(m_fields.size()),
                                wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_RIGHT,
                                ValueCtrl::validator(&amount, 2));
        f.value->showValue();
        control = f.value;
    } else {
        f.text = new wxTextCtrl(this, wxID_ANY, value);
        f.text->SetMaxLength(atribut.length());
        control = f.text;
    }
    control->SetName(f.name);
    grid->Add(new wxStaticText(this, wxID_ANY, label(section, f.name)), wxGBPosition(row, 0),
              wxDefaultSpan, wxALIGN_CENTER_VERTICAL);
    grid->Add(control, wxGBPosition(row, 1), wxDefaultSpan, wxEXPAND);
    m_fields.push_back(f);
}

Dphkh1RadekDialog::Field* Dphkh1RadekDialog::field(const wxString& name) {
    for (Field& f : m_fields)
        if (f.name == name) return &f;
    return nullptr;
}

void Dphkh1RadekDialog::calculateValues(int id) {
    const int index = id - ID_FIRST_FIELD;
    if (index < 0 || index >= static_cast<int>(m_fields.size())) return;
    Field& base = m_fields[index];
    if (!base.name.StartsWith("zakl_dane") || !base.value->readValue()) return;
    const wxString n = base.name.Right(1);
    Field* tax = field("dan" + n);
    if (!tax || !tax->value) return;
    long column = 0;
    n.ToLong(&column);
    m_amounts["dan" + n] =
        Dphkh1Sestava::dan(m_amounts[base.name], static_cast<int>(column), m_year);
    tax->value->showValue();
}

bool Dphkh1RadekDialog::validate() {
    const auto empty = [this](const char* name) {
        Field* f = field(name);
        return f && f->text && f->text->GetValue().Strip(wxString::both).empty();
    };
    const auto refuse = [this](const char* name, const wxString& text) {
        return kwDialogs::refuse(this, field(name)->text, text);
    };
    if (empty("dic_odb")) return refuse("dic_odb", wxS("DIČ odběratele nemůže být prázdné"));
    if (empty("dic_dod")) return refuse("dic_dod", wxS("DIČ dodavatele nemůže být prázdné"));
    if (m_veta.name() == "VetaA2") {
        if (empty("k_stat")) return refuse("k_stat", wxS("Kód státu nemůže být prázdný"));
        if (empty("vatid_dod"))
            return refuse("vatid_dod", wxS("DIČ dodavatele nemůže být prázdné"));
    }
    if (m_veta.name() == "VetaA3") {
        // The customer is named either by a VAT number or as a person with an address.
        if (!empty("k_stat") || !empty("vatid_odb")) {
            if (empty("k_stat")) return refuse("k_stat", wxS("Kód státu nemůže být prázdný"));
            if (empty("vatid_odb"))
                return refuse("vatid_odb", wxS("DIČ odběratele nemůže být prázdné"));
        } else {
            if (empty("jm_prijm_obch"))
                return refuse("jm_prijm_obch",
                              wxS("Zadejte DIČ odběratele, nebo jeho jméno a místo pobytu"));
            if (empty("m_pobytu_sidlo"))
                return refuse("m_pobytu_sidlo", wxS("Místo pobytu / sídlo nemůže být prázdné"));
        }
    }
    if (empty("c_evid_dd"))
        return refuse("c_evid_dd", wxS("Ev. číslo daňového dokladu nemůže být prázdné"));
    for (Field& f : m_fields)
        if (f.value && !f.value->readValue())
            return kwDialogs::refuse(this, f.value, wxS("Zadejte platnou částku."));
    return true;
}

void Dphkh1RadekDialog::store() {
    const bool byVatId = m_veta.name() == "VetaA3" && field("k_stat") &&
                         !field("k_stat")->text->GetValue().Strip(wxString::both).empty();
    for (Field& f : m_fields) {
        if (m_veta.name() == "VetaA3") {
            const bool personField =
                f.name == "jm_prijm_obch" || f.name == "m_pobytu_sidlo" || f.name == "d_narozeni";
            const bool vatField = f.name == "k_stat" || f.name == "vatid_odb";
            if ((byVatId && personField) || (!byVatId && vatField)) {
                m_veta.clearAtributValue(f.name);
                continue;
            }
        }
        if (f.text) {
            const wxString text = f.text->GetValue().Strip(wxString::both);
            if (text.empty())
                m_veta.clearAtributValue(f.name);
            else
                m_veta.setAtributValue(f.name, text);
        } else if (f.value) {
            m_veta.setAtributValue(f.name, m_amounts[f.name]);
        } else if (f.date) {
            const wxDateTime date = f.date->GetValue();
            if (date.IsValid())
                m_veta.setAtributValue(f.name, date);
            else
                m_veta.clearAtributValue(f.name);
        } else if (f.choice) {
            const int at = f.choice->GetSelection();
            m_veta.setAtributValue(f.name, at == wxNOT_FOUND ? wxString() : f.codes[at]);
        } else if (f.check) {
            m_veta.setAtributValue(f.name, wxString(f.check->GetValue() ? "A" : "N"));
        }
    }
}

void Dphkh1RadekDialog::OnOk(wxCommandEvent&) {
    if (!validate()) return;
    store();
    kwDialogs::end(this, wxID_OK);
}
