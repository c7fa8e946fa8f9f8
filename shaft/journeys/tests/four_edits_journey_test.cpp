// dwshaft on a copy of the shipped manhole catalogue, in both languages (the Japanese run in a
// folder and file of Japanese names): four edits one after another, typed at a person's pace
// into the cells of existing rows (a code, a vertical size, a code and a vertical size again, so
// that the editor moves between the locked columns and the others), then a row added through
// Edit > Insert Row and typed into, and a letter typed between the digits of a number cell,
// which a message answers at Return, the cell keeping its value. The title marks the unsaved changes until Ctrl+S;
// xmllint reads every value back from the saved file as it was typed. Another program's write of
// the open catalogue is asked about at Ctrl+S: No keeps it, Yes saves the edit over it.
#include <cmath>

#include "test_support/catalogue_edits_journey.h"

namespace shaft_four_edits_journey_test {

using dw::test::Journey;
namespace fs = std::filesystem;

// The cells to the right of a row's input order.
constexpr int kCode = 1, kVerticalSize = 3, kWidth = 4;

// The catalogue copied from the shipped one, and what is typed into it.
const dw::test::CatalogueEditsCase kManholes{"dwshaft",
                                            "hxm",
                                            "マンホール台帳",
                                            "標準.hxm",
                                            {{1, kCode, "XYZ"}, {0, kVerticalSize, "0.95"}, {2, kCode, "PQR"}, {2, kVerticalSize, "1.35"}},
                                            {{2, kCode, "ABC"}, {2, kVerticalSize, "2.25"}},
                                            kWidth,
                                            "1.1",
                                            "5",
                                            "Width",
                                            "横寸法"};

TEST(ShaftFourEditsJourney, EditsOneAfterAnotherAreSavedAsTyped) {
  for (Journey::Language language : {Journey::English, Journey::Japanese}) {
    SCOPED_TRACE(language == Journey::English ? "en" : "ja");
    const fs::path file = dw::test::RunCatalogueEdits(kManholes, language);
    ASSERT_FALSE(file.empty());
    const auto value = [&](const std::string& xpath) { return dw::test::SavedCatalogueValue(file, xpath); };
    const auto number = [&](const std::string& xpath) { return dw::test::SavedCatalogueNumber(file, xpath); };
    EXPECT_EQ(value("count(//manhole)"), "4");
    EXPECT_EQ(value("//manhole[order/@contents='2']/mhcode/@contents"), "XYZ");
    EXPECT_DOUBLE_EQ(number("//manhole[order/@contents='1']/mhheight/@contents"), 0.95);
    // "1.1x5" was refused whole: the width is the shipped one, not 1.15.
    EXPECT_DOUBLE_EQ(number("//manhole[order/@contents='1']/mhwidth/@contents"), 0.9);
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

// Another program writes the open catalogue (its save renamed over it; its bytes rewritten in
// the file): Ctrl+S asks before it writes, No keeps the other's file and the edit unsaved, Yes
// saves the edit.
TEST(ShaftFourEditsJourney, AnotherProgramsWriteOfTheOpenCatalogueIsAskedAboutAndNothingLostWithoutAYes) {
  for (const auto [how, language] : {std::pair{dw::test::OtherWrite::RenamedOver, Journey::English},
                                     std::pair{dw::test::OtherWrite::RewrittenInPlace, Journey::Japanese}}) {
    SCOPED_TRACE(how == dw::test::OtherWrite::RenamedOver ? "renamed over it" : "rewritten in place");
    const fs::path file = dw::test::RunSaveOverAnotherProgramsWrite(kManholes, how, language);
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(dw::test::SavedCatalogueValue(file, "count(//manhole[mhcode/@contents='XYZ'])"), "1");
  }
}

}  // namespace shaft_four_edits_journey_test
