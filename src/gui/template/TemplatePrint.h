// The editor's preview of a template: the template filled with fixed sample
// data (three invoice lines, three VAT rates also in crowns at a sample rate, a
// sample customer) and the real firm, laid out on the editor's 276 mm page with
// the template's own header, and on further pages as the invoice goes on to them.
#pragma once

#include "gui/template/TemplateFill.h"
#include "print/DocumentPrint.h"

class TemplatePrint : public DocumentPrint, private TemplateFill {
public:
    TemplatePrint(wxWindow* parent, const wxString& title, const Document& source);

    // No PDF of a sample.
    wxString CreatePDF(const wxString&, const wxString&, bool) override { return wxString(); }

    using TemplateFill::parseLine;

protected:
    DocumentPrintout* newPrintout() const override;

private:
    Values fakturaValues(const wxString& text) override;
    Values kontaktValues() override;
    std::vector<Line> lines() override;
    std::vector<Rate> rates() override;
    std::vector<Rate> ratesKc() override;
    // The sample shows all a template may print, the rate and the VAT in crowns too.
    bool vKorunach() override { return false; }
    bool fillImage(ImageElement&) override { return true; }
    void moveElements(const kwElementsArray& elements, int offset, int height) override;
    int topShift() const override { return 0; }
    int pageBottom() const override { return 276; }
};
