/*
 * Sets up the bank book on the journal list base: a column list that adds the statement number,
 * the change code CHANGE_BANKA, the tools, and commands that preview the book and open the list of
 * bank accounts. Rows come from the model's bank view, and filtering goes through BankaFilter.
 */
#include "gui/pages/BankaPage.h"

#include "gui/dialogs/BankyDialog.h"
#include "gui/filters/BankaFilter.h"
#include "gui/prints/BankaKnihaPrint.h"
#include "gui/prints/kwPrintCommands.h"

BankaPage::BankaPage(wxWindow* parent)
    : kwDenikListPage(parent, NAV_BANKA, BankaFilter::defaultFilters(),
                      {DATUM, DOKLAD, KOD, VYPIS, TYP, POPIS, CASTKA}, false, true) {
    // The -1 in the tool list holds the place where the journal page puts its payment tool. The 5
    // is the index of POPIS in this page's columns, as POPIS_COLUMN is in the journal's.
    createPage({CHANGE_BANKA},
               {ID_BANKAPAGE_PRIJEM, ID_BANKAPAGE_VYDAJ, -1, ID_BANKAPAGE_EDIT, ID_BANKAPAGE_COPY,
                ID_BANKAPAGE_DELETE, ID_BANKAPAGE_PRINTDOKLAD, ID_BANKAPAGE_PRINT,
                ID_BANKAPAGE_EXPORT, ID_BANKAPAGE_SEZNAM, ID_BANKAPAGE_LIST, ID_BANKAPAGE_FILTER,
                ID_BANKAPAGE_FILTER_CLEAR},
               wxS("bankovní knihu"), wxS("Seznam bankovních účtů"), 5);
    kwPrintCommands::bind(this, ID_BANKAPAGE_PRINT, wxS("bankovní kniha"), [this] {
        BankaKnihaPrint print(this);
        print.Preview();
    });
    Bind(
        wxEVT_MENU,
        [this](wxCommandEvent&) {
            // The list is opened with false, unlike the picker in kwUcetPole that passes true.
            // Nothing is read back from it here.
            BankyDialog dialog(this, false);
            dialog.ShowModal();
        },
        ID_BANKAPAGE_SEZNAM);
}

kwDenikViewArray BankaPage::query() const { return DbModel::instance()->denikviewBanka(); }

std::unique_ptr<kwFilterDialog> BankaPage::filterDialog(const kwFilterArray& criteria) {
    return std::make_unique<BankaFilter>(this, criteria);
}
