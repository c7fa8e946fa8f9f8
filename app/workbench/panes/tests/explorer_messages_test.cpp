// The explorer's answers to relayed messages, its commands and its tooltips.
#include <string>

#include "app/document/doc_files.h"
#include "app/workbench/panes/tests/explorer_fixture.h"
#include "records/base/file_profile.h"

namespace dw::panes::test {
namespace {

class ExplorerMessagesTest : public ExplorerTest {
 protected:
  shell::CShellMessage Message(uint32_t id, uint32_t objectId) {
    shell::CShellMessage message(id);
    message.objectId = objectId;
    return message;
  }
};

TEST_F(ExplorerMessagesTest, SelectionFromElsewhereFollowsOnlyWithLinking) {
  const int32_t web = Net().Web(L"W");
  const int32_t route = Net().Route(web, L"R", {1.0});
  Rebuild(0);
  shell::CShellMessage select = Message(shell::WM_OBJECT_SELECTED, static_cast<uint32_t>(route));
  select.sender = &m_host;
  EXPECT_EQ(m_explorer.OnShellMessage(select), 1);
  EXPECT_EQ(m_control.GetSelectedItem(), Item(route));
  select.objectId = 0;
  select.sender = m_explorer.Handle();  // the explorer's own selection comes back: ignored
  EXPECT_EQ(m_explorer.OnShellMessage(select), 0);
  EXPECT_EQ(m_control.GetSelectedItem(), Item(route));
  m_explorer.m_bLinkView = false;
  select.sender = &m_host;
  EXPECT_EQ(m_explorer.OnShellMessage(select), 0);
  EXPECT_EQ(m_control.GetSelectedItem(), Item(route));
  m_explorer.m_bLinkView = true;
  m_explorer.OnShellMessage(select);  // id 0 with linking on clears the selection
  EXPECT_EQ(m_control.GetSelectedItem(), kNoItem);
}

TEST_F(ExplorerMessagesTest, ASharedNodeIsRelabelledUnderBothSpans) {
  const int32_t web = Net().Web(L"W");
  const int32_t main = Net().Route(web, L"M", {1.0, 2.0});
  const int32_t branch = Net().Route(web, L"B", {3.0}, main);  // ends at main's top node
  Rebuild(0);
  const int32_t shared = static_cast<int32_t>(SpanRecord(Net().Spans(main)[0])->GetUpperNodeId());
  Store().GetNodeObjectOriginal(shared)->WriteSubAttribute(L"mholeno", L"MH-7");
  EXPECT_EQ(m_explorer.OnShellMessage(Message(shell::WM_NODE_TEXT, static_cast<uint32_t>(shared))), 1);
  EXPECT_EQ(Children(Item(Net().Spans(main)[0]))[0], L"MH-7");
  EXPECT_EQ(Children(Item(Net().Spans(branch)[0]))[1], L"MH-7");
  Store().GetNodeObjectOriginal(shared)->DeleteSubAttribute(L"mholeno");
  m_explorer.OnShellMessage(Message(shell::WM_NODE_TEXT, static_cast<uint32_t>(shared)));
  EXPECT_EQ(Children(Item(Net().Spans(main)[0]))[0], L"Upstream manhohe");
  EXPECT_EQ(Children(Item(Net().Spans(branch)[0]))[1], L"Downstream manhohe");
}

TEST_F(ExplorerMessagesTest, OpenViewByKindAndTheFlowEndManhole) {
  const int32_t web = Net().Web(L"W");
  const int32_t route = Net().Route(web, L"R", {1.0});
  Rebuild(0);
  const TreeItem span = Item(Net().Spans(route)[0]);
  m_control.SelectItem(span);
  m_explorer.OnOpenView();
  m_explorer.m_nSpanViewKind = 1;
  m_explorer.OnOpenView();
  EXPECT_EQ(m_host.sent, (std::vector<int32_t>{32796, 32841}));
  EXPECT_EQ(std::get<1>(m_host.rows.back()), web);
  m_control.SelectItem(m_control.GetNextSiblingItem(m_control.GetChildItem(span)));  // the flow end
  m_explorer.OnOpenView();
  EXPECT_EQ(m_host.posted, std::vector<int32_t>{32848});
  EXPECT_EQ(m_host.rows.size(), 2u);  // no row is selected for it
}

TEST_F(ExplorerMessagesTest, FindWholeWordAndTheEndOfTheSearch) {
  const int32_t web = Net().Web(L"W");
  const int32_t r1 = Net().Route(web, L"Main 1", {1.0});
  const int32_t r2 = Net().Route(web, L"main", {1.0});
  Rebuild(3);  // routes and spans, nothing below the spans
  m_control.SelectItem(m_control.GetRootItem());
  EXPECT_TRUE(m_explorer.FindNext(L"MAIN", false, true));
  EXPECT_EQ(m_control.GetSelectedItem(), Item(r2));
  m_control.SelectItem(m_control.GetRootItem());
  EXPECT_TRUE(m_explorer.FindNext(L"main", true, false));
  EXPECT_EQ(m_control.GetSelectedItem(), Item(r2));
  m_control.SelectItem(m_control.GetRootItem());
  EXPECT_TRUE(m_explorer.FindNext(L"MAIN", false, false));
  EXPECT_EQ(m_control.GetSelectedItem(), Item(r1));
  // From the last visible item the search ends at once.
  const TreeItem last = Item(Net().Spans(r2)[0]);
  m_control.SelectItem(last);
  EXPECT_FALSE(m_explorer.FindNext(L"Main", false, false));
  EXPECT_EQ(m_host.messages, std::vector<std::wstring>{L"Searched to the end."});
  EXPECT_EQ(m_control.GetSelectedItem(), last);
}

TEST_F(ExplorerMessagesTest, DisplayModeIsStoredAndMarksTheDocumentModified) {
  Net().Route(Net().Web(L"W"), L"R", {1.0});
  m_doc->SetModifiedFlag(false);
  m_explorer.OnDisplayModeChanged(3);
  EXPECT_EQ(Store().GetProfileObject().GetSubAttribute(L"treedispmode"), L"3");
  EXPECT_TRUE(m_doc->IsModified());
  EXPECT_EQ(m_explorer.DisplayMode(), 3);
}

TEST_F(ExplorerMessagesTest, UpSwapsOrdersMarksModifiedAndTellsTheViews) {
  const int32_t web = Net().Web(L"W");
  const int32_t r1 = Net().Route(web, L"1", {1.0});
  const int32_t r2 = Net().Route(web, L"2", {1.0, 2.0});
  Rebuild(0);
  m_doc->SetModifiedFlag(false);
  m_control.SelectItem(Item(r1));
  EXPECT_FALSE(m_explorer.CanMoveUp());
  m_control.SelectItem(Item(r2));
  ASSERT_TRUE(m_explorer.CanMoveUp());
  m_explorer.OnUp();
  EXPECT_EQ(Children(Item(web)), (std::vector<std::wstring>{L"2", L"1"}));
  EXPECT_EQ(Children(Item(r2)).size(), 2u);  // the branch moved whole
  EXPECT_EQ(m_control.GetSelectedItem(), Item(r2));
  EXPECT_EQ(RouteRecord(r1)->GetSubAttribute(L"order"), L"2");
  EXPECT_EQ(RouteRecord(r2)->GetSubAttribute(L"order"), L"1");
  EXPECT_TRUE(m_doc->IsModified());
  EXPECT_EQ(m_host.hints, (std::vector<std::pair<uint32_t, int32_t>>{{0x10002, r2}, {0x10002, r1}}));
  // Moving a span turns span ordering on for good.
  SpanRecord(Net().Spans(r2)[0])->WriteSubAttribute(L"order", L"1");
  SpanRecord(Net().Spans(r2)[1])->WriteSubAttribute(L"order", L"2");
  m_control.SelectItem(Item(Net().Spans(r2)[1]));
  m_explorer.OnUp();
  EXPECT_TRUE(m_explorer.m_bSpansByOrder);
  EXPECT_TRUE(m_host.spansByOrderStored);
  Rebuild(0);
  EXPECT_EQ(m_control.GetChildItem(Item(r2)), Item(Net().Spans(r2)[1]));
}

TEST_F(ExplorerMessagesTest, SpanReplacedByCode12LeavesNoStaleItem) {
  const int32_t web = Net().Web(L"W");
  const int32_t route = Net().Route(web, L"R", {1.0, 2.0});
  Rebuild(0);
  const int32_t span = Net().Spans(route)[0];
  shell::CShellMessage changed = Message(shell::WM_SPAN_CHANGED, static_cast<uint32_t>(span));
  changed.changeCode = 12u << 24;
  EXPECT_EQ(m_explorer.OnShellMessage(changed), 1);
  EXPECT_EQ(Children(Item(route)).size(), 2u) << m_control.Dump();
  EXPECT_EQ(m_control.GetNextSiblingItem(Item(Net().Spans(route)[1])), Item(span));  // placed at the end
  // A deleted span keeps its item until the next rebuild.
  EXPECT_EQ(m_explorer.OnShellMessage(Message(shell::WM_SPAN_DELETED, static_cast<uint32_t>(span))), 0);
  EXPECT_NE(Item(span), kNoItem);
}

TEST_F(ExplorerMessagesTest, TooltipsCutAtTheLimitAndJoinRegionNames) {
  const int32_t web = Net().Web(L"W");
  Rebuild(0);
  CWeb* record = Store().GetWebObjectOriginal(web);
  record->WriteSubAttribute(L"areaname2", L"East");
  const std::wstring tip = m_explorer.TipText(Item(web));
  EXPECT_NE(tip.find(L"\r\nRegion name:East\r\n"), std::wstring::npos) << tip;
  EXPECT_NE(tip.find(L"\r\nSub region name:\r\n"), std::wstring::npos) << tip;
  record->WriteSubAttribute(L"areaname1", L"North");
  EXPECT_NE(m_explorer.TipText(Item(web)).find(L"Region name:North East"), std::wstring::npos);
  record->WriteSubAttribute(L"webname", std::wstring(600, L'x'));
  EXPECT_EQ(m_explorer.TipText(Item(web)).size(), 511u);
  // A stored code outside the list names nothing, and the tip still comes.
  record->WriteSubAttribute(L"wbareasetflg", L"99");
  EXPECT_NE(m_explorer.GetItemTipText(kKindWeb, static_cast<uint32_t>(web), Item(web)).find(L"Area distribution:\r\n"),
            std::wstring::npos);
  m_explorer.m_bShowTips = false;
  EXPECT_EQ(m_explorer.TipText(Item(web)), L"");
}

// The toolkit asks for the tip at every move of the pointer within an item; the project's tip
// counts every web's routes and spans. Moves within one item work its tip out once; another
// item, a message (the project may have changed) or the pointer leaving the tree work it out
// again, with what the store holds then.
TEST_F(ExplorerMessagesTest, MovesOverOneItemWorkItsTipOutOnce) {
  const int32_t web = Net().Web(L"W");
  const int32_t route = Net().Route(web, L"R", {1.0, 2.0});
  Rebuild(0);
  std::wstring tip;
  ASSERT_TRUE(m_explorer.HoverTip(Item(web), tip));
  EXPECT_NE(tip.find(L"\r\nNumber of spans:2"), std::wstring::npos) << tip;
  for (int32_t move = 0; move < 5; ++move) EXPECT_FALSE(m_explorer.HoverTip(Item(web), tip)) << "move " << move;
  EXPECT_EQ(m_explorer.HoverTipsComputed(), 1u);

  ASSERT_TRUE(m_explorer.HoverTip(Item(route), tip));
  EXPECT_FALSE(m_explorer.HoverTip(Item(route), tip));
  ASSERT_TRUE(m_explorer.HoverTip(Item(web), tip));
  EXPECT_EQ(m_explorer.HoverTipsComputed(), 3u);

  Net().Route(web, L"S", {3.0});
  m_explorer.OnShellMessage(Message(shell::WM_OBJECT_SELECTED, static_cast<uint32_t>(route)));
  ASSERT_TRUE(m_explorer.HoverTip(Item(web), tip));
  EXPECT_NE(tip.find(L"\r\nNumber of spans:3"), std::wstring::npos) << tip;
  EXPECT_FALSE(m_explorer.HoverTip(Item(web), tip));
  m_explorer.ForgetHover();
  EXPECT_TRUE(m_explorer.HoverTip(Item(web), tip));
  Rebuild(0);
  EXPECT_TRUE(m_explorer.HoverTip(Item(web), tip));
  EXPECT_EQ(m_explorer.HoverTipsComputed(), 6u);
}

// Tips are broken to the pane's width: at the last space that fits, inside a word or a run of
// Japanese text that has none, never a line that fits; line ends come out as line feeds.
TEST(ExplorerTipWrap, LinesBreakAtTheLastSpaceThatFitsElseInside) {
  const auto tenPerCharacter = [](const std::wstring& line) { return static_cast<int32_t>(line.size()) * 10; };
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L"", L""},
      {L"ab:1\r\ncd:2", L"ab:1\ncd:2"},  // each fits
      {L"aaa bbb ccc", L"aaa\nbbb\nccc"},
      {L"aa bb", L"aa bb"},                       // exactly the width
      {L"abcdefghijkl", L"abcde\nfghij\nkl"},     // no space: inside
      {L"あいうえおかきくけこさ", L"あいうえお\nかきくけこ\nさ"},
      {L"ab   cdefgh\r\nx", L"ab\ncdefg\nh\nx"},  // spaces at a break go
  };
  for (const auto& [text, wrapped] : cases) EXPECT_EQ(wrapped, WrapTipText(text, 50, tenPerCharacter)) << text;
}

}  // namespace
}  // namespace dw::panes::test

namespace dw::panes::test {
namespace {

// An outside reader of the saved project sees the moved routes' orders and the display mode.
TEST_F(ExplorerTest, UpAndDisplayModeReachTheSavedFile) {
  const int32_t web = Net().Web(L"W");
  Net().Route(web, L"R1", {1.0});
  const int32_t second = Net().Route(web, L"R2", {2.0});
  Rebuild(0);
  m_control.SelectItem(Item(second));
  m_explorer.OnUp();
  m_explorer.OnDisplayModeChanged(2);
  ASSERT_TRUE(m_doc->IsModified());
  namespace fs = std::filesystem;
  const fs::path file = dw::test::FreshFolder(fs::path(DW_TEST_OUT) / "explorer_save") / "moved.hxx";
  ASSERT_TRUE(m_doc->Files().SaveProjectFile(TextFromPath(file), false));
  using doc::test::XmllintXpath;
  EXPECT_EQ(XmllintXpath(file, "string(//route[routenum/@contents=\"R1\"]/order/@contents)"), "2\n");
  EXPECT_EQ(XmllintXpath(file, "string(//route[routenum/@contents=\"R2\"]/order/@contents)"), "1\n");
  EXPECT_EQ(XmllintXpath(file, "string(//treedispmode/@contents)"), "2\n");
}

}  // namespace
}  // namespace dw::panes::test
