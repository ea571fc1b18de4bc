// What the issued-invoice and received-invoice pages share: the invoice dialogs for new,
// edited and copied invoices, deleting, paying and the list of an invoice's payments.
#pragma once

#include "gui/pages/kwDokladListPage.h"
#include "gui/prints/kwPrintCommands.h"

class kwFakturaListPage : public kwDokladListPage<kwFakturaViewArray, kwFakturaArray> {
protected:
    kwFakturaListPage(wxWindow* parent, NAVIGATION navigation, const kwFilterArray& criteria,
                      const Texts& texts, const Ids& ids, bool vydana);

    kwFakturaViewArray query() const override;
    kwFakturaArray records() const override;
    double uhrazeno(int id) const override;
    bool hasPayments(int id) const override;
    void sortView(kwFakturaViewArray& rows, DbModel::FZPSort key, bool ascending) const override;
    void activateRow() override { editSelected(); }

    // Binds the record commands to their ids.
    void bindCommands();

private:
    // Asks for the invoice type first.
    void addFaktura();
    void editSelected();
    void copySelected();
    void deleteSelected();
    void paySelected();
    void showPayments();
    // The selected invoice in the layout the user picks (built-in or a template):
    // preview (printing from it) or PDF.
    void printSelected(kwPrintCommands::Command command);
    // The selected invoice by e-mail, as a PDF in the layout the user picks.
    void emailSelected();

    bool m_vydana;
};
