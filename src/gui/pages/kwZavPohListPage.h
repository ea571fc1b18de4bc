// What the receivable and liability pages share: the document dialog for new,
// edited and copied documents, deleting, paying and the list of a document's payments.
#pragma once

#include "gui/pages/kwDokladListPage.h"

class kwZavPohListPage : public kwDokladListPage<kwZavPohViewArray, kwZavPohArray> {
protected:
    kwZavPohListPage(wxWindow* parent, NAVIGATION navigation, const kwFilterArray& criteria,
                     const Texts& texts, const Ids& ids, bool zavazek);

    kwZavPohViewArray query() const override;
    kwZavPohArray records() const override;
    double uhrazeno(int id) const override;
    bool hasPayments(int id) const override;
    void sortView(kwZavPohViewArray& rows, DbModel::FZPSort key, bool ascending) const override;
    void addDoklad() override;
    int openDoklad(int id, int mode) override;
    int copyDoklad(int id) override;
    bool deleteDoklad(int id) override;
    void payDoklad(int id) override;
    void showDokladPayments(int id) override;
    // The selected record in a preview, from which it prints.
    void printSelected(kwPrintCommands::Command command) override;

private:
    bool m_zavazek;
};
