/*
 * One mutex covers both posting and closing, so work is either queued before the close or refused
 * after it.
 */
#include "widgets/app/main_loop_posts.h"

#include <wx/app.h>

namespace dw {

bool CMainLoopPosts::Post(std::function<void()> work) {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (m_closed || wxTheApp == nullptr) return false;
  // CallAfter only queues: the work runs later, without this lock, and may post again.
  wxTheApp->CallAfter(std::move(work));
  return true;
}

void CMainLoopPosts::Close() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_closed = true;
}

bool CMainLoopPosts::IsClosed() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_closed;
}

CMainLoopPosts& MainLoopPosts() {
  static CMainLoopPosts* const posts = new CMainLoopPosts;
  return *posts;
}

}  // namespace dw
