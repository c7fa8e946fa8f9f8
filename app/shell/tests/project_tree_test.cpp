// The project tree of the main frame: rebuilding from the document, the title, the display
// mode of the explorer, renaming in place and deleting the current web.
#include <gtest/gtest.h>
#include <utility>

#include "app/shell/model/project_tree_model.h"
#include "app/shell/tests/shell_fakes.h"
#include "base/app/user_interface.h"
#include "keeper/tests/store_fixture.h"
#include "records/base/file_profile.h"
#include "records/kinds/record_classes.h"
#include "test_support/language_scope.h"

using namespace dw::shell;
using dw::test::CFakeDocument;
using dw::test::CRecordingSink;
using dw::test::IdOfRecord;

namespace {

class ProjectTree : public ::testing::Test {
 protected:
  void SetUp() override { store.ReSetDefManager(dw::test::MakeDefaults()); }
  void TearDown() override { store.ReSetDefManager(new CObDefManager); }
  int32_t AddWeb(const wchar_t* name, int32_t disposal = 0) {
    return IdOfRecord(store.CreateWeb(disposal, {CKeyValue(L"webname", name)}));
  }
  void SetDisplayMode(const wchar_t* value) {
    CFileProfile profile;
    if (value) profile.WriteSubAttribute(L"treedispmode", value);
    store.SetProfileObject(profile);
  }

  dw::test::CEnglishScope english;
  CObjectManager store;
  CFakeDocument document{store};
  CProjectTreeModel tree;
  CProjectTreeController controller{tree};
  CRecordingSink sink;
  CMainFrameSinkScope sinkScope{&sink};
  const int frame = 0;
};

TEST_F(ProjectTree, AProjectWithoutWebsShowsTheRootOnly) {
  store.CreateProject({CKeyValue(L"prjname", L"Town")});
  controller.RebuildProjectTree(&document, &frame);
  EXPECT_TRUE(tree.HasRoot());
  EXPECT_EQ(tree.ItemCount(), 1u);
  EXPECT_EQ(tree.RootText(), L"Town");
  EXPECT_TRUE(tree.Selected().IsRoot());
  EXPECT_EQ(tree.FrameTitle(), L"Town - DRAIN WRIGHT");
  EXPECT_EQ(document.currentWeb, 0);
}

// A project open read-only, or a copy of a project another program holds, says so in the
// title, with or without a current web, in both languages; the next project opened for writing
// (or the copy saved under a name of its own) does not.
TEST_F(ProjectTree, TheTitleOfAProjectOpenReadOnlyOrAsACopySaysSo) {
  store.CreateProject({CKeyValue(L"prjname", L"Town")});
  struct Case {
    bool readOnly, copy;
    const wchar_t* project;  // the title's project text
    const wchar_t* japanese;
  };
  const Case cases[] = {{true, false, L"Town [Read-Only]", L"Town [読み取り専用]"},
                        {false, true, L"Town [Copy]", L"Town [コピー]"},
                        {false, false, L"Town", L"Town"}};
  int32_t webs = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.project);
    document.readOnly = c.readOnly;
    document.copy = c.copy;
    if (webs > 0) {
      // What the frame does after a save: the marks are read again without a rebuild.
      tree.SetReadOnly(c.readOnly);
      tree.SetCopy(c.copy);
    } else {
      controller.RebuildProjectTree(&document, &frame);
      EXPECT_EQ(tree.FrameTitle(), std::wstring(c.project) + L" - DRAIN WRIGHT");
      AddWeb(L"North");
      ++webs;
      controller.RebuildProjectTree(&document, &frame);
    }
    EXPECT_EQ(tree.FrameTitle(), std::wstring(c.project) + L" (North) - DRAIN WRIGHT");
    const dw::Language previous = dw::GetUiLanguage();
    dw::SetUiLanguage(dw::Language::Japanese);
    EXPECT_EQ(tree.FrameTitle(), std::wstring(c.japanese) + L" (North) - DRAIN WRIGHT");
    dw::SetUiLanguage(previous);
    // A rebuild reads the marks from the document.
    controller.RebuildProjectTree(&document, &frame);
    EXPECT_EQ(tree.FrameTitle(), std::wstring(c.project) + L" (North) - DRAIN WRIGHT");
  }
}

TEST_F(ProjectTree, ThreeWebsSelectTheFirstAndMakeItCurrent) {
  store.CreateProject({CKeyValue(L"prjname", L"Town")});
  const int32_t a = AddWeb(L"North", 2), b = AddWeb(L"South", -1);
  AddWeb(L"East");
  const int32_t routeOfB = IdOfRecord(store.CreateRoute(b, 0, {}));
  document.currentRoute = routeOfB;
  controller.RebuildProjectTree(&document, &frame);
  ASSERT_EQ(tree.Webs().size(), 3u);
  EXPECT_EQ(tree.Webs()[0].text, L"North");
  EXPECT_EQ(tree.Webs()[0].image, 4);
  EXPECT_EQ(tree.Webs()[1].image, 1);
  EXPECT_TRUE(tree.IsRootExpanded());
  EXPECT_EQ(tree.Selected(), TreeItemRef::Web(static_cast<uint32_t>(a)));
  EXPECT_EQ(tree.Current(), TreeItemRef::Web(static_cast<uint32_t>(a)));
  EXPECT_EQ(document.currentWeb, a);
  EXPECT_EQ(document.currentRoute, 0);  // it lay in another web
  EXPECT_EQ(tree.FrameTitle(), L"Town (North) - DRAIN WRIGHT");

  // A route of the selected web stays current.
  const int32_t routeOfA = IdOfRecord(store.CreateRoute(a, 0, {}));
  document.currentRoute = routeOfA;
  controller.RebuildProjectTree(&document, &frame);
  EXPECT_EQ(document.currentRoute, routeOfA);
}

// The tree's image list has the six disposal types; any other type a file holds shows the
// unknown web's image rather than an index past the list.
TEST(ProjectTreeImages, WebImageStaysInTheList) {
  const std::pair<int32_t, int32_t> cases[] = {{-1, 1}, {0, 2}, {5, 7}, {6, 1}, {101, 1}};
  for (const auto& [type, image] : cases) EXPECT_EQ(WebItemImage(type), image) << type;
}

TEST_F(ProjectTree, DisplayModeOfTheFileHeader) {
  store.CreateProject({});
  const struct {
    const wchar_t* value;
    int32_t mode;
  } cases[] = {{nullptr, 0}, {L"0", 0}, {L"5", 5}, {L"11", 11}, {L"12", 0}, {L"-1", 0}, {L"x", 0}};
  for (const auto& c : cases) {
    SetDisplayMode(c.value);
    EXPECT_EQ(controller.RebuildProjectTree(&document, &frame), c.mode) << (c.value ? c.value : L"(none)");
  }
}

TEST_F(ProjectTree, ARenameToATakenNameKeepsLabelAndTitle) {
  store.CreateProject({CKeyValue(L"prjname", L"Town")});
  const int32_t a = AddWeb(L"North");
  AddWeb(L"South");
  controller.RebuildProjectTree(&document, &frame);
  document.takenNames = {L"South"};
  ASSERT_TRUE(controller.CanEditLabel(&document));
  EXPECT_FALSE(controller.OnEndLabelEdit(&document, L"South"));
  EXPECT_EQ(tree.FindWeb(static_cast<uint32_t>(a))->text, L"North");
  EXPECT_EQ(tree.FrameTitle(), L"Town (North) - DRAIN WRIGHT");

  EXPECT_TRUE(controller.OnEndLabelEdit(&document, L"West"));
  EXPECT_EQ(tree.FindWeb(static_cast<uint32_t>(a))->text, L"West");
  EXPECT_EQ(tree.FrameTitle(), L"Town (West) - DRAIN WRIGHT");

  controller.OnSelectionChanged(&document, TreeItemRef::Root(), &frame);
  EXPECT_TRUE(controller.OnEndLabelEdit(&document, L"City"));
  EXPECT_EQ(tree.FrameTitle(), L"City - DRAIN WRIGHT");
  EXPECT_EQ(document.calls.back(), L"SetProjectName City");
  EXPECT_TRUE(sink.sent.empty());  // neither sends 0x503 or 0x504
}

// An emptied label, the project's or a web's, is given back: the document is not asked, the
// name stays in the tree and the title, and the message pane says what was kept (with a beep).
// The project's root is current as soon as it shows, so its name can be edited in a project
// without webs.
TEST_F(ProjectTree, AnEmptiedLabelKeepsTheNameAndSaysSo) {
  dw::CScriptedMessageOutput output;
  dw::CMessageOutputScope outputScope(output);
  store.CreateProject({CKeyValue(L"prjname", L"Town")});
  controller.RebuildProjectTree(&document, &frame);
  EXPECT_TRUE(tree.Current().IsRoot());
  ASSERT_TRUE(controller.CanEditLabel(&document));
  const int32_t a = AddWeb(L"North");
  controller.RebuildProjectTree(&document, &frame);
  document.calls.clear();
  const struct {
    bool web;
    const wchar_t* said;
    const wchar_t* title;
  } cases[] = {
      {true, L"Enter a name for the web: the web keeps the name \u201cNorth\u201d.", L"Town (North) - DRAIN WRIGHT"},
      {false, L"Enter a name for the project: the project keeps the name \u201cTown\u201d.", L"Town - DRAIN WRIGHT"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.web ? "web" : "project");
    controller.OnSelectionChanged(&document, c.web ? TreeItemRef::Web(static_cast<uint32_t>(a)) : TreeItemRef::Root(),
                                  &frame);
    document.calls.clear();
    sink.sent.clear();
    const int beeps = output.beeps;
    EXPECT_FALSE(controller.OnEndLabelEdit(&document, L""));
    EXPECT_EQ(output.beeps, beeps + 1);
    ASSERT_EQ(sink.sent.size(), 1u);
    EXPECT_EQ(sink.sent[0].id, WM_OUTPUT_TEXT);
    EXPECT_EQ(sink.sent[0].text, c.said);
    EXPECT_TRUE(document.calls.empty());
    EXPECT_EQ(tree.FindWeb(static_cast<uint32_t>(a))->text, L"North");
    EXPECT_EQ(tree.RootText(), L"Town");
    EXPECT_EQ(tree.FrameTitle(), c.title);
  }
}

TEST_F(ProjectTree, DeleteOnTheRootOnlyBeeps) {
  dw::CScriptedMessageOutput output;
  dw::CMessageOutputScope outputScope(output);
  store.CreateProject({});
  AddWeb(L"North");
  controller.RebuildProjectTree(&document, &frame);
  controller.OnSelectionChanged(&document, TreeItemRef::Root(), &frame);
  document.calls.clear();
  controller.DeleteCurrentWeb(&document, &frame);
  EXPECT_EQ(output.beeps, 1);
  EXPECT_TRUE(document.calls.empty());
  EXPECT_TRUE(sink.sent.empty());
  EXPECT_EQ(tree.Webs().size(), 1u);
}

TEST_F(ProjectTree, AWebWithRoutesIsDeletedOnlyAfterYes) {
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope uiScope(ui);
  store.CreateProject({});
  const int32_t a = AddWeb(L"North");
  document.routeCounts[a] = 1;
  controller.RebuildProjectTree(&document, &frame);
  document.copySource = a;
  document.calls.clear();

  ui.messageAnswers = {dw::MsgResult::No};
  controller.DeleteCurrentWeb(&document, &frame);
  ASSERT_EQ(ui.shownMessages.size(), 1u);
  EXPECT_EQ(ui.shownMessages[0].text, L"Are you sure you want to delete the web \u201cNorth\u201d and all data in the web?");
  EXPECT_EQ(ui.shownMessages[0].caption, L"Confirmation of web deletion");
  EXPECT_EQ(ui.shownMessages[0].buttons, dw::MsgButtons::YesNo);
  EXPECT_EQ(ui.shownMessages[0].icon, dw::MsgIcon::Warning);
  EXPECT_NE(store.GetWebObjectOriginal(a), nullptr);
  EXPECT_TRUE(sink.sent.empty());

  ui.messageAnswers = {dw::MsgResult::Yes};
  controller.DeleteCurrentWeb(&document, &frame);
  ASSERT_EQ(sink.sent.size(), 1u);
  EXPECT_EQ(sink.sent[0].id, WM_WEB_DELETED);
  EXPECT_EQ(sink.sent[0].objectId, static_cast<uint32_t>(a));
  EXPECT_EQ(document.calls, (std::vector<std::wstring>{L"NotifyObjectFrames " + std::to_wstring(a) + L" 262144",
                                                       L"SetCurrentWeb 0 notify"}));
  EXPECT_EQ(store.GetWebObjectOriginal(a), nullptr);
  EXPECT_TRUE(document.modified);
  EXPECT_EQ(document.copySource, 0);
}

// The store refuses a web that has a route without spans: nothing is announced, closed or
// deleted, and the person is told which web stayed.
TEST_F(ProjectTree, ARefusedWebDeleteChangesNothing) {
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope uiScope(ui);
  store.CreateProject({});
  const int32_t a = AddWeb(L"North");
  const int32_t route = IdOfRecord(store.CreateRoute(a, 0, {}));
  document.routeCounts[a] = 1;
  controller.RebuildProjectTree(&document, &frame);
  document.calls.clear();
  ui.messageAnswers = {dw::MsgResult::Yes, dw::MsgResult::Ok};
  controller.DeleteCurrentWeb(&document, &frame);
  ASSERT_EQ(ui.shownMessages.size(), 2u);
  EXPECT_NE(ui.shownMessages[1].text.find(L"North"), std::wstring::npos);
  EXPECT_TRUE(sink.sent.empty());
  EXPECT_TRUE(document.calls.empty());
  EXPECT_FALSE(document.modified);
  EXPECT_NE(store.GetWebObjectOriginal(a), nullptr);
  EXPECT_NE(store.GetRouteObjectOriginal(route), nullptr);
}

TEST_F(ProjectTree, AnEmptyWebGoesWithoutAQuestion) {
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope uiScope(ui);
  store.CreateProject({});
  const int32_t a = AddWeb(L"North");
  controller.RebuildProjectTree(&document, &frame);
  controller.DeleteCurrentWeb(&document, &frame);
  EXPECT_TRUE(ui.shownMessages.empty());
  EXPECT_EQ(store.GetWebObjectOriginal(a), nullptr);
}

TEST_F(ProjectTree, MissingDocumentOperationsKeepEditingDeleteAndCopyOff) {
  store.CreateProject({});
  const int32_t a = AddWeb(L"North");
  CFrameDocumentStandIn standIn(store);
  controller.RebuildProjectTree(&standIn, &frame);
  EXPECT_EQ(standIn.GetCurrentWebId(), a);  // the stand-in keeps the id
  EXPECT_FALSE(controller.CanEditLabel(&standIn));
  EXPECT_FALSE(controller.OnEndLabelEdit(&standIn, L"South"));
  EXPECT_FALSE(controller.CanDeleteCurrentWeb(&standIn));
  EXPECT_FALSE(controller.CanCopyWeb(&standIn));
  standIn.SetCopySourceWebId(a);
  EXPECT_FALSE(controller.CanPasteWeb(&standIn));
  controller.DeleteCurrentWeb(&standIn, &frame);
  EXPECT_NE(store.GetWebObjectOriginal(a), nullptr);
  EXPECT_TRUE(sink.sent.empty());

  // With the operations: Copy remembers the web, Paste copies it, except in slave mode.
  EXPECT_TRUE(controller.CanCopyWeb(&document) == false);  // no current web yet
  controller.RebuildProjectTree(&document, &frame);
  controller.CopyWeb(&document);
  EXPECT_EQ(document.copySource, a);
  controller.SetSlaveMode(true);
  controller.PasteWeb(&document);
  EXPECT_EQ(document.calls.back(), L"SetCurrentWeb " + std::to_wstring(a) + L" notify");
  controller.SetSlaveMode(false);
  controller.PasteWeb(&document);
  EXPECT_EQ(document.calls.back(), L"CopyWeb " + std::to_wstring(a));
}

}  // namespace

namespace {

TEST(ProjectTreeMenu, ProjectWebAndSlaveMenus) {
  dw::test::CEnglishScope english;
  auto ids = [](const std::vector<TreeMenuItem>& items) {
    std::vector<int32_t> out;
    for (const auto& i : items) out.push_back(i.id);
    return out;
  };
  EXPECT_EQ(ids(TreeContextMenu(false, false)), (std::vector<int32_t>{32776, 32964, 32962, 32789}));
  EXPECT_EQ(ids(TreeContextMenu(false, true)), (std::vector<int32_t>{32794, 32960, 32962, 32963, 32790}));
  EXPECT_EQ(ids(TreeContextMenu(true, false)), (std::vector<int32_t>{32964, 32789}));
  EXPECT_EQ(ids(TreeContextMenu(true, true)), (std::vector<int32_t>{32794, 32790}));
  EXPECT_EQ(TreeContextMenu(false, true)[3].label, L"&Delete\tDel");
}

}  // namespace
