#include "records/base/attribute_map.h"

#include <functional>

namespace dw {

// Shared storage: the pairs in insertion order and an open-addressing index of them. The index
// holds positions + 1 (0 marks a free slot) in a power-of-two table kept at most half full, so
// a lookup is one hash and a short probe, and copying the storage copies the index as it is
// instead of hashing every name again.
struct CAttributeMap::Data {
  std::atomic<uint32_t> refs{1};
  std::vector<value_type> entries;
  std::vector<uint32_t> slots;

  Data() = default;
  Data(const Data& other) : entries(other.entries), slots(other.slots) {}

  static std::size_t Hash(std::wstring_view name) noexcept { return std::hash<std::wstring_view>{}(name); }

  void Insert(uint32_t position) {
    const std::size_t mask = slots.size() - 1;
    std::size_t i = Hash(entries[position].first) & mask;
    while (slots[i] != 0) i = (i + 1) & mask;
    slots[i] = position + 1;
  }

  void Rebuild(std::size_t capacity) {
    std::size_t n = 16;
    while (n < capacity * 2) n *= 2;
    slots.assign(n, 0);
    for (uint32_t p = 0; p < entries.size(); ++p) Insert(p);
  }
};

namespace {
constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);

// What an empty map iterates over: begin and end must come from the same vector.
const std::vector<CAttributeMap::value_type>& EmptyEntries() {
  static const std::vector<CAttributeMap::value_type> empty;
  return empty;
}
}  // namespace

CAttributeMap::CAttributeMap(const CAttributeMap& other) noexcept : m_data(other.m_data) {
  if (m_data) m_data->refs.fetch_add(1, std::memory_order_relaxed);
}

CAttributeMap::CAttributeMap(CAttributeMap&& other) noexcept : m_data(other.m_data) { other.m_data = nullptr; }

CAttributeMap& CAttributeMap::operator=(const CAttributeMap& other) noexcept {
  if (m_data != other.m_data) {
    if (other.m_data) other.m_data->refs.fetch_add(1, std::memory_order_relaxed);
    Release();
    m_data = other.m_data;
  }
  return *this;
}

CAttributeMap& CAttributeMap::operator=(CAttributeMap&& other) noexcept {
  if (this != &other) {
    Release();
    m_data = other.m_data;
    other.m_data = nullptr;
  }
  return *this;
}

CAttributeMap::~CAttributeMap() { Release(); }

void CAttributeMap::Release() noexcept {
  // The last owner frees the storage; acquire-release so that every other owner's reads of it
  // happen before the delete.
  if (m_data && m_data->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) delete m_data;
  m_data = nullptr;
}

CAttributeMap::Data& CAttributeMap::Own() {
  if (!m_data) {
    m_data = new Data;
    m_data->Rebuild(0);
  } else if (m_data->refs.load(std::memory_order_acquire) != 1) {
    Data* own = new Data(*m_data);
    Release();
    m_data = own;
  }
  return *m_data;
}

std::size_t CAttributeMap::size() const noexcept { return m_data ? m_data->entries.size() : 0; }

CAttributeMap::const_iterator CAttributeMap::begin() const noexcept {
  return m_data ? m_data->entries.cbegin() : EmptyEntries().cbegin();
}

CAttributeMap::const_iterator CAttributeMap::end() const noexcept {
  return m_data ? m_data->entries.cend() : EmptyEntries().cend();
}

std::size_t CAttributeMap::FindIndex(const Data& d, std::wstring_view name) noexcept {
  if (d.entries.empty()) return kNotFound;
  const std::size_t mask = d.slots.size() - 1;
  for (std::size_t i = Data::Hash(name) & mask;; i = (i + 1) & mask) {
    const uint32_t s = d.slots[i];
    if (s == 0) return kNotFound;
    if (d.entries[s - 1].first == name) return s - 1;
  }
}

const std::wstring* CAttributeMap::Lookup(std::wstring_view name) const noexcept {
  if (!m_data) return nullptr;
  const std::size_t i = FindIndex(*m_data, name);
  return i == kNotFound ? nullptr : &m_data->entries[i].second;
}

void CAttributeMap::SetAt(std::wstring_view name, std::wstring value) {
  if (m_data) {
    // Writing the value a name already has changes nothing, so a shared storage stays shared.
    const std::size_t i = FindIndex(*m_data, name);
    if (i != kNotFound && m_data->entries[i].second == value) return;
  }
  Data& d = Own();
  const std::size_t i = FindIndex(d, name);
  if (i != kNotFound) {
    d.entries[i].second = std::move(value);
    return;
  }
  d.entries.emplace_back(std::wstring(name), std::move(value));
  if (d.entries.size() * 2 > d.slots.size()) {
    d.Rebuild(d.entries.size());
  } else {
    d.Insert(static_cast<uint32_t>(d.entries.size() - 1));
  }
}

bool CAttributeMap::RemoveKey(std::wstring_view name) {
  if (!m_data || FindIndex(*m_data, name) == kNotFound) return false;
  Data& d = Own();
  const std::size_t i = FindIndex(d, name);
  d.entries.erase(d.entries.begin() + static_cast<std::ptrdiff_t>(i));
  // Removals are rare (the editors delete single attributes); rebuilding keeps probing simple.
  d.Rebuild(d.entries.size());
  return true;
}

void CAttributeMap::RemoveAll() noexcept { Release(); }

void CAttributeMap::Reserve(std::size_t n) {
  Data& d = Own();
  d.entries.reserve(n);
  if (n * 2 > d.slots.size()) d.Rebuild(n);
}

bool CAttributeMap::operator==(const CAttributeMap& other) const noexcept {
  if (m_data == other.m_data) return true;
  if (size() != other.size()) return false;
  for (const value_type& e : *this) {
    const std::wstring* v = other.Lookup(e.first);
    if (!v || *v != e.second) return false;
  }
  return true;
}

}  // namespace dw
