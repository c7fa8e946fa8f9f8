#pragma once
// The attribute map of a record: attribute name to text value, names compared exactly.
//
// Three properties matter more than anything else here:
//  - Insertion order. A new name goes to the end and keeps its place when its value changes, so
//    a file that is read and written again lists its attributes in the same order and comes out
//    with the same bytes. Lookups still go through a hash index.
//  - Cheap copies. The store hands out a copy of a record on every read, and a project holds
//    tens of thousands of spans with a hundred or more attributes each. Copies therefore share
//    their storage and take their own only when one of them is changed (copy on write). The
//    shared storage is never changed while shared, so a copy handed to another thread (the
//    auto-save snapshot) stays valid while the original is edited.
//  - Little memory. A map is one allocation: the attributes in order (a name handle from the
//    process-wide name table, attribute_name.h, and where its value lies), a small index, and
//    the value texts one after another, a byte per character when every character of a value
//    is below U+0100 (numbers, flags, most names) and four otherwise. A map of up to
//    twenty-four attributes has no index and holds its attributes in 6 bytes each instead of 12, behind a
//    head of 16 bytes instead of 32, and in 4 bytes each behind a head of 12 while its texts take at
//    most 254 bytes. A map given back its room (ShrinkToFit) whose values are narrow and take at most
//    255 bytes is sealed: 3 bytes an attribute behind a head of 9, its texts one after another.
//
// Values are handed out as CAttributeValue views into the storage: a view stays valid until the
// map it came from is next changed (or destroyed), like a pointer into a container.
//
// A map itself is used from one thread at a time, like the record that holds it.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "records/base/attribute_name.h"

namespace dw {

// A stored value, read-only: one byte or one wchar_t per character.
class CAttributeValue {
 public:
  CAttributeValue() noexcept = default;
  CAttributeValue(const void* data, std::size_t length, bool wide) noexcept
      : m_data(data), m_length(length), m_wide(wide) {}

  std::size_t size() const noexcept { return m_length; }
  bool empty() const noexcept { return m_length == 0; }
  wchar_t operator[](std::size_t i) const noexcept {
    return m_wide ? static_cast<const wchar_t*>(m_data)[i]
                  : static_cast<wchar_t>(static_cast<const unsigned char*>(m_data)[i]);
  }
  // Every character below U+0100, stored a byte each (the bytes are the characters).
  bool IsNarrow() const noexcept { return !m_wide; }
  const unsigned char* NarrowData() const noexcept { return static_cast<const unsigned char*>(m_data); }
  const wchar_t* WideData() const noexcept { return static_cast<const wchar_t*>(m_data); }
  // The characters whichever their width (NarrowData or WideData as IsNarrow says).
  const void* Data() const noexcept { return m_data; }

  std::wstring str() const;
  operator std::wstring() const { return str(); }  // NOLINT: a value reads as the text it is
  // Replaces / extends the text with the value.
  void AssignTo(std::wstring& out) const;
  void AppendTo(std::wstring& out) const;

  bool operator==(std::wstring_view text) const noexcept;
  bool operator==(const CAttributeValue& other) const noexcept;
  // For test failure messages: the text, characters outside ASCII as \u{...}.
  friend void PrintTo(const CAttributeValue& value, std::ostream* out);

 private:
  const void* m_data = nullptr;
  std::size_t m_length = 0;
  bool m_wide = false;
};

// The start of a map's storage block and its entries, as the look-up by handle (inline below)
// reads them; the rest of the block is the map's own business.
namespace attribute_block {

// Index slots hold position + 1: in 16 bits up to this many attributes (every real record), in
// 32 bits above, so that a record of any size finds a name in constant time.
inline constexpr uint32_t kNarrowSlotLimit = 32767;
inline constexpr uint32_t kWideBit = 0x80000000u;
inline constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);

// One block: a head, the entries in insertion order, the index slots, then the texts. The head
// starts with the owners' count and whether the block has an index; then comes the rest of it,
// short in a block without one (16 bytes in all, where most of a web's 200,000 maps have no
// index) and long in a block with one (32 bytes).
struct Head {
  std::atomic<uint32_t> refs{1};
  uint8_t indexBits = 0;      // the index has 1 << indexBits slots; 0: none, and the entries are
                              // small ones (compared in a row)
  uint8_t smallCount = 0;     // without an index: the attributes
  uint8_t smallCapacity = 0;  // without an index: the room for attributes
  uint8_t tiny = 0;           // without an index: kTinyBlock when the entries are tiny ones
                              // (TinyEntry), kSealedBlock when the block is sealed (below)
};
// The rest of the head of a block without an index.
struct SmallTail {
  uint16_t textStart = 0;  // of the text area, from the start of the block
  uint16_t used = 0;       // text bytes taken, including those of replaced values
  uint16_t room = 0;       // text bytes available
  uint16_t garbage = 0;    // text bytes of replaced or removed values
};
// The rest of the head of a block of tiny entries (TinyEntry): the same within a byte each.
struct TinyTail {
  uint8_t textStart = 0;
  uint8_t used = 0;
  uint8_t room = 0;
  uint8_t garbage = 0;
};
// The rest of the head of a block with an index: the same, with the attributes and their room.
struct IndexedTail {
  uint32_t count = 0;
  uint32_t capacity = 0;
  uint32_t textStart = 0;
  uint32_t used = 0;
  uint32_t room = 0;
  uint32_t garbage = 0;
};
inline const SmallTail& SmallTailOf(const Head& head) noexcept { return *reinterpret_cast<const SmallTail*>(&head + 1); }
inline const TinyTail& TinyTailOf(const Head& head) noexcept { return *reinterpret_cast<const TinyTail*>(&head + 1); }
inline const IndexedTail& IndexedTailOf(const Head& head) noexcept {
  return *reinterpret_cast<const IndexedTail*>(&head + 1);
}
inline constexpr std::size_t kSmallHeadBytes = sizeof(Head) + sizeof(SmallTail);
inline constexpr std::size_t kTinyHeadBytes = sizeof(Head) + sizeof(TinyTail);
inline constexpr std::size_t kIndexedHeadBytes = sizeof(Head) + sizeof(IndexedTail);
static_assert(kSmallHeadBytes == 16 && kIndexedHeadBytes == 32 && kTinyHeadBytes == 12);

// The entry of a block with an index.
struct Entry {
  uint32_t name;    // the handle's id
  uint32_t offset;  // of the value's first byte in the text area
  uint32_t length;  // characters; kWideBit set when stored four bytes a character
};

// The entry of a block without an index: a map of a few attributes with a few kilobytes of text
// (a change point, a lateral, a crossing, a band text, a manhole; most of a web's records, the
// change points of a project written by the programs with fifteen attributes) whose names' ids
// all fit in 16 bits. Half the size of an Entry, which over a web's 130,000 change points is
// 12 MB, and such a block has no index slots (64 bytes for thirteen to sixteen attributes).
struct SmallEntry {
  uint16_t name;
  uint16_t offset;
  uint16_t length;  // characters; kSmallWideBit set when stored four bytes a character
};
inline constexpr uint32_t kSmallLimit = 24;            // attributes at most
inline constexpr uint32_t kSmallRoomLimit = 0x7FFF;    // text bytes at most
inline constexpr uint32_t kSmallNameLimit = 0x7FFF;    // the highest name id (a tiny entry's too)
inline constexpr uint16_t kSmallWideBit = 0x8000;
// A small entry whose offset has this bit holds the shared text (below) instead of a text of its
// block: the zero the defaults give a record's distances, levels and gaps with thirteen
// decimals, three to five of a change point's fifteen values, kept once for every map.
inline constexpr uint16_t kSmallSharedBit = 0x8000;
inline constexpr char kSharedText[] = "0.0000000000000";
inline constexpr std::size_t kSharedTextLength = sizeof kSharedText - 1;

// Where a small entry's characters lie: in the shared text or in the block's text area.
inline const unsigned char* SmallTextOf(const unsigned char* textArea, const SmallEntry& e) noexcept {
  return (e.offset & kSmallSharedBit) != 0 ? reinterpret_cast<const unsigned char*>(kSharedText)
                                           : textArea + e.offset;
}

// The entry of a block without an index whose texts take at most kTinyRoomLimit bytes (behind a
// head of 12 bytes, TinyTail): a place and a length of a byte each, the name's id in 15 bits and whether the value is stored four
// bytes a character in the 16th. A web's change points, manholes, area sets and band texts hold
// their values in a hundred bytes or so: a designed web's change point carries fifteen
// attributes in 60 bytes instead of 90 (its block the allocator's 160 bytes instead of 192).
struct TinyEntry {
  uint16_t name;    // the id, kTinyWideBit when the value is stored four bytes a character
  uint8_t offset;   // kTinySharedOffset: the shared text
  uint8_t length;   // characters
};
inline constexpr uint32_t kTinyRoomLimit = 254;  // text bytes at most; a place is below 255
inline constexpr uint8_t kTinySharedOffset = 0xFF;
inline constexpr uint16_t kTinyWideBit = 0x8000;
static_assert(kSmallNameLimit < kTinyWideBit, "a tiny entry holds any name a small one holds");

inline const unsigned char* TinyTextOf(const unsigned char* textArea, const TinyEntry& e) noexcept {
  return e.offset == kTinySharedOffset ? reinterpret_cast<const unsigned char*>(kSharedText) : textArea + e.offset;
}

inline constexpr uint8_t kTinyBlock = 1;
inline constexpr uint8_t kSealedBlock = 2;

// A sealed block: the form a map without an index takes when it is given back its room
// (ShrinkToFit) while every value is stored a byte a character and the texts take at most
// kSealedRoomLimit bytes; a web's placed change point, whose fourteen or fifteen values the page
// set-up has written, then takes 119 bytes or so (the allocator's 128) where its tiny entries took
// 137 (160). Behind the head comes one byte, the text bytes, then an entry of 3 bytes an attribute
// (the name's id, low byte first, and the length, kSealedShared for the shared text) and the texts
// in the order of the entries, with nothing between them: a value's place is the sum of the
// lengths before it. Nothing is written into a sealed block: a change rebuilds it first.
inline constexpr std::size_t kSealedHeadBytes = sizeof(Head) + 1;
inline constexpr std::size_t kSealedEntryBytes = 3;
inline constexpr uint8_t kSealedShared = 0xFF;
inline constexpr uint32_t kSealedRoomLimit = 255;

inline const unsigned char* SealedEntriesOf(const Head& head) noexcept {
  return reinterpret_cast<const unsigned char*>(&head) + kSealedHeadBytes;
}

// The position of the name's entry in a sealed block, with where its characters lie and how many
// they are; kNotFound when the block has no such name.
inline std::size_t FindSealed(const Head& head, uint32_t name, const unsigned char*& chars,
                              std::size_t& length) noexcept {
  if (name > kSmallNameLimit) return kNotFound;
  const unsigned char* e = SealedEntriesOf(head);
  const unsigned char* text = e + std::size_t{head.smallCount} * kSealedEntryBytes;
  const auto low = static_cast<unsigned char>(name & 0xFF);
  const auto high = static_cast<unsigned char>(name >> 8);
  for (std::size_t i = 0, count = head.smallCount; i < count; ++i, e += kSealedEntryBytes) {
    if (e[0] == low && e[1] == high) {
      if (e[2] == kSealedShared) {
        chars = reinterpret_cast<const unsigned char*>(kSharedText);
        length = kSharedTextLength;
      } else {
        chars = text;
        length = e[2];
      }
      return i;
    }
    if (e[2] != kSealedShared) text += e[2];
  }
  return kNotFound;
}

inline const Entry* EntriesOf(const Head& head) noexcept {
  return reinterpret_cast<const Entry*>(reinterpret_cast<const unsigned char*>(&head) + kIndexedHeadBytes);
}
inline const SmallEntry* SmallEntriesOf(const Head& head) noexcept {
  return reinterpret_cast<const SmallEntry*>(reinterpret_cast<const unsigned char*>(&head) + kSmallHeadBytes);
}
inline const TinyEntry* TinyEntriesOf(const Head& head) noexcept {
  return reinterpret_cast<const TinyEntry*>(reinterpret_cast<const unsigned char*>(&head) + kTinyHeadBytes);
}

inline std::size_t SlotOf(uint32_t name, uint32_t mask) noexcept {
  // The low bits of an odd multiple depend on the low bits of the id alone, one to one: ids
  // that differ below the index size never meet, and the multiplier spreads neighbouring ids
  // apart, so that a probe for a missing name ends after few slots.
  return (name * 0x9E3779B1u) & mask;
}

template <class Slot>
std::size_t Probe(const Head& head, uint32_t name) noexcept {
  const Entry* entries = EntriesOf(head);
  const Slot* slots = reinterpret_cast<const Slot*>(entries + IndexedTailOf(head).capacity);
  const uint32_t mask = (uint32_t{1} << head.indexBits) - 1;
  for (std::size_t s = SlotOf(name, mask);; s = (s + 1) & mask) {
    const uint32_t slot = slots[s];
    if (slot == 0) return kNotFound;
    if (entries[slot - 1].name == name) return slot - 1u;
  }
}

// The name's entry in a block of small entries, or null.
inline const SmallEntry* FindSmallEntry(const Head& head, uint32_t name) noexcept {
  // Compared as 16 bits, which the compare reads straight from the entry; a name whose id is
  // wider is held by no small block, which a match tells.
  const auto key = static_cast<uint16_t>(name);
  const SmallEntry* e = SmallEntriesOf(head);
  for (const SmallEntry* end = e + head.smallCount; e != end; ++e) {
    if (e->name == key) return name <= kSmallNameLimit ? e : nullptr;
  }
  return nullptr;
}

// The name's entry in a block of tiny entries, or null.
inline const TinyEntry* FindTinyEntry(const Head& head, uint32_t name) noexcept {
  // The wide bit is masked off; an id above kSmallNameLimit is held by no tiny block, as above.
  const auto key = static_cast<uint16_t>(name & ~uint32_t{kTinyWideBit});
  const TinyEntry* e = TinyEntriesOf(head);
  for (const TinyEntry* end = e + head.smallCount; e != end; ++e) {
    if ((e->name & ~kTinyWideBit) == key) return name <= kSmallNameLimit ? e : nullptr;
  }
  return nullptr;
}

// The position of the name's entry in a block without an index, or kNotFound.
inline std::size_t FindSmall(const Head& head, uint32_t name) noexcept {
  if (head.tiny == kSealedBlock) {
    const unsigned char* chars = nullptr;
    std::size_t length = 0;
    return FindSealed(head, name, chars, length);
  }
  if (head.tiny == kTinyBlock) {
    const TinyEntry* e = FindTinyEntry(head, name);
    return e != nullptr ? static_cast<std::size_t>(e - TinyEntriesOf(head)) : kNotFound;
  }
  const SmallEntry* e = FindSmallEntry(head, name);
  return e != nullptr ? static_cast<std::size_t>(e - SmallEntriesOf(head)) : kNotFound;
}

// The position of the name's entry, or kNotFound.
inline std::size_t Find(const Head& head, uint32_t name) noexcept {
  if (head.indexBits == 0) return FindSmall(head, name);
  // The slot width is decided once, not at every probe.
  return IndexedTailOf(head).capacity > kNarrowSlotLimit ? Probe<uint32_t>(head, name) : Probe<uint16_t>(head, name);
}

}  // namespace attribute_block

class CAttributeMap {
 public:
  // What iteration gives: the name's text (held by the name table, valid for the process) and
  // the value's view.
  using value_type = std::pair<const std::wstring&, CAttributeValue>;

  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = CAttributeMap::value_type;
    using difference_type = std::ptrdiff_t;
    using reference = value_type;
    struct pointer {
      value_type pair;
      const value_type* operator->() const noexcept { return &pair; }
    };

    const_iterator() noexcept = default;
    value_type operator*() const noexcept { return {AttributeNameText(m_map->NameAt(m_i)), m_map->ValueAt(m_i)}; }
    pointer operator->() const noexcept { return pointer{**this}; }
    const_iterator& operator++() noexcept {
      ++m_i;
      return *this;
    }
    const_iterator operator++(int) noexcept {
      const_iterator copy = *this;
      ++m_i;
      return copy;
    }
    bool operator==(const const_iterator& other) const noexcept { return m_i == other.m_i; }

   private:
    friend class CAttributeMap;
    const_iterator(const CAttributeMap* map, std::size_t i) noexcept : m_map(map), m_i(i) {}
    const CAttributeMap* m_map = nullptr;
    std::size_t m_i = 0;
  };

  CAttributeMap() noexcept = default;
  CAttributeMap(const CAttributeMap& other) noexcept;
  CAttributeMap(CAttributeMap&& other) noexcept;
  CAttributeMap& operator=(const CAttributeMap& other) noexcept;
  CAttributeMap& operator=(CAttributeMap&& other) noexcept;
  ~CAttributeMap();

  std::size_t size() const noexcept;
  bool empty() const noexcept { return size() == 0; }

  // Iteration in insertion order; the pairs are read-only.
  const_iterator begin() const noexcept { return const_iterator(this, 0); }
  const_iterator end() const noexcept { return const_iterator(this, size()); }
  // The same by position (0 to size() - 1), with the name's handle.
  CAttributeName NameAt(std::size_t i) const noexcept;
  CAttributeValue ValueAt(std::size_t i) const noexcept;

  // The value of the name, or nothing when the map has no such name.
  std::optional<CAttributeValue> Lookup(std::wstring_view name) const noexcept;
  // (Inline: the typed readers of the records look up hundreds of values a span.)
  std::optional<CAttributeValue> Lookup(CAttributeName name) const noexcept {
    if (!m_data) return std::nullopt;
    // The storage block starts with its head (attribute_map.cpp).
    const auto& head = *reinterpret_cast<const attribute_block::Head*>(m_data);
    const auto* block = reinterpret_cast<const unsigned char*>(&head);
    if (head.indexBits == 0 && head.tiny != 0) {
      if (head.tiny == attribute_block::kSealedBlock) {
        const unsigned char* chars = nullptr;
        std::size_t length = 0;
        if (attribute_block::FindSealed(head, name.id, chars, length) == attribute_block::kNotFound)
          return std::nullopt;
        return CAttributeValue(chars, length, false);
      }
      const attribute_block::TinyEntry* e = attribute_block::FindTinyEntry(head, name.id);
      if (e == nullptr) return std::nullopt;
      return CAttributeValue(attribute_block::TinyTextOf(block + attribute_block::TinyTailOf(head).textStart, *e),
                             e->length, (e->name & attribute_block::kTinyWideBit) != 0);
    }
    if (head.indexBits == 0) {
      const attribute_block::SmallEntry* e = attribute_block::FindSmallEntry(head, name.id);
      if (e == nullptr) return std::nullopt;
      return CAttributeValue(attribute_block::SmallTextOf(block + attribute_block::SmallTailOf(head).textStart, *e),
                             e->length & ~attribute_block::kSmallWideBit,
                             (e->length & attribute_block::kSmallWideBit) != 0);
    }
    const attribute_block::IndexedTail& tail = attribute_block::IndexedTailOf(head);
    const unsigned char* text = block + tail.textStart;
    const std::size_t i = tail.capacity > attribute_block::kNarrowSlotLimit
                              ? attribute_block::Probe<uint32_t>(head, name.id)
                              : attribute_block::Probe<uint16_t>(head, name.id);
    if (i == attribute_block::kNotFound) return std::nullopt;
    const attribute_block::Entry& e = attribute_block::EntriesOf(head)[i];
    return CAttributeValue(text + e.offset, e.length & ~attribute_block::kWideBit,
                           (e.length & attribute_block::kWideBit) != 0);
  }
  bool Contains(std::wstring_view name) const noexcept { return Lookup(name).has_value(); }

  // Sets the value, adding the name at the end when it is new; an existing name keeps its place.
  void SetAt(std::wstring_view name, std::wstring_view value);
  void SetAt(CAttributeName name, std::wstring_view value);
  void SetAt(std::wstring_view name, const CAttributeValue& value);
  // The same for a text whose characters are all below U+0100, one byte each (a number
  // formatted into a buffer). An existing value that the text fits in is overwritten in place:
  // a map whose storage is its own then allocates nothing.
  void SetNarrow(CAttributeName name, std::string_view bytes);
  // One write of AssignOverlaid: a name's handle and its value.
  struct Write {
    CAttributeName name;
    std::wstring_view value;
  };
  // Makes the map the base with the writes set over it in order, as assigning the base and then
  // SetAt of each write give it (the same names in the same order, a later write of a name
  // winning), in one step: the map shares the base's storage while the writes change nothing,
  // else takes one block of its own with room for every write and as much again, instead of
  // copying the base at the first write and growing. A throw leaves the map as it was. (A record
  // made from its kind's defaults and the caller's pairs.)
  void AssignOverlaid(const CAttributeMap& base, const Write* writes, std::size_t count);
  // Removes the name; false when there was none.
  bool RemoveKey(std::wstring_view name);
  void RemoveAll() noexcept;

  // Reserves room for n attributes with textBytes bytes of values in all (used when a map is
  // built from a known number of pairs, and by the reader from the last record of a kind).
  void Reserve(std::size_t n, std::size_t textBytes = 0);
  // Gives back the room that growing left unused; a storage shared with another map stays.
  void ShrinkToFit();
  // Bytes of text the values take (the size to reserve for a map like this one).
  std::size_t TextBytes() const noexcept;

  // Same names with the same values, whatever their order.
  bool operator==(const CAttributeMap& other) const noexcept;

  // True when both maps share one storage (a test of the copy-on-write behaviour).
  bool SharesStorageWith(const CAttributeMap& other) const noexcept {
    return m_data != nullptr && m_data == other.m_data;
  }

 private:
  struct Data;

  void Release() noexcept;
  // Makes the storage this map's own (creating it when missing) before a change, with room for
  // moreTextBytes more bytes of text and, when addsEntry, one more attribute (with wideName, one
  // whose name's id does not fit a small entry).
  Data& Own(std::size_t moreTextBytes, bool addsEntry, bool wideName = false);
  void SetValue(CAttributeName name, const void* text, std::size_t length, bool wide);

  Data* m_data = nullptr;
};

}  // namespace dw
