/*
 * Creates a preview through the replaceable factory, falling back to kwPagePreview, reports one
 * that is not ok in a message box, and otherwise shows it at 100% zoom in a centred frame floating
 * on its parent. Printing runs the printout through a wxPrinter with its dialog, after the
 * optional settings hook has adjusted the print data; both hooks live in function-local statics
 * shared by every call.
 */
#include "print/kwPrintPreview.h"

#include "print/kwPagePreview.h"

#include <wx/msgdlg.h>

#include <memory>

namespace {
// Empty until setFactory; an empty function tests false in show, which then makes a kwPagePreview.
kwPrintPreview::Factory& factory() {
    static kwPrintPreview::Factory f;
    return f;
}
kwPrintPreview::PrintSettings& printSettings() {
    static kwPrintPreview::PrintSettings s;
    return s;
}
} // namespace

void kwPrintPreview::setFactory(Factory f) { factory() = std::move(f); }

void kwPrintPreview::setPrintSettings(PrintSettings settings) {
    printSettings() = std::move(settings);
}

wxPreviewFrame* kwPrintPreview::show(wxPrintout* preview, wxPrintout* print,
                                     wxPrintDialogData* data, wxWindow* parent,
                                     const wxString& title, const wxSize& size) {
    wxPrintPreviewBase* pp =
        factory() ? factory()(preview, print, data) : new kwPagePreview(preview, print, data);
    if (!pp->IsOk()) {
        delete pp;
        wxMessageBox("There was a problem with previewing.\nPerhaps your current printer is not "
                     "set correctly?",
                     "Previewing", wxOK);
        return nullptr;
    }
    pp->SetZoom(100);
    wxPreviewFrame* frame = new wxPreviewFrame(pp, parent, title, wxDefaultPosition, size,
                                               wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT);
    frame->Centre(wxBOTH);
    frame->Initialize();
    frame->Show(true);
    return frame;
}

bool kwPrintPreview::print(wxPrintout* printout, wxPrintDialogData* data, wxWindow* parent) {
    // wxPrinter does not delete the printout, so this frees it on every return.
    std::unique_ptr<wxPrintout> owned(printout);
    if (printSettings() && data) printSettings()(data->GetPrintData());
    wxPrinter printer(data);
    return printer.Print(parent, printout, true);
}
