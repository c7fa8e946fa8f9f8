#include "records/base/attribute_name.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <new>
#include <stdexcept>
#include <vector>

#include "platform/text/codepage.h"
#include "records/base/file_output.h"

namespace dw {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The hash of a name's code points, so that a name hashes the same from wide text and from
// UTF-16. It reads at most ten of them (a short name whole; a longer one by its length, its first
// four, the two in the middle and its last four), in two multiplications that do not wait on each
// other: every read and write of an attribute by name hashes the name, and a hash that stepped
// through every character was the larger part of that. The names are a few thousand keys, and
// those that share all ten places share a probe sequence, nothing else (the text decides).
uint64_t Mix(uint64_t a, uint64_t b) noexcept {
  const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
  return static_cast<uint64_t>(product) ^ static_cast<uint64_t>(product >> 64);
}

// The places the hash reads, for a name of `n` code points: pairs 0-1 and 2-3, then 4-7 of a
// short name or the last four of a longer one, then (of a longer name only) the two in the middle.
// A place at or past the end reads as 0.
constexpr std::size_t kHashPlaces = 10;
std::size_t HashPlace(std::size_t n, std::size_t j) noexcept {
  if (j < 4) return j;
  if (j < 8) return (n <= 8 ? 0 : n - 8) + j;
  return n <= 8 ? n : n / 2 - 9 + j;
}

// The hash of the code points at those places (`at[j]` read at HashPlace(n, j)).
uint64_t HashPicked(std::size_t n, const char32_t (&at)[kHashPlaces]) noexcept {
  const auto pair = [&at](std::size_t j) { return static_cast<uint64_t>(at[j]) | (static_cast<uint64_t>(at[j + 1]) << 32); };
  const uint64_t h = Mix(pair(0) ^ 0xa0761d6478bd642full ^ n, pair(2) ^ 0xe7037ed1a0b428dbull) ^
                     Mix(pair(4) ^ 0x8ebc6af09c88c6e3ull, pair(6) ^ 0x589965cc75374cc3ull ^ pair(8));
  return Mix(h, 0x1d8e4e27c47d124full);
}

uint64_t HashOf(std::wstring_view name) noexcept {
  // HashPlace's places written out for the two cases: of a longer name every place lies within
  // it, of a short one the first eight are its characters and the last two its end.
  const std::size_t n = name.size();
  char32_t at[kHashPlaces] = {};
  if (n > 8) {
    for (std::size_t j = 0; j < 4; ++j) at[j] = static_cast<char32_t>(name[j]);
    for (std::size_t j = 4; j < 8; ++j) at[j] = static_cast<char32_t>(name[n - 8 + j]);
    at[8] = static_cast<char32_t>(name[n / 2 - 1]);
    at[9] = static_cast<char32_t>(name[n / 2]);
  } else {
    for (std::size_t j = 0; j < n; ++j) at[j] = static_cast<char32_t>(name[j]);
  }
  return HashPicked(n, at);
}

// Walks UTF-16 units as code points (pairs joined, lone surrogates as U+FFFD).
template <class F>
void ForEachCodePoint(const char16_t* units, std::size_t length, F&& f) {
  for (std::size_t i = 0; i < length; ++i) {
    const char16_t u = units[i];
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < length && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
      f(static_cast<char32_t>(0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (units[i + 1] - 0xDC00)));
      ++i;
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      f(kReplacement);
    } else {
      f(static_cast<char32_t>(u));
    }
  }
}

uint64_t HashOf(const char16_t* units, std::size_t length) noexcept {
  // Two walks: the count of code points sets the places the hash reads, the second picks them.
  std::size_t n = 0;
  ForEachCodePoint(units, length, [&n](char32_t) { ++n; });
  std::size_t places[kHashPlaces];
  for (std::size_t j = 0; j < kHashPlaces; ++j) places[j] = HashPlace(n, j);
  char32_t at[kHashPlaces] = {};
  std::size_t k = 0;
  ForEachCodePoint(units, length, [&](char32_t cp) {
    for (std::size_t j = 0; j < kHashPlaces; ++j)
      if (places[j] == k) at[j] = cp;
    ++k;
  });
  return HashPicked(n, at);
}

bool Equals(const std::wstring& text, std::wstring_view name) noexcept { return text == name; }

bool Equals(const std::wstring& text, const char16_t* units, std::size_t length) noexcept {
  std::size_t k = 0;
  bool same = true;
  ForEachCodePoint(units, length, [&](char32_t cp) {
    if (same) same = k < text.size() && static_cast<char32_t>(text[k++]) == cp;
  });
  return same && k == text.size();
}

std::wstring ToText(std::wstring_view name) { return std::wstring(name); }

std::wstring ToText(const char16_t* units, std::size_t length) {
  std::wstring text;
  text.reserve(length);
  ForEachCodePoint(units, length, [&text](char32_t cp) { text.push_back(static_cast<wchar_t>(cp)); });
  return text;
}

struct NameEntry {
  std::wstring text;
  uint64_t hash = 0;
  bool elementName = false;
  bool cp932 = false;
};

// The names live in chunks that never move, so a reader can hold a reference to a name while
// another thread adds names. The hash index maps a hash to handle + 1 (0: free slot); it is
// replaced whole when it grows, and readers that still hold the old one find every name that
// was in it (indexes are never freed while the process runs, they are few and small).
//
// Publication: an entry is complete before its slot is stored (release), and a reader loads the
// slot (acquire) before the entry. A reader holding a handle got it, through whatever passed
// it the record, after the slot was stored.
class CNameTable {
 public:
  static constexpr uint32_t kChunkBits = 12;
  static constexpr uint32_t kChunkSize = 1u << kChunkBits;
  static constexpr uint32_t kMaxChunks = 4096;  // 16 million names

  CNameTable() { m_index.store(NewIndex(1024), std::memory_order_relaxed); }

  const NameEntry& At(uint32_t id) const noexcept {
    return m_chunks[id >> kChunkBits].load(std::memory_order_acquire)[id & (kChunkSize - 1)];
  }

  template <class... Text>
  bool Find(uint64_t hash, CAttributeName& handle, const Text&... text) const noexcept {
    const Index* index = m_index.load(std::memory_order_acquire);
    for (std::size_t i = hash & index->mask;; i = (i + 1) & index->mask) {
      const uint32_t slot = index->slots[i].load(std::memory_order_acquire);
      if (slot == 0) return false;
      const NameEntry& e = At(slot - 1);
      if (e.hash == hash && Equals(e.text, text...)) {
        handle.id = slot - 1;
        return true;
      }
    }
  }

  template <class... Text>
  CAttributeName Intern(const Text&... text) {
    const uint64_t hash = HashOf(text...);
    CAttributeName handle;
    if (Find(hash, handle, text...)) return handle;
    std::lock_guard lock(m_mutex);
    if (Find(hash, handle, text...)) return handle;  // added while this thread waited
    if (m_count >= kMaxChunks * kChunkSize) throw std::length_error("too many attribute names");
    const uint32_t id = m_count;
    const uint32_t chunk = id >> kChunkBits;
    if (m_chunks[chunk].load(std::memory_order_relaxed) == nullptr) {
      m_chunks[chunk].store(new NameEntry[kChunkSize], std::memory_order_release);
    }
    NameEntry& e = m_chunks[chunk].load(std::memory_order_relaxed)[id & (kChunkSize - 1)];
    e.text = ToText(text...);
    e.hash = hash;
    e.elementName = IsXmlElementName(e.text);
    e.cp932 = platform::text::IsCp932Representable(e.text);
    Index* index = m_index.load(std::memory_order_relaxed);
    if ((static_cast<std::size_t>(id) + 1) * 2 > index->mask + 1) {
      index = NewIndex((index->mask + 1) * 2);
      for (uint32_t k = 0; k < id; ++k) Place(*index, At(k).hash, k);
      m_index.store(index, std::memory_order_release);
    }
    Place(*index, hash, id);
    m_count = id + 1;
    m_published.store(id + 1, std::memory_order_release);
    return CAttributeName{id};
  }

  std::size_t Count() const noexcept { return m_published.load(std::memory_order_acquire); }

 private:
  struct Index {
    std::size_t mask = 0;
    std::unique_ptr<std::atomic<uint32_t>[]> slots;
  };

  Index* NewIndex(std::size_t size) {
    auto index = std::make_unique<Index>();
    index->mask = size - 1;
    index->slots = std::make_unique<std::atomic<uint32_t>[]>(size);
    for (std::size_t i = 0; i < size; ++i) index->slots[i].store(0, std::memory_order_relaxed);
    m_indexes.push_back(std::move(index));
    return m_indexes.back().get();
  }

  static void Place(Index& index, uint64_t hash, uint32_t id) {
    std::size_t i = hash & index.mask;
    while (index.slots[i].load(std::memory_order_relaxed) != 0) i = (i + 1) & index.mask;
    index.slots[i].store(id + 1, std::memory_order_release);
  }

  std::atomic<NameEntry*> m_chunks[kMaxChunks] = {};
  std::atomic<Index*> m_index{nullptr};
  std::mutex m_mutex;
  uint32_t m_count = 0;                       // guarded by m_mutex
  std::atomic<uint32_t> m_published{0};
  std::vector<std::unique_ptr<Index>> m_indexes;  // guarded by m_mutex
};

CNameTable& Table() {
  // Never destroyed: records in static objects may still name their attributes during exit.
  static CNameTable* table = new CNameTable;
  return *table;
}

}  // namespace

CAttributeName InternAttributeName(std::wstring_view name) { return Table().Intern(name); }

CAttributeName InternAttributeName(const char16_t* units, std::size_t length) {
  return Table().Intern(units, length);
}

bool FindAttributeName(std::wstring_view name, CAttributeName& handle) noexcept {
  return Table().Find(HashOf(name), handle, name);
}

const std::wstring& AttributeNameText(CAttributeName name) noexcept { return Table().At(name.id).text; }

bool IsElementName(CAttributeName name) noexcept { return Table().At(name.id).elementName; }

bool IsCp932Name(CAttributeName name) noexcept { return Table().At(name.id).cp932; }

std::size_t AttributeNameCount() noexcept { return Table().Count(); }

}  // namespace dw
