/*
 * Answers, for each keyword group, whether a text holds at least one of its keywords, all through
 * one search over that group's table.
 */
#include "gui/template/TemplateKeywords.h"

namespace {

// Stops at the first keyword found. A text holding none gives false.
template <size_t N> bool containsAny(const wxString& text, const wxString (&tags)[N]) {
    for (const wxString& tag : tags)
        if (text.Contains(tag)) return true;
    return false;
}

} // namespace

bool isRightFakturaTag(const wxString& text) { return containsAny(text, fakturaTags); }
bool isRightFirmaTag(const wxString& text) { return containsAny(text, firmaTags); }
bool isRightKontaktTag(const wxString& text) { return containsAny(text, kontaktTags); }
bool isRightPolozkaTag(const wxString& text) { return containsAny(text, polozkaTags); }
bool isRightSazbaTag(const wxString& text) { return containsAny(text, sazbaTags); }
bool isRightSazbaKcTag(const wxString& text) { return containsAny(text, sazbaKcTags); }
