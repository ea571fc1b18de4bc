#include "gui/lists/SortHeader.h"
#include "kwArt.h"

#include <wx/imaglist.h>
#include <wx/listctrl.h>

SortHeader::SortHeader(int column, bool ascending, int columns)
    : m_list(nullptr), m_column(column), m_ascending(ascending), m_columns(columns) {}

SortHeader::~SortHeader() {
    // The list outlives the owner's members: it is a child window, destroyed later.
    if (m_list) m_list->SetImageList(nullptr, wxIMAGE_LIST_SMALL);
}

void SortHeader::attach(wxListCtrl* list, std::initializer_list<const char* const*> extra) {
    m_list = list;
    m_images = std::make_unique<wxImageList>(16, 16, true);
    for (const char* const* xpm : {kwArt::xpm(kwArt::ASC), kwArt::xpm(kwArt::DESC)})
        m_images->Add(wxBitmap(wxImage(xpm).Scale(16, 16, wxIMAGE_QUALITY_NORMAL)));
    for (const char* const* xpm : extra)
        m_images->Add(wxBitmap(wxImage(xpm).Scale(16, 16, wxIMAGE_QUALITY_NORMAL)));
    m_list->SetImageList(m_images.get(), wxIMAGE_LIST_SMALL);
}

void SortHeader::showArrow() { setColumnImage(m_column, m_ascending ? IMAGE_ASC : IMAGE_DESC); }

void SortHeader::setColumnImage(int column, int image) {
    if (!m_list || column < 0 || column >= m_list->GetColumnCount()) return;
    wxListItem item;
    item.SetMask(wxLIST_MASK_IMAGE);
    item.SetImage(image);
    m_list->SetColumn(column, item);
    // The header repaints a changed column only with the whole control; a list that then
    // redraws just its rows would go on showing the old picture.
    m_list->Refresh();
}

bool SortHeader::click(int column) {
    if (column < 0 || column >= m_columns) return false;
    setColumnImage(m_column, -1);
    m_column = column;
    m_ascending = !m_ascending;
    showArrow();
    return true;
}
