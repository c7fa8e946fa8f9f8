#pragma once
// CKeyIndex: the first position of each key of a key line, for the lookups of a line's fields by
// their column names (tens of them for every data line). An open-addressing table of positions
// into the key line itself, hashed without a call: a key is a short ASCII name, and the standard
// hash of a wide text and the node of a hash map cost more than the rest of the lookup.
//
// Invariant: the table is at most half full, and every stored position names a key of the line
// the table was built from; Find must be given that same line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dw::intake {

class CKeyIndex {
 public:
  // Indexes the keys; a key that stands more than once keeps its first position.
  void Build(const std::vector<std::wstring>& keys) {
    std::size_t size = 16;
    while (size < 2 * keys.size()) size *= 2;
    m_slots.assign(size, Slot{});
    m_mask = size - 1;
    for (std::size_t position = 0; position < keys.size(); ++position) {
      const uint32_t hash = Hash(keys[position]);
      std::size_t i = hash & m_mask;
      for (; m_slots[i].position != kEmpty; i = (i + 1) & m_mask)
        if (m_slots[i].hash == hash && keys[m_slots[i].position] == keys[position]) break;
      if (m_slots[i].position == kEmpty) m_slots[i] = Slot{hash, static_cast<uint32_t>(position)};
    }
  }
  // The first position of the key in `keys` (the line built from), `missing` when it has none.
  std::size_t Find(const std::vector<std::wstring>& keys, std::wstring_view key, std::size_t missing) const {
    if (m_slots.empty()) return missing;
    const uint32_t hash = Hash(key);
    for (std::size_t i = hash & m_mask; m_slots[i].position != kEmpty; i = (i + 1) & m_mask) {
      if (m_slots[i].hash == hash && std::wstring_view(keys[m_slots[i].position]) == key) return m_slots[i].position;
    }
    return missing;
  }

 private:
  static constexpr uint32_t kEmpty = UINT32_MAX;
  struct Slot {
    uint32_t hash = 0;
    uint32_t position = kEmpty;
  };
  // FNV-1a over the characters.
  static uint32_t Hash(std::wstring_view key) {
    uint32_t hash = 2166136261u;
    for (const wchar_t c : key) hash = (hash ^ static_cast<uint32_t>(c)) * 16777619u;
    return hash;
  }

  std::vector<Slot> m_slots;
  std::size_t m_mask = 0;
};

}  // namespace dw::intake
