// Helpers of the template tests: a firm file holding one issued invoice paid by
// bank transfer, and answers to the editor's choice and element dialogs.
#pragma once

#include <memory>
#include <utility>

#include "gui/template/DokumentDialog.h"
#include "model/ModelTest.h"
#include "support/UiDriver.h"

#include <wx/choicdlg.h>
#include <wx/filedlg.h>

#include <functional>

class TemplateTest : public ModelTest {
protected:
    void SetUp() override;

    // Makes the firm a VAT payer or not.
    void setPlatce(bool platce);
    // An issued invoice "FV2026/7" (whatever its id) to "Odběratel s.r.o." with the given lines
    // (description, total; 21 % VAT for a payer) and the given total.
    int addInvoice(const std::vector<std::pair<wxString, double>>& lines, double celkem,
                   int id = 7);
    Faktura invoice(int id) { return model->getFaktura(id); }
    // A fresh folder for the test's files.
    wxString dir() const { return m_dir; }

    int m_bankaid = -1;
    int m_kontaktid = -1;

private:
    wxString m_dir;
};

// Picks the entry of a single-choice dialog (its caption checked) and answers.
class ChooseEntry : public wxExpectModalBase<wxSingleChoiceDialog, ChooseEntry> {
public:
    ChooseEntry(const wxString& message, int index, int answer = wxID_OK)
        : m_message(message), m_index(index), m_answer(answer) {}

protected:
    int OnInvoked(wxSingleChoiceDialog* dialog) const override {
        EXPECT_EQ(dialog->GetTitle(), m_message);
        if (m_index >= 0) dialog->SetSelection(m_index);
        return m_answer;
    }
    wxString GetDefaultDescription() const override { return wxS("choice ") + m_message; }

private:
    wxString m_message;
    int m_index;
    int m_answer;
};

// Lets a test work a modal dialog of type D: the function changes its controls and
// returns the answer (it presses the dialog's own buttons for OK).
template <class D> class WorkDialog : public wxExpectModalBase<D, WorkDialog<D>> {
public:
    explicit WorkDialog(std::function<int(D*)> work) : m_work(std::move(work)) {}

protected:
    int OnInvoked(D* dialog) const override { return m_work(dialog); }
    wxString GetDefaultDescription() const override { return wxS("element dialog"); }

private:
    std::function<int(D*)> m_work;
};

class wxCheckBox;
class wxSpinCtrl;
// Change a control as the user does, its event included.
void tick(wxCheckBox* box, bool on);
void spinTo(wxSpinCtrl* spin, int value);

// A view of the protected members of a real dialog, reached through pointers to members:
// no cast to a class the dialog is not. Access derives from the dialog's class only to
// name the members (using-declarations); a view struct holds `dialog` first and then one
// PEEK or PEEK_CALL per member.
#define PEEK(Access, name) decltype(Access::name)& name = dialog.*(&Access::name);
#define PEEK_CALL(Access, name)                                                                    \
    template <class... Args> decltype(auto) name(Args&&... args) {                                 \
        return (dialog.*(&Access::name))(std::forward<Args>(args)...);                             \
    }

// The view Peek of the dialog.
template <class Peek, class D> std::unique_ptr<Peek> peek(D* dialog) {
    return std::unique_ptr<Peek>(new Peek{*dialog});
}
template <class Peek, class D> std::unique_ptr<Peek> peek(D& dialog) { return peek<Peek>(&dialog); }

// The page settings dialog's fields.
struct DokumentAccess : DokumentDialog {
    using DokumentDialog::m_canvas, DokumentDialog::m_footer, DokumentDialog::m_footerText,
        DokumentDialog::m_headerCenter, DokumentDialog::m_headerLeft, DokumentDialog::m_headerRight,
        DokumentDialog::m_top;
};
struct DokumentPeek {
    DokumentDialog& dialog;
    PEEK(DokumentAccess, m_canvas)
    PEEK(DokumentAccess, m_footer)
    PEEK(DokumentAccess, m_footerText)
    PEEK(DokumentAccess, m_headerCenter)
    PEEK(DokumentAccess, m_headerLeft)
    PEEK(DokumentAccess, m_headerRight)
    PEEK(DokumentAccess, m_top)
};
