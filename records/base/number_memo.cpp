#include "records/base/number_memo.h"

#include <cstdint>
#include <cstring>
#include <string_view>
#include <cstdlib>
#include <type_traits>

#include "records/base/record_text.h"

namespace dw {
namespace {

uint64_t WordAt(const unsigned char* p) noexcept {
  uint64_t word = 0;
  std::memcpy(&word, p, sizeof word);
  return word;
}

// A text of 1 to 24 bytes as its length and three words that may overlap: up to seven bytes
// as one word with zeros above them; else the first eight bytes, the next eight or the last
// eight, the last eight or nothing. Equal keys, equal texts.
struct TextKey {
  uint64_t w0 = 0;
  uint64_t w1 = 0;
  uint64_t w2 = 0;
  uint64_t length = 0;  // 0: an empty slot
};

// The bytes of a text of 1 to 7 bytes, the first in the lowest byte, read within the text only:
// two reads that may overlap put each byte in its own place (an overlapping byte twice).
uint64_t ShortWordAt(const unsigned char* p, std::size_t length) noexcept {
  if (length >= 4) {
    uint32_t first = 0;
    uint32_t last = 0;
    std::memcpy(&first, p, sizeof first);
    std::memcpy(&last, p + length - 4, sizeof last);
    return uint64_t{first} | (uint64_t{last} << (8 * (length - 4)));
  }
  const std::size_t middle = length / 2;
  return uint64_t{p[0]} | (uint64_t{p[middle]} << (8 * middle)) | (uint64_t{p[length - 1]} << (8 * (length - 1)));
}

TextKey KeyOf(const unsigned char* bytes, std::size_t length) noexcept {
  TextKey key;
  key.length = length;
  if (length < 8) {
    key.w0 = ShortWordAt(bytes, length);
    return key;
  }
  key.w0 = WordAt(bytes);
  if (length <= 16) {
    key.w1 = WordAt(bytes + length - 8);
  } else {
    key.w1 = WordAt(bytes + 8);
    key.w2 = WordAt(bytes + length - 8);
  }
  return key;
}

bool SameKey(const TextKey& a, const TextKey& b) noexcept {
  return ((a.w0 ^ b.w0) | (a.w1 ^ b.w1) | (a.w2 ^ b.w2) | (a.length ^ b.length)) == 0;
}

constexpr unsigned kSlotBits = 10;

// The top bits of an odd multiple of the key: each depends on every bit of the key below it, so
// that texts and values differing anywhere spread over the table (one multiplication is the whole
// cost of a look-up's slot; a hit still compares the whole key).
std::size_t SlotOf(uint64_t h) noexcept {
  h *= 0xBF58476D1CE4E5B9ull;
  return static_cast<std::size_t>(h >> (64 - kSlotBits));
}

struct ReadSlot {
  TextKey key;
  double value = 0.0;
};

struct WriteSlot {
  uint64_t bits = 0;
  int32_t decimals = 0;
  uint32_t length = 0;  // 0: an empty slot
  char text[kPlainFixedRoom] = {};
};

// All zeros is the empty table.
struct Memo {
  ReadSlot reads[std::size_t{1} << kSlotBits];
  WriteSlot writes[std::size_t{1} << kSlotBits];
};

// The tables of this thread, made at its first use; the plain pointer is what the hot paths
// read (no guard, no call: eight bytes of the static thread storage), the owner frees the
// tables when the thread ends. What reads or writes a number after that (another thread-local
// object's destructor, or at the process's exit a static one's) reads and formats without the
// tables.
[[gnu::tls_model("initial-exec")]] thread_local Memo* t_memo = nullptr;
[[gnu::tls_model("initial-exec")]] thread_local bool t_memoGone = false;

// The tables come from the C allocator, not operator new: a thread's first number read or
// written is no allocation that the program's own accounting of new sees.
struct MemoOwner {
  Memo* memo = nullptr;
  ~MemoOwner() {
    t_memo = nullptr;
    t_memoGone = true;
    std::free(memo);
  }
};

thread_local MemoOwner t_memoOwner;

[[gnu::noinline]] Memo* MakeMemo() noexcept {
  static_assert(std::is_trivially_copyable_v<Memo>);
  if (t_memoGone) return nullptr;
  auto* memo = static_cast<Memo*>(std::calloc(1, sizeof(Memo)));
  if (memo == nullptr) return nullptr;
  t_memoOwner.memo = memo;
  t_memo = memo;
  return memo;
}

std::size_t ReadSlotOf(const TextKey& key) noexcept {
  return SlotOf(key.w0 ^ (key.w1 * 0x9E3779B97F4A7C15ull) ^ (key.w2 * 0xC2B2AE3D27D4EB4Full) ^ key.length);
}

// A text that the tables do not hold: read in full and, where the stored forms' reading takes
// it, remembered in its slot. (Apart from the look-up, so that a hit saves no registers and
// makes no call.)
[[gnu::noinline]] double ReadAndRemember(ReadSlot& slot, const unsigned char* bytes, std::size_t length) {
  double read = 0.0;
  if (!ReadPlainDouble(bytes, length, read)) return ReadLeadingDouble(bytes, length);
  slot.key = KeyOf(bytes, length);
  slot.value = read;
  return read;
}

// A text the tables do not take (too long, or the thread's tables gone), read in full.
[[gnu::noinline]] double ReadUnremembered(const unsigned char* bytes, std::size_t length) {
  double read = 0.0;
  if (ReadPlainDouble(bytes, length, read)) return read;
  return ReadLeadingDouble(bytes, length);
}

// The first number a thread reads: its tables are made (or, when they cannot be, the text is
// read without them).
[[gnu::noinline]] double ReadWithNewMemo(const unsigned char* bytes, std::size_t length) {
  Memo* memo = MakeMemo();
  if (memo == nullptr) return ReadUnremembered(bytes, length);
  return ReadAndRemember(memo->reads[ReadSlotOf(KeyOf(bytes, length))], bytes, length);
}

}  // namespace

double ReadStoredNarrowDouble(const unsigned char* bytes, std::size_t length) {
  if (length - 1 >= 24) return ReadUnremembered(bytes, length);  // empty, or longer than a key
  Memo* memo = t_memo;
  if (memo == nullptr) return ReadWithNewMemo(bytes, length);
  const TextKey key = KeyOf(bytes, length);
  const ReadSlot& slot = memo->reads[ReadSlotOf(key)];
  if (SameKey(slot.key, key)) return slot.value;
  return ReadAndRemember(memo->reads[ReadSlotOf(key)], bytes, length);
}

namespace {

std::size_t WriteSlotOf(uint64_t bits, int decimals) noexcept {
  return SlotOf(bits ^ (static_cast<uint64_t>(decimals) * 0x9E3779B97F4A7C15ull));
}

// A value and count that the tables do not hold: formatted in full into its slot (which then
// holds it).
[[gnu::noinline]] std::string_view WriteAndRemember(WriteSlot& slot, double value, int decimals) noexcept {
  const char* end = WritePlainFixed(slot.text, value, decimals);
  if (end == nullptr) {
    slot.length = 0;  // what the writer left in the text is no answer
    return {};
  }
  std::memcpy(&slot.bits, &value, sizeof slot.bits);
  slot.decimals = decimals;
  slot.length = static_cast<uint32_t>(end - slot.text);
  return {slot.text, slot.length};
}

[[gnu::noinline]] std::string_view WriteWithNewMemo(double value, int decimals) noexcept {
  Memo* memo = MakeMemo();
  if (memo == nullptr) return {};
  uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return WriteAndRemember(memo->writes[WriteSlotOf(bits, decimals)], value, decimals);
}

}  // namespace

std::string_view PlainFixedTextMemo(double value, int decimals) noexcept {
  Memo* memo = t_memo;
  if (memo == nullptr) return WriteWithNewMemo(value, decimals);
  uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  WriteSlot& slot = memo->writes[WriteSlotOf(bits, decimals)];
  if (slot.length != 0 && slot.bits == bits && slot.decimals == decimals) return {slot.text, slot.length};
  return WriteAndRemember(slot, value, decimals);
}

}  // namespace dw
