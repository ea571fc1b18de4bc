/*
 * Builds the data the template tests share and helpers they use. SetUp adds to a fresh firm an
 * edited address 1, bank account 5, and customer 5 with its own address 2, and makes an empty
 * private folder. setPlatce switches the firm's VAT-payer flag. addInvoice then writes one invoice
 * whose line amounts depend on that flag, so call setPlatce first when a payer is wanted. tick and
 * spinTo set a control and dispatch the event a user's change would raise, so the dialog's
 * handlers run.
 */
#include "gui/template/TemplateTestSupport.h"

#include <wx/filename.h>

void TemplateTest::SetUp() {
    ModelTest::SetUp();
    createFirm();
    ASSERT_TRUE(
        model->editAdresa(Adresa(1, wxS("Dlouhá"), "5", "Praha", "11000", wxS("Česká republika"))));
    ASSERT_TRUE(model->addBanka(
        Banka(5, "KB", wxS("Účet"), "123456789", "0100", "CZ6508000000192000145399", "", 1)));
    // Kept equal to the id given to Banka above; addInvoice puts it on every invoice.
    m_bankaid = 5;
    ASSERT_TRUE(model->addAdresa(Adresa(2, wxS("Krátká"), "7", "Brno", "60200", wxS("ČR"))));
    ASSERT_TRUE(model->addKontakt(Kontakt(5, wxS("Odběratel s.r.o."), wxS("Odběratel s.r.o."),
                                          "87654321", "CZ87654321", "", false, 2)));
    // Matches the Kontakt id above and is the customer of every invoice addInvoice writes.
    m_kontaktid = 5;
    // CreateTempFileName makes an empty file under a unique name. Removing it and creating a
    // directory under that name yields a folder no other test shares, readable only by its owner
    // (0700).
    m_dir = wxFileName::CreateTempFileName(testDataDir() + "/tpl");
    wxRemoveFile(m_dir);
    wxFileName::Mkdir(m_dir, 0700, wxPATH_MKDIR_FULL);
}

void TemplateTest::setPlatce(bool platce) {
    Firma f = model->firma();
    ASSERT_TRUE(model->setFirma(Firma(f.nazev(), f.ic(), platce ? "CZ12345679" : "", f.registrace(),
                                      platce, false, f.telefon(), f.email(), f.www(), f.logo(),
                                      f.razitko(), f.adresaid())));
    // Refills the model after setFirma, so that isFirmaPlatce in addInvoice sees the new flag.
    model->fillData();
}

int TemplateTest::addInvoice(const std::vector<std::pair<wxString, double>>& lines, double celkem,
                             int id) {
    const bool platce = model->isFirmaPlatce();
    const wxDateTime day(15, wxDateTime::Mar, 2026);
    EXPECT_TRUE(
        model->addFaktura(Faktura(id, m_kontaktid, wxS("Zboží"), celkem, "FV2026/7", "2026000007",
                                  "", "0308", 1, 2, -1, m_bankaid, 1, -1, 2026, true, platce, day,
                                  day, day, day + wxDateSpan::Days(14), -1, 1.0, 0),
                          false));
    // A payer's lines take the id of the 21 % rate; a non-payer's take 0.
    const int sazbaid = platce ? model->getDphSazbaId(21) : 0;
    // Line ids start at id * 100, for example 700, 701 and so on for invoice 7, so invoices with
    // different ids get distinct line ids while each has fewer than 100 lines.
    int polozkaId = id * 100;
    for (const auto& [popis, total] : lines) {
        // The total includes VAT. For a payer, a line of 121 gives dph = 121 - 100 = 21 and a base
        // of 100; a non-payer's line has no VAT and a base equal to the total.
        const double dph = platce ? total - total / 1.21 : 0;
        EXPECT_TRUE(model->addFaPolozka(FaPolozka(polozkaId++, popis, "ks", 1, total - dph, sazbaid,
                                                  dph, total, true, id, -1, -1, false)));
    }
    return id;
}

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/spinctrl.h>

void tick(wxCheckBox* box, bool on) {
    // SetValue raises no event by itself, so the event is built and processed by hand.
    box->SetValue(on);
    wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
    event.SetEventObject(box);
    // Handlers that read the event's int get the same state as the box.
    event.SetInt(on);
    box->GetEventHandler()->ProcessEvent(event);
}

void spinTo(wxSpinCtrl* spin, int value) {
    spin->SetValue(value);
    wxSpinEvent event(wxEVT_SPINCTRL, spin->GetId());
    event.SetEventObject(spin);
    // Handlers that read the event's position get the new value, as after a user's spin.
    event.SetPosition(value);
    spin->GetEventHandler()->ProcessEvent(event);
}
