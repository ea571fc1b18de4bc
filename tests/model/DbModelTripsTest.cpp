// The trip log: drivers, fuels and their prices, vehicle kinds and their
// per-kilometre rates, vehicles, and the trips with their kilometres.
#include "model/ModelTest.h"

#include "kwSettings.h"

#include <map>
#include <vector>

namespace {

// Builds a wxDateTime for a whole day and hour; the hour defaults to 8:00, so a trip built as
// at(d, m, y) to at(d, m, y, 9) lasts one hour.
wxDateTime at(int d, wxDateTime::Month m, int y, int h = 8, int min = 0) {
    return wxDateTime(d, m, y, h, min);
}

// Puts vehicle, driver, route and purpose last with defaults (vehicle 1, driver 1) so most tests
// give only id, times and odometer readings, then passes them on in Jizda's own argument order,
// where route and purpose come before vehicle and driver.
Jizda trip(int id, const wxDateTime& start, const wxDateTime& end, int startkm, int endkm,
           int vozidlo = 1, int ridic = 1, const wxString& cesta = wxS("Brno - Praha"),
           const wxString& ucel = wxS("Jednání")) {
    return Jizda(id, start, end, startkm, endkm, cesta, ucel, vozidlo, ridic);
}

// Keeps the row order of the array, so tests can compare the order of trips as well as which trips
// came back.
std::vector<int> ids(const kwJizdaArray& rows) {
    std::vector<int> result;
    for (size_t i = 0; i < rows.GetCount(); ++i)
        result.push_back(rows[i].id());
    return result;
}

// Compares every field a trip is built from, so a value lost or altered on the way to storage and
// back shows as a named failing field.
void expectSameJizda(const Jizda& actual, const Jizda& expected) {
    EXPECT_EQ(actual.id(), expected.id());
    EXPECT_EQ(actual.startcas(), expected.startcas());
    EXPECT_EQ(actual.endcas(), expected.endcas());
    EXPECT_EQ(actual.startkm(), expected.startkm());
    EXPECT_EQ(actual.endkm(), expected.endkm());
    EXPECT_EQ(actual.cesta(), expected.cesta());
    EXPECT_EQ(actual.ucel(), expected.ucel());
    EXPECT_EQ(actual.vozidloid(), expected.vozidloid());
    EXPECT_EQ(actual.ridicid(), expected.ridicid());
}

// The id is left out so a copy with a new id can be checked against its source; consumption is a
// double and is compared with EXPECT_DOUBLE_EQ.
void expectSameVozidlo(const Vozidlo& actual, const Vozidlo& expected) {
    EXPECT_EQ(actual.jmeno(), expected.jmeno());
    EXPECT_EQ(actual.rz(), expected.rz());
    EXPECT_EQ(actual.druhvozidla(), expected.druhvozidla());
    EXPECT_DOUBLE_EQ(actual.spotreba(), expected.spotreba());
    EXPECT_EQ(actual.soukrome(), expected.soukrome());
    EXPECT_EQ(actual.phm(), expected.phm());
}

} // namespace

// Each test starts with a firm for 2025, driver 1 and two vehicles of fuel 3: vehicle 1 of kind 1
// built with true, vehicle 2 of kind 3 built with false.
class TripsTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        createFirm(2025);
        ASSERT_TRUE(model->addRidic(Ridic(1, wxS("Jan Novák"))));
        ASSERT_TRUE(model->addVozidlo(soukrome));
        ASSERT_TRUE(model->addVozidlo(sluzebni));
        // Clears the announcements made by the setup writes, so each test's sink holds only the
        // changes its own calls announce.
        sink->clear();
    }

    const Vozidlo soukrome{1, wxS("Škoda Fabia"), "1AB 2345", 1, 5.4, true, 3};
    const Vozidlo sluzebni{2, "Ford Transit", "2BC 3456", 3, 9.1, false, 3};
};

// Lookup by name is exact: a name that differs only in case is a different driver, upper case or a
// trailing space finds none, and apostrophes in a name are stored and matched as plain text.
TEST_F(TripsTest, DriversAreFoundByTheirExactName) {
    ASSERT_TRUE(model->addRidic(Ridic(2, wxS("Pat O'Brien"))));
    ASSERT_TRUE(model->addRidic(Ridic(3, wxS("jan novák"))));
    EXPECT_TRUE(sink->updates().empty()) << "drivers announce nothing";

    struct Case {
        const wchar_t* jmeno;
        int id;
    } cases[] = {
        {L"Jan Novák", 1},     {L"Pat O'Brien", 2},
        {L"jan novák", 3}, // another case is another driver
        {L"JAN NOVÁK", -1},    {L"Jan Novák ", -1},
        {L"x' OR '1'='1", -1},
    };
    for (const Case& c : cases) {
        const wxString jmeno(c.jmeno);
        EXPECT_EQ(model->hasRidic(jmeno), c.id != -1) << jmeno;
        const Ridic r = model->getRidic(jmeno);
        EXPECT_EQ(r.id(), c.id) << jmeno;
        // A name with no driver gives an empty Ridic, with id -1 and an empty name.
        EXPECT_EQ(r.jmeno(), c.id != -1 ? jmeno : wxString()) << jmeno;
    }

    EXPECT_EQ(model->jmenoRidic(2), wxS("Pat O'Brien"));
    EXPECT_EQ(model->jmenoRidic(9), wxString());
    EXPECT_TRUE(model->hasRidic(3));
    EXPECT_FALSE(model->hasRidic(9));
    EXPECT_EQ(model->getRidic(2).jmeno(), wxS("Pat O'Brien"));
    EXPECT_FALSE(model->getRidic(9).isValid());

    // A second driver with a taken id is refused and the stored name is kept, so the count stays
    // at the three drivers added so far.
    EXPECT_FALSE(model->addRidic(Ridic(2, "Jiný"))) << "the id is taken";
    EXPECT_EQ(model->jmenoRidic(2), wxS("Pat O'Brien"));
    EXPECT_EQ(model->ridicy().GetCount(), 3u);
}

// Five fuels are listed, and the third of them is diesel; the kinds list leaves out id 0, which
// still has its own rate per kilometre below.
TEST_F(TripsTest, FuelsAndVehicleKinds) {
    const kwPhmArray paliva = model->phm();
    ASSERT_EQ(paliva.GetCount(), 5u);
    EXPECT_EQ(paliva[2].jmeno(), wxS("Motorová nafta"));

    const kwDruhVozidlaArray druhy = model->druhvozidel();
    ASSERT_EQ(druhy.GetCount(), 3u) << "the trailer row 0 is not a kind of vehicle";
    for (size_t i = 0; i < druhy.GetCount(); ++i)
        EXPECT_NE(druhy[i].id(), 0);
    EXPECT_EQ(druhy[0].jmeno(), wxS("Osobní silniční motorové vozidlo"));
}

// Each price row covers whole days with both ends included: 13 May 2022 still gives 37.10, 14 May
// at midnight already gives 44.50, and 31 Dec at 23:59 is still covered. cenaPhm gives 0.0 both
// for a stored zero (fuel 4) and for no price, so hasCenaPhm is what tells the two apart.
TEST_F(TripsTest, FuelPriceOnADay) {
    struct Case {
        int phm;
        wxDateTime datum;
        double cena;
        bool stored;
    } cases[] = {
        {1, at(13, wxDateTime::May, 2022), 37.10, true},    // last day of a period
        {1, at(14, wxDateTime::May, 2022, 0), 44.50, true}, // first day of the next
        {1, at(31, wxDateTime::Dec, 2022, 23, 59), 44.50, true},
        {3, at(1, wxDateTime::Jan, 2018), 29.80, true},
        {4, at(1, wxDateTime::Jun, 2025), 0.0, true},  // a price of 0 is a price
        {5, at(1, wxDateTime::Jun, 2019), 0.0, false}, // electricity has no price before 2020
        {1, at(1, wxDateTime::Jun, 2017), 0.0, false}, // before the list
        {99, at(1, wxDateTime::Jun, 2023), 0.0, false},
        // A year the list has no prices for has none: another year's price is not its own.
        {1, at(1, wxDateTime::Mar, 2026), 0.0, false},
        {5, at(31, wxDateTime::Dec, 2031), 0.0, false},
        {1, wxDateTime(), 0.0, false},
    };
    for (const Case& c : cases) {
        // Labels each case with its fuel and ISO date; an invalid date is shown as "-" rather than
        // formatted.
        SCOPED_TRACE(wxString::Format("%d %s", c.phm,
                                      c.datum.IsValid() ? c.datum.FormatISODate() : wxString("-"))
                         .utf8_string());
        EXPECT_DOUBLE_EQ(model->cenaPhm(c.phm, c.datum), c.cena);
        EXPECT_EQ(model->hasCenaPhm(c.phm, c.datum), c.stored);
    }
}

// A price valid from January to June 2026 gives 36.5 on 30 June, its last day, but is not carried
// past its end date into September or into the next year.
TEST_F(TripsTest, FuelPriceOfALaterYearIsOnlyItsOwn) {
    ASSERT_TRUE(model->tryExecuteUpdate(
        "INSERT INTO cenaphm (phmid, cena, validfrom, validto) VALUES (1, 36.5, '2026-01-01', "
        "'2026-06-30')"));
    EXPECT_DOUBLE_EQ(model->cenaPhm(1, at(30, wxDateTime::Jun, 2026)), 36.5);
    EXPECT_TRUE(model->hasCenaPhm(1, at(30, wxDateTime::Jun, 2026)));
    for (const wxDateTime& den : {at(1, wxDateTime::Sep, 2026), at(1, wxDateTime::Sep, 2027)}) {
        EXPECT_DOUBLE_EQ(model->cenaPhm(1, den), 0.0) << den.FormatISODate();
        EXPECT_FALSE(model->hasCenaPhm(1, den)) << den.FormatISODate();
    }
}

// A 2027 rate is stored for kind 1 only, so 2027 has a rate for kind 1 and none for kind 0, while
// the years 2026 and 2031 have none at all.
TEST_F(TripsTest, RatePerKilometreOfTheYear) {
    ASSERT_TRUE(model->tryExecuteUpdate(
        "INSERT INTO nahradakm (druhvozidlaid, nahrada, rok) VALUES (1, 5.90, 2027)"));
    struct Case {
        int rok;
        int druh;
        double nahrada;
        bool stored;
    } cases[] = {
        {2025, 1, 5.80, true},
        {2025, 0, 6.67, true},
        {2025, 3, 11.60, true},
        {2019, 0, 4.715, true},
        {2025, 7, 0.0, false},
        {2017, 1, 0.0, false}, // none of the kind
        // Years after the list have no rate until one is stored for them.
        {2026, 1, 0.0, false},
        {2026, 0, 0.0, false},
        {2031, 2, 0.0, false},
        {2027, 1, 5.90, true},
        {2027, 0, 0.0, false},
    };
    for (const Case& c : cases) {
        // Labels each case with its year and kind.
        SCOPED_TRACE(wxString::Format("%d %d", c.rok, c.druh).utf8_string());
        // The year asked for decides, not the current accounting year.
        EXPECT_DOUBLE_EQ(model->nahradaKm(c.druh, c.rok), c.nahrada);
        EXPECT_EQ(model->hasNahradaKm(c.druh, c.rok), c.stored);
    }
}

// Apostrophes in name and plate are stored and read back as text. Plate lookup is exact and
// case-sensitive, a missing plate gives -1, and a missing vehicle is invalid with kind -1.
TEST_F(TripsTest, VehiclesAreStoredAndFoundByPlate) {
    const Vozidlo apostrof(3, wxS("Dodávka 'Bílá'"), wxS("3C'D 1"), 2, 0.0, false, 4);
    ASSERT_TRUE(model->addVozidlo(apostrof));
    EXPECT_TRUE(sink->updates().empty()) << "adding a vehicle announces nothing";

    expectSameVozidlo(model->getVozidlo(1), soukrome);
    expectSameVozidlo(model->getVozidlo(3), apostrof);
    EXPECT_EQ(model->getVozidlaCount(), 3);
    EXPECT_EQ(model->vozidla().GetCount(), 3u);
    EXPECT_TRUE(model->hasVozidlo(wxS("3C'D 1")));
    EXPECT_EQ(model->getVozidloIdByRz(wxS("3C'D 1")), 3);
    EXPECT_EQ(model->getVozidloIdByRz("2BC 3456"), 2);
    EXPECT_FALSE(model->hasVozidlo("2bc 3456"));
    EXPECT_FALSE(model->hasVozidlo("x' OR '1'='1"));
    EXPECT_EQ(model->getVozidloIdByRz("9ZZ 9999"), -1);
    EXPECT_FALSE(model->getVozidlo(9).isValid());
    EXPECT_EQ(model->getVozidlo(9).druhvozidla(), -1);

    // A duplicate id is refused and the first vehicle's name stays unchanged.
    EXPECT_FALSE(model->addVozidlo(Vozidlo(1, "Jiné", "X", 1, 1.0, false, 1)));
    EXPECT_EQ(model->getVozidlo(1).jmeno(), soukrome.jmeno());
    // A kind that does not exist breaks the key: nothing is stored, and the caller knows.
    EXPECT_FALSE(model->addVozidlo(Vozidlo(4, "Bez druhu", "4D", 42, 1.0, false, 1)));
    EXPECT_FALSE(model->hasVozidlo(4));
    // The failing write with kind 42 leaves its message in the test log.
    EXPECT_TRUE(TestLog::contains("Chyba v addVozidlo"));
}

// A successful edit announces CHANGE_JIZDY once. An unknown id is refused with no announcement.
TEST_F(TripsTest, EditingAVehicleAnnouncesTheTrips) {
    Vozidlo zmena(1, wxS("Škoda Octavia"), "1AB 9999", 2, 6.2, false, 1);
    EXPECT_TRUE(model->editVozidlo(zmena));
    expectSameVozidlo(model->getVozidlo(1), zmena);
    EXPECT_EQ(sink->updates(), std::vector<int>({CHANGE_JIZDY}));

    sink->clear();
    EXPECT_FALSE(model->editVozidlo(Vozidlo(9, "Nic", "9", 1, 1.0, false, 1)));
    EXPECT_FALSE(model->hasVozidlo(9));
    EXPECT_TRUE(sink->updates().empty());

    // Fuel 77 makes the stored edit fail, so vehicle 1 keeps fuel 1, yet this failed edit of an
    // existing vehicle still announces.
    zmena.setPhm(77);
    EXPECT_FALSE(model->editVozidlo(zmena));
    EXPECT_EQ(model->getVozidlo(1).phm(), 1);
    EXPECT_TRUE(TestLog::contains("Chyba v editVozidlo"));
    EXPECT_EQ(sink->updates(), std::vector<int>({CHANGE_JIZDY}));
}

// Deleting a vehicle also deletes its trips and leaves other vehicles' trips in place. Deleting
// the missing id 9 still returns true, and each of the two calls announces once.
TEST_F(TripsTest, DeletingAVehicleTakesItsTrips) {
    ASSERT_TRUE(model->addJizda(
        trip(1, at(2, wxDateTime::Feb, 2025), at(2, wxDateTime::Feb, 2025, 10), 100, 150, 1)));
    ASSERT_TRUE(model->addJizda(
        trip(2, at(3, wxDateTime::Feb, 2025), at(3, wxDateTime::Feb, 2025, 10), 500, 520, 2)));
    sink->clear();
    EXPECT_TRUE(model->deleteVozidlo(1));
    EXPECT_FALSE(model->hasVozidlo(1));
    EXPECT_FALSE(model->hasJizda(1));
    EXPECT_TRUE(model->hasJizda(2));
    EXPECT_TRUE(model->deleteVozidlo(9));
    EXPECT_EQ(sink->updates(), std::vector<int>({CHANGE_JIZDY, CHANGE_JIZDY}));
}

// The copy takes the next free id, 3, with every field the same, plate included; a plate lookup
// then returns 1.
TEST_F(TripsTest, CopyOfAVehicleSharesThePlateUntilEdited) {
    const int id = model->copyVozidlo(1);
    EXPECT_EQ(id, 3);
    expectSameVozidlo(model->getVozidlo(id), soukrome);
    EXPECT_EQ(model->getVozidloIdByRz(soukrome.rz()), 1) << "the lower id wins";
    EXPECT_TRUE(sink->updates().empty());

    // The vehicle count stays at 3, the two from setup plus the one copy.
    EXPECT_EQ(model->copyVozidlo(9), -1) << "a missing vehicle is not copied";
    EXPECT_EQ(model->getVozidlaCount(), 3);
}

// Year membership goes by end time. Trip 2 starts in 2024 but ends on 1 Jan 2025, so it is listed;
// trip 3 ends in 2026, so it is not. Driver 2 is added first because trips 2 and 4 use it.
TEST_F(TripsTest, TripsOfTheYearWithTheirKilometres) {
    ASSERT_TRUE(model->addRidic(Ridic(2, wxS("Eva Malá"))));
    ASSERT_TRUE(model->addJizda(trip(1, at(3, wxDateTime::Mar, 2025),
                                     at(3, wxDateTime::Mar, 2025, 17), 12000, 12215, 1, 1)));
    // Across the new year: it belongs to the year in which it ends.
    ASSERT_TRUE(model->addJizda(trip(2, at(31, wxDateTime::Dec, 2024, 22),
                                     at(1, wxDateTime::Jan, 2025, 2), 11800, 11900, 2, 2)));
    ASSERT_TRUE(model->addJizda(trip(3, at(31, wxDateTime::Dec, 2025, 22),
                                     at(1, wxDateTime::Jan, 2026, 2), 12300, 12400, 1, 1)));
    // A mistyped odometer shows as it is.
    ASSERT_TRUE(
        model->addJizda(trip(4, at(5, wxDateTime::Mar, 2025), at(5, wxDateTime::Mar, 2025, 9),
                             12300, 12250, 1, 2, wxS("Zlín 'centrum'"), wxS("Servis"))));
    // One CHANGE_JIZDY for each of the four added trips, the one outside the year included.
    EXPECT_EQ(sink->updates(), std::vector<int>(4, CHANGE_JIZDY));

    struct Expected {
        int km;
        const wchar_t* vozidlo;
        const wchar_t* ridic;
        bool nahrada;
    };
    // km is end minus start reading, so trip 4 gives 12250 - 12300 = -50. The vehicle label is
    // name, space, plate. nahrada is true for trips of vehicle 1, built with true, and false for
    // vehicle 2, built with false.
    std::map<int, Expected> expected = {
        {1, {215, L"Škoda Fabia 1AB 2345", L"Jan Novák", true}},
        {2, {100, L"Ford Transit 2BC 3456", L"Eva Malá", false}},
        {4, {-50, L"Škoda Fabia 1AB 2345", L"Eva Malá", true}},
    };
    // Rows are matched by id, not by position, and each view field is also checked against the
    // stored trip.
    const kwJizdaViewArray rows = model->jizdyview();
    ASSERT_EQ(rows.GetCount(), expected.size());
    for (size_t i = 0; i < rows.GetCount(); ++i) {
        const JizdaView& r = rows[i];
        ASSERT_EQ(expected.count(r.id()), 1u) << r.id();
        const Expected& e = expected[r.id()];
        EXPECT_EQ(r.km(), e.km) << r.id();
        EXPECT_EQ(r.vozidlo(), wxString(e.vozidlo)) << r.id();
        EXPECT_EQ(r.ridic(), wxString(e.ridic)) << r.id();
        EXPECT_EQ(r.nahrada(), e.nahrada) << r.id();
        const Jizda stored = model->getJizda(r.id());
        EXPECT_EQ(r.startcas(), stored.startcas()) << r.id();
        EXPECT_EQ(r.endcas(), stored.endcas()) << r.id();
        EXPECT_EQ(r.cesta(), stored.cesta()) << r.id();
        EXPECT_EQ(r.ucel(), stored.ucel()) << r.id();
    }

    // jizdyByVozidlo follows the current year: in 2025 vehicle 1 has trips 1 and 4, and after
    // switching to 2026 only trip 3.
    EXPECT_EQ(ids(model->jizdyByVozidlo(1)), std::vector<int>({1, 4}));
    EXPECT_EQ(ids(model->jizdyByVozidlo(2)), std::vector<int>({2}));
    ASSERT_TRUE(model->setCurrentRok(2026));
    EXPECT_EQ(ids(model->jizdyByVozidlo(1)), std::vector<int>({3}));
    EXPECT_EQ(model->jizdyview().GetCount(), 1u);
}

// The trip starts on the leap day 29 Feb 2024 and ends the next day. The readings span 1 to
// 999999, the route holds an en dash, a semicolon and SQL text, and the purpose holds double
// quotes; all are read back unchanged. A missing trip gives vehicle id -1.
TEST_F(TripsTest, TripReadsBackAsStored) {
    const Jizda j =
        trip(7, at(29, wxDateTime::Feb, 2024, 6, 45), at(1, wxDateTime::Mar, 2024, 18, 5), 1,
             999999, 2, 1, wxS("Ostrava – Opava; DROP TABLE jizda"), wxS("Nákup \"materiálu\""));
    ASSERT_TRUE(model->addJizda(j));
    expectSameJizda(model->getJizda(7), j);
    EXPECT_TRUE(model->hasJizda(7));
    EXPECT_FALSE(model->getJizda(8).isValid());
    EXPECT_EQ(model->getJizda(8).vozidloid(), -1);
}

// Trips are ordered by end time, not by the order they were added: trip 3 (January) comes first
// and trip 1 (20 April) last, though trip 1 was added first. Trips 2 and 4 share one end time, so
// either of their orders is accepted.
TEST_F(TripsTest, TripsOfOneVehicleInEndTimeOrder) {
    const wxDateTime sameEnd = at(10, wxDateTime::Apr, 2025, 12);
    ASSERT_TRUE(model->addJizda(
        trip(1, at(20, wxDateTime::Apr, 2025), at(20, wxDateTime::Apr, 2025, 9), 300, 350)));
    ASSERT_TRUE(model->addJizda(trip(2, at(10, wxDateTime::Apr, 2025, 9), sameEnd, 200, 250)));
    ASSERT_TRUE(model->addJizda(
        trip(3, at(1, wxDateTime::Jan, 2025), at(1, wxDateTime::Jan, 2025, 9), 100, 150)));
    ASSERT_TRUE(model->addJizda(trip(4, at(10, wxDateTime::Apr, 2025, 10), sameEnd, 250, 260)));
    const std::vector<int> order = ids(model->jizdyByVozidlo(1));
    ASSERT_EQ(order.size(), 4u);
    EXPECT_EQ(order.front(), 3);
    EXPECT_EQ(order.back(), 1);
    EXPECT_TRUE((order[1] == 2 && order[2] == 4) || (order[1] == 4 && order[2] == 2));
}

// With no trips the reading is 0, and trips ending after the current year 2025 are left out.
TEST_F(TripsTest, LastOdometerReadingOfAVehicle) {
    EXPECT_EQ(model->tachometrEnd(1), 0) << "no trips";
    ASSERT_TRUE(model->addJizda(
        trip(1, at(3, wxDateTime::Jan, 2026), at(3, wxDateTime::Jan, 2026, 9), 50000, 50100)));
    EXPECT_EQ(model->tachometrEnd(1), 0) << "trips ending after the current year do not count";

    ASSERT_TRUE(model->addJizda(
        trip(2, at(3, wxDateTime::Jun, 2024), at(3, wxDateTime::Jun, 2024, 9), 40000, 41000)));
    ASSERT_TRUE(model->addJizda(
        trip(3, at(3, wxDateTime::Mar, 2025), at(3, wxDateTime::Mar, 2025, 9), 30000, 30500)));
    ASSERT_TRUE(model->addJizda(
        trip(4, at(3, wxDateTime::Mar, 2025), at(3, wxDateTime::Mar, 2025, 9), 60000, 60100, 2)));
    // The highest end reading counts: trip 2 from 2024 with 41000 beats the later 2025 trip with
    // 30500. Vehicle 2's trips are counted separately.
    EXPECT_EQ(model->tachometrEnd(1), 41000) << "the highest reading, whichever trip has it";
    EXPECT_EQ(model->tachometrEnd(2), 60100);
}

// Routes and purposes are gathered from trips of every year, 2019 included, and each value appears
// once.
TEST_F(TripsTest, RoutesAndPurposesOfAllYearsOnce) {
    EXPECT_EQ(model->cestyCount(), 0);
    EXPECT_EQ(model->ucelyCount(), 0);
    EXPECT_TRUE(model->cesty().IsEmpty());
    ASSERT_TRUE(
        model->addJizda(trip(1, at(3, wxDateTime::Mar, 2025), at(3, wxDateTime::Mar, 2025, 9), 1, 2,
                             1, 1, "A - B", wxS("Jednání"))));
    ASSERT_TRUE(
        model->addJizda(trip(2, at(3, wxDateTime::Mar, 2019), at(3, wxDateTime::Mar, 2019, 9), 1, 2,
                             1, 1, "A - B", "Servis")));
    ASSERT_TRUE(
        model->addJizda(trip(3, at(3, wxDateTime::Mar, 2025), at(3, wxDateTime::Mar, 2025, 9), 1, 2,
                             1, 1, "B - C", wxS("Jednání"))));
    wxArrayString cesty = model->cesty();
    // Sorted before joining because the test does not rely on the order the model returns.
    cesty.Sort();
    EXPECT_EQ(wxJoin(cesty, '|'), "A - B|B - C");
    wxArrayString ucely = model->ucely();
    ucely.Sort();
    EXPECT_EQ(wxJoin(ucely, '|'), wxS("Jednání|Servis"));
    EXPECT_EQ(model->cestyCount(), 2);
    EXPECT_EQ(model->ucelyCount(), 2);
}

// A duplicate id on add and an unknown id on edit both return false, leave the stored trip as it
// was and announce nothing. A successful edit replaces every changed field and announces once.
TEST_F(TripsTest, TripWritersSayWhatTheyDidAndAnnounceIt) {
    const Jizda j = trip(1, at(3, wxDateTime::Mar, 2025), at(3, wxDateTime::Mar, 2025, 9), 10, 20);
    ASSERT_TRUE(model->addJizda(j));
    sink->clear();
    EXPECT_FALSE(model->addJizda(
        trip(1, at(4, wxDateTime::Mar, 2025), at(4, wxDateTime::Mar, 2025, 9), 0, 1)));
    EXPECT_FALSE(model->editJizda(
        trip(9, at(4, wxDateTime::Mar, 2025), at(4, wxDateTime::Mar, 2025, 9), 0, 1)));
    EXPECT_FALSE(model->hasJizda(9));
    EXPECT_TRUE(sink->updates().empty());
    expectSameJizda(model->getJizda(1), j);

    Jizda zmena = j;
    zmena.setEndkm(35);
    zmena.setCesta(wxS("Jinudy 'kolem'"));
    zmena.setVozidloid(2);
    EXPECT_TRUE(model->editJizda(zmena));
    expectSameJizda(model->getJizda(1), zmena);
    EXPECT_EQ(sink->updates(), std::vector<int>({CHANGE_JIZDY}));

    // An invalid time cannot be stored; the caller learns it, the pages still reload.
    sink->clear();
    // With an invalid start time the add fails and logs. The edit with an invalid end time also
    // fails and logs, and the stored end reading stays 35. Both failed calls still announce, which
    // gives two CHANGE_JIZDY.
    EXPECT_FALSE(model->addJizda(trip(2, wxDateTime(), at(4, wxDateTime::Mar, 2025), 0, 1)));
    EXPECT_FALSE(model->hasJizda(2));
    EXPECT_TRUE(TestLog::contains("Chyba v addJizda"));
    zmena.setEndcas(wxDateTime());
    EXPECT_FALSE(model->editJizda(zmena));
    EXPECT_TRUE(TestLog::contains("Chyba v editJizda"));
    EXPECT_EQ(model->getJizda(1).endkm(), 35);
    EXPECT_EQ(sink->updates(), std::vector<int>({CHANGE_JIZDY, CHANGE_JIZDY}));

    sink->clear();
    // Deleting returns true even the second time, when the trip is gone, and each call announces.
    EXPECT_TRUE(model->deleteJizda(1));
    EXPECT_FALSE(model->hasJizda(1));
    EXPECT_TRUE(model->deleteJizda(1));
    EXPECT_EQ(sink->updates(), std::vector<int>({CHANGE_JIZDY, CHANGE_JIZDY}));
}

// The copy of trip 4 gets id 5, one above it, and matches the original in every field but the id.
// The copy is announced once.
TEST_F(TripsTest, CopyOfATrip) {
    const Jizda j =
        trip(4, at(3, wxDateTime::Mar, 2025), at(3, wxDateTime::Mar, 2025, 9), 10, 20, 2);
    ASSERT_TRUE(model->addJizda(j));
    sink->clear();
    const int id = model->copyJizda(4);
    EXPECT_EQ(id, 5);
    Jizda expected = j;
    expected.setId(5);
    expectSameJizda(model->getJizda(5), expected);
    EXPECT_EQ(sink->updates(), std::vector<int>({CHANGE_JIZDY}));

    sink->clear();
    // A missing trip gives -1, the table keeps its two rows, and nothing is announced.
    EXPECT_EQ(model->copyJizda(42), -1) << "a missing trip is not copied";
    EXPECT_EQ(model->tableRows("jizda"), 2);
    EXPECT_TRUE(sink->updates().empty());
}

TEST_F(TripsTest, SwitchedOffModel) {
    ASSERT_TRUE(model->addJizda(
        trip(1, at(3, wxDateTime::Mar, 2025), at(3, wxDateTime::Mar, 2025, 9), 10, 20)));
    sink->clear();
    // Sets the model kind to the value 1. Under it every reader below answers with an empty list,
    // 0, -1 or false, and every writer returns false.
    kwSettings::instance()->setDbmodel(static_cast<DBMODEL>(1));
    EXPECT_EQ(model->ridicy().GetCount(), 0u);
    EXPECT_EQ(model->phm().GetCount(), 0u);
    EXPECT_EQ(model->druhvozidel().GetCount(), 0u);
    EXPECT_EQ(model->vozidla().GetCount(), 0u);
    EXPECT_EQ(model->jizdyview().GetCount(), 0u);
    EXPECT_EQ(model->getVozidloIdByRz(soukrome.rz()), -1);
    EXPECT_EQ(model->copyVozidlo(1), -1);
    EXPECT_EQ(model->copyJizda(1), -1);
    EXPECT_DOUBLE_EQ(model->nahradaKm(1, 2025), 0.0);
    EXPECT_DOUBLE_EQ(model->cenaPhm(1, at(1, wxDateTime::Jun, 2025)), 0.0);
    EXPECT_FALSE(model->hasNahradaKm(1, 2025));
    EXPECT_FALSE(model->hasCenaPhm(1, at(1, wxDateTime::Jun, 2025)));
    EXPECT_EQ(model->tachometrEnd(1), 0);
    EXPECT_FALSE(model->addRidic(Ridic(5, "Nikdo")));
    EXPECT_FALSE(model->addJizda(
        trip(2, at(3, wxDateTime::Mar, 2025), at(3, wxDateTime::Mar, 2025, 9), 10, 20)));
    EXPECT_FALSE(model->deleteVozidlo(1));
    // After switching back to SQLite the stored data is as before: two vehicles, one trip and no
    // driver 5. The two announcements match the failed addJizda and deleteVozidlo calls, the
    // writers that announce even when they fail.
    kwSettings::instance()->setDbmodel(DBMODEL_SQLITE);

    EXPECT_EQ(model->getVozidlaCount(), 2);
    EXPECT_EQ(model->tableRows("jizda"), 1);
    EXPECT_FALSE(model->hasRidic(5));
    EXPECT_EQ(sink->updates(), std::vector<int>({CHANGE_JIZDY, CHANGE_JIZDY}));
}
