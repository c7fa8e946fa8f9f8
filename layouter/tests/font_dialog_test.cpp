// The font setup without a window: the rows in the fixed order of kinds, fonts of unlisted kinds
// left out, orders renumbered, the picked size through the size rule; and the scales of the
// AutoCAD mode, checked only while it is 0; a new format from the shipped defaults passes both.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/app/user_interface.h"
#include "layouter/model/font_dialog_model.h"
#include "layouter/model/format_document.h"
#include "layouter/tests/layouter_fixture.h"

namespace {

namespace ly = dw::layouter;

CHxDrawfontdat KindFont(int32_t kind, int32_t order, const std::wstring& face) {
  CHxDrawfontdat font;
  font.set_id(100 + order);
  font.SetOrder(order);
  font.SetDfttype(kind);
  font.SetDftname(face);
  font.SetDftsize(3.0);
  font.SetDftlgap(4.0);
  font.SetDftjisscl(1.0);
  return font;
}

TEST(FontGrid, RowsFollowTheKindOrderAndUnlistedKindsAreLeftOut) {
  // Handed over in store order: two fonts of kind 4, one of 99, the rest shuffled.
  std::vector<CHxDrawfontdat> fonts;
  int32_t order = 20;
  for (int32_t kind : {12, 4, 99, 1, 13, 2, 3, 4, 5, 6, 7, 8, 9, 14, 10, 11}) fonts.push_back(KindFont(kind, order--, L"k" + std::to_wstring(kind)));
  fonts[7].SetDftname(L"second title");
  ly::CFontGridModel grid;
  grid.Load(fonts);
  ASSERT_EQ(grid.RowCount(), 15);
  std::vector<int32_t> kinds;
  for (int32_t row = 0; row < grid.RowCount(); ++row) {
    kinds.push_back(grid.Row(row)->GetDfttype());
    EXPECT_EQ(grid.Row(row)->GetOrder(), row + 1);
    EXPECT_EQ(grid.CellText(ly::FONTGRID_COL_ORDER, row), std::to_wstring(row + 1));
  }
  EXPECT_EQ(kinds, (std::vector<int32_t>{1, 2, 3, 4, 4, 5, 6, 7, 8, 9, 13, 14, 10, 11, 12}));
  // The two title fonts in rows 4 and 5, in the host's order.
  EXPECT_EQ(grid.Row(3)->GetDftname(), L"k4");
  EXPECT_EQ(grid.Row(4)->GetDftname(), L"second title");
  EXPECT_FALSE(grid.IsModified());
}

TEST(FontGrid, ThePickedSizeGoesThroughTheSizeRule) {
  ly::CFontGridModel grid;
  grid.Load({KindFont(1, 1, L"")});
  ly::CFontPick pick;
  pick.face = L"Mono";
  pick.pointTenths = 800;
  EXPECT_FALSE(grid.SetFontPick(0, pick));
  EXPECT_EQ(grid.Row(0)->GetDftsize(), 3.0);
  EXPECT_TRUE(grid.Row(0)->GetDftname().empty());
  EXPECT_FALSE(grid.IsModified());
  pick.pointTenths = 120;
  EXPECT_TRUE(grid.SetFontPick(0, pick));
  EXPECT_EQ(grid.Row(0)->GetDftsize(), 12.0);
  EXPECT_EQ(grid.Row(0)->GetDftname(), L"Mono");
  EXPECT_TRUE(grid.IsModified());
  EXPECT_FALSE(grid.SetDouble(0, ly::FONTGRID_COL_FONT + ly::FONT_COL_SIZE, 73.0));
  EXPECT_EQ(grid.Row(0)->GetDftsize(), 12.0);
  EXPECT_TRUE(grid.SetDouble(0, ly::FONTGRID_COL_FONT + ly::FONT_COL_SPACING, -72.0));
  EXPECT_EQ(grid.Row(0)->GetDftlgap(), -60.0);
}

TEST(FontScales, TheScalesAreCheckedOnlyWithoutTheAutoCadMode) {
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope scope(ui);
  CHxDrawFormdat format;
  format.SetJacadmode(1);
  format.SetViewjisscl(5.0);
  format.SetViewansiscl(1.0);
  format.SetDxfjisscl(1.0);
  format.SetDxfansiscl(1.0);
  ly::COptionForm form = ly::FontScalesForm();
  ly::CFormatOptionRecord record(format);
  form.Read(record);
  EXPECT_FALSE(form.IsEnabled(ly::IDC_FONT_VIEW_JIS));
  EXPECT_FALSE(form.IsEnabled(ly::IDC_FONT_DXF_ANSI_LABEL));
  // "TrueType size priority": the stored 5 passes and is written back unchanged.
  EXPECT_EQ(form.Validate(), 0u);
  EXPECT_TRUE(ui.shownMessages.empty());
  EXPECT_FALSE(form.Write(record, false));
  EXPECT_EQ(format.GetViewjisscl(), 5.0);
  // "Not used" with 3 typed: refused with the range message, focus in the field.
  form.Set(L"jacadmode", 0);
  form.Set(L"viewjisscl", 3.0);
  EXPECT_TRUE(form.IsEnabled(ly::IDC_FONT_VIEW_JIS));
  EXPECT_EQ(form.Validate(), static_cast<uint32_t>(ly::IDC_FONT_VIEW_JIS));
  EXPECT_EQ(ui.shownMessages.size(), 1u);
  form.Set(L"viewjisscl", 0.1);
  EXPECT_EQ(form.Validate(), 0u);
  form.Set(L"viewjisscl", 2.0);
  EXPECT_EQ(form.Validate(), 0u);
  ASSERT_TRUE(form.Write(record, false));
  EXPECT_EQ(format.GetJacadmode(), 0);
  EXPECT_EQ(format.GetViewjisscl(), 2.0);
}

}  // namespace

namespace {

// A format made from the shipped defaults passes the font dialog as it comes: its four scales
// lie within 0.1 to 2, and every font's size, spacing and vector scale lie within what the
// grid takes, so OK without an edit is never refused and no text is drawn 0 mm high.
TEST(FontScales, ANewFormatFromTheShippedDefaultsPassesTheFontChecksAsItComes) {
  dw::layouter::test::ReadShippedDefaults();
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope scope(ui);
  ly::CFormatDocument doc;
  ASSERT_TRUE(doc.NewFormat());
  dw::IdList formats;
  doc.GetDrawformdatIdList(formats);
  ASSERT_FALSE(formats.empty());
  CHxDrawFormdat format(doc.GetDrawformdatObjectOriginal(formats.front()));
  EXPECT_EQ(format.GetJacadmode(), 0);
  ly::COptionForm form = ly::FontScalesForm();
  ly::CFormatOptionRecord record(format);
  form.Read(record);
  EXPECT_EQ(form.Validate(), 0u);
  EXPECT_TRUE(ui.shownMessages.empty());
  dw::IdList ids;
  doc.GetDrawfontdatIdList(ids);
  ASSERT_EQ(ids.size(), 14u);
  for (int32_t id : ids) {
    const CHxDrawfontdat font(doc.GetDrawfontdatObjectOriginal(id));
    SCOPED_TRACE(testing::Message() << "kind " << font.GetDfttype());
    EXPECT_GE(font.GetDftsize(), 1.0);
    EXPECT_LE(font.GetDftsize(), 72.0);
    EXPECT_GT(font.GetDftlgap(), font.GetDftsize());
    EXPECT_GE(font.GetDftjisscl(), 0.1);
    EXPECT_LE(font.GetDftjisscl(), 2.0);
  }
}

}  // namespace
