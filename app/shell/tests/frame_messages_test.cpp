// What the main frame does with its private messages: its own updates (tree, message pane,
// title, property pane, auto-save) and the relays to the project pane and the explorer.
#include <gtest/gtest.h>

#include <utility>

#include "app/shell/model/auto_save_timer.h"
#include "app/shell/model/frame_messages.h"
#include "app/shell/model/hx_settings.h"
#include "app/shell/model/project_tree_model.h"
#include "app/shell/tests/shell_fakes.h"
#include "records/base/records_module.h"
#include "records/kinds/record_classes.h"
#include "test_support/language_scope.h"
#include "xsect/xsect_module.h"

using namespace dw::shell;
using dw::test::CFakeDocument;
using dw::test::CFakeLineList;
using dw::test::CRecordingPane;
using dw::test::CRecordingPropertyPane;

namespace {

// Sets only the three fields that most tests need. Sender, record, text, kind and the rest keep
// their defaults, so a test that depends on one of them assigns it afterwards.
CShellMessage Message(uint32_t id, uint32_t objectId = 0, int32_t extra = 0) {
  CShellMessage m;
  m.id = id;
  m.objectId = objectId;
  m.extra = extra;
  return m;
}

// The relay knows the sending pane by comparing the message's sender with each pane's handle.
// Message 5 comes from the project pane and so reaches only the explorer, 6 goes the other way,
// and 7 and 8 match neither handle and reach both. That leaves three messages for each pane.
TEST(FrameRelay, SelectionSkipsTheSendingPaneAndANullSenderReachesBoth) {
  CRecordingPane project, explorer;
  CShellMessage fromProject = Message(WM_OBJECT_SELECTED, 5);
  fromProject.sender = project.Handle();
  CShellMessage fromExplorer = Message(WM_OBJECT_SELECTED, 6);
  fromExplorer.sender = explorer.Handle();
  // The address of a local variable serves as a handle that belongs to neither pane, as if a third
  // window had sent the message.
  const int grid = 0;
  CShellMessage fromGrid = Message(WM_OBJECT_SELECTED, 7);
  fromGrid.sender = &grid;
  const CShellMessage fromNobody = Message(WM_OBJECT_SELECTED, 8);

  for (const CShellMessage* m : std::initializer_list<const CShellMessage*>{&fromProject, &fromExplorer, &fromGrid, &fromNobody}) {
    // The result is 1 whether one pane was skipped or both were told, so a caller can't learn from
    // it who received the message.
    EXPECT_EQ(RelayToPanes(*m, &project, &explorer), 1);
  }
  ASSERT_EQ(project.received.size(), 3u);
  EXPECT_EQ(project.received[0].objectId, 6u);
  EXPECT_EQ(project.received[1].objectId, 7u);
  EXPECT_EQ(project.received[2].objectId, 8u);
  ASSERT_EQ(explorer.received.size(), 3u);
  EXPECT_EQ(explorer.received[0].objectId, 5u);
  EXPECT_EQ(explorer.received[1].objectId, 7u);
  EXPECT_EQ(explorer.received[2].objectId, 8u);
}

TEST(FrameRelay, RouteMessagesGoToBothPanesUnchangedAndTheRestToTheExplorerAlone) {
  CRecordingPane project, explorer(42);
  // The explorer is built to answer 42, yet the result is 1: for a message that goes to both panes
  // the explorer's answer is not passed on.
  EXPECT_EQ(RelayToPanes(Message(WM_ROUTE_DELETED, 12, -31), &project, &explorer), 1);
  ASSERT_EQ(project.received.size(), 1u);
  ASSERT_EQ(explorer.received.size(), 1u);
  EXPECT_EQ(project.received[0].extra, -31);  // the caller's extra value, unchanged
  EXPECT_EQ(explorer.received[0].extra, -31);
  EXPECT_EQ(project.received[0].objectId, 12u);

  // The deleted message from above is still recorded, so the project pane's list below starts with
  // it and has four ids.
  for (uint32_t id : {WM_ROUTE_ADDED, WM_ROUTE_TEXT, WM_ROUTE_CHANGED}) RelayToPanes(Message(id), &project, &explorer);
  EXPECT_EQ(project.Ids(), (std::vector<uint32_t>{WM_ROUTE_DELETED, WM_ROUTE_ADDED, WM_ROUTE_TEXT, WM_ROUTE_CHANGED}));

  // Emptied so that the checks below count only the messages meant for the explorer alone.
  project.received.clear();
  explorer.received.clear();
  for (uint32_t id : {0x516u, 0x529u, 0x52Du, 0x531u, 0x532u, 0x534u}) {
    // With a single receiver its own answer comes back, here 42. A null explorer gives 0, and the
    // project pane does not step in for it.
    EXPECT_EQ(RelayToPanes(Message(id), &project, &explorer), 42) << std::hex << id;
    EXPECT_EQ(RelayToPanes(Message(id), &project, nullptr), 0) << std::hex << id;
  }
  EXPECT_TRUE(project.received.empty());
  // Six ids were sent twice, but the calls with a null explorer record nothing, which leaves one
  // message for each id.
  EXPECT_EQ(explorer.received.size(), 6u);

  // Messages the frame has no handler for reach nobody.
  explorer.received.clear();
  // A result of 0 instead of 42 shows that the explorer was not even asked.
  for (uint32_t id : {0x50Bu, 0x50Cu, 0x50Eu, 0x50Fu, 0x510u, 0x514u, 0x52Au, 0x52Bu, 0x52Cu, 0x533u}) {
    EXPECT_EQ(RelayToPanes(Message(id), &project, &explorer), 0) << std::hex << id;
  }
  EXPECT_TRUE(project.received.empty());
  EXPECT_TRUE(explorer.received.empty());
}

// Runs the frame's handler against fakes. The parts hold plain pointers to the fixture's members,
// and the title callback writes into a member that the tests read. The auto-save part is not set
// here; the test that needs it supplies its own.
class FrameMessages : public ::testing::Test {
 protected:
  void SetUp() override {
    parts.tree = &tree;
    parts.treeController = &controller;
    parts.messagePane = &lines;
    parts.projectPane = &projectPane;
    parts.explorer = &explorer;
    parts.propertyPane = &property;
    parts.setTitle = [this](const std::wstring& t) { title = t; };
  }
  // Passes the parts afresh on each call, so a test may replace or clear one between two messages.
  intptr_t Handle(const CShellMessage& m) { return HandleFrameMessage(m, parts, &document); }

  dw::test::CEnglishScope english;
  CObjectManager store;
  // The document refers to the store, as the controller below refers to the tree, so each must be
  // declared after the object it uses.
  CFakeDocument document{store};
  CProjectTreeModel tree;
  CProjectTreeController controller{tree};
  CFakeLineList lines;
  CRecordingPane projectPane, explorer;
  CRecordingPropertyPane property;
  FrameMessageParts parts;
  std::wstring title;
};

TEST_F(FrameMessages, PropertyRequestStoresTheSelectionAndShowsThePane) {
  CShellMessage request = Message(WM_PROPERTY_REQUEST, 31);
  // A kind of -1 is not filtered out: it must arrive in the property pane as it was sent.
  request.kind = -1;
  request.parentId = 4;
  EXPECT_EQ(Handle(request), 0);
  EXPECT_EQ(property.kind, -1);
  EXPECT_EQ(property.objectId, 31u);
  EXPECT_EQ(property.parentId, 4u);
  EXPECT_EQ(property.calls, (std::vector<std::string>{"select", "refresh", "show+activate"}));

  property.calls.clear();
  // Without a grid window the refresh is left out, but the selection is still stored and the pane
  // still shown.
  property.gridWindow = false;
  Handle(request);
  EXPECT_EQ(property.calls, (std::vector<std::string>{"select", "show+activate"}));

  parts.propertyPane = nullptr;  // not created yet: nothing to do
  EXPECT_EQ(Handle(request), 0);
}

// One running session: each step relies on the tree, current web and title left by the step
// before, so the order of the messages matters.
TEST_F(FrameMessages, ProjectAndWebMessagesKeepTheTreeAndTitle) {
  CProject project(1);
  project.WriteSubAttribute(L"prjname", L"Town");
  // The webs differ in their second argument, 3 and -1; the tree is later expected to show image 5
  // for the first and image 1 for the second.
  CWeb north(2, 3), south(3, -1);
  north.WriteSubAttribute(L"webname", L"North");
  south.WriteSubAttribute(L"webname", L"South");
  CShellMessage added = Message(WM_PROJECT_ADDED, 1);
  added.record = &project;
  EXPECT_EQ(Handle(added), 1);
  EXPECT_EQ(tree.RootText(), L"Town");
  EXPECT_EQ(title, L"Town - DRAIN WRIGHT");

  CShellMessage web = Message(WM_WEB_ADDED, 2);
  web.record = &north;
  // Adding a web returns 0, unlike adding a project. It also expands the root, makes the new web
  // current in both tree and document, and puts its name in brackets in the title.
  EXPECT_EQ(Handle(web), 0);
  EXPECT_TRUE(tree.IsRootExpanded());
  EXPECT_EQ(tree.Current(), TreeItemRef::Web(2));
  EXPECT_EQ(document.currentWeb, 2);
  EXPECT_EQ(title, L"Town (North) - DRAIN WRIGHT");
  web.objectId = 3;
  web.record = &south;
  Handle(web);
  ASSERT_EQ(tree.Webs().size(), 2u);
  EXPECT_EQ(tree.Webs()[0].image, 5);
  EXPECT_EQ(tree.Webs()[1].image, 1);

  CShellMessage renamed = Message(WM_WEB_TEXT, 3);
  renamed.text = L"South 2";
  // Web 3 was added last and is therefore current, which is why its new name shows up in the title
  // at once.
  EXPECT_EQ(Handle(renamed), 1);
  EXPECT_EQ(title, L"Town (South 2) - DRAIN WRIGHT");
  CShellMessage project2 = Message(WM_PROJECT_TEXT, 1);
  project2.text = L"City";
  Handle(project2);
  EXPECT_EQ(title, L"City (South 2) - DRAIN WRIGHT");

  // An unknown id falls back to the root instead of keeping the old selection, so the title loses
  // its bracketed web name.
  EXPECT_EQ(Handle(Message(WM_SELECT_TREE_ITEM, 999)), 1);  // no such web: the root
  EXPECT_TRUE(tree.Current().IsRoot());
  EXPECT_EQ(title, L"City - DRAIN WRIGHT");

  CShellMessage explorerPick = Message(WM_EXPLORER_SELECTION, 2);
  explorerPick.kind = 4;
  // Kind 4 with a valid web id is not enough; the selection moves only once the flag below is set
  // as well.
  EXPECT_EQ(Handle(explorerPick), 0);  // the item carries no handle and param
  explorerPick.itemHasHandleAndParam = true;
  EXPECT_EQ(Handle(explorerPick), 1);
  EXPECT_EQ(tree.Current(), TreeItemRef::Web(2));
  explorerPick.kind = 3;  // a route: not the tree's
  EXPECT_EQ(Handle(explorerPick), 0);

  EXPECT_EQ(Handle(Message(WM_WEB_DELETED, 2)), 1);
  EXPECT_EQ(tree.Webs().size(), 1u);
  EXPECT_EQ(Handle(Message(WM_PROJECT_CLOSED)), 1);
  EXPECT_FALSE(tree.HasRoot());
  EXPECT_EQ(tree.ItemCount(), 0u);
  // The messages that add, rename, delete or close are also passed on to the explorer, in the
  // order sent. The two selection messages are missing from the list because the frame deals with
  // them itself.
  EXPECT_EQ(explorer.Ids(), (std::vector<uint32_t>{WM_PROJECT_ADDED, WM_WEB_ADDED, WM_WEB_ADDED, WM_WEB_TEXT,
                                                   WM_PROJECT_TEXT, WM_WEB_DELETED, WM_PROJECT_CLOSED}));
  EXPECT_TRUE(projectPane.received.empty());
}

TEST_F(FrameMessages, MessagePaneTextsAndAutoSaveCompletion) {
  CShellMessage text = Message(WM_OUTPUT_TEXT);
  text.text = L"checked";
  Handle(text);
  CShellMessage resource = Message(WM_OUTPUT_RESOURCE);
  resource.stringId = 2828;
  Handle(resource);
  EXPECT_EQ(lines.lines, (std::vector<std::wstring>{L"checked", L"Manhole"}));
  // An id that several libraries use is read from the library the sender names.
  for (const auto& [module, id] :
       {std::pair{GetDwrecordsModuleHandle(), 2059u}, std::pair{GetDwxsectModuleHandle(), 4001u}}) {
    CShellMessage named = Message(WM_OUTPUT_RESOURCE);
    named.stringId = id;
    named.stringModule = module;
    Handle(named);
    EXPECT_EQ(lines.lines.back(), dw::LoadResString(module, id));
  }
  // Entries 0 and 1 are the two lines from above, so entry 2 is the first text read from a named
  // library.
  EXPECT_EQ(lines.lines[2], L"Underground facility(Channel) leader");
  Handle(Message(WM_OUTPUT_CLEAR));
  EXPECT_TRUE(lines.lines.empty());

  CHxSettings settings;
  settings.m_strAutoSaveFileName = L"/tmp/auto.hxp";
  // Records each requested interval instead of running a real timer.
  struct : IAutoSaveTimerPort {
    std::vector<int32_t> starts;
    void Start(int32_t ms) override { starts.push_back(ms); }
    void Stop() override {}
  } timer;
  CAutoSaveTimer autoSave(settings, timer);
  parts.autoSave = &autoSave;
  document.autoSaveState = 1;
  EXPECT_EQ(Handle(Message(WM_AUTOSAVE_DONE)), 1);
  EXPECT_EQ(lines.lines, (std::vector<std::wstring>{L"/tmp/auto.hxp automatically saved."}));
  EXPECT_EQ(document.autoSaveState, 0);
  // Only the file name was set, so the interval is the settings' default of 15 minutes, 900000 ms.
  // Handling the completion message resets the document's state from 1 to 0 and starts the timer
  // again for the next save.
  EXPECT_EQ(timer.starts, (std::vector<int32_t>{15 * 60000}));
}

}  // namespace
