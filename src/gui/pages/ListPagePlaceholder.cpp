/*
 * Counts how many model change codes a heading-only page has reacted to. The constructor stores
 * the page's own codes plus CHANGE_ALL and shows the heading in a larger bold font. updateData
 * adds one to the counter when the code is in that list and ignores any other code.
 */
#include "gui/pages/ListPagePlaceholder.h"

#include "model/ModelEvents.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

ListPagePlaceholder::ListPagePlaceholder(wxWindow* parent, NAVIGATION navigation,
                                         const wxString& heading,
                                         std::initializer_list<int> ownCodes)
    : kwPage(parent, navigation), m_codes(ownCodes) {
    m_codes.push_back(CHANGE_ALL);
    auto* label =
        new wxStaticText(this, wxID_ANY, heading, wxDefaultPosition, wxDefaultSize, 0, "heading");
    label->SetFont(label->GetFont().Larger().Bold());
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(label, 0, wxALL, 5);
    SetSizer(sizer);
}

void ListPagePlaceholder::updateData(int code) {
    if (std::find(m_codes.begin(), m_codes.end(), code) != m_codes.end()) ++m_reloads;
}
