/*
 * Small tools shared across the program: Czech business numbers and bank accounts, safe file names
 * and file replacement, backups of the firm files, CSV and number formatting, character checks for
 * XML, fonts, dates, versions and downloads over HTTP. Writes that must not leave a half-written
 * file go through replaceFile or copyReplacing, which fill a temporary name and rename it over the
 * target. Every download goes through performTransfer with a Sink that bounds its size.
 * downloadFileFromNet, downloadCiselniky, downloadText and availableVersion build on that one
 * transfer, and each reports failure as text the user can read.
 */
#include "kwutils.h"

#include "kwClock.h"
#include "kwPaths.h"
#include "kwSettings.h"

#include <wx/arrstr.h>
#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/filefn.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/fontenum.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/numformatter.h>
#include <wx/tokenzr.h>
#include <wx/utils.h>

#include <algorithm>
#include <cmath>
#include <vector>
#include <cstdio>
#include <locale>
#include <map>
#include <sstream>
#include <string>

#include <curl/curl.h>

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Bank code, prefix and number, each left-padded to its width, as the IBAN lays them out.
wxString accountDigits(const wxString& kod, const wxString& ucet) {
    // Missing parts are padded with zeros. For bank "0800" and account "19-2000145399" this gives
    // "0800" + "000019" + "2000145399". Without a '-', BeforeLast gives empty text, so the prefix
    // is "000000" and AfterLast gives the whole number.
    return kwutils::fillByZeroes(kod, 4) + kwutils::fillByZeroes(ucet.BeforeLast('-'), 6) +
           kwutils::fillByZeroes(ucet.AfterLast('-'), 10);
}

bool isAsciiDigit(wxUniChar c) { return c >= '0' && c <= '9'; }

// Zero for empty text, since ToLong does not succeed there and value keeps its start.
long digitsValue(const wxString& digits) {
    long value = 0;
    digits.ToLong(&value, 10);
    return value;
}

// The part's leading digits as a number, 0 when it has none. It stops growing at a
// million so that the version arithmetic cannot overflow on nonsense.
int leadingNumber(const wxString& part) {
    int value = 0;
    for (wxUniChar c : part) {
        if (!isAsciiDigit(c)) break;
        // Capping at a million keeps value * 10 + 9 far below the int range, so no digit count can
        // overflow.
        value = std::min(value * 10 + static_cast<int>(c.GetValue() - '0'), 1000000);
    }
    return value;
}

// How many numbered names the free-name searches try before giving up; a folder
// never holds that many of the program's files.
const int MAX_FREE_NAME_TRIES = 100000;

// Folders the program creates are private to the user.
const int PRIVATE_DIR_MODE = 0700;

// A folder that already exists keeps its mode; only folders made here get 0700, parents included.
void makePrivateDir(const wxString& dir) {
    if (!wxDirExists(dir)) wxFileName::Mkdir(dir, PRIVATE_DIR_MODE, wxPATH_MKDIR_FULL);
}

// The first "<format % n>" for n = first, first+1, ... that names no file in the folder;
// empty when none within the limit.
wxString firstFreeName(const wxString& dir, const wxString& format, int first) {
    // Only MAX_FREE_NAME_TRIES numbers are tried. With first = 1 and "rodo%d.db", the names
    // rodo1.db, rodo2.db and so on are tested until one is absent.
    for (int n = first; n < first + MAX_FREE_NAME_TRIES; ++n) {
        const wxString name = wxString::Format(format, n);
        if (!wxFileExists(dir + "/" + name)) return name;
    }
    return wxEmptyString;
}

// Copies the file so that the target is either the old file or the whole new one.
bool copyReplacing(const wxString& source, const wxString& target) {
    // The copy is filled under "<target>.tmp" and renamed over the target only once it is
    // complete. A failed copy removes the temporary file and leaves the previous target as it was.
    const wxString temporary = target + ".tmp";
    bool ok;
    {
        // The caller reports the failure; the toolkit's own error box would come on top.
        wxLogNull quiet;
        ok = wxFileExists(source) && wxCopyFile(source, temporary, true) &&
             wxRenameFile(temporary, target, true);
        if (!ok && wxFileExists(temporary)) wxRemoveFile(temporary);
    }
    if (!ok) wxLogDebug("Zaloha %s -> %s selhala", source, target);
    return ok;
}

// Zero for a field that is blank or not a number after trimming; fontFromString relies on this for
// damaged settings.
long fieldValue(const wxString& field) {
    long value = 0;
    wxString(field).Trim(true).Trim(false).ToLong(&value);
    return value;
}

} // namespace

// Created on first call and shared for the life of the process.
kwutils* kwutils::instance() {
    static kwutils utils;
    return &utils;
}

// Eight digits; the first seven are weighted 8 down to 2. For "25596641": 16+35+30+45+24+18+8 =
// 176, and 176 % 11 = 0, so the check digit must be 1, which it is.
bool kwutils::checkIC(const wxString& ic) {
    if (ic.length() != 8) return false;
    auto value = [&ic](size_t i) { return static_cast<int>(ic[i].GetValue()) - '0'; };
    int sum = 0;
    for (size_t i = 0; i < 7; ++i)
        sum += value(i) * static_cast<int>(8 - i);
    // A remainder of 0 or 10 gives check digit 1, a remainder of 1 gives 0, and any other
    // remainder a gives 11 - a.
    const int a = sum % 11;
    int check;
    if (a == 0 || a == 10) {
        check = 1;
    } else if (a == 1) {
        check = 0;
    } else {
        check = 11 - a;
    }
    return value(7) == check;
}

int kwutils::modulo97(const wxString& kod, const wxString& ucet) {
    // "CZ" with its letters as numbers (C = 12, Z = 35), then the check digits as 00.
    const wxString digits = accountDigits(kod, ucet) + "123500";
    // Parts longer than their widths just lengthen the digit string, and a character that
    // is not a digit counts as 0: odd input gets a deterministic answer in 0-96.
    // The running text never exceeds nine digits, so every value fits 32 bits.
    wxString running;
    for (wxUniChar c : digits) {
        // The remainder is taken as soon as the text reaches nine digits. The remainder has at
        // most two digits, so after the next digit is appended the text again holds at most nine.
        if (running.length() > 8) running = wxString::Format("%ld", digitsValue(running) % 97);
        running += isAsciiDigit(c) ? c : wxUniChar('0');
    }
    return static_cast<int>(digitsValue(running) % 97);
}

wxString kwutils::iban(const wxString& kod, const wxString& ucet) {
    // The two check digits are 98 minus the remainder, zero-padded. A remainder of 96 gives "02",
    // so the result reads "CZ02" followed by the twenty account digits.
    const wxString check = fillByZeroes(wxString::Format("%d", 98 - modulo97(kod, ucet)), 2);
    return "CZ" + check + accountDigits(kod, ucet);
}

// Text as long as length or longer comes back unchanged. "123" to six gives "000123".
wxString kwutils::fillByZeroes(const wxString& text, size_t length) {
    if (text.length() >= length) return text;
    return wxString('0', length - text.length()) + text;
}

// Zero and negative numbers give 0; 405 gives 3.
int kwutils::pocetCislic(int n) {
    int digits = 0;
    for (; n > 0; n /= 10)
        ++digits;
    return digits;
}

int kwutils::pocetZnaku(const wxString& text, char c) {
    // wxUniChar(char) would decode through the locale; the character is a code point here.
    const wxUniChar wanted(static_cast<unsigned int>(static_cast<unsigned char>(c)));
    return text.Freq(wanted);
}

wxString kwutils::getUniqueDbName() {
    // Only the SQLite model keeps firms in files; any other model gets empty text. The first free
    // name of rodo1.db, rodo2.db and so on in the private data folder is returned.
    if (kwSettings::instance()->dbmodel() != DBMODEL_SQLITE) return wxEmptyString;
    const wxString dir = kwPaths::userDataDir();
    makePrivateDir(dir);
    return firstFreeName(dir, "rodo%d.db", 1);
}

wxString kwutils::getUniqueXmlPath(const wxString& base) {
    const wxString dir = kwPaths::userDataDir() + "/xml";
    {
        wxLogNull quiet; // the caller tells the user
        makePrivateDir(dir);
    }
    // A folder that cannot be made (a file stands in its place) gives no name.
    if (!wxDirExists(dir)) return wxString();
    // "%" in the base must not reach the format.
    wxString format = normalizeFilename(base);
    // Doubling makes the base's own '%' literal for Format: a base "a%b" gives the format
    // "a%%b-%d.xml" and the name "a%b-1.xml".
    format.Replace("%", "%%");
    const wxString name = firstFreeName(dir, format + "-%d.xml", 1);
    return name.IsEmpty() ? wxString() : dir + "/" + name;
}

wxString kwutils::datedFreePath(const wxString& path) {
    // The first candidate is the path with ".YYYY-MM-DD" appended. Later ones add "-2", "-3" and
    // so on.
    const wxString dated = path + "." + kwClock::today().Format("%Y-%m-%d");
    for (int n = 1; n < MAX_FREE_NAME_TRIES; ++n) {
        const wxString candidate = n == 1 ? dated : wxString::Format("%s-%d", dated, n);
        // A link of that name, even one leading nowhere, takes the name too.
        struct stat info;
        // Only a name that lstat reports as absent (ENOENT) is taken. Any other failure, such as a
        // folder that cannot be read, moves on to the next number rather than risking an existing
        // file.
        if (lstat(candidate.fn_str(), &info) != 0 && errno == ENOENT) return candidate;
    }
    return wxString();
}

void kwutils::correctEmptyFileExt(const wxString& ext, wxString& filename) {
    if (wxFileName(filename).GetExt().IsEmpty()) filename << "." << ext;
}

bool kwutils::replaceFile(const wxString& path, const std::string& bytes, bool privateFile) {
    const std::string target(path.fn_str());
    const size_t slash = target.rfind('/');
    // The folder keeps its trailing slash, so "/home/u/x.xml" gives "/home/u/" and the temporary
    // name "/home/u/.x.xml.<8 hex digits>" in the same folder. The rename then stays within one
    // file system.
    const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash + 1);
    struct stat old;
    const bool replacing = stat(target.c_str(), &old) == 0;

    // A hidden name of its own, so that a copy killed half-way leaves nothing that could
    // pass for the file itself; the kernel applies the umask to the mode asked for.
    std::random_device entropy;
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = folder + "." + target.substr(slash + 1) + "." +
               wxString::Format("%08x", static_cast<unsigned>(entropy())).ToStdString();
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                    privateFile ? 0600 : 0666);
        // O_EXCL refuses any existing name, and a collision (EEXIST) just draws new random digits.
        // Any other error, such as a folder that cannot be written, ends at once.
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;

    int failure = 0;
    // A replaced file keeps its permission bits, including the special ones (07777), rather than
    // the mode of a fresh file.
    if (replacing && fchmod(fd, old.st_mode & 07777) != 0) failure = errno;
    for (size_t done = 0; failure == 0 && done < bytes.size();) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        // Short writes continue from where they stopped and EINTR is retried. A write of zero
        // bytes counts as EIO so that the loop cannot spin.
        if (written > 0)
            done += static_cast<size_t>(written);
        else if (written == 0)
            failure = EIO;
        else if (errno != EINTR)
            failure = errno;
    }
    // The data reach the disk before the name does, so that a crash of the machine
    // cannot leave the new name on an empty file.
    if (failure == 0 && fsync(fd) != 0) failure = errno;
    if (::close(fd) != 0 && failure == 0) failure = errno;
    // rename replaces the target in one step, so readers see either the old file or the whole new
    // one.
    if (failure == 0 && ::rename(temp.c_str(), target.c_str()) != 0) failure = errno;
    if (failure != 0) {
        ::unlink(temp.c_str());
        // errno carries the first failure to the caller, for instance for isNoRoomError.
        errno = failure;
        return false;
    }
    // The new name itself is made lasting; the file is in place either way.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        ::close(dir);
    }
    return true;
}

bool kwutils::writeTextFile(const wxString& path, const wxString& text) {
    const wxScopedCharBuffer utf8 = text.utf8_str();
    // The text is written as UTF-8 bytes through replaceFile with its default file mode.
    return replaceFile(path, std::string(utf8.data(), utf8.length()));
}

// True for a full disk, an exhausted quota or a file over the size limit; callers pass the errno
// that replaceFile left.
bool kwutils::isNoRoomError(int error) {
    return error == ENOSPC || error == EDQUOT || error == EFBIG;
}

bool kwutils::zalohaDat(wxString folder) {
    // One folder per day: a second backup on the same day copies into the same folder, and
    // copyReplacing replaces each file whole.
    const wxString backupDir = folder + "/" + kwClock::today().Format("rodo-%Y-%m-%d");
    makePrivateDir(backupDir);
    if (kwSettings::instance()->dbmodel() != DBMODEL_SQLITE) return false;
    const std::map<wxString, wxString> dbmap = kwSettings::instance()->dbmap();
    if (dbmap.empty()) return false;
    const wxString dataDir = kwPaths::userDataDir();
    bool ok = true;
    for (const auto& entry : dbmap) {
        // Each map entry's key is the firm's file name in the data folder, and its value becomes
        // the backup name, made safe with ".db" appended. The loop goes on after a failure, so the
        // result is false if any copy failed, while the others are still made.
        const wxString target = backupDir + "/" + normalizeFilename(entry.second, "db");
        // One failed copy does not keep the other firms from their backup.
        if (!copyReplacing(dataDir + "/" + entry.first, target)) ok = false;
    }
    return ok;
}

namespace {

// What the file systems take for one name, counted in bytes of UTF-8.
const size_t MAX_NAME_BYTES = 255;
// Room a name made without an extension keeps for what its caller adds: ".pdf", ".db",
// "-12345.xml".
const size_t SUFFIX_ROOM = 16;

size_t utf8Bytes(wxUniChar c) {
    const unsigned int code = c.GetValue();
    return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
}

} // namespace

wxString kwutils::normalizeFilename(wxString text, const wxString& ext) {
    const wxString suffix = ext.IsEmpty() ? wxString() : "." + ext;
    // Without an extension, 255 - 16 = 239 bytes are kept for the caller's suffix. With "pdf", the
    // suffix ".pdf" takes 4 bytes, leaving 251 for the name.
    const size_t room = MAX_NAME_BYTES - (ext.IsEmpty() ? SUFFIX_ROOM : suffix.utf8_str().length());
    wxString name;
    name.reserve(text.length());
    size_t bytes = 0;
    for (wxUniChar c : text) {
        const unsigned int code = c.GetValue();
        // Without dots no "..", leading dot or extension can be smuggled in.
        if (c == '.' || code < 0x20 || (code >= 0x7F && code < 0xA0)) continue;
        // Separators and spaces become '_'. For example "Firma s.r.o." becomes "Firma_sro", and
        // with ext "db" it becomes "Firma_sro.db". kwZaloha's firmaPath accepts a name only when
        // this leaves it unchanged.
        const wxUniChar kept = c == ' ' || c == '/' || c == '\\' ? wxUniChar('_') : c;
        // Whole characters only: the name is cut before one that would not fit.
        if (bytes + utf8Bytes(kept) > room) break;
        bytes += utf8Bytes(kept);
        name += kept;
    }
    // Text that loses every character still yields a usable name, "_".
    return (name.IsEmpty() ? wxString("_") : name) + suffix;
}

// Tabs become four spaces and each line break a single space, so that one value stays on one row
// of the file.
wxString kwutils::csvCell(const wxString& value, const wxString& separator, CsvCell kind) {
    wxString cell = value;
    cell.Replace("\t", "    ");
    cell.Replace("\r\n", " ");
    cell.Replace("\r", " ");
    cell.Replace("\n", " ");
    const size_t first = cell.find_first_not_of(' ');
    // A TEXT cell whose first non-blank character is =, +, - or @ gets an apostrophe in front and
    // is then quoted. Text "-5 Kč" becomes "\"'-5 Kč\"".
    const bool formula =
        kind == CsvCell::TEXT && first != wxString::npos && wxString("=+-@").Contains(cell[first]);
    if (formula) cell.insert(0, "'");
    // Inner quotes are doubled before the cell is wrapped in quotes. A cell with no separator,
    // quote or formula start is returned bare.
    if (formula || (!separator.IsEmpty() && cell.Contains(separator)) || cell.Contains("\"")) {
        cell.Replace("\"", "\"\"");
        cell = "\"" + cell + "\"";
    }
    return cell;
}

wxString kwutils::enquotes(const wxString& value, const wxString& separator) {
    return csvCell(value, separator, CsvCell::TEXT);
}

wxString kwutils::toHtmlBr(wxString text) {
    text.Replace("\n", "<br/>");
    return text;
}

bool kwutils::isNonXmlChar(wxUniChar c) {
    const wxUint32 code = c.GetValue();
    // Control characters below 0x20 are refused, except tab, line feed and carriage return.
    // Surrogate code points, U+FFFE, U+FFFF and anything beyond U+10FFFF are refused as well.
    if (code < 0x20) return code != '\t' && code != '\n' && code != '\r';
    return (code >= 0xD800 && code <= 0xDFFF) || code == 0xFFFE || code == 0xFFFF ||
           code > 0x10FFFF;
}

bool kwutils::isNoncharacter(wxUniChar c) {
    const wxUint32 code = c.GetValue();
    // The block U+FDD0 to U+FDEF, and the last two code points of every plane up to U+10FFFF (for
    // example U+1FFFE and U+1FFFF), which the mask 0xFFFE finds.
    return (code >= 0xFDD0 && code <= 0xFDEF) || (code <= 0x10FFFF && (code & 0xFFFE) == 0xFFFE);
}

bool kwutils::isForbiddenChar(wxUniChar c) { return isNonXmlChar(c) || isNoncharacter(c); }

namespace {

// The position counts characters, not bytes, so it can be used directly as a wxString index.
template <class Refused> size_t findRefused(const wxString& text, Refused refused) {
    size_t at = 0;
    for (wxString::const_iterator c = text.begin(); c != text.end(); ++c, ++at)
        if (refused(*c)) return at;
    return wxString::npos;
}

template <class Refused> wxString blankRefused(const wxString& text, Refused refused) {
    // Text with nothing refused is returned as it is. Otherwise each refused character becomes one
    // space, so lengths and positions are kept.
    if (findRefused(text, refused) == wxString::npos) return text;
    wxString blanked;
    blanked.reserve(text.length());
    for (wxUniChar c : text)
        blanked += refused(c) ? wxUniChar(' ') : c;
    return blanked;
}

} // namespace

size_t kwutils::findForbiddenChar(const wxString& text) {
    return findRefused(text, &kwutils::isForbiddenChar);
}

wxString kwutils::blankForbiddenChars(const wxString& text) {
    return blankRefused(text, &kwutils::isForbiddenChar);
}

size_t kwutils::findNonXmlChar(const wxString& text) {
    return findRefused(text, &kwutils::isNonXmlChar);
}

wxString kwutils::blankNonXmlChars(const wxString& text) {
    return blankRefused(text, &kwutils::isNonXmlChar);
}

wxString kwutils::fromStdString(const std::string& text) {
    // The bytes are read as UTF-8.
    if (text.empty()) return wxEmptyString;
    return wxString::FromUTF8(text.data(), text.size());
}

std::string kwutils::toStdString(const wxString& text) {
    if (text.IsEmpty()) return std::string();
    // Unlike fromStdString, this goes through the current locale's encoding. When the text cannot
    // be converted, the buffer is null and the result is empty.
    const wxScopedCharBuffer bytes = text.mb_str();
    if (!bytes.data()) return std::string();
    return std::string(bytes.data(), bytes.length());
}

double kwutils::toCDouble(const std::string& text) {
    if (text.empty()) return 0;
    wxString number = fromStdString(text);
    number.Trim(true).Trim(false);
    double value = 0;
    // The number is parsed with a dot whatever the locale. " 12.5 " gives 12.5, while "12,5", text
    // that is no number and infinities or NaN all give 0.
    if (!number.ToCDouble(&value) || !std::isfinite(value)) return 0;
    return value;
}

wxString kwutils::defaultFontFace() {
    // Worked out once, on first use, and then reused.
    static const wxString face =
        wxFontEnumerator::IsValidFacename("Lucida Grande") ? "Lucida Grande" : "DejaVu Sans";
    return face;
}

wxString kwutils::fontToString(const wxFont& font) {
    // Six comma-separated fields: size, family, style, weight, underline as 0 or 1, and the face
    // name. fontFromString reads them back.
    return wxString::Format("%d,%d,%d,%d,", font.GetPointSize(), static_cast<int>(font.GetFamily()),
                            static_cast<int>(font.GetStyle()), static_cast<int>(font.GetWeight())) +
           (font.GetUnderlined() ? "1" : "0") + "," + font.GetFaceName();
}

wxFont kwutils::fontFromString(const wxString& text) {
    // Only exactly six fields and a positive size make a font from the text.
    const wxArrayString fields = wxSplit(text, ',', '\\');
    if (fields.size() == 6) {
        const int size = static_cast<int>(fieldValue(fields[0]));
        if (size > 0) {
            wxString face = fields[5];
            face.Replace(" ", "");
            return wxFont(size, static_cast<wxFontFamily>(fieldValue(fields[1])),
                          static_cast<wxFontStyle>(fieldValue(fields[2])),
                          static_cast<wxFontWeight>(fieldValue(fields[3])),
                          fieldValue(fields[4]) != 0, face, wxFONTENCODING_DEFAULT);
        }
    }
    // Anything else gives a 12-point normal font in the default face.
    return wxFont(12, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                  defaultFontFace());
}

int kwutils::mmToPx(double mm, wxDC* dc, bool ignoreScale) {
    if (!dc) return 0;
    double scale = 1;
    if (!ignoreScale) {
        double scaleY = 1;
        dc->GetUserScale(&scale, &scaleY);
        if (scale == 0) scale = 1;
    }
    // Millimetres become pixels through the DC's pixels per inch, divided by its horizontal user
    // scale. At 96 ppi and scale 1, 10 mm is 96 / 25.4 * 10 = 37.8, which rounds to 38. A null DC
    // gives 0 and a zero scale counts as 1.
    return static_cast<int>(std::lround(dc->GetPPI().GetWidth() / 25.4 * mm / scale));
}

int kwutils::mmToPx(double mm, int ppi) { return static_cast<int>(std::lround(ppi / 25.4 * mm)); }

wxIcon kwutils::GreyScaledIcon(const char* const* xpm) {
    const wxImage grey = wxImage(xpm).ConvertToGreyscale();
    wxIcon icon;
    icon.CopyFromBitmap(wxBitmap(grey));
    return icon;
}

wxString kwutils::mesicString(int mesic) {
    static const wxString names[] = {wxS("Leden"),    wxS("Únor"),     wxS("Březen"),
                                     wxS("Duben"),    wxS("Květen"),   wxS("Červen"),
                                     wxS("Červenec"), wxS("Srpen"),    wxS("Září"),
                                     wxS("Říjen"),    wxS("Listopad"), wxS("Prosinec")};
    // Months are numbered 1 to 12. Any other number gets a fixed text rather than an index outside
    // the array.
    if (mesic < 1 || mesic > 12) return "blbost";
    return names[mesic - 1];
}

wxString kwutils::ctvrtletiString(int ctvrtleti) {
    if (ctvrtleti < 1 || ctvrtleti > 4) return "blbost";
    return wxString::Format(wxS("%d. čtvrtletí"), ctvrtleti);
}

// The month is zero-based: quarter 2 starts at 3, quarter 4 at 9. Quarter 1 and any invalid
// quarter give 0, so ctvrtletiMesicEnd gives 2 for them.
int kwutils::ctvrtletiMesicStart(int ctvrtleti) {
    if (ctvrtleti < 2 || ctvrtleti > 4) return 0;
    return (ctvrtleti - 1) * 3;
}

int kwutils::ctvrtletiMesicEnd(int ctvrtleti) { return ctvrtletiMesicStart(ctvrtleti) + 2; }

bool kwutils::parseCzechDate(const wxString& text, wxDateTime& date) {
    // Day.month.year with the spaces around each part ignored. Day and month take at most two
    // digits, the year at most four and no less than 1000.
    const wxArrayString parts = wxSplit(text.Strip(wxString::both), '.', '\0');
    if (parts.size() != 3) return false;
    long values[3] = {0, 0, 0};
    for (size_t i = 0; i < 3; ++i) {
        const wxString part = parts[i].Strip(wxString::both);
        if (part.IsEmpty() || part.length() > (i == 2 ? 4u : 2u) || !part.IsNumber() ||
            !part.ToLong(&values[i], 10))
            return false;
    }
    const long day = values[0], month = values[1], year = values[2];
    if (year < 1000 || month < 1 || month > 12 || day < 1) return false;
    const auto mesic = static_cast<wxDateTime::Month>(month - 1);
    // The day is checked against the length of that month in that year: 31.4. is refused because
    // April has 30 days.
    if (day > wxDateTime::GetNumberOfDays(mesic, static_cast<int>(year))) return false;
    date = wxDateTime(static_cast<wxDateTime::wxDateTime_t>(day), mesic, static_cast<int>(year));
    return date.IsValid();
}

wxString kwutils::czechDate(const wxDateTime& date) {
    // No zero padding, so the fifth of March is written "5.3." followed by the year;
    // parseCzechDate reads this form back.
    return wxString::Format("%d.%d.%d", date.GetDay(), date.GetMonth() + 1, date.GetYear());
}

int kwutils::versionToInt(const wxString& version) {
    // Exactly three dot-separated parts, empty ones included, each read by its leading digits.
    // "1.40.13" gives 1000 + 400 + 13 = 1413.
    const wxArrayString parts = wxStringTokenize(version, ".", wxTOKEN_RET_EMPTY_ALL);
    if (parts.size() != 3) return 0;
    return leadingNumber(parts[0]) * 1000 + leadingNumber(parts[1]) * 10 + leadingNumber(parts[2]);
}

bool kwutils::isSameDouble(double a, double b, double absTol, double relTol) {
    const double diff = std::fabs(a - b);
    // The absolute tolerance is checked first, then the relative one against the larger magnitude.
    // With relTol 1e-4, 100 and 100.001 differ by 0.001, which is within 0.01, so they count as
    // the same.
    if (diff <= absTol) return true;
    return diff <= relTol * std::max(std::fabs(a), std::fabs(b));
}

// ---- downloads ------------------------------------------------------------------

size_t curlCallbackFile(void* data, size_t size, size_t count, void* file) {
    // The count returned is in bytes. A short fwrite returns fewer bytes than offered, and libcurl
    // then ends the transfer as a write error.
    return std::fwrite(data, size, count, static_cast<FILE*>(file)) * size;
}

size_t curlCallback(void* data, size_t size, size_t count, void* text) {
    static_cast<std::string*>(text)->append(static_cast<const char*>(data), size * count);
    return size * count;
}

namespace {

// What availableVersion returns when it cannot learn the version; versionParts reads it as 0, 0,
// 0.
const char* const NO_VERSION = "0.00.0";
const long CONNECT_TIMEOUT_S = 10;
const long TOTAL_TIMEOUT_S = 60;
// A rate list or version file is a few kilobytes, a code list a few megabytes; a
// larger answer is no such file and is not taken.
const size_t MAX_TEXT_BYTES = 1024 * 1024;
const size_t MAX_FILE_BYTES = 64 * 1024 * 1024;

// Where a transfer's bytes go, and how many it may bring.
struct Sink {
    std::string* text = nullptr;
    FILE* file = nullptr;
    // The most bytes the whole transfer may bring; received counts those already taken.
    size_t limit = 0;
    size_t received = 0;
    bool tooLarge = false;
};

size_t sinkWrite(void* data, size_t size, size_t count, void* target) {
    Sink* sink = static_cast<Sink*>(target);
    const size_t bytes = size * count;
    // A piece that would pass the limit is refused whole and nothing of it is stored. The flag
    // then lets transferFailure name the size rather than a write error.
    if (sink->received + bytes > sink->limit) {
        // Answering fewer bytes than offered ends the transfer as failed.
        sink->tooLarge = true;
        return 0;
    }
    sink->received += bytes;
    if (sink->text) {
        sink->text->append(static_cast<const char*>(data), bytes);
        return bytes;
    }
    // A short fwrite here also fails the transfer, because fewer bytes are answered than were
    // offered.
    return std::fwrite(data, 1, bytes, sink->file);
}

// Why a transfer failed, in words the user can act on.
wxString transferFailure(CURLcode result, long status, bool tooLarge) {
    // Size comes first, because a refused piece surfaces from libcurl as CURLE_WRITE_ERROR.
    if (tooLarge) return wxS("odpověď serveru je příliš velká");
    switch (result) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return wxS("adresu serveru se nepodařilo najít");
    case CURLE_COULDNT_CONNECT:
        return wxS("server nepřijímá spojení");
    case CURLE_OPERATION_TIMEDOUT:
        return wxS("server neodpověděl včas");
    case CURLE_HTTP_RETURNED_ERROR:
        return wxString::Format(wxS("server odpověděl chybou %ld"), status);
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CACERT_BADFILE:
        return wxS("zabezpečené spojení se serverem se nepodařilo ověřit");
    case CURLE_WRITE_ERROR:
        return wxS("stažená data se nepodařilo zapsat");
    default:
        return wxString::Format(wxS("chyba přenosu (%d)"), static_cast<int>(result));
    }
}

// One transfer with the settings every download shares: certificates verified, bounded
// in time and size, and an HTTP error status counted as a failure rather than saved as
// content. Empty text on success, else the reason.
wxString performTransfer(const wxString& url, Sink& sink) {
    CURL* curl = curl_easy_init();
    if (!curl) return wxS("stahování nelze spustit");
    const wxScopedCharBuffer address = url.utf8_str();
    curl_easy_setopt(curl, CURLOPT_URL, address.data());
    // Only HTTP and HTTPS are allowed, so an address in settings cannot reach files or other
    // protocols.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, CONNECT_TIMEOUT_S);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, TOTAL_TIMEOUT_S);
    // Status 400 and above ends the transfer as CURLE_HTTP_RETURNED_ERROR, with the status kept
    // for the message, instead of saving an error page as content.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // A server that announces a larger size is refused before any body arrives, which gives
    // CURLE_FILESIZE_EXCEEDED below.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(sink.limit));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, sinkWrite);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    const CURLcode result = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    if (result == CURLE_FILESIZE_EXCEEDED) sink.tooLarge = true;
    if (result == CURLE_OK) return wxString();
    wxLogDebug(wxS("Stahování %s selhalo: %s"), url,
               wxString::FromUTF8(curl_easy_strerror(result)));
    return transferFailure(result, status, sink.tooLarge);
}

struct Ciselnik {
    const char* query;
    const char* file;
};

// "%s" in a query is replaced by today's date as YYYY-MM-DD before download.
const Ciselnik CISELNIKY[] = {
    {"/adistc/epo_ciselnik?C=okec", "okec.xml"},
    {"/adistc/epo_ciselnik?C=ufo&PL=%s", "ufo.xml"},
    {"/adistc/epo_ciselnik?C=pracufo&PL=%s", "pracufo.xml"},
    {"/adistc/epo_ciselnik?C=zeme&PL=%s", "zeme.xml"},
    {"/adistc/epo_ciselnik?C=obce&PL=%s", "obce.xml"},
    {"/adistc/epo_ciselnik?C=dp_fu", "dp_fu.xml"},
    {"/adistc/epo_ciselnik?C=pbucelur", "pbucelur.xml"},
    {"/adistc/epo_ciselnik?C=ucelur", "ucelur.xml"},
    {"/adistc/epo_ciselnik?C=obcezujzko&PL=%s", "obcezujzko.xml"},
};
// The first ones of CISELNIKY are the lists the filings cannot do without.
const size_t POTREBNE_CISELNIKY = 5;
// A required list older than this many whole months counts as missing.
const int CISELNIK_PLATI_MESICU = 3;

} // namespace

bool kwutils::downloadFileFromNet(const wxString& url, const wxString& folder, const wxString& file,
                                  wxString* problem) {
    const wxString target = folder + "/" + file;
    const wxString temp = target + ".part";
    wxString failure;
    FILE* out = std::fopen(temp.fn_str(), "wb");
    if (!out) {
        failure = wxString::Format(wxS("soubor %s nelze zapsat"), temp);
    } else {
        Sink sink;
        sink.file = out;
        sink.limit = MAX_FILE_BYTES;
        failure = performTransfer(url, sink);
        if (std::fclose(out) != 0 && failure.empty())
            failure = wxString::Format(wxS("soubor %s nelze zapsat"), temp);
        if (failure.empty() && !wxRenameFile(temp, target, true))
            failure = wxString::Format(wxS("soubor %s nelze zapsat"), target);
    }
    if (failure.empty()) return true;
    // Any failure removes the partial file. problem is set only on failure.
    wxRemoveFile(temp);
    if (problem) *problem = failure;
    return false;
}

bool kwutils::haveCiselniky() {
    const wxDateTime today = kwClock::today();
    for (size_t i = 0; i < POTREBNE_CISELNIKY; ++i) {
        const wxFileName file(kwPaths::userDataDir(), CISELNIKY[i].file);
        if (!file.FileExists()) return false;
        const wxDateTime modified = file.GetModificationTime();
        if (!modified.IsValid()) return false;
        // The age is taken in whole calendar months from the day of the last change. Two months
        // and some days count as 2 and pass; three months fail.
        const wxDateSpan age = today.DiffAsDateSpan(modified.GetDateOnly());
        if (age.GetYears() * 12 + age.GetMonths() >= CISELNIK_PLATI_MESICU) return false;
    }
    return true;
}

bool kwutils::downloadCiselniky(wxString* problem) {
    const wxString server = kwSettings::instance()->netCiselniky();
    const wxString today = kwClock::today().Format("%Y-%m-%d");
    for (const Ciselnik& ciselnik : CISELNIKY) {
        wxString query(ciselnik.query);
        query.Replace("%s", today);
        wxString failure;
        if (!downloadFileFromNet(server + query, kwPaths::userDataDir(), ciselnik.file, &failure)) {
            if (problem)
                *problem = wxString::Format(wxS("Číselník %s se nepodařilo stáhnout: %s."),
                                            ciselnik.file, failure);
            // Stops at the first failure. Lists fetched before it are already replaced, while the
            // failed one and those after it keep their old files.
            return false;
        }
    }
    return true;
}

wxString kwutils::downloadText(const wxString& url, std::string& body) {
    body.clear();
    Sink sink;
    sink.text = &body;
    sink.limit = MAX_TEXT_BYTES;
    const wxString failure = performTransfer(url, sink);
    // On failure the caller never sees a partial body.
    if (!failure.empty()) body.clear();
    return failure;
}

wxString kwutils::updateServer() {
    const wxString server = kwSettings::instance()->netUpdate();
    // An unset server is also reported to the user through the log; hasUpdateServer asks without
    // that report.
    if (server.IsEmpty()) wxLogError(kwutils::NO_UPDATE_SERVER);
    return server;
}

const wchar_t* const kwutils::NO_UPDATE_SERVER =
    L"Adresa serveru s aktualizacemi programu není nastavena.";

bool kwutils::hasUpdateServer() { return !kwSettings::instance()->netUpdate().IsEmpty(); }

wxString kwutils::availableVersion() {
    const wxString server = updateServer();
    if (server.IsEmpty()) return NO_VERSION;
    std::string body;
    if (!downloadText(server + "/rodo-version", body).empty()) return NO_VERSION;
    // Only the first line counts, with a CRLF ending reduced to the bare text. Callers can check
    // it with isVersionText.
    wxString line = wxString::FromUTF8(body.data(), body.size()).BeforeFirst('\n');
    if (line.EndsWith("\r")) line.RemoveLast();
    return line;
}

// &, <, > and the double quote are replaced, with & handled like the rest, so no reference is
// escaped twice.
wxString kwutils::escapeHtml(const wxString& text) {
    wxString escaped;
    for (wxUniChar c : text) {
        if (c == '&')
            escaped += "&amp;";
        else if (c == '<')
            escaped += "&lt;";
        else if (c == '>')
            escaped += "&gt;";
        else if (c == '"')
            escaped += "&quot;";
        else
            escaped += c;
    }
    return escaped;
}

wxString kwutils::czechNumber(double value, int decimals, bool thousands) {
    // A stream of the classic locale: wxString::FromCDouble writes the process locale's
    // decimal comma when the Czech locale runs.
    std::ostringstream out;
    // Classic locale with fixed notation. Negative decimals count as 0.
    out.imbue(std::locale::classic());
    out.setf(std::ios::fixed, std::ios::floatfield);
    out.precision(std::max(decimals, 0));
    out << value;
    wxString text = wxString::FromAscii(out.str().c_str());
    // "-0.00": a value that rounds to zero has no sign.
    if (text.StartsWith("-") && text.find_first_not_of("-0.") == wxString::npos) text.erase(0, 1);
    text.Replace(".", ",");
    if (!thousands) return text;
    const size_t sign = text.StartsWith("-") ? 1 : 0;
    size_t end = text.find(',');
    if (end == wxString::npos) end = text.length();
    // Only digits are grouped: "nan" and "inf" stay as they are.
    if (text.find_first_not_of("0123456789", sign) < end) return text;
    // Groups of three are marked with a no-break space, from the comma leftwards, stopping before
    // the sign. -1234567.891 with two decimals gives "-1234567,89", then "-1 234 567,89".
    for (size_t at = end; at > sign + 3; at -= 3)
        text.insert(at - 3, wxUniChar(0x00A0));
    return text;
}

wxString kwutils::czechAmount(double value) { return czechNumber(value, 2); }

wxString kwutils::czechRate(double value) {
    wxString text = czechNumber(value, 6);
    const size_t comma = text.find(',');
    // Six decimals, with trailing zeros dropped down to three. "25,123000" becomes "25,123",
    // "25,125500" becomes "25,1255" and "25,100000" becomes "25,100".
    while (comma != wxString::npos && text.length() > comma + 4 && text.EndsWith("0"))
        text.RemoveLast();
    return text;
}

wxString kwutils::csvNumber(double value, int decimals, const wxString& separator,
                            const wxString& unit) {
    // OWN skips the formula guard, so a minus sign stays bare. With separator ";", -1234.5 stays
    // -1234,50. With separator ",", the decimal comma makes the cell quoted.
    return csvCell(czechNumber(value, decimals, false) + unit, separator, CsvCell::OWN);
}

namespace {
// Exactly three fields, each non-empty and numeric after trimming the whole text. parts is filled
// only as they pass.
bool versionParts(const wxString& text, std::vector<long>& parts) {
    const wxArrayString fields = wxSplit(text.Strip(wxString::both), '.', '\0');
    if (fields.size() != 3) return false;
    parts.clear();
    for (const wxString& field : fields) {
        long value = 0;
        if (field.IsEmpty() || !field.IsNumber() || !field.ToLong(&value, 10)) return false;
        parts.push_back(value);
    }
    return true;
}
} // namespace

bool kwutils::isVersionText(const wxString& text) {
    std::vector<long> parts;
    return versionParts(text, parts);
}

bool kwutils::isNewerVersion(const wxString& version, const wxString& than) {
    std::vector<long> a, b;
    // The vectors compare part by part as numbers, so "1.40.13" is newer than "1.40.9". A version
    // that either side cannot parse never counts as newer.
    return versionParts(version, a) && versionParts(than, b) && b < a;
}
