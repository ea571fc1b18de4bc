// A firm of a real business's size for the benchmarks, in a temporary HOME:
// the journal, issued and received invoices with lines and partial payments,
// receivables and liabilities, contacts, stock items with movements over two
// years, assets with their depreciation and a trip log.
#pragma once

#include <wx/string.h>

class DbModel;

struct BenchFirmSize {
    int entries = 100000;
    int invoices = 20000;
    int zavpoh = 20000;
    int contacts = 500;
    int items = 1000;
    int movements = 10000;
    int assets = 1000;
    int trips = 5000;

    // The sizes of the firm scaled to the number of invoices.
    static BenchFirmSize forInvoices(int invoices);
};

class BenchFirm {
public:
    // Sets HOME to a new temporary folder: call before the toolkit starts.
    BenchFirm();
    ~BenchFirm();
    BenchFirm(const BenchFirm&) = delete;
    BenchFirm& operator=(const BenchFirm&) = delete;

    // Creates the firm file through the model (left closed) and fills it; false on failure.
    bool create(DbModel& model, const wxString& dbname, const BenchFirmSize& size);
    wxString path() const { return m_path; }

private:
    void fill(const BenchFirmSize& size);

    wxString m_home;
    wxString m_path;
};
