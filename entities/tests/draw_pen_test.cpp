// The pen wrapper: ranges, defaults against construction values, the layer colour of older
// pens, SFC settings that carry the P21 ones, copies and the conversion of old pen numbers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entities/format/hx_drawpendat.h"
#include "entities/format/hx_drawsecinfodat.h"
#include "test_support/language_scope.h"

namespace {

// Gives one string to compare, so a key that is missing, added or moved shows up as well as a
// wrong value.
std::wstring PenWritten(const CHxDrawpendat& pen) {
  std::vector<CKeyValue> pairs;
  pen.GetSubAttrib(pairs);
  std::wstring text;
  for (const CKeyValue& kv : pairs) text += kv.GetKeyRef() + L"=" + kv.GetValueRef() + L";";
  return text;
}

// Feeds the map straight to Initialize on a new pen, with no record in between. Keys not given
// stay at the new pen's defaults, which the layer colour cases rely on.
CHxDrawpendat Read(std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> pairs) {
  dw::CAttributeMap map;
  for (const auto& [key, value] : pairs) map.SetAt(key, value);
  CHxDrawpendat pen;
  pen.Initialize(map);
  return pen;
}

TEST(DrawPen, NewPenWritesItsDefaults) {
  const CHxDrawpendat pen;
  // Apart from the empty layer names, dplcolorlayer is the one default that is not 0.
  EXPECT_EQ(L"order=0;dpdtype=0;dpdpen=0;dpltype=0;dpltypescal=0;dplcolor=0;dplwidth=0;dpltypedxf=0;"
            L"dplcolordxf=0;dplayerdxf=;dplcolorlayer=7;dpltypesfc=0;dplcolorsfc=0;dplwidthsfc=0;dplayersfc=;"
            L"dpltypep21=0;dplcolorp21=0;dplwidthp21=0;dplayerp21=;",
            PenWritten(pen));
  EXPECT_EQ(CHxDrawpendat::VERSION_2, pen.GetVersion());
  // The copy constructor starts from the construction values: the new pen's 0s are refused.
  const CHxDrawpendat copy(pen);
  EXPECT_EQ(1, copy.GetDpltype());
  EXPECT_EQ(1, copy.GetDplcolor());
  EXPECT_EQ(1, copy.GetDplwidthp21());
  EXPECT_EQ(7, copy.GetDplcolorlayer());
  EXPECT_EQ(L"", copy.GetDplayerdxf());
  EXPECT_EQ(0, copy.GetDpltypescal());  // copied as it is
  // Default construction and Copy keep the raw values.
  CHxDrawpendat raw;
  // Copy takes the 0s as they are, where the copy constructor above ended with 1s. Swapping one
  // for the other changes the values.
  raw.Copy(&pen);
  EXPECT_EQ(0, raw.GetDplcolor());
  EXPECT_TRUE(raw == pen);
}

TEST(DrawPen, SettersRefuseValuesOutsideTheirRanges) {
  CHxDrawpendat pen;
  // 256 is accepted for the DXF colour but refused for the layer colour, which then keeps its 7.
  EXPECT_EQ(1, pen.SetDplcolordxf(256));
  EXPECT_EQ(256, pen.GetDplcolordxf());
  EXPECT_EQ(0, pen.SetDplcolorlayer(256));
  EXPECT_EQ(7, pen.GetDplcolorlayer());
  for (int32_t pen_number : {10, -1}) {
    EXPECT_EQ(0, pen.SetDpdpen(pen_number));
    EXPECT_EQ(0, pen.GetDpdpen());
  }
  // The field is 0 before and after, so just the returned 0 shows the refusal. A new pen starts
  // with a line type that its setter does not accept.
  EXPECT_EQ(0, pen.SetDpltype(0));
  EXPECT_EQ(0, pen.GetDpltype());

  // The second argument decides whether the P21 layer follows. With true both become L1; with
  // false the SFC layer alone moves on to L2.
  pen.SetDplayersfc(L"L1", true);
  EXPECT_EQ(L"L1", pen.GetDplayersfc());
  EXPECT_EQ(L"L1", pen.GetDplayerp21());
  pen.SetDplayersfc(L"L2", false);
  EXPECT_EQ(L"L2", pen.GetDplayersfc());
  EXPECT_EQ(L"L1", pen.GetDplayerp21());
  EXPECT_EQ(1, pen.SetDplcolorsfc(4, true));
  EXPECT_EQ(4, pen.GetDplcolorp21());
  // A refused value is not carried over either: 17 leaves the 4 in both the SFC and the P21
  // colour.
  EXPECT_EQ(0, pen.SetDplcolorsfc(17, true));
  EXPECT_EQ(4, pen.GetDplcolorsfc());
  EXPECT_EQ(4, pen.GetDplcolorp21());
}

TEST(DrawPen, ReadingRangesAndTheLayerColour) {
  struct Case {
    std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> pairs;
    int32_t layerColour;
  } cases[] = {
      {{{L"dplcolordxf", L"5"}}, 5},
      {{{L"dplcolordxf", L"256"}}, 7},
      {{{L"dplcolordxf", L"5"}, {L"dplcolorlayer", L"0"}}, 7},
      {{{L"dplcolordxf", L"5"}, {L"dplcolorlayer", L"9"}}, 9},
  };
  // With no layer colour given, a DXF colour of 5 is taken over, but 256 does not fit and leaves
  // 7. Once the key is present it decides: 9 is used, and the refused 0 leaves 7 instead of
  // falling back to 5.
  for (const Case& c : cases) EXPECT_EQ(c.layerColour, Read(c.pairs).GetDplcolorlayer());
  // Three outcomes of reading: line type 9 is out of range and stays 0, type 300 is stored as
  // given, and a width without a number reads 0.
  const CHxDrawpendat pen = Read({{L"dpltype", L"9"}, {L"dpdtype", L"300"}, {L"dplwidth", L"x"}});
  EXPECT_EQ(0, pen.GetDpltype());
  EXPECT_EQ(300, pen.GetDpdtype());
  EXPECT_EQ(0, pen.GetDplwidth());
}

TEST(DrawPen, CopyAndCompareOnlyBetweenPens) {
  CHxDrawpendat pen = Read({{L"dpdtype", L"7"}, {L"dplcolor", L"3"}, {L"dplayerdxf", L"Pipe"}});
  CHxDrawpendat other;
  other = pen;
  EXPECT_TRUE(other == pen);
  EXPECT_FALSE(CHxDrawpendat(pen) == pen);  // the copy constructor turned the unset 0s into 1
  // Layer names compare with case, so "pipe" is not "Pipe".
  other.SetDplayerdxf(L"pipe");
  EXPECT_FALSE(other == pen);
  CHxDrawsecinfodat row;
  CHxDrawpendat fromRow;
  // The pen's fields go in first, so that a Copy from the other class would be caught if it
  // overwrote them.
  fromRow = pen;
  fromRow.Copy(&row);
  EXPECT_EQ(3, fromRow.GetDplcolor());  // only the base came over
  EXPECT_EQ(0, pen.IsEqual(&row));
}

TEST(DrawPen, TypeNamesAndOldPenNumbers) {
  // The type name checked below is the English one, so the language has to be set before the
  // lookup.
  dw::test::CEnglishScope english;
  // Starts non-empty so that type 0 is seen to clear it: that type counts as known although its
  // name is empty.
  std::wstring text = L"x";
  EXPECT_TRUE(CHxDrawpendat::GetDpdtypeString(0, text));
  EXPECT_EQ(L"", text);
  EXPECT_FALSE(CHxDrawpendat::GetDpdtypeString(93, text));
  EXPECT_TRUE(CHxDrawpendat::GetDpdtypeString(200, text));
  EXPECT_EQ(L"Elevation horizon line", text);

  // Pen 3 uses index 2, the entry for pen number minus one. The entry holds 3 and the pen ends
  // with colour 4, so table colours count from 0 and pen colours from 1.
  const int colors[8] = {0, 0, 3, 0, 0, 0, 0, 0};
  const int widths[8] = {0, 0, 12, 0, 0, 0, 0, 0};
  CHxDrawpendat pen = Read({{L"dpdpen", L"3"}, {L"dplcolor", L"9"}, {L"dplwidth", L"5"}});
  EXPECT_FALSE(pen.UpConversion(CHxDrawpendat::VERSION_0, colors, widths));
  EXPECT_TRUE(pen.UpConversion(CHxDrawpendat::VERSION_1, colors, widths));
  EXPECT_EQ(4, pen.GetDplcolor());
  // The width stays 5 although the table offers 12 for this pen: converting from VERSION_1
  // replaces the colour alone.
  EXPECT_EQ(5, pen.GetDplwidth());
  CHxDrawpendat nine = Read({{L"dpdpen", L"9"}, {L"dplcolor", L"9"}});
  // Pen 9 lies beyond the eight entries, so the conversion fails and the colour stays 9. The
  // version is not the cause, since pen 0 converts from the same one below.
  EXPECT_FALSE(nine.UpConversion(CHxDrawpendat::VERSION_2, colors, widths));
  EXPECT_EQ(9, nine.GetDplcolor());
  CHxDrawpendat zero = Read({{L"dplcolor", L"9"}});
  EXPECT_TRUE(zero.UpConversion(CHxDrawpendat::VERSION_2, colors, widths));
  EXPECT_EQ(1, zero.GetDplcolor());
}

}  // namespace
