// The properties of a line of a template: section, end points, pen and how the
// line is tied to its section, with a preview of the pen.
#pragma once

#include "gui/template/LineCanvas.h"
#include "gui/template/kwElementDialog.h"
#include "print/LineElement.h"

#include <optional>

class LineDialog : public kwElementDialogOf<LineElement, LineCanvas> {
public:
    // A new one without an element, or the element's.
    explicit LineDialog(wxWindow* parent, const std::optional<LineElement>& element = std::nullopt);

protected:
    void createControls() override;
    void fillControls() override;
    void store() override;
    std::vector<wxCheckBox*> sectionBoxes() const override {
        return {m_anchor, m_borderTop, m_borderBottom};
    }
    // Checking one of the boxes that place the line in its section (anchored, on its top
    // edge, on its bottom edge) clears and disables the other two.
    void OnPlacement(wxCommandEvent& event);

    wxSpinCtrl* m_startX = nullptr;
    wxSpinCtrl* m_startY = nullptr;
    wxSpinCtrl* m_endX = nullptr;
    wxSpinCtrl* m_endY = nullptr;
    wxCheckBox* m_borderTop = nullptr;
    wxCheckBox* m_borderBottom = nullptr;
};
