// What the issued-invoice, received-invoice, receivable and liability pages share: rows of
// documents with their amount to pay, coloured while unpaid, the pay and payments tools that
// follow the selected document, the delete question and the export of the page's book.
// View is the list's row array (kwFakturaViewArray, kwZavPohViewArray), Records the full
// records the export writes (kwFakturaArray, kwZavPohArray).
#pragma once

#include "gui/pages/kwListPage.h"
#include "gui/prints/kwPrintCommands.h"
#include "kwArt.h"
#include "kwutils.h"
#include "model/DbModel.h"

#include <wx/menu.h>

template <class View, class Records> class kwDokladListPage : public kwListPage {
public:
    // The columns, left to right; criterion i tests column i.
    enum DColumn { DOKLAD, POPIS, PROTISTRANA, VYSTAVENI, SPLATNOST, CELKEM, UHRADIT, COLUMNS };

    size_t rowCount() const override { return m_rows.GetCount(); }

    wxString getItemText(long row, long column) const override {
        if (row < 0 || row >= static_cast<long>(m_rows.GetCount())) return wxEmptyString;
        const auto& r = m_rows[row];
        switch (column) {
        case DOKLAD:
            return r.cislo();
        case POPIS:
            return r.popis();
        case PROTISTRANA:
            return r.protistrana();
        case VYSTAVENI:
            return r.vystaveni().FormatDate();
        case SPLATNOST:
            return r.splatnost().FormatDate();
        case CELKEM:
            return number(r.celkem(), 2);
        case UHRADIT:
            return zbyvaText(r.celkem(), r.kUhrade(), r.uhrazeno());
        }
        return wxEmptyString;
    }

    wxListItemAttr* getItemAttr(long row) const override {
        if (row < 0 || row >= static_cast<long>(m_rows.GetCount())) return nullptr;
        const auto& r = m_rows[row];
        return dokladAttr(r.kUhrade(), r.uhrazeno(), r.splatnost());
    }

    // The model's sort key of a column: the same number; 0 outside the columns.
    static DbModel::FZPSort columnToSort(int column) {
        return DbModel::FZPSort(column >= 0 && column < COLUMNS ? column : 0);
    }

    // The export's content: every document of the year in number order, with the currency.
    wxString csv() const {
        DbModel* model = DbModel::instance();
        wxString text =
            csvLine({wxS("Doklad"), wxS("Popis"), m_texts.protistrana, m_texts.vystaveni,
                     m_texts.splatnost, wxS("Celkem"), wxS("Uhradit"), wxS("Měna")},
                    false);
        const Records records = this->records();
        for (size_t i = 0; i < records.GetCount(); ++i) {
            const auto& d = records[i];
            text += csvLine(
                {kwutils::enquotes(d.cislo(), CSV_SEPARATOR),
                 kwutils::enquotes(d.popis(), CSV_SEPARATOR),
                 kwutils::enquotes(model->getKontakt(d.protistranaid()).jmeno(), CSV_SEPARATOR),
                 kwutils::csvCell(d.vystaveni().FormatDate(), CSV_SEPARATOR, kwutils::CsvCell::OWN),
                 kwutils::csvCell(d.splatnost().FormatDate(), CSV_SEPARATOR, kwutils::CsvCell::OWN),
                 kwutils::csvNumber(d.celkem(), 2, CSV_SEPARATOR),
                 kwutils::csvNumber(
                     DbModel::nedoplatek(d.celkem(), model->kUhrade(d), uhrazeno(d.id())), 2,
                     CSV_SEPARATOR),
                 kwutils::enquotes(model->zkratkaMena(d.menaid()), CSV_SEPARATOR)},
                false);
        }
        return text;
    }

    // The page's own texts and ids.
    struct Texts {
        wxString protistrana, vystaveni, splatnost;               // column headers
        wxString nova, upravit, kopirovat, smazat, uhradit, tisk; // menu entries
        wxString email;  // an extra row entry after printing; empty for none
        wxString otazka; // the delete question's format: description, then number
        wxString kniha;  // the book in the print and export tooltips ("knihu faktur")
        wxString doklad; // the document as the failure messages begin ("Fakturu")
    };
    // pdf and email are -1 on the pages without them.
    struct Ids {
        int add, edit, copy, del, pay, payments, printDoc, pdf, email;
        int printBook, exportCsv, list, filter, filterClear;
    };

protected:
    kwDokladListPage(wxWindow* parent, NAVIGATION navigation, const kwFilterArray& criteria,
                     const Texts& texts, const Ids& ids)
        : kwListPage(parent, navigation, criteria), m_texts(texts), m_ids(ids) {}

    // The page's rows and records as the model gives them, and the document's payments.
    virtual View query() const = 0;
    virtual Records records() const = 0;
    virtual double uhrazeno(int id) const = 0;
    virtual bool hasPayments(int id) const = 0;
    virtual void sortView(View& rows, DbModel::FZPSort key, bool ascending) const = 0;

    // The page's own dialogs and model calls behind the record commands.
    virtual void addDoklad() = 0;
    // Opens the document's dialog: mode 1 edits it, 2 edits a fresh copy. The dialog's
    // modal result.
    virtual int openDoklad(int id, int mode) = 0;
    // The copy's id, or -1 when none was made.
    virtual int copyDoklad(int id) = 0;
    // False when the document stays.
    virtual bool deleteDoklad(int id) = 0;
    virtual void payDoklad(int id) = 0;
    virtual void showDokladPayments(int id) = 0;
    virtual void printSelected(kwPrintCommands::Command command) = 0;
    // Only the pages with an e-mail id send.
    virtual void emailSelected() {}

    void activateRow() override { editSelected(); }

    // Binds the record commands to their ids.
    void bindCommands() {
        const Ids& i = m_ids;
        this->Bind(
            wxEVT_MENU, [this](wxCommandEvent&) { addDoklad(); }, i.add);
        this->Bind(
            wxEVT_MENU, [this](wxCommandEvent&) { editSelected(); }, i.edit);
        this->Bind(
            wxEVT_MENU, [this](wxCommandEvent&) { copySelected(); }, i.copy);
        this->Bind(
            wxEVT_MENU, [this](wxCommandEvent&) { deleteSelected(); }, i.del);
        this->Bind(
            wxEVT_MENU,
            [this](wxCommandEvent&) { withSelected([this](int id) { payDoklad(id); }); }, i.pay);
        this->Bind(
            wxEVT_MENU,
            [this](wxCommandEvent&) { withSelected([this](int id) { showDokladPayments(id); }); },
            i.payments);
        this->Bind(
            wxEVT_MENU, [this](wxCommandEvent&) { printSelected(kwPrintCommands::NAHLED); },
            i.printDoc);
        if (i.pdf >= 0)
            this->Bind(
                wxEVT_MENU, [this](wxCommandEvent&) { printSelected(kwPrintCommands::PDF); },
                i.pdf);
        if (i.email >= 0)
            this->Bind(
                wxEVT_MENU, [this](wxCommandEvent&) { emailSelected(); }, i.email);
    }

    template <class F> void withSelected(F f) {
        const int id = selectedId();
        if (id >= 0) f(id);
    }
    void editSelected() {
        withSelected([this](int id) { openDoklad(id, 1); });
    }
    void copySelected() {
        if (!hasSelection()) return;
        const auto row = m_rows[selectedRow()];
        copyRecord([this, id = row.id()] { return copyDoklad(id); },
                   failure(row.cislo(), wxS("zkopírovat")),
                   [this](int kopie) { return openDoklad(kopie, 2); });
    }
    // Asks with the selected row's description and number, then deletes on OK.
    void deleteSelected() {
        if (!hasSelection()) return;
        const auto row = m_rows[selectedRow()];
        if (!askDelete(m_texts.otazka, row.popis(), row.cislo())) return;
        write([this, id = row.id()] { return deleteDoklad(id); },
              failure(row.cislo(), wxS("smazat")));
    }
    // "Fakturu FV1 se nepodařilo smazat."
    wxString failure(const wxString& cislo, const wxString& sloveso) const {
        return wxString::Format(wxS("%s %s se nepodařilo %s."), m_texts.doklad, cislo, sloveso);
    }

    // Builds the toolbar and the list, and binds the export.
    void createPage(int changeCode) {
        const Ids& i = m_ids;
        Layout layout;
        layout.codes = {changeCode};
        layout.listId = i.list;
        layout.filterId = i.filter;
        layout.filterClearId = i.filterClear;
        layout.tools = {{i.add, kwArt::xpm(kwArt::ADD), m_texts.nova},
                        {i.edit, kwArt::xpm(kwArt::EDIT), m_texts.upravit},
                        {i.copy, kwArt::xpm(kwArt::COPY), m_texts.kopirovat},
                        {i.del, kwArt::xpm(kwArt::DELETE), m_texts.smazat},
                        separator(),
                        {i.pay, kwArt::xpm(kwArt::UHRADA), m_texts.uhradit},
                        {i.payments, kwArt::xpm(kwArt::PAGE_SEZNAM), wxS("Zobrazit úhrady")},
                        separator(),
                        {i.printDoc, kwArt::xpm(kwArt::PRINTDOC), m_texts.tisk}};
        layout.rowTools = {i.edit, i.copy, i.del, i.printDoc};
        if (i.pdf >= 0) {
            layout.tools.push_back({i.pdf, kwArt::xpm(kwArt::PDF), wxS("Uložit fakturu jako pdf")});
            layout.rowTools.push_back(i.pdf);
        }
        if (i.email >= 0) {
            layout.tools.push_back({i.email, kwArt::xpm(kwArt::EMAIL), m_texts.email});
            layout.rowTools.push_back(i.email);
        }
        const std::vector<Tool> rest = {
            separator(),
            {i.printBook, kwArt::xpm(kwArt::PAGE_PRINT), wxS("Vytisknout ") + m_texts.kniha},
            {i.exportCsv, kwArt::xpm(kwArt::PAGE_CSV), wxS("Exportovat ") + m_texts.kniha},
            separator(),
            {i.filter, kwArt::xpm(kwArt::PAGE_FILTER), wxS("Filtrovat"), true},
            {i.filterClear, kwArt::xpm(kwArt::PAGE_FILTER_CLEAR), wxS("Zrušit filtr")}};
        layout.tools.insert(layout.tools.end(), rest.begin(), rest.end());
        layout.columns = columns();
        layout.resizeColumn = POPIS;
        layout.listTools = {i.printBook, i.exportCsv};
        layout.selectFirstRow = true;
        create(layout);
        this->Bind(
            wxEVT_MENU,
            [this](wxCommandEvent&) {
                exportCsv(wxS("Exportovat ") + m_texts.kniha + wxS(" do"),
                          [this] { return csv(); });
            },
            i.exportCsv);
    }

    std::vector<Column> columns() const {
        return {{wxS("Doklad")},
                {wxS("Popis")},
                {m_texts.protistrana},
                {m_texts.vystaveni},
                {m_texts.splatnost},
                {wxS("Celkem"), wxLIST_FORMAT_RIGHT},
                {wxS("Uhradit"), wxLIST_FORMAT_RIGHT}};
    }

    // The selected document is paid within half a haléř, or overpaid.
    bool selectedPaid() const {
        if (!hasSelection()) return true;
        const auto& r = m_rows[selectedRow()];
        return DbModel::isUhrazeno(r.kUhrade(), r.uhrazeno());
    }
    int selectedId() const { return hasSelection() ? m_rows[selectedRow()].id() : -1; }

    void getData() override {
        filterRows(m_rows, query(), [this](const auto& r) {
            return m_criteria[0].matchFilter(r.cislo()) && m_criteria[1].matchFilter(r.popis()) &&
                   m_criteria[2].matchFilter(r.protistrana()) &&
                   m_criteria[3].matchFilter(r.vystaveni()) &&
                   m_criteria[4].matchFilter(r.splatnost()) &&
                   m_criteria[5].matchFilter(r.celkem()) &&
                   m_criteria[6].matchFilter(
                       DbModel::nedoplatek(r.celkem(), r.kUhrade(), r.uhrazeno()));
        });
    }
    void sortRows(int column, bool ascending) override {
        sortView(m_rows, columnToSort(column), ascending);
    }

    void enableTools() override {
        kwListPage::enableTools();
        enableTool(m_ids.pay, hasSelection() && !selectedPaid());
        enableTool(m_ids.payments, hasSelection() && hasPayments(selectedId()));
    }
    // A payment or its deletion reloads the list: the selected document's tools follow it.
    void afterReload(bool hasRows) override {
        if (hasRows)
            enableTools();
        else {
            enableTool(m_ids.pay, false);
            enableTool(m_ids.payments, false);
        }
    }

    void fillMenu(wxMenu& menu, bool rowSelected) override {
        addMenuItem(menu, m_ids.add, m_texts.nova);
        if (!rowSelected) return;
        menu.AppendSeparator();
        addMenuItem(menu, m_ids.edit, m_texts.upravit);
        addMenuItem(menu, m_ids.copy, m_texts.kopirovat);
        addMenuItem(menu, m_ids.del, m_texts.smazat);
        if (!selectedPaid()) {
            menu.AppendSeparator();
            addMenuItem(menu, m_ids.pay, m_texts.uhradit);
        }
        if (hasPayments(selectedId())) {
            menu.AppendSeparator();
            addMenuItem(menu, m_ids.payments, wxS("Zobrazit úhrady"));
        }
        menu.AppendSeparator();
        addMenuItem(menu, m_ids.printDoc, m_texts.tisk);
        if (!m_texts.email.empty()) addMenuItem(menu, m_ids.email, m_texts.email);
    }

    Texts m_texts;
    Ids m_ids;
    View m_rows;
};
