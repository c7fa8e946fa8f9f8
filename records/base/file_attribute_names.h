#pragma once
// The attribute names file reads bring into the process-wide name table (attribute_name.h).
//
// The table is never emptied: a reader on another thread (the auto-save worker) may compare
// against an entry at any moment without a lock, so an entry is never freed or reused. What
// files bring is bounded instead: one read may add at most kFileReadAttributeNameLimit new
// names, and the names added by reads that failed are charged to an allowance for the life of
// the process, so repeated failed reads of crafted files cannot add up without end. Once the
// allowance is spent a read still takes every name the table holds but may add no new one.
#include <cstddef>
#include <string_view>

#include "records/base/attribute_name.h"

namespace dw {

// The most new names one read may add. The keys of every kind together are a few thousand.
inline constexpr std::size_t kFileReadAttributeNameLimit = 16384;
// The most names reads that failed may leave in the table over the life of the process.
inline constexpr std::size_t kFailedReadAttributeNameLimit = 65536;

// The names one read of a file brings. Every name the file gives goes through Intern; a new name
// past the read's budget is refused and the read must fail. The budget is the per-read limit, or
// what is left of the failed reads' allowance when that is less. A read that stands calls Keep
// (its names are a project's names now); when one that did not is destroyed, the names it added
// are charged to the allowance.
class CFileAttributeNames {
 public:
  CFileAttributeNames() noexcept;
  ~CFileAttributeNames();
  CFileAttributeNames(const CFileAttributeNames&) = delete;
  CFileAttributeNames& operator=(const CFileAttributeNames&) = delete;

  // The handle of the name; false, and nothing added, when the name is new and the budget spent.
  bool Intern(std::wstring_view name, CAttributeName& handle);
  // The read stands: the names it added are not charged.
  void Keep() noexcept { m_kept = true; }
  // Whether the budget was cut by failed reads earlier in the process rather than set by the
  // per-read limit (the two refusals have their own messages).
  bool AllowanceSpent() const noexcept { return m_limit < kFileReadAttributeNameLimit; }
  // The names this read may add in all, and those it has added.
  std::size_t Limit() const noexcept { return m_limit; }
  std::size_t Added() const noexcept { return m_added; }

 private:
  std::size_t m_limit;
  std::size_t m_added = 0;
  bool m_kept = false;
};

// What is left of the failed reads' allowance (for tests and benchmarks).
std::size_t FailedReadAttributeNameAllowance() noexcept;

}  // namespace dw
