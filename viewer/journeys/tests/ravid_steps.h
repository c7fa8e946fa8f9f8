#pragma once
// Steps that the viewer's journeys take in the started Ravid.
#include <chrono>
#include <filesystem>
#include <string>

#include "test_support/journey.h"

namespace dw::test {

// File > Output > DXF (F10 opens File, Output is its fourth item, Right opens it on DXF), then
// in the output-file dialog every page (the range it opens with) into `folder` under the base name
// "page", and its OK: the pages are written as "page<n>.dxf" after the dialog goes. Pictures of
// the menu and the filled dialog are taken under `picture` + "-menu" and `picture` when a name is
// given. Fails the test, naming the step, when the dialog does not come or does not go.
inline void OutputEveryPageAsDxf(Journey& j, const std::filesystem::path& folder, const std::string& picture = {}) {
  using namespace std::chrono_literals;
  j.Focus(j.Largest());
  j.Keys("F10 Down Down Down Down Right");
  Journey::Settle(1s);
  if (!picture.empty()) j.Screenshot(picture + "-menu");
  j.Keys("Return");
  ShownWindow output = j.WaitForWindow("Output File", 30s);
  ASSERT_TRUE(output) << "File > Output > DXF opened no output dialog; " << j.WindowTitles();
  Journey::Settle(1s);
  output = j.Refresh(output);
  std::filesystem::create_directories(folder);
  j.Click(output, 193, 163);  // the Folder box's folder field
  j.Type(folder.string());
  j.Click(output, 298, 205);  // its base name
  j.Type("page");
  Journey::Settle(1s);
  if (!picture.empty()) j.Screenshot(picture);
  j.Click(output, output.width - 64, output.height - 26);  // OK
  ASSERT_TRUE(j.WaitUntilGone("Output File", 30s)) << "the output dialog stays; " << j.WindowTitles();
}

}  // namespace dw::test
