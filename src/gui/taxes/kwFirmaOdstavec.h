// The firm block at the head of the annual overviews: name, address and IČ of the
// open firm as one paragraph.
#pragma once

#include "print/TextParagraphElement.h"

class kwFirmaOdstavec {
public:
    static TextParagraphElement create(int page, wxPoint pos, int width, const TextStyle& style);
};
