// Viewing does not change a project, in the started DrainWright (classic look, fresh user
// folder), on the shipped sample (English) and on a network the test writes (Japanese): the span,
// route and longitudinal design views opened and left unedited, then Open of another project
// asks nothing and the first file stays as it was (its bytes). Longitudinal design > Calculation
// cancelled: the project counts as changed, as the calculation command marks it whatever the
// dialog's outcome, so Open asks to save, and No leaves the file as it was.
#include "app/journeys/edits/tests/edit_steps.h"

namespace edit_journey_test {

namespace {

struct Viewed {
  const char* label;
  Journey::Language language;
  Point webLine;
};
constexpr Viewed kViewed[] = {{"viewed_sample_en", Journey::English, kFirstWeb},
                              {"viewed_generated_ja", Journey::Japanese, kSecondWeb}};

// Open through the toolbar's Open and the toolkit's file dialog; true once the dialog has gone.
bool OpenThroughDialog(EditRun& r, const fs::path& file) {
  r.Press(kOpenButton);
  const ShownWindow dialog = r.Box(20s);
  return dialog && r.J().EnterInFileDialog(dialog, file);
}

}  // namespace

TEST(ViewingJourney, ViewsLeaveTheProjectUnchangedAndACancelledCalculationIsAskedAbout) {
  for (const Viewed& v : kViewed) {
    SCOPED_TRACE(v.label);
    const fs::path dir = dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/" + v.label + "_files");
    const fs::path first = v.language == Journey::English ? ShippedSample(dir) : GeneratedNetwork(dir);
    const fs::path second = dir / ("other" + first.extension().string());
    fs::copy_file(first, second);
    const std::string firstBytes = dw::test::ReadWholeFile(first), secondBytes = dw::test::ReadWholeFile(second);
    EditRun r(first, v.language, v.label);
    Journey& j = r.J();
    ASSERT_TRUE(r.Main()) << j.WindowTitles() << j.Stderr();
    r.Press(v.webLine);
    r.Press(kSpanButton);
    ASSERT_FALSE(r.GridText().empty()) << "the span view shows nothing";
    r.Press(kRouteButton);
    ASSERT_FALSE(r.GridText().empty()) << "the route view shows nothing";
    j.Focus(r.Main());
    j.Keys("F5");
    j.WaitForQuiet();
    j.Screenshot("viewed");

    // Open the other project: no question, and the first file as it was.
    ASSERT_TRUE(OpenThroughDialog(r, second)) << j.WindowTitles();
    const ShownWindow asked = r.Box(5s);
    EXPECT_FALSE(asked) << "viewing was taken for a change: " << (asked ? j.MessageBoxText(asked) : std::string());
    if (asked) r.Answer(asked, "n");
    j.WaitForQuiet();
    EXPECT_EQ(dw::test::ReadWholeFile(first), firstBytes);
    ASSERT_TRUE(j.Alive()) << j.Stderr();

    // Calculation opened and cancelled: the save question, answered No.
    r.Press(v.webLine);
    j.Focus(r.Main());
    j.Keys(kCalculationKeys);
    const ShownWindow calc = j.WaitForWindow(j.Say("計算", "Calculation"), 20s);
    ASSERT_TRUE(calc) << j.WindowTitles();
    j.WaitForQuiet();
    j.Focus(calc);
    j.Keys("Escape");
    ASSERT_TRUE(j.WaitUntilGone(calc.title, 20s)) << j.WindowTitles();
    ASSERT_TRUE(OpenThroughDialog(r, first)) << j.WindowTitles();
    const ShownWindow question = r.Box(20s);
    ASSERT_TRUE(question) << "no save question after the cancelled calculation; windows: " << j.WindowTitles();
    const std::string text = j.MessageBoxText(question);
    EXPECT_NE(text.find(j.Say("への変更を保存しますか", "Save changes to")), std::string::npos) << text;
    ASSERT_TRUE(r.Answer(question, "n"));
    j.WaitForQuiet();
    EXPECT_EQ(dw::test::ReadWholeFile(second), secondBytes);
    EXPECT_EQ(dw::test::ReadWholeFile(first), firstBytes);
    EXPECT_TRUE(j.Alive()) << j.Stderr();
  }
}

}  // namespace edit_journey_test
