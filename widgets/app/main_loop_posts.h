#pragma once
// Work that another thread hands to the main loop (a watched program's end, an opener's
// failure): queued to the application while it runs, and dropped once its end has begun. A
// thread that takes the application's pointer at the moment the application is taken down would
// queue into freed memory; here a post and the close never overlap, and after the close no post
// reaches the application. The programs close their posts first thing in OnExit.
#include <functional>
#include <mutex>

namespace dw {

class CMainLoopPosts {
 public:
  // Queues the work to the application's main loop (wxTheApp->CallAfter); false, with nothing
  // queued, once closed or without an application.
  bool Post(std::function<void()> work);
  // No post reaches the application after this returns; one under way is waited for.
  void Close();
  bool IsClosed() const;

 private:
  mutable std::mutex m_mutex;
  bool m_closed = false;
};

// The process's posts; never destroyed, so that a thread still running while the process ends
// finds them whole.
CMainLoopPosts& MainLoopPosts();

}  // namespace dw
