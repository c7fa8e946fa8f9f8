// Frames and title block, datum line, scale symbol and the level marks of a page.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "base/app/user_interface.h"
#include "drawing/entities/ent_text.h"
#include "drawing/page/draw_page.h"
#include "drawing/page/page_shared.h"
#include "profile_fixture.h"
#include "test_support/language_scope.h"
#include "drawing_store_test.h"

using namespace dw::drawing::test;

namespace {

// The frame mark tests call single drawing steps of a page directly instead of building a whole
// page, then read the resulting entities back by type, order and position. The first class opens
// the page's inherited build steps to the tests, and the fixture uses them to bind the format of
// page 1. A format change is followed by a fresh bind wherever the entity count matters, since
// entities pile up on the page otherwise. The last test needs no page: it feeds number tables and
// short codes to free helper functions.
class MarksPage : public CProfileDrawPage {
 public:
  using CProfileDrawPage::CProfileDrawPage;
  using CProfileDrawPage::ReleaseBuildState;
  using CProfileDrawPage::SetDrawForm;
  using CProfileDrawPage::SetDrawPageLayout;
};

class FrameMarks : public DrawingStoreTest {
 protected:
  // Members are built in this order after the base class, so the store is filled before the page
  // is attached to it, and the page goes first at teardown.
  ProfileWeb w = BuildProfileWeb(store);
  MarksPage page{&store};

  // The cast lets a test write into the store's own format object rather than a copy.
  CDrawformdat* Format() { return const_cast<CDrawformdat*>(store.GetDrawformdatObjectOriginal()); }
  // Binds the format of page 1 as a build does, and empties the entities.
  void Bind() {
    // Clearing first lets one test bind several times, with each count starting from zero. A
    // failed ASSERT below returns from this helper only, not from the calling test.
    page.ReleaseBuildState();
    page.RemoveAllEnt();
    ASSERT_EQ(1, page.SetDrawPageLayout(w.group, 1));
    ASSERT_EQ(1, page.SetDrawForm());
  }
  // Keeps page order, so tests can index the title before the scales. The pointers are fetched
  // anew after each bind because binding removes the entities.
  std::vector<const CProfileEntText*> Texts() const {
    std::vector<const CProfileEntText*> texts;
    for (int i = 0; i < page.GetEntSize(); ++i)
      if (auto* t = dynamic_cast<const CProfileEntText*>(page.GetEntDat(i))) texts.push_back(t);
    return texts;
  }
  int Lines() const {
    int n = 0;
    // The comparison adds 1 for an entity of type 1 and 0 for others.
    for (int i = 0; i < page.GetEntSize(); ++i) n += page.GetEntDat(i)->GetType() == 1;
    return n;
  }
};

TEST_F(FrameMarks, TitleBlockWithScalesAndAnEmptyTitleGivesFramesOnly) {
  Bind();
  ASSERT_TRUE(page.DrawFrame());
  auto texts = Texts();
  ASSERT_EQ(3u, texts.size());
  EXPECT_EQ(L"PROFILE No.1", texts[0]->GetText());
  EXPECT_EQ(L"V=1:100", texts[1]->GetText());
  EXPECT_EQ(L"H=1:500", texts[2]->GetText());
  EXPECT_GT(texts[1]->GetInsPosY(), texts[2]->GetInsPosY()) << "the vertical scale stands above";
  // Four sides for each of two frames plus one underline: 2 * 4 + 1 = 9.
  EXPECT_EQ(9, Lines()) << "two frames and the underline";

  // An empty title suppresses the scale texts as well, not just the title itself.
  Format()->WriteSubAttribute(L"tltext", L"");
  Bind();
  ASSERT_TRUE(page.DrawFrame());
  EXPECT_TRUE(Texts().empty());
  EXPECT_EQ(8, Lines()) << "frames only, though the underline is asked for";

  // No title pen, a scale pen and no added text: both scale texts but no underline.
  Format()->WriteSubAttribute(L"tltext", L"T");
  dw::IdList ids;
  store.GetDrawpendatIdList(ids);
  // Setting pen 0 on the pens of kind 3 drops the title and its underline, leaving the V and H
  // texts. The title had to be non-empty again for those to appear.
  for (int32_t id : ids)
    if (store.GetDrawpendatObjectOriginal(id)->GetSubAttributeInt(L"dpdtype", 0) == 3)
      store.GetDrawpendatObjectOriginal(id)->WriteSubAttribute(L"dpdpen", L"0");
  Bind();
  ASSERT_TRUE(page.DrawFrame());
  EXPECT_EQ(2u, Texts().size());
  EXPECT_EQ(8, Lines());
}

TEST_F(FrameMarks, DatumLineEndsAfterTheLastRowAndScaleTypesDrawTheirSymbols) {
  Bind();
  ASSERT_EQ(1, page.DrawDlline());
  // One line per tier, "dlvgap" (25) above its block top (0 here: no band frame was drawn).
  ASSERT_EQ(2, page.GetEntSize());
  auto* first = dynamic_cast<const CProfileEntLine*>(page.GetEntDat(0));
  EXPECT_EQ(CProfileEntPos(25, 25), first->GetStPos());
  EXPECT_EQ(CProfileEntPos(230, 25), first->GetEndPos()) << "the first tier's row ends at 220, 10 more";
  auto* dl = dynamic_cast<const CProfileEntLine*>(page.GetEntDat(1));
  EXPECT_EQ(CProfileEntPos(25, 25), dl->GetStPos());
  EXPECT_EQ(CProfileEntPos(415, 25), dl->GetEndPos()) << "the second tier's row ends at 405, 10 more";

  // Line counts are per tier and the page has two, so type 2 gives 12 lines in all. Type 3 draws
  // no lines but still two texts per tier.
  struct Case {
    const wchar_t* type;
    int lines;
  } cases[] = {{L"0", 0}, {L"1", 3}, {L"2", 6}, {L"3", 0}};
  for (const Case& c : cases) {
    Format()->WriteSubAttribute(L"sclmktype", c.type);
    Bind();
    ASSERT_EQ(1, page.DrawScale());
    // One symbol per tier.
    EXPECT_EQ(2 * c.lines, Lines()) << c.type;
    // Wrapping the type in a wstring compares characters; comparing the bare pointers would
    // compare addresses.
    EXPECT_EQ(std::wstring(c.type) == L"0" ? 0u : 4u, Texts().size()) << c.type;
  }
}

TEST_F(FrameMarks, LevelMarkTicksStartAtTheFirstWholeMetreAboveTheDatum) {
  Format()->WriteSubAttribute(L"lvlmemoleng2text", L"1");
  Bind();
  // The first tick is the datum rounded up: 12.3 goes to 13, 0.7 above, and -2.3 goes to -2, 0.3
  // above. A whole datum puts it at the foot.
  struct Case {
    double dl;
    double firstTickAbove;  // metres of level above the foot
    std::wstring firstLabel;  // empty: the first tick has no label
  } cases[] = {{12.3, 0.7, L"13"}, {-2.3, 0.3, L"-2"}, {10.0, 0.0, L""}};
  // Page units per metre of level at 1:100, here 10. A room of 2.9 m is thus 29 units, and the
  // vertical line stops at 50 + 20 = 70.
  const double ky = 1000.0 / 100.0;
  for (const Case& c : cases) {
    page.RemoveAllEnt();
    const CProfileEntPos foot(100, 50);
    ASSERT_TRUE(page.DrawLevel(foot, c.dl, 2.9 * ky, CProfileDrawPage::LEVELMARK_START,
                               CProfileDrawPage::LEVELMARK_ORDINARY));
    // Entities: the vertical line, the datum-level text, then per tick a line and maybe a label.
    ASSERT_GE(page.GetEntSize(), 3);
    auto* vertical = dynamic_cast<const CProfileEntLine*>(page.GetEntDat(0));
    EXPECT_DOUBLE_EQ(50 + 2 * ky, vertical->GetEndPos().GetY()) << "2.9 m of room reach up 2 m";
    auto* tick = dynamic_cast<const CProfileEntLine*>(page.GetEntDat(2));
    ASSERT_NE(nullptr, tick);
    // A tolerance is used because 13 - 12.3 is not exactly 0.7 in floating point.
    EXPECT_NEAR(50 + c.firstTickAbove * ky, tick->GetStPos().GetY(), 1e-9) << c.dl;
    // With no label on the first tick, entity 3 is the line of the next tick, so the cast yields
    // null.
    auto* label = dynamic_cast<const CProfileEntText*>(page.GetEntDat(3));
    if (c.firstLabel.empty()) {
      EXPECT_EQ(nullptr, label) << "the datum-level text stands at the foot";
    } else {
      ASSERT_NE(nullptr, label) << c.dl;
      EXPECT_EQ(c.firstLabel, label->GetText());
    }
  }
  // A mark at a datum change: ticks and labels but no vertical line, even with lvlmkdraw 0.
  Format()->WriteSubAttribute(L"lvlmkdraw", L"0");
  page.RemoveAllEnt();
  ASSERT_TRUE(page.DrawLevel(CProfileEntPos(100, 50), 10.0, 2 * ky, CProfileDrawPage::LEVELMARK_INSIDE,
                             CProfileDrawPage::LEVELMARK_DLCHANGE));
  for (int i = 0; i < page.GetEntSize(); ++i) {
    // Texts fail the cast and are skipped; a vertical line would have equal x at both ends.
    if (auto* line = dynamic_cast<const CProfileEntLine*>(page.GetEntDat(i))) {
      EXPECT_NE(line->GetStPos().GetX(), line->GetEndPos().GetX()) << "only horizontal ticks";
    }
  }
  EXPECT_EQ(1, page.DrawDlText(CProfileEntPos(100, 50), 12.5));
  // The datum text is appended last, and 12.5 is padded to two decimals.
  EXPECT_EQ(L"DL=12.50", dynamic_cast<const CProfileEntText*>(page.GetEntDat(page.GetEntSize() - 1))->GetText());
}

}  // namespace

namespace {

// Base 0 keeps the first level, 12. With base 2, mode 1 takes the second, 11; mode 2 lets the
// route flag decide, mode 3 the format flag, and the unlisted mode 9 falls back to 12.
TEST(PageShared, GroundChoiceZeroCodesAndManholePositions) {
  struct Gl {
    int base, mode, route, format;
    double expected;
  } gls[] = {{0, 1, 1, 1, 12.0}, {2, 1, 0, 0, 11.0}, {2, 2, 1, 0, 11.0}, {2, 2, 0, 1, 12.0},
             {2, 3, 0, 1, 11.0}, {2, 3, 1, 0, 12.0}, {2, 9, 1, 1, 12.0}};
  for (const Gl& g : gls)
    EXPECT_EQ(g.expected, dw::drawing::select_gl_value(g.base, g.mode, 12.0, 11.0, g.route, g.format))
        << g.base << " " << g.mode;

  // Blanks around the code are ignored and an empty code counts as zero, but the match is textual:
  // "00" is not zero.
  struct Code {
    const wchar_t* code;
    bool zero;
  } codes[] = {{L"", true}, {L"   ", true}, {L" 0 ", true}, {L"0", true}, {L"00", false}, {L"A0", false}};
  for (const Code& c : codes) {
    CNode node;
    node.WriteSubAttribute(L"manholecode", c.code);
    EXPECT_EQ(c.zero, dw::drawing::is_code_zero_mhole(node)) << "'" << c.code << "'";
  }

  double height = 0;
  CProfileEntPos pos, top;
  // The height is 30 + 1.5, while the two positions stand only 30 apart, from 102 to 132; the 1.5
  // is not part of that distance.
  dw::drawing::calc_mhole_draw_pos(true, 2, 10.0, 12.0, 9.0, 10.0, 0, 0, 1.5, 50, 100, 2, &height, pos, top);
  EXPECT_DOUBLE_EQ(31.5, height);
  EXPECT_EQ(CProfileEntPos(50, 102), pos);
  EXPECT_EQ(CProfileEntPos(50, 132), top);
  dw::drawing::calc_mhole_draw_pos(false, 0, 10.0, 12.0, 9.0, 10.0, 3.0, 1.0, 1.5, 50, 100, 2, &height, pos, top);
  // The variable held 31.5 before, so 21.5 also shows that the second call wrote it.
  EXPECT_DOUBLE_EQ(21.5, height);
}

}  // namespace
