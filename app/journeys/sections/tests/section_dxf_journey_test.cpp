// DrainWright started on the three-page profile project: F7 opens the confirmation view of the
// sanitary web's current route, its context menu's Export > DXF the output-file dialog, and OK
// writes every page with the names the dialog proposes, "<project>(<web>) - Longitudinal
// Section<page>.dxf" (the project's name without its ".hxx"), and the message pane says how many
// files went into which folder, from which name to which. An outside reader, ezdxf, reads
// each file with the code page its header names: the Japanese band titles come back as written,
// and the audit finds nothing to report or repair. The normal view of "OUTPROFILE", opened from
// the classic menu bar and drawn with the shipped sample format, writes its three pages the same
// way. Saved at the end, the project holds the layouts the pages were drawn from, and the
// section checker holds every page of both views against it.
#include <algorithm>

#include "app/journeys/tests/section_view_steps.h"
#include "test_support/journey.h"
#include "test_support/section_page_check.h"

namespace section_dxf_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
namespace fs = std::filesystem;

TEST(SectionDxfJourney, TheConfirmationViewWritesNamedDxfFilesThatAnOutsideReaderAccepts) {
  const fs::path fixture = fs::path(DW_SOURCE_DIR) / "drawing/tests/data/profile";
  const fs::path folder = fs::path(DW_TEST_OUT) / "project";
  fs::remove_all(folder);
  fs::create_directories(folder);
  fs::copy_file(fixture / "profile3.hxx", folder / "profile3.hxx");
  fs::copy_file(fixture / "north.dxf", folder / "north.dxf");

  Journey j("DrainWright", {"-classic", (folder / "profile3.hxx").string()}, Journey::English, "run", {},
            Journey::AccessibilityBus);
  ShownWindow main = j.WaitForMainWindow();
  ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
  j.WaitForQuiet();
  // F7 opens the confirmation view; its tab names it.
  j.Focus(j.Largest());
  j.Keys("F7");
  j.WaitForQuiet();
  main = j.Largest();
  j.Screenshot("confirmation");
  ASSERT_NO_FATAL_FAILURE(ExportDxfFromTheSectionView(j));

  // The dialog's folder is the "Save Folder", the user's documents folder at a first start.
  std::vector<fs::path> files = dw::test::FilesWithExtension({j.Home(), j.Home() / "Documents"}, ".dxf");
  ASSERT_FALSE(files.empty()) << "no DXF file under " << j.Home();
  // The pane says how many files went where.
  const std::string said = dw::test::FilesWrittenLine(j, "DXF", files);
  EXPECT_EQ(dw::test::PaneLineHolding(j, said, 30s), said);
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
  j.WaitForQuiet();
  j.Screenshot("normal");
  ASSERT_NO_FATAL_FAILURE(ExportDxfFromTheSectionView(j));
  const std::vector<fs::path> normal = dw::test::FilesWithExtension({j.Home(), j.Home() / "Documents"}, ".dxf");
  ASSERT_EQ(normal.size(), 3u) << "the normal view's three pages";

  // The confirmation layout the view made is a change of the project: the end of the session
  // asks about it, and Yes saves it with the rows the pages were drawn from.
  const std::string before = dw::test::ReadWholeFile(folder / "profile3.hxx");
  j.Signal(SIGTERM);
  const ShownWindow box = j.WaitForWindow("DrainWright", 20s);
  ASSERT_TRUE(box && box.id != j.Largest().id) << "no question at the end; windows: " << j.WindowTitles();
  const std::string text = j.MessageBoxText(box);
  j.Screenshot("at-exit");
  std::printf("at the end: %s\n", text.c_str());
  j.Focus(box);
  j.Keys("y");
  ASSERT_TRUE(j.WaitForExit(30s)) << j.WindowTitles();
  ASSERT_NE(dw::test::ReadWholeFile(folder / "profile3.hxx"), before) << "the layout was not saved";

  // Every page of both views held against the saved project by the outside checker of the
  // section's bands: each band's value at every manhole with the web's digits inside its cell,
  // the running distance, every "IL=" at its own manhole, no text over another, none past the
  // inner frame.
  for (const auto& [group, pages] : {std::pair{"CHKPROFILE", files}, std::pair{"OUTPROFILE", normal}}) {
    std::printf("%s:\n", group);
    const std::string report =
        dw::test::CheckSectionPages(folder / "profile3.hxx", group, dw::test::NumberedPages(pages));
    EXPECT_NE(report.find("values    enforced texts compared: "), std::string::npos) << group << "\n" << report;
    EXPECT_NE(report.find("exit 0"), std::string::npos) << group << "\n" << report;
  }
}

}  // namespace section_dxf_journey_test
