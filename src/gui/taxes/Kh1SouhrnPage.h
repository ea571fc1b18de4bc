// A summary section of the control statement's wizard (A.5 or B.3): the period's documents
// below the limit summed per rate; a base typed over recomputes its tax.
#pragma once

#include "gui/ValueCtrl.h"
#include "model/TaxRecords.h"

#include <wx/wizard.h>

class Dphkh1Wizard;
class wxStaticText;

class Kh1SouhrnPage : public wxWizardPageSimple, public ValueCtrlOwner {
public:
    // section: "A5" or "B3"; firstId: the three bases' ids and the reload button's after them.
    Kh1SouhrnPage(Dphkh1Wizard* wizard, const wxString& section, int firstId);

    // Sums the documents anew into the row and shows it. A read that fails throws
    // wxSQLite3Exception before anything changes, so the page keeps the row it had.
    void fillData();
    // The row summed from the period's documents; throws wxSQLite3Exception when the firm
    // file cannot answer. The page is not touched.
    Veta nacti() const;
    // Replaces the row with this one and shows it.
    void setVeta(const Veta& veta);
    Veta veta() const { return m_veta; }

    void calculateValues(int id) override;
    void OnReload(wxCommandEvent& event);

private:
    void show();

    Dphkh1Wizard* m_wizard;
    wxString m_section;
    int m_firstId;
    wxStaticText* m_title;
    ValueCtrl* m_zaklad[3];
    wxStaticText* m_dan[3];
    double m_zakladValue[3] = {0, 0, 0};
    Veta m_veta;
};
