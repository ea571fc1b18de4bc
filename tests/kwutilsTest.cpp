#include "support/TestSupport.h"

#include "kwClock.h"
#include "kwutils.h"
#include "model/DbModel.h"

#include <cstdint>

namespace {

// ISO 13616 validation done the textbook way, digit by digit: the first four characters
// move to the end, letters become 10-35 and the whole number must leave remainder 1.
bool isValidIban(const wxString& iban) {
    const wxString rearranged = iban.Mid(4) + iban.Left(4);
    int remainder = 0;
    for (wxUniChar c : rearranged) {
        if (c >= '0' && c <= '9') {
            remainder = (remainder * 10 + static_cast<int>(c.GetValue() - '0')) % 97;
        } else if (c >= 'A' && c <= 'Z') {
            remainder = (remainder * 100 + static_cast<int>(c.GetValue() - 'A' + 10)) % 97;
        } else {
            return false;
        }
    }
    return remainder == 1;
}

} // namespace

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
    const char* kody[] = {"0100", "0300", "0600", "0800", "2010", "5500", "6100", "0710"};
    uint32_t seed = 12345;
    auto next = [&seed] {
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
        const int prefixLength = static_cast<int>(next() % 7);
        const wxString cislo = randomDigits(1 + static_cast<int>(next() % 10));
        const wxString ucet = prefixLength ? randomDigits(prefixLength) + "-" + cislo : cislo;
        SCOPED_TRACE((kod + "/" + ucet).utf8_string());

        const wxString iban = kwutils::iban(kod, ucet);
        ASSERT_EQ(iban.length(), 24u);
        EXPECT_TRUE(iban.StartsWith("CZ"));
        EXPECT_TRUE(isValidIban(iban));
        const int remainder = kwutils::modulo97(kod, ucet);
        EXPECT_GE(remainder, 0);
        EXPECT_LE(remainder, 96);
    }
}

// Callers pass digits within the widths; anything else must still end, without a crash,
// in an answer that depends only on the input.
TEST(kwutilsIban, OddInputGivesDeterministicAnswer) {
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
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kod) + " / " + c.ucet);
        EXPECT_EQ(kwutils::modulo97(c.kod, c.ucet), c.remainder);
        EXPECT_EQ(kwutils::iban(c.kod, c.ucet), c.iban);
    }
    // Over-long digit parts only lengthen the number, so the check digits still validate.
    EXPECT_TRUE(isValidIban(kwutils::iban("0100", "12345678901")));
    EXPECT_TRUE(isValidIban(kwutils::iban("0100", "1234567-1")));
}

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
    for (const Case& c : cases) {
        SCOPED_TRACE(wxString(c.text).utf8_string());
        EXPECT_EQ(kwutils::pocetZnaku(c.text, c.c), c.expected);
    }
}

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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        EXPECT_EQ(kwutils::versionToInt(c.version), c.expected);
    }
}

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
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " vs " << c.b);
        EXPECT_EQ(kwutils::isSameDouble(c.a, c.b, 1e-12, 1e-8), c.expected);
        EXPECT_EQ(kwutils::isSameDouble(c.b, c.a, 1e-12, 1e-8), c.expected);
    }
}

TEST(kwutilsDates, TodayForObdobiWithoutModelIsToday) {
    if (DbModel::instance()) GTEST_SKIP() << "a model is open; its accounting year decides";
    const wxDateTime moments[] = {
        wxDateTime(17, wxDateTime::May, 2024, 10, 30),
        wxDateTime(31, wxDateTime::Dec, 2024, 23, 59, 59),
        wxDateTime(1, wxDateTime::Jan, 2025, 0, 0, 1),
    };
    for (const wxDateTime& moment : moments) {
        SCOPED_TRACE(moment.FormatISOCombined().utf8_string());
        kwClock::pin(moment);
        EXPECT_EQ(kwutils::todayForObdobi(), moment.GetDateOnly());
    }
    kwClock::unpin();
}
