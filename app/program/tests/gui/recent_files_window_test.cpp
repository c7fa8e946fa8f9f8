// The desktop's recent files: an opened project enters the recent-file list that GTK's manager
// writes (here a list file in the test's own folder), as an outside XML reader finds it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/program/desktop_recent_files.h"
#include "base/files/path_text.h"
#include "test_support/scratch_folder.h"
#include "widgets/tests/gui_harness.h"

DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace {

namespace fs = std::filesystem;

// Needs xmllint on the path, since the list is read back by that command and not through GTK.
TEST(DesktopRecentFiles, AnOpenedProjectIsInTheListWithItsTypeAndProgram) {
  const fs::path dir = dw::test::ScratchFolder(DW_TEST_OUT);
  const fs::path project = dir / "plan 1.hxf";
  dw::test::WriteWholeFile(project, "<project/>");
  dw::test::WriteWholeFile(dir / "notes.txt", "x");
  const fs::path xbel = dir / "data" / "recently-used.xbel";
  // Only the folder is made here, not the list, so the later exists check proves that the accepted
  // call wrote it.
  fs::create_directories(xbel.parent_path());

  // notes.txt is on disk, so a missing file cannot be the reason for this refusal.
  EXPECT_FALSE(AddToDesktopRecentFiles(dw::TextFromPath(dir / "notes.txt"), L"/opt/dw/DrainWright", true, xbel.string()));
  ASSERT_TRUE(AddToDesktopRecentFiles(dw::TextFromPath(project), L"/opt/dw/DrainWright", true, xbel.string()));
  // GTK's manager writes from the main loop, so events must run before the file is looked for.
  dw::test::Pump(50);
  ASSERT_TRUE(fs::exists(xbel));
  // The list holds URIs: the space in "plan 1.hxf" becomes %20, while the folder part is joined
  // unescaped.
  const std::string href = "file://" + (dir / "plan%201.hxf").string();
  const std::string bookmark = "//bookmark[@href='" + href + "']";
  EXPECT_EQ(dw::test::OutsideCommandOutput("xmllint --xpath \"count(" + bookmark + ")\" '" + xbel.string() + "'"), "1\n");
  // local-name() matches the prefixed elements without registering their namespaces with xmllint.
  EXPECT_EQ(dw::test::OutsideCommandOutput("xmllint --xpath \"string(" + bookmark +
                                           "//*[local-name()='mime-type']/@type)\" '" + xbel.string() + "'"),
            "application/x-drainwright-hxf\n");
  EXPECT_EQ(dw::test::OutsideCommandOutput("xmllint --xpath \"string(" + bookmark +
                                           "//*[local-name()='application']/@name)\" '" + xbel.string() + "'"),
            "DrainWright\n");
}

}  // namespace
