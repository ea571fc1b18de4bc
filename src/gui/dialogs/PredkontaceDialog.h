// One pre-posting template: a new one, a stored one, or the copy that the list has just
// stored and the user now finishes.
#pragma once

#include "gui/kwSetupRecordDialog.h"
#include "model/MoneyRecords.h"

class wxCheckBox;
class wxChoice;

enum PredkontaceDialogId {
    ID_PREDKONTACE_PRIJEM = 6072,
};

class PredkontaceDialog : public kwSetupRecordDialog {
public:
    enum Mode { MODE_NEW = 0, MODE_EDIT = 1, MODE_COPY = 2 };

    PredkontaceDialog();
    // id: the template to edit, or the stored copy; -1 for a new template.
    PredkontaceDialog(wxWindow* parent, int id, int mode);

    // Whether the entered abbreviation belongs to another template.
    bool zkratkaExists() override;

    void OnOk(wxCommandEvent& event);
    // A copy is deleted again, since the user did not want it.
    void OnCancel(wxCommandEvent& event);
    // The journal columns follow the direction: receipt columns when ticked.
    void OnPrijem(wxCommandEvent& event);

protected:
    bool check() override;
    bool save() override;

private:
    void createControls();
    void fillControls();
    // Lists the journal columns of the direction and selects the one numbered sloupec,
    // or the first one when sloupec is -1.
    void fillSloupce(bool prijem, int sloupec);
    const kwDenikSloupecArray& sloupce() const;

    int m_id;
    int m_mode;
    wxCheckBox* m_prijem;
    wxChoice* m_sloupec;
    kwDenikSloupecArray m_sloupcePrijem;
    kwDenikSloupecArray m_sloupceVydaj;

    wxDECLARE_DYNAMIC_CLASS(PredkontaceDialog);
    wxDECLARE_EVENT_TABLE();
};
