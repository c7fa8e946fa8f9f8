#pragma once
// Steps that the viewer's journeys take in the started Ravid.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "test_support/journey.h"

namespace dw::test {

// File > Output > DXF (F10 opens File, Output is its fourth item, Right opens it on DXF), then
// in the output-file dialog every page (the range it opens with) into `folder` under the base name
// "page", and its OK: the pages are written as "page<n>.dxf" after the dialog goes. Pictures of
// the menu and the filled dialog are taken under `picture` + "-menu" and `picture` when a name is
// given. The dialog's fields and its OK are found by their labels on the accessibility bus (the
// journey starts Ravid with Journey::AccessibilityBus; the labels are the English program's).
// Fails the test, naming the step, when the dialog does not come or does not go.
inline void FillOutputDialogWithEveryPage(Journey& j, const std::filesystem::path& folder, const std::string& picture);

inline void OutputEveryPageAsDxf(Journey& j, const std::filesystem::path& folder, const std::string& picture = {}) {
  j.Focus(j.Largest());
  j.Keys("F10 Down Down Down Down Right");
  j.WaitForQuiet();
  if (!picture.empty()) j.Screenshot(picture + "-menu");
  j.Keys("Return");
  FillOutputDialogWithEveryPage(j, folder, picture);
}

// The same by the mouse, the menus found by their labels on the accessibility bus (File >
// Output > DXF...): for a window whose File menu has items off (the quick check's Save), which
// the keys' count would step over.
inline void OutputEveryPageAsDxfByMouse(Journey& j, const std::filesystem::path& folder) {
  using namespace std::chrono_literals;
  ASSERT_TRUE(j.ClickControl("menu", "File", "", 30s));
  j.WaitForQuiet();
  // The pointer over Output opens its submenu.
  const ShownControl output = j.WaitForControl("menu", "Output", "", 30s);
  ASSERT_TRUE(output) << "no File > Output; " << j.WindowTitles();
  j.MoveTo(ShownWindow{}, output.x + output.width / 2, output.y + output.height / 2);
  j.WaitForQuiet();
  ASSERT_TRUE(j.ClickControl("menu item", "DXF...", "", 30s));
  FillOutputDialogWithEveryPage(j, folder, {});
}

// The output-file dialog that File > Output > DXF opens, filled for every page into `folder`
// under the base name "page", and its OK (see OutputEveryPageAsDxf).
inline void FillOutputDialogWithEveryPage(Journey& j, const std::filesystem::path& folder, const std::string& picture) {
  using namespace std::chrono_literals;
  ShownWindow output = j.WaitForWindow("Output File", 30s);
  ASSERT_TRUE(output) << "File > Output > DXF opened no output dialog; " << j.WindowTitles();
  j.WaitForQuiet();
  output = j.Refresh(output);
  std::filesystem::create_directories(folder);
  const ShownControl folderField = j.WaitForField("Folder", "Output File", 30s);  // the Folder box's folder field
  ASSERT_TRUE(folderField) << "the output dialog shows no Folder field; " << j.WindowTitles();
  // The box offers the last output's folder: it is replaced.
  j.Click(folderField);
  j.Keys("ctrl+a");
  j.Type(folder.string());
  const ShownControl baseName = j.WaitForField("Base file name:", "Output File", 30s);
  ASSERT_TRUE(baseName) << "the output dialog shows no base name field; " << j.WindowTitles();
  // The field offers the project's and group's name ("<project>(<group>)"): typed over.
  j.Click(baseName);
  j.Keys("ctrl+a");
  const std::string offered = j.CopiedText();
  EXPECT_NE(offered.find('('), std::string::npos) << "the base name offered: \"" << offered << "\"";
  j.Type("page");
  j.WaitForQuiet();
  if (!picture.empty()) j.Screenshot(picture);
  ASSERT_TRUE(j.ClickControl("push button", "OK", "Output File", 30s));
  ASSERT_TRUE(j.WaitUntilGone("Output File", 30s)) << "the output dialog stays; " << j.WindowTitles();
}

// Waits, up to `limit`, until an output run has written `count` DXF files into `folder`, each
// written and closed, and the program has gone quiet after the run; gives every file the folder
// then holds: "page<n>.dxf" in the order of n, any other file after them.
inline std::vector<std::filesystem::path> WrittenPages(Journey& j, const std::filesystem::path& folder, int count,
                                                       std::chrono::seconds limit) {
  j.WaitForFilesWritten({folder}, ".dxf", static_cast<std::size_t>(count), limit);
  j.WaitForQuiet();
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path());
  auto place = [](const std::filesystem::path& file) {
    const std::string stem = file.stem().string();
    const bool page = file.extension() == ".dxf" && stem.size() > 4 && stem.compare(0, 4, "page") == 0 &&
                      stem.find_first_not_of("0123456789", 4) == std::string::npos;
    return std::tuple(!page, page ? std::stoi(stem.substr(4)) : 0, file.filename().string());
  };
  std::sort(files.begin(), files.end(), [&](const auto& a, const auto& b) { return place(a) < place(b); });
  return files;
}

}  // namespace dw::test
