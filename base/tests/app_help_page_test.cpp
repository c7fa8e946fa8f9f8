// The help page that a program's help file name leads to: the page of its language beside the
// program folder, a look's own help file at its section of the program's page, and the page's
// URI with the characters a path may hold encoded.
#include <gtest/gtest.h>

#include "base/app/help_page.h"

namespace {

TEST(HelpPage, AProgramsHelpFileLeadsToItsPageInTheLanguage) {
  struct Case {
    const char* helpFile;
    dw::Language language;
    const char* page;
    const char* fragment;
  };
  const Case cases[] = {
      {"/opt/dw/bin/Ravid.chm", dw::Language::English, "/opt/dw/share/help/en/drainwright/ravid.html", ""},
      {"/opt/dw/bin/Ravid.chm", dw::Language::Japanese, "/opt/dw/share/help/ja/drainwright/ravid.html", ""},
      {"/opt/dw/bin/Dwlayouter.chm", dw::Language::English, "/opt/dw/share/help/en/drainwright/dwlayouter.html", ""},
      {"/opt/dw/bin/DrainWrightClassic.chm", dw::Language::Japanese,
       "/opt/dw/share/help/ja/drainwright/drainwright.html", "classic"},
      // A file named only for its look is no look of another page.
      {"/opt/dw/bin/Classic.chm", dw::Language::English, "/opt/dw/share/help/en/drainwright/classic.html", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.helpFile);
    const dw::HelpPage page = dw::HelpPageFor(c.helpFile, c.language);
    EXPECT_EQ(page.file, std::filesystem::path(c.page));
    EXPECT_EQ(page.fragment, c.fragment);
  }
}

TEST(HelpPage, TheUriEncodesWhatAPathMayHold) {
  dw::HelpPage page{"/home/a b/100%/設計.html", "classic"};
  EXPECT_EQ(page.Uri(), "file:///home/a%20b/100%25/%E8%A8%AD%E8%A8%88.html#classic");
  page.fragment.clear();
  EXPECT_EQ(page.Uri(), "file:///home/a%20b/100%25/%E8%A8%AD%E8%A8%88.html");
}

}  // namespace
