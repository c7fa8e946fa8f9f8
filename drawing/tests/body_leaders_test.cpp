// Manhole leaders collected from the layout rows, their registration in the page's list, and
// their layout and drawing.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "base/files/path_text.h"
#include "base/geometry/zud_text.h"
#include "base/text/format.h"
#include "body_test_support.h"
#include "drawing/entities/ent_line.h"
#include "drawing/entities/ent_text.h"

using namespace dw::drawing::test;

namespace {

// Fixture for the collecting tests. It adds a group with a single one-span row to the shared page
// data, so that a test can bind either that group or one it creates, run the collection and read
// the leaders back from the page as plain strings. LeaderDrawing reuses the same data further
// down.
class BodyLeaders : public BodyPageTest {
 protected:
  // Id of the group made in SetUp; zero until then.
  int32_t oneSpanGroup = 0;

  void SetUp() override {
    AddFigures(store, w.web, {{L"dfphfig", L"2"}});
    // A group whose only row holds the trunk's last span, from x 40.
    oneSpanGroup = dw::ObjectIdOf(*store.CreateProfilearang({CKeyValue(L"parangname", L"ONE")}));
    // The same span id serves as start and end, so the row covers exactly one span and two
    // manholes. Its positions agree with each other: start 40 plus drawn length 60 gives end 100.
    const std::wstring last = std::to_wstring(w.trunkSpans.back());
    store.CreateProfilelayout(oneSpanGroup, {CKeyValue(L"order", L"1"), CKeyValue(L"ploutpage", L"1"),
                                             CKeyValue(L"ploutstspid", last), CKeyValue(L"ploutendspid", last),
                                             CKeyValue(L"ploutdir", L"0"), CKeyValue(L"ploutsteps", L"0"),
                                             CKeyValue(L"ploutstpos", L"40"), CKeyValue(L"ploutdrawleng", L"60"),
                                             CKeyValue(L"ploutendpos", L"100"), CKeyValue(L"ploutdlhi", L"5")});
    // The doubled backslash puts the two characters backslash and n into the template, not a real
    // line break. The collection splits there, giving one text group per template line.
    SetFormat(L"mlnewmholetx", L"MH[M:SPORDER]\\nGL");
  }
  // Binds the page to the group before collecting and hands back the collection's own result,
  // which is 1 on success. The leaders themselves stay in the page's list.
  int Collect(int32_t group) {
    Bind(group);
    return page.SetMholeLeader();
  }
  // Joins the text pieces of each group into one string and keeps the stored order of the groups.
  // A leader without texts gives an empty vector, not a vector holding an empty string.
  static std::vector<std::wstring> Groups(const CProfileMholeLeader& leader) {
    std::vector<std::wstring> out;
    for (const auto& group : leader.GetLederTextList2()) {
      std::wstring line;
      for (const ZUDText& t : *group) line += t.GetText();
      out.push_back(line);
    }
    return out;
  }
};

TEST_F(BodyLeaders, OneSpanRowGetsTwoLeadersTheDownstreamOneFromTheDatumLine) {
  // Both end manholes need a nonzero code here, because manholes with code zero get no texts by
  // default.
  for (auto* node : {store.GetNodeObjectOriginal(static_cast<int32_t>(store.GetSpanObjectOriginal(w.trunkSpans.back())->GetUpperNodeId())),
                     store.GetNodeObjectOriginal(static_cast<int32_t>(store.GetSpanObjectOriginal(w.trunkSpans.back())->GetLowerNodeId()))})
    node->WriteSubAttribute(L"manholecode", L"1");
  ASSERT_EQ(1, Collect(oneSpanGroup));
  ASSERT_EQ(2, page.GetMholeLeaderSize());
  // Decreasing base x: the downstream manhole (x 100) first.
  const CProfileMholeLeader& down = *page.GetMholeLeader(0);
  const CProfileMholeLeader& up = *page.GetMholeLeader(1);
  EXPECT_DOUBLE_EQ(100, down.GetBasePosX());
  EXPECT_EQ(CProfileEntPos(100, kBodyFirstDatum), down.GetStPos()) << "the first tier's datum line";
  // The upper manhole's start height is its ground above the row's datum of 5, at 10 mm per metre.
  // A ground of 13, for example, would lie (13 - 5) * 10 = 80 mm above the datum line.
  const double gl = store.GetSpanObjectOriginal(w.trunkSpans.back())->GetSubAttributeDouble(L"newgl", 0);
  EXPECT_NEAR(kBodyFirstDatum + (gl - 5) * 10, up.GetStPos().GetY(), 1e-9);
  // A two-line template gives two groups, the first line last.
  EXPECT_EQ((std::vector<std::wstring>{L"GL", L"MH6"}), Groups(up));
  EXPECT_EQ(Groups(up).size(), Groups(down).size());
  EXPECT_EQ(down.GetBasePosY(), up.GetBasePosY()) << "base mode 0: one height";
}

TEST_F(BodyLeaders, EachManholesInvertTextIsItsOwnInvert) {
  // Every span drops 0.15 into the next: a manhole's own invert (the pipe leaving it, or at the
  // line's end the pipe arriving) differs from the inverts of the pipes' other ends.
  const size_t n = w.trunkSpans.size();
  // The row built below starts at index n - 3, which would wrap round in unsigned arithmetic with
  // fewer than three spans.
  ASSERT_GE(n, 3u);
  // Expected text by node id. The lookup with at() further down throws for a node that is not on
  // the trunk.
  std::map<int32_t, std::wstring> own;
  for (size_t i = 0; i < n; ++i) {
    CSpan* span = store.GetSpanObjectOriginal(w.trunkSpans[i]);
    // Span 0 runs from 12.40 to 12.05 and span 1 starts at 11.90, so the manhole between them must
    // show 11.90. Showing 12.05 would mean the arriving pipe was read.
    const double upper = 12.40 - 0.5 * static_cast<double>(i);
    span->WriteSubAttribute(L"uppercentinv", dw::FormatW(L"%.2f", upper));
    span->WriteSubAttribute(L"lowercentinv", dw::FormatW(L"%.2f", upper - 0.35));
    own[static_cast<int32_t>(span->GetUpperNodeId())] = dw::FormatW(L"IL=%.2f", upper);
    // Only the line's last manhole has no pipe leaving it, so it alone takes the lower invert of
    // the span arriving there.
    if (i + 1 == n) own[static_cast<int32_t>(span->GetLowerNodeId())] = dw::FormatW(L"IL=%.2f", upper - 0.35);
    for (auto id : {span->GetUpperNodeId(), span->GetLowerNodeId()})
      store.GetNodeObjectOriginal(static_cast<int32_t>(id))->WriteSubAttribute(L"manholecode", L"1");
  }
  SetFormat(L"mlnewmholetx", L"IL=[M:UPPERINV]");
  // A row ending one span before the line's end (the span beyond closes it), and the row of
  // the line's last span alone.
  const int32_t twoGroup = dw::ObjectIdOf(*store.CreateProfilearang({CKeyValue(L"parangname", L"TWO")}));
  store.CreateProfilelayout(twoGroup, {CKeyValue(L"order", L"1"), CKeyValue(L"ploutpage", L"1"),
                                       CKeyValue(L"ploutstspid", std::to_wstring(w.trunkSpans[n - 3])),
                                       CKeyValue(L"ploutendspid", std::to_wstring(w.trunkSpans[n - 2])),
                                       CKeyValue(L"ploutdir", L"0"), CKeyValue(L"ploutsteps", L"0"),
                                       CKeyValue(L"ploutstpos", L"40"), CKeyValue(L"ploutendpos", L"160"),
                                       CKeyValue(L"ploutdlhi", L"5")});
  // The upper manhole of the last span ends the first row and starts the second. It must show the
  // same invert in both.
  for (const int32_t group : {twoGroup, oneSpanGroup}) {
    ASSERT_EQ(1, Collect(group));
    // Without this lower bound the loop would pass on an empty list.
    ASSERT_GE(page.GetMholeLeaderSize(), 2);
    for (int i = 0; i < page.GetMholeLeaderSize(); ++i) {
      const CProfileMholeLeader& leader = *page.GetMholeLeader(i);
      const auto node = static_cast<int32_t>(leader.GetParentId());
      EXPECT_EQ((std::vector<std::wstring>{own.at(node)}), Groups(leader)) << "node " << node << " of group " << group;
    }
  }
}

TEST_F(BodyLeaders, CodeZeroAndVacuumManholesGetNoManholeTexts) {
  ClearManholeCodes(store, w.web);
  ASSERT_EQ(1, Collect(oneSpanGroup));
  for (int i = 0; i < page.GetMholeLeaderSize(); ++i) EXPECT_TRUE(Groups(*page.GetMholeLeader(i)).empty());
  // With the switch on, manholes of code zero get both template lines again.
  SetFormat(L"drawcodezeromholeleader", L"1");
  ASSERT_EQ(1, Collect(oneSpanGroup));
  EXPECT_EQ(2u, Groups(*page.GetMholeLeader(1)).size());
  // Disposal type 4 takes the texts away although the switch is still 1, so it outranks that
  // setting. Both leaders stay in the list, only without texts.
  store.GetWebObjectOriginal(w.web)->SetDisposalType(4);
  ASSERT_EQ(1, Collect(oneSpanGroup));
  ASSERT_EQ(2, page.GetMholeLeaderSize());
  for (int i = 0; i < page.GetMholeLeaderSize(); ++i) EXPECT_TRUE(Groups(*page.GetMholeLeader(i)).empty());
}

TEST_F(BodyLeaders, RegistrationKeepsDecreasingXAndAlignsBasesOfOneStepAndClass) {
  ASSERT_EQ(1, Collect(oneSpanGroup));
  // Empties the page of what the collection left, so that the indexes below count only the leaders
  // added by hand.
  page.RemoveAllEnt();
  while (page.GetMholeLeaderSize() > 0) page.RemoveProfileMholeLeader(page.GetMholeLeader(0));
  // Sets the type before registering, because the alignment of the bases goes by class. The
  // pointer stays in use after the hand-over, since later registrations may still move the
  // leader's base.
  auto add = [&](double x, double y, int step, CProfileMholeLeader::LEADER_TYPE type) {
    auto* leader = new CProfileMholeLeader(CProfileEntPos(x, y), step, 0);
    leader->SetLeaderType(type);
    page.SetProfileMholeLeader(leader);
    return leader;
  };
  auto* a = add(50, 10, 0, CProfileMholeLeader::LEADER_NEWMHOLE);
  // New and old manholes count as one class, so this leader and the first one share a base height.
  auto* b = add(80, 30, 0, CProfileMholeLeader::LEADER_OLDMHOLE);
  auto* c = add(50, 70, 1, CProfileMholeLeader::LEADER_NEWMHOLE);
  auto* d = add(60, 90, 0, CProfileMholeLeader::LEADER_GLCHANGE);
  // Registered with x 50, 80, 50 and 60, the leaders stand in the list as 80, 60, 50 and 50.
  EXPECT_EQ(b, page.GetMholeLeader(0));
  EXPECT_EQ(d, page.GetMholeLeader(1));
  EXPECT_EQ(a, page.GetMholeLeader(2)) << "after the equal x of the other step";
  EXPECT_EQ(c, page.GetMholeLeader(3));
  // The first leader came in at 10 and was moved when the second arrived at 30: registering also
  // changes leaders already in the list.
  EXPECT_DOUBLE_EQ(30, a->GetBasePosY());
  EXPECT_DOUBLE_EQ(70, c->GetBasePosY()) << "another step";
  EXPECT_DOUBLE_EQ(90, d->GetBasePosY()) << "another class";

  SetFormat(L"mleadbase", L"2");
  page.ReleaseBuildState();
  ASSERT_EQ(1, page.SetDrawForm());
  // Has the same step and class as the leaders at 30, so under the earlier base mode its 5 would
  // not have stayed.
  auto* e = add(40, 5, 0, CProfileMholeLeader::LEADER_NEWMHOLE);
  EXPECT_DOUBLE_EQ(5, e->GetBasePosY()) << "each keeps its own";
}

TEST_F(BodyLeaders, SpanInvertOrderKeepsTheFirstOfEqualInverts) {
  std::vector<int32_t> spans = w.trunkSpans;
  // The second and third values differ by only 0.000001 and count as equal. A strict comparison
  // would put the third span first in the decreasing order.
  const double inverts[] = {3.0, 5.0, 5.000001, 4.0};
  dw::IdList list;
  for (int i = 0; i < 4; ++i) {
    // Six decimals are needed to store the tiny difference; with two, both inverts would be
    // written as 5.00.
    store.GetSpanObjectOriginal(spans[static_cast<size_t>(i)])->WriteSubAttribute(L"lowercentinv", dw::FormatW(L"%.6f", inverts[i]));
    list.push_back(spans[static_cast<size_t>(i)]);
  }
  dw::IdList sorted;
  // Moves the ids over to the sorted list, so the caller's input list is empty afterwards.
  CProfileDrawPage::GetSpanInvList(store, list, sorted);
  EXPECT_EQ((dw::IdList{spans[1], spans[2], spans[3], spans[0]}), sorted);
  EXPECT_TRUE(list.empty());
}

// Fixture for the drawing tests. It adds the fonts and switches for drawing to the collecting
// fixture's data, and registers leaders with given texts, so the results don't depend on the
// templates.
class LeaderDrawing : public BodyLeaders {
 protected:
  void SetUp() override {
    // Must be called explicitly, since this override replaces the base fixture's version.
    BodyLeaders::SetUp();
    for (const wchar_t* type : {L"8", L"9"})
      AddFont(store, {{L"dfttype", type}, {L"dftname", L"IPAGothic"}, {L"dftsize", L"2.5"}, {L"dftlgap", L"3.5"},
                      {L"dftjisscl", L"1"}});
    for (const wchar_t* key : {L"mleaddraw", L"mleadtext", L"ileaddraw", L"ileadtext"}) SetFormat(key, L"1");
    SetFormat(L"mleadmar", L"1");
  }
  // The base lies at (x, y) and the line starts at (x, 100). Each string becomes a group of its
  // own with one text, in the order given.
  CProfileMholeLeader* Add(double x, double y, CProfileMholeLeader::LEADER_TYPE type,
                           std::vector<std::wstring> groups) {
    auto* leader = new CProfileMholeLeader(CProfileEntPos(x, y), 0, 0);
    leader->SetLeaderType(type);
    leader->SetStPos(CProfileEntPos(x, 100));
    for (const std::wstring& text : groups) {
      auto list = std::make_unique<std::list<ZUDText>>();
      ZUDText t;
      t.SetText(text);
      list->push_back(t);
      leader->AddOutTextList2(std::move(list));
    }
    page.SetProfileMholeLeader(leader);
    return leader;
  }
};

TEST_F(LeaderDrawing, AngleAndLeaderTypeChooseTheStackingRule) {
  // Side by side the line ends next to the group drawn first, at the base; stacked it ends at
  // the anchor of the top group, above the base.
  struct Case {
    const wchar_t *angle, *type;
    // At 45 degrees the type decides: 0 stacks, 1 sets side by side. At 90 type 0 is already side
    // by side, and at 0 type 1 still stacks.
    bool sideBySide;
  } cases[] = {{L"90", L"0", true}, {L"45", L"0", false}, {L"45", L"1", true}, {L"0", L"1", false}};
  for (const Case& c : cases) {
    SetFormat(L"mleadslant", c.angle);
    SetFormat(L"mleadtype", c.type);
    Bind(w.group);
    while (page.GetMholeLeaderSize() > 0) page.RemoveProfileMholeLeader(page.GetMholeLeader(0));
    CProfileMholeLeader* leader = Add(100, 150, CProfileMholeLeader::LEADER_NEWMHOLE, {L"B", L"A"});
    ASSERT_EQ(1, page.DrawMholeLeader());
    if (c.sideBySide) {
      EXPECT_EQ(leader->GetBasePos(), leader->GetEndPos()) << c.angle << "/" << c.type;
    } else {
      EXPECT_GT(leader->GetEndPos().GetY(), leader->GetBasePosY() + 1) << c.angle << "/" << c.type;
    }
    // Each group gives one text entity under either rule; a higher count would mean entities left
    // from the previous round.
    int texts = 0;
    for (int i = 0; i < page.GetEntSize(); ++i) texts += dynamic_cast<const CProfileEntText*>(page.GetEntDat(i)) != nullptr;
    EXPECT_EQ(2, texts);
  }
}

TEST_F(LeaderDrawing, LeftBlockIsRaisedClearUnlessTheRightOneDrawsNoTexts) {
  SetFormat(L"mleadslant", L"0");
  SetFormat(L"ileadslant", L"0");
  SetFormat(L"ileadbase", L"1");
  Bind(w.group);
  // The two leaders differ in class, so registration does not align their bases and any rise comes
  // from the drawing.
  CProfileMholeLeader* right = Add(100, 150, CProfileMholeLeader::LEADER_GLCHANGE, {L"RIGHT TEXT"});
  CProfileMholeLeader* left = Add(99, 150, CProfileMholeLeader::LEADER_NEWMHOLE, {L"LEFT"});
  ASSERT_EQ(1, page.DrawMholeLeader());
  EXPECT_DOUBLE_EQ(150, right->GetBasePosY());
  EXPECT_DOUBLE_EQ(right->GetVtop(), left->GetBasePosY()) << "raised exactly to the block's top";

  // Text pen 0 for the change-point leader: an empty block that the rule passes over.
  dw::IdList ids;
  store.GetDrawpendatIdList(ids);
  for (int32_t id : ids)
    if (store.GetDrawpendatObjectOriginal(id)->GetSubAttributeInt(L"dpdtype", 0) == 42)
      store.GetDrawpendatObjectOriginal(id)->WriteSubAttribute(L"dpdpen", L"0");
  Bind(w.group);
  while (page.GetMholeLeaderSize() > 0) page.RemoveProfileMholeLeader(page.GetMholeLeader(0));
  right = Add(100, 150, CProfileMholeLeader::LEADER_GLCHANGE, {L"RIGHT TEXT"});
  left = Add(99, 150, CProfileMholeLeader::LEADER_NEWMHOLE, {L"LEFT"});
  ASSERT_EQ(1, page.DrawMholeLeader());
  // An empty block reports zero for its tops, not its base height, so the left leader finds
  // nothing to clear and stays at 150.
  EXPECT_DOUBLE_EQ(0, right->GetVtop());
  EXPECT_DOUBLE_EQ(0, right->GetHtop());
  EXPECT_EQ(right->GetBasePos(), right->GetEndPos()) << "its line runs from the start to the base";
  EXPECT_DOUBLE_EQ(150, left->GetBasePosY());
}

TEST_F(LeaderDrawing, FramedRouteNumbersAndDividedManholeNumbersAreDrawnAsFigures) {
  SetFormat(L"mleadslant", L"0");
  SetFormat(L"mleadrtype", L"2");  // rectangle
  SetFormat(L"mleadrwid", L"10");
  SetFormat(L"mleadrhi", L"8");
  SetFormat(L"mleadrfracex", L"2");  // at the first "-", dropped
  SetFormat(L"mnumfrac", L"2");
  Bind(w.group);
  // Route class 1 (a branch), attribute 0 (planned): the planned frame pen, type 10.
  Add(100, 150, CProfileMholeLeader::LEADER_NEWMHOLE, {L"[M:ROUTENUM]1012-3", L"[M:MHOLENO]7-2"});
  // In "1012-3" the first two digits are class and attribute, leaving "12-3", which splits into 12
  // and 3. "7-2" splits into 7 and 2 under mnumfrac.
  ASSERT_EQ(1, page.DrawMholeLeader());
  // The streamed front() is evaluated only when the check fails, so it never runs on an empty
  // list.
  EXPECT_TRUE(pane.shownTexts.empty()) << pane.shownTexts.front();
  std::map<std::wstring, const CProfileEntText*> texts;
  int frames = 0, bars = 0;
  for (int i = 0; i < page.GetEntSize(); ++i) {
    if (auto* t = dynamic_cast<const CProfileEntText*>(page.GetEntDat(i))) texts[t->GetText()] = t;
    if (auto* r = dynamic_cast<const CProfileEntRectangle*>(page.GetEntDat(i))) frames += r->GetDpdtype() == 10;
    else if (auto* l = dynamic_cast<const CProfileEntLine*>(page.GetEntDat(i))) bars += l->GetDpdtype() == 15;
  }
  ASSERT_EQ(4u, texts.size()) << "12 over 3 in the frame, 7 over 2 as a fraction";
  EXPECT_EQ(1, frames);
  EXPECT_EQ(1, bars) << "the fraction bar in the text pen";
  // Both route-number lines centred on the frame, a pitch and a gap apart; the fraction's
  // upper part two pitches less a size above its lower part.
  EXPECT_NEAR(texts[L"12"]->GetInsPosX(), texts[L"3"]->GetInsPosX(), 1e-9);
  EXPECT_NEAR(3.5 + 1.0, texts[L"12"]->GetInsPosY() - texts[L"3"]->GetInsPosY(), 1e-9);
  // With a pitch of 3.5 and a size of 2.5 this is 7.0 - 2.5 = 4.5.
  EXPECT_NEAR(2 * 3.5 - 2.5, texts[L"7"]->GetInsPosY() - texts[L"2"]->GetInsPosY(), 1e-9);
  EXPECT_EQ(15, texts[L"7"]->GetDpdtype());

  // A section mark drawn as a figure needs the mark font (type 12): without it the page names
  // the missing font, message 193 ends that leader and the page still answers 1; with it the
  // figure stands in the block.
  CSection* section = store.GetSectionObjectOriginal(store.GetSectionId(L"FP"));
  section->WriteSubAttribute(L"sedrawfile", dw::TextFromPath(std::filesystem::path(DW_TEST_DATA) / "dxfread" / "r12_cp932.dxf"));
  section->WriteSubAttribute(L"sedrawmk", L"MK");
  SetFormat(L"bdsecwid1", L"1");
  SetFormat(L"bdsecwid2", L"3");
  dw::IdList fonts;
  store.GetDrawfontdatIdList(fonts);
  // The ids were copied out beforehand, so deleting fonts does not disturb the loop.
  for (int32_t id : fonts)
    if (store.GetDrawfontdatObjectOriginal(id)->GetSubAttributeInt(L"dfttype", 0) == 12) store.DeleteDrawfontdatObject(id);
  // Runs at once and returns the entity count without the figure. It uses EXPECT because ASSERT
  // cannot stand in a function that returns a value.
  const int before = [&] {
    Bind(w.group);
    Add(100, 150, CProfileMholeLeader::LEADER_NEWMHOLE, {L"[M:SECDISP]D600"});
    EXPECT_EQ(1, page.DrawMholeLeader());
    return page.GetEntSize();
  }();
  ASSERT_EQ(2u, pane.shownTexts.size());
  EXPECT_EQ(L"ERR(274):longitudinal font(#12): not defined. Check the font settings in the longitudinal format.",
            pane.shownTexts[0]);
  EXPECT_NE(std::wstring::npos, pane.shownTexts[1].find(L"[M:SECDISP]")) << pane.shownTexts[1];
  AddFont(store, {{L"dfttype", L"12"}, {L"dftname", L"IPAGothic"}, {L"dftsize", L"2.5"}, {L"dftlgap", L"3.5"}});
  Bind(w.group);
  Add(100, 150, CProfileMholeLeader::LEADER_NEWMHOLE, {L"[M:SECDISP]D600"});
  ASSERT_EQ(1, page.DrawMholeLeader());
  // The messages are not cleared between the two drawings, so an unchanged count of two means the
  // second one reported nothing.
  EXPECT_EQ(2u, pane.shownTexts.size()) << "nothing more to say";
  EXPECT_GT(page.GetEntSize(), before + 1) << "the figure's entities, the mark text and the underline";
}

}  // namespace
