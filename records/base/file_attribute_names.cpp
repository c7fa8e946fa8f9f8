#include "records/base/file_attribute_names.h"

#include <algorithm>
#include <atomic>

namespace dw {
namespace {

// The names failed reads have left in the table so far.
std::atomic<std::size_t> g_failedReadNames{0};

std::size_t AllowanceLeft() noexcept {
  const std::size_t spent = g_failedReadNames.load(std::memory_order_relaxed);
  return spent < kFailedReadAttributeNameLimit ? kFailedReadAttributeNameLimit - spent : 0;
}

}  // namespace

CFileAttributeNames::CFileAttributeNames() noexcept
    : m_limit(std::min(kFileReadAttributeNameLimit, AllowanceLeft())) {}

CFileAttributeNames::~CFileAttributeNames() {
  if (!m_kept && m_added != 0) g_failedReadNames.fetch_add(m_added, std::memory_order_relaxed);
}

bool CFileAttributeNames::Intern(std::wstring_view name, CAttributeName& handle) {
  if (FindAttributeName(name, handle)) return true;
  if (m_added >= m_limit) return false;
  const std::size_t before = AttributeNameCount();
  handle = InternAttributeName(name);
  // Another thread may have added the same name meanwhile; only a name this read added counts.
  if (handle.id >= before) ++m_added;
  return true;
}

std::size_t FailedReadAttributeNameAllowance() noexcept { return AllowanceLeft(); }

}  // namespace dw
