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
  // The first manhole of the trunk: datum 60 above the band block top of 48, ground 14.2 over DL 10.
  for (int i = 0; i < page.GetEntSize(); ++i)
    if (auto* line = dynamic_cast<const CProfileEntLine*>(page.GetEntDat(i)); line && line->GetParentId() != 0) {
      EXPECT_EQ(CProfileEntPos(40, 108), line->GetStPos());
      EXPECT_NEAR(108 + 4.2 * 10, line->GetEndPos().GetY(), 1e-9);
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
  // Start mark on the first row at lvlmkgap1, the datum change at x 100, the join text 5 left
  // of the second row, the end mark (its text 3 left of the mark) on the last row only.
  const std::vector<std::pair<double, std::wstring>> expected = {
      {30, L"DL=10.00"}, {100, L"DL=5.00"}, {220, L"DL=10.00"}, {407, L"DL=10.00"}};
  EXPECT_EQ(expected, DlTexts());

  // Without the edge excuse only the row ends of code-carrying nodes keep their lines.
  SetFormat(L"drawcodezeromholeedgeline", L"0");
  store.GetNodeObjectOriginal(static_cast<int32_t>(store.GetSpanObjectOriginal(w.trunkSpans[0])->GetUpperNodeId()))
      ->WriteSubAttribute(L"manholecode", L"5");
  ASSERT_EQ(1, Draw());
  EXPECT_EQ((std::vector<double>{40}), ManholeLines());
  EXPECT_EQ(4u, DlTexts().size()) << "marks stand whether the line is drawn or not";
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
  const std::vector<std::pair<double, std::wstring>> expected = {
      {30, L"DL=10.00"}, {407, L"DL=10.00"}, {220, L"DL=10.00"}};
  EXPECT_EQ(expected, DlTexts()) << "start at the trunk's end, end mark first on the second row";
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
  const double top = 108 + 3.8 * 10;
  EXPECT_EQ(CProfileEntPos(99, top - 30), lines[0]->GetStPos());
  EXPECT_EQ(CProfileEntPos(101, top), lines[3]->GetEndPos());

  SetPen(14, L"0");
  ASSERT_EQ(1, Draw());
  EXPECT_TRUE(scaledLines().empty());
  EXPECT_EQ(8u, ManholeLines().size());
}

}  // namespace
