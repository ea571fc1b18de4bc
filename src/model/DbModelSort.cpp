// In-memory sorting of the list arrays. Each sort computes its key once per row
// (case-folded text, the calendar day of a date, the looked-up text of a
// register from one query), sorts those keys with the row's id as the
// tie-break, and hands the records back in the new order without copying them.
// The order is the one the comparison of each column defines:
//   - texts by their lower-case forms, without language collation; texts that
//     differ only in case are equal and fall to the id;
//   - dates by calendar day, whatever the time; a date that did not parse
//     stands before every valid one; moments (the mail log) by their instant;
//   - rows with equal keys in id order, in the direction of the sort.
#include "model/DbModel.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <cwchar>
#include <cwctype>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

wchar_t folded(wchar_t c) { return static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c))); }

std::wstring textKey(const wxString& text) {
    std::wstring key = text.ToStdWstring();
    for (wchar_t& c : key)
        c = folded(c);
    return key;
}

// A case-folded text, compared as std::wstring compares.
struct TextKey {
    const wchar_t* text;
    uint32_t length;
    // Below, at or above zero as this text is before, equal to or after the other.
    int compare(const TextKey& o) const {
        const int c = std::wmemcmp(text, o.text, std::min(length, o.length));
        return c != 0 ? c : (length < o.length ? -1 : length > o.length ? 1 : 0);
    }
    bool operator<(const TextKey& o) const { return compare(o) < 0; }
};

// The working memory of the sorts: the rows of the sort and the folded texts. A sort of a
// long list needs megabytes, and memory newly taken from the system costs a page fault per
// page at its first touch, which on a long list costs more than the sort itself; so what one
// sort used is kept for the next, up to KEEP_BYTES. Memory is taken in order and all given
// back when the outermost SortMemory of the thread ends (a sort whose key asks for another
// sort shares it).
class SortMemory {
public:
    SortMemory() { ++arena().users; }
    ~SortMemory() {
        Arena& a = arena();
        if (--a.users > 0) return;
        a.block = 0;
        a.used = 0;
        size_t kept = 0;
        size_t i = 0;
        while (i < a.blocks.size() && kept + a.blocks[i].size <= KEEP_BYTES)
            kept += a.blocks[i++].size;
        a.blocks.resize(i);
    }
    // Gives back what the sorts keep; none may be running on the thread.
    static void release() {
        Arena& a = arena();
        if (a.users > 0) return;
        a.blocks.clear();
        a.blocks.shrink_to_fit();
        a.block = 0;
        a.used = 0;
    }
    SortMemory(const SortMemory&) = delete;
    SortMemory& operator=(const SortMemory&) = delete;

    // Room for count objects of T, valid while this SortMemory lives; T is constructed there
    // with placement new and needs no destructor.
    template <typename T> T* allocate(size_t count) {
        static_assert(std::is_trivially_destructible_v<T>);
        static_assert(alignof(T) <= alignof(std::max_align_t));
        return static_cast<T*>(bytes(count * sizeof(T), alignof(T)));
    }

private:
    static const size_t KEEP_BYTES = size_t(32) << 20;
    static const size_t MIN_BLOCK = size_t(64) << 10;

    struct Block {
        std::unique_ptr<unsigned char[]> data;
        size_t size;
    };
    struct Arena {
        std::vector<Block> blocks;
        size_t block = 0; // the block taken from
        size_t used = 0;  // bytes taken from it
        int users = 0;
    };
    static Arena& arena() {
        thread_local Arena a;
        return a;
    }

    static void* bytes(size_t size, size_t align) {
        Arena& a = arena();
        for (; a.block < a.blocks.size(); ++a.block, a.used = 0) {
            const size_t start = (a.used + align - 1) / align * align;
            if (start + size <= a.blocks[a.block].size) {
                a.used = start + size;
                return a.blocks[a.block].data.get() + start;
            }
        }
        // A new block after the others, at least as large as all of them together, so that
        // the blocks are few.
        size_t total = 0;
        for (const Block& b : a.blocks)
            total += b.size;
        const size_t blockSize = std::max({size, MIN_BLOCK, total});
        a.blocks.push_back(Block{std::make_unique<unsigned char[]>(blockSize), blockSize});
        a.block = a.blocks.size() - 1;
        a.used = size;
        return a.blocks.back().data.get();
    }
};

// The folded texts of one sort, kept in a few large blocks of the sort's memory rather than
// one allocation each; the first block is sized by the rows, so that a short list takes
// little memory.
class TextKeys {
public:
    TextKeys(SortMemory& memory, size_t rows)
        : m_memory(memory), m_block(std::clamp<size_t>(rows * 16, 256, 1 << 16)) {}

    TextKey operator()(const wxString& text) {
        const size_t n = text.length();
        if (m_out == nullptr || m_used + n > m_size) {
            m_size = std::max(n, m_out == nullptr ? m_block : size_t(1) << 16);
            m_out = m_memory.allocate<wchar_t>(m_size);
            m_used = 0;
        }
        wchar_t* out = m_out + m_used;
        const wchar_t* in = text.wc_str();
        for (size_t i = 0; i < n; ++i)
            out[i] = folded(in[i]);
        m_used += n;
        return TextKey{out, static_cast<uint32_t>(n)};
    }

private:
    SortMemory& m_memory;
    size_t m_block;
    wchar_t* m_out = nullptr;
    size_t m_size = 0;
    size_t m_used = 0;
};

// The local calendar day; an invalid date before every day. The days of one sort are few
// (most rows share theirs with many others) and the conversion to local time is slow, so
// each distinct moment is converted once and kept in an open-addressed table. Rows come in
// any order (the journal view lists bank entries, then cash ones, each in the order they
// were written), so two moments must never push each other out: a table that drops one on
// a collision converts the same days again and again.
class DayKeys {
public:
    int operator()(const wxDateTime& date) {
        if (!date.IsValid()) return INT_MIN;
        // The table is made at the first date to convert: the lists that read their days
        // from the stored text need none.
        if (m_slots.empty()) m_slots.assign(INITIAL_SLOTS, Slot{EMPTY, 0});
        const long long value = date.GetValue().GetValue();
        Slot& slot = find(value);
        if (slot.value != value) {
            slot = Slot{value, convert(date)};
            if (++m_used * 2 > m_slots.size()) grow();
        }
        return find(value).day;
    }
    // The day a list read from the stored text when it read one (not 0), else the day of date.
    int operator()(int storedDay, const wxDateTime& date) {
        return storedDay != 0 ? storedDay : (*this)(date);
    }

private:
    struct Slot {
        long long value;
        int day;
    };
    // No valid moment has this value: the toolkit's range ends far from it.
    static constexpr long long EMPTY = LLONG_MIN;
    static const size_t INITIAL_SLOTS = 64;

    // The slot holding value, or the empty slot where it belongs.
    Slot& find(long long value) {
        const size_t mask = m_slots.size() - 1;
        size_t i = ((static_cast<unsigned long long>(value) * 0x9E3779B97F4A7C15ULL) >> 32) & mask;
        while (m_slots[i].value != value && m_slots[i].value != EMPTY)
            i = (i + 1) & mask;
        return m_slots[i];
    }

    // Twice the slots; the table stays at most half full, so that a search ends soon.
    void grow() {
        std::vector<Slot> old(m_slots.size() * 2, Slot{EMPTY, 0});
        old.swap(m_slots);
        for (const Slot& s : old)
            if (s.value != EMPTY) find(s.value) = s;
    }

    static int convert(const wxDateTime& date) {
        int year, month, day;
        // What the toolkit's local-time conversion does where the moment has a time_t (there
        // are no ticks outside that range), without its extras.
        const time_t seconds = date.GetTicks();
        if (seconds != static_cast<time_t>(-1)) {
            struct tm tm;
            localtime_r(&seconds, &tm);
            year = tm.tm_year + 1900;
            month = tm.tm_mon + 1;
            day = tm.tm_mday;
        } else {
            const wxDateTime::Tm tm = date.GetTm();
            year = tm.year;
            month = tm.mon + 1;
            day = tm.mday;
        }
        return year * 10000 + month * 100 + day;
    }

    std::vector<Slot> m_slots;
    size_t m_used = 0;
};

int dayKey(const wxDateTime& date) { return DayKeys()(date); }

long long momentKey(const wxDateTime& moment) {
    return moment.IsValid() ? moment.GetValue().GetValue() : LLONG_MIN;
}

// A number that is no number sorts after all others instead of breaking the order. The
// double becomes an unsigned number of the same order (its sign flips the other bits), so
// that it compares as one integer; zero and minus zero are the same number.
uint64_t numberKey(double value) {
    if (std::isnan(value)) return UINT64_MAX;
    if (value == 0.0) value = 0.0;
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return (bits >> 63) != 0 ? ~bits : bits | (uint64_t(1) << 63);
}

// The amount still to pay (DbModel::nedoplatek) in whole haléře: a difference of two sums
// carries binary noise that must not decide the order of two documents owing the same
// amount.
long long toPayHalere(double celkem, double kUhrade, double uhrazeno) {
    return std::llround(DbModel::nedoplatek(celkem, kUhrade, uhrazeno) * 100.0);
}

// The sort key of an entry whose stored pre-posting does not exist.
const int BEZ_PREDKONTACE = INT_MIN;

// The tie-break of a sort: the record's id, or none (equal keys stay as std::sort leaves them).
struct IdOf {
    template <typename Record> int operator()(const Record& r) const { return r.id(); }
};
struct NoId {
    template <typename Record> int operator()(const Record&) const { return 0; }
};

// A key and an id of 32 bits in one number that orders as the pair does.
uint64_t packed(int key, int id) {
    return (uint64_t(uint32_t(key) ^ 0x80000000u) << 32) | (uint32_t(id) ^ 0x80000000u);
}

// The array's record pointers, in place. An object array of the toolkit keeps them in a
// vector that is its private base; a C-style cast may name a base class that is not
// accessible, and through it the sort reads each record and puts the pointers back in their
// new order without a checked call of the array per row. No record is copied or freed.
template <typename Array> typename Array::value_type** pointersOf(Array& rows) {
    using Record = typename Array::value_type;
    using Pointers = wxVector<Record*>;
    static_assert(std::is_base_of_v<Pointers, Array>, "an object array keeps a pointer vector");
    Pointers& pointers = (Pointers&)rows; // the base is private
    return pointers.empty() ? nullptr : &*pointers.begin();
}

// How many records ahead the key loop asks for: records are objects of their own, wherever
// the allocator put them, and a key whose computation branches on the record's value (a day
// looked up in a table) would otherwise wait for each record in turn.
const size_t PREFETCH_AHEAD = 8;

// Asks for the lines of a record before its key is computed.
template <typename Record> void prefetch(const Record& record) {
    const char* const bytes = reinterpret_cast<const char*>(&record);
    for (size_t offset = 0; offset < sizeof(Record); offset += 64)
        __builtin_prefetch(bytes + offset);
}

// Sorts by keyOf, then by idOf, ascending or descending in both. The keys are all computed before
// any row moves, so a key that throws leaves the array as it was. Each row of the sort holds
// its key, its id and its record's address, no more: a key of 32 bits is packed with the
// id into one number. The rows live in the sorts' kept memory.
template <typename Array, typename KeyOf, typename Id>
void sortRows(Array& rows, KeyOf&& keyOf, Id idOf, bool ascending) {
    using Record = typename Array::value_type;
    using Key = std::decay_t<decltype(keyOf(std::declval<const Record&>()))>;
    const size_t n = rows.GetCount();
    if (n == 0) return;
    SortMemory memory;
    // Makes every row first, then std::sort, as the toolkit's own sort: with the same answers
    // of the comparison it leaves even rows of equal keys and ids where that sort left them.
    auto sortBy = [&](auto makeRow, auto less) {
        using Row = decltype(makeRow(std::declval<const Record&>(), std::declval<Record*>()));
        Row* keyed = memory.allocate<Row>(n);
        Record** const records = pointersOf(rows);
        for (size_t i = 0; i < n; ++i) {
            if (i + PREFETCH_AHEAD < n) prefetch(*records[i + PREFETCH_AHEAD]);
            new (keyed + i) Row(makeRow(*records[i], records[i]));
        }
        if (ascending)
            std::sort(keyed, keyed + n, less);
        else
            std::sort(keyed, keyed + n, [&less](const Row& a, const Row& b) { return less(b, a); });
        for (size_t i = 0; i < n; ++i)
            records[i] = keyed[i].record;
    };
    if constexpr (std::is_same_v<Key, int>) {
        struct Row {
            uint64_t keyAndId;
            Record* record;
        };
        sortBy(
            [&](const Record& r, Record* at) {
                return Row{packed(keyOf(r), idOf(r)), at};
            },
            [](const Row& a, const Row& b) { return a.keyAndId < b.keyAndId; });
    } else if constexpr (std::is_same_v<Key, TextKey>) {
        // The id in the room a TextKey leaves after its length.
        struct Row {
            const wchar_t* text;
            uint32_t length;
            int id;
            Record* record;
            TextKey key() const { return TextKey{text, length}; }
        };
        sortBy(
            [&](const Record& r, Record* at) {
                const TextKey key = keyOf(r);
                return Row{key.text, key.length, idOf(r), at};
            },
            [](const Row& a, const Row& b) {
                const int c = a.key().compare(b.key());
                return c != 0 ? c < 0 : a.id < b.id;
            });
    } else {
        struct Row {
            Key key;
            int id;
            Record* record;
        };
        sortBy(
            [&](const Record& r, Record* at) {
                return Row{keyOf(r), idOf(r), at};
            },
            [](const Row& a, const Row& b) {
                if (a.key < b.key) return true;
                if (b.key < a.key) return false;
                return a.id < b.id;
            });
    }
}

template <typename Array, typename KeyOf>
void sortById(Array& rows, KeyOf&& keyOf, bool ascending) {
    sortRows(rows, keyOf, IdOf(), ascending);
}

// Sorts by the case-folded text textOf gives, then by id.
template <typename Array, typename TextOf>
void sortByText(Array& rows, TextOf textOf, bool ascending) {
    SortMemory memory; // the folded texts live until the sort below ends
    TextKeys text(memory, rows.GetCount());
    using Record = typename Array::value_type;
    sortById(
        rows, [&](const Record& r) { return text(textOf(r)); }, ascending);
}

} // namespace

void DbModel::sortDenik(kwDenikArray& rows, DSort column, bool ascending) {
    switch (column) {
    case DSORT_DATUM:
        return sortById(
            rows,
            [day = DayKeys()](const Denik& r) mutable { return day(r.datumDen(), r.datum()); },
            ascending);
    case DSORT_CISLO:
        return sortByText(
            rows, [](const Denik& r) { return r.cislo(); }, ascending);
    case DSORT_POPIS:
        return sortByText(
            rows, [](const Denik& r) { return r.popis(); }, ascending);
    case DSORT_CASTKA:
        return sortById(
            rows, [](const Denik& r) { return numberKey(r.castka()); }, ascending);
    case DSORT_VYPIS:
        return sortById(
            rows, [](const Denik& r) { return r.vypis(); }, ascending);
    case DSORT_PAUSAL:
        return sortById(
            rows, [](const Denik& r) { return r.pausal(); }, ascending);
    case DSORT_PRIJEM: {
        // Receipts first, as isPredkontacePrijem answers; a pre-posting that does not
        // exist throws like that look-up.
        std::unordered_map<int, int> prijem;
        if (modelActive()) {
            wxSQLite3ResultSet rs = m_db.ExecuteQuery("SELECT id,prijem FROM predkontace");
            while (rs.NextRow())
                prijem[rs.GetInt(0, 0)] = rs.GetInt(1, 0) != 0 ? 0 : 1;
            rs.Finalize();
        }
        const bool active = modelActive();
        return sortById(
            rows,
            [&](const Denik& r) {
                if (!active) return 1;
                const auto found = prijem.find(r.predkontaceid());
                if (found == prijem.end())
                    throw wxSQLite3Exception(WXSQLITE_ERROR, "Invalid scalar query");
                return found->second;
            },
            ascending);
    }
    case DSORT_POKLADNA:
    case DSORT_BANKA: {
        // The register's or account's short name; empty when there is none.
        std::unordered_map<int, std::wstring> zkratka;
        if (modelActive()) {
            wxSQLite3ResultSet rs =
                m_db.ExecuteQuery(column == DSORT_POKLADNA ? "SELECT id,zkratka FROM pokladna"
                                                           : "SELECT id,zkratka FROM banka");
            while (rs.NextRow())
                zkratka.emplace(rs.GetInt(0, 0), textKey(rs.GetString(1, wxEmptyString)));
            rs.Finalize();
        }
        const bool pokladna = column == DSORT_POKLADNA;
        return sortById(
            rows,
            [&](const Denik& r) {
                const auto found = zkratka.find(pokladna ? r.pokladnaid() : r.bankaid());
                return found == zkratka.end()
                           ? TextKey{L"", 0}
                           : TextKey{found->second.data(),
                                     static_cast<uint32_t>(found->second.size())};
            },
            ascending);
    }
    case DSORT_SLOUPEC: {
        // The journal column of the stored entry's pre-posting, as denikSloupecByDenikId
        // answers: -1 for an entry that is not stored, a throw for a missing pre-posting.
        // The columns of the few pre-postings come first; then each stored entry's
        // pre-posting: kept from the journal list that read the entry when the file has not
        // changed since, else read from the pre-posting index alone.
        kwIdKeys keys(-1, rows); // -1 for an entry that is not stored
        if (modelActive()) {
            std::unordered_map<int, int> sloupec;
            wxSQLite3ResultSet pk =
                m_db.ExecuteQuery("SELECT id,coalesce(deniksloupecid,0) FROM predkontace");
            while (pk.NextRow())
                sloupec[pk.GetInt(0, 0)] = pk.GetInt(1, 0);
            pk.Finalize();
            auto keyOf = [&sloupec](int predkontace) {
                const auto found = sloupec.find(predkontace);
                return found == sloupec.end() ? BEZ_PREDKONTACE : found->second;
            };
            // Entries a journal list read since the file last changed need no reading.
            bool remembered = m_db.changeStamp() == m_predkontaceStamp;
            for (size_t i = 0; remembered && i < rows.GetCount(); ++i)
                remembered = m_predkontaceById.get(rows[i].id()) != m_predkontaceById.absent();
            if (remembered) {
                for (size_t i = 0; i < rows.GetCount(); ++i)
                    keys.set(rows[i].id(), keyOf(m_predkontaceById.get(rows[i].id())));
            } else {
                // Entries come in runs of one pre-posting (SQLite walks its index): one
                // look-up per run. A NULL pre-posting is one no pre-posting has.
                wxSQLite3ResultSet rs = m_db.ExecuteQuery("SELECT id,predkontaceid FROM denik");
                int lastPredkontace = INT_MIN;
                int lastKey = BEZ_PREDKONTACE;
                while (rs.NextRow()) {
                    const int predkontace = rs.GetInt(1, INT_MIN);
                    if (predkontace != lastPredkontace) {
                        lastKey = keyOf(predkontace);
                        lastPredkontace = predkontace;
                    }
                    keys.set(rs.GetInt(0, 0), lastKey);
                }
                rs.Finalize();
            }
        }
        return sortById(
            rows,
            [&keys](const Denik& r) {
                const int key = keys.get(r.id());
                if (key == BEZ_PREDKONTACE)
                    throw wxSQLite3Exception(WXSQLITE_ERROR, "Invalid scalar query");
                return key;
            },
            ascending);
    }
    }
}

void DbModel::sortDenikView(kwDenikViewArray& rows, DSort column, bool ascending) {
    using R = DenikView;
    switch (column) {
    case DSORT_DATUM:
        return sortById(
            rows, [day = DayKeys()](const R& r) mutable { return day(r.datumDen(), r.datum()); },
            ascending);
    case DSORT_CISLO:
        return sortByText(
            rows, [](const R& r) { return r.cislo(); }, ascending);
    case DSORT_POPIS:
        return sortByText(
            rows, [](const R& r) { return r.popis(); }, ascending);
    case DSORT_CASTKA:
        return sortById(
            rows, [](const R& r) { return numberKey(r.castka()); }, ascending);
    case DSORT_PRIJEM:
        return sortById(
            rows, [](const R& r) { return r.prijem() ? 1 : 0; }, ascending);
    case DSORT_POKLADNA:
    case DSORT_BANKA:
        return sortByText(
            rows, [](const R& r) { return r.pokladnabanka(); }, ascending);
    case DSORT_VYPIS:
        return sortById(
            rows, [](const R& r) { return r.vypis(); }, ascending);
    default:
        return;
    }
}

namespace {

// Invoices and receivables/liabilities have the same list columns.
template <typename Array>
void sortDokladyView(Array& rows, DbModel::FZPSort column, bool ascending) {
    using R = typename Array::value_type;
    switch (column) {
    case DbModel::FZPSORT_DOKLAD:
        return sortByText(
            rows, [](const R& r) { return r.cislo(); }, ascending);
    case DbModel::FZPSORT_POPIS:
        return sortByText(
            rows, [](const R& r) { return r.popis(); }, ascending);
    case DbModel::FZPSORT_PROTISTRANA:
        return sortByText(
            rows, [](const R& r) { return r.protistrana(); }, ascending);
    case DbModel::FZPSORT_VYSTAVENA:
        return sortById(
            rows,
            [day = DayKeys()](const R& r) mutable { return day(r.vystaveniDen(), r.vystaveni()); },
            ascending);
    case DbModel::FZPSORT_SPLATNA:
        return sortById(
            rows,
            [day = DayKeys()](const R& r) mutable { return day(r.splatnostDen(), r.splatnost()); },
            ascending);
    case DbModel::FZPSORT_CELKEM:
        return sortById(
            rows, [](const R& r) { return numberKey(r.celkem()); }, ascending);
    case DbModel::FZPSORT_UHRADIT:
        return sortById(
            rows, [](const R& r) { return toPayHalere(r.celkem(), r.kUhrade(), r.uhrazeno()); },
            ascending);
    default:
        return;
    }
}

} // namespace

void DbModel::sortFakturyView(kwFakturaViewArray& rows, FZPSort column, bool ascending) {
    sortDokladyView(rows, column, ascending);
}

void DbModel::sortZavPohView(kwZavPohViewArray& rows, FZPSort column, bool ascending) {
    sortDokladyView(rows, column, ascending);
}

void DbModel::sortMajetekView(kwMajetekViewArray& rows, MSort column, bool ascending) {
    using R = MajetekView;
    switch (column) {
    case MSORT_CISLO:
        return sortByText(
            rows, [](const R& r) { return r.cislo(); }, ascending);
    case MSORT_NAZEV:
        return sortByText(
            rows, [](const R& r) { return r.nazev(); }, ascending);
    case MSORT_TYP:
        return sortByText(
            rows, [](const R& r) { return r.typ(); }, ascending);
    case MSORT_ODPIS:
        return sortByText(
            rows, [](const R& r) { return r.odpis(); }, ascending);
    case MSORT_PORIZEN:
        return sortById(
            rows,
            [day = DayKeys()](const R& r) mutable { return day(r.porizenDen(), r.porizen()); },
            ascending);
    case MSORT_PORCENA:
        return sortById(
            rows, [](const R& r) { return numberKey(r.cena()); }, ascending);
    case MSORT_ZUSCENA:
        return sortById(
            rows, [](const R& r) { return numberKey(r.zustatkovaCena()); }, ascending);
    default:
        return;
    }
}

void DbModel::sortOdeslany(kwOdeslanyArray& rows, OSort column, bool ascending) {
    using R = Odeslany;
    switch (column) {
    case OSORT_CAS:
        return sortById(
            rows, [](const R& r) { return momentKey(r.cas()); }, ascending);
    case OSORT_FAKTURA:
        return sortByText(
            rows, [](const R& r) { return r.faktura(); }, ascending);
    case OSORT_PRIJEMCE:
        return sortByText(
            rows, [](const R& r) { return r.prijemce(); }, ascending);
    default:
        return;
    }
}

void DbModel::sortZasobyView(kwZasobaViewArray& rows, ZSort column, bool ascending) {
    using R = ZasobaView;
    switch (column) {
    case ZSORT_CISLO:
        return sortByText(
            rows, [](const R& r) { return r.cislo(); }, ascending);
    case ZSORT_NAZEV:
        return sortByText(
            rows, [](const R& r) { return r.nazev(); }, ascending);
    case ZSORT_POCET:
        return sortById(
            rows, [](const R& r) { return numberKey(r.pocet()); }, ascending);
    case ZSORT_CELKEM:
        return sortById(
            rows, [](const R& r) { return numberKey(r.celkem()); }, ascending);
    case ZSORT_SKLAD:
        return sortByText(
            rows, [](const R& r) { return r.sklad(); }, ascending);
    default:
        return;
    }
}

void DbModel::sortJizdaView(kwJizdaViewArray& rows, JSort column, bool ascending) {
    using R = JizdaView;
    switch (column) {
    case JSORT_DATUM:
        return sortById(
            rows, [day = DayKeys()](const R& r) mutable { return day(r.endcasDen(), r.endcas()); },
            ascending);
    case JSORT_CESTA:
        return sortByText(
            rows, [](const R& r) { return r.cesta(); }, ascending);
    case JSORT_UCEL:
        return sortByText(
            rows, [](const R& r) { return r.ucel(); }, ascending);
    case JSORT_KM:
        return sortById(
            rows, [](const R& r) { return r.km(); }, ascending);
    case JSORT_VOZIDLO:
        return sortByText(
            rows, [](const R& r) { return r.vozidlo(); }, ascending);
    case JSORT_RIDIC:
        return sortByText(
            rows, [](const R& r) { return r.ridic(); }, ascending);
    default:
        return;
    }
}

void DbModel::sortDphDruh(kwDphDruhArray& rows, int column, bool ascending) {
    using R = DphDruh;
    switch (column) {
    case 0:
        return sortByText(
            rows, [](const R& r) { return r.zkratka(); }, ascending);
    case 1:
        return sortByText(
            rows, [](const R& r) { return r.popis(); }, ascending);
    case 2:
        return sortById(
            rows, [](const R& r) { return r.plneni() ? 1 : 0; }, ascending);
    case 3:
        return sortByText(
            rows, [](const R& r) { return r.radky(); }, ascending);
    case 4:
        return sortByText(
            rows, [](const R& r) { return r.kpp(); }, ascending);
    case 5:
        return sortByText(
            rows, [](const R& r) { return r.kh(); }, ascending);
    case 6:
        return sortById(
            rows, [](const R& r) { return r.nabizet() ? 1 : 0; }, ascending);
    default:
        return sortById(
            rows, [](const R&) { return 0; }, ascending);
    }
}

// Lines by id, the latest first.
void DbModel::sortFaPolozky(kwFaPolozkaArray& rows) {
    sortById(
        rows, [](const FaPolozka&) { return 0; }, false);
}

void DbModel::sortFaPolozkyByDphSazba(kwFaPolozkaArray& rows) {
    sortRows(
        rows, [this](const FaPolozka& r) { return getDphSazba(r.sazbaid()).sazba(); }, NoId(),
        false);
}

void DbModel::sortUlozene(kwUlozeneArray& rows) {
    // Latest period first; filings of the same start in id order.
    sortRows(
        rows,
        [](const Ulozene& r) {
            return std::make_pair(-static_cast<long long>(dayKey(r.from())), r.id());
        },
        NoId(), true);
}

void DbModel::sortDphDoklad(kwDphDokladArray& rows) {
    sortRows(
        rows, [](const DphDoklad& r) { return dayKey(r.dppd()); }, NoId(), true);
}

void DbModel::releaseSortMemory() { SortMemory::release(); }
