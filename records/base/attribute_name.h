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
// The handle of a name the table holds; false (and nothing added) when it holds no such name,
// in which case no record can have an attribute of that name.
bool FindAttributeName(std::wstring_view name, CAttributeName& handle) noexcept;

// A name written in the code, as a template argument: AttrKey<L"splength">() is the handle of
// "splength", interned at the first call and then one load. Code that reads and writes the same
// names many times over (the design engines, hundreds of reads a span) names them this way, so
// that the accessors taking a handle neither measure nor hash nor compare the text.
template <std::size_t N>
struct CAttributeLiteral {
  wchar_t text[N] = {};
  consteval CAttributeLiteral(const wchar_t (&name)[N]) {  // NOLINT: made from the literal it stands for
    for (std::size_t i = 0; i < N; ++i) text[i] = name[i];
  }
  std::wstring_view View() const noexcept { return std::wstring_view(text, N - 1); }
};

template <CAttributeLiteral Name>
CAttributeName AttrKey() {
  static const CAttributeName handle = InternAttributeName(Name.View());
  return handle;
}

// The text of a handle given out by the table.
const std::wstring& AttributeNameText(CAttributeName name) noexcept;

// What the file writer asks of every name it writes, worked out once per name: whether it can
// stand as an element name, and whether code page 932 holds every character of it.
bool IsElementName(CAttributeName name) noexcept;
bool IsCp932Name(CAttributeName name) noexcept;

// How many names the table holds (for tests and benchmarks).
std::size_t AttributeNameCount() noexcept;

}  // namespace dw
