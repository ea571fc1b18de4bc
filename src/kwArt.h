// The program's own pictures: the application icon and the splash image,
// drawn by the program itself so that no image file has to be found at run time.
#pragma once

#include <wx/bitmap.h>
#include <wx/icon.h>

class kwArt {
public:
    // 128 x 128 pixels.
    static wxIcon appIcon();
    // 640 x 400 pixels, shown while a firm database is opened or created.
    static wxBitmap splash();
};
