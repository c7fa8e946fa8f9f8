// The layout dialog's work over the three-page project: the current group, OK's row checks and
// the all-or-nothing replacement of the group's stored layouts, read back from the saved file by
// xmllint.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "base/files/path_text.h"
#include "drawing/entities/layout_dat.h"
#include "drawing/page/draw_page.h"
#include "keeper/files/project_reader.h"
#include "keeper/files/project_writer.h"
#include "grid/tests/fake_view.h"
#include "platform/text/codepage.h"
#include "records/kinds/record_classes.h"
#include "viewer/model/layout_dialog_model.h"
#include "viewer/model/ravid_doc.h"
#include "viewer/model/ravid_strings.h"
#include "viewer/tests/viewer_fixture.h"

namespace dw::viewer::test {
namespace {

namespace fs = std::filesystem;

// Exercises the layout dialog's model without a window: the store is loaded from the project,
// Create picks the current group, a fake view is attached to the grid, rows are edited in memory
// and Ok writes them to the store. Results are read from the store, from the warnings collected by
// the fixture, or from a saved file queried with xmllint. The model used here can refuse one
// chosen record creation, which lets a test break Ok halfway and look at what is left in the
// store.
class RefusingLayoutModel : public CRvDrawLayoutModel {
 public:
  // Number of the creation to refuse, counted from 1. Zero refuses none, because the counter is
  // already at least 1 when the two are compared.
  int refuseCreate = 0;
  // Runs on over several calls of Ok; nothing here sets it back.
  int creates = 0;

 protected:
  bool CreateLayoutRecord(int32_t groupId, const dw::KeyValueArray& attributes) override {
    // With refuseCreate at 3, calls 1 and 2 reach the real creation and call 3 returns false
    // without making a record.
    if (++creates == refuseCreate) return false;
    return CRvDrawLayoutModel::CreateLayoutRecord(groupId, attributes);
  }
};

// Runs the command through the shell and returns its standard output without the trailing
// newlines, so that a count compares equal to plain text such as 0. The exit status is not looked
// at: a query that fails shows up as a text other than the expected one.
std::string XmlQuery(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  std::array<char, 4096> buf{};
  while (size_t n = fread(buf.data(), 1, buf.size(), pipe)) out.append(buf.data(), n);
  pclose(pipe);
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

class LayoutDialogTest : public ViewerTest {
 protected:
  void SetUp() override {
    ViewerTest::SetUp();
    std::wstring message;
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a store that did
    // not load.
    ASSERT_TRUE(dw::CreatePipeObjectFromFile(store, dw::platform::text::FromUtf8(DW_PROFILE3_FIXTURE), message, false));
    // Set before Create is called, because Create itself can warn.
    model.SetWarn([this](uint32_t id) { warned.push_back(id); });
  }
  // Counts the records in the store, not the rows of the grid, so edits not yet accepted by Ok do
  // not show.
  size_t StoredRows(int32_t group) {
    dw::IdList rows;
    store.GetProfilelayoutIdList(group, rows);
    return rows.size();
  }
  void Attach() { model.Grid().AttachView(&view); }
  fs::path Save(const char* name) {
    const fs::path path = folder / name;
    std::wstring error;
    EXPECT_TRUE(dw::SavePipeDataFile(store, dw::TextFromPath(path), 16, error));
    return path;
  }

  // Declared before the model, which is given its address in Create, so the store is destroyed
  // after the model.
  CObjectManager store;
  RefusingLayoutModel model;
  dw::test::FakeUGView view;
  // Warning ids in the order they were given; comparing the whole list also catches a warning too
  // many.
  std::vector<uint32_t> warned;
};

TEST_F(LayoutDialogTest, WithoutGroupsBothAreMadeAndTheFirstIsCurrent) {
  dw::IdList groups;
  ASSERT_TRUE(store.GetProfilearangIdList(groups));
  // The ids were gathered beforehand, so deleting does not disturb the list being walked.
  for (int32_t id : groups) ASSERT_TRUE(store.DeleteProfilearangObject(id));
  ASSERT_TRUE(model.Create(&store));
  groups.clear();
  ASSERT_TRUE(store.GetProfilearangIdList(groups));
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(store.GetProfilearangObjectOriginal(groups.front())->GetSubAttribute(L"parangname"), L"OUTPROFILE");
  EXPECT_EQ(store.GetProfilearangObjectOriginal(groups.back())->GetSubAttribute(L"parangname"), L"CHKPROFILE");
  EXPECT_EQ(model.GroupId(), groups.front());
  EXPECT_EQ(model.GroupName(), L"OUTPROFILE");
}

TEST_F(LayoutDialogTest, AnUnknownCurrentGroupIsTold1042AndNoDialog) {
  // Names a group that no record has, unlike the test above, where the groups themselves are gone.
  store.GetProjectObjectOriginal()->WriteSubAttribute(L"curparangname", L"NOSUCH");
  EXPECT_FALSE(model.Create(&store));
  EXPECT_EQ(warned, (std::vector<uint32_t>{IDS_PLACEMENT_FAILED}));
}

TEST_F(LayoutDialogTest, AnEndSpanOfAnotherNetworkStopsOkOnItsEndRouteCell) {
  ASSERT_TRUE(model.Create(&store));
  Attach();
  const size_t before = StoredRows(model.GroupId());
  ASSERT_GT(before, 0u);
  // Points at the grid's own row data, so the change below is what Ok will check.
  CProfileLayoutDat* row = model.Grid().LayoutOf(1);
  dw::IdList webs, routes, spans;
  store.GetWebIdList(webs);
  int32_t foreign = 0;
  for (int32_t web : webs) {
    // The row's own network is skipped; of the others, the last one with a sorted span supplies
    // the foreign span. Any of them would do.
    if (static_cast<uint32_t>(web) == row->GetWebID()) continue;
    routes.clear();
    if (store.GetRouteIdList(web, routes) && store.GetSortSpanInRoute(routes.front(), spans, false)) foreign = spans.front();
  }
  ASSERT_NE(foreign, 0) << "the project has a second network with spans";
  row->SetEndSpanID(static_cast<uint32_t>(foreign));
  // The row count alone would miss a record that was made and deleted again. An unmoved id counter
  // shows that Ok stopped before creating anything.
  const int32_t counter = store.GetCurrentObjectId();
  EXPECT_FALSE(model.Ok());
  EXPECT_EQ(model.Grid().GetCurrentRow(), 1);
  EXPECT_EQ(model.Grid().GetCurrentCol(), kLayoutColEndRoute);
  EXPECT_EQ(StoredRows(model.GroupId()), before);
  EXPECT_EQ(store.GetCurrentObjectId(), counter);
  EXPECT_TRUE(warned.empty());  // the cursor alone tells
  // A page below 1 stops on the page cell first.
  model.Grid().LayoutOf(0)->SetPage(0);
  EXPECT_FALSE(model.Ok());
  EXPECT_EQ(model.Grid().GetCurrentRow(), 0);
  EXPECT_EQ(model.Grid().GetCurrentCol(), kLayoutColPage);
}

TEST_F(LayoutDialogTest, OkOnAnEmptyGridDeletesTheGroupsRows) {
  ASSERT_TRUE(model.Create(&store));
  Attach();
  CDrawLayoutGrid& grid = model.Grid();
  // The arguments are start column, start row, end column and end row: column 0 from the first row
  // to the last.
  grid.SelectRange(0, 0, 0, grid.GetNumberRows() - 1);
  grid.DeleteSelectedRows();
  ASSERT_EQ(grid.GetNumberRows(), 0);
  // The deletion above touched the grid; the stored rows go when Ok replaces them with the empty
  // set.
  ASSERT_TRUE(model.Ok());
  EXPECT_EQ(StoredRows(model.GroupId()), 0u);
}

TEST_F(LayoutDialogTest, SavedRowsCarryTheTwelveAttributesAndARefusedCreateKeepsTheOldRows) {
  ASSERT_TRUE(model.Create(&store));
  Attach();
  const int rows = model.Page().GetLayoutSize();
  // The third creation is to be refused, so there must be at least three rows.
  ASSERT_GE(rows, 3);
  // Refused third create: 1105, the stored rows as they were.
  dw::IdList oldIds;
  store.GetProfilelayoutIdList(model.GroupId(), oldIds);
  // A value to search for in the saved files: absent after the refused Ok, present after the
  // accepted one.
  model.Grid().LayoutOf(0)->SetAddDist(12.5);
  model.refuseCreate = 3;
  EXPECT_FALSE(model.Ok());
  EXPECT_EQ(warned, (std::vector<uint32_t>{IDS_LAYOUT_CREATE_FAILED}));
  dw::IdList afterIds;
  store.GetProfilelayoutIdList(model.GroupId(), afterIds);
  // The ids are compared, not just their number, so old rows deleted and made again would fail
  // here.
  EXPECT_EQ(afterIds, oldIds);
  const fs::path kept = Save("kept.hxx");
  const std::string keptFile = kept.string();
  EXPECT_EQ(XmlQuery("xmllint --xpath 'count(//profilelayout[ploutaddleng/@contents=\"12.5000000000000\"])' '" + keptFile + "'"), "0");

  // Accepted: the group's rows are the grid's, with the twelve attributes.
  model.refuseCreate = 0;
  warned.clear();
  ASSERT_TRUE(model.Ok());
  EXPECT_TRUE(warned.empty());
  const fs::path saved = Save("saved.hxx");
  const std::string file = saved.string();
  // Limited to this group's id, so rows of other groups in the file are not counted.
  const std::string group = "//profilelayout[@plrangid=" + std::to_string(model.GroupId()) + "]";
  const std::string total = XmlQuery("xmllint --xpath 'count(" + group + ")' '" + file + "'");
  EXPECT_EQ(total, std::to_string(rows));
  // Counts the rows in which the twelve child elements are present together. The result matches
  // the total only if no row lacks one.
  const std::string full = XmlQuery(
      "xmllint --xpath 'count(" + group + "[order and ploutpage and ploutstspid and ploutendspid and ploutdir "
      "and ploutsteps and ploutaddleng and ploutstpos and ploutdrawleng and ploutendpos and ploutdlhi and "
      "ploutdlfix])' '" + file + "'");
  // The reals carry 13 decimals.
  EXPECT_EQ(XmlQuery("xmllint --xpath 'count(" + group + "/ploutstpos[string-length(substring-after(@contents, \".\")) = 13])' '" +
                     file + "'"),
            total);
  EXPECT_EQ(full, total);
  EXPECT_NE(total, "0");
  EXPECT_EQ(XmlQuery("xmllint --xpath 'string(//profilelayout/ploutaddleng[@contents=\"12.5000000000000\"]/@contents)' '" + file + "'"),
            "12.5000000000000");
}

// The question before a placement appends to the laid-out group: the webs of the placement's
// areas that the rows show, each once, else the group's page count; none over a group without rows.
TEST_F(LayoutDialogTest, TheAppendQuestionNamesTheWebsTheRowsShowElseThePages) {
  SetUiLanguage(Language::English);
  ASSERT_TRUE(model.Create(&store));
  Attach();
  ASSERT_GT(model.Page().GetLayoutSize(), 0);
  const int32_t web = static_cast<int32_t>(model.Page().GetLayoutDat(0)->GetWebID());
  const CPipeObject* record = store.GetWebObjectOriginal(web);
  ASSERT_NE(record, nullptr);
  const std::wstring name = record->GetSubAttribute(L"webname");
  // The highest page number in use, not the number of rows: rows on pages 1, 1, 2 and 3 give 3.
  int32_t pages = 0;
  for (int i = 0; i < model.Page().GetLayoutSize(); ++i)
    pages = std::max<int32_t>(pages, model.Page().GetLayoutDat(i)->GetPage());
  // The list holds the same web twice and an id that no shown row has. The text checked next
  // closes the quotation right after one name, so naming the web twice or adding another would
  // fail.
  const std::wstring named = model.AppendQuestion({web, 999999, web});
  EXPECT_EQ(named.rfind(L"The layout already shows web \"" + name + L"\". Append it again", 0), 0u) << named;
  EXPECT_NE(named.find(L"No: replace the existing layout"), std::wstring::npos) << named;
  // An empty list and a list without any shown web take the same way, to the page count.
  for (const std::vector<int32_t>& others : {std::vector<int32_t>{}, std::vector<int32_t>{999999}}) {
    const std::wstring counted = model.AppendQuestion(others);
    EXPECT_EQ(counted.rfind(L"The layout already has " + std::to_wstring(pages) + L" pages.", 0), 0u) << counted;
  }
  SetUiLanguage(Language::Japanese);
  EXPECT_NE(model.AppendQuestion({web}).find(L"ネットワーク「" + name + L"」"), std::wstring::npos);
  SetUiLanguage(Language::English);
  // Without rows nothing is asked.
  CDrawLayoutGrid& grid = model.Grid();
  grid.SelectRange(0, 0, 0, grid.GetNumberRows() - 1);
  grid.DeleteSelectedRows();
  ASSERT_TRUE(model.Ok());
  // A new model reads the group again from the store, as opening the dialog anew after Ok would.
  CRvDrawLayoutModel emptied;
  ASSERT_TRUE(emptied.Create(&store));
  EXPECT_EQ(emptied.Page().GetLayoutSize(), 0);
  EXPECT_EQ(emptied.AppendQuestion({web}), L"");
}

}  // namespace
}  // namespace dw::viewer::test
