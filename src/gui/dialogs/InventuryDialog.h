// The stocktakings of the current year: to add, edit and delete them and to export the list
// as a CSV file. Every command writes at once; OK and Cancel only close the list.
#pragma once

#include "gui/kwRecordListDialog.h"
#include "model/StockRecords.h"

// The list and its tools; the context-menu entries share the tools' ids.
enum InventuryDialogId {
    ID_INVENTURY_LIST = 6193,
    ID_INVENTURA_ADD = 6194,
    ID_INVENTURA_EDIT = 6195,
    ID_INVENTURA_DELETE = 6196,
    ID_INVENTURA_PRINT = 6197,
    ID_INVENTURY_PRINT = 6198,
    ID_INVENTURY_EXPORT = 6199,
};

class InventuryDialog : public kwRecordListDialog {
public:
    InventuryDialog();
    explicit InventuryDialog(wxWindow* parent);

    // Writes the listed stocktakings as CSV: a header line, then one line per stocktaking
    // with its moment, number, texts and the sums of its recorded and counted quantities
    // (decimal separator of the locale). False when the file could not be written.
    bool exportCsv(const wxString& path) const;
    // The export to the file the user chose: ".csv" is added to a name without extension,
    // and a file that cannot be written is reported.
    void exportTo(wxString path);

    void OnAddInventura(wxCommandEvent& event);
    void OnEditInventura(wxCommandEvent& event);
    void OnDeleteInventura(wxCommandEvent& event);
    // Previews the selected stocktaking's sheet / the book of the year's stocktakings.
    void OnPrintInventura(wxCommandEvent& event);
    void OnPrintInventury(wxCommandEvent& event);
    void OnExportInventury(wxCommandEvent& event);

protected:
    std::vector<long> fillRows() override;
    void editSelected() override;

private:
    kwInventuraArray m_inventury;

    wxDECLARE_DYNAMIC_CLASS(InventuryDialog);
    wxDECLARE_EVENT_TABLE();
};
