// Helpers the whole program shares. The class holds no data; every function is static.
#pragma once

#include <wx/datetime.h>
#include <wx/font.h>
#include <wx/icon.h>
#include <wx/string.h>

#include <cstddef>
#include <string>

class wxDC;

class kwutils {
public:
    // A process-wide object of the class; no function needs it.
    static kwutils* instance();

    // ---- identifiers ---------------------------------------------------------
    // The Czech company number (IČ): eight characters whose last is the mod-11 check digit
    // of the first seven weighted 8..2.
    static bool checkIC(const wxString& ic);

    // ---- bank accounts ---------------------------------------------------
    // The ISO 7064 mod-97 remainder (0-96) of the Czech IBAN digits of the account
    // "prefix-number" (or "number" alone) at the bank with the four-digit code.
    static int modulo97(const wxString& kod, const wxString& ucet);
    // The Czech IBAN without blanks, e.g. CZ8601000001230004567890 for 0100 and 123-4567890.
    static wxString iban(const wxString& kod, const wxString& ucet);

    // ---- digits and characters ---------------------------------------------
    // Left-pads the text with "0" to the length; a longer text comes back unchanged.
    static wxString fillByZeroes(const wxString& text, size_t length);
    // Decimal digits of n; 0 for n <= 0.
    static int pocetCislic(int n);
    // How many characters of the text are c (taken as the Latin-1 code point).
    static int pocetZnaku(const wxString& text, char c);

    // ---- files and backups ---------------------------------------------------
    // The first free "rodo1.db", "rodo2.db", ... in the user data directory (name only);
    // empty when the back-end is not the SQLite file or no name is free.
    static wxString getUniqueDbName();
    // Full path of the first free "<base>-1.xml", "<base>-2.xml", ... in the folder of
    // saved filings; empty when the folder cannot be made or no name is free.
    static wxString getUniqueXmlPath(const wxString& base);
    // "<path>.<YYYY-MM-DD>" of today, or with "-2", "-3", ... after the date when a file of
    // that name is there: where a file is copied or moved aside beside its original. Empty
    // when no name is free.
    static wxString datedFreePath(const wxString& path);
    // Appends "." and the extension when the file name has none.
    static void correctEmptyFileExt(const wxString& ext, wxString& filename);
    // Replaces the file at the path with the bytes: they go to a temporary file beside it,
    // which is flushed to the disk and then renamed over the path in one rename(2). At every
    // moment the path names the old file or the whole new one; the old one is never removed
    // first. The new file keeps the old one's permissions; a file that is new gets 0600
    // when private, else what the umask allows. False when anything failed, with errno
    // saying why, the old file untouched and no temporary file left.
    static bool replaceFile(const wxString& path, const std::string& bytes,
                            bool privateFile = false);
    // replaceFile with the text as UTF-8.
    static bool writeTextFile(const wxString& path, const wxString& text);
    // The error (errno) of a write that failed for want of room: a full disk, a used-up
    // quota or a file size limit.
    static bool isNoRoomError(int error);
    // Copies every registered firm database into <folder>/rodo-YYYY-MM-DD/<firm label>.db;
    // true only when there was a firm and every copy was written.
    static bool zalohaDat(wxString folder);
    // The one way a text from data becomes a file name: blanks, "/" and "\" become "_",
    // dots and control characters go, and the result is never empty. The name is cut, never
    // inside a character, so that the file systems take it: with the extension (a program
    // constant such as "pdf") the result is "<name>.<ext>" of at most 255 bytes of UTF-8;
    // without one, the name leaves room for a suffix of up to 16 bytes that the caller adds.
    static wxString normalizeFilename(wxString text, const wxString& ext = wxString());

    // ---- CSV cells --------------------------------------------------------------
    // Every cell of every CSV file the program writes goes through csvCell, which keeps one
    // convention, the safe form for spreadsheets:
    // - tabs become four blanks and every line break (CR LF, CR or LF) one blank, so that a
    //   record is one line for whichever line end a reader takes;
    // - a cell holding the separator or a double quote is put in double quotes, its
    //   quotes doubled;
    // - a text whose first character past blanks is "=", "+", "-" or "@" would be run by a
    //   spreadsheet as a formula (=HYPERLINK(…) in a counterparty's name): it gets an
    //   apostrophe in front, inside double quotes, and shows as the text it is.
    // Whether a cell is such a text is the caller's knowledge, never guessed from its first
    // character: TEXT is what a user typed or a file brought; OWN is what the program
    // formatted itself (numbers by csvNumber, dates, its own fixed words such as "---"),
    // which it never guards, so that a negative amount stays a number.
    enum class CsvCell { TEXT, OWN };
    static wxString csvCell(const wxString& value, const wxString& separator, CsvCell kind);
    // A text cell: csvCell of TEXT.
    static wxString enquotes(const wxString& value, const wxString& separator);
    // A number cell, whatever the process locale: czechNumber without groups (a decimal
    // comma), which a Czech spreadsheet reads as a number, followed by unit, a text of the
    // program's own (" Kč"), never one a user typed.
    static wxString csvNumber(double value, int decimals, const wxString& separator,
                              const wxString& unit = wxString());

    // ---- texts ----------------------------------------------------------------
    static wxString toHtmlBr(wxString text);
    // Characters XML 1.0 cannot carry: NUL (a C string ends there, and the database with
    // it), the other control characters but TAB, LF and CR, U+FFFE, U+FFFF and lone
    // surrogates. A filing holding one is not well-formed and the tax portal refuses it.
    static bool isNonXmlChar(wxUniChar c);
    // The Unicode noncharacters: U+FDD0 to U+FDEF and the last two code points of every
    // plane (U+FFFE, U+FFFF, U+1FFFE ... U+10FFFF). Cairo refuses a text holding one and
    // draws nothing more on its page, so no print can show them.
    static bool isNoncharacter(wxUniChar c);
    // Characters no text of the program may hold: those XML cannot carry and the
    // noncharacters.
    static bool isForbiddenChar(wxUniChar c);
    // The position of the first such character; wxString::npos when there is none.
    static size_t findForbiddenChar(const wxString& text);
    // The text with each such character a blank: what a print draws of a text stored
    // before the guard refused them.
    static wxString blankForbiddenChars(const wxString& text);
    // The position of the first character XML cannot carry; wxString::npos when there is
    // none.
    static size_t findNonXmlChar(const wxString& text);
    // The text with each such character a blank.
    static wxString blankNonXmlChars(const wxString& text);
    // UTF-8 bytes to text.
    static wxString fromStdString(const std::string& text);
    // Text to bytes in the multibyte encoding of the current locale.
    static std::string toStdString(const wxString& text);
    // A number written with "." as the decimal separator whatever the locale; 0 when the
    // text is empty or not a number.
    static double toCDouble(const std::string& text);

    // ---- fonts, sizes and icons -----------------------------------------------
    // "Lucida Grande" when it is installed, else "DejaVu Sans"; decided on the first call.
    static wxString defaultFontFace();
    // "size,family,style,weight,underlined,face".
    static wxString fontToString(const wxFont& font);
    // The font of fontToString's text (face without blanks); anything malformed gives a
    // 12-point font of the default face.
    static wxFont fontFromString(const wxString& text);
    // Millimetres as device pixels of the context, divided by its user scale unless
    // ignoreScale is set.
    static int mmToPx(double mm, wxDC* dc, bool ignoreScale);
    // Millimetres as whole units of the resolution (dots per inch).
    static int mmToPx(double mm, int ppi);
    // The icon in grey, for the disabled look of toolbar buttons.
    static wxIcon GreyScaledIcon(const char* const* xpm);

    // Text of the user or a file inside HTML: "A & B <Praha>" shows as typed.
    static wxString escapeHtml(const wxString& text);

    // ---- dates and accounting periods ------------------------------------
    // "Leden" .. "Prosinec"; "blbost" out of range.
    static wxString mesicString(int mesic);
    // "1. čtvrtletí" .. "4. čtvrtletí"; "blbost" out of range.
    static wxString ctvrtletiString(int ctvrtleti);
    // First and last month of the quarter, zero-based as wxDateTime::Month.
    static int ctvrtletiMesicStart(int ctvrtleti);
    static int ctvrtletiMesicEnd(int ctvrtleti);
    // A date as a Czech user types it: day.month.year, with or without leading zeros and
    // with optional blanks after the dots ("15.3.2026", "15. 03. 2026"). False for any
    // other text or a day that does not exist.
    static bool parseCzechDate(const wxString& text, wxDateTime& date);
    // The date as the program shows it: "15.3.2026".
    static wxString czechDate(const wxDateTime& date);

    // ---- versions and numbers ----------------------------------------------
    // True for a version of three numeric parts, "1.40.13".
    static bool isVersionText(const wxString& text);
    // Compares versions part by part (1.41.0 is newer than 1.40.13); false when either
    // is not a version text.
    static bool isNewerVersion(const wxString& version, const wxString& than);
    // A number as a person reads it, whatever the process locale: the given decimals after
    // a decimal comma and, with thousands, the thousands set apart by a no-break space, so
    // that no line breaks inside a number ("12 345,500"). A value that rounds to zero shows
    // without a sign. Rounding is the C library's, on the binary value.
    static wxString czechNumber(double value, int decimals, bool thousands = true);
    // An amount of money as every label, list and print shows it: czechNumber with two
    // decimals ("148 146,00").
    static wxString czechAmount(double value);
    // An exchange rate as a document states it: czechNumber with the six decimals a rate
    // field holds, less the zeros after the third ("25,125", "0,16123").
    static wxString czechRate(double value);
    // "a.b.c" as a*1000 + b*10 + c (1.40.13 is 1413); any other number of parts gives 0.
    static int versionToInt(const wxString& version);
    // True when a and b differ by at most absTol, or by at most relTol times the larger
    // magnitude.
    static bool isSameDouble(double a, double b, double absTol, double relTol);

    // ---- downloads --------------------------------------------------------------
    // Fetches the URL into folder/file; the file is replaced only by a complete transfer
    // that the server answered with a status below 400. On failure the reason, in Czech,
    // goes to problem.
    static bool downloadFileFromNet(const wxString& url, const wxString& folder,
                                    const wxString& file, wxString* problem = nullptr);
    // Fetches a small text file (a rate list, the version file) into body; empty on
    // success, else the reason in Czech, with body left empty.
    static wxString downloadText(const wxString& url, std::string& body);
    // The program's own server, or empty after telling the user that it is not set.
    static wxString updateServer();
    // The code lists the filings need are present and younger than three months.
    static bool haveCiselniky();
    // Fetches every code list into the user data directory; stops at the first failure,
    // whose reason goes to problem.
    static bool downloadCiselniky(wxString* problem = nullptr);
    // Whether the program's update server is set; the text that tells the user it is not.
    static bool hasUpdateServer();
    static const wchar_t* const NO_UPDATE_SERVER;
    // The newest program version on the update server; "0.00.0" when it cannot be had.
    static wxString availableVersion();

private:
    kwutils() = default;
};

// libcurl write callbacks: the bytes go to a FILE* or are appended to a std::string.
size_t curlCallbackFile(void* data, size_t size, size_t count, void* file);
size_t curlCallback(void* data, size_t size, size_t count, void* text);
