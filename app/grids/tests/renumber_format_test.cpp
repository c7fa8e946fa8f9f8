// The numbering formats of the renumbering tools.
#include <gtest/gtest.h>

#include <vector>

#include "app/grids/renumber_format.h"

namespace dw {
namespace {

// Passes each entry's index as its position in the sequence, so every entry consumes a value, even
// where the format ignores the counter.
std::vector<std::wstring> Numbers(const CRenumberFormat& format, const std::vector<std::wstring>& current) {
  std::vector<std::wstring> out;
  for (std::size_t i = 0; i < current.size(); ++i)
    out.push_back(MakeRenumberNumber(format, static_cast<int32_t>(i), current[i]));
  return out;
}

// A piece holds the text before a counter and that counter's width. The star stays in the text, to
// be replaced by the current number only when a number is made.
TEST(RenumberFormat, PiecesFromTheTypedFormat) {
  CRenumberFormat format;
  ParseRenumberFormat(L"  *-### ", format);
  EXPECT_EQ((std::vector<CRenumberPiece>{{L"*-", CRenumberPiece::Counter, 3}}), format.pieces);
  // A lone # gives width 0, no padding, while ## gives 2; text after the last counter becomes a
  // Literal piece.
  ParseRenumberFormat(L"No.#-##x", format);
  EXPECT_EQ((std::vector<CRenumberPiece>{{L"No.", CRenumberPiece::Counter, 0},
                                         {L"-", CRenumberPiece::Counter, 2},
                                         {L"x", CRenumberPiece::Literal, 0}}),
            format.pieces);
  // Without a # the whole text goes to plain, and the pieces left by the previous parse into this
  // same object must be gone.
  ParseRenumberFormat(L"R*", format);
  EXPECT_TRUE(format.pieces.empty());
  EXPECT_EQ(L"R*", format.plain);
}

// Letters wrap within their case: from y with step 2, row 1 passes z to reach a, and row 2 gives
// c. Digits are padded with zeros, letters with blanks.
TEST(RenumberFormat, Numbers) {
  struct Case {
    const wchar_t* format;
    const wchar_t* start;
    int32_t step;
    std::vector<std::wstring> current, expected;
  } const cases[] = {
      {L"*-###", L"1", 1, {L"A", L"B", L"C"}, {L"A-001", L"B-002", L"C-003"}},
      {L"#", L"Y", 1, {L"", L"", L"", L""}, {L"Y", L"Z", L"A", L"B"}},
      {L"#", L"y", 2, {L"", L"", L""}, {L"y", L"a", L"c"}},
      {L"No.#", L"1", 1, {L"", L""}, {L"No.1", L"No.2"}},
      {L"##", L"-3", 1, {L"", L""}, {L"-3", L"-2"}},
      {L"###", L"A", 1, {L""}, {L"  A"}},
      {L"", L"1", 1, {L"K1"}, {L"K1"}},               // no format: the number stays
      {L"X*", L"1", 1, {L"K1"}, {L"XK1"}},            // plain format
      {L"%s%n%d-#", L"5", 10, {L"a", L"b"}, {L"%s%n%d-5", L"%s%n%d-15"}},  // printed as typed
  };
  for (const Case& c : cases) {
    CRenumberFormat format;
    ParseRenumberFormat(c.format, format);
    ParseRenumberStart(c.start, format);
    format.step = c.step;
    EXPECT_EQ(c.expected, Numbers(format, c.current)) << c.format << L" " << c.start;
  }
}

TEST(RenumberFormat, TextOrderByRowCount) {
  // The third argument is the row count, and 500 is the last with natural order. At 501 the
  // character 1 sorts before 9, so R10 comes first.
  EXPECT_GT(CompareRenumberText(L"R10", L"R9", 500), 0);  // natural order: R9 first
  EXPECT_LT(CompareRenumberText(L"R10", L"R9", 501), 0);  // character order: R10 first
  EXPECT_EQ(0, CompareRenumberText(L"R9", L"R9", 501));
  EXPECT_LT(CompareRenumberText(L"B", L"a", 501), 0);     // case-sensitive codes
}

TEST(RenumberFormat, RouteNumberMarks) {
  // One mark per row, 0 for none: 2481 duplicate, 2079 empty, 2299 the reserved flow-end name. Of
  // two equal numbers the earlier row is marked.
  EXPECT_EQ((std::vector<uint32_t>{2481, 2079, 0, 2299}),
            ValidateRenumberRouteNumbers({L"1", L"", L"1", L"END"}, L"END"));
  EXPECT_EQ((std::vector<uint32_t>{0, 0, 2481, 0}), ValidateRenumberRouteNumbers({L"a", L"A", L"x", L"x"}, L"END"));
}

}  // namespace
}  // namespace dw
