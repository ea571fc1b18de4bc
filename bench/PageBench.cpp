/*
 * Times what the journal and issued-invoice pages add over the model alone, for both loading and
 * re-sorting their rows. For each page, measurePage builds it inside one shared frame. It times
 * updateData against the model's query followed by a sort on column 0. It then times a header
 * click against sorting a copy of rows queried beforehand, so the sort limit leaves the query out.
 * measurePages returns at once when the running application is not a wxApp. Otherwise it destroys
 * the frame after both pages and handles the pending events.
 */
#include "PageBench.h"

#include "BenchSupport.h"

#include "gui/pages/DenikPage.h"
#include "gui/pages/VydanaPage.h"
#include "gui/lists/kwListCtrl.h"
#include "model/DbModel.h"

#include <wx/app.h>
#include <wx/frame.h>

namespace {

// A header click as the user makes it.
void clickHeader(kwListPage* page, int column) {
    // The event carries the list's id and the list as its object, so it reaches the page's handler
    // as a click from the list itself would.
    wxListEvent event(wxEVT_LIST_COL_CLICK, page->list()->GetId());
    event.m_col = column;
    event.SetEventObject(page->list());
    page->GetEventHandler()->ProcessEvent(event);
}

// Page and Rows must be named at the call; Query and Sort are deduced from the lambdas.
template <class Page, class Rows, class Query, class Sort>
void measurePage(bench::Ratios& r, wxFrame* frame, const std::string& name, int code, int column,
                 Query query, Sort sort) {
    auto* page = new Page(frame);
    r.modelCall("page " + name + " load", [&] { page->updateData(code); });
    r.limitCall("page " + name + " load", [&] {
        Rows rows = query();
        sort(rows, 0);
        bench::keep(static_cast<double>(rows.GetCount()));
    });
    r.modelCall("page " + name + " sort", [&] { clickHeader(page, column); });
    // Queried once outside the timing; each limit call sorts its own copy, so no run starts from
    // rows an earlier run already sorted.
    const Rows rows = query();
    r.limit("page " + name + " sort", [&] {
        Rows copy = rows;
        return bench::timeMs([&] { sort(copy, column); });
    });
    page->Destroy();
}

} // namespace

bool pageBenchAvailable() { return dynamic_cast<wxApp*>(wxAppConsole::GetInstance()) != nullptr; }

void measurePages(DbModel& model, bench::Ratios& r, const std::string& suffix) {
    if (!pageBenchAvailable()) return;
    auto* frame = new wxFrame(nullptr, wxID_ANY, "rodo", wxDefaultPosition, wxSize(960, 600));
    // Column 4 sorts by DSort(3), and every other column by DSort(0).
    measurePage<DenikPage, kwDenikViewArray>(
        r, frame, "DenikPage" + suffix, CHANGE_ALL, 4, [&] { return model.denikview(); },
        [&](kwDenikViewArray& rows, int column) {
            // The page's amount column sorts by the model's amount key.
            model.sortDenikView(rows, column == 4 ? DbModel::DSort(3) : DbModel::DSort(0), true);
        });
    measurePage<VydanaPage, kwFakturaViewArray>(
        r, frame, "VydanaPage" + suffix, CHANGE_ALL, 5, [&] { return model.vystaveneview(); },
        [&](kwFakturaViewArray& rows, int column) {
            // The page's column index is passed straight on as the sort key, so column 5 becomes
            // FZPSort(5).
            model.sortFakturyView(rows, DbModel::FZPSort(column), true);
        });
    frame->Destroy();
    wxTheApp->ProcessPendingEvents();
}
