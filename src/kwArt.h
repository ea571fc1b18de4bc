// The program's own pictures: the application icon and the splash image, drawn by the
// program itself, and the tool and list pictures kept in it as XPM data. Every picture
// the program shows is looked up here, so that no image file has to be found at run
// time and each picture is defined once.
#pragma once

#include <wx/bitmap.h>
#include <wx/icon.h>

class kwArt {
public:
    // 128 x 128 pixels.
    static wxIcon appIcon();
    // 640 x 400 pixels, shown while a firm database is opened or created.
    static wxBitmap splash();

    // The tool, list and page pictures (16 x 16 pixels, the preferences pages' 32 x 32).
    enum Icon {
        PRIJEMKA,
        DOWNLOAD,
        DOCPRINT,
        PRINT,
        CSV,
        CHECKED,
        UNCHECKED,
        COG,
        ADD,
        EDIT,
        COPY,
        DELETE,
        ASC,
        DESC,
        PRIJEM,
        VYDAJ,
        UHRADA,
        PRINTDOC,
        PAGE_PRINT,
        PAGE_CSV,
        PAGE_SEZNAM,
        PAGE_FILTER,
        PAGE_FILTER_CLEAR,
        PDF,
        EMAIL,
        CALC,
        VYDEJKA,
        INVENTURA,
        EMAIL32,
        RADY32,
        SEZNAM32,
        TAX_FILTER,
        TAX_FILTER_CLEAR,
        OPEN,
        SAVE,
        SAVEAS,
        CLEAR,
        PREVIEW,
        TEMPLATE_SEZNAM
    };
    // The picture's XPM data, for the helpers that take it as such.
    static const char* const* xpm(Icon icon);
    static wxBitmap bitmap(Icon icon);
};
