// The format list read on a worker while the view pages and takes project-format messages: the
// worker fills a list of its own, the view works on the list it took last, and the hand-over
// waits for the worker. The thread-sanitizer build runs this file.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "sectionview/format_list_reader.h"
#include "sectionview/profile_view_rules.h"

namespace dw::outputs {
namespace {

std::vector<CTagValueStr> SlowFormatList(const std::wstring& folder, std::atomic<int>& listed) {
  std::vector<CTagValueStr> list;
  for (int i = 0; i < 500; ++i) {
    const std::wstring file = folder + L"/f" + std::to_wstring(i) + L".hxd";
    const std::wstring name = L"Form " + std::to_wstring(i % 250);
    list.emplace_back(file.c_str(), name.c_str(), 0);
    ++listed;
    if (i % 50 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return list;
}

TEST(FormatListThreads, PagingAndFormatMessagesDuringTheReadingTouchOnlyTheViewsList) {
  std::atomic<int> listed{0};
  std::atomic<bool> ready{false};
  CFormatListReader reader([&listed](const std::wstring& folder) { return SlowFormatList(folder, listed); },
                           [&ready] { ready = true; });
  // The list of the previous reading, which the view keeps using meanwhile.
  std::vector<CTagValueStr> shown = {{L"/old/a.hxd", L"Old A", 0}, {L"/old/b.hxd", L"Old B", 0}};
  ASSERT_TRUE(reader.Start(L"/forms"));
  int pagings = 0;
  while (!ready) {
    // A page change selects the page's format; a project-format message fills the box again.
    FormatItemOfFile(shown, pagings % 2 ? L"/old/a.hxd" : L"/old/b.hxd");
    FillFormatList(shown, L"", pagings % 2 ? L"Old A" : L"Old B");
    ++pagings;
  }
  shown = reader.Take();
  ASSERT_EQ(shown.size(), 500u);
  EXPECT_EQ(listed, 500);
  const FormatBoxFill fill = FillFormatList(shown, L"", L"Form 7");
  EXPECT_GE(fill.selected, 0);
  EXPECT_EQ(fill.items[static_cast<size_t>(fill.selected)], L"Form 7  ( " + fill.file + L" )");
}

TEST(FormatListThreads, AReaderGoneDuringTheReadingWaitsForItsWorker) {
  std::atomic<int> listed{0};
  {
    CFormatListReader reader([&listed](const std::wstring& folder) { return SlowFormatList(folder, listed); }, [] {});
    reader.Start(L"/forms");
  }
  EXPECT_EQ(listed, 500);
}

}  // namespace
}  // namespace dw::outputs
