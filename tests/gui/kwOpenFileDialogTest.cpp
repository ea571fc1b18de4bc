// Every chooser of the program that opens a file, asked through GTK's own matching
// which names its filter shows: pictures, backups and templates whatever the case of
// their names' endings, .jpeg among the pictures, and no other kind of file.
#include "gui/template/TemplateTestSupport.h"

#include "gui/dialogs/FirmaDialog.h"
#include "gui/dialogs/FirmaPage.h"
#include "gui/dialogs/FirmaWizard.h"
#include "gui/prints/kwFakturaSablona.h"
#include "gui/template/ImageDialog.h"
#include "gui/template/TemplateEditor.h"
#include "gui/template/kwTemplateControls.h"
#include "kwGtk.h"
#include "kwSettings.h"
#include "kwZaloha.h"
#include "print/DocumentPrint.h"

#include <wx/filepicker.h>
#include <wx/textdlg.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

// What GTK's file filter is told of a file (GtkFileFilterInfo); its patterns look at
// the name shown.
struct FilterInfo {
    int contains;
    const char* filename;
    const char* uri;
    const char* displayName;
    const char* mimeType;
};
constexpr int FILTER_DISPLAY_NAME = 1 << 2;

// A kind of file: the filter's name its choosers show, and the names of the folder they
// list, as cameras, phones, scanners, designers and the program name them.
struct Kind {
    wxString label;
    std::vector<wxString> shown;
};
const Kind PICTURES = {wxS("Soubory obrázků (*.gif;*.png;*.jpg;*.jpeg)"),
                       {"DSC_0042.JPG", "IMG_0001.JPG", "IMG_0001.Jpg", "LOGO.GIF",
                        "Logo firmy.PNG", "logo.gif", "logo.png", "razitko.jpeg", "RAZITKO.JPEG",
                        "razitko.jpg"}};
const Kind BACKUPS = {wxS("Soubor databáze (*.db)"),
                      {"firma.db", "ZALOHA.DB", wxS("Zaloha_Firma_16.12.2026.Db")}};
const Kind TEMPLATES = {wxS("XML soubor (*.xml)"),
                        {"sablona.xml", "FAKTURA.XML", wxS("Moje šablona.Xml")}};
// Files no chooser lists: other kinds, and names that only hold one of its endings.
const std::vector<wxString> OTHERS = {"poznamky.txt", "logo.svg",         "foto.heic",
                                      "faktura.pdf",  "firma.db-journal", "sablona.xml.bak"};

// Every file of the folder the choosers are asked about.
std::vector<wxString> folder() {
    std::vector<wxString> names;
    for (const auto* kind : {&PICTURES.shown, &BACKUPS.shown, &TEMPLATES.shown, &OTHERS})
        names.insert(names.end(), kind->begin(), kind->end());
    return names;
}

// The names of the folder the chooser's chosen filter lets through, in the folder's order. The
// chooser is a file dialog or a file picker's button: both are GTK file choosers.
std::vector<wxString> shownBy(wxWindow* chooser) {
    auto* current = kwGtk::function<void*(void*)>("gtk_file_chooser_get_filter");
    auto* passes = kwGtk::function<int(void*, const FilterInfo*)>("gtk_file_filter_filter");
    std::vector<wxString> shown;
    void* filter = chooser && current && passes ? current(chooser->GetHandle()) : nullptr;
    EXPECT_NE(filter, nullptr) << "the chooser has no filter chosen";
    if (!filter) return shown;
    for (const wxString& name : folder()) {
        const wxScopedCharBuffer utf8 = name.utf8_str();
        const FilterInfo info{FILTER_DISPLAY_NAME, nullptr, nullptr, utf8.data(), nullptr};
        if (passes(filter, &info)) shown.push_back(name);
    }
    return shown;
}

// How many filters the chooser offers to choose from.
unsigned filtersOf(wxWindow* chooser) {
    auto* list = kwGtk::function<void*(void*)>("gtk_file_chooser_list_filters");
    auto* length = kwGtk::function<unsigned(void*)>("g_slist_length");
    auto* free = kwGtk::function<void(void*)>("g_slist_free");
    if (!chooser || !list || !length || !free) return 0;
    void* filters = list(chooser->GetHandle());
    const unsigned count = length(filters);
    free(filters);
    return count;
}

// The name of the chooser's chosen filter, as the chooser offers it.
wxString filterName(wxWindow* chooser) {
    auto* current = kwGtk::function<void*(void*)>("gtk_file_chooser_get_filter");
    auto* name = kwGtk::function<const char*(void*)>("gtk_file_filter_get_name");
    void* filter = chooser && current && name ? current(chooser->GetHandle()) : nullptr;
    const char* text = filter ? name(filter) : nullptr;
    return text ? wxString::FromUTF8(text) : wxString();
}

// What a chooser showed: its title, the filters it offered, the chosen one's name and the
// names it lets through.
struct Seen {
    wxString title;
    unsigned filters = 0;
    wxString label;
    std::vector<wxString> shown;
};

void look(wxWindow* chooser, const wxString& title, Seen& seen) {
    seen.title = title;
    seen.filters = filtersOf(chooser);
    seen.label = filterName(chooser);
    seen.shown = shownBy(chooser);
}

// Reads the open dialog as it is shown, then cancels it.
class LookAtChooser : public wxExpectModalBase<wxFileDialog, LookAtChooser> {
public:
    explicit LookAtChooser(Seen& seen) : m_seen(&seen) {}

protected:
    int OnInvoked(wxFileDialog* dialog) const override {
        EXPECT_TRUE(dialog->HasFlag(wxFD_OPEN));
        EXPECT_TRUE(dialog->HasFlag(wxFD_FILE_MUST_EXIST));
        look(dialog, dialog->GetMessage(), *m_seen);
        return wxID_CANCEL;
    }

private:
    Seen* m_seen;
};

class ConfirmRestore : public wxExpectModalBase<wxTextEntryDialog, ConfirmRestore> {
protected:
    int OnInvoked(wxTextEntryDialog* dialog) const override {
        dialog->SetValue("ANO");
        return wxID_OK;
    }
};

class OpenFileChoosersTest : public TemplateTest {};

} // namespace

TEST_F(OpenFileChoosersTest, EveryChooserListsItsKindOfFileWhateverTheCaseOfItsEnding) {
    const int faktura = addInvoice({{wxS("Revize elektroinstalace"), 1210.0}}, 1210.0);
    kwSettings::instance()->setFakturaSablona(kwSettings::SABLONA_INTERNAL);

    // The wizard's pickers are read as the page holds them: their button opens GTK's
    // chooser itself, without the toolkit's modal loop.
    auto wizardPicker = [](const char* name, const wxString& title) {
        return [name, title](Seen& seen) {
            FirmaWizard wizard(nullptr, true);
            auto* page = dynamic_cast<FirmaPage*>(wizard.GetFirstPage()->GetNext());
            ASSERT_NE(page, nullptr);
            auto* picker = dynamic_cast<wxFilePickerCtrl*>(page->FindWindow(name));
            ASSERT_NE(picker, nullptr) << name;
            look(picker->GetPickerCtrl(), title, seen);
        };
    };
    auto firmaButton = [](int id) {
        return [id](Seen& seen) {
            FirmaDialog dialog(nullptr, true);
            wxTEST_DIALOG(press(dialog, id), LookAtChooser(seen));
        };
    };
    struct Chooser {
        const char* where;
        std::function<void(Seen&)> open;
        wxString title;
        const Kind& kind;
    };
    const Chooser choosers[] = {
        {"the wizard's logo", wizardPicker("logo", wxS("Vyberte logo")), wxS("Vyberte logo"),
         PICTURES},
        {"the wizard's stamp", wizardPicker("razitko", wxS("Vyberte razítko")),
         wxS("Vyberte razítko"), PICTURES},
        {"the firm dialog's logo", firmaButton(ID_FIRMA_LOGO), wxS("Otevřít obrázek"), PICTURES},
        {"the firm dialog's stamp", firmaButton(ID_FIRMA_RAZITKO), wxS("Otevřít obrázek"),
         PICTURES},
        {"the template picture",
         [](Seen& seen) {
             ImageDialog dialog(nullptr);
             wxTEST_DIALOG(press(&dialog, ID_TEMPLATE_PATH), ChooseEntry(wxS("Cesta k obrázku"), 3),
                           LookAtChooser(seen));
         },
         wxS("Otevřít obrázek"), PICTURES},
        {"the backup to restore",
         [](Seen& seen) {
             wxTEST_DIALOG(EXPECT_FALSE(kwZaloha::obnovit(nullptr)), ConfirmRestore(),
                           LookAtChooser(seen));
         },
         wxS("Otevřít soubor databáze"), BACKUPS},
        {"the invoice's template",
         [this, faktura](Seen& seen) {
             wxTEST_DIALOG(kwFakturaSablona::ask(nullptr, invoice(faktura)),
                           ChooseEntry(wxS("Typ šablony"), 1), LookAtChooser(seen));
         },
         wxS("Otevřít šablonu"), TEMPLATES},
        {"the template editor's open",
         [](Seen& seen) {
             TemplateEditor editor(nullptr);
             wxCommandEvent event(wxEVT_MENU, wxID_OPEN);
             wxTEST_DIALOG(editor.GetEventHandler()->ProcessEvent(event),
                           ChooseEntry(wxS("Typ šablony"), 1), LookAtChooser(seen));
         },
         wxS("Otevřít šablonu"), TEMPLATES},
    };
    for (const Chooser& c : choosers) {
        SCOPED_TRACE(c.where);
        Seen seen;
        c.open(seen);
        EXPECT_EQ(seen.title, c.title);
        EXPECT_EQ(seen.filters, 1u);
        EXPECT_EQ(seen.label, c.kind.label);
        EXPECT_EQ(seen.shown, c.kind.shown);
    }
}
