// The program's locale: Czech number and date forms and the toolkit's own texts
// (stock buttons, wizard buttons, message captions) from its Czech catalog.
#include "support/TestSupport.h"

#include "rodoApp.h"

#include <wx/intl.h>
#include <wx/stockitem.h>

#include <memory>

TEST(CzechLocale, ToolkitTextsAreCzech) {
    std::unique_ptr<wxLocale> locale(rodoApp::createCzechLocale());
    ASSERT_TRUE(locale->IsOk());
    EXPECT_TRUE(locale->IsLoaded("wxstd-3.2") || locale->IsLoaded("wxstd"))
        << "the toolkit's Czech catalog (Debian wx3.2-i18n) is not installed or not found";
    EXPECT_EQ(wxGetStockLabel(wxID_CANCEL, wxSTOCK_NOFLAGS), "Storno");
    EXPECT_EQ(wxGetStockLabel(wxID_HELP, wxSTOCK_NOFLAGS), wxS("Nápověda"));
    EXPECT_EQ(wxGetTranslation("< &Back"), wxS("< &Zpět"));
    // The caption of logged errors ("rodo Error").
    EXPECT_NE(wxGetTranslation("%s Error"), "%s Error");
}
