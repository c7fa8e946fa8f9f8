#pragma once
// The numbering format of the renumbering tools. The person types a format such as "*-###":
// each run of "#" is a number (or letter) padded to the run's width, "*" stands for the current
// number, and everything else is literal text. The format is kept as pieces of (literal, kind,
// width) and formatted here, so nothing the person types is ever read as a printf format: a
// "%s" or "%n" in the format is printed as typed.
#include <cstdint>
#include <string>
#include <vector>

namespace dw {

struct CRenumberPiece {
  enum Kind : int32_t { Literal = 0, Counter = 1 };
  std::wstring literal;  // printed before the counter
  Kind kind = Literal;   // Literal: a trailing text with no counter
  int32_t width = 0;     // 0 for a single "#": as wide as it needs; else zero-padded numbers,
                         // blank-padded letters
  bool operator==(const CRenumberPiece&) const = default;
};

struct CRenumberFormat {
  std::vector<CRenumberPiece> pieces;
  std::wstring plain;     // used when there are no pieces ("*" still stands for the current number)
  int32_t start = 1;      // numeric numbering: the number of the first target row
  wchar_t startLetter = L'A';
  bool numeric = true;
  int32_t step = 1;
};

// Splits the trimmed format at runs of "#"; a format without "#" becomes the plain format.
void ParseRenumberFormat(const std::wstring& text, CRenumberFormat& format);
// A start text that reads as an integer selects numeric numbering from it; any other text
// letter numbering from its first character (an empty text keeps the format's start).
void ParseRenumberStart(const std::wstring& text, CRenumberFormat& format);
// The number of the index-th target row (from 0). Letters wrap within 'A'-'Z' when the start
// letter is upper case, else below 'z'.
std::wstring MakeRenumberNumber(const CRenumberFormat& format, int32_t index, const std::wstring& current);

// The comparison of text keys when the renumber rows are sorted: natural order (runs of digits
// by value) for up to 500 rows, plain character codes for more (natural order is too slow
// for long lists to stay responsive). Negative, 0 or positive.
inline constexpr std::size_t kRenumberNaturalSortRows = 500;
int32_t CompareRenumberText(const std::wstring& a, const std::wstring& b, std::size_t rowCount);

// The marks of new route numbers before they are applied, one per row (0 for none): 2079 for
// an empty number, 2299 for the web's flow-end name, 2481 for a number that a later row repeats
// (only the earlier of two equal rows is marked), and 2481 too for a number that equals one
// of `kept`, the numbers of the web's routes that are not renumbered (connections resolve by
// number afterwards). Case-sensitive.
std::vector<uint32_t> ValidateRenumberRouteNumbers(const std::vector<std::wstring>& numbers,
                                                   const std::wstring& flowEndName,
                                                   const std::vector<std::wstring>& kept = {});

}  // namespace dw
