// Ravid started on the three-page profile project whose span 19 (the first span of page 2) has
// lost its calculation method: File > Output > DXF of every page says which page, route and span
// could not be built and why, and that the page was not written; pages 1 and 3 are written, page
// 2 gets no file (not even an empty one).
#include <algorithm>
#include <fstream>

#include "test_support/journey.h"
#include "viewer/journeys/tests/ravid_steps.h"

namespace ravid_unbuilt_page_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
namespace fs = std::filesystem;

TEST(RavidUnbuiltPageJourney, TheOutputOfAPageThatCannotBeBuiltNamesItAndWritesNoFile) {
  const fs::path fixture = fs::path(DW_SOURCE_DIR) / "drawing/tests/data/profile";
  const fs::path folder = dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/ravid-unbuilt");
  std::string text = dw::test::ReadWholeFile(fixture / "profile3.hxx");
  const std::size_t span = text.find("<span id = \"19\"");
  ASSERT_NE(span, std::string::npos);
  const std::string style = "<calcstylename contents = \"SV1\"/>";
  const std::size_t at = text.find(style, span);
  ASSERT_LT(at, text.find("</span>", span));
  text.erase(at, style.size());
  std::ofstream(folder / "unstyled.hxx", std::ios::binary) << text;
  fs::copy_file(fixture / "north.dxf", folder / "north.dxf", fs::copy_options::overwrite_existing);

  Journey j("Ravid", {(folder / "unstyled.hxx").string()}, Journey::English, "ravid-unbuilt-run", {},
            Journey::AccessibilityBus);
  const ShownWindow main = j.WaitForMainWindow();
  ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
  j.WaitForQuiet();
  const fs::path pages = folder / "pages";
  ASSERT_NO_FATAL_FAILURE(dw::test::OutputEveryPageAsDxf(j, pages));

  // Every message box that comes is read and answered with its default button.
  std::vector<std::string> said;
  for (int i = 0; i < 6; ++i) {
    const ShownWindow box =
        j.WaitFor([&](const ShownWindow& w) { return w.id != main.id && w.width < main.width; }, i == 0 ? 60s : 5s);
    if (!box) break;
    j.WaitForQuiet();
    said.push_back(j.MessageBoxText(box));
    if (said.size() == 1) j.Screenshot("first-message");
    j.Focus(box);
    j.Keys("Return");
    j.Until([&] { return !j.Refresh(box); }, "", 10s);
    ASSERT_FALSE(j.Refresh(box)) << "the message box stayed: " << j.WindowTitles();
    j.WaitForQuiet();
  }
  std::string all;
  for (const std::string& s : said) all += s + "\n----\n";
  std::printf("%s", all.c_str());
  ASSERT_FALSE(said.empty()) << "no message about the page that could not be built";
  const std::string& summary = said.back();
  EXPECT_NE(summary.find("These pages could not be built and were not written: 2"), std::string::npos) << all;
  EXPECT_NE(summary.find("Page 2: route 1, span 4: "), std::string::npos) << all;
  EXPECT_NE(summary.find("The span has no calculation method."), std::string::npos) << all;

  std::vector<std::string> written;
  for (const auto& entry : fs::directory_iterator(pages)) written.push_back(entry.path().filename().string());
  std::sort(written.begin(), written.end());
  EXPECT_EQ(written, (std::vector<std::string>{"page1.dxf", "page3.dxf"}));
  for (const std::string& name : written) EXPECT_GT(fs::file_size(pages / name), 1000u) << name;
  EXPECT_TRUE(j.Alive()) << j.Stderr();
  j.Signal(SIGTERM);
  EXPECT_TRUE(j.WaitForExit(30s)) << j.WindowTitles();
}

}  // namespace ravid_unbuilt_page_journey_test
