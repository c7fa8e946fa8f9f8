#pragma once
// The catalogue's duplicate checks walk every code once and ask, for each, which entry had it
// first. This table answers that with one look-up per code: the codes are kept in one array in
// the order they came, and open slots hold their indexes, so a walk over n codes makes no node
// per code and touches a few compact arrays (a tree or a node-based hash map of 20,000 texts
// spent most of its time on allocation and on nodes scattered over the heap).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dw {

class CFirstCodeTable {
 public:
  // Sized for about `expected` codes; more are taken as well (the slots then grow).
  explicit CFirstCodeTable(std::size_t expected) {
    m_codes.reserve(expected);
    Resize(SlotCountFor(expected));
  }

  // The index of the first code equal to `code` (exactly, case-sensitive) among those added; when
  // there is none, `code` is added as the next index and -1 is returned.
  std::ptrdiff_t FirstOrAdd(std::wstring code) {
    if ((m_codes.size() + 1) * 2 > m_slots.size()) Resize(m_slots.size() * 2);
    std::size_t slot = Hash(code) & m_mask;
    for (;; slot = (slot + 1) & m_mask) {
      const int32_t at = m_slots[slot];
      if (at < 0) break;
      if (m_codes[static_cast<std::size_t>(at)] == code) return at;
    }
    m_slots[slot] = static_cast<int32_t>(m_codes.size());
    m_codes.push_back(std::move(code));
    return -1;
  }

  const std::wstring& CodeAt(std::size_t index) const { return m_codes[index]; }
  std::size_t Size() const { return m_codes.size(); }

 private:
  static std::size_t Hash(std::wstring_view code) { return std::hash<std::wstring_view>{}(code); }
  static std::size_t SlotCountFor(std::size_t codes) {
    std::size_t slots = 16;
    while (slots < codes * 2 + 2) slots *= 2;
    return slots;
  }
  void Resize(std::size_t slots) {
    m_slots.assign(slots, -1);
    m_mask = slots - 1;
    for (std::size_t i = 0; i < m_codes.size(); ++i) {
      std::size_t slot = Hash(m_codes[i]) & m_mask;
      while (m_slots[slot] >= 0) slot = (slot + 1) & m_mask;
      m_slots[slot] = static_cast<int32_t>(i);
    }
  }

  std::vector<std::wstring> m_codes;
  std::vector<int32_t> m_slots;
  std::size_t m_mask = 0;
};

}  // namespace dw
