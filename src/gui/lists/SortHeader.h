// The sort state of a list with sortable columns and the arrow that shows it in the header:
// a click on a column makes it the sort column and turns the direction round, also when the
// column changes.
#pragma once

#include <initializer_list>
#include <memory>

class wxImageList;
class wxListCtrl;

class SortHeader {
public:
    enum Image { IMAGE_ASC = 0, IMAGE_DESC = 1 };

    // columns: how many columns may sort.
    SortHeader(int column, bool ascending, int columns);
    ~SortHeader();
    SortHeader(const SortHeader&) = delete;
    SortHeader& operator=(const SortHeader&) = delete;

    // Gives the list the arrow pictures, followed by the list's own pictures (numbered from
    // FIRST_EXTRA); the list refers to them until this is destroyed.
    void attach(wxListCtrl* list, std::initializer_list<const char* const*> extra = {});
    static constexpr int FIRST_EXTRA = 2;

    int column() const { return m_column; }
    bool ascending() const { return m_ascending; }
    // Puts the arrow of the direction on the sort column.
    void showArrow();
    // Image -1 removes the column's picture.
    void setColumnImage(int column, int image);
    // Makes the column the sort column, turns the direction round and moves the arrow there.
    // False for a column that does not sort, which changes nothing.
    bool click(int column);

private:
    wxListCtrl* m_list;
    std::unique_ptr<wxImageList> m_images;
    int m_column;
    bool m_ascending;
    int m_columns;
};
