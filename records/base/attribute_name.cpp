#include "records/base/attribute_name.h"

#include <atomic>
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

// FNV-1a over code points, so that a name hashes the same from wide text and from UTF-16.
constexpr uint64_t kHashStart = 14695981039346656037ull;
constexpr uint64_t HashStep(uint64_t h, char32_t cp) noexcept { return (h ^ cp) * 1099511628211ull; }

uint64_t HashOf(std::wstring_view name) noexcept {
  uint64_t h = kHashStart;
  for (wchar_t c : name) h = HashStep(h, static_cast<char32_t>(c));
  return h;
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
  uint64_t h = kHashStart;
  ForEachCodePoint(units, length, [&h](char32_t cp) { h = HashStep(h, cp); });
  return h;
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
