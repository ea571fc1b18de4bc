// A block of lines drawn as one text, optionally framed by a border.
#pragma once

#include "print/Element.h"
#include "print/LineStyle.h"
#include "print/kwTextWrap.h"

#include <wx/arrstr.h>
#include <wx/gdicmn.h>
#include <wx/textctrl.h>

class TextParagraphElement : public Element {
public:
    TextParagraphElement();
    TextParagraphElement(int page, const wxArrayString& value, wxPoint pos, int width,
                         wxTextAttrAlignment alignment);
    TextParagraphElement(int page, const wxArrayString& value, wxPoint pos, int width,
                         wxTextAttrAlignment alignment, TextStyle style);

    wxArrayString value() const { return m_value; }
    void setValue(const wxArrayString& value) { m_value = value; }
    wxPoint pos() const { return m_pos; }
    void setPos(const wxPoint& pos) { m_pos = pos; }
    int width() const { return m_width; }
    void setWidth(int mm) { m_width = mm; }
    wxTextAttrAlignment alignment() const { return m_alignment; }
    void setAlignment(const wxTextAttrAlignment& alignment) { m_alignment = alignment; }
    void setStyle(const TextStyle& style) { m_style = style; }
    bool border() const { return m_border; }
    void setBorder(bool on) { m_border = on; }
    LineStyle borderStyle() const { return m_borderStyle; }
    void setBorderStyle(const LineStyle& style) { m_borderStyle = style; }

    // The lines break at blanks, a word too wide for the box inside itself (a template's
    // keyword stays whole); there is no hard wrap.
    static constexpr kwTextWrap::Breaks BREAKS = kwTextWrap::AT_BLANKS_BREAKING_WORDS_NOT_KEYWORDS;

    void DrawToDC(wxDC* dc, double scale, int top, int left) override;
    int elementType() const override { return ELEMENT_PARAGRAPH; }
    TextStyle style() const override { return m_style; }
    wxString fontString() const override;
    wxXmlNode* createXmlNode() const override;
    bool fromXmlNode(const wxXmlNode* node) override;
    int height(bool inPixels) const override;
    int posY() const override { return m_pos.y; }
    std::shared_ptr<Element> splitOff(int heightMm) override;

private:
    // The pieces of every line, in order.
    wxArrayString pieces() const;

    wxArrayString m_value;
    wxPoint m_pos{0, 0};
    int m_width = 0;
    wxTextAttrAlignment m_alignment = wxTEXT_ALIGNMENT_LEFT;
    TextStyle m_style;
    bool m_border = false;
    LineStyle m_borderStyle;
};
