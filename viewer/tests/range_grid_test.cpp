// The range grid over the section project with ranges of our own, and the target conditions'
// check-box rules.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "base/files/path_text.h"
#include "keeper/files/project_writer.h"

#include "keeper/files/project_reader.h"
#include "grid/tests/fake_view.h"
#include "platform/text/codepage.h"
#include "records/kinds/record_classes.h"
#include "viewer/model/range_grid.h"
#include "viewer/model/ravid_strings.h"
#include "viewer/model/seek_target.h"
#include "viewer/tests/viewer_fixture.h"

namespace dw::viewer::test {
namespace {

// A range grid whose store refuses the create of a given number (1-based), for the save.
class RefusingRangeGrid : public CDrawLayoutRangeGrid {
 public:
  int refuseCreate = 0;
  int creates = 0;

 protected:
  bool CreateArea(int32_t groupId, int32_t* newId) override {
    if (++creates == refuseCreate) return false;
    return CDrawLayoutRangeGrid::CreateArea(groupId, newId);
  }
};

// What xmllint answers for a query over a saved project.
std::string RangeXmlQuery(const std::string& xpath, const std::filesystem::path& file) {
  std::string out;
  FILE* pipe = popen(("xmllint --xpath '" + xpath + "' '" + file.string() + "'").c_str(), "r");
  if (!pipe) return out;
  std::array<char, 4096> buf{};
  while (size_t n = fread(buf.data(), 1, buf.size(), pipe)) out.append(buf.data(), n);
  pclose(pipe);
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

class RangeGridTest : public ViewerTest {
 protected:
  void SetUp() override {
    ViewerTest::SetUp();
    std::wstring message;
    ASSERT_TRUE(dw::CreatePipeObjectFromFile(store, dw::platform::text::FromUtf8(DW_PROFILE3_FIXTURE), message, false));
    dw::IdList webs, routes;
    ASSERT_TRUE(store.GetWebIdList(webs));
    web = webs.front();
    ASSERT_TRUE(store.GetRouteIdList(web, routes));
    ASSERT_GE(routes.size(), 2u);
    route1 = routes.front();
    route2 = *std::next(routes.begin());
    ASSERT_TRUE(store.CreateProfilearang({CKeyValue(L"parangname", L"RANGES")}, &group));
    // Two ranges without an order, and one of a network that is gone.
    Area({{L"order", L"0"}, {L"pareawebid", std::to_wstring(web)}, {L"pareastrouteid", std::to_wstring(route1)}});
    vanished = Area({{L"order", L"2"}, {L"pareawebid", L"99999"}});
    Area({{L"pareawebid", std::to_wstring(web)}, {L"pareaendrouteid", std::to_wstring(route2)}});
    grid.SetWarn([this](uint32_t id) { warned.push_back(id); });
  }
  int32_t Area(const std::vector<std::pair<std::wstring, std::wstring>>& attributes) {
    dw::KeyValueArray pairs;
    for (const auto& [k, v] : attributes) pairs.emplace_back(k, v);
    int32_t id = 0;
    EXPECT_TRUE(store.CreateProfilearea(group, pairs, &id));
    return id;
  }
  void Open() {
    ASSERT_TRUE(grid.Load(&store, group));
    grid.AttachView(&view);
  }
  std::wstring RouteNum(int32_t id) { return store.GetRouteObjectOriginal(id)->GetSubAttribute(L"routenum"); }

  CObjectManager store;
  int32_t web = 0, route1 = 0, route2 = 0, group = 0, vanished = 0;
  RefusingRangeGrid grid;
  dw::test::FakeUGView view;
  std::vector<uint32_t> warned;
};

TEST_F(RangeGridTest, AVanishedNetworksRangeIsNotShownAndIsDeletedOnSave) {
  Open();
  ASSERT_EQ(grid.GetNumberRows(), 2);
  ASSERT_EQ(grid.Removed().size(), 1u);
  // Orders 0 are renumbered 1..n in list order.
  EXPECT_EQ(grid.QuickGetText(kRangeColOrder, 0), L"1");
  EXPECT_EQ(grid.QuickGetText(kRangeColOrder, 1), L"2");
  EXPECT_EQ(grid.QuickGetText(kRangeColDownRoute, 0), RouteNum(route1));
  EXPECT_EQ(grid.QuickGetText(kRangeColUpRoute, 1), RouteNum(route2));
  uint32_t failed = 0;
  ASSERT_TRUE(grid.Save(&failed));
  EXPECT_EQ(store.GetProfileareaObjectOriginal(vanished), nullptr);
  dw::IdList areas;
  store.GetProfileareaIdList(group, areas);
  EXPECT_EQ(areas.size(), 2u);
}

TEST_F(RangeGridTest, NewAreasGetTemporaryKeysAndAreCreatedOnSave) {
  Open();
  grid.GotoCell(1, 1);
  grid.OnInsertRow();
  grid.OnInsertRow();
  ASSERT_EQ(grid.GetNumberRows(), 4);
  EXPECT_EQ(grid.GetRowKey(2), 2147483646);
  EXPECT_EQ(grid.GetRowKey(3), 2147483645);
  EXPECT_TRUE(grid.IsTemporaryKey(2147483645));
  for (long r = 0; r < 4; ++r) EXPECT_EQ(grid.QuickGetText(kRangeColOrder, r), std::to_wstring(r + 1));
  ASSERT_TRUE(grid.Save(nullptr));
  dw::IdList areas;
  store.GetProfileareaIdList(group, areas);
  EXPECT_EQ(areas.size(), 4u);
  for (int32_t id : areas) EXPECT_LT(id, 2147483645);
}

// A row added takes the first network whole, which the two ranges already lay out in part: the
// check before the save refuses it at its network, naming the network and the rows, and the
// removed row lets the check pass.
TEST_F(RangeGridTest, ANetworkListedTwiceIsRefusedBeforeTheSave) {
  Open();
  ASSERT_EQ(grid.GetNumberRows(), 2);
  std::wstring message;
  EXPECT_TRUE(grid.ValidateRows(&message));
  grid.GotoCell(1, 1);
  grid.OnInsertRow();
  ASSERT_EQ(grid.GetNumberRows(), 3);
  EXPECT_FALSE(grid.ValidateRows(&message));
  const std::wstring name = store.GetWebObjectOriginal(web)->GetSubAttribute(L"webname");
  EXPECT_EQ(message, L"Row 3 names the network \"" + name +
                         L"\" again, over the stretch of row 1: each route would be laid out twice. Change the route numbers of "
                         L"one of the rows or delete it.");
  EXPECT_EQ(grid.GetCurrentCol(), kRangeColWeb);
  EXPECT_EQ(grid.GetCurrentRow(), 2);
  // Bounded by a route of its own, below the first range's, it passes.
  EXPECT_TRUE(grid.StoreText(kRangeColDownRoute, 2, RouteNum(route2)));
  EXPECT_TRUE(grid.ValidateRows(&message)) << platform::text::ToUtf8(message);
}

TEST_F(RangeGridTest, AFailedCreateLeavesTheStoreAsItWas) {
  Open();
  grid.GotoCell(1, 1);
  grid.OnInsertRow();
  grid.OnInsertRow();
  grid.refuseCreate = 2;
  const int32_t counter = store.GetCurrentObjectId();
  uint32_t failed = 0;
  EXPECT_FALSE(grid.Save(&failed));
  EXPECT_EQ(failed, static_cast<uint32_t>(IDS_RANGE_SAVE_FAILED));
  dw::IdList areas;
  store.GetProfileareaIdList(group, areas);
  EXPECT_EQ(areas.size(), 3u);  // the vanished one too: nothing was deleted
  EXPECT_NE(store.GetProfileareaObjectOriginal(vanished), nullptr);
  EXPECT_EQ(store.GetCurrentObjectId(), counter);
  EXPECT_EQ(store.GetTransactionDepth(), 0);
}

TEST_F(RangeGridTest, SavedAreasReadBackByXmllintAndARefusedSaveKeepsTheFile) {
  const std::string areas = "//profilearea[@parangid=" + std::to_string(group) + "]";
  auto save = [this](const char* name) {
    const std::filesystem::path path = folder / name;
    std::wstring error;
    EXPECT_TRUE(dw::SavePipeDataFile(store, dw::TextFromPath(path), 16, error));
    return path;
  };
  Open();
  grid.GotoCell(1, 1);
  grid.OnInsertRow();
  // A refused create: the saved project still holds the three areas as they were.
  grid.refuseCreate = 1;
  EXPECT_FALSE(grid.Save(nullptr));
  const std::filesystem::path kept = save("ranges_kept.hxx");
  EXPECT_EQ(RangeXmlQuery("count(" + areas + ")", kept), "3");
  EXPECT_EQ(RangeXmlQuery("count(" + areas + "[pareawebid/@contents=\"99999\"])", kept), "1");
  EXPECT_EQ(RangeXmlQuery("count(" + areas + "[order/@contents=\"0\"])", kept), "1");

  grid.refuseCreate = 0;
  grid.creates = 0;
  ASSERT_TRUE(grid.Save(nullptr));
  const std::filesystem::path saved = save("ranges_saved.hxx");
  // The vanished network's area is gone; the new one is there; orders run 1..3.
  EXPECT_EQ(RangeXmlQuery("count(" + areas + ")", saved), "3");
  EXPECT_EQ(RangeXmlQuery("count(" + areas + "[pareawebid/@contents=\"99999\"])", saved), "0");
  EXPECT_EQ(RangeXmlQuery("count(" + areas + "[pareawebid/@contents=\"" + std::to_string(web) + "\"])", saved), "3");
  for (int order = 1; order <= 3; ++order)
    EXPECT_EQ(RangeXmlQuery("count(" + areas + "[order/@contents=\"" + std::to_string(order) + "\"])", saved), "1")
        << order;
  EXPECT_EQ(RangeXmlQuery("string(" + areas + "[order/@contents=\"1\"]/pareastrouteid/@contents)", saved),
            std::to_string(route1));
  EXPECT_EQ(RangeXmlQuery("string(" + areas + "[order/@contents=\"2\"]/pareaendrouteid/@contents)", saved),
            std::to_string(route2));
}

TEST_F(RangeGridTest, TheLastRowStaysANetworkChangeEmptiesTheRoutesAnUnknownRouteIsNotStored) {
  Open();
  // An unknown route is refused in a warning naming the column and the text; the cell shows the
  // area's route again and the area keeps it.
  grid.GotoCell(kRangeColDownRoute, 0);
  ASSERT_EQ(grid.StartEdit(), UG_SUCCESS);
  grid.FinishEdit(L"NOSUCH", false);
  EXPECT_EQ(grid.QuickGetText(kRangeColDownRoute, 0), RouteNum(route1));
  EXPECT_EQ(grid.AreaOf(0)->GetSubAttributeInt(L"pareastrouteid", 0), route1);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown().back(), grid.QuickGetText(kRangeColDownRoute, -1) +
                                L": the web has no route numbered \"NOSUCH\". The value was not changed.");
  if (grid.IsEditing()) EXPECT_EQ(grid.CancelEdit(), UG_SUCCESS);
  // An empty text clears the bound.
  ASSERT_TRUE(grid.SetCellValue(kRangeColDownRoute, 0, 1, grid.GetRowKey(0), L""));
  EXPECT_EQ(grid.AreaOf(0)->GetSubAttributeInt(L"pareastrouteid", -1), 0);

  // Another network empties both routes.
  int32_t other = 0;
  ASSERT_TRUE(store.CreateWeb(0, {CKeyValue(L"webname", L"Storm")}, &other));
  grid.DetachView();
  CDrawLayoutRangeGrid again;
  ASSERT_TRUE(again.Load(&store, group));
  again.AttachView(&view);
  const auto& names = again.Entries(kRangeColWeb);
  ASSERT_EQ(names.back(), L"Storm");
  ASSERT_TRUE(again.ChooseDropListEntry(kRangeColWeb, 1, static_cast<int>(names.size()) - 1));
  EXPECT_EQ(again.AreaOf(1)->GetSubAttributeInt(L"pareawebid", 0), other);
  EXPECT_EQ(again.AreaOf(1)->GetSubAttributeInt(L"pareaendrouteid", -1), 0);
  EXPECT_EQ(again.QuickGetText(kRangeColUpRoute, 1), L"");

  // The last row cannot be deleted.
  again.OnSH_LClicked(-1, 0, 1, false);
  again.OnEditDelete();
  ASSERT_EQ(again.GetNumberRows(), 1);
  again.OnSH_LClicked(-1, 0, 1, false);
  EXPECT_FALSE(again.CanDelete());
  again.SelectRange(0, 0, 3, 0);
  again.DeleteSelectedRows();
  EXPECT_EQ(again.GetNumberRows(), 1);
  EXPECT_EQ(again.QuickGetText(kRangeColOrder, 0), L"1");
}

// A route number typed through an input method names the route whose number reads the same; the
// cell then shows the number as the network holds it.
TEST_F(RangeGridTest, FullWidthRouteNumbersNameTheirRoutes) {
  const std::wstring number = RouteNum(route2);
  std::wstring full;
  for (const wchar_t c : number) {
    if (c >= L'0' && c <= L'9') full.push_back(static_cast<wchar_t>(0xFF10 + (c - L'0')));
    else if (c >= L'A' && c <= L'Z') full.push_back(static_cast<wchar_t>(0xFF21 + (c - L'A')));
    else full.push_back(c);
  }
  ASSERT_NE(full, number) << "the fixture's route number has a digit or a capital to widen";
  Open();
  for (const std::wstring& typed : {full, number}) {
    SCOPED_TRACE(testing::PrintToString(typed));
    ui.shownMessages.clear();
    ASSERT_TRUE(grid.SetCellValue(kRangeColDownRoute, 0, 1, grid.GetRowKey(0), L""));
    ASSERT_TRUE(grid.SetCellValue(kRangeColDownRoute, 0, 1, grid.GetRowKey(0), typed));
    EXPECT_EQ(grid.AreaOf(0)->GetSubAttributeInt(L"pareastrouteid", 0), route2);
    EXPECT_EQ(grid.QuickGetText(kRangeColDownRoute, 0), number);
    EXPECT_TRUE(ui.shownMessages.empty());
  }
  // A widened number no route carries is refused and the area keeps its route.
  EXPECT_FALSE(grid.SetCellValue(kRangeColDownRoute, 0, 1, grid.GetRowKey(0), full + L"\uFF19"));
  EXPECT_EQ(grid.AreaOf(0)->GetSubAttributeInt(L"pareastrouteid", 0), route2);
  EXPECT_EQ(Shown().size(), 1u);
}

TEST(RvTargets, PairsKeepOneAndTheTripleKeepsOneOrTwo) {
  CSeekTergetModel m(RvInitialTargets());
  EXPECT_TRUE(m.IsChecked(IDC_TARGET_MAIN));
  EXPECT_TRUE(m.IsChecked(IDC_TARGET_NEW));
  EXPECT_TRUE(m.IsChecked(IDC_TARGET_NO_SUBSIDY));
  EXPECT_FALSE(m.IsGroupEnabled(IDC_TARGET_REFINE_COVER));
  // Clearing "Main line" with "Branch line" clear checks "Branch line"; checking one clears the other.
  m.SetCheck(IDC_TARGET_MAIN, false);
  EXPECT_TRUE(m.IsChecked(IDC_TARGET_BRANCH));
  m.SetCheck(IDC_TARGET_MAIN, true);
  EXPECT_FALSE(m.IsChecked(IDC_TARGET_BRANCH));
  m.SetCheck(IDC_TARGET_SUBSIDY, true);
  EXPECT_FALSE(m.IsChecked(IDC_TARGET_NO_SUBSIDY));
  // "Planning" with the other two checked clears "New construction".
  m.SetCheck(IDC_TARGET_EXISTING, true);
  m.SetCheck(IDC_TARGET_PLANNING, true);
  EXPECT_FALSE(m.IsChecked(IDC_TARGET_NEW));
  EXPECT_TRUE(m.IsChecked(IDC_TARGET_EXISTING));
  EXPECT_TRUE(m.IsChecked(IDC_TARGET_PLANNING));
  // "New construction" with the other two checked clears "Existing".
  m.SetCheck(IDC_TARGET_NEW, true);
  EXPECT_FALSE(m.IsChecked(IDC_TARGET_EXISTING));
  // Clearing the last one checks its partner.
  m.SetCheck(IDC_TARGET_PLANNING, false);
  m.SetCheck(IDC_TARGET_NEW, false);
  EXPECT_TRUE(m.IsChecked(IDC_TARGET_EXISTING));
  m.SetCheck(IDC_TARGET_EXISTING, false);
  EXPECT_TRUE(m.IsChecked(IDC_TARGET_NEW));
  m.SetCheck(IDC_TARGET_REFINE_COVER, true);
  EXPECT_TRUE(m.IsGroupEnabled(IDC_TARGET_REFINE_COVER));
  EXPECT_EQ(m.Targets().bCovering, 1);
}

}  // namespace
}  // namespace dw::viewer::test
