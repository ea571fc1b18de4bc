// Fixture of the document print tests: a VAT-paying firm with its address, one
// partner, bank accounts with and without IBAN or BIC and a cash register, in
// the Czech locale the program runs in; plus helpers that write a print as PDF,
// keep a picture of its first page and read the QR code back from the PDF.
#pragma once

#include "model/ModelTest.h"
#include "print/DocumentPrint.h"
#include "print/PrintTestSupport.h"

#include <wx/intl.h>

#include <memory>

class ImageElement;
class LineElement;

class DokladPrintFixture : public ModelTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the print as PDF in the user data folder under the name and keeps its
    // first page as artefacts/<name>.png.
    wxString writePdf(DocumentPrint& print, const wxString& name);
    // The QR code on the page of the PDF, decoded by zbarimg; empty when none.
    wxString qrInPdf(const wxString& path, int page);

    // An invoice of 2026 with the partner, paid by transfer to account BANKA_KB.
    Faktura faktura(int id, bool vydana, bool platce, int typid = 1) const;
    ZavPoh zavpoh(int id, bool zavazek, bool platce) const;
    // Adds count lines of 100.00 + 21 % VAT to the invoice (or receivable).
    void addPolozky(int fakturaid, int zavpohid, int count);
    // A PNG of the given height in pixels, used as the firm's stamp.
    wxString stampFile(int heightPx);
    void setRazitko(const wxString& path);
    // Sets the firm's logo and stamp files.
    void setPictures(const wxString& logo, const wxString& stamp);

    // The default template the program builds now, written where a user keeps one.
    wxString builtTemplate(bool platce);
    // What the print draws, on a context measuring as the screen does and on one 8 %
    // wider, as a print reference describes it.
    static wxString recordOf(const DocumentPrint& print);

    static std::vector<ImageElement*> qrCodes(DocumentPrint& print);
    // The box each picture element of the print gives (a QR code's its frame and caption),
    // in the document's mm moved by shift, as a printout draws them; pictures that draw
    // nothing are left out.
    struct PictureBox {
        const ImageElement* image;
        int page;
        double left, top, right, bottom;
    };
    static std::vector<PictureBox> pictureBoxes(const DocumentPrint& print, double shift);
    static std::vector<LineElement*> lines(DocumentPrint& print, int page, int width);
    static wxString texts(DocumentPrint& print);

    static constexpr int BANKA_KB = 11;  // IBAN without BIC
    static constexpr int BANKA_FIO = 12; // IBAN with BIC
    static constexpr int BANKA_BEZ = 13; // no IBAN
    static constexpr int POKLADNA = 11;
    static constexpr int KONTAKT = 1;
    static constexpr int UHRADA_HOTOVE = 1;
    static constexpr int UHRADA_PREVOD = 2;

    int sazba21 = -1;
    int sazba12 = -1;
    Firma firma;
    std::unique_ptr<wxLocale> locale;
};
