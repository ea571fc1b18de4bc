// Words on the document prints (invoices from the built-in layouts and the default
// templates, a receivable, a cash voucher): texts whose words fit their boxes print
// as their references, line for line and place for place.
#include "gui/prints/DokladPrintFixture.h"

#include "gui/prints/FakturaNeplatcePrint.h"
#include "gui/prints/FakturaPlatcePrint.h"
#include "gui/prints/FakturaXmlPrint.h"
#include "gui/prints/PokladniDokladPrint.h"
#include "gui/prints/ZavpohPrint.h"
#include "gui/template/kwDefaultTemplates.h"
#include "print/DocumentPrintout.h"

#include <functional>
#include <memory>
#include <vector>

namespace {

class DocumentWordsTest : public DokladPrintFixture {
protected:
    // The default template the program builds, written where a user keeps one.
    wxString builtTemplate(bool platce) {
        const wxString path =
            printTestDir() + (platce ? "/vychozi-platce.xml" : "/vychozi-neplatce.xml");
        EXPECT_TRUE((platce ? kwDefaultTemplates::platce() : kwDefaultTemplates::neplatce())
                        .saveToXml(path));
        return path;
    }

    void addPolozka(int id, int fakturaid, int zavpohid, const wxString& popis, double pocet,
                    double cenamj) {
        const double zaklad = pocet * cenamj;
        ASSERT_TRUE(
            model->addFaPolozka(FaPolozka(id, popis, "ks", pocet, cenamj, sazba21, zaklad * 0.21,
                                          zaklad * 1.21, true, fakturaid, zavpohid, -1, false)));
    }

    // What the print draws, on a context measuring as the screen does and on one 8 %
    // wider, as a print reference describes it.
    static wxString drawn(const DocumentPrint& print) {
        wxString record;
        for (double wider : {1.0, 1.08}) {
            std::unique_ptr<DocumentPrintout> printout = printoutOf(print);
            record << "drawn " << wxString::FromCDouble(wider, 2) << " times as wide\n"
                   << describePages(recordPrintout(*printout, wider));
        }
        return record;
    }
};

} // namespace

// Descriptions that wrap at their blanks, Czech letters, "&", amounts of thousands and a
// counterparty of several words: every line, place and width as when the references were
// made.
TEST_F(DocumentWordsTest, TextsWhoseWordsFitPrintAsTheirReferences) {
    Kontakt kontakt = model->getKontakt(KONTAKT);
    kontakt.setJmeno(wxS("Odběr & syn, stavební a obchodní společnost s.r.o."));
    ASSERT_TRUE(model->editKontakt(kontakt));
    const wxString dlouhy = wxS("Šroubky & matky M8 do betonu, balení po stu kusech pro stavbu "
                                "rodinného domu v Dolních Břežanech, dodáno na stavbu");
    const Faktura platce = faktura(1, true, true);
    ASSERT_TRUE(model->addFaktura(platce, false));
    addPolozka(101, 1, -1, dlouhy, 12, 1234.5);
    addPolozka(102, 1, -1, wxS("Oprava střechy"), 1, 999999.99);
    const Faktura neplatce = faktura(2, true, false);
    ASSERT_TRUE(model->addFaktura(neplatce, false));
    addPolozka(201, 2, -1, dlouhy, 3, 250);
    addPolozka(202, 2, -1, wxS("Doprava"), 1, 300);
    const ZavPoh pohledavka = zavpoh(1, false, true);
    ASSERT_TRUE(model->addZavPoh(pohledavka, false));
    addPolozka(301, -1, 1, dlouhy, 2, 100);
    const Denik hotove(1, wxDateTime(10, wxDateTime::May, 2026), "PP0001",
                       wxS("Tržba za opravu střechy a dodávku materiálu podle objednávky "
                           "č. 2026/15 ze dne 3. 5. 2026"),
                       12500.0, 0, 1.0, "", 1, model->getPredkontaceIdByZkratka("P001"), POKLADNA,
                       -1, -1, KONTAKT, 2026, 0);
    ASSERT_TRUE(model->addDenik(hotove));

    const std::vector<std::pair<const char*, std::function<std::unique_ptr<DocumentPrint>()>>>
        prints{
            {"doklad-faktura-platce",
             [&] { return std::make_unique<FakturaPlatcePrint>(nullptr, platce); }},
            {"doklad-faktura-neplatce",
             [&] { return std::make_unique<FakturaNeplatcePrint>(nullptr, neplatce); }},
            {"doklad-sablona-platce",
             [&] {
                 return std::make_unique<FakturaXmlPrint>(nullptr, platce, builtTemplate(true));
             }},
            {"doklad-sablona-neplatce",
             [&] {
                 return std::make_unique<FakturaXmlPrint>(nullptr, neplatce, builtTemplate(false));
             }},
            {"doklad-pohledavka",
             [&] { return std::make_unique<ZavpohPrint>(nullptr, pohledavka); }},
            {"doklad-pokladni",
             [&] { return std::make_unique<PokladniDokladPrint>(nullptr, hotove); }},
        };
    for (const auto& [name, make] : prints) {
        SCOPED_TRACE(name);
        const std::unique_ptr<DocumentPrint> print = make();
        ASSERT_NE(print->document(), nullptr);
        const wxString record = drawn(*print);
        EXPECT_TRUE(record.Contains(wxS("Šroubky & matky M8")) || record.Contains(wxS("Tržba")));
        expectAsPrintRef(name, record);
    }
}
