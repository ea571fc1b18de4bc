// The VAT return printed on the official form: the form's template of the version in force
// today, its {attribute} tags replaced by the return's values, the code-list names of the
// activity and the tax office, and the cross marks of the kind of return.
#pragma once

#include "model/TaxRecords.h"
#include "print/DocumentPrint.h"

class Dphdp3Print : public DocumentPrint {
public:
    Dphdp3Print(wxWindow* parent, const kwAtributArray& atributy);

    // Writes the PDF; a file that could not be written is reported to the user and answers
    // an empty path, as a cancelled file dialog does.
    wxString CreatePDF(const wxString& name, const wxString& title, bool askPath) override;

    // "/templates/DPHDP3….xml" of the form version in force on the day.
    static wxString templateName(const wxDateTime& day);
    // True when the text holds one of the tags filled from code lists or as cross marks.
    static bool isSpecialTag(const wxString& text);

    // Every {name} of an attribute replaced by its value as people read it (amounts in the
    // Czech form); unknown tags stay.
    wxString parseLine(wxString text) const;

private:
    void parseXml();
    void parseSpecialTag(const TextElement& element);
    void layoutSections();
    static void moveElements(const kwElementsArray& elements, int top, int height);
    wxString value(const wxString& name, bool last = false) const;

    kwAtributArray m_atributy;
};
