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
    void activateRow() override { editSelected(); }

    // Binds the record commands to their ids.
    void bindCommands();

private:
    void addZavPoh();
    void editSelected();
    void copySelected();
    void deleteSelected();
    void paySelected();
    void showPayments();
    // The selected record in a preview, from which it prints.
    void printSelected();

    bool m_zavazek;
};
