// Inserted texts and DXF figures of a drawing format: what a new row writes, how records read,
// that setters store anything, and how strictly rows compare and copy across kinds.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "entities/format/hx_drawindxfdat.h"
#include "entities/format/hx_drawintextdat.h"

namespace {

// Pairs go in list order through SetAt. The tests below hand the map to a record's
// SetSubAttribute, so numbers and flags enter as text, just as a stored row would supply them.
dw::CAttributeMap InsertMapOf(std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> pairs) {
  dw::CAttributeMap map;
  for (const auto& [key, value] : pairs) map.SetAt(key, value);
  return map;
}

std::vector<CKeyValue> Pairs(const CHxObject& object) {
  std::vector<CKeyValue> pairs;
  object.GetSubAttrib(pairs);
  return pairs;
}

// Keeps the order in which GetSubAttrib returns the pairs and closes each value with a semicolon.
// The closing mark matters to the searches below: "ditdvtr=1;" cannot match a value such as 10.
std::wstring InsertWritten(const CHxObject& object) {
  std::wstring text;
  for (const CKeyValue& kv : Pairs(object)) text += kv.GetKeyRef() + L"=" + kv.GetValueRef() + L";";
  return text;
}

// Text of a zero double with its thirteen decimals. Double fields are expected in this form, so
// 12.25 is written as 12.2500000000000.
constexpr const wchar_t* kZero = L"0.0000000000000";

TEST(DrawInsert, NewRowsWriteEveryKeyAtItsDefaultInOrder) {
  // A std::wstring, because + cannot join two wide literals directly.
  const std::wstring z = kZero;
  EXPECT_EQ(L"order=0;ditdposx=" + z + L";ditdposy=" + z + L";ditdtext=;ditdang=" + z +
                L";ditdpen=0;ditdcolorview=0;ditdlwidth=0;ditdlayerdxf=;ditdcolordxf=0;ditdlayersfc=;"
                L"ditdcolorsfc=0;ditdlwidthsfc=0;ditdlayerp21=;ditdcolorp21=0;ditdlwidthp21=0;ditdvtr=0;"
                L"ditdname=;ditdttbold=0;ditdttita=0;ditdttunder=0;ditdttout=0;ditdsize=" +
                z + L";ditdlgap=" + z + L";ditdjisscl=" + z + L";ditdhpos=0;ditdvpos=0;ditdansiscl=" + z + L";",
            InsertWritten(CHxDrawintextdat()));
  // The 28 pairs are the order key of the base plus 27 ditd keys, so a new field has to change
  // this count as well as the text above.
  EXPECT_EQ(28u, Pairs(CHxDrawintextdat()).size());
  EXPECT_EQ(L"order=0;diddinsmode=0;diddposx=" + z + L";diddposy=" + z + L";diddfname=;diddang=" + z +
                L";diddscl=" + z + L";",
            InsertWritten(CHxDrawindxfdat()));
}

TEST(DrawInsert, RecordsReadEachKeyAndWriteItBack) {
  CDrawintextdat record;
  record.SetSubAttribute(InsertMapOf({{L"order", L"3"},
                                {L"ditdtext", L"No.1 Line"},
                                {L"ditdposx", L"12.25"},
                                {L"ditdpen", L"7"},
                                {L"ditdvtr", L"5"},
                                {L"ditdttunder", L"x"},
                                {L"ditdlayersfc", L"S-TTL"},
                                {L"ditdansiscl", L"0.8"}}));
  // The record is filled before the wrapper is built on it, so the getters below show what was
  // parsed from the texts.
  const CHxDrawintextdat text(&record);
  EXPECT_EQ(3, text.GetOrder());
  EXPECT_EQ(L"No.1 Line", text.GetDitdtext());
  EXPECT_EQ(12.25, text.GetDitdposx());
  EXPECT_EQ(7, text.GetDitdpen());
  EXPECT_TRUE(text.GetDitdvtr());        // any number but 0 sets a flag
  EXPECT_FALSE(text.GetDitdttunder());   // no leading number reads 0
  EXPECT_EQ(0.0, text.GetDitdposy());    // absent keys keep the default
  const std::wstring written = InsertWritten(text);
  // The searched text spans two neighbouring keys, so it checks their order as well as their
  // values.
  EXPECT_NE(std::wstring::npos, written.find(L"order=3;ditdposx=12.2500000000000;"));
  // The flag was read from 5 but is written as 1: a flag does not keep the number it came from.
  EXPECT_NE(std::wstring::npos, written.find(L"ditdvtr=1;"));
  EXPECT_NE(std::wstring::npos, written.find(L"ditdlayersfc=S-TTL;"));
  EXPECT_NE(std::wstring::npos, written.find(L"ditdansiscl=0.8000000000000;"));
}

TEST(DrawInsert, InsertionModeReadsAsANumber) {
  const struct {
    const wchar_t* text;
    int32_t mode;
  } cases[] = {{L"2", CHxDrawindxfdat::AtLaterals},
               {L"1", CHxDrawindxfdat::AtFacilities},
               {L"x", CHxDrawindxfdat::AtPoint},
               {L"", CHxDrawindxfdat::AtPoint},
               // Not in the list, but stored as given so that it is written back unchanged.
               {L"7", 7}};
  for (const auto& c : cases) {
    CDrawindxfdat record;
    // The file name and scale go along with each mode text, which shows that an unreadable or
    // unlisted mode does not disturb the other fields.
    record.SetSubAttribute(InsertMapOf({{L"diddinsmode", c.text}, {L"diddfname", L"mark.dxf"}, {L"diddscl", L"0.5"}}));
    const CHxDrawindxfdat figure(&record);
    EXPECT_EQ(c.mode, figure.GetDiddinsmode()) << c.text;
    EXPECT_EQ(L"mark.dxf", figure.GetDiddfname());
    EXPECT_EQ(0.5, figure.GetDiddscl());
  }
}

TEST(DrawInsert, SettersStoreAnyValue) {
  CHxDrawintextdat text;
  // The negative size follows a positive one, so the getter proves that -1.0 really replaced
  // 100.0.
  for (double size : {100.0, -1.0}) {
    EXPECT_EQ(1, text.SetDitdsize(size));
    EXPECT_EQ(size, text.GetDitdsize());
  }
  text.SetDitdcolorview(99);
  text.SetDitdhpos(-4);
  EXPECT_EQ(99, text.GetDitdcolorview());
  EXPECT_EQ(-4, text.GetDitdhpos());
  CHxDrawindxfdat figure;
  // -1 is no enumerator, hence the cast. The number must reach the written text unchanged.
  figure.SetDiddinsmode(static_cast<CHxDrawindxfdat::INSERT_MODE>(-1));
  EXPECT_NE(std::wstring::npos, InsertWritten(figure).find(L"diddinsmode=-1;"));
}

TEST(DrawInsert, ComparisonIsExactAndNeedsTheSameKind) {
  CHxDrawintextdat a, b;
  a.SetDitdtext(L"Outfall");
  b.SetDitdtext(L"OUTFALL");
  EXPECT_FALSE(a == b);
  EXPECT_TRUE(a != b);
  b.SetDitdtext(L"Outfall");
  EXPECT_TRUE(a == b);
  // The texts are equal by now, so the order in the base, 0 against 2, is the single difference.
  b.SetOrder(2);
  EXPECT_FALSE(a == b);

  CHxDrawindxfdat f, g;
  f.SetDiddscl(0.1);
  // The next double above 0.1 differs by about 1.4e-17, and both would be written as
  // 0.1000000000000. The rows must still differ, so comparing written texts would not do.
  g.SetDiddscl(std::nextafter(0.1, 1.0));
  EXPECT_FALSE(f == g);
  g.SetDiddscl(0.1);
  EXPECT_TRUE(f == g);

  // Equal base words are not enough across kinds.
  const CHxDrawintextdat blank_text;
  const CHxDrawindxfdat blank_figure;
  // Asked in both directions, since either kind can be the one that is called.
  EXPECT_EQ(0, blank_figure.IsEqual(&blank_text));
  EXPECT_EQ(0, blank_text.IsEqual(&blank_figure));
}

TEST(DrawInsert, CopyTakesFieldsOnlyFromTheSameKind) {
  CHxDrawintextdat text;
  text.SetOrder(4);
  text.SetDitdtext(L"Title");
  text.SetDitdposx(30.0);

  CHxDrawindxfdat figure;
  figure.SetDiddfname(L"tree.dxf");
  figure.SetDiddscl(2.0);
  // Source and target share just the base here: order 4 comes over, while the figure's file name
  // and scale stay.
  figure.Copy(&text);
  EXPECT_EQ(4, figure.GetOrder());
  EXPECT_EQ(L"tree.dxf", figure.GetDiddfname());
  EXPECT_EQ(2.0, figure.GetDiddscl());

  const CHxDrawintextdat copy(text);
  EXPECT_TRUE(copy == text);
  EXPECT_EQ(L"Title", copy.GetDitdtext());
  CHxDrawindxfdat other;
  other = figure;
  // Includes the order 4 that the figure took from the text row.
  EXPECT_TRUE(other == figure);
}

}  // namespace
