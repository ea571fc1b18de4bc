// The properties of a rectangle of a template: section, corner, size, outline
// pen, corner radius and whether it covers its section, with a preview.
#pragma once

#include "gui/template/RectangleCanvas.h"
#include "gui/template/kwElementDialog.h"
#include "print/RectangleElement.h"

class RectDialog : public kwElementDialogOf<RectangleElement, RectangleCanvas> {
public:
    RectDialog() = default;
    explicit RectDialog(wxWindow* parent);
    RectDialog(wxWindow* parent, const RectangleElement& element);

protected:
    void createControls() override;
    void fillControls() override;
    void store() override;

    void OnFillet(wxSpinEvent& event);

    wxSpinCtrl* m_sizeX = nullptr;
    wxSpinCtrl* m_sizeY = nullptr;
    wxSpinCtrl* m_fillet = nullptr;

    wxDECLARE_DYNAMIC_CLASS(RectDialog);
    wxDECLARE_EVENT_TABLE();
};
