#pragma once
// The reading of the drawing-format list on a worker thread. The worker fills a list of its own
// and tells the owner it is done; the owner takes the list on its own thread (after the "list
// ready" message), so no thread ever reads a list that another is still filling. The owner's
// destruction waits for a running worker.
#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/text/tag_value.h"

namespace dw::outputs {

class CFormatListReader {
 public:
  // Lists the format files of a folder (runs on the worker).
  using Lister = std::function<std::vector<CTagValueStr>(const std::wstring& folder)>;
  // Called on the worker when its list is complete; it may only post a message to the owner.
  using Done = std::function<void()>;

  CFormatListReader(Lister lister, Done done);
  ~CFormatListReader();
  CFormatListReader(const CFormatListReader&) = delete;
  CFormatListReader& operator=(const CFormatListReader&) = delete;

  // Starts a reading unless one runs; false when one was running.
  bool Start(const std::wstring& folder);
  bool IsRunning() const { return m_thread.joinable(); }
  // Waits for the worker and hands its list over; empty when no reading was started.
  std::vector<CTagValueStr> Take();
  // Waits for a running worker without taking its list (the owner is going away).
  void Wait();

 private:
  Lister m_lister;
  Done m_done;
  std::thread m_thread;
  std::mutex m_lock;
  std::vector<CTagValueStr> m_result;
};

}  // namespace dw::outputs
