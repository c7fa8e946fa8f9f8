// dwconduit with calculation on input: values typed as one burst (no pause between the keys)
// across the cells of a row are stored whole, each in its own cell, and the row's flow area and
// wetted perimeter are worked out from the typed diameter; in a new row, whose calculation
// fails until its inputs are complete, the failure is shown, and the keys typed after the
// message is answered reach their cells; a row inserted through Edit > Insert Row chosen with
// the mouse takes the code typed next. Read back from the saved file; in both languages.
#include <cmath>
#include <filesystem>
#include <string>

#include "test_support/catalogue_journey.h"

namespace conduit_typing_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
namespace fs = std::filesystem;

// The record of the pipe named `name` in the catalogue text ("<pipe id = ...> ... </pipe>").
std::string PipeRecord(const std::string& text, const std::string& name) {
  const size_t at = text.find("<pename contents = \"" + name + "\"/>");
  if (at == std::string::npos) return std::string();
  const size_t start = text.rfind("<pipe ", at);
  const size_t end = text.find("</pipe>", at);
  return start == std::string::npos || end == std::string::npos ? std::string() : text.substr(start, end - start);
}

// A value of the record as a number (NaN when the record has no such value).
double Value(const std::string& record, const std::string& key) {
  const std::string tag = "<" + key + " contents = \"";
  const size_t at = record.find(tag);
  if (at == std::string::npos) return std::nan("");
  return std::stod(record.substr(at + tag.size()));
}

// A round pipe of inner diameter d running at the depth ratio h (a fraction): the flow area and
// the wetted perimeter of the circular segment below the water.
double SegmentArea(double d, double h) {
  const double theta = 2 * std::acos(1 - 2 * h);
  return d * d / 8 * (theta - std::sin(theta));
}
double SegmentPerimeter(double d, double h) { return d * std::acos(1 - 2 * h); }

// The message box the last edit brought, if one comes within `limit`: its text, answered with
// Return; empty when none came.
std::string AnswerAnyBox(Journey& j, const ShownWindow& main, std::chrono::milliseconds limit) {
  const ShownWindow box = j.WaitFor([&](const ShownWindow& w) { return w.id != main.id && w.width < 900; }, limit);
  if (!box) return std::string();
  const std::string text = j.MessageBoxText(box);
  j.Focus(box);
  j.Keys("Return");
  j.Until([&] { return !j.Refresh(box); }, "", 10s);
  return text;
}

TEST(ConduitTypingJourney, ABurstOfTypedValuesIsStoredWholeAndCalculated) {
  for (Journey::Language language : {Journey::English, Journey::Japanese}) {
    const bool en = language == Journey::English;
    SCOPED_TRACE(en ? "en" : "ja");
    const fs::path work = fs::path(DW_TEST_OUT) / (en ? "files_en" : "files_ja");
    fs::remove_all(work);
    fs::create_directories(work);
    const fs::path file = work / "typed.hxs";
    fs::copy_file(fs::path(DW_SOURCE_DIR) / "support/standard.hxs", file);
    const auto before = fs::last_write_time(file);
    {
      Journey j("dwconduit", {file.string()}, language, en ? "en" : "ja", {}, Journey::AccessibilityBus);
      const ShownWindow main = j.WaitForMainWindow(120s);
      ASSERT_TRUE(main) << j.WindowTitles() << j.Stderr();
      j.Focus(main);
      j.Keys("alt+o c c");  // Option > Calculate Pipe Section > Calculation: on
      j.WaitForQuiet();

      // The first row (HP200): inner diameter, nominal diameter and pipe thickness in one burst.
      j.Click(main, 35, 96);
      j.Keys("Right Right");
      j.TypeQuickly("0.255\n0.265\n0.0275\n");
      // A complete row calculates without a message.
      EXPECT_EQ(AnswerAnyBox(j, main, 2s), "") << "after the first row";
      // The foundation thickness beside them as an input method commits it, full-width at once.
      j.TypeQuickly("\uFF10\uFF0E\uFF11\uFF12\n");
      EXPECT_EQ(AnswerAnyBox(j, main, 2s), "") << "after the full-width foundation thickness";
      j.Screenshot("first_row");

      // A new row before the third: its code, then the inner diameter. Its thickness and roughness
      // are still zero, so the calculation fails and says so for line 3.
      j.Focus(main);
      j.Click(main, 35, 96 + 2 * 20);
      j.Keys("Insert");
      j.WaitForQuiet();
      j.TypeQuickly("HP275\n");
      j.TypeQuickly("0.275\n");
      const std::string failed = AnswerAnyBox(j, main, 10s);
      const char* line3 = en ? "Failed the calculation of cross section.: Line 3" : "断面の計算に失敗しました。: 3 行目";
      EXPECT_NE(failed.find(line3), std::string::npos) << failed;
      // After the answer the keys reach the row again: nominal diameter and thickness...
      j.Focus(main);
      j.TypeQuickly("0.275\n0.028\n");
      AnswerAnyBox(j, main, 3s);  // the roughness is still zero: the row may still fail
      // ...foundation thickness and roughness, which complete the row: no message then.
      j.Focus(main);
      j.TypeQuickly("0.1\n0.013\n");
      EXPECT_EQ(AnswerAnyBox(j, main, 2s), "") << "after the roughness";
      j.Screenshot("new_row");

      // Edit > Insert Row chosen with the mouse on the sixth row, then its code typed at once.
      j.Focus(main);
      j.Click(main, 35, 96 + 5 * 20);
      j.WaitForQuiet();
      ASSERT_TRUE(j.ClickControl("menu", en ? "Edit" : "編集(E)", "", 20s)) << j.WindowTitles();
      ASSERT_TRUE(j.ClickControl("menu item", en ? "Insert Row" : "行挿入(I)", "", 20s)) << j.WindowTitles();
      j.WaitForQuiet();
      j.TypeQuickly("HP330\n");
      AnswerAnyBox(j, main, 3s);  // the new row's calculation may fail: it has no sizes yet
      j.Screenshot("menu_row");

      j.Focus(main);
      j.Keys("ctrl+s");
      j.WaitForFileWritten(file, before, 20s);
      EXPECT_EQ(1u, j.Windows().size()) << j.WindowTitles();
      EXPECT_TRUE(j.Quit("alt+f x")) << j.WindowTitles() << j.Stderr();
    }
    ASSERT_NE(before, fs::last_write_time(file));
    const std::string text = dw::test::CatalogueText(file);
    // The class's design depth is 80 % of the section.
    ASSERT_NE(text.find("<sewdepth contents = \"80.0000000000000\"/>"), std::string::npos);

    const std::string first = PipeRecord(text, "HP200");
    ASSERT_FALSE(first.empty()) << text.substr(0, 2000);
    EXPECT_DOUBLE_EQ(Value(first, "pedia"), 0.255);
    EXPECT_DOUBLE_EQ(Value(first, "pedia2"), 0.265);
    EXPECT_DOUBLE_EQ(Value(first, "pethick"), 0.0275);
    EXPECT_DOUBLE_EQ(Value(first, "pebase"), 0.12) << "the full-width foundation thickness was not read whole";
    EXPECT_NEAR(Value(first, "pewamng"), SegmentArea(0.255, 0.8), 1e-9);
    EXPECT_NEAR(Value(first, "pewpmng"), SegmentPerimeter(0.255, 0.8), 1e-9);

    const std::string added = PipeRecord(text, "HP275");
    ASSERT_FALSE(added.empty()) << text.substr(0, 2000);
    EXPECT_EQ(Value(added, "order"), 3);
    EXPECT_DOUBLE_EQ(Value(added, "pedia"), 0.275);
    EXPECT_DOUBLE_EQ(Value(added, "pedia2"), 0.275);
    EXPECT_DOUBLE_EQ(Value(added, "pethick"), 0.028);
    EXPECT_DOUBLE_EQ(Value(added, "pebase"), 0.1);
    EXPECT_DOUBLE_EQ(Value(added, "penv"), 0.013);
    EXPECT_NEAR(Value(added, "pewamng"), SegmentArea(0.275, 0.8), 1e-9);
    EXPECT_NEAR(Value(added, "pewaktr"), SegmentArea(0.275, 0.8), 1e-9);
    EXPECT_NEAR(Value(added, "pewpktr"), SegmentPerimeter(0.275, 0.8), 1e-9);
    // The row Edit > Insert Row made took the typed code.
    const std::string menuRow = PipeRecord(text, "HP330");
    EXPECT_FALSE(menuRow.empty()) << "the code typed after Edit > Insert Row was lost";
    EXPECT_EQ(Value(menuRow, "order"), 6);
    // The rows below moved down by one; the shipped third row is unchanged.
    const std::string third = PipeRecord(text, "HP300");
    EXPECT_EQ(Value(third, "order"), 4);
    EXPECT_DOUBLE_EQ(Value(third, "pedia"), 0.3);
  }
}

}  // namespace conduit_typing_journey_test
