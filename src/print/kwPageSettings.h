// The page settings every print shares: the three page-header texts with the
// optional rule under them, and the page margins in millimetres.
#pragma once

#include <wx/string.h>

class kwPageSettings {
public:
    kwPageSettings(int left, int right, int top, int bottom)
        : m_marginLeft(left), m_marginRight(right), m_marginTop(top), m_marginBottom(bottom) {}

    wxString headerLeftText() const { return m_headerLeftText; }
    wxString headerCenterText() const { return m_headerCenterText; }
    wxString headerRightText() const { return m_headerRightText; }
    void setHeaderLeftText(const wxString& text) { m_headerLeftText = text; }
    void setHeaderCenterText(const wxString& text) { m_headerCenterText = text; }
    void setHeaderRightText(const wxString& text) { m_headerRightText = text; }
    bool headerLine() const { return m_headerLine; }
    void setHeaderLine(bool line) { m_headerLine = line; }
    int marginLeft() const { return m_marginLeft; }
    int marginRight() const { return m_marginRight; }
    int marginTop() const { return m_marginTop; }
    int marginBottom() const { return m_marginBottom; }
    void setMarginLeft(int mm) { m_marginLeft = mm; }
    void setMarginRight(int mm) { m_marginRight = mm; }
    void setMarginTop(int mm) { m_marginTop = mm; }
    void setMarginBottom(int mm) { m_marginBottom = mm; }

    // The header texts, the rule and the margins, in that order.
    void copyPageSettingsTo(kwPageSettings& other) const { other = *this; }

protected:
    wxString m_headerLeftText;
    wxString m_headerCenterText;
    wxString m_headerRightText;
    bool m_headerLine = false;
    int m_marginLeft;
    int m_marginRight;
    int m_marginTop;
    int m_marginBottom;
};
