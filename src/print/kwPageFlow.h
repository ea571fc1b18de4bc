// How a layout that places its elements top-down from a running offset puts one on its pages.
#pragma once

#include "print/Element.h"

#include <memory>

namespace kwPageFlow {

// Places the element at the offset y (mm below the page's top) of a page that holds `usable`
// mm: where it fits what is left of the page it stays; one that fits a page moves whole to the
// next; one taller than a page leaves the lines that fit on this page and goes on at the top of
// the next with the rest, as many pages as it needs. add(element) adds it where it stands;
// nextPage(element, continued) closes the page at y, opens the next and puts the element at its
// top (continued: it goes on from the page before). y ends under the element.
template <class E, class Add, class NextPage>
void place(E element, int& y, int usable, Add add, NextPage nextPage) {
    for (;;) {
        const int h = element.height(false);
        if (y + h <= usable) break;
        const std::shared_ptr<Element> rest = h > usable ? element.splitOff(usable - y) : nullptr;
        // At a page's top and not to be split (one line taller than a page): it stands there.
        if (!rest && y == 0) break;
        if (rest) {
            add(element);
            y += element.height(false);
            element = static_cast<const E&>(*rest);
        }
        nextPage(element, rest != nullptr);
        y = 0;
    }
    add(element);
    y += element.height(false);
}

} // namespace kwPageFlow
