// Fixture of the tests of invoices, their lines and payment methods: a firm of
// 2026 whose documents are written either on a raw connection before the model
// opens the file, or through the model once it is open.
#pragma once

#include "model/schema/DocumentFixture.h"

#include "kwSettings.h"

class FakturaFixture : public DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        // Seeded rate rows; extra rows would make the open reseed the table.
        sazba21 = rawInt("SELECT id FROM dphsazba WHERE sazba=21 AND rok=2025");
        sazba12 = rawInt("SELECT id FROM dphsazba WHERE sazba=12 AND rok=2025");
        sazba21z2019 = rawInt("SELECT id FROM dphsazba WHERE sazba=21 AND rok=2019");
        sazba15z2019 = rawInt("SELECT id FROM dphsazba WHERE sazba=15 AND rok=2019");
        kwSettings::instance()->setDatum(wxDateTime(15, wxDateTime::Jun, 2026));
        kwSettings::instance()->setSplatnost(14);
    }

    // Opens the file as at start-up and forgets what the open posted and logged.
    void openModel() {
        ASSERT_TRUE(model->openDatabase());
        model->fillData();
        sink->clear();
        TestLog::clear();
    }

    // The rows of the query as DocumentFixture::rawRows gives them, read with the
    // model's file closed; the model opens it again afterwards.
    wxString stored(const wxString& sql) {
        model->closeDatabase();
        const wxString rows = rawRows(sql);
        openModel();
        return rows;
    }

    // An issued (or received) VAT payer's invoice of 2026 in CZK, paid by transfer to
    // account 1, with texts that hold apostrophes.
    static Faktura faktura(int id, bool vydana = true, int typid = 1) {
        return Faktura(id, 0, wxS("Oprava střechy u O'Brienů"), 1210.0,
                       wxString::Format("FV%04d", id), "2026000001", "77", "0308", typid, 2, -1, 1,
                       1, vydana ? 1 : 4, 2026, vydana, true, wxDateTime(1, wxDateTime::Mar, 2026),
                       wxDateTime(2, wxDateTime::Mar, 2026), wxDateTime(3, wxDateTime::Mar, 2026),
                       wxDateTime(15, wxDateTime::Mar, 2026), -1, 1.0, 0);
    }

    // A line of an invoice (or, with fakturaid -1, of a receivable/liability).
    static FaPolozka polozka(int id, int fakturaid, int sazbaid, double dph, double celkem,
                             int zavpohid = -1) {
        return FaPolozka(id, wxS("Práce 'navíc'"), "hod", 1.0, celkem, sazbaid, dph, celkem, false,
                         fakturaid, zavpohid, -1, false);
    }

    int sazba21 = -1;
    int sazba12 = -1;
    int sazba21z2019 = -1;
    int sazba15z2019 = -1;
};
