// The renumbering tools' number format ("*-###"): parsing, padding and the numbers it makes.
#include "app/grids/renumber_format.h"

#include <cstdint>
#include <cwctype>
#include <exception>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/text/number_text.h"
#include "base/text/natcmp.h"

namespace dw {

namespace {

// Turns a typed format and start text into a CRenumberFormat, builds the numbers of the target
// rows from it, and supplies the text comparison and the route-number checks the renumbering grid
// uses. The two parse functions fill different fields of the same format, so they may run in
// either order; MakeRenumberNumber then only reads it. Neither of them sets the step, which keeps
// its default or the caller's value. Nothing is remembered between calls.
std::wstring Trim(const std::wstring& text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && std::iswspace(text[first]) != 0) ++first;
  while (last > first && std::iswspace(text[last - 1]) != 0) --last;
  return text.substr(first, last - first);
}

// Text already as wide as the width comes back whole, never cut: 1000 in a width of 3 stays
// "1000". With width 3, "-5" becomes "-05".
std::wstring Padded(std::wstring text, int32_t width, wchar_t fill) {
  // Zero padding goes after a minus sign, as printf's "%0Nd" does.
  if (static_cast<int32_t>(text.size()) >= width) return text;
  const std::size_t count = static_cast<std::size_t>(width) - text.size();
  const std::size_t at = (fill == L'0' && !text.empty() && text[0] == L'-') ? 1 : 0;
  text.insert(at, count, fill);
  return text;
}

// Builds a second string instead of replacing in place, so a "*" inside the current number is
// copied as it is and not expanded again.
void ReplaceStars(std::wstring& text, const std::wstring& current) {
  std::wstring out;
  out.reserve(text.size());
  for (const wchar_t c : text) {
    if (c == L'*')
      out += current;
    else
      out += c;
  }
  text.swap(out);
}

}  // namespace

void ParseRenumberFormat(const std::wstring& text, CRenumberFormat& format) {
  format.pieces.clear();
  format.plain.clear();
  const std::wstring trimmed = Trim(text);
  if (trimmed.find(L'#') == std::wstring::npos) {
    format.plain = trimmed;
    return;
  }
  // "A#B##C" gives ("A", Counter, 0), ("B", Counter, 2) and ("C", Literal, 0): each literal is
  // stored with the counter that follows it, and only text after the last run needs a piece of its
  // own.
  std::wstring literal;
  for (std::size_t i = 0; i < trimmed.size();) {
    if (trimmed[i] != L'#') {
      literal += trimmed[i++];
      continue;
    }
    int32_t run = 0;
    while (i < trimmed.size() && trimmed[i] == L'#') {
      ++run;
      ++i;
    }
    format.pieces.push_back({literal, CRenumberPiece::Counter, run == 1 ? 0 : run});
    literal.clear();
  }
  if (!literal.empty()) format.pieces.push_back({literal, CRenumberPiece::Literal, 0});
}

void ParseRenumberStart(const std::wstring& text, CRenumberFormat& format) {
  const std::wstring trimmed = Trim(text);
  if (trimmed.empty()) return;
  // A number is read whole as the grids read their cells ("１０" starts at 10); any other text
  // starts at its first letter.
  if (const std::optional<int32_t> value = TypedFieldInt(trimmed)) {
    format.numeric = true;
    format.start = *value;
    return;
  }
  format.numeric = false;
  format.startLetter = trimmed[0];
}

std::wstring MakeRenumberNumber(const CRenumberFormat& format, int32_t index, const std::wstring& current) {
  std::wstring counter;
  int64_t number = 0;
  wchar_t letter = 0;
  if (format.numeric) {
    // Widened to 64 bits before multiplying, so a large index or start does not overflow.
    number = static_cast<int64_t>(index) * format.step + format.start;
  } else {
    auto code = static_cast<uint16_t>(format.startLetter + index * format.step);
    // Past the limit the letters start over: from "A" with step 1, index 27 gives code 92, above
    // "Z" (90), and 92 - 26 = 66 is "B".
    const wchar_t limit = std::iswupper(format.startLetter) != 0 ? L'Z' : L'z';
    while (code > limit) code = static_cast<uint16_t>(code - 26);
    letter = static_cast<wchar_t>(code);
  }
  std::wstring text;
  if (format.pieces.empty()) {
    if (format.plain.empty()) return current;
    text = format.plain;
  } else {
    for (const CRenumberPiece& piece : format.pieces) {
      text += piece.literal;
      if (piece.kind != CRenumberPiece::Counter) continue;
      text += format.numeric ? Padded(std::to_wstring(number), piece.width, L'0')
                             : Padded(std::wstring(1, letter), piece.width, L' ');
    }
  }
  // Stars are replaced after the pieces are joined, so "*-###" with current number "12" and
  // counter 1 becomes "12-001".
  ReplaceStars(text, current);
  return text;
}

int32_t CompareRenumberText(const std::wstring& a, const std::wstring& b, std::size_t rowCount) {
  // Above the limit "10" sorts before "9", because only character codes count.
  if (rowCount <= kRenumberNaturalSortRows) return zun_strnatcmp(a.c_str(), b.c_str());
  return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

std::vector<uint32_t> ValidateRenumberRouteNumbers(const std::vector<std::wstring>& numbers,
                                                   const std::wstring& flowEndName,
                                                   const std::vector<std::wstring>& kept) {
  const std::unordered_set<std::wstring> keptSet(kept.begin(), kept.end());
  // The last row of each number, so that each row's "a later row repeats it" is one lookup.
  std::unordered_map<std::wstring, std::size_t> lastRow;
  for (std::size_t i = 0; i < numbers.size(); ++i) lastRow[numbers[i]] = i;
  std::vector<uint32_t> marks(numbers.size(), 0);
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    // The order of the tests decides the mark: several empty rows all get 2079 rather than the
    // duplicate mark, and an empty flow-end name matches no row. For "A", "B", "A" the marks are
    // 2481, 0, 0.
    if (numbers[i].empty())
      marks[i] = 2079;
    else if (numbers[i] == flowEndName)
      marks[i] = 2299;
    else if (lastRow[numbers[i]] > i || keptSet.count(numbers[i]) != 0)
      marks[i] = 2481;
  }
  return marks;
}

}  // namespace dw
