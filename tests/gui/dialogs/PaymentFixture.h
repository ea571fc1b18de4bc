// What the tests of the payment dialogs share: a firm of 2026 with the application date of
// 15 June, documents to pay, their lines and the rates of the euro, and the driving of the
// payment dialog's controls.
#pragma once

#include "model/ModelTest.h"

#include "gui/ValueCtrl.h"
#include "gui/dialogs/UhradaDialog.h"
#include "kwSettings.h"
#include "support/UiDriver.h"

#include <wx/choice.h>
#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/numformatter.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cmath>
#include <vector>

class PaymentFixture : public ModelTest {
protected:
    static constexpr int EUR = 2;
    static constexpr int HOTOVE = 1;
    static constexpr int PREVODEM = 2;

    void SetUp() override {
        ModelTest::SetUp();
        createFirm(2026);
        savedDatum = kwSettings::instance()->datum();
        kwSettings::instance()->setDatum(wxDateTime(15, wxDateTime::Jun, 2026));
        // Only the rates a test stores itself.
        ASSERT_TRUE(model->tryExecuteUpdate("DELETE FROM kurz"));
        sink->clear();
        TestLog::clear();
    }

    void TearDown() override {
        kwSettings::instance()->setDatum(savedDatum);
        ModelTest::TearDown();
    }

    // The documents' common shape: VAT payer's or not, paid in cash (method 1, register
    // POK1) or by transfer (method 2, account BU1).
    struct Doklad {
        wxString cislo;
        double celkem;
        bool platce = true;
        int uhradaid = HOTOVE;
        int menaid = 1;
        int pausal = 0;
        int obdobirok = 2026;
        wxDateTime vystaveni = wxDateTime(2, wxDateTime::Mar, 2026);
    };

    int addFaktura(const Doklad& d, bool vydana) {
        const int id = model->getLastId("faktura");
        EXPECT_TRUE(model->addFaktura(
            Faktura(id, 0, wxS("Oprava střechy"), d.celkem, d.cislo, "2026000001", "", "", 1,
                    d.uhradaid, 1, 1, d.menaid, vydana ? 1 : 4, d.obdobirok, vydana, d.platce,
                    d.vystaveni, d.vystaveni, d.vystaveni, d.vystaveni + wxDateSpan::Days(14), -1,
                    1.0, d.pausal),
            false));
        sink->clear();
        return id;
    }

    int addZavPoh(const Doklad& d, bool zavazek) {
        const int id = model->getLastId("zavpoh");
        EXPECT_TRUE(model->addZavPoh(
            ZavPoh(id, 0, wxS("Nájem"), d.celkem, d.cislo, "2026000002", d.uhradaid, 1, 1, d.menaid,
                   zavazek ? 4 : 1, d.obdobirok, zavazek, d.platce, d.vystaveni, d.vystaveni,
                   d.vystaveni, d.vystaveni + wxDateSpan::Days(14), -1, 1.0, d.pausal),
            false));
        sink->clear();
        return id;
    }

    // A line carrying the VAT of the document; fakturaid or zavpohid -1.
    void addLine(int fakturaid, int zavpohid, double dph, double celkem) {
        EXPECT_TRUE(model->addFaPolozka(FaPolozka(model->getLastId("fapolozka"), wxS("Práce"), "ks",
                                                  1.0, celkem, 0, dph, celkem, false, fakturaid,
                                                  zavpohid, -1, false)));
    }

    void addKurz(const wxDateTime& datum, double hodnota, const wxString& kod = "EUR") {
        ASSERT_TRUE(model->addKurz(Kurz(model->getLastId("kurz"), datum, hodnota, kod, false)));
    }

    // The journal entries that paid the document, in the order they were written.
    static kwDenikArray inOrder(kwDenikArray rows) {
        rows.Sort([](Denik** a, Denik** b) { return (*a)->id() - (*b)->id(); });
        return rows;
    }
    kwDenikArray paidFaktura(int id) { return inOrder(model->denikUhradForFaktura(id)); }
    kwDenikArray paidZavPoh(int id) { return inOrder(model->denikUhradForZavpoh(id)); }

    template <class T> static T* byId(wxWindow& dialog, int id) {
        auto* window = dynamic_cast<T*>(dialog.FindWindow(id));
        EXPECT_NE(window, nullptr) << id;
        return window;
    }
    template <class T> static T* byName(wxWindow& dialog, const char* name) {
        auto* window = dynamic_cast<T*>(dialog.FindWindow(name));
        EXPECT_NE(window, nullptr) << name;
        return window;
    }
    static wxTextCtrl* nazev(wxWindow& dialog) { return byName<wxTextCtrl>(dialog, "nazev"); }
    static wxSpinCtrl* vypis(wxWindow& dialog) { return byName<wxSpinCtrl>(dialog, "vypis"); }
    static wxString label(wxWindow& dialog, const char* name) {
        auto* text = byName<wxStaticText>(dialog, name);
        return text ? text->GetLabel() : wxString();
    }

    static void zauctovat(wxDialog& dialog, int index) {
        auto* choice = byId<wxChoice>(dialog, ID_UH_ZAUCTOVAT);
        choice->SetSelection(index);
        wxCommandEvent event(wxEVT_CHOICE, ID_UH_ZAUCTOVAT);
        event.SetInt(index);
        event.SetEventObject(choice);
        dialog.GetEventHandler()->ProcessEvent(event);
    }
    // Types the number into the field as the user does, ending with a key release.
    static void type(wxDialog& dialog, int id, double value, int precision = 2) {
        auto* field = byId<ValueCtrl>(dialog, id);
        field->ChangeValue(wxNumberFormatter::ToString(value, precision,
                                                       wxNumberFormatter::Style_WithThousandsSep));
        wxKeyEvent event(wxEVT_KEY_UP);
        event.SetId(id);
        event.SetEventObject(field);
        field->GetEventHandler()->ProcessEvent(event);
    }
    static double shown(wxWindow& dialog, int id) {
        const wxString text = byId<ValueCtrl>(dialog, id)->GetValue();
        const double value = readBackNumber(text);
        EXPECT_FALSE(std::isnan(value)) << text;
        return value;
    }
    static void changeDatum(wxDialog& dialog, const wxDateTime& datum) {
        auto* picker = byId<wxDatePickerCtrl>(dialog, ID_UH_DATUM);
        picker->SetValue(datum);
        wxDateEvent event(picker, datum, wxEVT_DATE_CHANGED);
        dialog.GetEventHandler()->ProcessEvent(event);
    }
    // Pays the amount in the document's currency through what the dialog offers.
    static void pay(UhradaDialog& dialog, double castka, int field = ID_UH_CASTKA) {
        type(dialog, field, castka);
        press(dialog, wxID_OK);
    }

    wxDateTime savedDatum;
};
