// The XML files the program reads, hostile ones among them: nested far deeper than any real
// file, or larger than any, they are refused by every reader before the parser builds a tree.
#include "support/SchemaCheck.h"
#include "support/TestSupport.h"

#include "kwXmlFile.h"
#include "model/CodeListRecords.h"
#include "model/Dphdp3.h"
#include "model/Dphkh1.h"
#include "model/Dphshv.h"
#include "model/kwUlozenaPisemnost.h"
#include "print/Document.h"

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/stopwatch.h>
#include <wx/xml/xml.h>

#include <cstring>
#include <functional>
#include <string>

namespace {

int depthOf(const std::string& xml) { return kwXmlFile::depth(xml.data(), xml.size()); }

// Elements nested levels deep inside the given opening and closing text.
std::string nested(const std::string& before, int levels, const std::string& after) {
    std::string xml = before;
    xml.reserve(before.size() + after.size() + static_cast<size_t>(levels) * 7);
    for (int i = 0; i < levels; ++i)
        xml += "<a>";
    for (int i = 0; i < levels; ++i)
        xml += "</a>";
    return xml + after;
}

wxString write(const wxString& path, const std::string& content) {
    wxFFile file(path, "wb");
    EXPECT_TRUE(file.IsOpened()) << path;
    EXPECT_TRUE(file.Write(content.data(), content.size()) == content.size());
    return path;
}

const int HOSTILE = 150000;

} // namespace

TEST(kwXmlFile, DepthCountsElementsOnly) {
    struct Case {
        const char* xml;
        int depth;
    };
    const Case cases[] = {
        {"", 0},
        {"<a/>", 1},
        {"<?xml version=\"1.0\"?><a><b/><c><d/></c></a>", 3},
        // Markup inside comments, sections, declarations and quoted values is no element.
        {"<a><!-- <b><c><d> --></a>", 1},
        {"<a><![CDATA[<b><c>]]></a>", 1},
        {"<!DOCTYPE a [<!ELEMENT a ANY>]><a/>", 1},
        {"<a x=\"<b>\" y='>'><c/></a>", 2},
        {"<a><b></b><b></b></a>", 2},
        // A file cut short still counts what it opened.
        {"<a><b><c", 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(depthOf(c.xml), c.depth) << c.xml;
    // Counting stops soon after the limit: the hostile file costs no more than its bytes.
    EXPECT_EQ(depthOf(nested("", HOSTILE, "")), kwXmlFile::MAX_DEPTH + 1);
}

// The toolkit gathers a text node piece by piece, copying it whole for each piece, so the
// longest text that makes a node is what counts; whitespace alone makes none.
TEST(kwXmlFile, TextLengthCountsWhatMakesATextNode) {
    struct Case {
        const char* xml;
        size_t text;
    };
    const Case cases[] = {
        {"<a>abc</a>", 3},
        {"<a>  \n\t </a>", 0},
        {"<a> x </a><b>yy</b>", 3},
        {"<a>ab<!-- a comment -->cde</a>", 3},
        {"<a x=\"a long value\">b</a>", 1},
        {"<a><![CDATA[12345]]></a>", 5},
        // A section makes its node whatever it holds.
        {"<a><![CDATA[ ]]></a>", 1},
        {"<a/>xyz", 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kwXmlFile::shape(c.xml, std::strlen(c.xml)).longestText, c.text) << c.xml;

    // A code list is refused for it as a template is.
    const std::string lines = "a" + std::string(kwXmlFile::MAX_TEXT, '\n');
    const wxString path =
        write(testDataDir() + "/text.xml", "<Ciselnik><R a=\"1\">" + lines + "</R></Ciselnik>");
    wxXmlDocument document;
    EXPECT_FALSE(kwXmlFile::load(path, document));
    write(path, "<Ciselnik><R a=\"1\">" + lines.substr(0, kwXmlFile::MAX_TEXT) + "</R></Ciselnik>");
    EXPECT_TRUE(kwXmlFile::load(path, document));
    wxRemoveFile(path);
}

// What the program writes is measured as the reader measures it: a text's bytes in the file
// the writer makes, references and all, so that a text at the limit is read again and one
// byte more is refused, whatever characters it holds.
TEST(kwXmlFile, TextBytesAreWhatTheReaderCountsOfTheWrittenText) {
    using Place = kwXmlFile::Place;
    struct Case {
        const wchar_t* text;
        size_t content, attribute;
    };
    const Case cases[] = {
        {L"", 0, 0},
        {L"abc", 3, 3},
        {L"   ", 0, 3},          // whitespace alone makes no text node
        {L"\u0159\u017e", 4, 4}, // "řž": two bytes each
        {L"&", 5, 5},
        {L"<", 4, 4},
        {L">", 4, 4},
        {L"\"", 1, 6},
        {L"'", 1, 1},
        {L"a\nb", 3, 7}, // a line feed is kept in a text, a reference in a value
        {L"\U0001F600", 4, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kwXmlFile::textBytes(c.text), c.content) << wxString(c.text).utf8_string();
        EXPECT_EQ(kwXmlFile::textBytes(c.text, Place::Attribute), c.attribute)
            << wxString(c.text).utf8_string();
    }

    // Texts of 4 kB made of each kind of character, at the limit and one byte past, in a
    // file the writer makes: the reader takes the one and refuses the other.
    const wxString path = testDataDir() + "/bytes.xml";
    for (const wxString& unit :
         {wxString("a"), wxString(L"\u0159"), wxString("&"), wxString("<"), wxString("&<x")}) {
        const size_t cost = kwXmlFile::textBytes(unit);
        wxString text;
        for (size_t i = 0; i < kwXmlFile::MAX_TEXT / cost; ++i)
            text += unit;
        text += wxString('x', kwXmlFile::MAX_TEXT % cost);
        ASSERT_EQ(kwXmlFile::textBytes(text), kwXmlFile::MAX_TEXT) << unit.utf8_string();
        for (const wxString& value : {text, text + "x"}) {
            wxXmlDocument document;
            auto* root = new wxXmlNode(wxXML_ELEMENT_NODE, "rodoDocument");
            auto* node = new wxXmlNode(root, wxXML_ELEMENT_NODE, "Value");
            node->AddChild(new wxXmlNode(wxXML_TEXT_NODE, wxString(), value));
            root->AddAttribute("Value", value);
            document.SetRoot(root);
            ASSERT_TRUE(kwXmlFile::save(document, path));
            const std::string written = kwXmlFile::toString(document).utf8_string();
            const kwXmlFile::Shape shape = kwXmlFile::shape(written.data(), written.size());
            EXPECT_EQ(shape.longestText, kwXmlFile::textBytes(value));
            wxXmlDocument read;
            EXPECT_EQ(kwXmlFile::load(path, read), value == text) << unit.utf8_string();
            if (value == text) {
                EXPECT_EQ(read.GetRoot()->GetChildren()->GetNodeContent(), value);
                EXPECT_EQ(read.GetRoot()->GetAttribute("Value"), value);
            }
        }
    }
    wxRemoveFile(path);
}

// A file nested 150,000 deep, of every kind the program reads, is refused at once; a real
// file of each kind still reads.
TEST(kwXmlFile, DeepFileOfEveryKindIsRefused) {
    const wxString folder = testDataDir();
    struct Reader {
        const char* name;
        std::string before;
        std::string after;
        std::function<bool(const wxString&)> read;
    };
    const std::string pisemnost = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Pisemnost>";
    const Reader readers[] = {
        {"template", "<rodoDocument><Margins/><Header/><Footer/><Style/><Elements>",
         "</Elements></rodoDocument>",
         [](const wxString& path) { return Document().readFromXml(path); }},
        {"code list", "<Ciselnik><R c_ufo=\"451\" nazu_ufo=\"FÚ\"/>", "</Ciselnik>",
         [](const wxString&) {
             kwUfoArray rows;
             wxString problem;
             const bool read = kwCiselniky::readUfo(rows, &problem);
             // The user is told which file it is.
             EXPECT_TRUE(read || problem.Contains(kwCiselniky::path(kwCiselniky::UFO))) << problem;
             return read;
         }},
        {"control statement", pisemnost + "<DPHKH1><VetaD rok=\"2024\"/>", "</DPHKH1></Pisemnost>",
         [](const wxString& path) {
             return Dphkh1().readFromXml(path) &&
                    kwUlozenaPisemnost::isReadable(path, kwUlozenaPisemnost::KONTROLNI_HLASENI);
         }},
        {"VAT return", pisemnost + "<DPHDP3><VetaD rok=\"2024\"/>", "</DPHDP3></Pisemnost>",
         [](const wxString& path) {
             return Dphdp3().readFromXml(path) &&
                    kwUlozenaPisemnost::isReadable(path, kwUlozenaPisemnost::PRIZNANI_DPH);
         }},
        {"EC sales list", pisemnost + "<DPHSHV><VetaD rok=\"2024\"/>", "</DPHSHV></Pisemnost>",
         [](const wxString& path) {
             return Dphshv().readFromXml(path) &&
                    kwUlozenaPisemnost::isReadable(path, kwUlozenaPisemnost::SOUHRNNE_HLASENI);
         }},
    };
    for (const Reader& r : readers) {
        SCOPED_TRACE(r.name);
        const wxString path = wxString(r.name) == "code list"
                                  ? kwCiselniky::path(kwCiselniky::UFO)
                                  : folder + "/" + wxString(r.name).BeforeFirst(' ') + ".xml";
        // A sound file: the same nesting a real one has.
        write(path, r.before + r.after);
        EXPECT_TRUE(r.read(path));
        // The same file with a hostile element inside.
        write(path, nested(r.before, HOSTILE, r.after));
        wxStopWatch watch;
        EXPECT_FALSE(r.read(path));
        EXPECT_LT(watch.Time(), 5000);
        wxRemoveFile(path);
    }
    // XML held in memory, as the filings read their own text back.
    Dphkh1 kh;
    EXPECT_FALSE(kh.readFromString(wxString::FromUTF8(
        nested(pisemnost + "<DPHKH1>", HOSTILE, "</DPHKH1></Pisemnost>").c_str())));
}

// A file larger than any real one, or one holding a construct longer than any real one, is
// refused before it is parsed, at once; one of a real size and shape reads.
TEST(kwXmlFile, OversizedFileOrConstructIsRefused) {
    const wxString path = testDataDir() + "/velky.xml";
    wxXmlDocument document;
    // A real list's rows, then padding up to the largest size taken.
    std::string xml = "<Ciselnik>";
    for (int i = 0; i < 10000; ++i)
        xml += "<R c_ufo=\"451\" nazu_ufo=\"Finanční úřad\"/>\n";
    const std::string end = "</Ciselnik>";
    xml.append(static_cast<size_t>(kwXmlFile::MAX_BYTES) - xml.size() - end.size(), ' ');
    write(path, xml + end);
    wxStopWatch watch;
    EXPECT_TRUE(kwXmlFile::load(path, document));
    ASSERT_NE(document.GetRoot(), nullptr);
    EXPECT_EQ(document.GetRoot()->GetName(), "Ciselnik");
    xml += ' ';
    write(path, xml + end);
    EXPECT_FALSE(kwXmlFile::load(path, document));
    // One comment, attribute or section of many megabytes.
    const std::string big(8 * 1024 * 1024, 'x');
    for (const std::string& xml :
         {"<Ciselnik><!--" + big + "--></Ciselnik>", "<Ciselnik><R a=\"" + big + "\"/></Ciselnik>",
          "<Ciselnik><![CDATA[" + big + "]]></Ciselnik>"}) {
        write(path, xml);
        EXPECT_FALSE(kwXmlFile::load(path, document));
    }
    EXPECT_LT(watch.Time(), 60000);
    // The longest construct taken still reads.
    const std::string comment =
        "<Ciselnik><!--" + std::string(kwXmlFile::MAX_MARKUP - 7, 'x') + "--></Ciselnik>";
    write(path, comment);
    EXPECT_TRUE(kwXmlFile::load(path, document));
    wxRemoveFile(path);
}

// What XML cannot carry (NUL, the control characters but TAB, LF and CR, U+FFFE, U+FFFF, a
// lone surrogate) never reaches a written file: each becomes a blank, in attributes, texts
// and sections alike, so the file stays well-formed; TAB and line ends stay.
TEST(kwXmlFile, CharactersXmlCannotCarryAreWrittenAsBlanks) {
    const unsigned int forbidden[] = {0x0, 0x1, 0x8, 0xB, 0xC, 0xE, 0x1F, 0xD800, 0xFFFE, 0xFFFF};
    for (unsigned int code : forbidden) {
        SCOPED_TRACE(code);
        wxString text = wxS("Firma");
        text += wxUniChar(code);
        text += wxS("skrytý");
        wxXmlDocument document;
        auto* root = new wxXmlNode(wxXML_ELEMENT_NODE, "Pisemnost");
        document.SetRoot(root);
        auto* veta = new wxXmlNode(root, wxXML_ELEMENT_NODE, "VetaP");
        veta->AddAttribute("jmeno", text);
        new wxXmlNode(veta, wxXML_TEXT_NODE, wxEmptyString, text + wxS("\tdál\n"));
        auto* data = new wxXmlNode(root, wxXML_ELEMENT_NODE, "Data");
        new wxXmlNode(data, wxXML_CDATA_SECTION_NODE, wxEmptyString, text);

        const wxString path = wxFileName::CreateTempFileName("rodo-xml");
        ASSERT_TRUE(kwXmlFile::save(document, path));
        EXPECT_TRUE(wellFormed(path));
        wxXmlDocument back;
        ASSERT_TRUE(kwXmlFile::load(path, back));
        // A node made with its parent comes first among the parent's children.
        const wxXmlNode* first = back.GetRoot()->GetChildren();
        ASSERT_EQ(first->GetName(), "Data");
        EXPECT_EQ(first->GetNodeContent(), wxS("Firma skrytý"));
        const wxXmlNode* p = first->GetNext();
        EXPECT_EQ(p->GetAttribute("jmeno"), wxS("Firma skrytý"));
        EXPECT_EQ(p->GetNodeContent(), wxS("Firma skrytý\tdál\n"));
        // The document given is left as it was.
        EXPECT_EQ(veta->GetAttribute("jmeno"), text);
        // The text written for the saved filings is the same.
        wxXmlDocument fromText;
        ASSERT_TRUE(kwXmlFile::loadString(kwXmlFile::toString(document), fromText));
        EXPECT_EQ(fromText.GetRoot()->GetChildren()->GetNext()->GetAttribute("jmeno"),
                  wxS("Firma skrytý"));
        wxRemoveFile(path);
    }
}

// The noncharacters XML carries (U+FDD0 to U+FDEF and the last two of each plane past the
// first) are written as they stand and read back, so that a filing or a template holds a
// text stored before the text fields refused them as it always has.
TEST(kwXmlFile, NoncharactersXmlCarriesAreWrittenAsTheyStand) {
    for (unsigned int code : {0xFDD0u, 0xFDEFu, 0x1FFFEu, 0x10FFFFu}) {
        SCOPED_TRACE(code);
        wxString text = wxS("Firma");
        text += wxUniChar(code);
        text += wxS(" x");
        wxXmlDocument document;
        auto* root = new wxXmlNode(wxXML_ELEMENT_NODE, "Pisemnost");
        document.SetRoot(root);
        auto* veta = new wxXmlNode(root, wxXML_ELEMENT_NODE, "VetaP");
        veta->AddAttribute("jmeno", text);
        new wxXmlNode(veta, wxXML_TEXT_NODE, wxEmptyString, text);

        wxXmlDocument back;
        ASSERT_TRUE(kwXmlFile::loadString(kwXmlFile::toString(document), back));
        const wxXmlNode* p = back.GetRoot()->GetChildren();
        EXPECT_EQ(p->GetAttribute("jmeno"), text);
        EXPECT_EQ(p->GetNodeContent(), text);
    }
}
