/*
 * Sets up the journal list page for entries booked to a cash register. The base class gets the
 * default filters and the column set, createPage gets CHANGE_POKLADNA, the command ids, the book's
 * name and the title of the register list, and query supplies the rows from the model's cash view.
 * The constructor then binds the book print and the register-list dialog.
 */
#include "gui/pages/PokladnaPage.h"

#include "gui/dialogs/PokladnyDialog.h"
#include "gui/filters/PokladnaFilter.h"
#include "gui/prints/PokladniKnihaPrint.h"
#include "gui/prints/kwPrintCommands.h"

PokladnaPage::PokladnaPage(wxWindow* parent)
    : kwDenikListPage(parent, NAV_POKLADNA, PokladnaFilter::defaultFilters(),
                      {DATUM, DOKLAD, KOD, TYP, POPIS, CASTKA}, true, false) {
    createPage({CHANGE_POKLADNA},
               {ID_POKLADNAPAGE_PRIJEM, ID_POKLADNAPAGE_VYDAJ, -1, ID_POKLADNAPAGE_EDIT,
                ID_POKLADNAPAGE_COPY, ID_POKLADNAPAGE_DELETE, ID_POKLADNAPAGE_PRINTDOKLAD,
                ID_POKLADNAPAGE_PRINT, ID_POKLADNAPAGE_EXPORT, ID_POKLADNAPAGE_SEZNAM,
                ID_POKLADNAPAGE_LIST, ID_POKLADNAPAGE_FILTER, ID_POKLADNAPAGE_FILTER_CLEAR},
               wxS("pokladní knihu"), wxS("Seznam pokladen"), 4);
    kwPrintCommands::bind(this, ID_POKLADNAPAGE_PRINT, wxS("pokladní kniha"), [this] {
        PokladniKnihaPrint print(this);
        print.Preview();
    });
    Bind(
        wxEVT_MENU,
        [this](wxCommandEvent&) {
            // The register list opens with false as its second argument.
            PokladnyDialog dialog(this, false);
            dialog.ShowModal();
        },
        ID_POKLADNAPAGE_SEZNAM);
}

kwDenikViewArray PokladnaPage::query() const { return DbModel::instance()->denikviewPokladna(); }

std::unique_ptr<kwFilterDialog> PokladnaPage::filterDialog(const kwFilterArray& criteria) {
    return std::make_unique<PokladnaFilter>(this, criteria);
}
