#include "records/base/reference_changes.h"

#include <array>
#include <atomic>

namespace dw {
namespace {

std::atomic<uint64_t> g_count{0};
std::array<std::atomic<const void*>, kReferenceChangeRing> g_ring{};

}  // namespace

void NoteReferenceChange(const void* record) noexcept {
  const uint64_t at = g_count.fetch_add(1, std::memory_order_acq_rel);
  g_ring[at % kReferenceChangeRing].store(record, std::memory_order_release);
}

uint64_t ReferenceChangeCount() noexcept { return g_count.load(std::memory_order_acquire); }

bool ReferenceChangesSince(uint64_t from, uint64_t& to, std::vector<const void*>& records) {
  records.clear();
  to = g_count.load(std::memory_order_acquire);
  if (to - from > kReferenceChangeRing) return false;
  for (uint64_t i = from; i < to; ++i) records.push_back(g_ring[i % kReferenceChangeRing].load(std::memory_order_acquire));
  // Notes made meanwhile by another thread may have reused the slots read: the first of them
  // then lies within a ring's length of `to` no more.
  return g_count.load(std::memory_order_acquire) - from <= kReferenceChangeRing;
}

}  // namespace dw
