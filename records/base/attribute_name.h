#pragma once
// The process-wide table of attribute names. Records name their attributes from a closed set of
// a few thousand keys, repeated in every record of a kind; the table holds each name once and a
// record holds a 32-bit handle per attribute, so a name costs nothing per record and comparing
// two names is comparing two numbers.
//
// Names are kept exactly as given (case-sensitive, any characters); a name once added stays for
// the life of the process, so a handle and the text it stands for never change.
//
// Thread safety: every function may be called from any thread at any time. Finding a name and
// reading the text of a handle take no lock; only adding a new name does. (The auto-save worker
// writes a copy of the store while the person edits the original.)
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace dw {

// The handle of one name. Handles are small dense numbers; equal names have equal handles.
struct CAttributeName {
  uint32_t id = 0;
  friend bool operator==(CAttributeName a, CAttributeName b) noexcept { return a.id == b.id; }
};

// The handle of the name, adding it to the table when it is new.
CAttributeName InternAttributeName(std::wstring_view name);
// The same for a name in UTF-16 units (the XML parser's texts); a surrogate pair is one
// character, a lone surrogate U+FFFD, exactly as the parser's texts are converted elsewhere.
CAttributeName InternAttributeName(const char16_t* units, std::size_t length);
// The most names one read of a file may bring into the table. The keys of every kind together
// are a few thousand; a file naming far more is no project file, and as the table is never
// emptied its names would stay in the process after the read failed.
inline constexpr std::size_t kFileAttributeNameLimit = 16384;
// The most names that reads which failed may leave in the table over the life of the process.
// A failed read's names stay (a reader on another thread may be comparing against them at that
// very moment, so an entry is never freed or reused); this allowance keeps repeated failed reads
// of crafted files from adding up without end. Once it is spent a read may bring no new name.
inline constexpr std::size_t kFailedReadAttributeNameLimit = 65536;

// The names one read of a file brings into the table. Every name the file gives goes through
// Intern; a new name past the read's budget is refused and the read must fail. The budget is the
// per-read limit, or what is left of the failed reads' allowance when that is less. A read that
// stands calls Keep (its names are a project's names now); when one that did not is destroyed,
// the names it added are charged to the failed reads' allowance.
class CFileAttributeNames {
 public:
  CFileAttributeNames() noexcept;
  ~CFileAttributeNames();
  CFileAttributeNames(const CFileAttributeNames&) = delete;
  CFileAttributeNames& operator=(const CFileAttributeNames&) = delete;

  // The handle of the name; false, and nothing added, when the name is new and the budget spent.
  bool Intern(std::wstring_view name, CAttributeName& handle);
  // The read stands: the names it added are not charged.
  void Keep() noexcept { m_kept = true; }
  // Whether the refusal came from failed reads earlier in the process rather than from this
  // file alone (the two are told apart in the message).
  bool AllowanceSpent() const noexcept { return m_limit < kFileAttributeNameLimit; }
  // The names this read may add in all.
  std::size_t Limit() const noexcept { return m_limit; }
  std::size_t Added() const noexcept { return m_added; }

 private:
  std::size_t m_limit;
  std::size_t m_added = 0;
  bool m_kept = false;
};

// What is left of the failed reads' allowance (for tests and benchmarks).
std::size_t FailedReadAttributeNameAllowance() noexcept;

// The handle of a name the table holds; false (and nothing added) when it holds no such name,
// in which case no record can have an attribute of that name.
bool FindAttributeName(std::wstring_view name, CAttributeName& handle) noexcept;

// The text of a handle given out by the table.
const std::wstring& AttributeNameText(CAttributeName name) noexcept;

// What the file writer asks of every name it writes, worked out once per name: whether it can
// stand as an element name, and whether code page 932 holds every character of it.
bool IsElementName(CAttributeName name) noexcept;
bool IsCp932Name(CAttributeName name) noexcept;

// How many names the table holds (for tests and benchmarks).
std::size_t AttributeNameCount() noexcept;

}  // namespace dw
