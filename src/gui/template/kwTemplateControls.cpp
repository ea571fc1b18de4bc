/*
 * Creates the controls shared by the template editor's element dialogs and converts between list
 * and spin positions and the style values the template stores. The alignment and line-style lists
 * are ordered so that an entry's position plus a fixed offset is the wx value, and the index
 * helpers map back. The font and colour helpers run the standard dialogs and change the passed
 * style only on OK. The limit checks ask kwTemplateRanges and kwXml and leave telling the user to
 * kwDialogs. Keyword lists are built from the tag tables and, for cells, from the firm's VAT
 * status in DbModel.
 */
#include "gui/template/kwTemplateControls.h"

#include "gui/kwChoiceDialog.h"
#include "gui/kwDialogs.h"
#include "gui/template/TemplateKeywords.h"
#include "kwutils.h"
#include "model/DbModel.h"
#include "print/kwScreenDC.h"
#include "print/kwTemplateRanges.h"
#include "print/kwXml.h"

#include <wx/button.h>
#include <wx/colordlg.h>
#include <wx/fontdlg.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include <algorithm>

wxChoice* kwTemplateControls::sectionChoice(wxWindow* parent, int id) {
    auto* choice = new wxChoice(parent, id);
    for (const wchar_t* name : {L"Hlavička 1", L"Hlavička 2", L"Hlavička 3", L"Položky", L"Celkem",
                                L"DPH", L"Patička 3", L"Patička 2", L"Patička 1", L"Žádná"})
        choice->Append(name);
    // Index 9 is the last of the ten entries, so a new element starts in no section.
    choice->SetSelection(9);
    return choice;
}

wxChoice* kwTemplateControls::alignmentChoice(wxWindow* parent, int id) {
    auto* choice = new wxChoice(parent, id);
    for (const wchar_t* name : {L"Doleva", L"Na střed", L"Doprava"})
        choice->Append(name);
    choice->SetSelection(0);
    return choice;
}

wxChoice* kwTemplateControls::lineStyleChoice(wxWindow* parent, int id) {
    auto* choice = new wxChoice(parent, id);
    for (const wchar_t* name : {L"Plná čára", L"Tečkovaná čára", L"Dlouze čárkovaná čára",
                                L"Krátce čárkovaná čára", L"Čerchovaná čára"})
        choice->Append(name);
    choice->SetSelection(0);
    return choice;
}

wxButton* kwTemplateControls::keywordButton(wxWindow* parent, int id) {
    // 35 pixels wide; -1 keeps the platform's default button height.
    auto* button = new wxButton(parent, id, wxS("..."), wxDefaultPosition, wxSize(35, -1));
    button->SetToolTip(wxS("Vložit klíčové slovo"));
    return button;
}

// The spin starts at its minimum, so a caller that wants another value must set it after creation.
wxSpinCtrl* kwTemplateControls::spin(wxWindow* parent, int min, int max, int id) {
    return new wxSpinCtrl(parent, id, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                          wxSP_ARROW_KEYS, min, max, min);
}

// The entries follow wxTextAttrAlignment from wxTEXT_ALIGNMENT_LEFT (1) to wxTEXT_ALIGNMENT_RIGHT
// (3). For example, 3 gives entry 2, and 0 or 4 gives entry 1. This is the inverse of alignment()
// below.
int kwTemplateControls::alignmentIndex(int alignment) {
    return alignment >= 1 && alignment <= 3 ? alignment - 1 : 1;
}

int kwTemplateControls::lineStyleIndex(int penStyle) {
    // The entries follow wxPenStyle from wxPENSTYLE_SOLID (100) to wxPENSTYLE_DOT_DASH (104). For
    // example, 102 gives entry 2, and any other style gives 0, the solid line.
    return penStyle >= 100 && penStyle <= 104 ? penStyle - 100 : 0;
}

wxTextAttrAlignment kwTemplateControls::alignment(const wxChoice* choice) {
    return static_cast<wxTextAttrAlignment>(choice->GetSelection() + 1);
}

// The style comes by value, so the caller's style changes only when the result is assigned back;
// withWidth works the same way.
LineStyle kwTemplateControls::withPenStyle(LineStyle style, const wxChoice* choice) {
    style.setStyle(static_cast<wxPenStyle>(choice->GetSelection() + 100));
    return style;
}

LineStyle kwTemplateControls::withWidth(LineStyle style, const wxSpinCtrl* width) {
    style.setWidth(width->GetValue());
    return style;
}

LineStyle kwTemplateControls::withPen(LineStyle style, const wxChoice* choice,
                                      const wxSpinCtrl* width) {
    // The width and the pen style are set by independent setters, so their order does not change
    // the result.
    return withPenStyle(withWidth(style, width), choice);
}

void kwTemplateControls::showLineStyle(const LineStyle& style, wxChoice* choice,
                                       wxSpinCtrl* width) {
    width->SetValue(style.width());
    choice->SetSelection(lineStyleIndex(style.style()));
}

bool kwTemplateControls::chooseLineColour(wxWindow* parent, const wxString& title,
                                          LineStyle& style) {
    wxColour colour = style.lineColour();
    // On cancel the style keeps its old colour.
    if (!chooseColour(parent, title, colour)) return false;
    style.setLineColour(colour);
    return true;
}

// Every value other than left and right, including justified or default, is named as centre, which
// matches the fallback of alignmentIndex.
wxString kwTemplateControls::alignmentName(int alignment) {
    if (alignment == wxTEXT_ALIGNMENT_LEFT) return wxS("Doleva");
    if (alignment == wxTEXT_ALIGNMENT_RIGHT) return wxS("Doprava");
    return wxS("Na střed");
}

bool kwTemplateControls::chooseFont(wxWindow* parent, TextStyle& style) {
    wxFontData data;
    data.SetInitialFont(style.font());
    data.SetColour(style.fontColour());
    wxFontDialog dialog(parent, data);
    // On cancel the style is left as it was.
    if (dialog.ShowModal() != wxID_OK) return false;
    const wxFontData chosen = dialog.GetFontData();
    wxFont font = chosen.GetChosenFont();
    // The file keeps the size in whole points, as GetPointSize gives it.
    const kwRange& sizes = kwTemplateRanges::FONT_SIZE;
    // wxFontDialog accepts sizes the template cannot store, so the chosen size is checked against
    // FONT_SIZE before it reaches the style.
    if (!sizes.holds(font.GetPointSize())) {
        const int size =
            static_cast<int>(std::clamp<long>(font.GetPointSize(), sizes.least, sizes.most));
        font.SetPointSize(size);
        // The user is told after the font has been bounded, so the message names the size that
        // will actually be used.
        kwDialogs::info(parent,
                        wxString::Format(wxS("Písmo šablony může mít %ld až %ld bodů, použije "
                                             "se %d."),
                                         sizes.least, sizes.most, size),
                        wxICON_EXCLAMATION);
    }
    style.setFont(font);
    // The colour is stored separately from the font because the dialog returns it in the font
    // data, not in the wxFont.
    style.setFontColour(chosen.GetColour());
    return true;
}

bool kwTemplateControls::textFits(wxWindow* parent, wxTextCtrl* field, const wxString& what,
                                  const wxString& text, kwXmlFile::Place place) {
    // An empty message means the text fits. Otherwise the message describes the excess, and the
    // result is whatever kwDialogs::refuse returns after showing it.
    const wxString tooLong = kwXml::textTooLong(what, text, place);
    return tooLong.empty() || kwDialogs::refuse(parent, field, tooLong);
}

bool kwTemplateControls::roomForCell(wxWindow* parent, size_t cells) {
    // The count after adding one is tested. For example, a row with 3 cells asks whether 4 is
    // within CELLS.
    if (kwTemplateRanges::CELLS.holds(static_cast<double>(cells + 1))) return true;
    // No field is passed because no text control holds the cause, so there is nothing to focus.
    return kwDialogs::refuse(parent, nullptr,
                             wxString::Format(wxS("Řádek tabulky může mít nejvýše %ld buněk."),
                                              kwTemplateRanges::CELLS.most));
}

bool kwTemplateControls::chooseColour(wxWindow* parent, const wxString& title, wxColour& colour) {
    wxColourData data;
    data.SetColour(colour);
    // The dialog is seeded from data, and the result is read back from the dialog's own copy
    // below.
    wxColourDialog dialog(parent, &data);
    dialog.SetTitle(title);
    if (dialog.ShowModal() != wxID_OK) return false;
    // The colour argument changes only on OK, so callers can pass the style's current colour
    // unchanged.
    colour = dialog.GetColourData().GetColour();
    return true;
}

bool kwTemplateControls::chooseFontColour(wxWindow* parent, TextStyle& style) {
    wxColour colour = style.fontColour();
    if (!chooseColour(parent, wxS("Vyberte barvu fontu"), colour)) return false;
    style.setFontColour(colour);
    return true;
}

bool kwTemplateControls::chooseBackColour(wxWindow* parent, TextStyle& style) {
    wxColour colour = style.backColour();
    if (!chooseColour(parent, wxS("Vyberte barvu pozadí"), colour)) return false;
    style.setBackColour(colour);
    return true;
}

wxArrayString kwTemplateControls::textKeywords() {
    wxArrayString keywords;
    // The order here (invoice, then firm, then customer tags) is the order the picker lists them.
    for (const wxString& tag : fakturaTags)
        keywords.Add(tag);
    for (const wxString& tag : firmaTags)
        keywords.Add(tag);
    for (const wxString& tag : kontaktTags)
        keywords.Add(tag);
    return keywords;
}

wxArrayString kwTemplateControls::cellKeywords() {
    wxArrayString keywords;
    for (const wxString& tag : polozkaTags)
        keywords.Add(tag);
    // The model is asked on every call, so the list follows the firm's current VAT-payer setting.
    if (DbModel::instance()->isFirmaPlatce()) {
        for (const wxString& tag : sazbaTags)
            keywords.Add(tag);
        for (const wxString& tag : sazbaKcTags)
            keywords.Add(tag);
    }
    return keywords;
}

void kwTemplateControls::insertKeyword(wxWindow* parent, wxTextCtrl* field,
                                       const wxArrayString& keywords) {
    kwChoiceDialog dialog(parent, wxS("Vyberte klíčové slovo"), wxS("Klíčové slovo"), keywords);
    // The dialog's index is applied to the same array it was given, and a negative index (nothing
    // picked) inserts nothing. AppendText always adds at the end, whatever the caret position.
    if (dialog.ShowModal() == wxID_OK && dialog.GetSelection() >= 0)
        field->AppendText(keywords[dialog.GetSelection()]);
}

wxSize kwTemplateControls::previewSize(int widthMm, int heightPx) {
    // 20 pixels are added on each axis, giving 10 on each side. If mmToPx gave 794 for 210 mm, a
    // 210 mm wide, 300-pixel preview would be 814 x 320.
    return wxSize(kwutils::mmToPx(widthMm, kwScreenDC::ppi()) + 20, heightPx + 20);
}
