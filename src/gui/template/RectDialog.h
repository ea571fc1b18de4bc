// The properties of a rectangle of a template: section, corner, size, outline
// pen, corner radius and whether it covers its section, with a preview.
#pragma once

#include "gui/template/RectangleCanvas.h"
#include "gui/template/kwElementDialog.h"
#include "print/RectangleElement.h"

#include <optional>

class RectDialog : public kwElementDialogOf<RectangleElement, RectangleCanvas> {
public:
    // A new one without an element, or the element's.
    explicit RectDialog(wxWindow* parent,
                        const std::optional<RectangleElement>& element = std::nullopt);

protected:
    void createControls() override;
    void fillControls() override;
    void store() override;

    void OnFillet(wxSpinEvent& event);

    wxSpinCtrl* m_sizeX = nullptr;
    wxSpinCtrl* m_sizeY = nullptr;
    wxSpinCtrl* m_fillet = nullptr;
};
