#pragma once
// The entries of one bucket of the reference index (reference_index.h): the records that share
// one reference, in stored order. Most buckets hold one record (the span leaving a manhole, the
// lower span of a span, the area set of a span), so one entry is kept inside the bucket itself
// and a look-up reads the record from the bucket's own slot; only a second entry moves the run
// to the heap. Entries are plain values (numbers and a pointer).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>

namespace dw {

template <class Entry>
class CEntryRun {
  static_assert(std::is_trivially_copyable_v<Entry>, "entries are copied as bytes");

 public:
  using value_type = Entry;
  using const_iterator = const Entry*;
  using iterator = Entry*;

  CEntryRun() noexcept : m_one() {}
  CEntryRun(const CEntryRun& other) : m_one() { *this = other; }
  CEntryRun(CEntryRun&& other) noexcept : m_one() { Take(other); }
  CEntryRun& operator=(const CEntryRun& other) {
    if (this == &other) return *this;
    clear();
    Reserve(other.m_size);
    std::memcpy(static_cast<void*>(data()), other.data(), other.m_size * sizeof(Entry));
    m_size = other.m_size;
    return *this;
  }
  CEntryRun& operator=(CEntryRun&& other) noexcept {
    if (this != &other) {
      FreeHeap();
      Take(other);
    }
    return *this;
  }
  ~CEntryRun() { FreeHeap(); }

  std::size_t size() const noexcept { return m_size; }
  bool empty() const noexcept { return m_size == 0; }
  Entry* data() noexcept { return m_capacity == 1 ? &m_one : m_heap; }
  const Entry* data() const noexcept { return m_capacity == 1 ? &m_one : m_heap; }
  Entry* begin() noexcept { return data(); }
  Entry* end() noexcept { return data() + m_size; }
  const Entry* begin() const noexcept { return data(); }
  const Entry* end() const noexcept { return data() + m_size; }
  const Entry& operator[](std::size_t i) const noexcept { return data()[i]; }
  Entry& operator[](std::size_t i) noexcept { return data()[i]; }
  const Entry& front() const noexcept { return data()[0]; }
  const Entry& back() const noexcept { return data()[m_size - 1]; }

  void push_back(const Entry& entry) { insert(end(), entry); }
  // Inserts before `at` (a pointer into this run); returns where the entry now is.
  Entry* insert(const Entry* at, const Entry& entry) {
    const std::size_t i = static_cast<std::size_t>(at - data());
    if (m_size == m_capacity) Reserve(m_capacity * 2);
    Entry* base = data();
    // Nearly every entry goes at the end (records are indexed in stored order): nothing moves.
    if (i < m_size) std::memmove(static_cast<void*>(base + i + 1), base + i, (m_size - i) * sizeof(Entry));
    base[i] = entry;
    ++m_size;
    return base + i;
  }
  void erase(const Entry* at) noexcept {
    const std::size_t i = static_cast<std::size_t>(at - data());
    Entry* base = data();
    std::memmove(static_cast<void*>(base + i), base + i + 1, (m_size - i - 1) * sizeof(Entry));
    --m_size;
  }
  // Keeps the first `count` entries (count <= size()).
  void truncate(std::size_t count) noexcept { m_size = static_cast<uint32_t>(count); }
  // Empties the run and gives its heap back.
  void clear() noexcept {
    FreeHeap();
    m_size = 0;
  }

 private:
  void Reserve(std::size_t capacity) {
    if (capacity <= m_capacity) return;
    auto* heap = static_cast<Entry*>(::operator new(capacity * sizeof(Entry)));
    std::memcpy(static_cast<void*>(heap), data(), m_size * sizeof(Entry));
    FreeHeap();
    m_heap = heap;
    m_capacity = static_cast<uint32_t>(capacity);
  }
  void FreeHeap() noexcept {
    if (m_capacity != 1) ::operator delete(m_heap);
    m_capacity = 1;
    m_one = Entry();
  }
  void Take(CEntryRun& other) noexcept {
    m_size = other.m_size;
    m_capacity = other.m_capacity;
    if (other.m_capacity == 1) {
      m_one = other.m_one;
    } else {
      m_heap = other.m_heap;
    }
    other.m_capacity = 1;
    other.m_size = 0;
    other.m_one = Entry();
  }

  uint32_t m_size = 0;
  uint32_t m_capacity = 1;  // 1: the entry lies in m_one
  union {
    Entry m_one;
    Entry* m_heap;
  };
};

}  // namespace dw
