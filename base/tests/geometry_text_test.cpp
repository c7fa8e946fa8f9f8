// The text primitive: outline, extents, equality, and how it draws on a device.
#include <gtest/gtest.h>

#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "base/geometry/zud_line.h"
#include "base/geometry/zud_text.h"
#include "test_support/recording_dc.h"

namespace {

constexpr double kPi = std::numbers::pi;

// std::to_string writes six decimals, enough to show in a failure message a difference of 0.0001,
// which equality already rejects.
std::string Str(const ZUDPoint& p) {
  return "(" + std::to_string(p.GetX()) + ", " + std::to_string(p.GetY()) + ")";
}

// The worked example: at (10, 20), width 30, height 5, line spacing 6, margins 2 and 1.
ZUDText Sample(int hpos, int vpos, double angle) {
  ZUDText t(L"ABC", ZUDPoint(10, 20), 30, 5, 2, 1, angle, false);
  t.SetLinespacing(6, false);
  t.SetHpos(hpos, false);
  // Only this last setter asks for a refresh, so the extents are worked out once, with the line
  // spacing and both codes in place. With false here they would not reflect the codes.
  t.SetVpos(vpos, true);
  return t;
}

TEST(ZUDTextTest, DefaultsAndSetStartingAfresh) {
  const ZUDText t;
  EXPECT_EQ(8, t.GetVpos());
  EXPECT_EQ(0, t.GetHpos());
  EXPECT_TRUE(t.IsUseVectorFont());
  EXPECT_EQ(1.0, t.GetVectorScale());
  EXPECT_FALSE(t.GetSetFlg());

  ZUDText red(L"x", ZUDPoint(1, 1), 2, 3, 0, 0, 0, false);
  // Colour, font, code and vector flag are all moved off their defaults first; otherwise the
  // checks after Set could not tell a reset from a value never changed.
  red.SetColor(0xFF);
  dw::LOGFONTW lf;
  lf.lfHeight = 30;
  dw::SetFaceName(lf, L"MS Gothic");
  red.SetLogfont(lf);
  red.SetHpos(6, false);
  red.SetUseVectorFontFlg(false);
  // Whatever is not among the arguments falls back to its default, so a caller who wants a colour,
  // font or alignment has to give it after Set, not before.
  red.Set(L"y", ZUDPoint(2, 2), 4, 5, 0.5, 0.25, 0.1, true);
  EXPECT_EQ(0u, red.GetColor());
  EXPECT_EQ(0, red.GetLogfont().lfHeight);
  EXPECT_EQ(L"", dw::GetFaceName(red.GetLogfont()));
  EXPECT_EQ(0, red.GetHpos());
  EXPECT_TRUE(red.IsUseVectorFont());
  EXPECT_TRUE(red.GetSetFlg());
  EXPECT_EQ(L"y", red.GetText());
  EXPECT_EQ(0.25, red.GetVMargin());
}

TEST(ZUDTextTest, OutlineAndExtentsForTheAlignmentCodes) {
  struct Case {
    int hpos, vpos;
    double angle;
    ZUDPoint outline[4];
    ZUDExtents extents;
  };
  // The outline is 32 by 7 and its corners run counter-clockwise from the lower left of the
  // unturned text. Code 6 centres it on x = 10, giving -6 to 26; code 2 ends it there, giving -22
  // to 10. The extents are not the outline's bounding box but the text's run at the height of the
  // insertion position, so unturned they are flat at y = 20. A quarter turn takes the corner
  // (42,27), 32 along and 7 up, to 7 left and 32 up: (3,52).
  const Case cases[] = {
      {6, 24, 0, {{-6, 16.5}, {26, 16.5}, {26, 23.5}, {-6, 23.5}}, {-6, 20, 26, 20}},
      {2, 0, 0, {{-22, 13}, {10, 13}, {10, 20}, {-22, 20}}, {-22, 20, 10, 20}},
      {0, 8, 0, {{10, 20}, {42, 20}, {42, 27}, {10, 27}}, {10, 20, 42, 20}},
      // Unknown codes place like left and bottom.
      {4, 16, 0, {{10, 20}, {42, 20}, {42, 27}, {10, 27}}, {10, 20, 42, 20}},
      // A quarter turn about the insertion position.
      {0, 8, kPi / 2, {{10, 20}, {10, 52}, {3, 52}, {3, 20}}, {10, 20, 10, 52}},
      // Past a right angle the extents are not normalised.
      {0, 8, kPi, {{10, 20}, {-22, 20}, {-22, 13}, {10, 13}}, {10, 20, -22, 20}},
  };
  for (const Case& c : cases) {
    const ZUDText t = Sample(c.hpos, c.vpos, c.angle);
    const ZUDRectangle outline = t.GetRectangle();
    for (int i = 0; i < 4; ++i)
      EXPECT_TRUE(c.outline[i].IsEqual(outline.GetVertex(i)))
          << c.hpos << "/" << c.vpos << "/" << c.angle << " vertex " << i << " "
          << Str(outline.GetVertex(i));
    EXPECT_EQ(c.extents, t.GetExtents()) << c.hpos << "/" << c.vpos << "/" << c.angle << " "
                                         << Str(t.GetExtents().GetLeftBottomPos()) << "-"
                                         << Str(t.GetExtents().GetRightTopPos());
  }
}

TEST(ZUDTextTest, SettersRefreshTheExtentsOnlyWhenAsked) {
  ZUDText t = Sample(0, 8, 0);
  // The new width is stored, but the extents still end at 42, the result for the old width of 30.
  t.SetWidth(100, false);
  EXPECT_EQ(ZUDExtents(10, 20, 42, 20), t.GetExtents());
  // This refresh also picks up the width set before: the run is now 102 long and ends at x = 10,
  // so it starts at 10 - 102 = -92.
  t.SetHpos(2, true);
  EXPECT_EQ(ZUDExtents(-92, 20, 10, 20), t.GetExtents());
  // The extents come from the stored width, not from measuring the characters, so neither a new
  // text nor a new font alters them.
  t.SetText(L"changes nothing");
  t.SetLogfont(dw::LOGFONTW{});
  EXPECT_EQ(ZUDExtents(-92, 20, 10, 20), t.GetExtents());
}

TEST(ZUDTextTest, MoveAndRotateCarryThePositionButNotTheAngle) {
  ZUDText t(L"t", ZUDPoint(10, 0), 4, 1, 0, 0, 0.25, false);
  // Half a turn about the origin takes (10,0) to (-10,0); the text's own angle stays at 0.25, so a
  // caller who wants the writing turned too sets the angle separately.
  t.Rotate(kPi, ZUDPoint(0, 0));
  EXPECT_EQ(ZUDPoint(-10, 0), t.GetTextPos());
  EXPECT_EQ(0.25, t.GetAngle());
  t.Move(1, 2);
  EXPECT_EQ(ZUDPoint(-9, 2), t.GetTextPos());
  // Move takes no refresh argument, yet the extents follow the new position.
  EXPECT_EQ(ZUDPoint(-9, 2), t.GetExtents().GetLeftBottomPos());
}

TEST(ZUDTextTest, EqualityLooksAtEveryField) {
  const ZUDText base = [] {
    ZUDText t = Sample(6, 24, 0.5);
    dw::LOGFONTW lf;
    lf.lfHeight = 12;
    dw::SetFaceName(lf, L"ABCD");
    t.SetLogfont(lf);
    return t;
  }();
  const ZUDText copy(base);
  EXPECT_EQ(base, copy);
  ZUDText assigned;
  assigned = base;
  EXPECT_EQ(base, assigned);

  struct Change {
    const char* field;
    std::function<void(ZUDText&)> apply;
  };
  // The setters that can refresh are told not to. A refresh could change the extents as well, and
  // the texts would then differ even if the field named in the row were not compared.
  const Change changes[] = {
      {"colour", [](ZUDText& t) { t.SetColor(1); }},
      {"text case", [](ZUDText& t) { t.SetText(L"abc"); }},
      {"position", [](ZUDText& t) { t.SetTextPos(ZUDPoint(10.0001, 20), false); }},
      {"height", [](ZUDText& t) { t.SetHeight(5.0001, false); }},
      {"line spacing", [](ZUDText& t) { t.SetLinespacing(6.0001, false); }},
      {"character angle", [](ZUDText& t) { t.SetChAngle(0.0001, false); }},
      {"vertical margin", [](ZUDText& t) { t.SetVMargin(1.0001, false); }},
      {"horizontal code", [](ZUDText& t) { t.SetHpos(2, false); }},
      {"direction", [](ZUDText& t) { t.SetTextdir(1); }},
      {"vector font", [](ZUDText& t) { t.SetUseVectorFontFlg(false); }},
      {"vector scale", [](ZUDText& t) { t.SetVectorScale(1.001); }},
      {"font weight",
       [](ZUDText& t) {
         dw::LOGFONTW lf = t.GetLogfont();
         lf.lfWeight = 700;
         t.SetLogfont(lf);
       }},
      {"longer face on this side",
       [](ZUDText& t) {
         dw::LOGFONTW lf = t.GetLogfont();
         dw::SetFaceName(lf, L"ABCDE");
         t.SetLogfont(lf);
       }},
      {"extents", [](ZUDText& t) { t.SetExtents(ZUDExtents(0, 0, 1, 1)); }},
  };
  for (const Change& c : changes) {
    // A fresh copy for each row keeps the changes from adding up, so a failure points to one
    // field.
    ZUDText t(base);
    c.apply(t);
    EXPECT_FALSE(t.IsEqual(&base)) << c.field;
  }
  // A difference within the tolerance is no difference.
  ZUDText near(base);
  // Off by 0.000009, which still counts as equal, while the 0.0001 in the height row above does
  // not.
  near.SetHeight(5.000009, false);
  EXPECT_EQ(base, near);

  // The face name is compared over this object's face only.
  ZUDText shorter(base);
  dw::LOGFONTW lf = base.GetLogfont();
  dw::SetFaceName(lf, L"ABC");
  shorter.SetLogfont(lf);
  // IsEqual is not symmetric here: "ABC" matches the first three characters of "ABCD" and looks no
  // further, but from the other side the D has no partner. Which text is asked matters.
  EXPECT_TRUE(shorter.IsEqual(&base));
  EXPECT_FALSE(base.IsEqual(&shorter));
  EXPECT_FALSE(base.IsEqual(static_cast<const ZUDEntity*>(nullptr)));
  const ZUDRectangle outline = base.GetRectangle();
  // The rectangle comes from this very text, but an entity of another type is never equal to it.
  EXPECT_FALSE(base.IsEqual(&outline));
}

TEST(ZUDTextTest, IntersectionUsesTheOutline) {
  const ZUDText t = Sample(0, 8, 0);  // outline (10, 20)-(42, 27)
  std::vector<ZUDPoint> points;
  // The vertical line at x = 20 meets the lower edge at y = 20 and the upper at y = 27, and the
  // points are expected in that order.
  EXPECT_EQ(ZUDEntity::eCrossing, t.IsIntersect(ZUDLine(ZUDPoint(20, 0), ZUDPoint(20, 30)), points));
  ASSERT_EQ(2u, points.size());
  EXPECT_EQ(ZUDPoint(20, 20), points[0]);
  EXPECT_EQ(ZUDPoint(20, 27), points[1]);
  // Only the outline's edges count: a segment lying within it meets none of them and so does not
  // intersect.
  EXPECT_FALSE(t.IsIntersect(ZUDLine(ZUDPoint(20, 21), ZUDPoint(30, 22))));  // inside
  EXPECT_TRUE(t.IsIntersect(Sample(6, 24, 0)));
  EXPECT_FALSE(t.IsIntersect(ZUDText(L"far", ZUDPoint(100, 100), 1, 1, 0, 0, 0, false)));
  EXPECT_TRUE(t.IsInside(ZUDExtents(10, 20, 42, 27)));
  // The same box is accepted above, so touching borders are allowed. At 26.9 the upper edge, 27,
  // sticks out; the flat extents at y = 20 would have passed, so the outline is what is tested.
  EXPECT_FALSE(t.IsInside(ZUDExtents(10, 20, 42, 26.9)));
}

TEST(ZUDTextTest, DrawHandsTheFontAndAlignmentToTheDevice) {
  ZUDText t(L"測点", ZUDPoint(1.29, -3.5), 10, 2.55, 0, 0, kPi / 6, false);
  t.SetChAngle(kPi / 6, false);
  t.SetHpos(6, false);
  t.SetVpos(24, false);
  t.SetColor(0x0000FF);
  dw::LOGFONTW lf;
  lf.lfWeight = 700;
  dw::SetFaceName(lf, L"ＭＳ ゴシック");
  t.SetLogfont(lf);

  dw::CRecordingDC dc;
  // Differs from the alignment Draw sets, so the check at the end can tell that it was put back.
  // Clear then drops the recorded calls but leaves this setting in place.
  dc.SetTextAlign(dw::TA_RIGHT);
  const dw::CFont before = dc.GetCurrentFont();
  dc.Clear();
  t.Draw(&dc, 10);

  const std::vector<dw::CDCCall> text = dc.GetCalls("TextOut");
  ASSERT_EQ(1u, text.size());
  // Coordinates are scaled by 10 and cut towards zero: 1.29 becomes 12.9 and then 12, and -3.5
  // becomes -35.
  EXPECT_EQ("TextOut(12,-35,\"測点\")", text[0].ToString());
  // Each recorded call keeps the device state of its moment, so the font used is still visible
  // here although Draw has since selected the earlier one again.
  const dw::LOGFONTW& used = text[0].state.font.GetLogFont();
  EXPECT_EQ(25, used.lfHeight);         // trunc(10 x 2.55)
  // The factor is slightly below 180 / pi, so the product falls just short of -300 and truncation
  // gives -299. Rounding instead, or a more exact factor, can change this value.
  EXPECT_EQ(-299, used.lfEscapement);   // trunc(pi/6 x 57.295779513082 x -10)
  EXPECT_EQ(-299, used.lfOrientation);
  EXPECT_EQ(700, used.lfWeight);
  EXPECT_EQ(L"ＭＳ ゴシック", dw::GetFaceName(used));
  EXPECT_EQ(24u | 6u, text[0].state.textAlign);
  EXPECT_EQ(dw::TRANSPARENT, text[0].state.bkMode);
  EXPECT_EQ(0x0000FFu, text[0].state.textColour);
  // Alignment and font come back; background mode and colour stay as set.
  EXPECT_EQ(dw::TA_RIGHT, dc.GetTextAlign());
  EXPECT_EQ(before, dc.GetCurrentFont());
  EXPECT_EQ(dw::TRANSPARENT, dc.GetBkMode());

  dw::CRecordingDC empty;
  ZUDText().Draw(&empty, 1);
  EXPECT_TRUE(empty.GetCalls().empty());
}

}  // namespace
