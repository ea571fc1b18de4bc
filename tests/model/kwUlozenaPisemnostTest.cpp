// The reader of saved filings takes a file only when the root's first child is the form's
// element: a comment, an instruction or text before it makes the file unreadable, for the
// check of the saved-filings list and for each form's reader alike.
#include "support/TestSupport.h"

#include "model/Dphdp3.h"
#include "model/Dphkh1.h"
#include "model/Dphshv.h"
#include "model/kwUlozenaPisemnost.h"

#include <wx/ffile.h>
#include <wx/filename.h>

#include <functional>

namespace {

struct Form {
    int typ;
    const char* element;
    const char* body;
    std::function<bool(const wxString&)> read;
};

const Form FORMS[] = {
    {kwUlozenaPisemnost::PRIZNANI_DPH, "DPHDP3",
     "<VetaD dokument=\"DP3\" k_uladis=\"DPH\" rok=\"2024\" mesic=\"3\"/><VetaP dic=\"12345679\"/>",
     [](const wxString& path) { return Dphdp3().readFromXml(path); }},
    {kwUlozenaPisemnost::SOUHRNNE_HLASENI, "DPHSHV",
     "<VetaD rok=\"2024\" ctvrt=\"1\"/><VetaR c_vat=\"123456789\" k_stat=\"DE\" "
     "pln_hodnota=\"5000\"/>",
     [](const wxString& path) { return Dphshv().readFromXml(path); }},
    {kwUlozenaPisemnost::KONTROLNI_HLASENI, "DPHKH1",
     "<VetaD rok=\"2024\" mesic=\"1\" khdph_forma=\"B\"/><VetaP dic=\"12345679\"/>",
     [](const wxString& path) { return Dphkh1().readFromXml(path); }},
};

class kwUlozenaPisemnostTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = wxFileName::CreateTempFileName("rodo-pisemnosti");
        wxRemoveFile(dir);
        ASSERT_TRUE(wxFileName::Mkdir(dir, 0700));
    }
    void TearDown() override { wxFileName::Rmdir(dir, wxPATH_RMDIR_RECURSIVE); }

    // A filing file of the form with the text before the form element under the root.
    wxString write(const Form& form, const wxString& before) {
        const wxString path = dir + "/" + form.element + ".xml";
        wxFFile file(path, "w");
        EXPECT_TRUE(file.IsOpened());
        file.Write(wxString::Format(wxS("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                        "<Pisemnost nazevSW=\"rodo\">%s<%s>%s</%s></Pisemnost>\n"),
                                    before, form.element, form.body, form.element),
                   wxConvUTF8);
        return path;
    }

    wxString dir;
};

} // namespace

TEST_F(kwUlozenaPisemnostTest, FormElementFirstIsRead) {
    for (const Form& form : FORMS) {
        SCOPED_TRACE(form.element);
        // The indentation of a written file is no node of its own.
        for (const wxString& before : {wxString(), wxString("\n  ")}) {
            const wxString path = write(form, before);
            EXPECT_TRUE(kwUlozenaPisemnost::isReadable(path, form.typ));
            EXPECT_TRUE(form.read(path));
        }
    }
}

TEST_F(kwUlozenaPisemnostTest, AnotherNodeBeforeTheFormIsRefused) {
    const wxString befores[] = {
        wxS("<!-- upraveno jinde -->"), wxS("\n  <!-- upraveno jinde -->\n  "),
        wxS("<?zpracuj tohle?>"),       wxS("text"),
        wxS("<![CDATA[x]]>"),           wxS("<Jiny/>"),
    };
    for (const Form& form : FORMS) {
        for (const wxString& before : befores) {
            SCOPED_TRACE(wxString(form.element) + " after " + before);
            const wxString path = write(form, before);
            EXPECT_FALSE(kwUlozenaPisemnost::isReadable(path, form.typ));
            EXPECT_FALSE(form.read(path));
        }
    }
}

TEST_F(kwUlozenaPisemnostTest, FileOfAnotherFormOrNoFileIsRefused) {
    const wxString path = write(FORMS[0], wxString());
    EXPECT_FALSE(kwUlozenaPisemnost::isReadable(path, kwUlozenaPisemnost::SOUHRNNE_HLASENI));
    EXPECT_FALSE(FORMS[1].read(path));
    EXPECT_FALSE(kwUlozenaPisemnost::isReadable(dir + "/chybi.xml", FORMS[0].typ));
    EXPECT_FALSE(kwUlozenaPisemnost::isReadable(path, 7));
}
