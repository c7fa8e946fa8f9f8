// What enters the desktop's recent files: project files of the mode with an absolute path, as
// an escaped file URI with the mode's type and the program that reopens them.
#include <gtest/gtest.h>

#include <string>

#include "app/shell/model/recent_files.h"

using namespace dw::shell;

TEST(RecentFileData, ProjectFilesOfTheModeOnly) {
  struct Case {
    const wchar_t* path;
    bool master;
    const char* uri;  // null: not entered
    const char* type;
  };
  const Case cases[] = {
      {L"/home/a/plan 1.hxf", true, "file:///home/a/plan%201.hxf", "application/x-drainwright-hxf"},
      {L"/home/a/PLAN.HXX", true, "file:///home/a/PLAN.HXX", "application/x-drainwright-hxx"},
      {L"/home/a/計画.hxf", true, "file:///home/a/%E8%A8%88%E7%94%BB.hxf", "application/x-drainwright-hxf"},
      {L"/home/a/plan.phxf", false, "file:///home/a/plan.phxf", "application/x-drainwright-phxf"},
      {L"/home/a/plan.phxf", true, nullptr, nullptr},
      {L"/home/a/plan.hxf", false, nullptr, nullptr},
      {L"/home/a/plan.txt", true, nullptr, nullptr},
      {L"relative/plan.hxf", true, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    const auto data = RecentFileDataOf(c.path, L"/opt/dw/DrainWright", c.master);
    ASSERT_EQ(data.has_value(), c.uri != nullptr) << c.uri;
    if (!data) continue;
    EXPECT_EQ(data->uri, c.uri);
    EXPECT_EQ(data->mimeType, c.type);
    EXPECT_EQ(data->appName, "DrainWright");
    EXPECT_EQ(data->appExec, "/opt/dw/DrainWright %u");
  }
}
