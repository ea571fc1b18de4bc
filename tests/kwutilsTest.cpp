/*
 * Unit tests for the kwutils helpers: identifier and IBAN check digits, digit and number
 * formatting, file names, backup copies, CSV cells, forbidden characters, fonts, sizes, icons,
 * months, versions and Czech dates. Most tests are tables of cases run under SCOPED_TRACE, so a
 * failing row names itself. Small local helpers write and read UTF-8 files, read a folder's
 * permission bits and list a folder. DataFiles removes whatever a test put into the data directory
 * when it goes out of scope. Tests that change settings hold a SettingsGuard, the backup fixture
 * pins kwClock to 3 March 2026 so the day folder's name is known, and tests that switch the C
 * locale restore the saved one before they return.
 */
#include "support/TestSupport.h"
#include "support/SettingsGuard.h"

#include "kwClock.h"
#include "kwSettings.h"
#include "kwutils.h"
#include "model/DbModel.h"

#include <wx/dcmemory.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/fontenum.h>
#include <wx/numformatter.h>

#include <sys/stat.h>

#include <clocale>
#include <climits>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

namespace {

// ISO 13616 validation done the textbook way, digit by digit: the first four characters
// move to the end, letters become 10-35 and the whole number must leave remainder 1.
bool isValidIban(const wxString& iban) {
    // Moving the first four characters to the end puts the country code and check digits last, so
    // "CZ86…" is read as the account digits followed by C=12, Z=35, 8, 6.
    const wxString rearranged = iban.Mid(4) + iban.Left(4);
    int remainder = 0;
    for (wxUniChar c : rearranged) {
        if (c >= '0' && c <= '9') {
            // A digit shifts the running number one decimal place; taking the remainder at every
            // step keeps it below 97, so the int never overflows however long the text is.
            remainder = (remainder * 10 + static_cast<int>(c.GetValue() - '0')) % 97;
        } else if (c >= 'A' && c <= 'Z') {
            // A letter stands for a two-digit value from 10 to 35, so the running number shifts
            // two places: 'C' adds 12 and 'Z' adds 35.
            remainder = (remainder * 100 + static_cast<int>(c.GetValue() - 'A' + 10)) % 97;
        } else {
            // Lowercase letters, blanks and any other character make the text invalid outright.
            return false;
        }
    }
    // An empty text leaves the remainder at 0, so it is refused.
    return remainder == 1;
}

// The file is opened in binary mode and the text is written as UTF-8. The result is true only if
// the open, the write and the close all succeed, so a failed flush on close also counts as a
// failure.
bool writeFile(const wxString& path, const wxString& content) {
    wxFFile file(path, "wb");
    return file.IsOpened() && file.Write(content, wxConvUTF8) && file.Close();
}

// A file that cannot be opened gives an empty text, so to the tests a missing file and an empty
// file look alike.
wxString readFile(const wxString& path) {
    wxFFile file(path, "rb");
    wxString content;
    if (file.IsOpened()) file.ReadAll(&content, wxConvUTF8);
    return content;
}

// Only the owner, group and other rwx bits are returned, so a private folder compares equal to
// 0700. A path that stat cannot read gives -1.
int dirMode(const wxString& path) {
    struct stat st;
    if (stat(path.fn_str(), &st) != 0) return -1;
    return static_cast<int>(st.st_mode & 0777);
}

// Every file name in the folder, sorted.
wxArrayString filesIn(const wxString& dir) {
    // wxDir's default flags list subfolders as well as files, which the checks on the backup
    // folder rely on. Sorting makes the result independent of the order the directory returns.
    wxArrayString names;
    wxDir folder(dir);
    wxString name;
    for (bool more = folder.GetFirst(&name); more; more = folder.GetNext(&name))
        names.Add(name);
    names.Sort();
    return names;
}

// The names keep the order given, so callers write them already sorted to compare equal with
// filesIn.
wxArrayString names(std::initializer_list<const char*> list) {
    wxArrayString result;
    for (const char* name : list)
        result.Add(name);
    return result;
}

// Files a test puts into the user data directory, removed again at its end.
class DataFiles {
public:
    // Every recorded path is removed whether or not the test already deleted it; the result is not
    // checked.
    ~DataFiles() {
        for (const wxString& path : m_paths)
            wxRemoveFile(path);
    }
    // A file already at the path would be one left by another test, and it would change what the
    // unique-name searches count, so it is reported before being overwritten.
    wxString add(const wxString& name, const wxString& content = "data") {
        const wxString path = testDataDir() + "/" + name;
        EXPECT_FALSE(wxFileExists(path)) << name.utf8_string() << " left by another test";
        EXPECT_TRUE(writeFile(path, content));
        m_paths.Add(path);
        return path;
    }

private:
    // Full paths, in the order they were added.
    wxArrayString m_paths;
};

// A back-end value other than the SQLite file, which turns the model's methods off.
const DBMODEL INACTIVE_DBMODEL = static_cast<DBMODEL>(1);

} // namespace

// Each valid number is paired with the same digits and a different last digit, which must fail.
// Lengths of seven and nine, an empty text and a leading blank must also be refused.
TEST(kwutilsIdentifiers, CheckIC) {
    struct Case {
        const char* ic;
        bool expected;
    } cases[] = {
        {"12345679", true},                       // weighted sum 112, remainder 2, check digit 9
        {"12345678", false},  {"25596641", true}, // remainder 0 needs check digit 1
        {"25596640", false},  {"00000051", true}, // remainder 10 needs check digit 1
        {"00000050", false},  {"00000060", true}, // remainder 1 needs check digit 0
        {"00000061", false},  {"00000001", true}, // all zeros: remainder 0
        {"00006947", true},   {"1234567", false}, // seven characters
        {"123456790", false},                     // nine characters
        {"", false},          {" 12345679", false},
    };
    // The number itself is the trace, so a failing row shows which identifier it was.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ic);
        EXPECT_EQ(kwutils::checkIC(c.ic), c.expected);
    }
}

// The remainder column is what modulo97 gives, and the IBAN's check digits are 98 minus it. For
// example, 12 gives 86 and 96 gives 02. The 24 characters are CZ, two check digits, the four-digit
// bank code, a six-digit prefix and a ten-digit number. So "123-4567890" becomes prefix 000123 and
// number 0004567890.
TEST(kwutilsIban, WorkedExamplesAndCheckDigitPadding) {
    struct Case {
        const char* kod;
        const char* ucet;
        int remainder;
        const char* iban;
    } cases[] = {
        {"0100", "123-4567890", 12, "CZ8601000001230004567890"},
        {"0300", "7654321", 69, "CZ2903000000000007654321"},
        // 98 - m below 10 is padded to two digits
        {"0800", "92", 96, "CZ0208000000000000000092"},
        {"0800", "81", 90, "CZ0808000000000000000081"},
        {"0800", "63", 89, "CZ0908000000000000000063"},
        {"0800", "45", 88, "CZ1008000000000000000045"},
        {"0800", "31", 1, "CZ9708000000000000000031"},
        {"0800", "13", 0, "CZ9808000000000000000013"},
        // every part at its full width
        {"9999", "999999-9999999999", 23, "CZ7599999999999999999999"},
        {"0", "0", 19, "CZ7900000000000000000000"},
    };
    // Each row checks the remainder, the exact text and its length, then validates the result
    // again with the independent digit-by-digit routine above.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kod) + " / " + c.ucet);
        EXPECT_EQ(kwutils::modulo97(c.kod, c.ucet), c.remainder);
        const wxString iban = kwutils::iban(c.kod, c.ucet);
        EXPECT_EQ(iban, c.iban);
        EXPECT_EQ(iban.length(), 24u);
        EXPECT_TRUE(isValidIban(iban));
    }
}

// The reduction in nine-digit steps must agree with the plain remainder of the whole
// number for accounts of every length.
TEST(kwutilsIban, MatchesIsoValidationAcrossAccounts) {
    // A fixed seed makes the 400 generated accounts the same on every run, so a failure can be
    // repeated.
    const char* kody[] = {"0100", "0300", "0600", "0800", "2010", "5500", "6100", "0710"};
    uint32_t seed = 12345;
    auto next = [&seed] {
        // Unsigned arithmetic wraps modulo 2^32 as the language defines it. Dropping the low eight
        // bits discards the bits of this generator that repeat with the shortest periods.
        seed = seed * 1103515245u + 12345u;
        return seed >> 8;
    };
    auto randomDigits = [&next](int length) {
        wxString digits;
        for (int i = 0; i < length; ++i)
            digits << static_cast<int>(next() % 10);
        return digits;
    };
    for (int i = 0; i < 400; ++i) {
        const wxString kod = kody[i % 8];
        // A prefix length of 0 to 6 digits, where 0 means no prefix and no "-", and a number of 1
        // to 10 digits together cover every width the two fields allow.
        const int prefixLength = static_cast<int>(next() % 7);
        const wxString cislo = randomDigits(1 + static_cast<int>(next() % 10));
        const wxString ucet = prefixLength ? randomDigits(prefixLength) + "-" + cislo : cislo;
        SCOPED_TRACE((kod + "/" + ucet).utf8_string());

        const wxString iban = kwutils::iban(kod, ucet);
        ASSERT_EQ(iban.length(), 24u);
        EXPECT_TRUE(iban.StartsWith("CZ"));
        EXPECT_TRUE(isValidIban(iban));
        // Whatever the account, the remainder must be a valid remainder of 97.
        const int remainder = kwutils::modulo97(kod, ucet);
        EXPECT_GE(remainder, 0);
        EXPECT_LE(remainder, 96);
    }
}

// Callers pass digits within the widths; anything else must still end, without a crash,
// in an answer that depends only on the input.
TEST(kwutilsIban, OddInputGivesDeterministicAnswer) {
    // None of these rows is cut or refused. In the first row the five-character bank code is kept
    // whole, so the result is 25 characters long. In the "abc" and "-" rows the remainders agree
    // at 94, because letters count as zero and both accounts pad to the same digits.
    struct Case {
        const char* kod;
        const char* ucet;
        int remainder;
        const char* iban;
    } cases[] = {
        {"01000", "1-2", 12, "CZ86010000000010000000002"},
        {"0100", "1234567-1", 86, "CZ12010012345670000000001"},
        {"0100", "12345678901", 75, "CZ23010000000012345678901"},
        // a non-digit counts as 0 in the remainder and stays in the text
        {"01a0", "1-2", 16, "CZ8201a00000010000000002"},
        {"0100", "abc", 94, "CZ0401000000000000000abc"},
        {"0100", "12 34", 62, "CZ3601000000000000012 34"},
        // the account is split at its last "-"
        {"0100", "1-2-3", 0, "CZ9801000001-20000000003"},
        {"0100", "-", 94, "CZ0401000000000000000000"},
        {"", "", 19, "CZ7900000000000000000000"},
    };
    // Both the remainder and the text are compared, so any change in how odd input is handled
    // shows up here.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kod) + " / " + c.ucet);
        EXPECT_EQ(kwutils::modulo97(c.kod, c.ucet), c.remainder);
        EXPECT_EQ(kwutils::iban(c.kod, c.ucet), c.iban);
    }
    // Over-long digit parts only lengthen the number, so the check digits still validate.
    EXPECT_TRUE(isValidIban(kwutils::iban("0100", "12345678901")));
    // A seven-digit prefix overflows its six-digit field but is kept whole, and the check digits
    // still validate the longer number.
    EXPECT_TRUE(isValidIban(kwutils::iban("0100", "1234567-1")));
}

// The text is padded on the left up to the length and never cut: "123" asked for 2 stays "123".
// Letters are padded like digits.
TEST(kwutilsDigits, FillByZeroes) {
    struct Case {
        const char* text;
        size_t length;
        const char* expected;
    } cases[] = {
        {"123", 5, "00123"}, {"123", 3, "123"},  {"123", 2, "123"},
        {"", 2, "00"},       {"abc", 4, "0abc"}, {"", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(kwutils::fillByZeroes(c.text, c.length), c.expected);
    }
}

// The decimal digits of a positive number are counted; zero and every negative give 0. INT_MAX,
// 2147483647, has 10 digits.
TEST(kwutilsDigits, PocetCislic) {
    struct Case {
        int n;
        int expected;
    } cases[] = {
        {0, 0}, {-1, 0}, {-100, 0}, {1, 1}, {9, 1}, {10, 2}, {99, 2}, {100, 3}, {INT_MAX, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(kwutils::pocetCislic(c.n), c.expected);
    }
}

// Code points must match exactly: case matters, as "AaA" with 'a' shows, and accented letters do
// not count as their base letter.
TEST(kwutilsDigits, PocetZnaku) {
    struct Case {
        const wchar_t* text;
        char c;
        int expected;
    } cases[] = {
        {L"1.40.13", '.', 2},
        {L"", '.', 0},
        {L"abc", 'x', 0},
        {L"AaA", 'a', 1},
        // "ů" is not "u", although both are written with a u
        {L"žluťoučký kůň", 'u', 2},
        // the byte 0xE1 is the code point U+00E1 "á", not a UTF-8 fragment
        {L"čáp á a", '\xE1', 2},
    };
    // Texts are traced as UTF-8 so the accented rows print readably.
    for (const Case& c : cases) {
        SCOPED_TRACE(wxString(c.text).utf8_string());
        EXPECT_EQ(kwutils::pocetZnaku(c.text, c.c), c.expected);
    }
}

// Three parts give major×1000 + minor×10 + patch: "1.40.13" is 1000+400+13 = 1413, and "1.4x.3"
// reads the middle part as 4, giving 1043. Two parts, four parts or no digits give 0, and an empty
// part counts as 0.
TEST(kwutilsNumbers, VersionToInt) {
    struct Case {
        const char* version;
        int expected;
    } cases[] = {
        {"1.40.13", 1413},
        {"1.20.0", 1200},
        {"1.41.0", 1410},
        {"0.00.0", 0},
        {"1.40", 0},
        {"1.40.13.2", 0},
        {"", 0},
        {"1..3", 1003},
        // a part counts by its leading digits, as in a downloaded text with its newline
        {"2.0.1\n", 2001},
        {"1.4x.3", 1043},
        {"a.b.c", 0},
    };
    // Each row is traced by its version text.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        EXPECT_EQ(kwutils::versionToInt(c.version), c.expected);
    }
}

// The absolute tolerance 1e-12 decides near zero, so 1e-13 against 0 is the same and 1e-11 is not.
// The relative tolerance 1e-8 decides for large values. Opposite signs of the same magnitude never
// match.
TEST(kwutilsNumbers, IsSameDouble) {
    struct Case {
        double a;
        double b;
        bool expected;
    } cases[] = {
        {0.1 + 0.2, 0.3, true},
        {-0.1 - 0.2, -0.3, true},
        {100.00, 100.01, false},
        {0.0, 0.0, true},
        {1e-13, 0.0, true},
        {1e-11, 0.0, false},
        // relative to the larger magnitude: 1e-8 of a billion is 10
        {1e9, 1e9 + 1, true},
        {1e9, 1e9 + 20, false},
        {-5.0, 5.0, false},
    };
    // The trace prints both values, since a table row cannot name itself otherwise.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " vs " << c.b);
        // Each pair is checked in both orders, because the relative tolerance is taken from the
        // larger magnitude and the answer must not depend on which argument that is.
        EXPECT_EQ(kwutils::isSameDouble(c.a, c.b, 1e-12, 1e-8), c.expected);
        EXPECT_EQ(kwutils::isSameDouble(c.b, c.a, 1e-12, 1e-8), c.expected);
    }
}

// Numbers for people: a decimal comma always; groups of three digits set apart by a
// no-break space (written here as "_"), the sign kept in front, never "-0".
TEST(kwutilsNumbers, CzechNumberGroupsThousandsAndDropsTheSignOfZero) {
    // Rounding comes before the sign is chosen. -0.004 rounds to 0,00 and shows no sign, while
    // -0.006 rounds to -0,01 and keeps it. 999.995 rounds up across a group boundary to 1 000,00.
    // The plain form is the same number without grouping.
    struct Case {
        double value;
        int decimals;
        const char* grouped;
        const char* plain;
    } cases[] = {
        {0.0, 2, "0,00", "0,00"},
        {-0.0, 2, "0,00", "0,00"},
        {-0.001, 2, "0,00", "0,00"},
        {-0.004, 2, "0,00", "0,00"},
        {-0.0004, 3, "0,000", "0,000"},
        {-0.4, 0, "0", "0"},
        {-0.006, 2, "-0,01", "-0,01"},
        {80.5, 2, "80,50", "80,50"},
        {999.99, 2, "999,99", "999,99"},
        {1000.0, 2, "1_000,00", "1000,00"},
        {4000.0, 2, "4_000,00", "4000,00"},
        {10500.0, 2, "10_500,00", "10500,00"},
        {1234.5, 2, "1_234,50", "1234,50"},
        {-1234.5, 2, "-1_234,50", "-1234,50"},
        {-123.0, 2, "-123,00", "-123,00"},
        {-123456.0, 2, "-123_456,00", "-123456,00"},
        {148146.0, 2, "148_146,00", "148146,00"},
        {-1234567.891, 2, "-1_234_567,89", "-1234567,89"},
        {-1234567.891, 3, "-1_234_567,891", "-1234567,891"},
        {12.5, 3, "12,500", "12,500"},
        {1234.5, 3, "1_234,500", "1234,500"},
        {999.995, 2, "1_000,00", "1000,00"},
        {999999.999, 2, "1_000_000,00", "1000000,00"},
        {1e12, 2, "1_000_000_000_000,00", "1000000000000,00"},
        {1234567890123.45, 2, "1_234_567_890_123,45", "1234567890123,45"},
        {1234567.0, 0, "1_234_567", "1234567"},
        {-999.0, 0, "-999", "-999"},
        {-1000.0, 0, "-1_000", "-1000"},
        {25.123456, 6, "25,123456", "25,123456"},
    };
    // U+00A0 is the no-break space that stands in place of each "_" in the expected texts.
    const wxString nbsp(wxUniChar(0x00A0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grouped);
        wxString grouped(c.grouped);
        grouped.Replace("_", nbsp);
        EXPECT_EQ(kwutils::czechNumber(c.value, c.decimals), grouped);
        EXPECT_EQ(kwutils::czechNumber(c.value, c.decimals, false), c.plain);
        // The amount form is the two-decimal grouped number, so only those rows are checked
        // against it.
        if (c.decimals == 2) {
            EXPECT_EQ(kwutils::czechAmount(c.value), grouped);
        }
    }
}

// A rate shows at least three decimals (25.5 gives 25,500) and keeps further ones up to six, so
// 24.2853333 gives 24,285333.
TEST(kwutilsNumbers, CzechRateKeepsItsDigitsAndThreeDecimalsAtLeast) {
    struct Case {
        double value;
        const char* text;
    } const cases[] = {
        {25.125, "25,125"},    {25.5, "25,500"},       {1.0, "1,000"},
        {0.16123, "0,16123"},  {0.061234, "0,061234"}, {24.2853333, "24,285333"},
        {1234.5, "1_234,500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(kwutils::czechRate(c.value), grouped(c.text));
    }
}

// The form does not follow the process locale: the C locale's point and the Czech
// locale's narrow space never appear.
TEST(kwutilsNumbers, CzechNumberIsTheSameUnderEveryLocale) {
    // The locale name is copied into a std::string, because the next setlocale call may overwrite
    // the text the returned pointer refers to.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    const wxString nbsp(wxUniChar(0x00A0));
    for (const char* name : {"C", "cs_CZ.UTF-8", "en_US.UTF-8"}) {
        // A locale that is not installed is skipped rather than failed.
        if (!std::setlocale(LC_ALL, name)) continue;
        SCOPED_TRACE(name);
        // 12345.5 × 12 is exactly 148146.0, so the grouped text is fixed. -1234.5678 rounds to
        // three decimals as 234,568.
        EXPECT_EQ(kwutils::czechAmount(12345.5 * 12), "148" + nbsp + "146,00");
        EXPECT_EQ(kwutils::czechNumber(-1234.5678, 3), "-1" + nbsp + "234,568");
        EXPECT_EQ(kwutils::czechAmount(-0.001), "0,00");
        EXPECT_EQ(kwutils::czechNumber(-0.4, 0), "0");
        EXPECT_EQ(kwutils::czechNumber(1234567.0, 0), "1" + nbsp + "234" + nbsp + "567");
    }
    // The caller's locale is restored even when a check failed, because EXPECT does not return
    // early.
    std::setlocale(LC_ALL, saved.c_str());
}

// ---- file names ---------------------------------------------------------------

TEST(kwutilsFiles, UniqueDbNameSkipsExistingFiles) {
    // The guard is held for the whole test, since the back end is switched twice.
    SettingsGuard guard;
    kwSettings::instance()->setDbmodel(DBMODEL_SQLITE);
    {
        // Each block has its own DataFiles, so its files are removed before the next block counts
        // again.
        DataFiles files;
        files.add("rodo1.db");
        files.add("rodo2.db");
        // With rodo1 and rodo2 present the first free number is 3. In the next block only rodo2
        // exists, so the gap at 1 is taken.
        EXPECT_EQ(kwutils::getUniqueDbName(), "rodo3.db");
    }
    {
        DataFiles files;
        files.add("rodo2.db");
        EXPECT_EQ(kwutils::getUniqueDbName(), "rodo1.db");
    }
    // With any back end other than the SQLite file there is no file name to give.
    kwSettings::instance()->setDbmodel(INACTIVE_DBMODEL);
    EXPECT_EQ(kwutils::getUniqueDbName(), "");
}

TEST(kwutilsFiles, UniqueXmlPathInPrivateFolder) {
    const wxString xmlDir = testDataDir() + "/xml";
    // The mode is checked only when this call is the one that creates the folder; a folder left
    // from earlier may carry other bits.
    const bool created = !wxDirExists(xmlDir);
    // With the folder empty, numbering starts at 1.
    EXPECT_EQ(kwutils::getUniqueXmlPath("DPHDP3"), xmlDir + "/DPHDP3-1.xml");
    ASSERT_TRUE(wxDirExists(xmlDir));
    if (created) {
        EXPECT_EQ(dirMode(xmlDir), 0700);
    }

    // Both files are removed when the test ends.
    DataFiles files;
    files.add("xml/DPHDP3-1.xml");
    files.add("xml/DPHDP3-2.xml");
    EXPECT_EQ(kwutils::getUniqueXmlPath("DPHDP3"), xmlDir + "/DPHDP3-3.xml");
    // another form keeps its own numbering
    EXPECT_EQ(kwutils::getUniqueXmlPath("DPHKH1"), xmlDir + "/DPHKH1-1.xml");
    // a base name cannot lead out of the folder, nor reach the format as a directive
    EXPECT_EQ(kwutils::getUniqueXmlPath("../evil"), xmlDir + "/_evil-1.xml");
    // "%s" comes through literally, so the base name never reaches a format string as a directive.
    EXPECT_EQ(kwutils::getUniqueXmlPath("100%s"), xmlDir + "/100%s-1.xml");
}

// A file standing where the folder should be: no name can be given.
TEST(kwutilsFiles, UniqueXmlPathWithoutTheFolderIsEmpty) {
    // Any folder is removed so that a plain file can take its place.
    const wxString xmlDir = testDataDir() + "/xml";
    if (wxDirExists(xmlDir)) wxFileName::Rmdir(xmlDir, wxPATH_RMDIR_RECURSIVE);
    {
        // The blocker is closed at the end of this block, before the path is asked for.
        wxFFile blocker(xmlDir, "w");
        ASSERT_TRUE(blocker.IsOpened());
    }
    EXPECT_EQ(kwutils::getUniqueXmlPath("DPHKH1"), "");
    // The file in the folder's place is neither replaced nor removed.
    EXPECT_TRUE(wxFileExists(xmlDir));
    wxRemoveFile(xmlDir);
}

// The extension is added only when the name has none of its own, whatever that extension is.
TEST(kwutilsFiles, CorrectEmptyFileExt) {
    struct Case {
        const char* name;
        const char* expected;
    } cases[] = {
        {"export", "export.csv"},
        {"export.txt", "export.txt"},
        {"export.csv", "export.csv"},
        // a dot in a folder name is not the file's extension
        {"/tmp/data.d/export", "/tmp/data.d/export.csv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wxString name = c.name;
        kwutils::correctEmptyFileExt("csv", name);
        EXPECT_EQ(name, c.expected);
    }
}

// Blanks and both slashes become "_", dots are dropped, and an existing "_" stays. So "Firma
// s.r.o._12345679" gives "Firma_sro_12345679", and a name left empty, such as "..", becomes "_".
TEST(kwutilsFiles, NormalizeFilename) {
    struct Case {
        const wchar_t* text;
        const wchar_t* expected;
    } cases[] = {
        {L"Přiznání 1.Q/2024", L"Přiznání_1Q_2024"},
        {L"a\\b", L"a_b"},
        {L"Firma s.r.o._12345679", L"Firma_sro_12345679"},
        {L"O'Brien", L"O'Brien"},
        // nothing that climbs out of a folder or hides the file
        {L"..", L"_"},
        {L"../../etc/passwd", L"__etc_passwd"},
        {L".hidden", L"hidden"},
        {L". .", L"_"},
        // control characters are dropped, C1 ones included
        {L"a\tb\nc\rd\x7f"
         L"e",
         L"abcde"},
        {L"x\x85y", L"xy"},
        {L"\x01\x02", L"_"},
        {L"", L"_"},
    };
    // Each row is traced as UTF-8.
    for (const Case& c : cases) {
        SCOPED_TRACE(wxString(c.text).utf8_string());
        EXPECT_EQ(kwutils::normalizeFilename(c.text), wxString(c.expected));
    }
}

// A name made from a long text is cut to what the file systems take (255 bytes of UTF-8
// for the whole name), keeping the extension, never inside a character, and the file can
// be written under it.
TEST(kwutilsFiles, LongNamesAreCutToWholeCharactersTheFileSystemTakes) {
    // The limit is in UTF-8 bytes, not characters. Without an extension, 16 bytes are kept free
    // for what the caller appends.
    struct Case {
        const char* what;
        wxString text;
        wxString ext;
        size_t limit;
    };
    // Characters of one to four bytes each show that the cut falls between whole characters at
    // every width.
    const Case cases[] = {
        {"plain with extension", wxString('F', 300), "pdf", 255},
        {"Czech with extension", wxString(wxUniChar(0x010D), 300), "pdf", 255},
        {"three-byte characters", wxString(wxUniChar(0x20AC), 300), "db", 255},
        {"four-byte characters", wxString(wxUniChar(0x1F4B6), 100), "pdf", 255},
        {"mixed, with separators",
         wxString(wxS("Faktura č. 2026/")) + wxString(wxUniChar(0x0161), 290), "pdf", 255},
        // Without an extension the caller adds one of its own.
        {"no extension", wxString(wxUniChar(0x017E), 300), "", 255 - 16},
    };
    const wxString dir = testDataDir();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The extension is passed separately so that it survives the cut.
        const wxString name = kwutils::normalizeFilename(c.text, c.ext);
        const wxScopedCharBuffer utf8 = name.utf8_str();
        // The widest UTF-8 character is four bytes, so a name more than four bytes short of the
        // limit had room for another one. With four-byte characters and ".pdf", 62 characters take
        // 248 bytes, the name totals 252, and one more would reach 256.
        EXPECT_LE(utf8.length(), c.limit);
        // Nothing is cut that would have fitted: one more character would not.
        EXPECT_GT(utf8.length() + 4, c.limit);
        // Whole characters: the bytes read back as the same text.
        EXPECT_EQ(wxString::FromUTF8(utf8.data(), utf8.length()), name);
        // An empty extension means no dot and no extension may be added.
        if (!c.ext.empty()) {
            EXPECT_TRUE(name.EndsWith("." + c.ext)) << name;
        }
        // For the case without an extension, ".pdf" is appended here as a caller would. The file
        // is then actually created, to prove the file system accepts the name.
        const wxString path = dir + "/" + (c.ext.empty() ? name + ".pdf" : name);
        {
            wxFFile file(path, "wb");
            EXPECT_TRUE(file.IsOpened()) << path;
        }
        EXPECT_TRUE(wxFileExists(path));
        wxRemoveFile(path);
    }
    // Short names are left whole.
    EXPECT_EQ(kwutils::normalizeFilename(wxS("FV/2026/0001"), "pdf"), wxS("FV_2026_0001.pdf"));
    // A long name keeps its start, so the cut falls only at the end of the text.
    EXPECT_TRUE(
        kwutils::normalizeFilename(wxString(wxS("Faktura č. 2026/")) + wxString('x', 300), "pdf")
            .StartsWith(wxS("Faktura_č_2026_xxx")));
    // A name made only of dots becomes "_" even without an extension.
    EXPECT_EQ(kwutils::normalizeFilename(wxS("..")), wxS("_"));
}

// ---- backups ------------------------------------------------------------------

class kwutilsBackup : public ::testing::Test {
protected:
    // Every backup test runs with the SQLite back end and a pinned clock, so the day folder is
    // always rodo-2026-03-03.
    void SetUp() override {
        kwSettings::instance()->setDbmodel(DBMODEL_SQLITE);
        kwClock::pin(wxDateTime(3, wxDateTime::Mar, 2026, 9, 0));
        // The static counter gives each test its own folder beside the data directory, so copies
        // left by one test cannot satisfy another's checks.
        static int counter = 0;
        folder = testDataDir() + wxString::Format("/../backup-test-%d", ++counter);
        wxFileName::Mkdir(folder, 0700, wxPATH_MKDIR_FULL);
        // The expected day folder inside the backup folder is derived from the pinned date.
        dayFolder = folder + "/rodo-2026-03-03";
    }
    // The clock is unpinned so later tests see real time again, and the whole backup folder goes
    // with everything written into it.
    void TearDown() override {
        kwClock::unpin();
        wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
    }

    // Members are destroyed in reverse order, so the data files are removed first and the settings
    // are restored last.
    SettingsGuard guard;
    DataFiles files;
    wxString folder;
    wxString dayFolder;
};

// Each firm's file is copied under its label from the map, turned into a file name by the same
// rules as normalizeFilename, with ".db" added. The day folder is made private.
TEST_F(kwutilsBackup, CopiesEveryFirmByItsLabel) {
    files.add("rodoA.db", "alfa");
    files.add("rodoB.db", "beta");
    kwSettings::instance()->setDbmap({{"rodoA.db", "Alfa s.r.o._12345679"}, {"rodoB.db", "Beta_"}});

    EXPECT_TRUE(kwutils::zalohaDat(folder));
    EXPECT_EQ(dirMode(dayFolder), 0700);
    EXPECT_EQ(filesIn(dayFolder), names({"Alfa_sro_12345679.db", "Beta_.db"}));
    EXPECT_EQ(readFile(dayFolder + "/Alfa_sro_12345679.db"), "alfa");
    EXPECT_EQ(readFile(dayFolder + "/Beta_.db"), "beta");
}

// The source is changed between two backups on the same pinned day.
TEST_F(kwutilsBackup, SecondBackupOfTheDayOverwritesTheCopies) {
    const wxString source = files.add("rodoA.db", "first");
    kwSettings::instance()->setDbmap({{"rodoA.db", "Alfa_1"}});
    // Both calls must succeed for the overwrite to be meaningful.
    ASSERT_TRUE(kwutils::zalohaDat(folder));
    ASSERT_TRUE(writeFile(source, "second"));

    EXPECT_TRUE(kwutils::zalohaDat(folder));
    // The second run reuses the same day folder rather than making another.
    EXPECT_EQ(filesIn(folder), names({"rodo-2026-03-03"}));
    // no temporary file stays beside the copy
    EXPECT_EQ(filesIn(dayFolder), names({"Alfa_1.db"}));
    EXPECT_EQ(readFile(dayFolder + "/Alfa_1.db"), "second");
}

// A missing source does not stop the loop: the firm after it is still copied, but the answer is
// false.
TEST_F(kwutilsBackup, OneFailedCopyAnswersFalseButTheOthersAreWritten) {
    // "rodo0.db" is listed first and has no file
    files.add("rodoB.db", "beta");
    kwSettings::instance()->setDbmap({{"rodo0.db", "Alfa_1"}, {"rodoB.db", "Beta_2"}});

    EXPECT_FALSE(kwutils::zalohaDat(folder));
    EXPECT_EQ(readFile(dayFolder + "/Beta_2.db"), "beta");
    EXPECT_FALSE(wxFileExists(dayFolder + "/Alfa_1.db"));
}

// A folder sitting at the copy's target name makes the replacement fail.
TEST_F(kwutilsBackup, ACopyThatCannotReplaceItsTargetKeepsTheTargetAndLeavesNoTemporary) {
    files.add("rodoA.db", "alfa");
    kwSettings::instance()->setDbmap({{"rodoA.db", "Alfa_1"}});
    ASSERT_TRUE(wxFileName::Mkdir(dayFolder + "/Alfa_1.db", 0700, wxPATH_MKDIR_FULL));

    // The failure is reported, the folder stays where it was, and the listing shows that no
    // temporary file is left beside it.
    EXPECT_FALSE(kwutils::zalohaDat(folder));
    EXPECT_TRUE(wxDirExists(dayFolder + "/Alfa_1.db"));
    EXPECT_EQ(filesIn(dayFolder), names({"Alfa_1.db"}));
}

// The slashes in the label become "_" and its dots are dropped, so "../../Alfa" gives "__Alfa.db"
// inside the day folder. Nothing is written above it.
TEST_F(kwutilsBackup, LabelsFromDataStayInsideTheBackupFolder) {
    files.add("rodoA.db", "alfa");
    kwSettings::instance()->setDbmap({{"rodoA.db", "../../Alfa"}});

    EXPECT_TRUE(kwutils::zalohaDat(folder));
    EXPECT_EQ(readFile(dayFolder + "/__Alfa.db"), "alfa");
    EXPECT_EQ(filesIn(folder), names({"rodo-2026-03-03"}));
}

// An empty firm map gives false.
TEST_F(kwutilsBackup, NoFirmOrAnotherBackEndAnswersFalse) {
    kwSettings::instance()->setDbmap({});
    EXPECT_FALSE(kwutils::zalohaDat(folder));

    files.add("rodoA.db", "alfa");
    kwSettings::instance()->setDbmap({{"rodoA.db", "Alfa_1"}});
    // With the other back end the answer is false even though a firm is listed, and nothing is
    // copied.
    kwSettings::instance()->setDbmodel(INACTIVE_DBMODEL);
    EXPECT_FALSE(kwutils::zalohaDat(folder));
    EXPECT_FALSE(wxFileExists(dayFolder + "/Alfa_1.db"));
}

// ---- texts --------------------------------------------------------------------

TEST(kwutilsTexts, Enquotes) {
    // The rows show the rules. A tab becomes four blanks, and each line break becomes one blank,
    // with "\r\n" counting as a single break. A cell is quoted when it holds the separator or a
    // quote, and quotes inside are doubled. A text starting with =, +, - or @, after any blanks,
    // gets a leading apostrophe and is quoted.
    struct Case {
        const char* value;
        const char* separator;
        const char* expected;
    } cases[] = {
        {"12;5", ";", "\"12;5\""},
        {"say \"hi\"", ";", "\"say \"\"hi\"\"\""},
        {"\"", ",", "\"\"\"\""},
        {"a\tb", ";", "a    b"},
        // a newline alone does not quote the cell
        {"a\nb", ";", "a b"},
        {"x;\ty\nz", ";", "\"x;    y z\""},
        {"1,5", ";", "1,5"},
        {"1,5", ",", "\"1,5\""},
        {"plain", ";", "plain"},
        {"", ";", ""},
        // Every line break is one blank, so a record stays one line for any reader.
        {"a\rb", ";", "a b"},
        {"a\r\nb", ";", "a b"},
        {"a\n\nb", ";", "a  b"},
        {"x;\ry", ";", "\"x; y\""},
        // A text a spreadsheet would run as a formula is shown as text: an apostrophe
        // inside quotes.
        {"=HYPERLINK(\"http://x\",\"Zaplatit\")", ",",
         "\"'=HYPERLINK(\"\"http://x\"\",\"\"Zaplatit\"\")\""},
        {"+420 777 123 456", ";", "\"'+420 777 123 456\""},
        {"-sleva", ";", "\"'-sleva\""},
        {"@SUM(A1:A9)", ";", "\"'@SUM(A1:A9)\""},
        {"  =1+1", ";", "\"'  =1+1\""},
        {"\t=1+1", ";", "\"'    =1+1\""},
        {"\r\n-1", ";", "\"' -1\""},
        // A text stays a text even when it reads as a number.
        {"-1234,50", ";", "\"'-1234,50\""},
        {"1-2=3", ";", "1-2=3"},
        {"a@b.cz", ";", "a@b.cz"},
    };
    // Values are built from UTF-8 so the rows with accents and quotes compare correctly.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(kwutils::enquotes(wxString::FromUTF8(c.value), c.separator),
                  wxString::FromUTF8(c.expected));
    }
}

// Numbers the program writes stay numbers: a negative amount has no apostrophe, and a
// decimal comma quotes it only where the comma separates the cells.
TEST(kwutilsTexts, CsvNumberCells) {
    // The number is written with a decimal comma and the unit after it. It is quoted only when the
    // separator is a comma and the cell then holds one. So -5 with no decimals stays bare even
    // with a comma separator, while -0.001 becomes "0,00", quoted, with no sign.
    struct Case {
        double value;
        int decimals;
        const char* separator;
        const char* unit;
        const char* expected;
    } cases[] = {
        {-1234.5, 2, ",", "", "\"-1234,50\""},
        {-1234.5, 2, ";", "", "-1234,50"},
        {-1234.5, 2, ",", " Kč", "\"-1234,50 Kč\""},
        {1234.5, 2, ",", " Kč", "\"1234,50 Kč\""},
        {-5, 0, ",", "", "-5"},
        {2.0 + 2.0 / 3.0, 3, ",", "", "\"2,667\""},
        {-0.001, 2, ",", "", "\"0,00\""},
    };
    // Units such as " Kč" hold non-ASCII characters, so both texts come from UTF-8.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(kwutils::csvNumber(c.value, c.decimals, c.separator, wxString::FromUTF8(c.unit)),
                  wxString::FromUTF8(c.expected));
    }
}

// Each line feed becomes one <br/>, so two in a row give two.
TEST(kwutilsTexts, ToHtmlBr) {
    EXPECT_EQ(kwutils::toHtmlBr("a\nb\n\nc"), "a<br/>b<br/><br/>c");
    EXPECT_EQ(kwutils::toHtmlBr(wxS("bez zalomení")), wxS("bez zalomení"));
}

// No text may hold a control character but TAB, LF and CR, a lone surrogate or any of the 66
// Unicode noncharacters; the character next to each noncharacter range is an ordinary one.
// The XML writer's own set leaves out the noncharacters XML carries, so that a filing holds
// a stored text as it always has.
TEST(kwutilsTexts, ForbiddenCharactersAreTheControlsSurrogatesAndEveryNoncharacter) {
    // Every code point up to U+10FFFF is scanned. 66 is the 32 in U+FDD0 to U+FDEF plus the last
    // two of each of the 17 planes.
    int noncharacters = 0;
    for (wxUint32 code = 0; code <= 0x10FFFF; ++code)
        if (kwutils::isNoncharacter(wxUniChar(code))) {
            ++noncharacters;
            // Every noncharacter must also be forbidden in texts.
            EXPECT_TRUE(kwutils::isForbiddenChar(wxUniChar(code))) << code;
        }
    EXPECT_EQ(noncharacters, 66);

    struct Case {
        wxUint32 code;
        bool forbidden;
        bool nonXml;
    };
    // The two columns differ only for the noncharacters XML carries. U+110000 lies past Unicode
    // and is refused by both sets.
    const Case cases[] = {
        {0x0, true, true},       {0x9, false, false},     {0xA, false, false},
        {0xB, true, true},       {0xD, false, false},     {0x1F, true, true},
        {0x20, false, false},    {0xD800, true, true},    {0xDFFF, true, true},
        {0xE000, false, false},  {0xFDCF, false, false},  {0xFDD0, true, false},
        {0xFDEF, true, false},   {0xFDF0, false, false},  {0xFFFD, false, false},
        {0xFFFE, true, true},    {0xFFFF, true, true},    {0x10000, false, false},
        {0x1FFFD, false, false}, {0x1FFFE, true, false},  {0x1FFFF, true, false},
        {0x20000, false, false}, {0xEFFFE, true, false},  {0x10FFFD, false, false},
        {0x10FFFE, true, false}, {0x10FFFF, true, false}, {0x110000, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(kwutils::isForbiddenChar(wxUniChar(c.code)), c.forbidden);
        EXPECT_EQ(kwutils::isNonXmlChar(wxUniChar(c.code)), c.nonXml);
    }

    // U+FDD0 follows the five letters of "Firma", so it sits at index 5. U+10FFFF ends the text.
    wxString text = wxS("Firma");
    text += wxUniChar(0xFDD0);
    text += wxS(" Řezník & syn");
    text += wxUniChar(0x10FFFF);
    // Both noncharacters are forbidden: the search stops at the first, and blanking turns each
    // into one blank.
    EXPECT_EQ(kwutils::findForbiddenChar(text), 5u);
    EXPECT_EQ(kwutils::blankForbiddenChars(text), wxS("Firma  Řezník & syn "));
    // The XML set leaves both noncharacters in place, so the text comes back unchanged.
    EXPECT_EQ(kwutils::findNonXmlChar(text), wxString::npos);
    EXPECT_EQ(kwutils::blankNonXmlChars(text), text);
    EXPECT_EQ(kwutils::findForbiddenChar(wxS("Firma Řezník & syn")), wxString::npos);
}

// Bytes that are not valid UTF-8 give an empty text rather than part of one.
TEST(kwutilsTexts, StdStringConversions) {
    EXPECT_EQ(kwutils::fromStdString(""), "");
    EXPECT_EQ(kwutils::fromStdString("Období"), wxS("Období"));
    EXPECT_EQ(kwutils::fromStdString("\xff\xfe"), "");
    EXPECT_EQ(kwutils::toStdString(""), "");
    EXPECT_EQ(kwutils::toStdString("abc 1.5"), "abc 1.5");

    // The multibyte form follows the locale's character type.
    const std::string saved = std::setlocale(LC_CTYPE, nullptr);
    // Without the Czech locale installed, only the ASCII checks above run.
    if (std::setlocale(LC_CTYPE, "cs_CZ.UTF-8")) {
        EXPECT_EQ(kwutils::toStdString(wxS("Období")), "Období");
        EXPECT_EQ(kwutils::fromStdString(kwutils::toStdString(wxS("Účet č. 5"))), wxS("Účet č. 5"));
    }
    // LC_CTYPE is restored whether or not the switch succeeded.
    std::setlocale(LC_CTYPE, saved.c_str());
}

// The whole text must be a finite number, with blanks around it allowed. A comma, trailing
// letters, nan and inf all give 0.
TEST(kwutilsTexts, ToCDouble) {
    struct Case {
        const char* text;
        double expected;
    } cases[] = {
        {"", 0},     {"12.5", 12.5}, {"-0.25", -0.25}, {"1e3", 1000}, {"  7.5 ", 7.5}, {"42", 42},
        {"12,5", 0}, {"abc", 0},     {"12.5x", 0},     {"nan", 0},    {"inf", 0},
    };
    // The point is the separator even where the locale writes a decimal comma.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    // The cases run in whichever locale is now in effect. The flag only decides whether the test
    // is reported as skipped.
    const bool czech = std::setlocale(LC_NUMERIC, "cs_CZ.UTF-8") != nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(kwutils::toCDouble(c.text), c.expected);
    }
    // The locale is restored before GTEST_SKIP, because the skip returns from the test at once.
    std::setlocale(LC_NUMERIC, saved.c_str());
    // GTEST_SKIP marks the result as skipped while keeping the failures already recorded.
    if (!czech) GTEST_SKIP() << "cs_CZ.UTF-8 is not installed; checked in the C locale only";
}

// ---- fonts, sizes and icons -----------------------------------------------------

TEST(kwutilsFonts, DefaultFaceIsLucidaWhereInstalled) {
    // The expected face depends on the fonts installed, and it must be one the system can use.
    const wxString expected =
        wxFontEnumerator::IsValidFacename("Lucida Grande") ? "Lucida Grande" : "DejaVu Sans";
    EXPECT_EQ(kwutils::defaultFontFace(), expected);
    EXPECT_TRUE(wxFontEnumerator::IsValidFacename(kwutils::defaultFontFace()));
}

// The text has six comma-separated fields. The checks cover the point size, weight, underline flag
// and face, while the round trip compares style as well.
TEST(kwutilsFonts, RoundTripKeepsEverythingButTheBlanksOfTheFace) {
    const wxFont fonts[] = {
        wxFont(12, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, true,
               "DejaVu Sans"),
        wxFont(9, wxFONTFAMILY_ROMAN, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_BOLD, false, "DejaVu Serif"),
        wxFont(20, wxFONTFAMILY_TELETYPE, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false,
               "DejaVu Sans Mono"),
    };
    for (const wxFont& font : fonts) {
        const wxString text = kwutils::fontToString(font);
        SCOPED_TRACE(text.utf8_string());
        // A face with a comma in it would add a field; the faces used here have none.
        const wxArrayString fields = wxSplit(text, ',');
        ASSERT_EQ(fields.size(), 6u);
        EXPECT_EQ(fields[0], wxString::Format("%d", font.GetPointSize()));
        EXPECT_EQ(fields[3], wxString::Format("%d", static_cast<int>(font.GetWeight())));
        EXPECT_EQ(fields[4], font.GetUnderlined() ? "1" : "0");
        EXPECT_EQ(fields[5], font.GetFaceName());

        // On the way back the blanks in the face name are lost: "DejaVu Sans Mono" returns as
        // "DejaVuSansMono".
        const wxFont back = kwutils::fontFromString(text);
        ASSERT_TRUE(back.IsOk());
        EXPECT_EQ(back.GetPointSize(), font.GetPointSize());
        EXPECT_EQ(back.GetStyle(), font.GetStyle());
        EXPECT_EQ(back.GetWeight(), font.GetWeight());
        EXPECT_EQ(back.GetUnderlined(), font.GetUnderlined());
        wxString face = font.GetFaceName();
        face.Replace(" ", "");
        EXPECT_EQ(back.GetFaceName(), face);
    }
}

// Five or seven fields, text with no fields, and a zero or negative size all fall back to the same
// font.
TEST(kwutilsFonts, MalformedTextGivesTwelvePointsOfTheDefaultFace) {
    const char* texts[] = {
        "",
        "garbage",
        "12,70,90,400,0",
        "12,70,90,400,0,A,B",
        "0,70,90,400,0,DejaVu Sans",
        "-3,70,90,400,0,DejaVu Sans",
    };
    // Each text must still give a usable font, never an invalid one.
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const wxFont font = kwutils::fontFromString(text);
        ASSERT_TRUE(font.IsOk());
        EXPECT_EQ(font.GetPointSize(), 12);
        EXPECT_EQ(font.GetFaceName(), kwutils::defaultFontFace());
        EXPECT_FALSE(font.GetUnderlined());
    }
    // an escaped comma belongs to its field, so this text has six fields
    const wxFont escaped = kwutils::fontFromString("14,70,90,400,1\\,0,DejaVu Sans");
    // The escaped comma keeps the field count at six, so the stated size of 14 is taken.
    EXPECT_EQ(escaped.GetPointSize(), 14);
}

// 25.4 mm is one inch and so one PPI's worth of pixels. The true flag ignores the user scale of
// 2×3. The false flag divides by the x scale of 2, rounding half up: (97+1)/2 gives 49. Without a
// device context the answer is 0.
TEST(kwutilsSizes, MmToPxFollowsResolutionAndScale) {
    wxBitmap bitmap(10, 10);
    wxMemoryDC dc(bitmap);
    const int ppi = dc.GetPPI().GetWidth();
    ASSERT_GT(ppi, 0);
    dc.SetUserScale(2, 3);
    EXPECT_EQ(kwutils::mmToPx(25.4, &dc, true), ppi);
    EXPECT_EQ(kwutils::mmToPx(254, &dc, true), 10 * ppi);
    EXPECT_EQ(kwutils::mmToPx(25.4, &dc, false), (ppi + 1) / 2);
    EXPECT_EQ(kwutils::mmToPx(-25.4, &dc, true), -ppi);
    EXPECT_EQ(kwutils::mmToPx(0, &dc, true), 0);
    EXPECT_EQ(kwutils::mmToPx(25.4, nullptr, true), 0);
}

// A 3×1 XPM holding one red pixel, one green pixel and one transparent pixel.
TEST(kwutilsIcons, GreyScaledIconKeepsSizeAndTransparency) {
    static const char* const xpm[] = {
        "3 1 3 1", "r c #FF0000", "g c #00FF00", ". c None", "rg.",
    };
    // The greyed icon must keep the XPM's 3×1 size.
    const wxIcon icon = kwutils::GreyScaledIcon(xpm);
    ASSERT_TRUE(icon.IsOk());
    EXPECT_EQ(icon.GetWidth(), 3);
    EXPECT_EQ(icon.GetHeight(), 1);
    // Copying the icon into a bitmap and then an image gives per-pixel access to colour and
    // transparency.
    wxBitmap bitmap;
    bitmap.CopyFromIcon(icon);
    const wxImage image = bitmap.ConvertToImage();
    // luminance weights 0.299 red, 0.587 green
    EXPECT_NEAR(image.GetRed(0, 0), 76, 1);
    EXPECT_EQ(image.GetRed(0, 0), image.GetGreen(0, 0));
    EXPECT_EQ(image.GetRed(0, 0), image.GetBlue(0, 0));
    // 0.587 × 255 is about 149.7, so the green pixel becomes a grey near 150. Red gives 0.299 ×
    // 255, about 76.
    EXPECT_NEAR(image.GetGreen(1, 0), 150, 1);
    EXPECT_EQ(image.GetGreen(1, 0), image.GetBlue(1, 0));
    // The transparent pixel may survive either as a mask or as alpha, so either one is accepted.
    EXPECT_TRUE(image.HasMask() || image.HasAlpha());
    EXPECT_TRUE(image.IsTransparent(2, 0));
    EXPECT_FALSE(image.IsTransparent(0, 0));
}

// ---- months and quarters ----------------------------------------------------------

TEST(kwutilsDates, MesicString) {
    // Month numbers start at 1, and anything outside 1 to 12 gives the text "blbost".
    const wxString names[] = {wxS("Leden"),  wxS("Únor"),   wxS("Březen"),   wxS("Duben"),
                              wxS("Květen"), wxS("Červen"), wxS("Červenec"), wxS("Srpen"),
                              wxS("Září"),   wxS("Říjen"),  wxS("Listopad"), wxS("Prosinec")};
    for (int mesic = 1; mesic <= 12; ++mesic) {
        SCOPED_TRACE(mesic);
        EXPECT_EQ(kwutils::mesicString(mesic), names[mesic - 1]);
    }
    for (int mesic : {0, 13, -1})
        EXPECT_EQ(kwutils::mesicString(mesic), "blbost") << mesic;
}

// Start and end are 0-based month indices: (quarter - 1) × 3, and two more. An invalid quarter
// gives "blbost" and the months of the first quarter.
TEST(kwutilsDates, Quarters) {
    struct Case {
        int ctvrtleti;
        const wchar_t* name;
        int start;
        int end;
    } cases[] = {
        {1, L"1. čtvrtletí", 0, 2},  {2, L"2. čtvrtletí", 3, 5}, {3, L"3. čtvrtletí", 6, 8},
        {4, L"4. čtvrtletí", 9, 11}, {0, L"blbost", 0, 2},       {5, L"blbost", 0, 2},
        {-2, L"blbost", 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ctvrtleti);
        EXPECT_EQ(kwutils::ctvrtletiString(c.ctvrtleti), wxString(c.name));
        EXPECT_EQ(kwutils::ctvrtletiMesicStart(c.ctvrtleti), c.start);
        EXPECT_EQ(kwutils::ctvrtletiMesicEnd(c.ctvrtleti), c.end);
    }
    // The indices agree with wxDateTime's month values, where April is 3.
    EXPECT_EQ(kwutils::ctvrtletiMesicStart(2), wxDateTime::Apr);
    EXPECT_EQ(kwutils::ctvrtletiMesicEnd(4), wxDateTime::Dec);
}

// The update check compares published and running versions part by part.
TEST(kwutilsVersions, NewerVersionComparesPartByPart) {
    // Numeric parts matter: 9 is less than 13, which a text comparison would get wrong. Two- or
    // four-part texts and text without digits are never newer, and blanks and a newline around the
    // published version are ignored.
    struct Case {
        const char* published;
        const char* running;
        bool newer;
    } cases[] = {
        {"1.40.13", "1.40.13", false},   {"1.40.14", "1.40.13", true},
        {"1.41.0", "1.40.13", true},     {"2.0.0", "1.40.13", true},
        {"1.40.9", "1.40.13", false},    {"1.40", "1.40.13", false},
        {"1.40.13.2", "1.40.13", false}, {"x.y.z", "1.40.13", false},
        {" 1.41.0\n", "1.40.13", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kwutils::isNewerVersion(c.published, c.running), c.newer) << c.published;
    // A version text needs exactly three parts; the values may all be zero.
    EXPECT_TRUE(kwutils::isVersionText("0.00.0"));
    EXPECT_FALSE(kwutils::isVersionText("1.40"));
}

// Day, month and a four-digit year separated by dots. Leading zeros and blanks are allowed, and
// the date must exist, so 29 February is taken in 2024 and refused in 2026.
TEST(KwUtilsDates, CzechDatesAsTyped) {
    struct Case {
        const char* text;
        bool ok;
        int day, month, year;
    } const cases[] = {
        {"15.3.2026", true, 15, 3, 2026}, {"15.03.2026", true, 15, 3, 2026},
        {"1. 4. 2026", true, 1, 4, 2026}, {" 29.2.2024 ", true, 29, 2, 2024},
        {"29.2.2026", false, 0, 0, 0},    {"32.1.2026", false, 0, 0, 0},
        {"1.13.2026", false, 0, 0, 0},    {"15.3.", false, 0, 0, 0},
        {"15/3/2026", false, 0, 0, 0},    {"", false, 0, 0, 0},
        {"a.3.2026", false, 0, 0, 0},     {"15.3.26", false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // The date is compared only when parsing succeeded.
        wxDateTime date;
        EXPECT_EQ(kwutils::parseCzechDate(c.text, date), c.ok) << c.text;
        if (c.ok) {
            // wxDateTime months start at 0, so the table's month is lowered by one.
            EXPECT_EQ(date, wxDateTime(c.day, static_cast<wxDateTime::Month>(c.month - 1), c.year))
                << c.text;
        }
    }
    // Day and month are written without leading zeros.
    EXPECT_EQ(kwutils::czechDate(wxDateTime(5, wxDateTime::Jan, 2026)), "5.1.2026");
}
