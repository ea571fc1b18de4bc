// The program's message forms and the refusal of a dialog's input. Every one is a
// wxMessageDialog (wxMessageBox makes one too), so the toolkit's dialog hooks see it.
#pragma once

#include <wx/defs.h>
#include <wx/string.h>

class wxDialog;
class wxFileDialog;
class wxStdDialogButtonSizer;
class wxTextCtrl;
class wxSizer;
class wxWindow;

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

    // Tells why the input cannot be taken ("Informace") and puts the focus into the
    // field at fault, so the dialog stays open where the user must go on. Always false,
    // so that a check can end with `return kwDialogs::refuse(...)`.
    static bool refuse(wxWindow* parent, wxWindow* field, const wxString& text,
                       long icon = wxICON_EXCLAMATION);

    // The row of okCancelButtons under a record dialog's fields, centred with a 5-pixel border.
    static void addOkCancel(wxDialog* dialog, wxSizer* sizer);

    // Ends the dialog with the code: its modal run when it has one, otherwise it is hidden
    // with the code as its return code, as a dialog driven by its handlers alone is.
    static void end(wxDialog* dialog, int code);

    // The dialog's OK and Cancel buttons (Cancel left out when withCancel is false), OK
    // first in the Tab order: Enter in a one-line field presses OK, Escape presses
    // Cancel (or OK when there is none). A multi-line field keeps Enter for itself.
    // Dates typed into the dialog's pickers are read first (kwDateEntry), and the amounts
    // typed into its number fields checked (kwAmountEntry).
    static wxStdDialogButtonSizer* okCancelButtons(wxDialog* dialog,
                                                   const wxString& okLabel = wxEmptyString,
                                                   bool withCancel = true);

    // The file chosen in a file dialog that ended with OK. The GTK chooser answers GetPath
    // from its widget, which may hold nothing when the path was set on the dialog; the
    // dialog's own folder and name are the same choice.
    static wxString chosenPath(const wxFileDialog& dialog);
    // Asks where a CSV export goes; the chosen path with ".csv" added when it has no
    // extension, or an empty text when the user gave up or named no file.
    static wxString askCsvPath(wxWindow* parent, const wxString& message);
    // Asks where a PDF goes, in the home folder with the file name proposed. The path typed
    // into the name field is the path written, folders and all; a folder chosen as such gets
    // the proposed name inside it, asking before a file of that name is replaced. Empty when
    // the user gave up.
    static wxString askPdfPath(wxWindow* parent, const wxString& message,
                               const wxString& fileName);

    // Address lines (street, town) show this many characters.
    static constexpr int ADDRESS_CHARS = 30;
    // Makes the field wide enough for the number of average characters.
    static void showChars(wxTextCtrl* field, int chars);

private:
    static int show(wxWindow* parent, const wxString& text, const wxString& caption, long style);
};
