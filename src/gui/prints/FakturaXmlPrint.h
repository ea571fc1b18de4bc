// An invoice printed by a template file: the template's keywords filled from the
// invoice, its firm, customer, lines and VAT rates, the sections stacked on an A4
// page, and the rows that do not fit carried on to further pages. A template that
// cannot be read prints nothing: each output tells the user instead.
#pragma once

#include "gui/template/TemplateFill.h"
#include "print/DocumentPrint.h"

class FakturaXmlPrint : public DocumentPrint, private TemplateFill {
public:
    FakturaXmlPrint(wxWindow* parent, const Faktura& faktura, const wxString& path);

    // False when the template could not be read; the outputs then only tell so.
    bool isReady() const { return m_ready; }

    void Preview(bool withPrint) override;
    void Print() override;
    // "" when the user cancelled, the template could not be read or the file
    // could not be written.
    wxString CreatePDF(const wxString& name, const wxString& title, bool askPath) override;

    bool isFakturaForQrPlatba();
    wxString qrtext();

    using TemplateFill::parseLine;

protected:
    DocumentPrintout* newPrintout() const override;

private:
    Values fakturaValues(const wxString& text) override;
    Values kontaktValues() override;
    std::vector<Line> lines() override;
    std::vector<Rate> rates() override;
    std::vector<Rate> ratesKc() override;
    bool vKorunach() override;
    bool fillImage(ImageElement& image) override;
    bool leavesOut(const wxString& text) override;
    // "number/bank code" of the account the invoice is paid to; empty for a payment in cash
    // or without an account.
    wxString bankovniSpojeni();
    void moveElements(const kwElementsArray& elements, int offset, int height) override;
    int topShift() const override { return -5; }
    int pageBottom() const override { return 297; }

    // Tells the user the template could not be read.
    void reportUnreadable() const;

    Faktura m_faktura;
    wxString m_path;
    bool m_ready = false;
};
