// Records on two threads at once, as the auto-save worker writes a copy of the store while the
// person edits the original: the process-wide name table takes new names from both threads
// while both look names up, write and serialise records. Built a second time under the thread
// sanitizer (`make test` runs that build too), where any unguarded access fails the test.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "records/base/attribute_name.h"
#include "records/base/text_output.h"
#include "records/kinds/record_classes.h"

namespace {

constexpr int kRounds = 300;

std::wstring Name(const wchar_t* prefix, int i) { return prefix + std::to_wstring(i); }

TEST(RecordThreads, NameTableAndRecordsOnTwoThreads) {
  // The original the editor changes, and the copies the worker takes of it.
  CSpan original(1, 2, 3, 4);
  for (int i = 0; i < 50; ++i) original.WriteSubAttributeInt(Name(L"shared", i), i);
  std::vector<CSpan> copies(kRounds, original);
  const std::size_t namesBefore = dw::AttributeNameCount();

  std::atomic<bool> go{false};
  std::vector<std::wstring> written(kRounds);
  std::thread worker([&] {
    while (!go.load()) std::this_thread::yield();
    for (int round = 0; round < kRounds; ++round) {
      // New names of the worker's own while the editor adds others.
      CNode scratch(static_cast<uint32_t>(round));
      scratch.WriteSubAttribute(Name(L"worker", round), L"w");
      EXPECT_EQ(L"w", scratch.GetSubAttribute(Name(L"worker", round)));
      dw::CStringTextOutput out;
      EXPECT_TRUE(copies[static_cast<std::size_t>(round)].FileOut(out, 16, false));
      written[static_cast<std::size_t>(round)] = out.Text();
    }
  });
  go.store(true);
  for (int round = 0; round < kRounds; ++round) {
    original.WriteSubAttributeInt(Name(L"editor", round), round);  // a new name each round
    original.WriteSubAttributeInt(L"shared7", 1000 + round);         // a change of a shared one
    original.DeleteSubAttribute(L"shared9");
    original.WriteSubAttributeInt(L"shared9", round);
  }
  worker.join();

  // Every copy kept the values of the moment it was taken, in the original order.
  const std::wstring first = written.front();
  for (const std::wstring& text : written) EXPECT_EQ(first, text);
  EXPECT_NE(std::wstring::npos, first.find(L"<shared7 contents = \"7\"/>"));
  EXPECT_LT(first.find(L"<shared8 "), first.find(L"<shared9 "));
  // Both threads' names are in the table once each, with handles that give them back.
  EXPECT_EQ(namesBefore + 2 * kRounds, dw::AttributeNameCount());
  for (int i = 0; i < kRounds; i += 37) {
    for (const wchar_t* prefix : {L"editor", L"worker"}) {
      dw::CAttributeName handle;
      ASSERT_TRUE(dw::FindAttributeName(Name(prefix, i), handle));
      EXPECT_EQ(Name(prefix, i), dw::AttributeNameText(handle));
    }
  }
  EXPECT_EQ(1299, original.GetSubAttributeInt(L"shared7", 0));
  EXPECT_EQ(kRounds - 1, original.GetSubAttributeInt(Name(L"editor", kRounds - 1), -1));
}

TEST(RecordThreads, TwoThreadsInterningTheSameNamesAgreeOnTheirHandles) {
  std::vector<dw::CAttributeName> a(2000), b(2000);
  auto intern = [](std::vector<dw::CAttributeName>& out) {
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = dw::InternAttributeName(Name(L"race", static_cast<int>(i)));
  };
  std::thread other([&] { intern(b); });
  intern(a);
  other.join();
  EXPECT_EQ(a, b);
  EXPECT_EQ(L"race1999", dw::AttributeNameText(a.back()));
}

}  // namespace
