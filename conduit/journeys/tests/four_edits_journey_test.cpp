// dwconduit on a copy of the shipped pipe-section catalogue, in both languages (the Japanese run
// in a folder and file of Japanese names): four edits one after another, typed at a person's
// pace into the cells of existing rows (a code, an inner diameter, a code and a pipe thickness,
// so that the editor moves between the locked columns and the others), then a row inserted
// through Edit > Insert Row and typed into, and a letter typed between the digits of a number
// cell, which a message answers at Return, the cell keeping its value. The title marks the unsaved changes until
// Ctrl+S; xmllint reads every value back from the saved file as it was typed. Another program's
// write of the open catalogue is asked about at Ctrl+S: No keeps it, Yes saves the edit over it.
#include <cmath>

#include "test_support/catalogue_edits_journey.h"

namespace conduit_four_edits_journey_test {

using dw::test::Journey;
namespace fs = std::filesystem;

// The cells to the right of a row's input order.
constexpr int kCode = 1, kInnerDiameter = 2, kNominalDiameter = 3, kThickness = 4;

// The catalogue copied from the shipped one, and what is typed into it.
const dw::test::CatalogueEditsCase kPipes{"dwconduit",
                                         "hxs",
                                         "管渠断面",
                                         "標準.hxs",
                                         {{1, kCode, "XYZ"}, {0, kInnerDiameter, "0.21"}, {2, kCode, "PQR"}, {2, kThickness, "0.043"}},
                                         {{2, kCode, "HP320"}, {2, kInnerDiameter, "0.32"}},
                                         kNominalDiameter,
                                         "0.2",
                                         "2",
                                         "Nominal diameter",
                                         "呼び径"};

TEST(ConduitFourEditsJourney, EditsOneAfterAnotherAreSavedAsTyped) {
  for (Journey::Language language : {Journey::English, Journey::Japanese}) {
    SCOPED_TRACE(language == Journey::English ? "en" : "ja");
    const fs::path file = dw::test::RunCatalogueEdits(kPipes, language);
    ASSERT_FALSE(file.empty());
    const auto value = [&](const std::string& xpath) { return dw::test::SavedCatalogueValue(file, xpath); };
    const auto number = [&](const std::string& xpath) { return dw::test::SavedCatalogueNumber(file, xpath); };
    const auto pipe = [](const std::string& code) { return "//pipe[pename/@contents='" + code + "']"; };
    // The round pipes' class: the shipped eight rows and the inserted one.
    EXPECT_EQ(value("count(//pipe[pesectionkey/@contents='HP'])"), "9");
    EXPECT_DOUBLE_EQ(number(pipe("HP200") + "/pedia/@contents"), 0.21);
    // "0.2x2" was refused whole: the nominal diameter is the shipped one, not 0.22.
    EXPECT_DOUBLE_EQ(number(pipe("HP200") + "/pedia2/@contents"), 0.2);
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

// Another program writes the open catalogue (its save renamed over it; its bytes rewritten in
// the file): Ctrl+S asks before it writes, No keeps the other's file and the edit unsaved, Yes
// saves the edit.
TEST(ConduitFourEditsJourney, AnotherProgramsWriteOfTheOpenCatalogueIsAskedAboutAndNothingLostWithoutAYes) {
  for (const auto [how, language] : {std::pair{dw::test::OtherWrite::RenamedOver, Journey::English},
                                     std::pair{dw::test::OtherWrite::RewrittenInPlace, Journey::Japanese}}) {
    SCOPED_TRACE(how == dw::test::OtherWrite::RenamedOver ? "renamed over it" : "rewritten in place");
    const fs::path file = dw::test::RunSaveOverAnotherProgramsWrite(kPipes, how, language);
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(dw::test::SavedCatalogueValue(file, "count(//pipe[pename/@contents='XYZ'])"), "1");
  }
}

}  // namespace conduit_four_edits_journey_test
