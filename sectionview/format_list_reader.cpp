/*
 * Runs one folder listing at a time on a thread that stays joinable, even when finished, until
 * Take, Wait or the destructor joins it.
 */
#include "sectionview/format_list_reader.h"

#include <utility>

namespace dw::outputs {

CFormatListReader::CFormatListReader(Lister lister, Done done) : m_lister(std::move(lister)), m_done(std::move(done)) {}

CFormatListReader::~CFormatListReader() { Wait(); }

bool CFormatListReader::Start(const std::wstring& folder) {
  if (m_thread.joinable()) return false;
  m_thread = std::thread([this, folder] {
    std::vector<CTagValueStr> found = m_lister ? m_lister(folder) : std::vector<CTagValueStr>();
    {
      std::lock_guard<std::mutex> hold(m_lock);
      m_result = std::move(found);
    }
    // Called after the result is stored and the lock released, so a Take prompted by it finds the
    // full list.
    if (m_done) m_done();
  });
  return true;
}

std::vector<CTagValueStr> CFormatListReader::Take() {
  Wait();
  std::lock_guard<std::mutex> hold(m_lock);
  return std::exchange(m_result, {});
}

void CFormatListReader::Wait() {
  if (m_thread.joinable()) m_thread.join();
}

}  // namespace dw::outputs
