// Tax-form records: typed, length-limited values, their XML element and reading it back.
#include "model/TaxRecords.h"

#include <gtest/gtest.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>

#include <clocale>
#include <functional>
#include <string>

namespace {

// Numbers must come out with "." even while the user's locale writes a decimal comma.
class CzechNumericLocale {
public:
    // setlocale with a null name only queries, and its result may be overwritten by the next call,
    // so it is copied here before switching.
    CzechNumericLocale() : m_old(std::setlocale(LC_NUMERIC, nullptr)) {
        // A failed setlocale leaves the locale unchanged, so m_active tells whether cs_CZ.UTF-8 is
        // installed at all.
        m_active = std::setlocale(LC_NUMERIC, "cs_CZ.UTF-8") != nullptr;
    }
    // Restores the earlier numeric locale so later tests do not run with a decimal comma.
    ~CzechNumericLocale() { std::setlocale(LC_NUMERIC, m_old.c_str()); }
    bool active() const { return m_active; }

private:
    std::string m_old;
    bool m_active = false;
};

// One VetaD record covering every type: a length-1 text (flagged true), a 6-char int, a 12-char
// double with 2 decimals, a day.month.year date and a 40-char text.
Veta sampleVeta() {
    Veta veta(1, "VetaD", 1, 1);
    kwAtributArray atributy;
    atributy.Add(Atribut(ATRIBUT_TEXT, "dapdph_forma", true, 1, 0, ""));
    atributy.Add(Atribut(ATRIBUT_INT, "c_okec", false, 6, 0, ""));
    atributy.Add(Atribut(ATRIBUT_DOUBLE, "obrat", false, 12, 2, ""));
    atributy.Add(Atribut(ATRIBUT_DATUM, "d_poddp", false, 10, 0, "%d.%m.%Y"));
    atributy.Add(Atribut(ATRIBUT_TEXT, "zdobd_od", false, 40, 0, ""));
    // Five spare texts are never filled, so the XML test can check that empty attributes are left
    // out.
    for (int i = 0; i < 5; ++i)
        atributy.Add(Atribut(ATRIBUT_TEXT, wxString::Format("prazdny%d", i), false, 10, 0, ""));
    veta.setAtributy(atributy);
    return veta;
}

} // namespace

// One case: an attribute, a value set on it (after an earlier one) and the text it keeps.
struct AtributCase {
    const char* what;
    ATRIBUTTYPE type;
    int length;
    int fraction;
    // Runs after the attribute already holds "K", so a refused value shows as "K" unchanged.
    std::function<void(Atribut&)> set;
    const char* expected;
};

TEST(TaxRecords, ValuesKeepTypeAndLength) {
    CzechNumericLocale czech;
    // Without the decimal comma in effect the "." checks would pass trivially, so the test stops
    // if the locale is missing.
    ASSERT_TRUE(czech.active()) << "cs_CZ.UTF-8 must be generated for the tests";
    const wxString keep = "K";
    // With length 5 and 2 decimals, 12.5 gives "12.50" (5 chars) and fits, while 123.5 gives
    // "123.50" (6 chars) and is refused.
    const AtributCase cases[] = {
        {"double fits with two decimals", ATRIBUT_DOUBLE, 5, 2,
         [](Atribut& a) { a.setValue(12.5); }, "12.50"},
        {"negative double fits", ATRIBUT_DOUBLE, 5, 2, [](Atribut& a) { a.setValue(-1.5); },
         "-1.50"},
        {"double one char too long", ATRIBUT_DOUBLE, 5, 2, [](Atribut& a) { a.setValue(123.5); },
         "K"},
        {"minus sign counts", ATRIBUT_DOUBLE, 5, 2, [](Atribut& a) { a.setValue(-12.5); }, "K"},
        {"no point without fraction", ATRIBUT_DOUBLE, 5, 0, [](Atribut& a) { a.setValue(123.6); },
         "124"},
        {"no grouping", ATRIBUT_DOUBLE, 12, 2, [](Atribut& a) { a.setValue(1234567.891); },
         "1234567.89"},
        {"int fits", ATRIBUT_INT, 3, 0, [](Atribut& a) { a.setValue(999); }, "999"},
        {"negative int fits", ATRIBUT_INT, 3, 0, [](Atribut& a) { a.setValue(-99); }, "-99"},
        {"int too long", ATRIBUT_INT, 3, 0, [](Atribut& a) { a.setValue(1000); }, "K"},
        {"negative int too long", ATRIBUT_INT, 3, 0, [](Atribut& a) { a.setValue(-100); }, "K"},
        {"int on a double", ATRIBUT_DOUBLE, 10, 2, [](Atribut& a) { a.setValue(5); }, "K"},
        {"double on an int", ATRIBUT_INT, 10, 0, [](Atribut& a) { a.setValue(2.5); }, "K"},
        {"date on a text", ATRIBUT_TEXT, 10, 0,
         [](Atribut& a) { a.setValue(wxDateTime(1, wxDateTime::Mar, 2024)); }, "K"},
        {"text on an int is not checked", ATRIBUT_INT, 3, 0,
         [](Atribut& a) { a.setValue(wxString("abc")); }, "abc"},
        {"text of exactly length", ATRIBUT_TEXT, 4, 0,
         [](Atribut& a) { a.setValue(wxString::FromUTF8("žluť")); }, "žluť"},
        {"text one over length", ATRIBUT_TEXT, 4, 0,
         [](Atribut& a) { a.setValue(wxString::FromUTF8("žluťo")); }, "K"},
        {"empty text clears", ATRIBUT_TEXT, 4, 0, [](Atribut& a) { a.setValue(wxString()); }, ""},
        {"date with two-digit day and month", ATRIBUT_DATUM, 10, 0,
         [](Atribut& a) { a.setValue(wxDateTime(5, wxDateTime::Mar, 2024)); }, "05.03.2024"},
    };
    for (const AtributCase& c : cases) {
        // Only date attributes get a format; the others pass an empty one.
        Atribut atribut(c.type, "a", false, c.length, c.fraction,
                        c.type == ATRIBUT_DATUM ? "%d.%m.%Y" : "");
        // Presetting "K" makes a refused value visible, since the earlier text stays.
        atribut.setValue(keep);
        c.set(atribut);
        EXPECT_EQ(atribut.value(), wxString::FromUTF8(c.expected)) << c.what;
    }
}

// An amount holds as many whole digits as the form's schema allows, of either sign; a value
// past them is refused and kept aside for the form to name, until a value fits again.
TEST(TaxRecords, AmountsHoldTheSchemasDigitsAndKeepARefusal) {
    // Unlike the first test, this one runs even when the locale could not be set.
    CzechNumericLocale czech;
    const struct Case {
        const char* what;
        ATRIBUTTYPE type;
        int fraction;
        std::function<void(Atribut&)> set;
        const char* value;
        const char* refused;
    } cases[] = {
        {"fourteen nines", ATRIBUT_DOUBLE, 2, [](Atribut& a) { a.setValue(99999999999999.0); },
         "99999999999999.00", ""},
        {"fourteen nines below zero", ATRIBUT_DOUBLE, 2,
         [](Atribut& a) { a.setValue(-99999999999999.0); }, "-99999999999999.00", ""},
        {"fifteen digits", ATRIBUT_DOUBLE, 2, [](Atribut& a) { a.setValue(1e14); }, "K",
         "100000000000000.00"},
        {"fifteen digits below zero", ATRIBUT_DOUBLE, 2, [](Atribut& a) { a.setValue(-1e14); }, "K",
         "-100000000000000.00"},
        {"fifteen digits read as text", ATRIBUT_DOUBLE, 2,
         [](Atribut& a) { a.setValue(wxString("123456789012345.00")); }, "K", "123456789012345.00"},
        {"leading zeros are no digits", ATRIBUT_DOUBLE, 2,
         [](Atribut& a) { a.setValue(wxString("0012345678901234")); }, "0012345678901234", ""},
        {"whole number of fourteen digits", ATRIBUT_INT, 0,
         [](Atribut& a) { a.setValue(-99999999999999LL); }, "-99999999999999", ""},
        {"whole number of fifteen digits", ATRIBUT_INT, 0,
         [](Atribut& a) { a.setValue(100000000000000LL); }, "K", "100000000000000"},
        {"a fitting value ends the refusal", ATRIBUT_DOUBLE, 2,
         [](Atribut& a) {
             // 1e15 has 16 whole digits and is refused; the 12.0 that follows fits and must clear
             // the refusal.
             a.setValue(1e15);
             a.setValue(12.0);
         },
         "12.00", ""},
        {"clearing ends the refusal", ATRIBUT_DOUBLE, 2,
         [](Atribut& a) {
             // Clearing must drop the refusal as well as the value.
             a.setValue(1e15);
             a.clearValue();
         },
         "", ""},
        {"the wrong type is no refusal", ATRIBUT_DOUBLE, 2, [](Atribut& a) { a.setValue(5); }, "K",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The length the test expects fits 14 digits with room for a sign, point and 2 decimals
        // (14+1+1+2 = 18), or 14 digits and a sign (15) without a fraction.
        Atribut atribut = Atribut::castka(c.type, "castka", false, 14, c.fraction);
        EXPECT_EQ(atribut.length(), c.fraction > 0 ? 18 : 15);
        atribut.setValue(wxString("K"));
        c.set(atribut);
        EXPECT_EQ(atribut.value(), c.value);
        // refused keeps the full text of a value past the digit limit; it is empty when the value
        // fit, was cleared or had the wrong type.
        EXPECT_EQ(atribut.refused(), c.refused);
    }

    Atribut castka = Atribut::castka(ATRIBUT_DOUBLE, "castka", false, 14, 2);
    // A 15-digit amount: the message shows it Czech style, grouped with no-break spaces and with a
    // decimal comma, so -123456789012345.5 reads "-123 456 789 012 345,50".
    castka.setValue(-123456789012345.5);
    const wxString nbsp(wxUniChar(0x00A0));
    EXPECT_EQ(kwCastkaNevejde(castka),
              wxS("částka -123") + nbsp + "456" + nbsp + "789" + nbsp + "012" + nbsp +
                  wxS("345,50 Kč má více číslic, než formulář přijme (nejvýše 14 číslic před "
                      "desetinnou čárkou)."));
    Atribut cele = Atribut::castka(ATRIBUT_INT, "cele", false, 14, 0);
    // The whole-number message has no decimals and omits the phrase about the decimal comma.
    cele.setValue(wxString("123456789012345"));
    EXPECT_EQ(kwCastkaNevejde(cele), wxS("částka 123") + nbsp + "456" + nbsp + "789" + nbsp +
                                         "012" + nbsp +
                                         wxS("345 Kč má více číslic, než formulář přijme "
                                             "(nejvýše 14 číslic)."));

    // The records name the first amount that refused a value; a text that did not fit is
    // none of theirs.
    kwVetaArray vety;
    vety.Add(sampleVeta());
    Veta radek(2, "Veta1", 0, 1);
    kwAtributArray atributy;
    atributy.Add(Atribut::castka(ATRIBUT_DOUBLE, "obrat23", false, 14, 2));
    atributy.Add(Atribut::castka(ATRIBUT_DOUBLE, "dan23", false, 14, 2));
    radek.setAtributy(atributy);
    vety.Add(radek);
    // "BB" is one character over the length-1 text and is kept as refused, yet
    // kwFindOdmitnutaCastka reports only amounts, so it finds nothing.
    vety[0].setAtributValue("dapdph_forma", wxString("BB"));
    EXPECT_EQ(vety[0].atributRefused("dapdph_forma"), "BB");
    EXPECT_FALSE(kwFindOdmitnutaCastka(vety));
    // 1e16 has 17 whole digits, past the 14 allowed.
    vety[1].setAtributValue("dan23", 1e16);
    const auto odmitnuta = kwFindOdmitnutaCastka(vety);
    ASSERT_TRUE(odmitnuta);
    // veta is the index in vety, so 1 is the second record.
    EXPECT_EQ(odmitnuta->veta, 1u);
    EXPECT_EQ(odmitnuta->atribut.name(), "dan23");
    EXPECT_EQ(odmitnuta->atribut.refused(), "10000000000000000.00");
}

TEST(TaxRecords, ValuesReadBackByType) {
    CzechNumericLocale czech;
    Atribut castka(ATRIBUT_DOUBLE, "castka", false, 12, 2, "");
    castka.setValue(wxString("12.75"));
    EXPECT_DOUBLE_EQ(castka.valueDouble(), 12.75);
    // Reading a double attribute as an int gives 0, not the truncated amount.
    EXPECT_EQ(castka.valueInt(), 0);
    castka.setValue(wxString("x1"));
    // An unparsable text reads as 0.0.
    EXPECT_DOUBLE_EQ(castka.valueDouble(), 0.0);

    Atribut cislo(ATRIBUT_INT, "cislo", false, 6, 0, "");
    // Surrounding space and trailing junk are tolerated: the leading number -42 is taken.
    cislo.setValue(wxString(" -42x"));
    EXPECT_EQ(cislo.valueInt(), -42);
    cislo.setValue(wxString("abc"));
    EXPECT_EQ(cislo.valueInt(), 0);

    Atribut text(ATRIBUT_TEXT, "text", false, 6, 0, "");
    text.setValue(wxString("12.5"));
    // A text attribute gives 0.0 even when its text looks numeric.
    EXPECT_DOUBLE_EQ(text.valueDouble(), 0.0);

    // Length 11 lets "29.02.2024 " fit, so the invalid result below comes from parsing, not from a
    // length refusal.
    Atribut datum(ATRIBUT_DATUM, "datum", false, 11, 0, "%d.%m.%Y");
    const wxDateTime den(29, wxDateTime::Feb, 2024);
    datum.setValue(den);
    EXPECT_TRUE(datum.valueDatum().IsValid());
    EXPECT_TRUE(datum.valueDatum().IsSameDate(den));
    datum.setValue(wxString("29.02.2024 "));
    EXPECT_FALSE(datum.valueDatum().IsValid());
    // Only the attribute's own format is parsed; an ISO date is invalid.
    datum.setValue(wxString("2024-02-29"));
    EXPECT_FALSE(datum.valueDatum().IsValid());
}

// Prints and lists show an amount the Czech way while the record keeps the filing's text.
TEST(TaxRecords, AmountsShowInTheCzechFormOtherValuesAsStored) {
    CzechNumericLocale czech;
    const wxString nbsp(wxUniChar(0x00A0));
    const struct Case {
        ATRIBUTTYPE type;
        const char* stored;
        wxString shown;
    } cases[] = {
        {ATRIBUT_DOUBLE, "10500.00", "10" + nbsp + wxS("500,00")},
        {ATRIBUT_DOUBLE, "-1234567.5", "-1" + nbsp + "234" + nbsp + wxS("567,50")},
        {ATRIBUT_DOUBLE, "840.00", wxS("840,00")},
        {ATRIBUT_DOUBLE, "", wxString()},
        {ATRIBUT_DOUBLE, "x1", wxS("x1")},
        {ATRIBUT_INT, "10500", wxS("10500")},
        {ATRIBUT_TEXT, "FV2024/0001", wxS("FV2024/0001")},
        {ATRIBUT_DATUM, "05.03.2024", wxS("05.03.2024")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Length 20 is long enough that no case is refused.
        Atribut atribut(c.type, "a", false, 20, c.type == ATRIBUT_DOUBLE ? 2 : 0,
                        c.type == ATRIBUT_DATUM ? "%d.%m.%Y" : "");
        atribut.setValue(wxString(c.stored));
        // Only doubles are regrouped; unparsable "x1", ints and texts are shown exactly as stored.
        EXPECT_EQ(atribut.shownValue(), c.shown);
        EXPECT_EQ(atribut.value(), c.stored);
    }
    Veta veta = sampleVeta();
    veta.setAtributValue("obrat", 4000.0);
    EXPECT_EQ(veta.atributShown("obrat"), "4" + nbsp + wxS("000,00"));
    EXPECT_EQ(veta.atributValue("obrat"), "4000.00");
    // An unknown attribute name shows as empty.
    EXPECT_EQ(veta.atributShown("neni"), wxString());
}

TEST(TaxRecords, RecordFindsByNameAndCopiesDeeply) {
    Veta veta = sampleVeta();
    veta.setAtributValue("c_okec", 62010);
    // Setting an unknown name changes nothing and reads back empty or 0.
    veta.setAtributValue("neni", wxString("x"));
    EXPECT_EQ(veta.atributValueInt("c_okec"), 62010);
    EXPECT_EQ(veta.atributValue("neni"), "");
    EXPECT_EQ(veta.atributValueInt("neni"), 0);
    EXPECT_FALSE(veta.atributValueDatum("neni").IsValid());

    // The copy owns its own attributes: changing it leaves the original's 62010.
    Veta copy = veta;
    copy.setAtributValue("c_okec", 1);
    EXPECT_EQ(veta.atributValueInt("c_okec"), 62010);
    EXPECT_EQ(copy.atributValueInt("c_okec"), 1);

    // clearData empties values but keeps the attribute list, and with nothing filled isForXml
    // turns false.
    copy.clearData();
    EXPECT_FALSE(copy.isForXml());
    EXPECT_TRUE(veta.isForXml());
    EXPECT_EQ(copy.atributy().GetCount(), veta.atributy().GetCount());
}

// A record written into a filing and read back from the saved file gives the same values,
// with "." in numbers under the Czech locale and texts escaped as XML requires.
TEST(TaxRecords, XmlRoundTrip) {
    CzechNumericLocale czech;
    ASSERT_TRUE(czech.active());
    Veta veta = sampleVeta();
    veta.setAtributValue("dapdph_forma", wxString("B"));
    veta.setAtributValue("obrat", 1234.5);
    veta.setAtributValue("d_poddp", wxDateTime(7, wxDateTime::Apr, 2025));
    veta.setAtributValue("zdobd_od", wxString::FromUTF8("Novák & syn <\"Čáp\"> 'x'"));

    wxXmlDocument doc;
    // The document owns the root after SetRoot, and a node built with a parent is added to that
    // parent, so none of these nodes is deleted by hand.
    auto* root = new wxXmlNode(wxXML_ELEMENT_NODE, "Pisemnost");
    doc.SetRoot(root);
    auto* dph = new wxXmlNode(root, wxXML_ELEMENT_NODE, "DPHDP3");
    // AddChild takes ownership of the node createXmlNode returns.
    dph->AddChild(veta.createXmlNode());
    wxStringOutputStream out;
    ASSERT_TRUE(doc.Save(out));
    const wxString xml = out.GetString();

    // Only the filled attributes, in schema order.
    EXPECT_NE(
        xml.Find("<VetaD dapdph_forma=\"B\" obrat=\"1234.50\" d_poddp=\"07.04.2025\" zdobd_od="),
        wxNOT_FOUND)
        << xml;
    EXPECT_EQ(xml.Find("prazdny"), wxNOT_FOUND);
    EXPECT_NE(xml.Find("&amp;"), wxNOT_FOUND) << xml;
    EXPECT_NE(xml.Find("&lt;"), wxNOT_FOUND) << xml;
    EXPECT_NE(xml.Find("&quot;"), wxNOT_FOUND) << xml;

    wxXmlDocument back;
    wxStringInputStream in(xml);
    ASSERT_TRUE(back.Load(in));
    // Root Pisemnost, its child DPHDP3, then that child's first child, the VetaD record.
    const wxXmlNode* node = back.GetRoot()->GetChildren()->GetChildren();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->GetName(), "VetaD");

    Veta read = sampleVeta();
    // A stale value set before reading shows whether readXmlNode clears first.
    read.setAtributValue("prazdny0", wxString("stale"));
    read.readXmlNode(*node);
    EXPECT_EQ(read.atributValue("prazdny0"), "") << "reading starts from cleared values";
    EXPECT_EQ(read.atributValue("dapdph_forma"), "B");
    EXPECT_DOUBLE_EQ(read.atributValueDouble("obrat"), 1234.5);
    EXPECT_TRUE(read.atributValueDatum("d_poddp").IsSameDate(wxDateTime(7, wxDateTime::Apr, 2025)));
    // The escaped ampersand, angle brackets and quotes come back as the original text.
    EXPECT_EQ(read.atributValue("zdobd_od"), wxString::FromUTF8("Novák & syn <\"Čáp\"> 'x'"));
}

// A saved file whose value breaks the length keeps it out instead of truncating it.
TEST(TaxRecords, XmlReadRefusesTooLongValue) {
    wxXmlNode node(wxXML_ELEMENT_NODE, "VetaD");
    node.AddAttribute("dapdph_forma", "BB");
    // "1234567" has 7 chars, one past c_okec's length 6; "BB" is likewise past dapdph_forma's
    // length 1.
    node.AddAttribute("c_okec", "1234567");
    // A name with no attribute in the record sits in the same node; reading still fills nothing.
    node.AddAttribute("neznamy", "1");
    Veta veta = sampleVeta();
    veta.readXmlNode(node);
    EXPECT_EQ(veta.atributValue("dapdph_forma"), "");
    EXPECT_EQ(veta.atributValue("c_okec"), "");
    // With both values refused nothing is filled, so the record is not for XML.
    EXPECT_FALSE(veta.isForXml());
    // The refused text stays known, so a form can name it rather than show the line empty.
    EXPECT_EQ(veta.atributRefused("c_okec"), "1234567");
}
