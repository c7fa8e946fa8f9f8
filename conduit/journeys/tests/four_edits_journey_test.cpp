// dwconduit on a copy of the shipped pipe-section catalogue, in both languages (the Japanese run
// in a folder and file of Japanese names): four edits one after another, typed at a person's
// pace into the cells of existing rows (a code, an inner diameter, a code and a pipe thickness,
// so that the editor moves between the locked columns and the others), then a row inserted
// through Edit > Insert Row and typed into, and a letter typed into a number cell, which a
// message answers and the edit goes on without it. The title marks the unsaved changes until
// Ctrl+S; xmllint reads every value back from the saved file as it was typed.
#include <cmath>

#include "test_support/catalogue_edits_journey.h"

namespace conduit_four_edits_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
namespace fs = std::filesystem;

// The cells to the right of a row's input order.
constexpr int kCode = 1, kInnerDiameter = 2, kNominalDiameter = 3, kThickness = 4;

TEST(ConduitFourEditsJourney, EditsOneAfterAnotherAreSavedAsTyped) {
  for (Journey::Language language : {Journey::English, Journey::Japanese}) {
    const bool en = language == Journey::English;
    SCOPED_TRACE(en ? "en" : "ja");
    const fs::path work = fs::path(DW_TEST_OUT) / (en ? "edits_en" : "edits_ja") / (en ? "catalogues" : "管渠断面");
    fs::remove_all(work.parent_path());
    fs::create_directories(work);
    const fs::path file = work / (en ? "standard.hxs" : "標準.hxs");
    fs::copy_file(fs::path(DW_SOURCE_DIR) / "support/standard.hxs", file);
    const auto before = fs::last_write_time(file);
    {
      Journey j("dwconduit", {file.string()}, language, en ? "edits_en" : "edits_ja");
      const ShownWindow main = j.WaitForMainWindow(120s);
      ASSERT_TRUE(main) << j.WindowTitles() << j.Stderr();
      EXPECT_EQ(dw::test::WaitForModifiedMark(j, main, false, 1s).find('*'), std::string::npos) << j.WindowTitles();

      // Four edits in existing rows, each in another column from the one before.
      dw::test::TypeIntoCatalogueCell(j, main, 1, kCode, "XYZ");
      EXPECT_NE(dw::test::WaitForModifiedMark(j, main, true).find("* - dwconduit"), std::string::npos)
          << j.WindowTitles();
      dw::test::TypeIntoCatalogueCell(j, main, 0, kInnerDiameter, "0.21");
      dw::test::TypeIntoCatalogueCell(j, main, 2, kCode, "PQR");
      dw::test::TypeIntoCatalogueCell(j, main, 2, kThickness, "0.043");
      j.Screenshot("four_edits");

      // A row inserted before the third through the Edit menu, then typed into.
      dw::test::GoToCatalogueCell(j, main, 2, 0);
      j.Keys("alt+e");
      j.Keys("i");
      dw::test::TypeIntoCatalogueCell(j, main, 2, kCode, "HP320");
      dw::test::TypeIntoCatalogueCell(j, main, 2, kInnerDiameter, "0.32");
      j.Screenshot("inserted_row");

      // A letter in a number cell: a message names the cell and the letter; once it is answered
      // the edit goes on with what was typed before it.
      dw::test::GoToCatalogueCell(j, main, 0, kNominalDiameter);
      j.Type("0.2");
      j.Type("x");
      const std::string text = dw::test::AnswerBox(j, main, "Return");
      EXPECT_NE(text.find(en ? "is not a number" : "数値ではありません"), std::string::npos) << text;
      EXPECT_NE(text.find(en ? "Line 1" : "1 行目"), std::string::npos) << text;
      EXPECT_NE(text.find(en ? "Nominal diameter" : "呼び径"), std::string::npos) << text;
      EXPECT_NE(text.find(en ? "\"x\"" : "「x」"), std::string::npos) << text;
      j.Focus(main);
      j.Type("2");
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
    const auto pipe = [](const std::string& code) { return "//pipe[pename/@contents='" + code + "']"; };
    // The round pipes' class: the shipped eight rows and the inserted one.
    EXPECT_EQ(value("count(//pipe[pesectionkey/@contents='HP'])"), "9");
    EXPECT_DOUBLE_EQ(number(pipe("HP200") + "/pedia/@contents"), 0.21);
    EXPECT_DOUBLE_EQ(number(pipe("HP200") + "/pedia2/@contents"), 0.22);
    EXPECT_EQ(value(pipe("XYZ") + "/order/@contents"), "2");
    EXPECT_EQ(value(pipe("HP320") + "/order/@contents"), "3");
    EXPECT_DOUBLE_EQ(number(pipe("HP320") + "/pedia/@contents"), 0.32);
    EXPECT_EQ(value(pipe("PQR") + "/order/@contents"), "4");
    EXPECT_DOUBLE_EQ(number(pipe("PQR") + "/pethick/@contents"), 0.043);
    // What was not typed into stays as shipped.
    EXPECT_DOUBLE_EQ(number(pipe("XYZ") + "/pedia/@contents"), 0.25);
    EXPECT_DOUBLE_EQ(number(pipe("PQR") + "/pedia/@contents"), 0.3);
    EXPECT_EQ(value("//section[sekeyword/@contents='HP']/sename/@contents"), "ヒューム管");
  }
}

}  // namespace conduit_four_edits_journey_test
