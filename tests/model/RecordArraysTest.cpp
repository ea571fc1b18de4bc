// The owning record arrays: every array clones what it is given, owns it alone and frees it.
#include "model/AdminRecords.h"
#include "model/AssetRecords.h"
#include "model/DocumentRecords.h"
#include "model/MoneyRecords.h"
#include "model/StockRecords.h"
#include "model/TripRecords.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <vector>

namespace {

// Every array is the toolkit's object array over its record, with traits named after it.
#define RECORD_ARRAY_OF(Record)                                                                    \
    static_assert(                                                                                 \
        std::is_base_of_v<wxBaseObjectArray<Record, wxObjectArrayTraitsForkw##Record##Array>,      \
                          kw##Record##Array>)
// Each static_assert fails the build, not a test, when an array does not derive from
// wxBaseObjectArray over its record with traits named wxObjectArrayTraitsFor plus the array's
// name, for example wxObjectArrayTraitsForkwAdresaArray for kwAdresaArray.
RECORD_ARRAY_OF(Adresa);
RECORD_ARRAY_OF(Kontakt);
RECORD_ARRAY_OF(KontaktView);
RECORD_ARRAY_OF(Obdobi);
RECORD_ARRAY_OF(Settings);
RECORD_ARRAY_OF(Odeslany);
RECORD_ARRAY_OF(Ulozene);
RECORD_ARRAY_OF(Mena);
RECORD_ARRAY_OF(Kurz);
RECORD_ARRAY_OF(DenikSloupec);
RECORD_ARRAY_OF(Predkontace);
RECORD_ARRAY_OF(Denik);
RECORD_ARRAY_OF(DenikView);
RECORD_ARRAY_OF(Pokladna);
RECORD_ARRAY_OF(Banka);
RECORD_ARRAY_OF(Rada);
RECORD_ARRAY_OF(FaTyp);
RECORD_ARRAY_OF(FaUhrada);
RECORD_ARRAY_OF(FaPolozka);
RECORD_ARRAY_OF(Faktura);
RECORD_ARRAY_OF(ZavPoh);
RECORD_ARRAY_OF(Uhrada);
RECORD_ARRAY_OF(DphSazba);
RECORD_ARRAY_OF(DphDruh);
RECORD_ARRAY_OF(FakturaView);
RECORD_ARRAY_OF(ZavPohView);
RECORD_ARRAY_OF(FaDphSazba);
RECORD_ARRAY_OF(DphForDoklad);
RECORD_ARRAY_OF(DphDoklad);
RECORD_ARRAY_OF(Odpiskupina);
RECORD_ARRAY_OF(Majetek);
RECORD_ARRAY_OF(MajetekView);
RECORD_ARRAY_OF(Odpis);
RECORD_ARRAY_OF(Sklad);
RECORD_ARRAY_OF(Zasoba);
RECORD_ARRAY_OF(ZasobaView);
RECORD_ARRAY_OF(Pohybzasob);
RECORD_ARRAY_OF(Inventura);
RECORD_ARRAY_OF(IvPolozka);
RECORD_ARRAY_OF(Ridic);
RECORD_ARRAY_OF(Phm);
RECORD_ARRAY_OF(DruhVozidla);
RECORD_ARRAY_OF(Vozidlo);
RECORD_ARRAY_OF(Jizda);
// The list ends with the same 45 arrays that the typed tests below run over.
RECORD_ARRAY_OF(JizdaView);
#undef RECORD_ARRAY_OF

// One fixed day for the records whose constructors need a date. Its value takes no part in any
// key.
wxDateTime sampleDay() { return wxDateTime(1, wxDateTime::Apr, 2024); }

// How the typed tests make a record of each array that carries a number, and read it back.
template <class Array> struct Sample;

// For records with a default constructor and setId: the number goes in as the id and comes back
// through id(), so arrayOf({3, 1}) holds ids 3 and 1 in that order.
template <class Record> struct ById {
    static Record make(int n) {
        Record r;
        r.setId(n);
        return r;
    }
    static int key(const Record& r) { return r.id(); }
};

template <> struct Sample<kwAdresaArray> : ById<Adresa> {};
template <> struct Sample<kwKontaktArray> : ById<Kontakt> {};
template <> struct Sample<kwUlozeneArray> : ById<Ulozene> {};
template <> struct Sample<kwMenaArray> : ById<Mena> {};
template <> struct Sample<kwKurzArray> : ById<Kurz> {};
template <> struct Sample<kwPredkontaceArray> : ById<Predkontace> {};
template <> struct Sample<kwDenikArray> : ById<Denik> {};
template <> struct Sample<kwPokladnaArray> : ById<Pokladna> {};
template <> struct Sample<kwBankaArray> : ById<Banka> {};
template <> struct Sample<kwFaTypArray> : ById<FaTyp> {};
template <> struct Sample<kwFaUhradaArray> : ById<FaUhrada> {};
template <> struct Sample<kwFaPolozkaArray> : ById<FaPolozka> {};
template <> struct Sample<kwFakturaArray> : ById<Faktura> {};
template <> struct Sample<kwZavPohArray> : ById<ZavPoh> {};
template <> struct Sample<kwDphSazbaArray> : ById<DphSazba> {};
template <> struct Sample<kwDphDruhArray> : ById<DphDruh> {};
template <> struct Sample<kwOdpiskupinaArray> : ById<Odpiskupina> {};
template <> struct Sample<kwMajetekArray> : ById<Majetek> {};
template <> struct Sample<kwSkladArray> : ById<Sklad> {};
template <> struct Sample<kwZasobaArray> : ById<Zasoba> {};
template <> struct Sample<kwPohybzasobArray> : ById<Pohybzasob> {};
template <> struct Sample<kwInventuraArray> : ById<Inventura> {};
template <> struct Sample<kwRidicArray> : ById<Ridic> {};
template <> struct Sample<kwPhmArray> : ById<Phm> {};
template <> struct Sample<kwDruhVozidlaArray> : ById<DruhVozidla> {};
template <> struct Sample<kwVozidloArray> : ById<Vozidlo> {};
template <> struct Sample<kwJizdaArray> : ById<Jizda> {};

// The specializations from here on build through a constructor. They put n into the field that
// key() reads and fix every other argument.
template <> struct Sample<kwKontaktViewArray> {
    static KontaktView make(int n) { return KontaktView(n, "ACME", "ACME s.r.o.", "123", "Praha"); }
    static int key(const KontaktView& r) { return r.id(); }
};
// Obdobi and Settings are keyed by year, so n becomes the year.
template <> struct Sample<kwObdobiArray> {
    static Obdobi make(int n) { return Obdobi(n, false); }
    static int key(const Obdobi& r) { return r.rok(); }
};
template <> struct Sample<kwSettingsArray> {
    static Settings make(int n) { return Settings(n, 14); }
    static int key(const Settings& r) { return r.rok(); }
};
template <> struct Sample<kwOdeslanyArray> {
    static Odeslany make(int n) { return Odeslany(n, sampleDay(), "FV0001", "a@example.cz"); }
    static int key(const Odeslany& r) { return r.id(); }
};
// A journal column is keyed by its column number, not by an id.
template <> struct Sample<kwDenikSloupecArray> {
    static DenikSloupec make(int n) { return DenikSloupec(n, "Sloupec", true, false); }
    static int key(const DenikSloupec& r) { return r.sloupec(); }
};
template <> struct Sample<kwDenikViewArray> {
    static DenikView make(int n) {
        return DenikView(n, sampleDay(), "PP0001", L"Tržba", 100, true, "POK1", 0);
    }
    static int key(const DenikView& r) { return r.id(); }
};
// Rada's id is text, so the number rides in cislo, the fifth argument.
template <> struct Sample<kwRadaArray> {
    static Rada make(int n) { return Rada("FV", "Faktura", "FV", 6, n); }
    static int key(const Rada& r) { return r.cislo(); }
};
template <> struct Sample<kwUhradaArray> {
    static Uhrada make(int n) { return Uhrada(n, 100, 1, 2, -1, 2024); }
    static int key(const Uhrada& r) { return r.id(); }
};
template <> struct Sample<kwFakturaViewArray> {
    static FakturaView make(int n) {
        return FakturaView(n, "FV0001", L"Služby", "ACME", 1210, sampleDay(), sampleDay(), 0, true,
                           1);
    }
    static int key(const FakturaView& r) { return r.id(); }
};
template <> struct Sample<kwZavPohViewArray> {
    static ZavPohView make(int n) {
        return ZavPohView(n, "ZA0001", L"Nájem", "ACME", 5000, sampleDay(), sampleDay(), 0);
    }
    static int key(const ZavPohView& r) { return r.id(); }
};
// FaDphSazba and DphForDoklad carry n as the rate itself.
template <> struct Sample<kwFaDphSazbaArray> {
    static FaDphSazba make(int n) { return FaDphSazba(n, 100, 21); }
    static int key(const FaDphSazba& r) { return r.sazba(); }
};
template <> struct Sample<kwDphForDokladArray> {
    static DphForDoklad make(int n) { return DphForDoklad(n, true, 100, 21); }
    static int key(const DphForDoklad& r) { return r.sazba(); }
};
// DphDoklad has no numeric id, so n becomes its last argument, kontaktid. The one-rate list is
// built anew on each call and passed in.
template <> struct Sample<kwDphDokladArray> {
    static DphDoklad make(int n) {
        kwDphForDokladArray rates;
        rates.Add(DphForDoklad(21, true, 100, 21));
        return DphDoklad("FV0001", "CZ123", sampleDay(), sampleDay(), L"Služby", "FV", rates, 121,
                         "", "0", n);
    }
    static int key(const DphDoklad& r) { return r.kontaktid(); }
};
template <> struct Sample<kwMajetekViewArray> {
    static MajetekView make(int n) {
        return MajetekView(n, "M1", "Auto", sampleDay(), false, 500000, 300000, L"Drobný",
                           L"Bez odpisů");
    }
    static int key(const MajetekView& r) { return r.id(); }
};
template <> struct Sample<kwOdpisArray> {
    static Odpis make(int n) { return Odpis(n, 2024, 1000, 1); }
    static int key(const Odpis& r) { return r.id(); }
};
template <> struct Sample<kwZasobaViewArray> {
    static ZasobaView make(int n) { return ZasobaView(n, "Z1", L"Šroub", 10, 50, "Sklad"); }
    static int key(const ZasobaView& r) { return r.id(); }
};
template <> struct Sample<kwIvPolozkaArray> {
    static IvPolozka make(int n) { return IvPolozka(n, 10, 9, 1, 1); }
    static int key(const IvPolozka& r) { return r.id(); }
};
template <> struct Sample<kwJizdaViewArray> {
    static JizdaView make(int n) {
        return JizdaView(n, sampleDay(), sampleDay(), 40, "Praha", "Servis", "Octavia", L"Novák",
                         false);
    }
    static int key(const JizdaView& r) { return r.id(); }
};

// Typed fixture: each TYPED_TEST runs once per array in AllRecordArrays, with TypeParam that
// array, S its Sample and Record its element type.
template <class Array> class RecordArrays : public ::testing::Test {
protected:
    using S = Sample<Array>;
    using Record = typename Array::value_type;

    // Builds an array holding one record per key, in the order given.
    static Array arrayOf(std::initializer_list<int> keys) {
        Array a;
        for (int k : keys)
            a.Add(S::make(k));
        return a;
    }

    // Reads the keys back in array order, so comparing these lists checks both content and order.
    static std::vector<int> keysOf(const Array& a) {
        std::vector<int> keys;
        for (size_t i = 0; i < a.GetCount(); ++i)
            keys.push_back(S::key(a[i]));
        return keys;
    }

    // Comparator in the form wx Sort takes, pointers to the element pointers. Subtracting the keys
    // is fine for the small keys these tests use.
    static int byKey(Record** first, Record** second) { return S::key(**first) - S::key(**second); }
};

using AllRecordArrays = ::testing::Types<
    kwAdresaArray, kwKontaktArray, kwKontaktViewArray, kwObdobiArray, kwSettingsArray,
    kwOdeslanyArray, kwUlozeneArray, kwMenaArray, kwKurzArray, kwDenikSloupecArray,
    kwPredkontaceArray, kwDenikArray, kwDenikViewArray, kwPokladnaArray, kwBankaArray, kwRadaArray,
    kwFaTypArray, kwFaUhradaArray, kwFaPolozkaArray, kwFakturaArray, kwZavPohArray, kwUhradaArray,
    kwDphSazbaArray, kwDphDruhArray, kwFakturaViewArray, kwZavPohViewArray, kwFaDphSazbaArray,
    kwDphForDokladArray, kwDphDokladArray, kwOdpiskupinaArray, kwMajetekArray, kwMajetekViewArray,
    kwOdpisArray, kwSkladArray, kwZasobaArray, kwZasobaViewArray, kwPohybzasobArray,
    kwInventuraArray, kwIvPolozkaArray, kwRidicArray, kwPhmArray, kwDruhVozidlaArray,
    kwVozidloArray, kwJizdaArray, kwJizdaViewArray>;
// Registers the fixture for every type of the list.
TYPED_TEST_SUITE(RecordArrays, AllRecordArrays);

// Add(record, 0) adds nothing. Add(record) adds one clone and Add(record, 3) three more, four in
// all. Overwriting record afterwards leaves every element at key 1, and assigning a[2] changes
// that element alone.
TYPED_TEST(RecordArrays, AddStoresCopies) {
    using S = typename TestFixture::S;
    TypeParam a;
    auto record = S::make(1);
    a.Add(record, 0);
    EXPECT_EQ(a.GetCount(), 0u);

    a.Add(record);
    a.Add(record, 3);
    record = S::make(2);
    ASSERT_EQ(a.size(), 4u);
    EXPECT_EQ(this->keysOf(a), (std::vector<int>{1, 1, 1, 1}));
    // Different addresses show that the three added in one call are separate clones, not one
    // shared record.
    EXPECT_NE(&a[1], &a[2]);
    EXPECT_NE(&a[2], &a[3]);

    a[2] = S::make(5);
    EXPECT_EQ(this->keysOf(a), (std::vector<int>{1, 1, 5, 1}));
}

// A pointer is stored as it is rather than cloned, so Item(1) is heap itself. The test does not
// delete heap because the array now holds it.
TYPED_TEST(RecordArrays, AddOfAPointerTakesTheRecordOver) {
    using Record = typename TestFixture::Record;
    TypeParam a = this->arrayOf({1});
    Record* heap = new Record(TestFixture::S::make(2));
    a.Add(heap);
    ASSERT_EQ(a.GetCount(), 2u);
    EXPECT_EQ(&a.Item(1), heap);
}

// Growing to 199 records moves the block of pointers, not the records, so the first record keeps
// its address.
TYPED_TEST(RecordArrays, ElementsStayPutWhileTheArrayGrows) {
    TypeParam a = this->arrayOf({1});
    const auto* first = &a[0];
    for (int i = 2; i < 200; ++i)
        a.Add(TestFixture::S::make(i));
    EXPECT_EQ(&a[0], first);
}

// The copy clones each record: equal keys at different addresses. A later change to either array
// leaves the other as it was.
TYPED_TEST(RecordArrays, CopyHoldsEqualButSeparateRecords) {
    TypeParam source = this->arrayOf({1, 2, 3});
    TypeParam copy(source);
    EXPECT_EQ(this->keysOf(copy), (std::vector<int>{1, 2, 3}));
    EXPECT_NE(&copy[0], &source[0]);

    source[1] = TestFixture::S::make(9);
    copy[2] = TestFixture::S::make(8);
    EXPECT_EQ(this->keysOf(source), (std::vector<int>{1, 9, 3}));
    EXPECT_EQ(this->keysOf(copy), (std::vector<int>{1, 2, 8}));
}

// Assignment drops the old elements and clones the source's, from a named array as from a
// temporary. The source b keeps its own records throughout.
TYPED_TEST(RecordArrays, AssignmentReplacesEveryElement) {
    TypeParam a = this->arrayOf({1, 2, 3});
    const TypeParam b = this->arrayOf({7, 8});
    a = b;
    EXPECT_EQ(this->keysOf(a), (std::vector<int>{7, 8}));
    EXPECT_NE(&a[0], &b[0]);

    a = this->arrayOf({4, 5, 6});
    EXPECT_EQ(this->keysOf(a), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(this->keysOf(b), (std::vector<int>{7, 8}));
}

// Removing index 1 shifts the pointers down: the record that was third is the same object, now at
// index 1.
TYPED_TEST(RecordArrays, RemoveAtClosesTheGap) {
    TypeParam a = this->arrayOf({1, 2, 3});
    const auto* third = &a[2];
    a.RemoveAt(1);
    EXPECT_EQ(this->keysOf(a), (std::vector<int>{1, 3}));
    EXPECT_EQ(&a[1], third);
}

// Clear on an empty array does no harm. Clear and Empty each leave nothing behind, and the array
// takes new records afterwards.
TYPED_TEST(RecordArrays, ClearAndEmptyLeaveNothing) {
    TypeParam a;
    a.Clear();
    EXPECT_EQ(a.GetCount(), 0u);

    a = this->arrayOf({1, 2});
    a.Clear();
    EXPECT_TRUE(a.IsEmpty());

    a = this->arrayOf({3});
    a.Empty();
    EXPECT_EQ(a.size(), 0u);
    a.Add(TestFixture::S::make(4));
    EXPECT_EQ(this->keysOf(a), (std::vector<int>{4}));
}

// Sort reorders the pointers only: the record with key 1, at index 1 before, is the same object at
// index 0 after.
TYPED_TEST(RecordArrays, SortMovesPointersNotRecords) {
    TypeParam a = this->arrayOf({3, 1, 2});
    const auto* one = &a[1];
    a.Sort(TestFixture::byKey);
    EXPECT_EQ(this->keysOf(a), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(&a[0], one);
}

// ---- beyond the common behaviour ----------------------------------------------------------------

std::vector<wxString> g_assertions;

// Assert handler with the signature of wxAssertHandler_t. It keeps the condition and message of
// each assertion, joined by " | ", instead of letting wx report it.
void recordAssertion(const wxString&, int, const wxString&, const wxString& cond,
                     const wxString& msg) {
    g_assertions.push_back(cond + " | " + msg);
}

// Index 3 is one past the end of three records.
TEST(RecordArraysRemoveAt, BadIndexIsReportedAndChangesNothing) {
    kwUlozeneArray a;
    for (int id : {1, 2, 3}) {
        Ulozene u;
        u.setId(id);
        a.Add(u);
    }
    g_assertions.clear();
    // The old handler goes back before any ASSERT runs. An ASSERT that fails returns from the
    // test, and it would otherwise leave the capturing handler installed for later tests.
    wxAssertHandler_t previous = wxSetAssertHandler(recordAssertion);
    a.RemoveAt(3);
    wxSetAssertHandler(previous);

    // Exactly one assertion, naming the index check and its message. The array still holds all
    // three records, and the last one is untouched.
    ASSERT_EQ(g_assertions.size(), 1u);
    EXPECT_TRUE(g_assertions[0].Contains("uiIndex < size()"));
    EXPECT_TRUE(g_assertions[0].Contains("bad index in RemoveAt()"));
    ASSERT_EQ(a.GetCount(), 3u);
    EXPECT_EQ(a[2].id(), 3);
}

// The comparators of the list pages break ties by id, so a sort does not depend on the order
// the rows came in.
int byCelkemThenId(FakturaView** first, FakturaView** second) {
    const FakturaView& a = **first;
    const FakturaView& b = **second;
    // Returns -1 or 1 rather than the difference. As an int, a gap under 1.0 would truncate to 0
    // and count as a tie.
    if (a.celkem() != b.celkem()) return a.celkem() < b.celkem() ? -1 : 1;
    return a.id() - b.id();
}

// Each arrival order must end as 9 (50), then the two rows of 100 by id, 2 before 5, then 1 (300).
TEST(RecordArraysSort, TiesAreBrokenById) {
    const wxDateTime day(2, wxDateTime::Apr, 2024);
    auto row = [&](int id, double celkem) {
        return FakturaView(id, "FV", "", "ACME", celkem, day, day, 0, true, 1);
    };
    const std::vector<std::vector<std::pair<int, double>>> arrivals = {
        {{5, 100}, {2, 100}, {9, 50}, {1, 300}},
        {{2, 100}, {1, 300}, {5, 100}, {9, 50}},
        {{1, 300}, {9, 50}, {5, 100}, {2, 100}},
    };
    for (const auto& rows : arrivals) {
        kwFakturaViewArray a;
        for (const auto& [id, celkem] : rows)
            a.Add(row(id, celkem));
        a.Sort(byCelkemThenId);
        std::vector<int> ids;
        for (size_t i = 0; i < a.GetCount(); ++i)
            ids.push_back(a[i].id());
        EXPECT_EQ(ids, (std::vector<int>{9, 2, 5, 1}));
    }
}

} // namespace
