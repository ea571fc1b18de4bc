// What the issued-invoice and received-invoice pages share: the invoice dialogs for new,
// edited and copied invoices, deleting, paying and the list of an invoice's payments.
#pragma once

#include "gui/pages/kwDokladListPage.h"

class kwFakturaListPage : public kwDokladListPage<kwFakturaViewArray, kwFakturaArray> {
protected:
    kwFakturaListPage(wxWindow* parent, NAVIGATION navigation, const kwFilterArray& criteria,
                      const Texts& texts, const Ids& ids, bool vydana);

    kwFakturaViewArray query() const override;
    kwFakturaArray records() const override;
    double uhrazeno(int id) const override;
    bool hasPayments(int id) const override;
    void sortView(kwFakturaViewArray& rows, DbModel::FZPSort key, bool ascending) const override;
    // Asks for the invoice type first.
    void addDoklad() override;
    int openDoklad(int id, int mode) override;
    int copyDoklad(int id) override;
    bool deleteDoklad(int id) override;
    void payDoklad(int id) override;
    void showDokladPayments(int id) override;
    // The selected invoice in the layout the user picks (built-in or a template):
    // preview (printing from it) or PDF.
    void printSelected(kwPrintCommands::Command command) override;
    // The selected invoice by e-mail, as a PDF in the layout the user picks.
    void emailSelected() override;

private:
    bool m_vydana;
};
