// The frame the element dialogs of the template editor share: the section list and
// the anchor box, the position, text, alignment and text-style controls of the
// kinds that have them, the pen (of a line or of a border) whose changes show in
// the preview at once, and OK, which reads the controls into the element, beside
// Cancel, which reads nothing.
#pragma once

#include "print/Element.h"
#include "print/LineStyle.h"

#include <wx/arrstr.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>

#include <type_traits>
#include <utility>
#include <vector>

class kwFormGrid;
class wxBoxSizer;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxGridBagSizer;
class wxSizer;
class wxSpinCtrl;
class wxSpinEvent;
class wxStaticText;

class kwElementDialog : public wxDialog {
public:
    kwElementDialog() = default;
    kwElementDialog(wxWindow* parent, const wxString& title);

    // Sizes the preview of a text-bearing element to its width and height, no taller than
    // the screen leaves beside the dialog's other controls.
    void setPreviewSize();
    // The width and alignment rows as they are set.
    int width() const;
    wxTextAttrAlignment alignment() const;

protected:
    // The pen's controls: its style list, colour button and width spin.
    struct PenControls {
        wxChoice* style = nullptr;
        wxButton* colour = nullptr;
        wxSpinCtrl* width = nullptr;
    };

    // The element being edited; none where the dialog edits a part of one.
    virtual Element* edited() { return nullptr; }
    // The preview of the element; none where there is no preview.
    virtual wxWindow* preview() { return nullptr; }
    // Hands the element to the preview and repaints it.
    virtual void repaint() {}
    // Whether the dialog's own controls hold what the template file can keep; a check that
    // fails has told the user, and OK leaves the dialog open.
    virtual bool validate() { return true; }
    // Reads the dialog's own controls into the element; OK has set its page and section.
    virtual void store() {}
    // Makes the dialog's own controls and lays them out.
    virtual void createControls() {}
    // Shows the element in the controls.
    virtual void fillControls() {}

    // The pen the pen controls edit: a line's own or a text's border.
    virtual LineStyle pen() const { return LineStyle::plain(); }
    virtual void setPen(const LineStyle&) {}
    virtual void setBorder(bool) {}
    virtual void setTextStyle(const TextStyle&) {}
    virtual void setAlignment(wxTextAttrAlignment) {}
    virtual void setWidth(int) {}
    // The width (mm) the preview of a text-bearing element shows: the width row's.
    virtual int previewWidthMm() const;
    // The keywords the keyword button offers.
    virtual wxArrayString keywords() const;
    // The check boxes that tie the element to its section: usable only in a section.
    virtual std::vector<wxCheckBox*> sectionBoxes() const;

    // The grid the dialog's controls stand in.
    static wxGridBagSizer* newGrid();
    // The section row; the list of a kind with section boxes carries an id that they follow.
    void addSection(kwFormGrid& form, int id = wxID_ANY);
    // The section row and the position rows "<what> - Xová souřadnice" and Y.
    void addPlacement(kwFormGrid& form, const wxString& what, int sectionId = wxID_ANY);
    // The "Přichytit k sekci" box, disabled until a section is chosen.
    wxCheckBox* newAnchor();
    // The width row (0 to 210 mm); its label is returned.
    wxStaticText* addWidth(kwFormGrid& form, const wxString& label, int id = wxID_ANY);
    // The text field across the row with the keyword button beside it.
    void addText(kwFormGrid& form, wxTextCtrl* text);
    // The alignment row ("Zarovnání"); its label is returned.
    wxStaticText* addAlignment(kwFormGrid& form);
    // The font, text colour and background colour buttons, one in each field column.
    void addTextStyle(kwFormGrid& form);
    // The border box labelled "Okraj", placed across the field columns or in the first one.
    void addBorder(kwFormGrid& form, bool wide);
    // The pen's style, colour and width rows: those of a line, or of a border.
    PenControls addPen(kwFormGrid& form, bool border);
    // The pen's rows and the row tying the element to its section, of a line or rectangle.
    void addPenAndAnchor(kwFormGrid& form);
    // The element's pen shown in, and taken from, the pen's controls.
    void showPenAndAnchor(bool anchor);
    void showPen();
    void storePen();
    // The text style buttons, the border box and the border's pen rows.
    void addStyleAndBorder(kwFormGrid& form, bool wideBox);
    // The border box and its pen shown, the pen usable while the border is on.
    void showBorder(bool on);
    // The border box and its pen into the element.
    void storeBorder();
    // The position, width and alignment rows shown, and as they are set.
    void showPlacement(const wxPoint& position, int width, wxTextAttrAlignment alignment);
    wxPoint position() const;
    // The closing "Náhled" label of a text-bearing kind, with its preview under the grid.
    void layOutText(kwFormGrid& form, wxGridBagSizer* grid, wxWindow* canvas);
    // The controls made, the element shown in them when asked, the dialog fitted.
    void build(bool show);
    // The grid (its sizer flags given), the preview under it with its own flags, OK and
    // Cancel: the dialog's whole content.
    void layOut(wxSizer* grid, int proportion, int flags, wxWindow* canvas = nullptr,
                int canvasFlags = wxALL);
    // The dialog fitted to its content, and not smaller than it.
    void fit();
    // The same after the content has changed.
    void refit();
    // After a change that alters the preview's size: the preview and the dialog follow.
    void resizePreview();
    // The section of the element into the list, the section boxes following it.
    void showSection();
    // The section boxes usable only while a section is chosen; leaving every section
    // clears them.
    void enableSectionBoxes();
    // The pen controls usable only while the border is on.
    void enablePen(bool on);

    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnSection(wxCommandEvent& event);
    void OnPenStyle(wxCommandEvent& event);
    void OnPenColour(wxCommandEvent& event);
    void OnPenWidth(wxSpinEvent& event);
    void OnBorder(wxCommandEvent& event);
    void OnWidth(wxSpinEvent& event);
    // The text style chosen in a dialog given to the element; false when it was cancelled.
    bool chooseTextStyle(bool (*choose)(wxWindow*, TextStyle&));
    void OnFont(wxCommandEvent& event);
    void OnFontColor(wxCommandEvent& event);
    void OnBackColor(wxCommandEvent& event);
    void OnAlignment(wxCommandEvent& event);
    void OnKeyword(wxCommandEvent& event);

    wxBoxSizer* m_sizer = nullptr;
    wxChoice* m_section = nullptr;
    wxCheckBox* m_anchor = nullptr;
    wxSpinCtrl* m_x = nullptr;
    wxSpinCtrl* m_y = nullptr;
    wxSpinCtrl* m_width = nullptr;
    wxTextCtrl* m_text = nullptr;
    wxButton* m_keyword = nullptr;
    wxChoice* m_alignment = nullptr;
    wxButton* m_font = nullptr;
    wxButton* m_fontColor = nullptr;
    wxButton* m_backColor = nullptr;
    wxCheckBox* m_border = nullptr;
    PenControls m_pen;
    // The colour dialog's title for the pen.
    wxString m_penColourTitle;

    wxDECLARE_ABSTRACT_CLASS(kwElementDialog);
    wxDECLARE_EVENT_TABLE();
};

// Which of the style setters an element kind has: the frame's pen, border, text-style and
// alignment controls edit exactly those.
namespace kwElementTraits {
template <class E, class = void> struct hasLineStyle : std::false_type {};
template <class E>
struct hasLineStyle<E, std::void_t<decltype(std::declval<const E&>().lineStyle())>>
    : std::true_type {};
template <class E, class = void> struct hasBorderStyle : std::false_type {};
template <class E>
struct hasBorderStyle<E, std::void_t<decltype(std::declval<const E&>().borderStyle())>>
    : std::true_type {};
template <class E, class = void> struct hasWidth : std::false_type {};
template <class E>
struct hasWidth<E, std::void_t<decltype(std::declval<E&>().setWidth(0))>>
    : std::is_same<decltype(std::declval<const E&>().width()), int> {};
template <class E, class = void> struct hasTextStyle : std::false_type {};
template <class E>
struct hasTextStyle<
    E, std::void_t<decltype(std::declval<E&>().setStyle(std::declval<const TextStyle&>()))>>
    : std::true_type {};
// A single alignment of the whole element (a table row aligns each cell on its own).
template <class E, class = void> struct hasAlignment : std::false_type {};
template <class E>
struct hasAlignment<E, std::void_t<decltype(std::declval<const E&>().alignment())>>
    : std::is_same<decltype(std::declval<const E&>().alignment()), wxTextAttrAlignment> {};
} // namespace kwElementTraits

// The frame holding an element of one kind and its preview; the pen, border, text style and
// alignment the frame's controls edit go straight to the element where its kind has them.
template <class E, class Canvas> class kwElementDialogOf : public kwElementDialog {
public:
    kwElementDialogOf() = default;
    kwElementDialogOf(wxWindow* parent, const wxString& title, const E& element = E())
        : kwElementDialog(parent, title), m_element(element) {}

    E element() const { return m_element; }
    void setElement(const E& element) { m_element = element; }

protected:
    Element* edited() override { return &m_element; }
    wxWindow* preview() override { return m_canvas; }
    void repaint() override {
        m_canvas->setElement(m_element);
        m_canvas->Refresh();
    }
    LineStyle pen() const override {
        if constexpr (kwElementTraits::hasLineStyle<E>::value)
            return m_element.lineStyle();
        else if constexpr (kwElementTraits::hasBorderStyle<E>::value)
            return m_element.borderStyle();
        else
            return kwElementDialog::pen();
    }
    void setPen(const LineStyle& style) override {
        if constexpr (kwElementTraits::hasLineStyle<E>::value)
            m_element.setLineStyle(style);
        else if constexpr (kwElementTraits::hasBorderStyle<E>::value)
            m_element.setBorderStyle(style);
    }
    void setBorder(bool on) override {
        if constexpr (kwElementTraits::hasBorderStyle<E>::value) m_element.setBorder(on);
    }
    void setTextStyle(const TextStyle& style) override {
        if constexpr (kwElementTraits::hasTextStyle<E>::value) m_element.setStyle(style);
    }
    void setAlignment(wxTextAttrAlignment alignment) override {
        if constexpr (kwElementTraits::hasAlignment<E>::value) m_element.setAlignment(alignment);
    }
    void setWidth(int width) override {
        if constexpr (kwElementTraits::hasWidth<E>::value) m_element.setWidth(width);
    }

    // The element's position, width and alignment in their rows, and back.
    void showPlacementRows() {
        showPlacement(m_element.pos(), m_element.width(), m_element.alignment());
    }
    void storePlacementRows() {
        m_element.setPos(position());
        m_element.setWidth(width());
        m_element.setAlignment(alignment());
    }

    E m_element;
    Canvas* m_canvas = nullptr;
};
