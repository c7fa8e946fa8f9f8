// The layout-group dialog's work over the three-page project: the list without the quick-check
// group, New copying the current rows, 1179 for taken names, Delete held until OK, and the
// commands' enabled rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "keeper/files/project_reader.h"
#include "platform/text/codepage.h"
#include "records/kinds/record_classes.h"
#include "viewer/model/layout_group_model.h"
#include "viewer/model/ravid_strings.h"
#include "viewer/tests/viewer_fixture.h"

namespace dw::viewer::test {
namespace {

// Tests the group dialog's model directly on a store loaded from the project. Prepare settles the
// current group and may refuse, Init then fills the list, and New, Select and Delete work on that
// list until Ok completes the change. The tests compare the model's names with the groups and rows
// found in the store, since the two differ on purpose: the quick-check group is stored but not
// listed, and a group marked for deletion is no longer listed but still stored.
class LayoutGroupTest : public ViewerTest {
 protected:
  void SetUp() override {
    ViewerTest::SetUp();
    std::wstring message;
    ASSERT_TRUE(dw::CreatePipeObjectFromFile(store, dw::platform::text::FromUtf8(DW_PROFILE3_FIXTURE), message, false));
    // In place before Prepare, which can already warn.
    model.SetWarn([this](uint32_t id) { warned.push_back(id); });
  }
  // Looks the group up in the store by its exact name, listed or not, and returns 0 if there is
  // none.
  int32_t Group(const std::wstring& name) {
    dw::IdList groups;
    store.GetProfilearangIdList(groups);
    for (int32_t id : groups)
      if (store.GetProfilearangObjectOriginal(id)->GetSubAttribute(L"parangname") == name) return id;
    return 0;
  }
  // Counts the stored rows of one group; a copied group is judged by this number.
  size_t Rows(int32_t group) {
    dw::IdList rows;
    store.GetProfilelayoutIdList(group, rows);
    return rows.size();
  }

  // Must stay above the model, whose initializer takes its address; the store is then also
  // destroyed after the model.
  CObjectManager store;
  CPaRangModel model{&store};
  std::vector<uint32_t> warned;
};

TEST_F(LayoutGroupTest, WithoutGroupsOutprofileIsMadeAndListed) {
  dw::IdList groups;
  store.GetProfilearangIdList(groups);
  // With every group gone, Prepare has to make the output group itself.
  for (int32_t id : groups) ASSERT_TRUE(store.DeleteProfilearangObject(id));
  ASSERT_TRUE(model.Prepare());
  model.Init();
  EXPECT_EQ(model.Names(), (std::vector<std::wstring>{L"OUTPROFILE"}));
  EXPECT_EQ(model.Selected(), 0);
}

TEST_F(LayoutGroupTest, AnUnknownCurrentNameIsTold1042) {
  store.GetProjectObjectOriginal()->WriteSubAttribute(L"curparangname", L"NOSUCH");
  EXPECT_FALSE(model.Prepare());
  EXPECT_EQ(warned, (std::vector<uint32_t>{IDS_PLACEMENT_FAILED}));
}

TEST_F(LayoutGroupTest, NewCopiesTheCurrentRowsBecomesCurrentAndTakenNamesAreRefused) {
  store.GetProjectObjectOriginal()->WriteSubAttribute(L"curparangname", L"OUTPROFILE");
  int32_t check = 0;
  // Made here so that the group surely exists: the checks below need it in the store but not in
  // the list.
  ASSERT_TRUE(store.CreateProfilearang({CKeyValue(L"parangname", L"CHKPROFILE")}, &check));
  ASSERT_TRUE(model.Prepare());
  model.Init();
  EXPECT_EQ(std::count(model.Names().begin(), model.Names().end(), L"CHKPROFILE"), 0);
  const int32_t out = Group(L"OUTPROFILE");
  // Without rows in the source, the later comparison of row counts would hold even if nothing were
  // copied.
  ASSERT_GT(Rows(out), 0u);
  const size_t groupsBefore = model.Names().size();
  // A name typed full-width (or partly) reads as the group it spells.
  for (const wchar_t* taken : {L"CHKPROFILE", L"OUTPROFILE", L"ＯＵＴＰＲＯＦＩＬＥ", L"OUTＰROFILE", L"ＣＨＫPROFILE"}) {
    const std::wstring name = taken;
    EXPECT_EQ(model.New(&name), CPaRangModel::NewResult::kRefused) << testing::PrintToString(name);
  }
  // One warning for each of the five names, the unlisted CHKPROFILE among them, so a name is
  // checked against more than the visible list.
  EXPECT_EQ(warned, std::vector<uint32_t>(5, IDS_GROUP_NAME_IN_USE));
  EXPECT_EQ(model.Names().size(), groupsBefore);
  // A null name stands for a name prompt that was cancelled; it adds nothing and differs from a
  // refusal.
  EXPECT_EQ(model.New(nullptr), CPaRangModel::NewResult::kCancelled);

  const std::wstring fresh = L"PLAN B";
  ASSERT_EQ(model.New(&fresh), CPaRangModel::NewResult::kAdded);
  EXPECT_EQ(model.CurrentName(), fresh);
  // The new group goes to the end of the list.
  EXPECT_EQ(model.Names().back(), fresh);
  const int32_t b = Group(fresh);
  ASSERT_NE(b, 0);
  EXPECT_EQ(Rows(b), Rows(out));
  ASSERT_TRUE(model.Ok());
  // Ok records the new group's name in the project as the current one.
  EXPECT_EQ(store.GetProjectObjectOriginal()->GetSubAttribute(L"curparangname"), fresh);
}

// A project without a stored current group builds its pages from OUTPROFILE: the dialog takes
// that group as current, so New copies its rows, it cannot be deleted, and OK is not held back.
TEST_F(LayoutGroupTest, AnEmptyCurrentNameStandsForTheOutputGroup) {
  store.GetProjectObjectOriginal()->WriteSubAttribute(L"curparangname", L"");
  ASSERT_TRUE(model.Prepare());
  model.Init();
  EXPECT_EQ(model.CurrentName(), L"OUTPROFILE");
  // Refers to the model's own list, so it follows later changes; an index taken from it holds only
  // until the list changes.
  const auto& names = model.Names();
  model.Select(static_cast<int>(std::find(names.begin(), names.end(), L"OUTPROFILE") - names.begin()));
  // The project stores an empty name, yet the group standing in for it is protected like a named
  // current group.
  EXPECT_FALSE(model.CanDelete());
  const int32_t out = Group(L"OUTPROFILE");
  ASSERT_GT(Rows(out), 0u);
  const std::wstring fresh = L"PLAN C";
  ASSERT_EQ(model.New(&fresh), CPaRangModel::NewResult::kAdded);
  EXPECT_EQ(Rows(Group(fresh)), Rows(out));
  ASSERT_TRUE(model.Ok());
  EXPECT_EQ(store.GetProjectObjectOriginal()->GetSubAttribute(L"curparangname"), fresh);
}

TEST_F(LayoutGroupTest, TheCurrentGroupCannotBeDeletedAndCancelKeepsADeletion) {
  store.GetProjectObjectOriginal()->WriteSubAttribute(L"curparangname", L"OUTPROFILE");
  int32_t other = 0;
  // A second group is needed, because the current one cannot be deleted.
  ASSERT_TRUE(store.CreateProfilearang({CKeyValue(L"parangname", L"SPARE")}, &other));
  ASSERT_TRUE(model.Prepare());
  model.Init();
  const auto& names = model.Names();
  model.Select(static_cast<int>(std::find(names.begin(), names.end(), L"OUTPROFILE") - names.begin()));
  EXPECT_FALSE(model.CanDelete());
  model.Select(static_cast<int>(std::find(names.begin(), names.end(), L"SPARE") - names.begin()));
  ASSERT_TRUE(model.CanDelete());
  // Takes the name off the list and marks the group; the store is left alone until Ok.
  model.Delete();
  EXPECT_EQ(std::count(model.Names().begin(), model.Names().end(), L"SPARE"), 0);
  // Cancel: the model is dropped, the store untouched.
  EXPECT_NE(store.GetProfilearangObjectOriginal(other), nullptr);
  // OK deletes the pending group with its rows.
  ASSERT_TRUE(model.Ok());
  EXPECT_EQ(store.GetProfilearangObjectOriginal(other), nullptr);
  // The deletion took the marked group only: the current one is still there.
  EXPECT_NE(Group(L"OUTPROFILE"), 0);
}

// The first argument is the quick-check mode, the second the project's path. Either a true mode or
// an empty path is enough to disable the commands.
TEST(RvLayoutCommands, DisabledInQuickCheckAndWithoutAPath) {
  EXPECT_TRUE(RvLayoutCommandsEnabled(false, L"/p/plan.hxx"));
  EXPECT_FALSE(RvLayoutCommandsEnabled(true, L"/p/plan.hxx"));
  EXPECT_FALSE(RvLayoutCommandsEnabled(false, L""));
}

}  // namespace
}  // namespace dw::viewer::test
