// A text placed at a point (mm), wrapped within 90 % of its width and aligned
// inside it; "\n" separates lines. A background other than white is painted.
#pragma once

#include "print/Element.h"
#include "print/kwTextWrap.h"

#include <wx/gdicmn.h>
#include <wx/textctrl.h>

class TextElement : public Element {
public:
    TextElement();
    TextElement(int page, const wxString& value, wxPoint pos, int width,
                wxTextAttrAlignment alignment);
    TextElement(int page, const wxString& value, wxPoint pos, int width,
                wxTextAttrAlignment alignment, TextStyle style);

    wxString value() const { return m_value; }
    void setValue(const wxString& value) { m_value = value; }
    wxPoint pos() const { return m_pos; }
    void setPos(const wxPoint& pos) { m_pos = pos; }
    int width() const { return m_width; }
    void setWidth(int mm) { m_width = mm; }
    wxTextAttrAlignment alignment() const { return m_alignment; }
    void setAlignment(const wxTextAttrAlignment& alignment) { m_alignment = alignment; }
    void setStyle(const TextStyle& style) { m_style = style; }
    // Hard wrap: the text may break after any character.
    bool forceSpace() const { return m_forceSpace; }
    void setForceSpace(bool on) { m_forceSpace = on; }
    // Where the text breaks: after any character with hard wrap, else at blanks, a word
    // too wide for the box inside itself (a template's keyword stays whole).
    kwTextWrap::Breaks breaks() const {
        return m_forceSpace ? kwTextWrap::ANYWHERE
                            : kwTextWrap::AT_BLANKS_BREAKING_WORDS_NOT_KEYWORDS;
    }

    void DrawToDC(wxDC* dc, double scale, int top, int left) override;
    int elementType() const override { return ELEMENT_TEXT; }
    TextStyle style() const override { return m_style; }
    wxString fontString() const override;
    wxXmlNode* createXmlNode() const override;
    bool fromXmlNode(const wxXmlNode* node) override;
    int height(bool inPixels) const override;
    int posY() const override { return m_pos.y; }
    std::shared_ptr<Element> splitOff(int heightMm) override;

private:
    wxString m_value;
    wxPoint m_pos{0, 0};
    int m_width = 0;
    wxTextAttrAlignment m_alignment = wxTEXT_ALIGNMENT_LEFT;
    TextStyle m_style;
    bool m_forceSpace = false;
};
