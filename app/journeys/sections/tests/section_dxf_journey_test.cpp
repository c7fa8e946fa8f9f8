// DrainWright started on the three-page profile project: F7 opens the confirmation view of the
// sanitary web's current route, its context menu's Export > DXF the output-file dialog, and OK
// writes every page with the names the dialog proposes, "<project>(<web>) - Longitudinal
// Section<page>.dxf" (the project's name without its ".hxx"). An outside reader, ezdxf, reads
// each file with the code page its header names: the Japanese band titles come back as written,
// and the audit finds nothing to report or repair. The normal view of "OUTPROFILE", opened from
// the classic menu bar and drawn with the shipped sample format, writes its three pages the same
// way. Saved at the end, the project holds the layouts the pages were drawn from, and the
// section checker holds every page of both views against it.
#include <algorithm>
#include <fstream>
#include <iterator>

#include "test_support/journey.h"

namespace section_dxf_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
namespace fs = std::filesystem;

// The files in the folders whose names end in ".dxf", sorted (the sub-folders not searched:
// the user folder below the home holds the DXF templates of the support set).
std::vector<fs::path> DxfFiles(const std::vector<fs::path>& folders) {
  std::vector<fs::path> found;
  for (const fs::path& folder : folders) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; it != end; it.increment(ec))
      if (it->is_regular_file() && it->path().extension() == ".dxf") found.push_back(it->path());
  }
  std::sort(found.begin(), found.end());
  return found;
}

std::string FileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(SectionDxfJourney, TheConfirmationViewWritesNamedDxfFilesThatAnOutsideReaderAccepts) {
  const fs::path fixture = fs::path(DW_SOURCE_DIR) / "drawing/tests/data/profile";
  const fs::path folder = fs::path(DW_TEST_OUT) / "project";
  fs::remove_all(folder);
  fs::create_directories(folder);
  fs::copy_file(fixture / "profile3.hxx", folder / "profile3.hxx");
  fs::copy_file(fixture / "north.dxf", folder / "north.dxf");

  Journey j("DrainWright", {"-classic", (folder / "profile3.hxx").string()}, Journey::English);
  ShownWindow main = j.WaitForMainWindow();
  ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
  Journey::Settle(3s);
  // F7 opens the confirmation view; its tab names it.
  j.Focus(j.Largest());
  j.Keys("F7");
  Journey::Settle(5s);
  main = j.Largest();
  j.Screenshot("confirmation");
  // Export > DXF of the view's context menu, OK in the output-file dialog: every page is written.
  auto exportPages = [&j](const std::string& view) {
    const ShownWindow frame = j.Largest();
    // The middle of the drawing area (right of the panes, above the message pane): a click gives
    // it the keys, Escape leaves any mouse mode, and the right button opens its context menu:
    // Pan, Zoom, Export > DXF.
    const int x = frame.width * 3 / 5, y = frame.height / 2;
    j.Click(frame, x, y);
    j.Keys("Escape");
    Journey::Settle(1s);
    j.Click(frame, x, y, 3);
    Journey::Settle(1s);
    j.Screenshot(view + "-menu");
    // The menu opens at the pointer; Export is its third item, 66 pixels down: a click selects
    // it, Right opens its submenu on its first item, DXF.
    j.Click(frame, x + 56, y + 66);
    Journey::Settle(1s);
    j.Keys("Right");
    Journey::Settle(1s);
    j.Screenshot(view + "-submenu");
    j.Keys("Return");
    const ShownWindow dialog = j.WaitForWindow("Output file", 30s);
    if (!dialog) return false;
    j.Screenshot(view + "-dialog");
    // OK: the last but one button of the bottom row, 143 x 24 pixels in from the lower right.
    j.Focus(dialog);
    const ShownWindow shown = j.Refresh(dialog);
    j.Click(shown, shown.width - 143, shown.height - 24);
    const bool gone = j.WaitUntilGone("Output file", 60s);
    Journey::Settle(3s);
    return gone;
  };
  ASSERT_TRUE(exportPages("confirmation")) << "no output file written; windows: " << j.WindowTitles();

  // The dialog's folder is the "Save Folder", the user's documents folder at a first start.
  std::vector<fs::path> files = DxfFiles({j.Home(), j.Home() / "Documents"});
  ASSERT_FALSE(files.empty()) << "no DXF file under " << j.Home();
  for (size_t i = 0; i < files.size(); ++i) {
    SCOPED_TRACE(files[i].string());
    EXPECT_EQ(files[i].filename().string(),
              "profile3(Sanitary) - Longitudinal Section" + std::to_string(i + 1) + ".dxf");
    const std::string verdict = Journey::Run(
        "/usr/bin/python3 -c '\n"
        "import sys, ezdxf\n"
        "doc = ezdxf.readfile(sys.argv[1])\n"
        "assert doc.header[\"$DWGCODEPAGE\"] == \"ANSI_932\", doc.header.get(\"$DWGCODEPAGE\")\n"
        "a = doc.audit()\n"
        "assert not a.errors and not a.fixes, [str(e) for e in a.errors + a.fixes]\n"
        "texts = [t.dxf.text for t in doc.modelspace().query(\"TEXT\")]\n"
        "assert \"\\u8a08\\u753b\\u5730\\u76e4\\u9ad8\" in texts, texts[:40]\n"
        "print(\"accepted\", len(texts))\n"
        "' '" + files[i].string() + "' 2>&1");
    EXPECT_EQ(verdict.rfind("accepted", 0), 0u) << verdict;
  }
  // The confirmation view's pages go aside; the normal view's take their names.
  const fs::path confirmation = j.Home() / "confirmation";
  fs::create_directories(confirmation);
  for (fs::path& file : files) {
    fs::rename(file, confirmation / file.filename());
    file = confirmation / file.filename();
  }

  // The normal view of the layout group "OUTPROFILE", drawn with the web's own format, the
  // shipped sample: Longitudinal section drawing > View of the classic menu bar by the keyboard
  // (F10 opens File, Left four times reaches the section menu, View is its second item).
  j.Focus(j.Largest());
  j.Keys("F10 Left Left Left Left Down Down Return");
  Journey::Settle(5s);
  j.Screenshot("normal");
  ASSERT_TRUE(exportPages("normal")) << "no output file written; windows: " << j.WindowTitles();
  const std::vector<fs::path> normal = DxfFiles({j.Home(), j.Home() / "Documents"});
  ASSERT_EQ(normal.size(), 3u) << "the normal view's three pages";

  // The confirmation layout the view made is a change of the project: the end of the session
  // asks about it, and Yes saves it with the rows the pages were drawn from.
  const std::string before = FileBytes(folder / "profile3.hxx");
  j.Signal(SIGTERM);
  const ShownWindow box = j.WaitForWindow("DrainWright", 20s);
  ASSERT_TRUE(box && box.id != j.Largest().id) << "no question at the end; windows: " << j.WindowTitles();
  const std::string text = j.MessageBoxText(box);
  j.Screenshot("at-exit");
  std::printf("at the end: %s\n", text.c_str());
  j.Focus(box);
  j.Keys("y");
  ASSERT_TRUE(j.WaitForExit(30s)) << j.WindowTitles();
  ASSERT_NE(FileBytes(folder / "profile3.hxx"), before) << "the layout was not saved";

  // Every page of both views held against the saved project by the outside checker of the
  // section's bands: each band's value at every manhole with the web's digits inside its cell,
  // the running distance, every "IL=" at its own manhole, no text over another, none past the
  // inner frame.
  for (const auto& [group, pages] : {std::pair{"CHKPROFILE", files}, std::pair{"OUTPROFILE", normal}}) {
    std::string command = "/usr/bin/python3 '" +
                          (fs::path(DW_SOURCE_DIR) / "drawing/tests/sections/check_section_bands.py").string() + "' '" +
                          (folder / "profile3.hxx").string() + "' " + group;
    for (size_t i = 0; i < pages.size(); ++i) command += " " + std::to_string(i + 1) + "='" + pages[i].string() + "'";
    const std::string report = Journey::Run(command + " 2>&1; echo \"exit $?\"");
    std::printf("%s:\n%s", group, report.c_str());
    EXPECT_NE(report.find("values    enforced texts compared: "), std::string::npos) << group << "\n" << report;
    EXPECT_NE(report.find("exit 0"), std::string::npos) << group << "\n" << report;
  }
}

}  // namespace section_dxf_journey_test
