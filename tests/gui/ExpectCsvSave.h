// Answers the save dialog of a CSV export with a path, after checking that it is the
// program's CSV question with the given message.
#pragma once

#include "support/TestSupport.h"

#include <wx/filedlg.h>

class ExpectCsvSave : public wxExpectModalBase<wxFileDialog, ExpectCsvSave> {
public:
    ExpectCsvSave(const wxString& path, const wxString& message)
        : m_path(path), m_message(message) {}

protected:
    int OnInvoked(wxFileDialog* dialog) const override {
        EXPECT_EQ(dialog->GetMessage(), m_message);
        EXPECT_EQ(dialog->GetWildcard(), "CSV soubory (*.csv)|*.csv");
        EXPECT_TRUE(dialog->HasFlag(wxFD_OVERWRITE_PROMPT));
        return chooseFileIn(dialog, m_path);
    }
    wxString GetDefaultDescription() const override {
        return wxS("CSV save dialog \"") + m_message + wxS("\"");
    }

private:
    wxString m_path;
    wxString m_message;
};
