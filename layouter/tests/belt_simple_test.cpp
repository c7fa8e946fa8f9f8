// The simple band editor without a window: the sample's geometry and tolerances over a few
// rectangles, the hit order and the couplings of the centre line and the arrows, and the
// editor's values (justified title direction, data line spacing relative to the size, the gaps
// that follow the sizes).
#include <gtest/gtest.h>

#include <array>

#include "base/app/user_interface.h"
#include "layouter/model/belt_simple_model.h"

namespace {

namespace ly = dw::layouter;

TEST(BeltSimple, TheSampleGeometryAndTolerancesAsOneTable) {
  struct Case {
    ly::SampleBox s;
    int32_t Xa, Xe, Yb, Ym, Xm, Xg, Dh, Dv;
  };
  const Case cases[] = {
      {{0, 0, 600, 200}, 196, 269, 157, 81, 350, 513, 10, 6},
      {{10, 20, 210, 80}, 62, 85, 65, 45, 114, 175, 4, 4},  // both tolerances raised to 4
      {{0, 0, 2000, 400}, 662, 910, 317, 161, 1181, 1723, 12, 12},  // both limited to 12
  };
  for (const Case& c : cases) {
    const ly::BeltSampleLayout g = ly::LayoutSample(c.s);
    EXPECT_EQ(g.L, c.s.left + 6);
    EXPECT_EQ(g.B, c.s.bottom - 6);
    EXPECT_EQ(g.Xa, c.Xa);
    EXPECT_EQ(g.Xe, c.Xe);
    EXPECT_EQ(g.Yb, c.Yb);
    EXPECT_EQ(g.Ym, c.Ym);
    EXPECT_EQ(g.Xm, c.Xm);
    EXPECT_EQ(g.Xg, c.Xg);
    EXPECT_EQ(g.Dh, c.Dh);
    EXPECT_EQ(g.Dv, c.Dv);
  }
  EXPECT_EQ(ly::HitTestLine(ly::LayoutSample({}), 0, 0), -1);
}

TEST(BeltSimple, AClickHitsTheFirstLineItsToleranceReachesInTheEditorsOrder) {
  const ly::BeltSampleLayout g = ly::LayoutSample({0, 0, 600, 200});
  struct Case {
    int32_t x, y, line;
  };
  const Case cases[] = {
      {100, 6, ly::LINE_TITLE_TOP},      {100, 15, ly::LINE_TITLE_TOP},   {100, 17, -1},
      {100, 81, ly::LINE_TITLE_CENTER},  {6, 100, ly::LINE_TITLE_LEFT},   {198, 8, ly::LINE_TITLE_TOP},
      {198, 100, ly::LINE_TITLE_RIGHT},  {230, 81, ly::LINE_BLANK_CENTER}, {400, 157, ly::LINE_DATA_BOTTOM},
      {274, 100, ly::LINE_DATA_LEFT}, {275, 100, -1},    {400, 81, ly::LINE_DATA_CENTER},  {350, 180, ly::LINE_BELOW_MANHOLE},
      {513, 120, ly::LINE_GROUND},       {594, 180, ly::LINE_BELOW_DATA_RIGHT}, {6, 180, ly::LINE_BELOW_TITLE_LEFT},
  };
  for (const Case& c : cases) EXPECT_EQ(ly::HitTestLine(g, c.x, c.y), c.line) << c.x << "," << c.y;
  // Inside the arrow box but beyond the centre line's tolerance: the arrows.
  const ly::BeltSampleLayout tall = ly::LayoutSample({0, 0, 600, 80});
  EXPECT_EQ(tall.Dh, 4);
  EXPECT_EQ(ly::HitTestLine(tall, 290, tall.Ym - 8), ly::LINE_DATA_ARROWS);
}

TEST(BeltSimple, TheCentreLineAndTheArrowsGoTogether) {
  std::array<bool, ly::LINE_COUNT> lines{};
  lines[ly::LINE_DATA_CENTER] = true;
  lines[ly::LINE_DATA_ARROWS] = true;
  ly::ToggleSampleLine(lines, ly::LINE_DATA_CENTER);
  EXPECT_FALSE(lines[ly::LINE_DATA_CENTER]);
  EXPECT_FALSE(lines[ly::LINE_DATA_ARROWS]);
  ly::ToggleSampleLine(lines, ly::LINE_DATA_ARROWS);
  EXPECT_TRUE(lines[ly::LINE_DATA_CENTER]);
  EXPECT_TRUE(lines[ly::LINE_DATA_ARROWS]);
  ly::ToggleSampleLine(lines, ly::LINE_DATA_ARROWS);
  EXPECT_FALSE(lines[ly::LINE_DATA_ARROWS]);
  EXPECT_TRUE(lines[ly::LINE_DATA_CENTER]);
}

TEST(BeltSimple, TheTitleDirectionCarriesJustifiedAndTheDataSpacingItsSize) {
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope scope(ui);
  CHxDrawbeltdat band;
  band.SetDbdtldir(12);
  band.SetDbdbdtsize(3.0);
  band.SetDbddtlgap(3.0);
  band.SetDbdbtlsize(2.5);
  band.SetDbddathi(10.0);
  band.SetDbdbutsize(2.5);
  band.SetDbdtljisscl(0.9);
  band.SetDbdutjisscl(0.9);
  band.SetDbddtjisscl(0.9);
  ly::COptionForm form = ly::MakeSimpleBandForm();
  for (const ly::OptionField& field : form.fields) EXPECT_TRUE(ly::IsBandOptionKey(field.key)) << field.key.size();
  ly::CBandOptionRecord record(band);
  form.Read(record);
  EXPECT_EQ(form.Int(L"dbdtldir"), 2);
  EXPECT_TRUE(form.Truth(L"justified"));
  EXPECT_DOUBLE_EQ(form.Number(L"lineSpacing"), 0.0);
  EXPECT_FALSE(form.Write(record, true));
  form.Set(L"dbdtldir", 1.0);
  form.Set(L"lineSpacing", 2.0);
  EXPECT_EQ(form.Validate(), 0u);
  EXPECT_TRUE(form.Write(record, false));
  EXPECT_EQ(band.GetDbdtldir(), 11);
  EXPECT_DOUBLE_EQ(band.GetDbddtlgap(), 5.0);
  EXPECT_DOUBLE_EQ(band.GetDbdtllgap(), 2.5);
  // Erasing every line writes all 22 keys false.
  for (const wchar_t* key : ly::kBeltSampleLineKeys) form.Set(key, 0.0);
  form.Write(record, false);
  EXPECT_FALSE(band.GetDbdtltline() || band.GetDbddtcarw() || band.GetDbddtugline());
  // Ranges on OK: a height of 0 is refused.
  form.Set(L"dbddathi", 0.0);
  EXPECT_EQ(form.Validate(), 10564u);
  EXPECT_EQ(ui.shownMessages.size(), 1u);
}

}  // namespace
