// One ruled row of cells side by side (mm), all in one text style. Cell i is
// value[i], width[i] and alignment[i]; a row whose three lists differ in length
// is not drawn and measures 0.
#pragma once

#include "print/Element.h"
#include "print/LineStyle.h"
#include "print/kwTextWrap.h"

#include <wx/arrstr.h>
#include <wx/dynarray.h>
#include <wx/gdicmn.h>
#include <wx/textctrl.h>

class TableRowElement : public Element {
public:
    TableRowElement();
    TableRowElement(int page, const wxArrayString& value, wxPoint pos, wxArrayInt width);
    TableRowElement(int page, const wxArrayString& value, wxPoint pos, wxArrayInt width,
                    wxArrayInt alignment);
    TableRowElement(int page, const wxArrayString& value, wxPoint pos, wxArrayInt width,
                    wxArrayInt alignment, TextStyle style);

    wxArrayString value() const { return m_value; }
    void setValue(const wxArrayString& value) { m_value = value; }
    wxPoint pos() const { return m_pos; }
    void setPos(const wxPoint& pos) { m_pos = pos; }
    wxArrayInt width() const { return m_width; }
    void setWidth(const wxArrayInt& width) { m_width = width; }
    wxArrayInt alignment() const { return m_alignment; }
    void setAlignment(const wxArrayInt& alignment) { m_alignment = alignment; }
    void setStyle(const TextStyle& style) { m_style = style; }
    bool border() const { return m_border; }
    void setBorder(bool on) { m_border = on; }
    LineStyle borderStyle() const { return m_borderStyle; }
    void setBorderStyle(const LineStyle& style) { m_borderStyle = style; }

    // Each guards its index: out of range a getter gives "", 0 or left, a setter nothing.
    wxString cellValue(unsigned long i) const;
    void setCellValue(unsigned long i, const wxString& value);
    void addCellValue(const wxString& value) { m_value.Add(value); }
    int cellWidth(unsigned long i) const;
    void setCellWidth(unsigned long i, int width);
    void addCellWidth(int width) { m_width.Add(width); }
    wxTextAttrAlignment cellAlignment(unsigned long i) const;
    void setCellAlignment(unsigned long i, wxTextAttrAlignment alignment);
    void addCellAlignment(wxTextAttrAlignment alignment) { m_alignment.Add(alignment); }
    // Removes cell i from all three lists of a well-formed row.
    void deleteCell(unsigned long i);
    int totalWidth() const;
    bool isWellFormed() const;

    void DrawToDC(wxDC* dc, double scale, int top, int left) override;
    int elementType() const override { return ELEMENT_TABLEROW; }
    TextStyle style() const override { return m_style; }
    wxString fontString() const override;
    wxXmlNode* createXmlNode() const override;
    bool fromXmlNode(const wxXmlNode* node) override;
    int height(bool inPixels) const override;
    int posY() const override { return m_pos.y; }
    // Splits the row between two of its lines: each cell keeps the lines that stand above the
    // cut and goes on with the rest in the row that comes back, which is ruled as this one.
    std::shared_ptr<Element> splitOff(int heightMm) override;

    // A cell breaks its text at blanks, a word too wide for the cell (a document number
    // too) inside itself after its last "/", "-" or "." that fits; a template's keyword
    // stays whole among blanks, and a text of keywords without any blank breaks at any
    // letter, as the template is measured.
    static constexpr kwTextWrap::Breaks BREAKS = kwTextWrap::BREAKING_WORDS_KEYWORD_PIECES_ANYWHERE;

private:
    wxArrayString m_value;
    wxPoint m_pos{0, 0};
    wxArrayInt m_width;
    wxArrayInt m_alignment;
    TextStyle m_style;
    bool m_border = false;
    LineStyle m_borderStyle;
};
