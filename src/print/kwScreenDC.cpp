/*
 * Builds a measuring context whose implementation sets text through kept layouts on the toolkit
 * screen's cairo context and reports a fixed resolution taken from kwTextLayout instead of the
 * screen's.
 */
#include "print/kwScreenDC.h"

#include "print/kwTextDCImpl.h"

#include <wx/dcscreen.h>
#include <wx/graphics.h>

#include <stdexcept>

namespace {

// The toolkit's screen context, made before the context that measures on its cairo
// context and gone after it.
struct ToolkitScreen {
    wxScreenDC screen;
    cairo_t* cairo() const {
        wxGraphicsContext* gc = screen.GetGraphicsContext();
        if (!gc || !gc->GetNativeContext())
            throw std::runtime_error("kwScreenDC: the screen has no cairo context");
        return static_cast<cairo_t*>(gc->GetNativeContext());
    }
};

// ToolkitScreen comes first among the bases, so its screen exists before kwTextDCImpl takes
// cairo() and is destroyed after it.
class ScreenImpl : private ToolkitScreen, public kwTextDCImpl {
public:
    explicit ScreenImpl(wxDC* owner) : kwTextDCImpl(owner, cairo()) {}
    ~ScreenImpl() override {
        // Runs before either base goes, while the screen's cairo context still exists.
        forgetLayouts();
        SetGraphicsContext(nullptr);
    }

    wxSize GetPPI() const override { return wxSize(kwScreenDC::ppi(), kwScreenDC::ppi()); }
    void DoGetSize(int* w, int* h) const override { screen.GetSize(w, h); }
    void DoGetSizeMM(int* w, int* h) const override { screen.GetSizeMM(w, h); }
};

} // namespace

kwScreenDC::kwScreenDC() : wxDC(new ScreenImpl(this)) {}

int kwScreenDC::ppi() { return wxRound(kwTextLayout::resolution()); }
