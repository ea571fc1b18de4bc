/*
 * Times the in-memory filter of a list against a hand-written loop, both over the same 100,000
 * generated invoice rows. makeRows builds the rows and makeCriteria builds seven criteria, in the
 * order filterByModel tests the row's fields. On each repeat, runFilterBench times both loops and
 * checks that they kept the same nonzero count. It then prints the ratio of the two medians.
 */
#include "FilterBench.h"

#include "BenchSupport.h"

#include "model/DocumentRecords.h"
#include "model/Filter.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int ROWS = 100000;
constexpr int REPEATS = 7;

// Rows take these partners in turn by i % 6, so two rows in six (Dvořák and Kovář) contain "ř".
const wchar_t* const PARTNERS[] = {L"Novák s.r.o.", L"Dvořák a syn", L"Černá Hora a.s.",
                                   L"Kovář Žďár",   L"Svoboda",      L"Procházka trade"};

kwFakturaViewArray makeRows() {
    kwFakturaViewArray rows;
    rows.Alloc(ROWS);
    const wxDateTime start(1, wxDateTime::Jan, 2026);
    for (int i = 0; i < ROWS; ++i) {
        // Issue dates cycle through 365 days from 1 January, so about half the rows fall on or
        // after 1 July; each row is due 14 days after issue.
        const wxDateTime vystaveni = start + wxDateSpan::Days(i % 365);
        // Totals range from 100.00 to 50,099.99; for example, i = 300 gives 100 + 11100 + 0.00 =
        // 11,200.00.
        const double celkem = 100.0 + (i * 37) % 50000 + (i % 100) / 100.0;
        // Every third row is paid in full (paid equals total); the others have nothing paid.
        rows.Add(FakturaView(i + 1, wxString::Format("FV%06d", i + 1),
                             wxString::Format(wxS("Dodávka č. %d"), i), PARTNERS[i % 6], celkem,
                             vystaveni, vystaveni + wxDateSpan::Days(14), i % 3 == 0 ? celkem : 0.0,
                             true, 1));
    }
    return rows;
}

// The issued-invoice list's criteria: partner contains "ř", issued on 1 July or later,
// total above 10,000; the other four switched off.
kwFilterArray makeCriteria() {
    kwFilterArray filters;
    // Each position must match the field that filterByModel passes at that index: number,
    // description, partner, issue date, due date, total and amount due.
    filters.Add(Filter(ACTION_EQUAL, false, wxString()));
    filters.Add(Filter(ACTION_EQUAL, false, wxString()));
    filters.Add(Filter(ACTION_CONTAINS, true, wxString(wxS("ř"))));
    filters.Add(Filter(ACTION_GREATER_EQUAL, true, wxDateTime(1, wxDateTime::Jul, 2026)));
    filters.Add(Filter(ACTION_LESS, false, wxDateTime(1, wxDateTime::Jan, 2026)));
    filters.Add(Filter(ACTION_GREATER, true, 10000.0));
    filters.Add(Filter(ACTION_LESS, false, 0.0));
    return filters;
}

// As a list keeps its rows: every position tested, inactive criteria included.
size_t filterByModel(const kwFakturaViewArray& rows, const kwFilterArray& f) {
    kwFakturaViewArray kept;
    for (size_t i = 0; i < rows.GetCount(); ++i) {
        const FakturaView& row = rows[i];
        if (f[0].matchFilter(row.cislo()) && f[1].matchFilter(row.popis()) &&
            f[2].matchFilter(row.protistrana()) && f[3].matchFilter(row.vystaveni()) &&
            f[4].matchFilter(row.splatnost()) && f[5].matchFilter(row.celkem()) &&
            f[6].matchFilter(row.celkem() - row.uhrazeno()))
            kept.Add(row);
    }
    return kept.GetCount();
}

// The same three tests written out, the criterion text lower-cased once.
size_t filterByHand(const kwFakturaViewArray& rows) {
    const wxString partner = wxString(wxS("ř")).Lower();
    const wxDateTime from(1, wxDateTime::Jul, 2026);
    kwFakturaViewArray kept;
    for (size_t i = 0; i < rows.GetCount(); ++i) {
        const FakturaView& row = rows[i];
        // A date that is not earlier than the limit is on or after it, which matches
        // ACTION_GREATER_EQUAL in the criteria.
        if (row.protistrana().Lower().Contains(partner) && !row.vystaveni().IsEarlierThan(from) &&
            row.celkem() > 10000.0)
            kept.Add(row);
    }
    return kept.GetCount();
}

} // namespace

void runFilterBench() {
    const kwFakturaViewArray rows = makeRows();
    const kwFilterArray criteria = makeCriteria();
    std::vector<double> model;
    std::vector<double> limit;
    for (int r = 0; r < REPEATS; ++r) {
        size_t byModel = 0;
        size_t byHand = 0;
        model.push_back(bench::timeMs([&] { byModel = filterByModel(rows, criteria); }));
        limit.push_back(bench::timeMs([&] { byHand = filterByHand(rows); }));
        // A zero count also fails, so criteria that keep nothing cannot pass as a fast run.
        if (byModel != byHand || byModel == 0) {
            std::fprintf(stderr, "filter-100k: the two loops kept %zu and %zu rows\n", byModel,
                         byHand);
            std::exit(1);
        }
    }
    bench::printRatio("filter-100k", bench::median(model), bench::median(limit));
}
