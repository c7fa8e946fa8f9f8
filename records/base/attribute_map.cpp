#include "records/base/attribute_map.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <cwchar>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <new>
#include <ostream>
#include <stdexcept>
#include <type_traits>

namespace dw {

namespace {
void WidenInto(wchar_t* to, const unsigned char* from, std::size_t n) noexcept;
}  // namespace

// ---- CAttributeValue ----

std::wstring CAttributeValue::str() const {
  std::wstring out;
  AssignTo(out);
  return out;
}

void CAttributeValue::AssignTo(std::wstring& out) const {
  out.clear();
  AppendTo(out);
}

void CAttributeValue::AppendTo(std::wstring& out) const {
  if (m_wide) {
    out.append(WideData(), m_length);
    return;
  }
  const std::size_t start = out.size();
  out.resize(start + m_length);
  WidenInto(out.data() + start, NarrowData(), m_length);
}

bool CAttributeValue::operator==(std::wstring_view text) const noexcept {
  if (text.size() != m_length) return false;
  if (m_wide) return std::wmemcmp(WideData(), text.data(), m_length) == 0;
  const unsigned char* bytes = NarrowData();
  for (std::size_t i = 0; i < m_length; ++i) {
    if (static_cast<wchar_t>(bytes[i]) != text[i]) return false;
  }
  return true;
}

bool CAttributeValue::operator==(const CAttributeValue& other) const noexcept {
  if (m_length != other.m_length) return false;
  if (m_wide == other.m_wide) {
    return std::memcmp(m_data, other.m_data, m_length * (m_wide ? sizeof(wchar_t) : 1)) == 0;
  }
  for (std::size_t i = 0; i < m_length; ++i) {
    if ((*this)[i] != other[i]) return false;
  }
  return true;
}

void PrintTo(const CAttributeValue& value, std::ostream* out) {
  *out << '"';
  for (std::size_t i = 0; i < value.size(); ++i) {
    const auto c = static_cast<uint32_t>(value[i]);
    if (c >= 0x20 && c < 0x7F) {
      *out << static_cast<char>(c);
    } else {
      *out << "\\u{" << std::hex << c << std::dec << '}';
    }
  }
  *out << '"';
}

// ---- the storage ----

namespace {

using attribute_block::Entry;
using attribute_block::IndexedTail;
using attribute_block::kIndexedHeadBytes;
using attribute_block::kSmallHeadBytes;
using attribute_block::kTinyHeadBytes;
using attribute_block::TinyTail;
using attribute_block::SmallTail;
using attribute_block::kNarrowSlotLimit;
using attribute_block::kSmallLimit;
using attribute_block::kSmallNameLimit;
using attribute_block::kSmallRoomLimit;
using attribute_block::kSmallWideBit;
using attribute_block::kSharedText;
using attribute_block::kSharedTextLength;
using attribute_block::kSmallSharedBit;
using attribute_block::SmallEntry;
using attribute_block::TinyEntry;
using attribute_block::kTinyRoomLimit;
using attribute_block::kTinySharedOffset;
using attribute_block::kTinyWideBit;
using attribute_block::kTinyBlock;
using attribute_block::kSealedBlock;
using attribute_block::kSealedEntryBytes;
using attribute_block::kSealedHeadBytes;
using attribute_block::kSealedRoomLimit;
using attribute_block::kSealedShared;
using attribute_block::kNotFound;
using attribute_block::kWideBit;
using attribute_block::SlotOf;

// An Entry read from a small entry that holds the shared text (attribute_map.h) carries this bit
// in its offset; only a small block stores such an entry, and a block that takes the entries of a
// small one into full ones copies the shared text into its own texts.
constexpr uint32_t kSharedOffset = 0x80000000u;
bool IsShared(const Entry& e) noexcept { return (e.offset & kSharedOffset) != 0; }
bool IsShared(const SmallEntry& e) noexcept { return (e.offset & kSmallSharedBit) != 0; }
bool IsShared(const TinyEntry& e) noexcept { return e.offset == kTinySharedOffset; }
// Whether the narrow text is the shared one.
bool IsSharedText(const void* text, std::size_t length) noexcept {
  return length == kSharedTextLength && std::memcmp(text, kSharedText, kSharedTextLength) == 0;
}

// Up to kSmallLimit attributes a map has no index: comparing 16-bit handles in a row is as quick
// as a probe at that size, and the index of a record of thirteen to twenty-four (64 or 128 bytes)
// was as large as its small entries. Such a block holds small entries (attribute_map.h) while its
// text room and its names' ids fit them; one that outgrows them (a long text, a name made late in
// a process that made 65,535 before it) is rebuilt with an index and full entries.
bool IsSmallBlock(uint32_t capacity, std::size_t room, bool namesFit) {
  return namesFit && capacity <= kSmallLimit && room <= kSmallRoomLimit;
}

uint32_t IndexSizeFor(uint32_t capacity, bool small) {
  if (small) return 0;
  uint32_t n = 16;
  while (n < capacity * 2u) n *= 2;
  return n;
}

std::size_t SlotBytesFor(uint32_t capacity) { return capacity > kNarrowSlotLimit ? sizeof(uint32_t) : sizeof(uint16_t); }

std::size_t AlignUp(std::size_t n, std::size_t to) { return (n + to - 1) / to * to; }

// The two passes over a value's characters, which every write of a text makes: whether all are
// below U+0100, and their bytes. Most values are numbers of ten to twenty characters; where the
// processor can, four or eight are taken at a time, the last group overlapping the one before it
// instead of finishing one by one.
#if defined(__SSE2__) && WCHAR_MAX > 0xFFFF
#define DW_ATTRIBUTE_TEXT_SSE2 1
__m128i LoadFour(const wchar_t* p) noexcept { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
#endif

// Whether every character of the text is below U+0100 (so that it is stored a byte each).
bool FitsNarrow(std::wstring_view text) noexcept {
  const wchar_t* p = text.data();
  const std::size_t n = text.size();
#if DW_ATTRIBUTE_TEXT_SSE2
  if (n >= 4) {
    __m128i any = LoadFour(p + n - 4);
    for (std::size_t i = 0; i + 4 < n; i += 4) any = _mm_or_si128(any, LoadFour(p + i));
    const __m128i high = _mm_and_si128(any, _mm_set1_epi32(~0xFF));
    return _mm_movemask_epi8(_mm_cmpeq_epi32(high, _mm_setzero_si128())) == 0xFFFF;
  }
#endif
  uint32_t any = 0;
  for (std::size_t i = 0; i < n; ++i) any |= static_cast<uint32_t>(p[i]);
  return any < 0x100;
}

// Writes the n bytes as the characters of their values at `to` (and nothing beyond): what a
// value stored a byte a character reads as, a name or a number of a few to twenty-odd
// characters. Groups of bytes are read within the n, the last group overlapping the one before.
void WidenInto(wchar_t* to, const unsigned char* from, std::size_t n) noexcept {
#if DW_ATTRIBUTE_TEXT_SSE2
  const __m128i zero = _mm_setzero_si128();
  const auto store = [](wchar_t* out, __m128i words) { _mm_storeu_si128(reinterpret_cast<__m128i*>(out), words); };
  // Eight bytes, as the low half of the register, into eight characters.
  const auto eight = [&](wchar_t* out, const unsigned char* in) {
    const __m128i halves = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(in)), zero);
    store(out, _mm_unpacklo_epi16(halves, zero));
    store(out + 4, _mm_unpackhi_epi16(halves, zero));
  };
  if (n >= 8) {
    for (std::size_t i = 0; i + 8 < n; i += 8) eight(to + i, from + i);
    eight(to + n - 8, from + n - 8);
    return;
  }
  if (n >= 4) {
    const auto four = [&](wchar_t* out, const unsigned char* in) {
      uint32_t bytes = 0;
      std::memcpy(&bytes, in, sizeof bytes);
      store(out, _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(bytes)), zero), zero));
    };
    four(to, from);
    four(to + n - 4, from + n - 4);
    return;
  }
#endif
  for (std::size_t i = 0; i < n; ++i) to[i] = static_cast<wchar_t>(from[i]);
}

// Writes the n characters, every one below U+0100, as a byte each at `to` (and nothing beyond).
void NarrowInto(unsigned char* to, const wchar_t* from, std::size_t n) noexcept {
#if DW_ATTRIBUTE_TEXT_SSE2
  // Both packs saturate, so characters below U+0100 come through as they are.
  const auto eight = [](unsigned char* out, const wchar_t* in) {
    const __m128i words = _mm_packs_epi32(LoadFour(in), LoadFour(in + 4));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(words, words));
  };
  if (n >= 8) {
    for (std::size_t i = 0; i + 8 < n; i += 8) eight(to + i, from + i);
    eight(to + n - 8, from + n - 8);
    return;
  }
  if (n >= 4) {
    const auto four = [](unsigned char* out, const wchar_t* in) {
      const __m128i words = _mm_packs_epi32(LoadFour(in), LoadFour(in));
      const int bytes = _mm_cvtsi128_si32(_mm_packus_epi16(words, words));
      std::memcpy(out, &bytes, sizeof bytes);
    };
    four(to, from);
    four(to + n - 4, from + n - 4);
    return;
  }
#endif
  for (std::size_t i = 0; i < n; ++i) to[i] = static_cast<unsigned char>(from[i]);
}

template <class Word>
Word Load(const unsigned char* p) noexcept {
  Word word;
  std::memcpy(&word, p, sizeof word);
  return word;
}

// Whether n bytes at a and b are the same. A write compares the text with the value it would
// replace, nearly always a number of a few to twenty-odd bytes: up to 32 bytes are compared as
// words that may overlap, each read from within both texts, without a library call.
[[gnu::always_inline]] inline bool SameBytes(const unsigned char* a, const unsigned char* b, std::size_t n) noexcept {
  if (n > 32) return std::memcmp(a, b, n) == 0;
  if (n > 16) {
    return ((Load<uint64_t>(a) ^ Load<uint64_t>(b)) | (Load<uint64_t>(a + 8) ^ Load<uint64_t>(b + 8)) |
            (Load<uint64_t>(a + n - 16) ^ Load<uint64_t>(b + n - 16)) |
            (Load<uint64_t>(a + n - 8) ^ Load<uint64_t>(b + n - 8))) == 0;
  }
  if (n >= 8) return Load<uint64_t>(a) == Load<uint64_t>(b) && Load<uint64_t>(a + n - 8) == Load<uint64_t>(b + n - 8);
  if (n >= 4) return Load<uint32_t>(a) == Load<uint32_t>(b) && Load<uint32_t>(a + n - 4) == Load<uint32_t>(b + n - 4);
  for (std::size_t i = 0; i < n; ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

// Copies n bytes, a number's text (up to 32 bytes) as words that may overlap, all read before
// any is written, written within the n bytes only.
[[gnu::always_inline]] inline void CopyBytes(unsigned char* to, const void* from, std::size_t n) noexcept {
  const auto* bytes = static_cast<const unsigned char*>(from);
  if (n > 32) {
    std::memcpy(to, bytes, n);
  } else if (n > 16) {
    const auto w0 = Load<uint64_t>(bytes);
    const auto w1 = Load<uint64_t>(bytes + 8);
    const auto w2 = Load<uint64_t>(bytes + n - 16);
    const auto w3 = Load<uint64_t>(bytes + n - 8);
    std::memcpy(to, &w0, sizeof w0);
    std::memcpy(to + 8, &w1, sizeof w1);
    std::memcpy(to + n - 16, &w2, sizeof w2);
    std::memcpy(to + n - 8, &w3, sizeof w3);
  } else if (n >= 8) {
    const auto first = Load<uint64_t>(bytes);
    const auto last = Load<uint64_t>(bytes + n - 8);
    std::memcpy(to, &first, sizeof first);
    std::memcpy(to + n - 8, &last, sizeof last);
  } else {
    for (std::size_t i = 0; i < n; ++i) to[i] = bytes[i];
  }
}

}  // namespace

// The block (attribute_map.h has its layout): the head, the entries, the index slots, the texts.
// A block's head is read and written through the accessors below, which take the short or the
// long rest of it as the block has.
struct CAttributeMap::Data : attribute_block::Head {
  static std::size_t HeadBytes(bool small, bool tinyEntries) noexcept {
    return tinyEntries ? kTinyHeadBytes : small ? kSmallHeadBytes : kIndexedHeadBytes;
  }
  static std::size_t EntryBytes(bool small, bool tinyEntries) noexcept {
    return tinyEntries ? sizeof(TinyEntry) : small ? sizeof(SmallEntry) : sizeof(Entry);
  }
  static std::size_t TextStartFor(uint32_t capacity, uint32_t indexSize, bool small, bool tinyEntries) {
    return AlignUp(HeadBytes(small, tinyEntries) + capacity * EntryBytes(small, tinyEntries) + indexSize * SlotBytesFor(capacity),
                   alignof(wchar_t));
  }

  // A block without an index holds small entries (IsSmallBlock), tiny ones while its room is
  // within kTinyRoomLimit (every place and length then fits a byte), or is sealed (attribute_map.h:
  // only ShrinkToFit makes one, and Own rebuilds one before anything is written).
  bool Small() const noexcept { return indexBits == 0; }
  bool Tiny() const noexcept { return tiny == kTinyBlock; }
  bool Sealed() const noexcept { return tiny == kSealedBlock; }
  // A sealed block's text bytes, the one byte behind its head.
  uint8_t& SealedUsed() noexcept { return *reinterpret_cast<uint8_t*>(static_cast<Head*>(this) + 1); }
  uint8_t SealedUsed() const noexcept {
    return *reinterpret_cast<const uint8_t*>(static_cast<const Head*>(this) + 1);
  }
  unsigned char* SealedEntries() noexcept { return reinterpret_cast<unsigned char*>(this) + kSealedHeadBytes; }
  const unsigned char* SealedEntries() const noexcept { return attribute_block::SealedEntriesOf(*this); }
  SmallTail& ShortTail() noexcept { return *reinterpret_cast<SmallTail*>(static_cast<Head*>(this) + 1); }
  const SmallTail& ShortTail() const noexcept { return attribute_block::SmallTailOf(*this); }
  TinyTail& TinierTail() noexcept { return *reinterpret_cast<TinyTail*>(static_cast<Head*>(this) + 1); }
  const TinyTail& TinierTail() const noexcept { return attribute_block::TinyTailOf(*this); }
  IndexedTail& LongTail() noexcept { return *reinterpret_cast<IndexedTail*>(static_cast<Head*>(this) + 1); }
  const IndexedTail& LongTail() const noexcept { return attribute_block::IndexedTailOf(*this); }

  uint32_t Count() const noexcept { return Small() ? smallCount : LongTail().count; }
  void SetCount(uint32_t n) noexcept {
    if (Small()) {
      smallCount = static_cast<uint8_t>(n);
    } else {
      LongTail().count = n;
    }
  }
  uint32_t Capacity() const noexcept { return Small() ? smallCapacity : LongTail().capacity; }
  uint32_t IndexSize() const noexcept { return Small() ? 0 : uint32_t{1} << indexBits; }
  uint32_t TextStart() const noexcept {
    if (Sealed()) return static_cast<uint32_t>(kSealedHeadBytes + smallCount * kSealedEntryBytes);
    return Tiny() ? TinierTail().textStart : Small() ? ShortTail().textStart : LongTail().textStart;
  }
  uint32_t Room() const noexcept {
    if (Sealed()) return SealedUsed();
    return Tiny() ? TinierTail().room : Small() ? ShortTail().room : LongTail().room;
  }
  uint32_t Used() const noexcept {
    if (Sealed()) return SealedUsed();
    return Tiny() ? TinierTail().used : Small() ? ShortTail().used : LongTail().used;
  }
  // A small block's room is within 16 bits, and so is what is taken of it. (Never on a sealed
  // block, nor SetGarbage and SetEntry: nothing is written into one.)
  void SetUsed(std::size_t n) noexcept {
    if (Tiny()) {
      TinierTail().used = static_cast<uint8_t>(n);
    } else if (Small()) {
      ShortTail().used = static_cast<uint16_t>(n);
    } else {
      LongTail().used = static_cast<uint32_t>(n);
    }
  }
  uint32_t Garbage() const noexcept {
    if (Sealed()) return 0;
    return Tiny() ? TinierTail().garbage : Small() ? ShortTail().garbage : LongTail().garbage;
  }
  void SetGarbage(std::size_t n) noexcept {
    if (Tiny()) {
      TinierTail().garbage = static_cast<uint8_t>(n);
    } else if (Small()) {
      ShortTail().garbage = static_cast<uint16_t>(n);
    } else {
      LongTail().garbage = static_cast<uint32_t>(n);
    }
  }
  void AddGarbage(std::size_t n) noexcept { SetGarbage(Garbage() + n); }

  std::size_t EntryBytes() const noexcept { return Sealed() ? kSealedEntryBytes : EntryBytes(Small(), Tiny()); }
  unsigned char* EntryArea() noexcept {
    return reinterpret_cast<unsigned char*>(this) + (Sealed() ? kSealedHeadBytes : HeadBytes(Small(), Tiny()));
  }
  const unsigned char* EntryArea() const noexcept {
    return reinterpret_cast<const unsigned char*>(this) + (Sealed() ? kSealedHeadBytes : HeadBytes(Small(), Tiny()));
  }
  Entry* Entries() noexcept { return reinterpret_cast<Entry*>(reinterpret_cast<unsigned char*>(this) + kIndexedHeadBytes); }
  const Entry* Entries() const noexcept { return attribute_block::EntriesOf(*this); }
  SmallEntry* SmallEntries() noexcept {
    return reinterpret_cast<SmallEntry*>(reinterpret_cast<unsigned char*>(this) + kSmallHeadBytes);
  }
  const SmallEntry* SmallEntries() const noexcept { return attribute_block::SmallEntriesOf(*this); }
  TinyEntry* TinyEntries() noexcept {
    return reinterpret_cast<TinyEntry*>(reinterpret_cast<unsigned char*>(this) + kTinyHeadBytes);
  }
  const TinyEntry* TinyEntries() const noexcept { return attribute_block::TinyEntriesOf(*this); }
  void* Slots() noexcept { return Entries() + LongTail().capacity; }
  const void* Slots() const noexcept { return Entries() + LongTail().capacity; }

  // The entry at position i whatever the block's kind of entries, its length with kWideBit.
  Entry EntryAt(std::size_t i) const noexcept {
    if (!Small()) return Entries()[i];
    if (Sealed()) {
      // The place is the sum of the lengths before the entry.
      const unsigned char* e = SealedEntries();
      uint32_t offset = 0;
      for (std::size_t k = 0; k < i; ++k, e += kSealedEntryBytes)
        if (e[2] != kSealedShared) offset += e[2];
      const uint32_t name = uint32_t{e[0]} | uint32_t{e[1]} << 8;
      if (e[2] == kSealedShared) return Entry{name, kSharedOffset, static_cast<uint32_t>(kSharedTextLength)};
      return Entry{name, offset, e[2]};
    }
    if (Tiny()) {
      const TinyEntry& t = TinyEntries()[i];
      return Entry{uint32_t{t.name} & ~uint32_t{kTinyWideBit}, IsShared(t) ? kSharedOffset : t.offset,
                   t.length | ((t.name & kTinyWideBit) ? kWideBit : 0u)};
    }
    const SmallEntry& e = SmallEntries()[i];
    return Entry{e.name, IsShared(e) ? kSharedOffset : e.offset,
                 (e.length & ~uint32_t{kSmallWideBit}) | ((e.length & kSmallWideBit) ? kWideBit : 0u)};
  }
  uint32_t NameOf(std::size_t i) const noexcept {
    if (!Small()) return Entries()[i].name;
    if (Sealed()) {
      const unsigned char* e = SealedEntries() + i * kSealedEntryBytes;
      return uint32_t{e[0]} | uint32_t{e[1]} << 8;
    }
    return Tiny() ? TinyEntries()[i].name & ~kTinyWideBit : SmallEntries()[i].name;
  }
  // Stores the entry at position i; in a small block its name, offset and length fit (the
  // block's room and names keep them within its limits).
  void SetEntry(std::size_t i, const Entry& e) noexcept {
    if (!Small()) {
      Entries()[i] = e;
      return;
    }
    if (Tiny()) {
      TinyEntries()[i] = TinyEntry{static_cast<uint16_t>(e.name | ((e.length & kWideBit) ? kTinyWideBit : 0u)),
                                   IsShared(e) ? kTinySharedOffset : static_cast<uint8_t>(e.offset),
                                   static_cast<uint8_t>(e.length & ~kWideBit)};
      return;
    }
    SmallEntries()[i] = SmallEntry{static_cast<uint16_t>(e.name),
                                   IsShared(e) ? kSmallSharedBit : static_cast<uint16_t>(e.offset),
                                   static_cast<uint16_t>((e.length & ~kWideBit) | ((e.length & kWideBit) ? kSmallWideBit : 0))};
  }
  // Whether every name's id fits a small entry.
  bool NamesFitSmall() const noexcept {
    if (Small()) return true;
    for (uint32_t i = 0, count = Count(); i < count; ++i)
      if (Entries()[i].name > kSmallNameLimit) return false;
    return true;
  }
  bool WideSlots() const noexcept { return Capacity() > kNarrowSlotLimit; }
  uint32_t SlotAt(std::size_t s) const noexcept {
    return WideSlots() ? static_cast<const uint32_t*>(Slots())[s] : static_cast<const uint16_t*>(Slots())[s];
  }
  void SetSlot(std::size_t s, uint32_t value) noexcept {
    if (WideSlots()) {
      static_cast<uint32_t*>(Slots())[s] = value;
    } else {
      static_cast<uint16_t*>(Slots())[s] = static_cast<uint16_t>(value);
    }
  }
  unsigned char* Text() noexcept { return reinterpret_cast<unsigned char*>(this) + TextStart(); }
  const unsigned char* Text() const noexcept { return reinterpret_cast<const unsigned char*>(this) + TextStart(); }
  std::size_t BlockSize() const noexcept { return std::size_t{TextStart()} + Room(); }

  // The bytes of the value's characters wherever they lie, and those it takes of the block's
  // texts (none for the shared text).
  static std::size_t CharBytes(const Entry& e) noexcept {
    return (e.length & ~kWideBit) * ((e.length & kWideBit) ? sizeof(wchar_t) : 1);
  }
  static std::size_t ValueBytes(const Entry& e) noexcept { return IsShared(e) ? 0 : CharBytes(e); }
  const unsigned char* CharsOf(const Entry& e) const noexcept {
    return IsShared(e) ? reinterpret_cast<const unsigned char*>(kSharedText) : Text() + e.offset;
  }
  // The shared text's bytes that a block of full entries would hold of this one's values.
  std::size_t SharedBytes() const noexcept {
    if (!Small()) return 0;
    std::size_t n = 0;
    for (uint32_t i = 0, count = Count(); i < count; ++i)
      if (IsShared(EntryAt(i))) n += kSharedTextLength;
    return n;
  }

  CAttributeValue Value(const Entry& e) const noexcept {
    return CAttributeValue(CharsOf(e), e.length & ~kWideBit, (e.length & kWideBit) != 0);
  }

  // A block for `capacity` attributes and `room` bytes of text; small when it may be
  // (IsSmallBlock: namesFit says the ids of the names it will hold fit a small entry).
  static Data* Make(uint32_t capacity, std::size_t room, bool namesFit) {
    // The inline look-up reads a block through its head: the two must be one and the same.
    static_assert(sizeof(Data) == sizeof(Head) && std::is_standard_layout_v<Data>);
    static_assert(kTinyHeadBytes + kSmallLimit * sizeof(TinyEntry) + alignof(wchar_t) <= UINT8_MAX);
    static_assert(alignof(SmallEntry) <= alignof(Head) && alignof(Entry) <= alignof(Head) &&
                  alignof(SmallTail) <= alignof(Head) && alignof(IndexedTail) <= alignof(Head));
    static_assert(kSmallLimit <= UINT8_MAX && kSmallRoomLimit <= UINT16_MAX && kTinyRoomLimit < kTinySharedOffset);
    if (room > 0xFFFFFFF0u) throw std::length_error("attribute values too long");
    if (capacity > (1u << 28)) throw std::length_error("too many attributes");
    const bool small = IsSmallBlock(capacity, room, namesFit);
    const bool tinyEntries = small && room <= kTinyRoomLimit;
    const uint32_t indexSize = IndexSizeFor(capacity, small);
    const std::size_t textStart = TextStartFor(capacity, indexSize, small, tinyEntries);
    void* block = ::operator new(textStart + room);
    Data* d = new (block) Data;
    if (small) {
      d->smallCapacity = static_cast<uint8_t>(capacity);
      if (tinyEntries) {
        d->tiny = kTinyBlock;
        TinyTail& tail = *new (&d->TinierTail()) TinyTail;
        tail.textStart = static_cast<uint8_t>(textStart);
        tail.room = static_cast<uint8_t>(room);
      } else {
        SmallTail& tail = *new (&d->ShortTail()) SmallTail;
        tail.textStart = static_cast<uint16_t>(textStart);
        tail.room = static_cast<uint16_t>(room);
      }
    } else {
      d->indexBits = static_cast<uint8_t>(std::countr_zero(indexSize));
      IndexedTail& tail = *new (&d->LongTail()) IndexedTail;
      tail.capacity = capacity;
      tail.textStart = static_cast<uint32_t>(textStart);
      tail.room = static_cast<uint32_t>(room);
      std::memset(d->Slots(), 0, indexSize * SlotBytesFor(capacity));
    }
    return d;
  }

  static void Free(Data* d) noexcept {
    d->~Data();
    ::operator delete(d);
  }

  // The text bytes the values take when packed in order (wide ones aligned).
  std::size_t PackedBytes() const noexcept {
    std::size_t n = 0;
    for (uint32_t i = 0, count = Count(); i < count; ++i) {
      const Entry e = EntryAt(i);
      if (e.length & kWideBit) n = AlignUp(n, alignof(wchar_t));
      n += ValueBytes(e);
    }
    return n;
  }

  // A copy with room for newCapacity attributes and extraRoom bytes of text beyond the values,
  // which are packed in order (replaced texts dropped). With wideNames the copy is never a small
  // block (a name is about to be added whose id does not fit a small entry).
  Data* Rebuilt(uint32_t newCapacity, std::size_t extraRoom, bool wideNames = false) const {
    const uint32_t entries = std::max(newCapacity, Count());
    const bool namesFit = !wideNames && (entries > kSmallLimit || NamesFitSmall());
    const std::size_t shared = SharedBytes();
    if (Garbage() == 0 && (shared == 0 || IsSmallBlock(entries, Used() + extraRoom, namesFit))) {
      // Nothing to drop: every byte taken is a value's (or the alignment before a wide one), so
      // the entries and the texts are copied whole and keep their offsets (a text area starts
      // aligned in every block); an index of the same size is copied too. This is the copy a
      // write to a shared record takes, and the growth of a record being filled.
      Data* d = Make(entries, Used() + extraRoom, namesFit);
      if (d->Small() == Small() && d->Tiny() == Tiny() && !Sealed()) {
        std::memcpy(d->EntryArea(), EntryArea(), Count() * EntryBytes());
      } else {
        for (uint32_t i = 0, count = Count(); i < count; ++i) d->SetEntry(i, EntryAt(i));
      }
      std::memcpy(d->Text(), Text(), Used());
      d->SetUsed(Used());
      d->SetCount(Count());
      if (IndexSize() == 0 && d->IndexSize() == 0) {
        // No index in either (a block of tiny entries may end before where a long head's slots
        // would start).
      } else if (d->IndexSize() == IndexSize() && d->WideSlots() == WideSlots()) {
        std::memcpy(d->Slots(), Slots(), IndexSize() * SlotBytesFor(Capacity()));
      } else {
        d->RebuildIndex();
      }
      return d;
    }
    // A small copy keeps the shared text shared; a copy of full entries holds it in its texts.
    const std::size_t packed = PackedBytes();
    const bool small = IsSmallBlock(entries, packed + extraRoom, namesFit);
    Data* d = Make(entries, packed + (small ? 0 : shared) + extraRoom, namesFit);
    for (uint32_t i = 0, count = Count(); i < count; ++i) {
      Entry e = EntryAt(i);
      if (IsShared(e) && d->Small()) {
        d->SetEntry(i, e);
        continue;
      }
      const std::size_t bytes = CharBytes(e);
      const std::size_t at = (e.length & kWideBit) ? AlignUp(d->Used(), alignof(wchar_t)) : d->Used();
      std::memcpy(d->Text() + at, CharsOf(e), bytes);
      e.offset = static_cast<uint32_t>(at);
      d->SetEntry(i, e);
      d->SetUsed(at + bytes);
    }
    d->SetCount(Count());
    d->RebuildIndex();
    return d;
  }

  // Whether a sealed copy holds this block's values: no index, every value a byte a character
  // and shorter than the length that marks the shared text, the texts within a sealed block's
  // limit.
  bool Sealable() const noexcept {
    if (!Small()) return false;
    std::size_t bytes = 0;
    for (uint32_t i = 0, count = Count(); i < count; ++i) {
      const Entry e = EntryAt(i);
      if ((e.length & kWideBit) != 0 || (!IsShared(e) && e.length >= kSealedShared)) return false;
      bytes += ValueBytes(e);
    }
    return bytes <= kSealedRoomLimit;
  }

  // The sealed copy (Sealable): the entries in order, the texts one after another.
  Data* SealedCopy() const {
    const uint32_t count = Count();
    const std::size_t bytes = PackedBytes();
    void* block = ::operator new(kSealedHeadBytes + count * kSealedEntryBytes + bytes);
    Data* d = new (block) Data;
    d->smallCount = static_cast<uint8_t>(count);
    d->smallCapacity = static_cast<uint8_t>(count);
    d->tiny = kSealedBlock;
    d->SealedUsed() = static_cast<uint8_t>(bytes);
    unsigned char* entry = d->SealedEntries();
    unsigned char* text = entry + count * kSealedEntryBytes;
    for (uint32_t i = 0; i < count; ++i, entry += kSealedEntryBytes) {
      const Entry e = EntryAt(i);
      entry[0] = static_cast<unsigned char>(e.name & 0xFF);
      entry[1] = static_cast<unsigned char>(e.name >> 8);
      if (IsShared(e)) {
        entry[2] = kSealedShared;
        continue;
      }
      const std::size_t length = CharBytes(e);
      entry[2] = static_cast<unsigned char>(length);
      std::memcpy(text, CharsOf(e), length);
      text += length;
    }
    return d;
  }

  void RebuildIndex() noexcept {
    if (IndexSize() == 0) return;
    std::memset(Slots(), 0, IndexSize() * SlotBytesFor(Capacity()));
    for (uint32_t i = 0, count = Count(); i < count; ++i) Index(i);
  }

  void Index(uint32_t position) noexcept {
    if (IndexSize() == 0) return;
    const uint32_t mask = IndexSize() - 1;
    std::size_t s = SlotOf(Entries()[position].name, mask);
    while (SlotAt(s) != 0) s = (s + 1) & mask;
    SetSlot(s, position + 1);
  }

  std::size_t Find(uint32_t name) const noexcept { return attribute_block::Find(*this, name); }

  // The same, and when the name is missing from an indexed block the free slot where Index would
  // put it (the slot the probe ended at), so that adding it takes no second probe.
  std::size_t FindOrSlot(uint32_t name, std::size_t& slot) const noexcept {
    if (IndexSize() == 0) return Find(name);
    const uint32_t mask = IndexSize() - 1;
    const Entry* entries = Entries();
    for (std::size_t s = SlotOf(name, mask);; s = (s + 1) & mask) {
      const uint32_t at = SlotAt(s);
      if (at == 0) {
        slot = s;
        return kNotFound;
      }
      if (entries[at - 1].name == name) return at - 1u;
    }
  }

  // Stores the text at `to`, a byte a character when narrow (every character below U+0100).
  static void PutText(unsigned char* to, std::wstring_view text, bool narrow) noexcept {
    if (narrow) {
      NarrowInto(to, text.data(), text.size());
    } else {
      std::memcpy(to, text.data(), text.size() * sizeof(wchar_t));
    }
  }

  // Sets the value in this block, which is the map's own, exactly as SetValue would there (the
  // same places, the same text offsets), narrowing the text straight into the block (`narrow`:
  // what FitsNarrow says of it); false, and nothing changed, when that needs more room than the
  // block has (SetValue then grows it).
  bool SetOwn(uint32_t name, std::wstring_view value, bool narrow) noexcept {
    const std::size_t length = value.size();
    if (length >= kWideBit || (Small() && name > kSmallNameLimit)) return false;
    const std::size_t bytes = narrow ? length : length * sizeof(wchar_t);
    const uint32_t stored = static_cast<uint32_t>(length) | (narrow ? 0 : kWideBit);
    std::size_t slot = 0;
    const std::size_t i = FindOrSlot(name, slot);
    if (i != kNotFound) {
      Entry e = EntryAt(i);
      if ((e.length & ~kWideBit) == length && Value(e) == value) return true;
      const std::size_t oldBytes = ValueBytes(e);
      if ((e.length & kWideBit) == (stored & kWideBit) && !IsShared(e)) {
        if (oldBytes >= bytes) {
          PutText(Text() + e.offset, value, narrow);
          AddGarbage(oldBytes - bytes);
          e.length = stored;
          SetEntry(i, e);
          return true;
        }
        if (e.offset + oldBytes == Used() && e.offset + bytes <= Room()) {
          PutText(Text() + e.offset, value, narrow);
          SetUsed(e.offset + bytes);
          e.length = stored;
          SetEntry(i, e);
          return true;
        }
      }
    } else if (Count() >= Capacity()) {
      return false;
    }
    if (narrow && Small() && length == kSharedTextLength && CAttributeValue(kSharedText, length, false) == value) {
      Settle(i, name, kSharedOffset, stored, slot);
      return true;
    }
    const std::size_t at = narrow ? Used() : AlignUp(Used(), alignof(wchar_t));
    if (at + bytes > Room()) return false;
    PutText(Text() + at, value, narrow);
    SetUsed(at + bytes);
    Settle(i, name, at, stored, slot);
    return true;
  }

  // Packs the values in order within this block, dropping replaced texts, when that leaves room
  // for moreTextBytes and a quarter of the room free (else growing is the better answer). A
  // record's texts are a few kilobytes: they go through a buffer on the stack, so the values of
  // a map that is written over and over settle in their block and writes allocate nothing.
  bool PackInPlace(std::size_t moreTextBytes) noexcept {
    unsigned char packed[4096];
    const std::size_t bytes = PackedBytes();
    if (bytes > sizeof packed || bytes + moreTextBytes + alignof(wchar_t) > Room() || (Room() - bytes) * 4 < Room()) return false;
    std::size_t n = 0;
    for (uint32_t i = 0, count = Count(); i < count; ++i) {
      Entry e = EntryAt(i);
      if (IsShared(e)) continue;
      if (e.length & kWideBit) n = AlignUp(n, alignof(wchar_t));
      const std::size_t length = ValueBytes(e);
      std::memcpy(packed + n, Text() + e.offset, length);
      e.offset = static_cast<uint32_t>(n);
      SetEntry(i, e);
      n += length;
    }
    std::memcpy(Text(), packed, n);
    SetUsed(n);
    SetGarbage(0);
    return true;
  }

  bool Holds(const void* p) const noexcept {
    const auto* bytes = static_cast<const unsigned char*>(p);
    const auto* start = reinterpret_cast<const unsigned char*>(this);
    return bytes >= start && bytes < start + BlockSize();
  }

  // An entry's length with kWideBit, and the same stored into it.
  static uint32_t StoredOf(const Entry& e) noexcept { return e.length; }
  static uint32_t StoredOf(const SmallEntry& e) noexcept {
    return (e.length & ~uint32_t{kSmallWideBit}) | ((e.length & kSmallWideBit) ? kWideBit : 0u);
  }
  static uint32_t StoredOf(const TinyEntry& e) noexcept { return e.length | ((e.name & kTinyWideBit) ? kWideBit : 0u); }
  static void SetStored(Entry& e, uint32_t stored) noexcept { e.length = stored; }
  static void SetStored(SmallEntry& e, uint32_t stored) noexcept {
    e.length = static_cast<uint16_t>((stored & ~kWideBit) | ((stored & kWideBit) ? kSmallWideBit : 0));
  }
  // (A tiny block's room keeps every length within a byte.)
  static void SetStored(TinyEntry& e, uint32_t stored) noexcept {
    e.length = static_cast<uint8_t>(stored & ~kWideBit);
    e.name = static_cast<uint16_t>((e.name & ~kTinyWideBit) | ((stored & kWideBit) ? kTinyWideBit : 0u));
  }

  // The write of a value over the entry's where that needs no more room: true when the value is
  // the same already (nothing changes, so a shared storage stays shared) or, in a block of the
  // map's own (`own`), when the text fits where the old one was or grows at the end of the texts.
  template <class E>
  bool WriteOver(E& e, const void* text, std::size_t length, bool wide, bool own) noexcept {
    const std::size_t bytes = length * (wide ? sizeof(wchar_t) : 1);
    const uint32_t stored = static_cast<uint32_t>(length) | (wide ? kWideBit : 0);
    const uint32_t was = StoredOf(e);
    if (IsShared(e)) return (was & ~kWideBit) == length && !wide && IsSharedText(text, length);
    unsigned char* old = Text() + e.offset;
    if ((was & ~kWideBit) == length) {
      if (was == stored ? SameBytes(old, static_cast<const unsigned char*>(text), bytes)
                        : CAttributeValue(old, length, (was & kWideBit) != 0) == CAttributeValue(text, length, wide))
        return true;
    }
    if (!own || (was & kWideBit) != (stored & kWideBit)) return false;
    const std::size_t oldBytes = (was & ~kWideBit) * ((was & kWideBit) ? sizeof(wchar_t) : 1);
    if (oldBytes >= bytes) {
      // The new text fits where the old one was.
      CopyBytes(old, text, bytes);
      AddGarbage(oldBytes - bytes);
      SetStored(e, stored);
      return true;
    }
    if (e.offset + oldBytes == Used() && e.offset + bytes <= Room()) {
      // The old text is the last one and the room after it takes the longer one: it grows where
      // it is instead of leaving its bytes behind.
      CopyBytes(old, text, bytes);
      SetUsed(e.offset + bytes);
      SetStored(e, stored);
      return true;
    }
    return false;
  }

  // Stores the text (already known to fit in the room) at the end of the texts, as the value at
  // position i or, for kNotFound, as a new attribute at the end.
  void Append(std::size_t i, uint32_t name, const void* text, std::size_t bytes, uint32_t stored) noexcept {
    if (Small() && (stored & kWideBit) == 0 && IsSharedText(text, bytes)) {
      Settle(i, name, kSharedOffset, stored, kProbeSlot);
      return;
    }
    const std::size_t at = (stored & kWideBit) ? AlignUp(Used(), alignof(wchar_t)) : Used();
    CopyBytes(Text() + at, text, bytes);
    SetUsed(at + bytes);
    Settle(i, name, at, stored, kProbeSlot);
  }

  // The text just stored at `at` becomes the value at position i (the old text left as garbage)
  // or, for kNotFound, a new attribute at the end, indexed in `slot` (the free slot a probe for
  // the name ended at) or, for kProbeSlot, where a probe finds room.
  static constexpr std::size_t kProbeSlot = static_cast<std::size_t>(-1);
  void Settle(std::size_t i, uint32_t name, std::size_t at, uint32_t stored, std::size_t slot) noexcept {
    if (i != kNotFound) {
      Entry e = EntryAt(i);
      AddGarbage(ValueBytes(e));
      e.offset = static_cast<uint32_t>(at);
      e.length = stored;
      SetEntry(i, e);
      return;
    }
    SetEntry(Count(), Entry{name, static_cast<uint32_t>(at), stored});
    if (slot == kProbeSlot) {
      Index(Count());
    } else if (IndexSize() != 0) {
      SetSlot(slot, Count() + 1);
    }
    SetCount(Count() + 1);
  }
};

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
  // happen before the free.
  if (m_data && m_data->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) Data::Free(m_data);
  m_data = nullptr;
}

CAttributeMap::Data& CAttributeMap::Own(std::size_t moreTextBytes, bool addsEntry, bool wideName) {
  if (!m_data) {
    m_data = Data::Make(4, std::max<std::size_t>(moreTextBytes, 32), !wideName);
    return *m_data;
  }
  Data& d = *m_data;
  const bool shared = d.refs.load(std::memory_order_acquire) != 1;
  const bool entriesFull = addsEntry && d.Count() >= d.Capacity();
  const bool textFull = d.Used() + moreTextBytes > d.Room();
  const bool kindFull = wideName && d.Small();
  // A sealed block takes no write: it is rebuilt, with the room the write needs.
  const bool sealed = d.Sealed();
  if (!shared && !entriesFull && !textFull && !kindFull && !sealed) return *m_data;
  if (!shared && !entriesFull && !kindFull && !sealed && d.PackInPlace(moreTextBytes)) return *m_data;
  // Growing doubles what is short, so that filling a map costs linear time in all; a map of fewer
  // attributes than a small block holds grows to that many at most, so that it stays small.
  uint32_t capacity = entriesFull ? std::max<uint32_t>(4, d.Capacity() * 2) : d.Capacity();
  if (entriesFull && d.Capacity() < kSmallLimit) capacity = std::min(capacity, kSmallLimit);
  const std::size_t live = d.Used() - d.Garbage();
  const std::size_t extra = (textFull || d.Garbage() > live) ? std::max(live, moreTextBytes) + 32
                                                           : std::max<std::size_t>(d.Room() - d.Used(), moreTextBytes);
  Data* own = d.Rebuilt(capacity, extra, wideName);
  Release();
  m_data = own;
  return *m_data;
}

std::size_t CAttributeMap::size() const noexcept { return m_data ? m_data->Count() : 0; }

CAttributeName CAttributeMap::NameAt(std::size_t i) const noexcept { return CAttributeName{m_data->NameOf(i)}; }

CAttributeValue CAttributeMap::ValueAt(std::size_t i) const noexcept { return m_data->Value(m_data->EntryAt(i)); }

std::optional<CAttributeValue> CAttributeMap::Lookup(std::wstring_view name) const noexcept {
  CAttributeName handle;
  if (!m_data || !FindAttributeName(name, handle)) return std::nullopt;
  return Lookup(handle);
}

void CAttributeMap::SetAt(std::wstring_view name, std::wstring_view value) { SetAt(InternAttributeName(name), value); }

void CAttributeMap::SetAt(CAttributeName name, std::wstring_view value) {
  // A text with a character from U+0100 on goes as it is; the others are narrowed first, the
  // short ones that are nearly all of them into a buffer on the stack.
  if (!FitsNarrow(value)) {
    SetValue(name, value.data(), value.size(), true);
    return;
  }
  unsigned char small[64];
  if (value.size() <= sizeof small) {
    NarrowInto(small, value.data(), value.size());
    SetNarrow(name, std::string_view(reinterpret_cast<const char*>(small), value.size()));
  } else {
    std::string large(value.size(), '\0');
    NarrowInto(reinterpret_cast<unsigned char*>(large.data()), value.data(), value.size());
    SetValue(name, large.data(), value.size(), false);
  }
}

void CAttributeMap::SetAt(std::wstring_view name, const CAttributeValue& value) {
  const CAttributeName handle = InternAttributeName(name);
  if (value.IsNarrow()) {
    SetValue(handle, value.NarrowData(), value.size(), false);
  } else {
    SetValue(handle, value.WideData(), value.size(), true);
  }
}

void CAttributeMap::SetNarrow(CAttributeName name, std::string_view bytes) {
  const std::size_t length = bytes.size();
  const auto* text = reinterpret_cast<const unsigned char*>(bytes.data());
  Data* d = m_data;
  if (d == nullptr || length > 32) {
    SetValue(name, text, length, false);
    return;
  }
  // The engines' most frequent writes, a number over a number of as many characters and a
  // number under a new name: the same text changes nothing, another is written in its place in
  // storage of this map's own, a new one after the others where the storage has room. (What
  // SetValue does for them, without its general cases or a call; the rest continues from the
  // look-up. A text from this map's own storage, which the change may move, goes the general
  // way once it is known to change something.)
  std::size_t slot = Data::kProbeSlot;
  const std::size_t i = d->FindOrSlot(name.id, slot);
  const bool own = d->refs.load(std::memory_order_acquire) == 1;
  if (i != kNotFound) {
    const Entry e = d->EntryAt(i);
    if (IsShared(e)) {
      if (e.length == length && IsSharedText(text, length)) return;
    } else if (e.length == length) {
      unsigned char* old = d->Text() + e.offset;
      if (SameBytes(old, text, length)) return;
      if (own && !d->Holds(text)) {
        CopyBytes(old, text, length);
        return;
      }
    }
  } else if (own && d->Count() < d->Capacity() && d->Small() && name.id <= kSmallNameLimit &&
             IsSharedText(text, length)) {
    d->Settle(kNotFound, name.id, kSharedOffset, static_cast<uint32_t>(length), slot);
    return;
  } else if (own && d->Count() < d->Capacity() && d->Used() + length <= d->Room() && !d->Holds(text) &&
             (!d->Small() || name.id <= kSmallNameLimit)) {
    const std::size_t at = d->Used();
    CopyBytes(d->Text() + at, text, length);
    d->SetUsed(at + length);
    d->Settle(kNotFound, name.id, at, static_cast<uint32_t>(length), slot);
    return;
  }
  SetValue(name, text, length, false);
}

void CAttributeMap::SetValue(CAttributeName name, const void* text, std::size_t length, bool wide) {
  if (length >= kWideBit) throw std::length_error("attribute value too long");
  const std::size_t bytes = length * (wide ? sizeof(wchar_t) : 1);
  const uint32_t stored = static_cast<uint32_t>(length) | (wide ? kWideBit : 0);
  std::size_t i = kNotFound;
  if (Data* d = m_data) {
    if (length != 0 && d->Holds(text)) {
      // The text lies in this map's own storage, which the change may move or free.
      const std::string copy(static_cast<const char*>(text), bytes);
      SetValue(name, copy.data(), length, wide);
      return;
    }
    const bool own = d->refs.load(std::memory_order_acquire) == 1;
    // The block's kind of entries is looked at once, and the entry read and written as it lies.
    if (d->Sealed()) {
      // The same value changes nothing; any other is written into the block Own rebuilds.
      i = d->Find(name.id);
      if (i != kNotFound && d->Value(d->EntryAt(i)) == CAttributeValue(text, length, wide)) return;
    } else if (d->Tiny()) {
      if (const TinyEntry* found = attribute_block::FindTinyEntry(*d, name.id)) {
        TinyEntry& e = const_cast<TinyEntry&>(*found);  // (written only when the block is the map's own)
        if (d->WriteOver(e, text, length, wide, own)) return;
        i = static_cast<std::size_t>(&e - d->TinyEntries());
      }
    } else if (d->Small()) {
      if (const SmallEntry* found = attribute_block::FindSmallEntry(*d, name.id)) {
        SmallEntry& e = const_cast<SmallEntry&>(*found);  // (written only when the block is the map's own)
        if (d->WriteOver(e, text, length, wide, own)) return;
        i = static_cast<std::size_t>(&e - d->SmallEntries());
      }
    } else {
      i = d->Find(name.id);
      if (i != kNotFound && d->WriteOver(d->Entries()[i], text, length, wide, own)) return;
    }
    // A storage of this map's own with room for the text (and the entry) takes it as it is; a
    // small block only while the text stays within its limit and the name fits its entries.
    const std::size_t at = wide ? AlignUp(d->Used(), alignof(wchar_t)) : d->Used();
    if (own && !d->Sealed() && (i != kNotFound || d->Count() < d->Capacity()) && at + bytes <= d->Room() &&
        (i != kNotFound || !d->Small() || name.id <= kSmallNameLimit)) {
      d->Append(i, name.id, text, bytes, stored);
      return;
    }
  }
  const bool wideName = i == kNotFound && name.id > kSmallNameLimit;
  Own(bytes + alignof(wchar_t), i == kNotFound, wideName).Append(i, name.id, text, bytes, stored);
}

void CAttributeMap::AssignOverlaid(const CAttributeMap& base, const Write* writes, std::size_t count) {
  if (&base == this) {
    // The writes are measured against the base as it was: it must outlive the new block.
    const CAttributeMap before(base);
    AssignOverlaid(before, writes, count);
    return;
  }
  // What the writes add: names the base lacks (a name given twice counted twice) and the bytes of
  // every value that differs, as if none were written in its old place.
  // Which of the first 64 writes are narrow is kept for the writing pass; a write this pass does
  // not measure (the base has its value) or one beyond them is measured there.
  std::size_t newNames = 0;
  std::size_t newBytes = 0;
  bool changes = false;
  uint64_t narrowWrites = 0;
  for (std::size_t k = 0; k < count; ++k) {
    const std::wstring_view text = writes[k].value;
    const std::optional<CAttributeValue> value = base.Lookup(writes[k].name);
    if (!value) {
      ++newNames;
    } else if (*value == text) {
      continue;
    }
    changes = true;
    const bool narrow = FitsNarrow(text);
    if (narrow && k < 64) narrowWrites |= uint64_t{1} << k;
    newBytes += narrow ? text.size() : text.size() * sizeof(wchar_t) + alignof(wchar_t);
  }
  if (!changes) {
    *this = base;
    return;
  }
  // The room that setting the writes one by one would have grown to (the attributes the base's
  // when no name is new, else doubling from four; the text doubling), so that the writes after a
  // record's create (covers, design results) find room: with less, the design engine's writes
  // packed and regrew its records more often. It is the block that reserving that room in a copy
  // of the base gives.
  const std::size_t entries = base.size() + newNames;
  std::size_t capacity = entries;
  if (newNames != 0) {
    capacity = 4;
    while (capacity < entries) capacity *= 2;
  }
  const std::size_t textBytes = 2 * (base.TextBytes() + newBytes) + 32;
  if (capacity >= kWideBit || textBytes > 0xFFFFFFF0u) throw std::length_error("attribute map too large");
  CAttributeMap result;
  if (const Data* from = base.m_data) {
    result.m_data = from->Rebuilt(std::max(from->Capacity(), static_cast<uint32_t>(capacity)),
                                  textBytes - (from->Used() - from->Garbage()) + 8);
  } else {
    result.m_data = Data::Make(std::max<uint32_t>(static_cast<uint32_t>(capacity), 4), textBytes, true);
  }
  for (std::size_t k = 0; k < count; ++k) {
    const Write& write = writes[k];
    const bool narrow = (k < 64 && (narrowWrites >> k & 1) != 0) || FitsNarrow(write.value);
    // A write that needs more room than was reserved (a name written over and over) grows the
    // block as SetAt does.
    if (!result.m_data->SetOwn(write.name.id, write.value, narrow)) result.SetAt(write.name, write.value);
  }
  *this = std::move(result);
}

bool CAttributeMap::RemoveKey(std::wstring_view name) {
  CAttributeName handle;
  if (!m_data || !FindAttributeName(name, handle)) return false;
  const std::size_t i = m_data->Find(handle.id);
  if (i == kNotFound) return false;
  Data& d = Own(0, false);  // keeps every attribute's position
  d.AddGarbage(Data::ValueBytes(d.EntryAt(i)));
  unsigned char* entries = d.EntryArea();
  const std::size_t entryBytes = d.EntryBytes();
  std::memmove(entries + i * entryBytes, entries + (i + 1) * entryBytes, (d.Count() - i - 1) * entryBytes);
  d.SetCount(d.Count() - 1);
  // Removals are rare (the editors delete single attributes); rebuilding keeps probing simple.
  d.RebuildIndex();
  return true;
}

void CAttributeMap::RemoveAll() noexcept { Release(); }

void CAttributeMap::Reserve(std::size_t n, std::size_t textBytes) {
  if (n >= kWideBit || textBytes > 0xFFFFFFF0u) throw std::length_error("attribute map too large");
  if (!m_data) {
    m_data = Data::Make(std::max<uint32_t>(static_cast<uint32_t>(n), 4), std::max<std::size_t>(textBytes, 32), true);
    return;
  }
  const Data& d = *m_data;
  const std::size_t live = d.Used() - d.Garbage();
  if (d.refs.load(std::memory_order_acquire) == 1 && d.Capacity() >= n && d.Room() >= std::max(live, textBytes)) return;
  Data* own = d.Rebuilt(std::max<uint32_t>(d.Capacity(), static_cast<uint32_t>(n)),
                        textBytes > live ? textBytes - live + 8 : std::max<std::size_t>(d.Room() - d.Used(), 0));
  Release();
  m_data = own;
}

void CAttributeMap::ShrinkToFit() {
  if (!m_data || m_data->refs.load(std::memory_order_acquire) != 1) return;
  const Data& d = *m_data;
  // Room of a sixteenth or less is left: packing again would cost more than it gives back. (An
  // eighth kept a placed change point's 20 bytes of replaced texts in its block of 209, the
  // allocator's 224 instead of 192, over a web's 100,000 of them.)
  // A sealed block has none. A block that can be sealed is, whatever its waste: the seal takes a
  // byte of every entry and of the head, and the room before an aligned text.
  if (d.Sealed()) return;
  const bool seal = d.Sealable();
  const std::size_t waste = (d.Capacity() - d.Count()) * d.EntryBytes() + (d.Room() - d.Used()) + d.Garbage();
  if (!seal && waste * 16 <= d.BlockSize()) return;
  Data* own = seal ? d.SealedCopy() : d.Rebuilt(d.Count(), 0);
  Release();
  m_data = own;
}

std::size_t CAttributeMap::TextBytes() const noexcept { return m_data ? m_data->Used() - m_data->Garbage() : 0; }

bool CAttributeMap::operator==(const CAttributeMap& other) const noexcept {
  if (m_data == other.m_data) return true;
  if (size() != other.size()) return false;
  for (std::size_t i = 0; i < size(); ++i) {
    const std::optional<CAttributeValue> v = other.Lookup(NameAt(i));
    if (!v || !(*v == ValueAt(i))) return false;
  }
  return true;
}

}  // namespace dw
