// What other threads hand to the main loop: run on the main thread while the posts are open,
// never queued once they are closed, and a close waits for a post under way, so that a thread
// never queues into an application that is being taken down.
#include "widgets/app/main_loop_posts.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "widgets/tests/gui_harness.h"

DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace {

TEST(MainLoopPosts, PostsRunOnTheMainThreadUntilClosedAndNoneAfter) {
  dw::CMainLoopPosts posts;
  const std::thread::id main = std::this_thread::get_id();
  std::atomic<int> ran{0};
  std::atomic<bool> onMain{true};
  auto work = [&] {
    onMain = onMain && std::this_thread::get_id() == main;
    ++ran;
  };
  // Posted from a thread while the posts are open, and from one that keeps posting while they
  // close: whatever was queued runs, and a post that starts after the close queues nothing.
  std::atomic<int> queued{0};
  std::thread([&] { queued += posts.Post(work) ? 1 : 0; }).join();
  EXPECT_EQ(queued.load(), 1);
  std::atomic<bool> stop{false};
  std::thread poster([&] {
    while (!stop) queued += posts.Post(work) ? 1 : 0;
  });
  while (queued < 5) std::this_thread::yield();
  posts.Close();
  EXPECT_TRUE(posts.IsClosed());
  bool after = true;
  std::thread([&] { after = posts.Post(work); }).join();
  EXPECT_FALSE(after) << "a post reached the application after the close";
  stop = true;
  poster.join();
  for (int i = 0; i < 200 && ran < queued; ++i) dw::test::Pump(10);
  EXPECT_EQ(ran.load(), queued.load());
  dw::test::Pump(30);
  EXPECT_EQ(ran.load(), queued.load()) << "more ran than was queued";
  EXPECT_TRUE(onMain);
}

}  // namespace
