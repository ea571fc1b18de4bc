/*
 * Sends the context's text measuring and drawing through one kept kwTextLayout on the cairo
 * context, so that measuring a text and then drawing it lays it out once; empty texts and fonts
 * that are not usable go to the graphics context's own methods.
 */
#include "print/kwTextDCImpl.h"

#include <wx/graphics.h>

kwTextDCImpl::kwTextDCImpl(wxDC* owner, cairo_t* cr)
    : wxGCDCImpl(owner, wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(cr)),
      m_cr(cr) {}

void kwTextDCImpl::DoGetTextExtent(const wxString& text, wxCoord* width, wxCoord* height,
                                   wxCoord* descent, wxCoord* externalLeading,
                                   const wxFont* font) const {
    // A font passed in is measured instead of the context's current one.
    const wxFont& used = font ? *font : m_font;
    if (text.empty() || !used.IsOk()) {
        wxGCDCImpl::DoGetTextExtent(text, width, height, descent, externalLeading, font);
        return;
    }
    m_line.layOut(m_cr, text, used);
    int w = 0, h = 0, d = 0;
    // The baseline is sought only when a descent is asked for, since through a PangoLayout that
    // takes an iterator.
    m_line.extent(&w, &h, descent ? &d : nullptr);
    if (width) *width = w;
    if (height) *height = h;
    if (descent) *descent = d;
    if (externalLeading) *externalLeading = 0;
}

bool kwTextDCImpl::DoGetPartialTextExtents(const wxString& text, wxArrayInt& widths) const {
    if (text.empty() || !m_font.IsOk()) return wxGCDCImpl::DoGetPartialTextExtents(text, widths);
    m_line.layOut(m_cr, text, m_font);
    m_line.partialExtents(text.length(), widths);
    return true;
}

void kwTextDCImpl::DoDrawText(const wxString& text, wxCoord x, wxCoord y) {
    // Multi-line texts, an opaque background or a context without logical functions are drawn by
    // the graphics context itself.
    if (text.empty() || text.find('\n') != wxString::npos || !m_font.IsOk() ||
        m_backgroundMode != wxBRUSHSTYLE_TRANSPARENT || !m_logicalFunctionSupported) {
        wxGCDCImpl::DoDrawText(text, x, y);
        return;
    }
    m_line.layOut(m_cr, text, m_font);
    m_line.draw(m_cr, x, y, m_textForegroundColour);
}
