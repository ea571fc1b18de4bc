// The check print of the VAT control statement on its form: the identification page, a
// page (or more) per row section and one for A.5, B.3 and C. Not for filing.
#pragma once

#include "model/TaxRecords.h"
#include "print/DocumentPrint.h"

#include <functional>

class Dphkh1Print : public DocumentPrint {
public:
    // Builds the whole form from a copy of the statement's records.
    Dphkh1Print(wxWindow* parent, const kwVetaArray& vety);

    // The first value of the name in record order; empty when none has it.
    wxString atributValue(const wxString& name) const;
    // Whether the section's records are printed: never for a quick reply to a call.
    bool hasVeta(const wxString& name) const;
    bool newXML() const { return m_newXML; }

    void createDocument() override;

private:
    struct Sloupec {
        wxString header;
        int width; // 0: takes what the others leave
        int align; // 1 left, 2 centre, 3 right
        wxString (*value)(const Veta&);
    };

    void fillNewXMLValue();
    void identification();
    // A row section on a page of its own, between the print's margins: on a PDF the
    // framework moves the form 5 mm right, so a form out to the sheet's right margin
    // would end on the sheet's edge.
    void section(const wxString& name, const wxString& title, const wxString& popis,
                 const std::vector<Sloupec>& sloupce);
    void souhrny();
    void summaryTable(const wxString& name, int& height);
    // A bordered table at x, from height on: the centred header, then one row of cellsOf per
    // record of the name. A row that does not fit goes whole onto the next page.
    void recordTable(const wxString& name, int x, const wxArrayString& headers,
                     const wxArrayInt& widths, const wxArrayInt& aligns,
                     const std::function<wxArrayString(const Veta&)>& cellsOf, int& height);
    void addBox(int x, int y, int width);
    void addField(int x, int y, int width, const wxString& label, const wxString& value,
                  int align = 1);

    kwVetaArray m_vety;
    bool m_newXML = false;
    int m_page = 1;
    int m_left = 5;
    int m_right = 15;
    static constexpr int TOP = 5;
    static constexpr int LIMIT = 190;
};
