// Cross sections: contour modes, the true-scale threshold, halves and the box shapes' walls.
#include <gtest/gtest.h>

#include "body_test_support.h"
#include "drawing/entities/ent_arc.h"

using namespace dw::drawing::test;

namespace {

// Draws pipe and box cross sections onto a bound page and checks the arcs and lines they leave
// there. Set-up fixes the double contour limit and adds pipes, a closed box and an open box to the
// store, with sizes in metres. Each test draws one section at a time through Draw, which empties
// the page first, then reads the entities back in drawing order through Arcs or Lines. The
// expected coordinates are page millimetres around the drawing point (100, 50).
class BodySections : public BodyPageTest {
 protected:
  void SetUp() override {
    // The limit 0.5 lies between P400 and P600, so the contour test meets both sides of it.
    SetFormat(L"doublepipe", L"0.5");
    SetFormat(L"doublepipemode", L"0");
    auto pipe = [&](const wchar_t* name, const wchar_t* dia) {
      store.CreatePipe({CKeyValue(L"pename", name), CKeyValue(L"pedia", dia), CKeyValue(L"pethick", L"0.05")});
    };
    pipe(L"P300", L"0.3");
    pipe(L"P400", L"0.4");
    pipe(L"P600", L"0.6");
    pipe(L"P1000", L"1.0");
    store.CreateCbox({CKeyValue(L"cbname", L"B2015"), CKeyValue(L"cbwidth", L"2.0"), CKeyValue(L"cbheight", L"1.5"),
                      CKeyValue(L"cbtthick", L"0.2"), CKeyValue(L"cbbthick", L"0.25")});
    store.CreateObox({CKeyValue(L"obname", L"O1"), CKeyValue(L"obheight", L"1.0"), CKeyValue(L"obtthick", L"0"),
                      CKeyValue(L"obbthick", L"0.2"), CKeyValue(L"obbwidth", L"1.0"), CKeyValue(L"obtwidth", L"1.4")});
    page.RemoveAllEnt();
  }
  std::vector<const CProfileEntArc*> Arcs() const {
    std::vector<const CProfileEntArc*> arcs;
    for (int i = 0; i < page.GetEntSize(); ++i)
      if (auto* arc = dynamic_cast<const CProfileEntArc*>(page.GetEntDat(i))) arcs.push_back(arc);
    return arcs;
  }
  std::vector<const CProfileEntLine*> Lines() const {
    std::vector<const CProfileEntLine*> lines;
    for (int i = 0; i < page.GetEntSize(); ++i)
      if (auto* line = dynamic_cast<const CProfileEntLine*>(page.GetEntDat(i))) lines.push_back(line);
    return lines;
  }
  // Emptying the page first lets an index such as Arcs()[0] refer to this call alone; lists taken
  // before it must be fetched again.
  bool Draw(const wchar_t* name, int side = 0, int request = 0, double threshold = 0.5, int pen = 1) {
    page.RemoveAllEnt();
    return page.DrawSection(CProfileEntPos(100, 50), name, side, pen, 7, threshold, request, true);
  }
};

TEST_F(BodySections, ContoursFollowTheDoublePipeLimitAndTheRequest) {
  // ky = 10 mm a metre at 1:100: inner radius 0.2 m of a 0.4 m pipe is 2 mm, outer 2.5 mm.
  struct Case {
    const wchar_t* pipe;
    int request;
    std::vector<double> radii;
  } cases[] = {{L"P600", 0, {3, 3.5}}, {L"P600", 1, {3, 3.5}}, {L"P600", 2, {3, 3.5}},
               {L"P400", 0, {2}},      {L"P400", 1, {2}},      {L"P400", 2, {2.5}}};
  for (const Case& c : cases) {
    ASSERT_TRUE(Draw(c.pipe, 0, c.request));
    std::vector<double> radii;
    for (const CProfileEntArc* arc : Arcs()) radii.push_back(arc->GetVrad());
    // Stops the test on a differing count, since the loop below indexes both lists by the same i.
    ASSERT_EQ(c.radii.size(), radii.size()) << c.pipe << " " << c.request;
    for (size_t i = 0; i < radii.size(); ++i) EXPECT_NEAR(c.radii[i], radii[i], 1e-9) << c.pipe << " " << c.request;
  }
}

TEST_F(BodySections, WideSectionsTakeTheHorizontalScale) {
  // 0.3 m is under the default threshold of 0.5, so both radii use the vertical scale.
  ASSERT_TRUE(Draw(L"P300"));
  EXPECT_NEAR(Arcs()[0]->GetVrad(), Arcs()[0]->GetHrad(), 1e-12) << "a true circle";
  ASSERT_TRUE(Draw(L"P1000"));
  // 1.0 m is over the threshold: the height stays at 10 mm a metre (0.5 m gives 5), while the
  // width shrinks to 2 mm a metre. The centre at 50 + 5 shows that the drawing point is the inner
  // bottom.
  EXPECT_NEAR(5, Arcs()[0]->GetVrad(), 1e-9);
  EXPECT_NEAR(1, Arcs()[0]->GetHrad(), 1e-9) << "0.5 m at 1:500";
  EXPECT_NEAR(55, Arcs()[0]->GetCenPosY(), 1e-9);
}

TEST_F(BodySections, HalvesUnknownNamesAndSwitchedOffPens) {
  ASSERT_TRUE(Draw(L"P300", 1));
  EXPECT_NEAR(-1.570796327, Arcs()[0]->GetStAng(), 1e-9);
  EXPECT_NEAR(1.570796327, Arcs()[0]->GetEndAng(), 1e-9);
  // The closed box's right half stays right of the invert.
  ASSERT_TRUE(Draw(L"B2015", 1, 2));
  // Without this the loop below would pass on an empty page.
  ASSERT_FALSE(Lines().empty());
  for (const CProfileEntLine* line : Lines()) EXPECT_GE(std::min(line->GetStPosX(), line->GetEndPosX()), 100 - 1e-9);
  EXPECT_FALSE(Draw(L"NONE"));
  EXPECT_EQ(0, page.GetEntSize());
  // The same unknown name failed just above, so success here comes from the pen alone.
  EXPECT_TRUE(Draw(L"NONE", 0, 0, 0.5, 0)) << "pen 0 draws nothing and asks nothing";
}

TEST_F(BodySections, OpenBoxWallsUseTheFullBottomThicknessAtTheFootOfATrapezoid) {
  // No arc, chamfer or fillet: sharp corners. Per side: bottom, inner wall, cap, outer wall and
  // outer bottom; no top slab.
  ASSERT_TRUE(Draw(L"O1", 2, 2, 10));
  const auto lines = Lines();
  ASSERT_EQ(5u, lines.size());
  // Left side, at ky 10: inner foot x 100 - 5, head 100 - 7, Tb 2 mm; outer foot 95 - 2, head
  // 93 - 0.7 * 2.
  EXPECT_EQ(CProfileEntPos(100, 50), lines[0]->GetStPos());
  EXPECT_EQ(CProfileEntPos(95, 50), lines[0]->GetEndPos());
  EXPECT_EQ(CProfileEntPos(93, 60), lines[1]->GetEndPos());
  EXPECT_NEAR(93 - 1.4, lines[2]->GetEndPosX(), 1e-9);
  // The outer wall runs upwards from its foot, so it doesn't start where the cap ends. Its foot
  // shares x 93 with the inner head only because 5 + 2 equals 7.
  EXPECT_NEAR(93, lines[3]->GetStPosX(), 1e-9);
  EXPECT_NEAR(48, lines[3]->GetStPos().GetY(), 1e-9);
  EXPECT_NEAR(91.6, lines[3]->GetEndPosX(), 1e-9);
}

}  // namespace
