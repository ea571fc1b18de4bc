// An expected message box, checked for its text, caption and style bits before the
// test answers it, so a test sees which message came and not just that one did.
#pragma once

#include "support/TestSupport.h"

#include <wx/msgdlg.h>

class ExpectMessage : public wxExpectModalBase<wxMessageDialog, ExpectMessage> {
public:
    // answer is a button id: wxID_OK, wxID_CANCEL, wxID_YES or wxID_NO.
    ExpectMessage(const wxString& text, const wxString& caption, long style, int answer = wxID_OK)
        : m_text(text), m_caption(caption), m_style(style), m_answer(answer) {}

protected:
    int OnInvoked(wxMessageDialog* dialog) const override {
        EXPECT_EQ(dialog->GetMessage(), m_text);
        EXPECT_EQ(dialog->GetCaption(), m_caption);
        EXPECT_EQ(dialog->GetMessageDialogStyle() & m_style, m_style)
            << "style " << std::hex << dialog->GetMessageDialogStyle() << " lacks " << m_style;
        return m_answer;
    }
    wxString GetDefaultDescription() const override {
        return wxS("message \"") + m_text + wxS("\"");
    }

private:
    wxString m_text;
    wxString m_caption;
    long m_style;
    int m_answer;
};
