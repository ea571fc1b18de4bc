// The program's message forms and the refusal of a dialog's input. Every one is a
// wxMessageDialog (wxMessageBox makes one too), so the toolkit's dialog hooks see it.
#pragma once

#include <wx/defs.h>
#include <wx/string.h>

#include <functional>

class wxButton;
class wxDialog;
class wxFileDialog;
class wxMenu;
class wxPoint;
class wxStdDialogButtonSizer;
class wxTextCtrl;
class wxSizer;
class wxWindow;
class wxWizard;

class kwDialogs {
public:
    // The outcome of a backup, restore or firm operation: OK and the toolkit's default caption.
    static void message(wxWindow* parent, const wxString& text);
    // "Informace" with OK; the checks that warn pass wxICON_EXCLAMATION.
    static void info(wxWindow* parent, const wxString& text, long icon = wxICON_INFORMATION);
    // "Informace" with OK, centred: a warning after which the work goes on.
    static void warn(wxWindow* parent, const wxString& text);
    // "Varování" with OK and the warning icon: the input cannot be used as it stands.
    static void caution(wxWindow* parent, const wxString& text);
    // "Dotaz" with OK and Cancel; true for OK.
    static bool ask(wxWindow* parent, const wxString& text);
    // "Dotaz" with Yes and No; true for Yes.
    static bool askYesNo(wxWindow* parent, const wxString& text);
    // "Chyba" with OK and the error icon: something the user asked for was not done.
    static void error(wxWindow* parent, const wxString& text);
    // Runs a writer of the model; when it answers false or the database throws, tells the
    // user the failure (error) and gives false. The failure names the record, never SQL.
    static bool written(wxWindow* parent, const std::function<bool()>& writer,
                        const wxString& failure);
    // Runs a read of the model; when the database throws, tells the user the failure
    // (error) and gives false. The failure names what was to be read, never SQL.
    static bool read(wxWindow* parent, const std::function<void()>& reader,
                     const wxString& failure);

    // Tells why the input cannot be taken ("Informace") and puts the focus into the
    // field at fault, so the dialog stays open where the user must go on. Always false,
    // so that a check can end with `return kwDialogs::refuse(...)`.
    static bool refuse(wxWindow* parent, wxWindow* field, const wxString& text,
                       long icon = wxICON_EXCLAMATION);
    // A check of the model that answers with its fault in Czech (empty when there is none):
    // true when there is none, otherwise tells the fault as refuse does and gives false.
    static bool check(wxWindow* parent, const wxString& fault);

    // The row of okCancelButtons under a record dialog's fields, centred with a 5-pixel border.
    static void addOkCancel(wxDialog* dialog, wxSizer* sizer);

    // Lays the window out again after its content changed (rows shown or hidden, list
    // columns widened): it grows when the content needs more room and keeps the size the user
    // gave it otherwise.
    static void fitContent(wxWindow* window);

    // Ends the dialog with the code: its modal run when it has one, otherwise it is hidden
    // with the code as its return code, as a dialog driven by its handlers alone is.
    static void end(wxDialog* dialog, int code);

    // The label of every confirming button. Czech programs write "OK"; the toolkit's
    // translation would say "Budiž", which reads as archaic.
    static inline const wxString OK_LABEL = wxS("OK");
    // Shows the label on the button as it is written. GTK replaces a label that is the
    // toolkit's own for the button's standard id ("OK" of wxID_OK) with its stock button,
    // translated by GTK's catalog: "Budiž" under the Czech locale.
    static void setPlainLabel(wxButton* button, const wxString& label);

    // The dialog's OK and Cancel buttons (Cancel left out when withCancel is false), OK
    // first in the Tab order: Enter in a one-line field presses OK, Escape presses
    // Cancel (or OK when there is none). A multi-line field keeps Enter for itself.
    // Dates typed into the dialog's pickers are read first (kwDateEntry), the amounts
    // typed into its number fields checked (kwAmountEntry), and its texts kept free of
    // characters no text may hold (kwTextEntry).
    static wxStdDialogButtonSizer* okCancelButtons(wxDialog* dialog,
                                                   const wxString& okLabel = wxEmptyString,
                                                   bool withCancel = true);

    // Gives the wizard's buttons keys of their own: the toolkit's "< Zpět" and GTK's
    // "Zrušit" both take Z, and with Back disabled Alt+Z would cancel the wizard. Back
    // takes "p"; Cancel keeps Z, as in every other dialog of the program.
    static void distinctWizardKeys(wxWizard* wizard);

    // Pops up the context menu of a list inside the window, at the point of the list's mouse
    // event: the point is the list's own, and the window's is further down by whatever
    // lies above the list (a tool bar).
    static void popupListMenu(wxWindow* window, wxMenu* menu, wxWindow* list, const wxPoint& point);

    // The file chosen in a file dialog that ended with OK. The GTK chooser answers GetPath
    // from its widget, which may hold nothing when the path was set on the dialog; the
    // dialog's own folder and name are the same choice.
    static wxString chosenPath(const wxFileDialog& dialog);
    // Asks where a CSV export goes; the chosen path with ".csv" added when it has no
    // extension, or an empty text when the user gave up or named no file.
    static wxString askCsvPath(wxWindow* parent, const wxString& message);
    // A list's CSV export: asks where it goes (askCsvPath), then takes the text from
    // content and writes it through the one text-file writer (kwutils::writeTextFile),
    // telling the user when the file could not be written. content returns false when it
    // has told the user why it has no text. True when the file was written.
    static bool exportCsv(wxWindow* parent, const wxString& message,
                          const std::function<bool(wxString& text)>& content);
    // Asks where a PDF goes, in the home folder with the file name proposed. The path typed
    // into the name field is the path written, folders and all; a folder chosen as such gets
    // the proposed name inside it, asking before a file of that name is replaced. Empty when
    // the user gave up.
    static wxString askPdfPath(wxWindow* parent, const wxString& message, const wxString& fileName);

    // Address lines (street, town) show this many characters.
    static constexpr int ADDRESS_CHARS = 30;
    // Makes the field wide enough for the number of average characters.
    static void showChars(wxTextCtrl* field, int chars);

private:
    static int show(wxWindow* parent, const wxString& text, const wxString& caption, long style);
};
