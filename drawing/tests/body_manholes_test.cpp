// The manholes of a page: lines per node, code-zero rules, end, join and datum-change marks, and
// the scaled manholes.
#include <gtest/gtest.h>

#include <algorithm>

#include "body_test_support.h"
#include "drawing/entities/ent_text.h"

using namespace dw::drawing::test;

namespace {

class BodyManholes : public BodyPageTest {
 protected:
  void SetUp() override {
    SetFormat(L"lvlmkgap1", L"30");
    SetFormat(L"lvlmkgap2", L"5");
    SetFormat(L"lvlmkgap3", L"5");
    SetFormat(L"lvlmkgap3draw", L"1");
    SetFormat(L"lvlmkby", L"0");
    SetFormat(L"lvlmkcng", L"0");
  }
  int Draw() {
    Bind(w.group);
    return page.DrawMhole();
  }
  // Manhole lines (pen kind 14, tagged with their node): x of each, in drawing order.
  std::vector<double> ManholeLines() const {
    std::vector<double> xs;
    for (int i = 0; i < page.GetEntSize(); ++i)
      if (auto* line = dynamic_cast<const CProfileEntLine*>(page.GetEntDat(i)))
        if (line->GetDpdtype() == 14 && line->GetParentId() != 0) xs.push_back(line->GetStPosX());
    return xs;
  }
  // The datum-level texts ("DL=...") with their x.
  std::vector<std::pair<double, std::wstring>> DlTexts() const {
    std::vector<std::pair<double, std::wstring>> out;
    for (int i = 0; i < page.GetEntSize(); ++i)
      if (auto* text = dynamic_cast<const CProfileEntText*>(page.GetEntDat(i)))
        if (text->GetText().rfind(L"DL=", 0) == 0) out.emplace_back(text->GetInsPosX(), text->GetText());
    return out;
  }
};

TEST_F(BodyManholes, EveryNodeGetsItsLineFromTheDatumToItsGround) {
  ASSERT_EQ(1, Draw());
  EXPECT_EQ((std::vector<double>{40, 100, 160, 220, 225, 285, 345, 405}), ManholeLines());
  // The first manhole of the trunk: from the first tier's datum line to its ground 14.2 over DL 10.
  for (int i = 0; i < page.GetEntSize(); ++i)
    if (auto* line = dynamic_cast<const CProfileEntLine*>(page.GetEntDat(i)); line && line->GetParentId() != 0) {
      EXPECT_EQ(CProfileEntPos(40, kBodyFirstDatum), line->GetStPos());
      EXPECT_NEAR(kBodyFirstDatum + 4.2 * 10, line->GetEndPos().GetY(), 1e-9);
      EXPECT_EQ(static_cast<uint32_t>(store.GetSpanObjectOriginal(w.trunkSpans[0])->GetUpperNodeId()), line->GetParentId());
      break;
    }
  // Pen number 0 of the manhole pen does not switch the lines off.
  SetPen(14, L"0");
  ASSERT_EQ(1, Draw());
  EXPECT_EQ(8u, ManholeLines().size());
}

TEST_F(BodyManholes, CodeZeroMiddleNodeLosesItsLineButKeepsItsMarksAndDatumChange) {
  // The trunk's second span comes within "pipedlgap" - 0.5 of the datum: DL 10 drops to 5 at
  // its upstream manhole (x 100). No node carries a manhole code.
  ClearManholeCodes(store, w.web);
  store.GetSpanObjectOriginal(w.trunkSpans[1])->WriteSubAttribute(L"lowercentinv", L"10.2");
  SetFormat(L"drawcodezeromholeline", L"0");
  ASSERT_EQ(1, Draw());
  EXPECT_EQ((std::vector<double>{40, 220, 225, 405}), ManholeLines()) << "row ends keep their lines";
  // The two rows stand on tiers of their own, so each is the first and the last row of its tier:
  // each gets the start mark at lvlmkgap1 (30) and the end mark lvlmkgap3 (5) right of its end,
  // its text 3 left of the mark. The trunk: start, the datum change at x 100, the end at 220 + 2
  // still on DL 5; then route 1-1: start, end at 405 + 2.
  const std::vector<std::pair<double, std::wstring>> expected = {
      {30, L"DL=10.00"}, {100, L"DL=5.00"}, {222, L"DL=5.00"}, {30, L"DL=10.00"}, {407, L"DL=10.00"}};
  EXPECT_EQ(expected, DlTexts());

  // Without the edge excuse only the row ends of code-carrying nodes keep their lines.
  SetFormat(L"drawcodezeromholeedgeline", L"0");
  store.GetNodeObjectOriginal(static_cast<int32_t>(store.GetSpanObjectOriginal(w.trunkSpans[0])->GetUpperNodeId()))
      ->WriteSubAttribute(L"manholecode", L"5");
  ASSERT_EQ(1, Draw());
  EXPECT_EQ((std::vector<double>{40}), ManholeLines());
  EXPECT_EQ(5u, DlTexts().size()) << "marks stand whether the line is drawn or not";
}

TEST_F(BodyManholes, ReversedRowsPutTheirStartMarkAtTheLastNode) {
  dw::IdList rows;
  store.GetProfilelayoutIdList(w.group, rows);
  for (int32_t id : rows) {
    // A reversed row names its upstream span as its end span.
    CProfilelayout* row = store.GetProfilelayoutObjectOriginal(id);
    const std::wstring first = row->GetSubAttribute(L"ploutstspid"), last = row->GetSubAttribute(L"ploutendspid");
    row->WriteSubAttribute(L"ploutdir", L"1");
    row->WriteSubAttribute(L"ploutstspid", last.c_str());
    row->WriteSubAttribute(L"ploutendspid", first.c_str());
  }
  ASSERT_EQ(1, Draw());
  EXPECT_EQ((std::vector<double>{220, 160, 100, 40, 405, 345, 285, 225}), ManholeLines());
  // Each row on its own tier: a reversed row's walk starts at its right end, so its end mark
  // (lvlmkgap3 5 right of the end, text 3 left of the mark) comes first, then its start mark at
  // lvlmkgap1 (30).
  const std::vector<std::pair<double, std::wstring>> expected = {
      {222, L"DL=10.00"}, {30, L"DL=10.00"}, {407, L"DL=10.00"}, {30, L"DL=10.00"}};
  EXPECT_EQ(expected, DlTexts()) << "each tier's row: its right end first";
}

TEST_F(BodyManholes, ScaledManholesStandOnlyWhereTheLineIsAndNotWithPenZero) {
  store.CreateManHole({CKeyValue(L"mhcode", L"7"), CKeyValue(L"mhheight", L"1.0")});
  const int32_t node = static_cast<int32_t>(store.GetSpanObjectOriginal(w.trunkSpans[1])->GetUpperNodeId());
  store.GetNodeObjectOriginal(node)->WriteSubAttribute(L"manholecode", L"7");
  store.GetNodeObjectOriginal(node)->WriteSubAttribute(L"mholedepth", L"3.0");
  SetFormat(L"realmhole", L"1");
  auto scaledLines = [&] {
    std::vector<const CProfileEntLine*> out;
    for (int i = 0; i < page.GetEntSize(); ++i)
      if (auto* line = dynamic_cast<const CProfileEntLine*>(page.GetEntDat(i)))
        if (line->GetDpdtype() == 14 && line->GetParentId() == 0) out.push_back(line);
    return out;
  };
  ASSERT_EQ(1, Draw());
  auto lines = scaledLines();
  ASSERT_EQ(4u, lines.size()) << "only the node with a catalogue code";
  // Half width 0.5 m at 1:500 is 1 mm; depth 3 m at 1:100 is 30 mm below the ground 13.8.
  const double top = kBodyFirstDatum + 3.8 * 10;
  EXPECT_EQ(CProfileEntPos(99, top - 30), lines[0]->GetStPos());
  EXPECT_EQ(CProfileEntPos(101, top), lines[3]->GetEndPos());

  SetPen(14, L"0");
  ASSERT_EQ(1, Draw());
  EXPECT_TRUE(scaledLines().empty());
  EXPECT_EQ(8u, ManholeLines().size());
}

}  // namespace
