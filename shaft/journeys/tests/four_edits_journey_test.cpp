// dwshaft on a copy of the shipped manhole catalogue, in both languages (the Japanese run in a
// folder and file of Japanese names): four edits one after another, typed at a person's pace
// into the cells of existing rows (a code, a vertical size, a code and a vertical size again, so
// that the editor moves between the locked columns and the others), then a row added through
// Edit > Insert Row and typed into, and a letter typed into a number cell, which a message
// answers and the edit goes on without it. The title marks the unsaved changes until Ctrl+S;
// xmllint reads every value back from the saved file as it was typed.
#include <cmath>

#include "test_support/catalogue_edits_journey.h"

namespace shaft_four_edits_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
namespace fs = std::filesystem;

// The cells to the right of a row's input order.
constexpr int kCode = 1, kVerticalSize = 3, kWidth = 4;

TEST(ShaftFourEditsJourney, EditsOneAfterAnotherAreSavedAsTyped) {
  for (Journey::Language language : {Journey::English, Journey::Japanese}) {
    const bool en = language == Journey::English;
    SCOPED_TRACE(en ? "en" : "ja");
    const fs::path work = fs::path(DW_TEST_OUT) / (en ? "edits_en" : "edits_ja") / (en ? "catalogues" : "マンホール台帳");
    fs::remove_all(work.parent_path());
    fs::create_directories(work);
    const fs::path file = work / (en ? "standard.hxm" : "標準.hxm");
    fs::copy_file(fs::path(DW_SOURCE_DIR) / "support/standard.hxm", file);
    const auto before = fs::last_write_time(file);
    {
      Journey j("dwshaft", {file.string()}, language, en ? "edits_en" : "edits_ja");
      const ShownWindow main = j.WaitForMainWindow(120s);
      ASSERT_TRUE(main) << j.WindowTitles() << j.Stderr();
      EXPECT_EQ(dw::test::WaitForModifiedMark(j, main, false, 1s).find('*'), std::string::npos) << j.WindowTitles();

      // Four edits in existing rows, each in another column from the one before.
      dw::test::TypeIntoCatalogueCell(j, main, 1, kCode, "XYZ");
      EXPECT_NE(dw::test::WaitForModifiedMark(j, main, true).find("* - dwshaft"), std::string::npos) << j.WindowTitles();
      dw::test::TypeIntoCatalogueCell(j, main, 0, kVerticalSize, "0.95");
      dw::test::TypeIntoCatalogueCell(j, main, 2, kCode, "PQR");
      dw::test::TypeIntoCatalogueCell(j, main, 2, kVerticalSize, "1.35");
      j.Screenshot("four_edits");

      // A row inserted before the third through the Edit menu, then typed into.
      dw::test::GoToCatalogueCell(j, main, 2, 0);
      j.Keys("alt+e");
      j.Keys("i");
      dw::test::TypeIntoCatalogueCell(j, main, 2, kCode, "ABC");
      dw::test::TypeIntoCatalogueCell(j, main, 2, kVerticalSize, "2.25");
      j.Screenshot("added_row");

      // A letter in a number cell: a message names the cell and the letter; once it is answered
      // the edit goes on with what was typed before it.
      dw::test::GoToCatalogueCell(j, main, 0, kWidth);
      j.Type("1.1");
      j.Type("x");
      const std::string text = dw::test::AnswerBox(j, main, "Return");
      EXPECT_NE(text.find(en ? "is not a number" : "数値ではありません"), std::string::npos) << text;
      EXPECT_NE(text.find(en ? "Line 1" : "1 行目"), std::string::npos) << text;
      EXPECT_NE(text.find(en ? "Width" : "横寸法"), std::string::npos) << text;
      EXPECT_NE(text.find(en ? "\"x\"" : "「x」"), std::string::npos) << text;
      j.Focus(main);
      j.Type("5");
      j.Keys("Return");
      j.Screenshot("letter_refused");
      EXPECT_EQ(1u, j.Windows().size()) << j.WindowTitles();

      j.Focus(main);
      j.Keys("ctrl+s");
      ASSERT_TRUE(dw::test::WaitForFile(file, 30s, before)) << j.WindowTitles();
      EXPECT_EQ(dw::test::WaitForModifiedMark(j, main, false).find('*'), std::string::npos) << j.WindowTitles();
      EXPECT_TRUE(j.Quit("alt+f x")) << j.WindowTitles() << j.Stderr();
    }
    const auto value = [&](const std::string& xpath) { return dw::test::SavedCatalogueValue(file, xpath); };
    const auto number = [&](const std::string& xpath) { return dw::test::SavedCatalogueNumber(file, xpath); };
    EXPECT_EQ(value("count(//manhole)"), "4");
    EXPECT_EQ(value("//manhole[order/@contents='2']/mhcode/@contents"), "XYZ");
    EXPECT_DOUBLE_EQ(number("//manhole[order/@contents='1']/mhheight/@contents"), 0.95);
    EXPECT_DOUBLE_EQ(number("//manhole[order/@contents='1']/mhwidth/@contents"), 1.15);
    EXPECT_EQ(value("//manhole[order/@contents='3']/mhcode/@contents"), "ABC");
    EXPECT_DOUBLE_EQ(number("//manhole[order/@contents='3']/mhheight/@contents"), 2.25);
    EXPECT_EQ(value("//manhole[order/@contents='4']/mhcode/@contents"), "PQR");
    EXPECT_DOUBLE_EQ(number("//manhole[order/@contents='4']/mhheight/@contents"), 1.35);
    // What was not typed into stays as shipped.
    EXPECT_EQ(value("//manhole[order/@contents='1']/mhcode/@contents"), "1号");
    EXPECT_EQ(value("//manhole[order/@contents='4']/mhname/@contents"), "3号マンホール");
    EXPECT_DOUBLE_EQ(number("//manhole[order/@contents='2']/mhheight/@contents"), 1.2);
  }
}

}  // namespace shaft_four_edits_journey_test
