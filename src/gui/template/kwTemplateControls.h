// The controls the element dialogs of the template editor share: the section,
// alignment and line-style lists, the millimetre spins, the font and colour
// choices and the keyword picker.
#pragma once

#include "kwXmlFile.h"
#include "print/LineStyle.h"
#include "print/TextStyle.h"

#include <wx/arrstr.h>
#include <wx/defs.h>
#include <wx/textctrl.h>

class wxButton;
class wxChoice;
class wxSpinCtrl;
class wxTextCtrl;
class wxWindow;

// Ids of the controls with handlers in the element dialogs.
enum kwTemplateId {
    ID_TEMPLATE_FONT = wxID_HIGHEST + 3100,
    ID_TEMPLATE_FONTCOLOR,
    ID_TEMPLATE_BACKCOLOR,
    ID_TEMPLATE_KEYWORD,
    ID_TEMPLATE_TEXT,
    ID_TEMPLATE_WIDTH,
    ID_TEMPLATE_ALIGN,
    ID_TEMPLATE_FORCESPACE,
    ID_TEMPLATE_BORDER,
    ID_TEMPLATE_BORDERSTYLE,
    ID_TEMPLATE_BORDERCOLOR,
    ID_TEMPLATE_BORDERWIDTH,
    ID_TEMPLATE_SECTION,
    ID_TEMPLATE_LINESTYLE,
    ID_TEMPLATE_LINECOLOR,
    ID_TEMPLATE_LINEWIDTH,
    ID_TEMPLATE_ANCHOR,
    ID_TEMPLATE_BORDERTOP,
    ID_TEMPLATE_BORDERBOTTOM,
    ID_TEMPLATE_FILLET,
    ID_TEMPLATE_PATH,
    ID_TEMPLATE_FOOTER,
    ID_TEMPLATE_CELLS,
    ID_TEMPLATE_ADD_CELL,
    ID_TEMPLATE_EDIT_CELL,
    ID_TEMPLATE_COPY_CELL,
    ID_TEMPLATE_DELETE_CELL
};

class kwTemplateControls {
public:
    // Entry index = section number; "Žádná" (9) selected.
    static wxChoice* sectionChoice(wxWindow* parent, int id = wxID_ANY);
    // Entry index + 1 = alignment; "Doleva" selected.
    static wxChoice* alignmentChoice(wxWindow* parent, int id = wxID_ANY);
    // Entry index + 100 = pen style; "Plná čára" selected.
    static wxChoice* lineStyleChoice(wxWindow* parent, int id = wxID_ANY);
    static wxSpinCtrl* spin(wxWindow* parent, int min, int max, int id = wxID_ANY);
    // The "..." button that offers keywords.
    static wxButton* keywordButton(wxWindow* parent, int id);
    // The alignment's entry, centre for a value the list does not have.
    static int alignmentIndex(int alignment);
    static int lineStyleIndex(int penStyle);
    static wxString alignmentName(int alignment);
    // The alignment the alignment list shows.
    static wxTextAttrAlignment alignment(const wxChoice* choice);

    // The style with the pen style of a line-style list, the width of a spin, or both.
    static LineStyle withPenStyle(LineStyle style, const wxChoice* choice);
    static LineStyle withWidth(LineStyle style, const wxSpinCtrl* width);
    static LineStyle withPen(LineStyle style, const wxChoice* choice, const wxSpinCtrl* width);
    // The style's pen style and width into a line-style list and a spin.
    static void showLineStyle(const LineStyle& style, wxChoice* choice, wxSpinCtrl* width);
    // The style's line colour through the colour dialog titled so; true on OK.
    static bool chooseLineColour(wxWindow* parent, const wxString& title, LineStyle& style);

    // The font dialog seeded with the style's font and colour; on OK both go into
    // the style and true is returned. A size the template file cannot hold is bounded to
    // the sizes it can (kwTemplateRanges::FONT_SIZE), and the user is told.
    static bool chooseFont(wxWindow* parent, TextStyle& style);
    // Whether the text (the field's, or a line of it) fits the file at the place: at most
    // kwXmlFile::MAX_TEXT bytes as the file holds it, the one limit of every text of a
    // template (kwXml::textTooLong). When it does not, the user is told, the text named as
    // what, and the focus goes to the field.
    static bool textFits(wxWindow* parent, wxTextCtrl* field, const wxString& what,
                         const wxString& text, kwXmlFile::Place place = kwXmlFile::Place::Content);
    // Whether a table row of the given cells takes one more (kwTemplateRanges::CELLS); when
    // it does not, the user is told.
    static bool roomForCell(wxWindow* parent, size_t cells);
    // The colour dialog titled so, seeded with the colour; true and the colour on OK.
    static bool chooseColour(wxWindow* parent, const wxString& title, wxColour& colour);

    // The style's text or background colour through the colour dialog; true on OK.
    static bool chooseFontColour(wxWindow* parent, TextStyle& style);
    static bool chooseBackColour(wxWindow* parent, TextStyle& style);

    // Invoice, firm and customer keywords, for texts and paragraphs.
    static wxArrayString textKeywords();
    // Line keywords, and for a VAT payer the VAT-rate keywords, for table cells.
    static wxArrayString cellKeywords();
    // Lets the user pick a keyword and appends it to the field's end.
    static void insertKeyword(wxWindow* parent, wxTextCtrl* field, const wxArrayString& keywords);

    // The size of a preview showing a width in mm and a height in pixels, with a
    // 10-pixel margin all round.
    static wxSize previewSize(int widthMm, int heightPx);
};
