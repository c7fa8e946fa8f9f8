// The bands grid's records: the "Item" list against "dbdtype" and the band types the drawing
// draws, the kind change from the template band, and rows added, inserted, deleted and moved with
// the order kept, through the band grid that uses the row operations.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "drawing/bands/belt_registry.h"
#include "layouter/model/belt_grid_model.h"
#include "layouter/model/grid_rows.h"
#include "layouter/model/layouter_strings.h"
#include "test_support/language_scope.h"

namespace {

namespace ly = dw::layouter;

CHxDrawbeltdat GridBand(int32_t id, int32_t order, int32_t kind, const std::wstring& title) {
  CHxDrawbeltdat band;
  band.set_id(id);
  band.SetOrder(order);
  band.SetDbdtype(kind);
  band.SetDbdtltext(title);
  band.SetDbduttext(L"m");
  return band;
}

CHxDrawbeltdat GridTemplate() {
  CHxDrawbeltdat templ;
  templ.SetDbduttext(L"(m)");
  templ.SetDbdflg3(7);
  templ.SetDbdftext1(L"pre");
  templ.SetDbdrevision2(0.25);
  templ.SetDbdrtfraexp6(3);
  templ.SetDbdkdgrnum(L"");
  return templ;
}

std::vector<int32_t> GridOrders(const ly::CBeltGridModel& grid) {
  std::vector<int32_t> orders;
  for (int32_t row = 0; row < grid.RowCount(); ++row) orders.push_back(grid.GetRowOrder(row));
  return orders;
}

std::vector<std::wstring> GridTitles(const ly::CBeltGridModel& grid) {
  std::vector<std::wstring> titles;
  for (int32_t row = 0; row < grid.RowCount(); ++row) titles.push_back(grid.CellText(ly::BELT_COL_TITLE, row));
  return titles;
}

// Six stored bands with orders 1..6, titles "b1".."b6", handed over out of order.
ly::CBeltGridModel SixBands() {
  std::vector<CHxDrawbeltdat> bands;
  for (int32_t order : {4, 1, 6, 2, 5, 3})
    bands.push_back(GridBand(100 + order, order, 3, L"b" + std::to_wstring(order)));
  ly::CBeltGridModel grid;
  grid.Load(bands, GridTemplate());
  return grid;
}

// What is wrong with a kinds list against the band types the drawing draws: a drawn type the
// list neither offers nor leaves out on purpose, a type offered twice or both offered and left
// out, an offered type the drawing does not draw, and a name missing in one language or holding
// the drop list's separator.
std::vector<std::string> BeltKindFaults(std::span<const ly::BeltKind> kinds, std::span<const int32_t> notOffered,
                                        const std::vector<int32_t>& drawnTypes) {
  std::vector<std::string> faults;
  const auto offered = [&](int32_t type) {
    return std::count_if(kinds.begin(), kinds.end(), [type](const ly::BeltKind& k) { return k.type == type; });
  };
  const auto leftOut = [&](int32_t type) { return std::count(notOffered.begin(), notOffered.end(), type); };
  const auto drawn = [&](int32_t type) { return std::count(drawnTypes.begin(), drawnTypes.end(), type) != 0; };
  for (int32_t type : drawnTypes) {
    if (offered(type) + leftOut(type) == 0)
      faults.push_back("type " + std::to_string(type) + " is drawn but neither offered nor listed as not offered");
    if (offered(type) + leftOut(type) > 1)
      faults.push_back("type " + std::to_string(type) + " stands more than once in the list and the types left out");
  }
  for (const ly::BeltKind& kind : kinds) {
    const std::string type = "type " + std::to_string(kind.type);
    if (!drawn(kind.type)) faults.push_back(type + " is offered but the drawing does not draw it");
    for (const auto& [name, language] : {std::pair{kind.japanese, "Japanese"}, std::pair{kind.english, "English"}}) {
      if (name == nullptr || *name == L'\0') faults.push_back(type + " has no " + language + " name");
      else if (std::wstring_view(name).find(L'\n') != std::wstring_view::npos)
        faults.push_back(type + " has a line break in its " + language + " name");
    }
  }
  for (int32_t type : notOffered)
    if (!drawn(type)) faults.push_back("type " + std::to_string(type) + " is left out but the drawing does not draw it");
  return faults;
}

// The band types the drawing's registry has a drawer for.
std::vector<int32_t> DrawnBeltTypes() {
  std::vector<int32_t> types;
  for (int type = 0; type < dw::drawing::BeltTypeCount(); ++type)
    if (dw::drawing::FindBeltTypeRow(type)->drawn) types.push_back(type);
  return types;
}

std::string Joined(const std::vector<std::string>& faults) {
  std::string text;
  for (const std::string& f : faults) text += f + "\n";
  return text;
}

TEST(BeltGrid, EveryDrawnBandTypeIsOfferedWithBothNamesOrLeftOutOnPurpose) {
  const std::vector<int32_t> drawn = DrawnBeltTypes();
  ASSERT_FALSE(drawn.empty());
  EXPECT_EQ(Joined(BeltKindFaults(ly::kBeltKinds, ly::kBeltTypesNotOffered, drawn)), "");

  // The check itself, on the product's list against a changed drawing and on changed lists.
  std::vector<int32_t> withNewType = drawn;
  withNewType.push_back(dw::drawing::BeltTypeCount());
  const std::string newType = "type " + std::to_string(dw::drawing::BeltTypeCount());
  std::vector<ly::BeltKind> noEnglish(std::begin(ly::kBeltKinds), std::end(ly::kBeltKinds));
  noEnglish[29].english = L"";
  std::vector<ly::BeltKind> noJapanese(std::begin(ly::kBeltKinds), std::end(ly::kBeltKinds));
  noJapanese[3].japanese = nullptr;
  std::vector<ly::BeltKind> undrawn(std::begin(ly::kBeltKinds), std::end(ly::kBeltKinds));
  undrawn.push_back({30, L"x", L"x"});
  const std::vector<int32_t> shortLeftOut = {33, 34, 35, 36, 37, 39, 40, 41};
  struct Case {
    const char* what;
    std::span<const ly::BeltKind> kinds;
    std::span<const int32_t> notOffered;
    const std::vector<int32_t>& drawn;
    std::string fault;
  };
  const Case cases[] = {
      {"a type the drawing gains", ly::kBeltKinds, ly::kBeltTypesNotOffered, withNewType,
       newType + " is drawn but neither offered nor listed as not offered"},
      {"an English name removed", noEnglish, ly::kBeltTypesNotOffered, drawn, "type 42 has no English name"},
      {"a Japanese name removed", noJapanese, ly::kBeltTypesNotOffered, drawn, "type 3 has no Japanese name"},
      {"a type dropped from those left out", ly::kBeltKinds, shortLeftOut, drawn,
       "type 38 is drawn but neither offered nor listed as not offered"},
      {"a type offered that draws nothing", undrawn, ly::kBeltTypesNotOffered, drawn,
       "type 30 is offered but the drawing does not draw it"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Joined(BeltKindFaults(c.kinds, c.notOffered, c.drawn)), c.fault + "\n") << c.what;
  }
}

TEST(BeltGrid, TheItemListShowsTheKindsInTheirOrderInBothLanguages) {
  for (int32_t position = 0; position < ly::kBeltKindCount; ++position) {
    EXPECT_EQ(ly::BeltKindOfPosition(position), ly::kBeltKinds[position].type);
    EXPECT_EQ(ly::BeltPositionOfKind(ly::kBeltKinds[position].type), position);
  }
  for (int32_t unlisted : ly::kBeltTypesNotOffered) EXPECT_EQ(ly::BeltPositionOfKind(unlisted), -1);
  for (int32_t unlisted : {28, 31, 49, -1}) EXPECT_EQ(ly::BeltPositionOfKind(unlisted), -1);
  EXPECT_EQ(ly::BeltKindOfPosition(ly::kBeltKindCount), -1);
  EXPECT_EQ(ly::BeltKindOfPosition(-1), -1);
  for (bool english : {false, true}) {
    std::unique_ptr<dw::test::CEnglishScope> scope;
    if (english) scope = std::make_unique<dw::test::CEnglishScope>();
    const std::vector<std::wstring> captions = ly::BeltKindCaptions();
    ASSERT_EQ(captions.size(), static_cast<size_t>(ly::kBeltKindCount)) << english;
    for (int32_t position = 0; position < ly::kBeltKindCount; ++position)
      EXPECT_EQ(captions[position], english ? ly::kBeltKinds[position].english : ly::kBeltKinds[position].japanese);
    EXPECT_EQ(captions[29], english ? L"Slope distance" : L"斜距離");
    EXPECT_EQ(captions[35], english ? L"Span information" : L"スパン情報");
  }
}

TEST(BeltGrid, AStoredUnlistedKindShowsBlankInTheCopyWithoutSettingTheModifiedFlag) {
  dw::test::CEnglishScope english;
  ly::CBeltGridModel grid;
  grid.Load({GridBand(7, 1, 35, L"old"), GridBand(8, 2, 30, L"other")}, GridTemplate());
  ASSERT_EQ(grid.RowCount(), 2);
  // Kind 35 is stored; 30 is not offered either.
  for (int32_t row : {0, 1}) {
    EXPECT_EQ(grid.Band(row)->GetDbdtype(), 0);
    EXPECT_EQ(grid.CellText(ly::BELT_COL_ITEM, row), L"Blank");
    EXPECT_EQ(grid.Band(row)->GetDbdtltext(), L"Blank");
    EXPECT_EQ(grid.Band(row)->GetDbduttext(), L"(m)");
    EXPECT_EQ(grid.Band(row)->GetDbdflg3(), 7);
  }
  EXPECT_FALSE(grid.IsModified());
  // With another change the whole copy goes back.
  grid.SetUnit(1, L"cm");
  EXPECT_TRUE(grid.IsModified());
  EXPECT_EQ(grid.Bands()[0].GetDbdtype(), 0);
}

TEST(BeltGrid, TheKindChangeTakesTheTemplatesDisplayFormatAndItsTitleRule) {
  dw::test::CEnglishScope english;
  ly::CBeltGridModel grid;
  CHxDrawbeltdat band = GridBand(9, 1, 3, L"Pipe diameter");
  band.SetDbdflg3(1);
  band.SetDbddrawmode(1);
  grid.Load({band}, GridTemplate());
  // "Slope distance" (position 29, kind 42): display format copied, then "dbddtcline" set.
  ASSERT_TRUE(grid.SetKindPosition(0, 29));
  const CHxDrawbeltdat* changed = grid.Band(0);
  EXPECT_EQ(changed->GetDbdtype(), 42);
  EXPECT_TRUE(changed->GetDbddtcline());
  EXPECT_EQ(changed->GetDbdflg3(), 7);
  EXPECT_EQ(changed->GetDbdftext1(), L"pre");
  EXPECT_EQ(changed->GetDbdrevision2(), 0.25);
  EXPECT_EQ(changed->GetDbdrtfraexp6(), 3);
  EXPECT_EQ(changed->GetDbdtltext(), L"Slope distance");
  EXPECT_EQ(changed->GetDbduttext(), L"(m)");
  // Attributes outside the display format stay.
  EXPECT_EQ(changed->GetDbddrawmode(), 1);
  EXPECT_EQ(changed->GetOrder(), 1);
  // "String of segment data" with an empty "dbdkdgrnum" stores "1" and empties the title.
  ASSERT_TRUE(grid.SetKindPosition(0, 32));
  EXPECT_EQ(grid.Band(0)->GetDbdtype(), 45);
  EXPECT_EQ(grid.Band(0)->GetDbdkdgrnum(), L"1");
  EXPECT_EQ(grid.Band(0)->GetDbdtltext(), L"");
  // The same kind again changes nothing.
  grid.SetTitle(0, L"mine");
  ASSERT_TRUE(grid.SetKindPosition(0, 32));
  EXPECT_EQ(grid.Band(0)->GetDbdtltext(), L"mine");
  EXPECT_FALSE(grid.SetKindPosition(0, ly::kBeltKindCount));  // past the list's end
}

TEST(BeltGrid, TheSameTitleAgainLeavesTheModifiedFlagClear) {
  ly::CBeltGridModel grid = SixBands();
  EXPECT_EQ(GridTitles(grid), (std::vector<std::wstring>{L"b1", L"b2", L"b3", L"b4", L"b5", L"b6"}));
  grid.SetTitle(0, L"b1");
  grid.SetUnit(0, L"m");
  EXPECT_FALSE(grid.IsModified());
  grid.SetTitle(0, L"B1");
  EXPECT_TRUE(grid.IsModified());
}

TEST(BeltGrid, DeletingRowsTwoAndFiveLowersEachLaterOrderOncePerDeletedRow) {
  ly::CBeltGridModel grid = SixBands();
  // Rows 2 and 5 counted from 1: b2 and b5.
  grid.DeleteRows({4, 1, 4});
  EXPECT_EQ(GridTitles(grid), (std::vector<std::wstring>{L"b1", L"b3", L"b4", L"b6"}));
  EXPECT_EQ(GridOrders(grid), (std::vector<int32_t>{1, 2, 3, 4}));
  // Bands from the file stay in the list, marked deleted.
  const std::vector<CHxDrawbeltdat> bands = grid.Bands();
  ASSERT_EQ(bands.size(), 6u);
  int deleted = 0;
  for (const CHxDrawbeltdat& band : bands) deleted += band.IsLogicalDelete() ? 1 : 0;
  EXPECT_EQ(deleted, 2);
  EXPECT_EQ(ly::CursorRowAfterDelete(4, 1, 4), 3);
  EXPECT_EQ(ly::CursorRowAfterDelete(1, 5, 4), 3);
  EXPECT_EQ(ly::CursorRowAfterDelete(0, 0, 0), -1);
}

TEST(BeltGrid, InsertAboveRowThreeTakesItsOrderAndRaisesTheRest) {
  ly::CBeltGridModel grid = SixBands();
  const int32_t row = grid.InsertRow(2, true);
  ASSERT_EQ(row, 2);
  EXPECT_EQ(GridOrders(grid), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_TRUE(grid.Band(2)->IsNew());
  EXPECT_EQ(grid.CellText(ly::BELT_COL_TITLE, 3), L"b3");
  // Below row 1: the new row comes next with the following order.
  const int32_t below = grid.InsertRow(0, false);
  EXPECT_EQ(below, 1);
  EXPECT_EQ(GridOrders(grid), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(grid.CellText(ly::BELT_COL_TITLE, 0), L"b1");
  EXPECT_EQ(grid.InsertRow(40, true), -1);
  // An appended row's order is the new row count.
  EXPECT_EQ(grid.AppendRow(), 8);
  EXPECT_EQ(grid.GetRowOrder(8), 9);
}

TEST(BeltGrid, LineMovesAtTheEndsAreRefusedAndAMoveRenumbersTheOrders) {
  ly::CBeltGridModel grid = SixBands();
  EXPECT_FALSE(grid.CanMoveRow(ly::LINE_MOVE_UP, 0));
  EXPECT_FALSE(grid.CanMoveRow(ly::LINE_MOVE_TOP, 0));
  EXPECT_FALSE(grid.CanMoveRow(ly::LINE_MOVE_DOWN, 5));
  EXPECT_FALSE(grid.CanMoveRow(ly::LINE_MOVE_BOTTOM, 5));
  EXPECT_TRUE(grid.CanMoveRow(ly::LINE_MOVE_DOWN, 0));
  EXPECT_FALSE(grid.CanMoveRow(2, 3));
  int32_t target = -1;
  ASSERT_TRUE(grid.MoveRow(ly::LINE_MOVE_BOTTOM, 1, target));
  EXPECT_EQ(target, 5);
  EXPECT_EQ(GridTitles(grid), (std::vector<std::wstring>{L"b1", L"b3", L"b4", L"b5", L"b6", L"b2"}));
  EXPECT_EQ(GridOrders(grid), (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
  ASSERT_TRUE(grid.MoveRow(ly::LINE_MOVE_UP, 3, target));
  EXPECT_EQ(GridTitles(grid), (std::vector<std::wstring>{L"b1", L"b3", L"b5", L"b4", L"b6", L"b2"}));
  EXPECT_EQ(GridOrders(grid), (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
  // The moved orders reach the band list the dialog hands back.
  for (const CHxDrawbeltdat& band : grid.Bands())
    if (band.GetDbdtltext() == L"b2") EXPECT_EQ(band.GetOrder(), 6);
  EXPECT_EQ(ly::LineMoveKindOfCommand(32857), ly::LINE_MOVE_TOP);
  EXPECT_EQ(ly::LineMoveKindOfCommand(32870), -1);
}

TEST(BeltGrid, RenumberingFollowsTheSortDirection) {
  using Numbers = std::vector<std::pair<int32_t, int32_t>>;
  EXPECT_EQ(ly::RenumberOrderColumn(4, 2, true, 1), (Numbers{{2, 3}, {3, 4}}));
  EXPECT_EQ(ly::RenumberOrderColumn(4, 1, false, 1), (Numbers{{1, 2}, {0, 1}}));
  EXPECT_EQ(ly::RenumberOrderColumn(4, -3, true, 2), (Numbers{{0, 4}, {1, 3}, {2, 2}, {3, 1}}));
}

TEST(BeltGrid, ANewBandDeletedAgainIsGoneAndTheLaterRowsStillReachTheirOwnBands) {
  ly::CBeltGridModel grid = SixBands();
  const int32_t a = grid.AppendRow();
  grid.SetTitle(a, L"A");
  const int32_t b = grid.AppendRow();
  grid.SetTitle(b, L"B");
  grid.DeleteRows({a});
  ASSERT_EQ(grid.RowCount(), 7);
  grid.SetTitle(6, L"B renamed");
  const std::vector<CHxDrawbeltdat> bands = grid.Bands();
  ASSERT_EQ(bands.size(), 7u);
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(bands[i].GetDbdtltext(), L"b" + std::to_wstring(bands[i].GetOrder()));
    EXPECT_FALSE(bands[i].IsLogicalDelete());
  }
  EXPECT_EQ(bands[6].GetDbdtltext(), L"B renamed");
  EXPECT_EQ(bands[6].GetOrder(), 7);
  EXPECT_EQ(bands[6].id(), 0);
  EXPECT_TRUE(bands[6].IsNew());
}

TEST(BeltGrid, DataViewStyleNeedsAKindOtherThanBlankOrBlankInDrawingModeTwo) {
  CHxDrawbeltdat blank = GridBand(1, 1, 0, L"Blank");
  ly::CBeltGridModel grid;
  for (int32_t mode : {0, 1, 2}) {
    blank.SetDbddrawmode(mode);
    grid.Load({blank}, GridTemplate());
    EXPECT_EQ(grid.CanEditDisplayFormat(0), mode == 2);
  }
  grid.Load({GridBand(1, 1, 4, L"Slope")}, GridTemplate());
  EXPECT_TRUE(grid.CanEditDisplayFormat(0));
  EXPECT_FALSE(grid.CanEditDisplayFormat(1));
}

}  // namespace
