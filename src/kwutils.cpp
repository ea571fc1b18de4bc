#include "kwutils.h"

#include "kwClock.h"
#include "kwSettings.h"
#include "model/DbModel.h"

#include <wx/arrstr.h>
#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/fontenum.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/stdpaths.h>
#include <wx/tokenzr.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// Bank code, prefix and number, each left-padded to its width, as the IBAN lays them out.
wxString accountDigits(const wxString& kod, const wxString& ucet) {
    return kwutils::fillByZeroes(kod, 4) + kwutils::fillByZeroes(ucet.BeforeLast('-'), 6) +
           kwutils::fillByZeroes(ucet.AfterLast('-'), 10);
}

bool isAsciiDigit(wxUniChar c) { return c >= '0' && c <= '9'; }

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
        value = std::min(value * 10 + static_cast<int>(c.GetValue() - '0'), 1000000);
    }
    return value;
}

// How many numbered names the free-name searches try before giving up; a folder
// never holds that many of the program's files.
const int MAX_FREE_NAME_TRIES = 100000;

// Folders the program creates are private to the user.
const int PRIVATE_DIR_MODE = 0700;

void makePrivateDir(const wxString& dir) {
    if (!wxDirExists(dir)) wxFileName::Mkdir(dir, PRIVATE_DIR_MODE, wxPATH_MKDIR_FULL);
}

wxString userDataDir() { return wxStandardPaths::Get().GetUserDataDir(); }

// The first "<format % n>" for n = first, first+1, ... that names no file in the folder;
// empty when none within the limit.
wxString firstFreeName(const wxString& dir, const wxString& format, int first) {
    for (int n = first; n < first + MAX_FREE_NAME_TRIES; ++n) {
        const wxString name = wxString::Format(format, n);
        if (!wxFileExists(dir + "/" + name)) return name;
    }
    return wxEmptyString;
}

// Copies the file so that the target is either the old file or the whole new one.
bool copyReplacing(const wxString& source, const wxString& target) {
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

long fieldValue(const wxString& field) {
    long value = 0;
    wxString(field).Trim(true).Trim(false).ToLong(&value);
    return value;
}

} // namespace

kwutils* kwutils::instance() {
    static kwutils utils;
    return &utils;
}

bool kwutils::checkIC(const wxString& ic) {
    if (ic.length() != 8) return false;
    auto value = [&ic](size_t i) { return static_cast<int>(ic[i].GetValue()) - '0'; };
    int sum = 0;
    for (size_t i = 0; i < 7; ++i)
        sum += value(i) * static_cast<int>(8 - i);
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
        if (running.length() > 8) running = wxString::Format("%ld", digitsValue(running) % 97);
        running += isAsciiDigit(c) ? c : wxUniChar('0');
    }
    return static_cast<int>(digitsValue(running) % 97);
}

wxString kwutils::iban(const wxString& kod, const wxString& ucet) {
    const wxString check = fillByZeroes(wxString::Format("%d", 98 - modulo97(kod, ucet)), 2);
    return "CZ" + check + accountDigits(kod, ucet);
}

wxString kwutils::fillByZeroes(const wxString& text, size_t length) {
    if (text.length() >= length) return text;
    return wxString('0', length - text.length()) + text;
}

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
    if (kwSettings::instance()->dbmodel() != DBMODEL_SQLITE) return wxEmptyString;
    const wxString dir = userDataDir();
    makePrivateDir(dir);
    return firstFreeName(dir, "rodo%d.db", 1);
}

wxString kwutils::getUniqueXmlPath(const wxString& base) {
    const wxString dir = userDataDir() + "/xml";
    makePrivateDir(dir);
    // "%" in the base must not reach the format.
    wxString format = normalizeFilename(base);
    format.Replace("%", "%%");
    const wxString name = firstFreeName(dir, format + "-%d.xml", 1);
    return name.IsEmpty() ? wxString() : dir + "/" + name;
}

void kwutils::correctEmptyFileExt(const wxString& ext, wxString& filename) {
    if (wxFileName(filename).GetExt().IsEmpty()) filename << "." << ext;
}

bool kwutils::zalohaDat(wxString folder) {
    const wxString backupDir = folder + "/" + kwClock::today().Format("rodo-%Y-%m-%d");
    makePrivateDir(backupDir);
    if (kwSettings::instance()->dbmodel() != DBMODEL_SQLITE) return false;
    const std::map<wxString, wxString> dbmap = kwSettings::instance()->dbmap();
    if (dbmap.empty()) return false;
    const wxString dataDir = userDataDir();
    bool ok = true;
    for (const auto& entry : dbmap) {
        const wxString target = backupDir + "/" + normalizeFilename(entry.second) + ".db";
        // One failed copy does not keep the other firms from their backup.
        if (!copyReplacing(dataDir + "/" + entry.first, target)) ok = false;
    }
    return ok;
}

wxString kwutils::normalizeFilename(wxString text) {
    wxString name;
    name.reserve(text.length());
    for (wxUniChar c : text) {
        const unsigned int code = c.GetValue();
        if (c == ' ' || c == '/' || c == '\\') {
            name += '_';
        } else if (c == '.' || code < 0x20 || (code >= 0x7F && code < 0xA0)) {
            // Without dots no "..", leading dot or extension can be smuggled in.
            continue;
        } else {
            name += c;
        }
    }
    return name.IsEmpty() ? wxString("_") : name;
}

wxString kwutils::enquotes(const wxString& value, const wxString& separator) {
    wxString cell = value;
    if ((!separator.IsEmpty() && cell.Contains(separator)) || cell.Contains("\"")) {
        cell.Replace("\"", "\"\"");
        cell = "\"" + cell + "\"";
    }
    cell.Replace("\t", "    ");
    cell.Replace("\n", " ");
    return cell;
}

wxString kwutils::toHtmlBr(wxString text) {
    text.Replace("\n", "<br/>");
    return text;
}

wxString kwutils::fromStdString(const std::string& text) {
    if (text.empty()) return wxEmptyString;
    return wxString::FromUTF8(text.data(), text.size());
}

std::string kwutils::toStdString(const wxString& text) {
    if (text.IsEmpty()) return std::string();
    const wxScopedCharBuffer bytes = text.mb_str();
    if (!bytes.data()) return std::string();
    return std::string(bytes.data(), bytes.length());
}

double kwutils::toCDouble(const std::string& text) {
    if (text.empty()) return 0;
    wxString number = fromStdString(text);
    number.Trim(true).Trim(false);
    double value = 0;
    if (!number.ToCDouble(&value) || !std::isfinite(value)) return 0;
    return value;
}

wxString kwutils::defaultFontFace() {
    static const wxString face =
        wxFontEnumerator::IsValidFacename("Lucida Grande") ? "Lucida Grande" : "DejaVu Sans";
    return face;
}

wxString kwutils::fontToString(const wxFont& font) {
    return wxString::Format("%d,%d,%d,%d,", font.GetPointSize(), static_cast<int>(font.GetFamily()),
                            static_cast<int>(font.GetStyle()), static_cast<int>(font.GetWeight())) +
           (font.GetUnderlined() ? "1" : "0") + "," + font.GetFaceName();
}

wxFont kwutils::fontFromString(const wxString& text) {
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
    return static_cast<int>(std::lround(dc->GetPPI().GetWidth() / 25.4 * mm / scale));
}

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
    if (mesic < 1 || mesic > 12) return "blbost";
    return names[mesic - 1];
}

wxString kwutils::ctvrtletiString(int ctvrtleti) {
    if (ctvrtleti < 1 || ctvrtleti > 4) return "blbost";
    return wxString::Format(wxS("%d. čtvrtletí"), ctvrtleti);
}

int kwutils::ctvrtletiMesicStart(int ctvrtleti) {
    if (ctvrtleti < 2 || ctvrtleti > 4) return 0;
    return (ctvrtleti - 1) * 3;
}

int kwutils::ctvrtletiMesicEnd(int ctvrtleti) { return ctvrtletiMesicStart(ctvrtleti) + 2; }

wxDateTime kwutils::todayForObdobi() {
    const wxDateTime today = kwClock::today();
    const DbModel* model = DbModel::instance();
    const int rok = model ? model->currentRok() : today.GetYear();
    if (today.GetYear() == rok) return today;
    return wxDateTime(31, wxDateTime::Dec, rok);
}

int kwutils::versionToInt(const wxString& version) {
    const wxArrayString parts = wxStringTokenize(version, ".", wxTOKEN_RET_EMPTY_ALL);
    if (parts.size() != 3) return 0;
    return leadingNumber(parts[0]) * 1000 + leadingNumber(parts[1]) * 10 + leadingNumber(parts[2]);
}

bool kwutils::isSameDouble(double a, double b, double absTol, double relTol) {
    const double diff = std::fabs(a - b);
    if (diff <= absTol) return true;
    return diff <= relTol * std::max(std::fabs(a), std::fabs(b));
}

double kwutils::cenamj(double cena, bool bezDph, int sazbaId) {
    if (bezDph) return cena;
    DbModel* model = DbModel::instance();
    const int sazba = model ? model->getDphSazbaValue(sazbaId) : 0;
    const double koeficient = std::round(sazba / (100.0 + sazba) * 10000) / 10000;
    return cena * (1 - koeficient);
}
