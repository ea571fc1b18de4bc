/*
 * Builds stock-test data through the model's own add calls: a firm with warehouse 1, then items
 * and movements. Each helper reads the next id with getLastId before inserting and returns that
 * id. Each writing helper then clears the sink, so a test sees only the events its own calls
 * cause.
 */
#include "model/StockFixture.h"

#include "model/kwStoredDate.h"

void StockFixture::firm(int rok) {
    createFirm(rok);
    ASSERT_TRUE(model->addSklad(Sklad(1, wxS("Hlavní"), wxEmptyString, 0)));
    // The warehouse insert happens before the clear, so the firm starts with no pending events.
    sink->clear();
}

int StockFixture::item(int ocenovani, const wxString& cislo) {
    const int id = model->getLastId("zasoba");
    // An empty cislo becomes "Z" plus the id padded to two digits; id 7 gives "Z07".
    const Zasoba zasoba(id, cislo.IsEmpty() ? wxString::Format("Z%02d", id) : cislo, wxS("Šroub"),
                        wxEmptyString, ocenovani, "ks", 0.0, 0.0, 1, 0.0, false, 0);
    EXPECT_TRUE(model->addZasoba(zasoba));
    sink->clear();
    return id;
}

int StockFixture::move(int zasobaid, const char* datum, double pocet, double cena, bool prijemka,
                       int rok) {
    const wxDateTime when = at(datum);
    const int id = model->getLastId("pohybzasob");
    // A rok of 0 takes the year of the date, so "2025-12-31 10:00:00" with rok 0 belongs to 2025.
    EXPECT_TRUE(model->addPohybzasob(Pohybzasob(id, when, "D", pocet, cena, prijemka, false, -1,
                                                zasobaid, rok ? rok : when.GetYear(), false, -1)))
        << datum;
    sink->clear();
    return id;
}

int StockFixture::opening(int zasobaid, int rok, double pocet, double cena) {
    const int id = model->getLastId("pohybzasob");
    // Dated 1 January of rok, with empty document text and both the receipt and opening flags set.
    EXPECT_TRUE(model->addPohybzasob(Pohybzasob(id, wxDateTime(1, wxDateTime::Jan, rok), "", pocet,
                                                cena, true, true, -1, zasobaid, rok, false, -1)));
    sink->clear();
    return id;
}

wxDateTime StockFixture::at(const char* datum) {
    const wxDateTime when = kwStoredDate::parse(datum);
    EXPECT_TRUE(when.IsValid()) << datum;
    return when;
}

int StockFixture::openings(int zasobaid, int rok) {
    const kwPohybzasobArray pohyby = model->pohybyzasobByZasobaId(zasobaid);
    int count = 0;
    for (size_t i = 0; i < pohyby.GetCount(); ++i)
        if (pohyby[i].pocatek() && pohyby[i].obdobirok() == rok) ++count;
    return count;
}

void StockFixture::refuse(const char* when, const char* table) {
    // Spaces become underscores so the trigger name stays one identifier; when "UPDATE OF pocet"
    // on zasoba gives refuse_UPDATE_OF_pocet_zasoba.
    wxString name = wxString::Format("refuse_%s_%s", when, table);
    name.Replace(" ", "_");
    // RAISE(ABORT) makes SQLite fail each matching statement before it changes the row.
    ASSERT_TRUE(model->tryExecuteUpdate(wxString::Format("CREATE TRIGGER %s BEFORE %s ON %s BEGIN "
                                                         "SELECT RAISE(ABORT, 'odmitnuto'); END",
                                                         name, when, table)));
}
