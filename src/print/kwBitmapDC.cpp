#include "print/kwBitmapDC.h"

#include "print/kwTextDCImpl.h"

#include <wx/dcmemory.h>

#include <stdexcept>

namespace {

// The toolkit's context on the bitmap, made before the context drawing on its cairo
// context and gone after it, when what was drawn is the bitmap's.
struct ToolkitBitmap {
    wxMemoryDC memory;
    explicit ToolkitBitmap(wxBitmap& bitmap) : memory(bitmap) {}
    cairo_t* cairo() const {
        cairo_t* cr = static_cast<cairo_t*>(memory.GetImpl()->GetCairoContext());
        if (!cr) throw std::runtime_error("kwBitmapDC: the bitmap has no cairo context");
        return cr;
    }
};

class BitmapImpl : private ToolkitBitmap, public kwTextDCImpl {
public:
    BitmapImpl(wxDC* owner, wxBitmap& bitmap)
        : ToolkitBitmap(bitmap), kwTextDCImpl(owner, cairo()) {}
    ~BitmapImpl() override {
        forgetLayouts();
        SetGraphicsContext(nullptr);
    }

    wxSize GetPPI() const override { return memory.GetPPI(); }
    void DoGetSize(int* w, int* h) const override { memory.GetSize(w, h); }
    void DoGetSizeMM(int* w, int* h) const override { memory.GetSizeMM(w, h); }
};

} // namespace

kwBitmapDC::kwBitmapDC(wxBitmap& bitmap) : wxDC(new BitmapImpl(this, bitmap)) {}
