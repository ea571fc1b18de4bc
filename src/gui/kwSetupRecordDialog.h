// The base of the editors of one record known by a unique key (the abbreviation of a
// pre-posting, bank account or cash register, a warehouse's name, a vehicle's plate): the key
// and description fields, the currency choice where the record has a currency, and OK's checks
// before the record is written.
#pragma once

#include <wx/dialog.h>

class wxBoxSizer;
class wxChoice;
class wxGridBagSizer;
class wxSizer;
class wxTextCtrl;

class kwSetupRecordDialog : public wxDialog {
public:
    // Whether the entered key belongs to another record of the kind.
    virtual bool zkratkaExists() = 0;

protected:
    kwSetupRecordDialog();
    kwSetupRecordDialog(wxWindow* parent, const wxString& title, bool isNew);

    // The grid of fields goes above OK and Cancel; the dialog is fitted to both.
    void layout(wxSizer* grid);
    // OK: refuses an empty or taken abbreviation and what check() refuses, then writes the
    // record; a failed write is reported with failText and the dialog stays open.
    void confirm(const wxString& failText);
    // What the key is called in the refusals: the text for an empty key, the format (with the
    // key as %s) for a key that another record has, and that message's icon.
    void setKeyTexts(const wxString& empty, const wxString& taken, long takenIcon);
    // Checks beyond the abbreviation; false after telling the user. By default: a record
    // with a currency must have one to store.
    virtual bool check();
    // Writes the record; false when the database did not take it.
    virtual bool save() = 0;

    // The currencies of the current year; menaid selects one, -1 the first.
    wxChoice* createMenaChoice();
    void fillMeny(int menaid);
    // The chosen currency; with none chosen the stored record's own, -1 for a new record.
    int selectedMenaId() const;

    bool m_new;
    wxBoxSizer* m_sizer;
    // The key field.
    wxTextCtrl* m_zkratka;
    wxTextCtrl* m_popis;
    wxChoice* m_mena;
    // The currency the stored record has; -1 for a new one.
    int m_menaId;

private:
    wxString m_keyEmpty;
    wxString m_keyTaken;
    long m_keyTakenIcon;
};
