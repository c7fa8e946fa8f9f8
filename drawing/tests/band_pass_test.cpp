// The band pass: the order of the bands and their running heights, the three drawing paths and
// their fallbacks, the outcomes and messages, cancelling, and a failing band object.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "band_test_support.h"
#include "drawing/bands/belt_registry.h"
#include "drawing/bands/objects/belt.h"

using namespace dw::drawing::test;
using dw::drawing::BeltTable;

namespace {

struct PassCall {
  int type, index;
  double height;
  char path;  // 'A' first table, 'B' second table, 'O' band object
};
std::vector<PassCall> g_passCalls;
int g_passFailType = -1;
dw::CScriptedUserInterface* g_passCancelUi = nullptr;
int g_passCancelIndex = -1;

int PassDrawer(CProfileDrawPage&, int type, const CDrawbeltdat&, int index, double height, char path) {
  g_passCalls.push_back({type, index, height, path});
  if (index == g_passCancelIndex && g_passCancelUi) g_passCancelUi->cancelAtPosition = 0;
  return type == g_passFailType ? 0 : 1;
}
int PassFirst(CProfileDrawPage& p, int t, const CDrawbeltdat& b, int i, double h) { return PassDrawer(p, t, b, i, h, 'A'); }
int PassSecond(CProfileDrawPage& p, int t, const CDrawbeltdat& b, int i, double h) { return PassDrawer(p, t, b, i, h, 'B'); }

// A band object that draws one line per row and fails at its end when its type is the failing
// one: the line must not reach the page.
class PassBelt : public CBelt {
 public:
  PassBelt(int type, CObjectManager* store, CProfileDrawPage* page, const CDrawformdat* f, const CDrawbeltdat* b)
      : CBelt(store, page, f, b), m_type(type) {}
  bool IsDoubleValue(const CBeltDat&) const override { return false; }
  std::wstring GetFigKey() const override { return {}; }
  std::wstring GetFigModeKey() const override { return {}; }
  bool DrawLayout(const CProfileLayoutDat&, EntArray& out) override {
    out.push_back(std::make_unique<CProfileEntLine>(CProfileEntPos(0, 0), CProfileEntPos(1, 1), DrawPenType{77}, 0u));
    return true;
  }
  bool DrawTail(double y, EntArray&) override {
    g_passCalls.push_back({m_type, m_index, y, 'O'});
    return m_type != g_passFailType;
  }

 private:
  int m_type;
};
std::unique_ptr<CBelt> MakePassBelt(int type, CObjectManager* s, CProfileDrawPage* p, const CDrawformdat* f,
                                    const CDrawbeltdat* b) {
  return std::make_unique<PassBelt>(type, s, p, f, b);
}

// Registers the test's drawers and classes for a few types and restores what was there.
class PassRegistrations {
 public:
  PassRegistrations() {
    for (int type : {5, 7, 13, 47}) {
      m_first.emplace_back(type, dw::drawing::RegisterBeltDrawer(BeltTable::First, type, &PassFirst));
      m_second.emplace_back(type, dw::drawing::RegisterBeltDrawer(BeltTable::Second, type, &PassSecond));
    }
    for (int type : {5, 9})
      m_classes.emplace_back(type, dw::drawing::RegisterBeltClass(type, &MakePassBelt));
    // Type 7 stands for a type without a band class: its own class is taken away meanwhile.
    m_classes.emplace_back(7, dw::drawing::RegisterBeltClass(7, nullptr));
  }
  ~PassRegistrations() {
    for (auto [type, old] : m_first) dw::drawing::RegisterBeltDrawer(BeltTable::First, type, old);
    for (auto [type, old] : m_second) dw::drawing::RegisterBeltDrawer(BeltTable::Second, type, old);
    for (auto [type, old] : m_classes) dw::drawing::RegisterBeltClass(type, old);
  }

 private:
  std::vector<std::pair<int, dw::drawing::BeltDrawer>> m_first, m_second;
  std::vector<std::pair<int, dw::drawing::BeltObjectFactory>> m_classes;
};

class BandPassTest : public BandFixtureTest {
 protected:
  PassRegistrations registrations;
  int order = 0;

  void SetUp() override {
    BandFixtureTest::SetUp();
    RemoveBelts(store);
    g_passCalls.clear();
    g_passFailType = -1;
    g_passCancelUi = nullptr;
    g_passCancelIndex = -1;
  }
  // Bands are added top first: the last one added is the lowest.
  void Band(int type, int mode, double height, double gap) {
    AddBelt(store, {{L"order", std::to_wstring(++order).c_str()}, {L"dbdtype", std::to_wstring(type).c_str()},
                    {L"dbddrawmode", std::to_wstring(mode).c_str()}, {L"dbddathi", Num(height).c_str()},
                    {L"dbdgaphi", Num(gap).c_str()}});
  }
};

TEST_F(BandPassTest, HeightsStackFromTheLastRecordAndTheLowestGapIsNeverUsed) {
  struct Case {
    const char* what;
    std::vector<std::array<double, 4>> bands;  // type, mode, height, gap; top first
    std::vector<std::array<double, 3>> drawn;  // type, band index, running height, in drawing order
  };
  const Case cases[] = {
      {"one band ignores its gap", {{5, 0, 10, 3}}, {{5, 0, 0}}},
      {"the last record is drawn first; its gap 3 is never added", {{7, 0, 8, 2}, {5, 0, 10, 3}}, {{5, 0, 0}, {7, 1, 12}}},
      {"type 49 draws nothing and still moves the heights", {{5, 0, 4, 1}, {49, 0, 6, 9}, {7, 0, 10, 5}},
       {{7, 0, 0}, {5, 2, 10 + 9 + 6 + 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RemoveBelts(store);
    g_passCalls.clear();
    for (const auto& b : c.bands) Band(static_cast<int>(b[0]), static_cast<int>(b[1]), b[2], b[3]);
    BandPage page;
    ASSERT_TRUE(Build(page));
    ASSERT_EQ(c.drawn.size(), g_passCalls.size());
    for (size_t i = 0; i < c.drawn.size(); ++i) {
      EXPECT_EQ(static_cast<int>(c.drawn[i][0]), g_passCalls[i].type);
      EXPECT_EQ(static_cast<int>(c.drawn[i][1]), g_passCalls[i].index);
      EXPECT_DOUBLE_EQ(c.drawn[i][2], g_passCalls[i].height);
    }
  }
}

TEST_F(BandPassTest, TheDrawingModeChoosesThePathAndItsFallback) {
  // Lowest first: mode 1 without a depth object, mode 7 as the default, mode 2 without a class
  // (both fall back to the second table), mode 0. Type 7 has a second drawer of its own.
  Band(5, 0, 1, 1);
  Band(7, 2, 1, 1);
  Band(9, 7, 1, 1);
  Band(7, 1, 1, 1);
  BandPage page;
  ASSERT_TRUE(Build(page));
  std::string paths;
  for (const PassCall& call : g_passCalls) paths += call.path;
  EXPECT_EQ("BOBA", paths);
  EXPECT_EQ(1, static_cast<int>(LinesOfPen(page, 77).size())) << "the object's line reached the page";
}

TEST_F(BandPassTest, FailuresStopThePassWithTheTypesMessageOrSilently) {
  struct Case {
    int type, mode;
    const wchar_t* message;  // null: no message
  };
  const Case cases[] = {
      {30, 0, nullptr}, {30, 1, nullptr}, {30, 2, nullptr}, {-3, 0, nullptr},
      {dw::drawing::BeltTypeCount(), 2, nullptr},  // the first type past the last
      {7, 0, L"ERR(129)"}, {47, 0, nullptr}, {13, 1, L"ERR(135)"},
      // A failing band object reports its type's message and leaves nothing on the page.
      {5, 2, L"ERR(127)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " mode " << c.mode);
    RemoveBelts(store);
    pane.shownTexts.clear();
    g_passCalls.clear();
    g_passFailType = c.type;
    Band(5, 0, 2, 2);  // above the failing band: never drawn
    Band(c.type, c.mode, 3, 0);
    BandPage page;
    EXPECT_FALSE(Build(page));
    EXPECT_TRUE(std::none_of(g_passCalls.begin(), g_passCalls.end(), [](const PassCall& p) { return p.index == 1; }));
    if (c.message == nullptr) {
      EXPECT_TRUE(pane.shownTexts.empty());
    } else {
      ASSERT_EQ(1u, pane.shownTexts.size());
      EXPECT_EQ(0u, pane.shownTexts[0].find(c.message)) << pane.shownTexts[0];
    }
    EXPECT_TRUE(LinesOfPen(page, 77).empty());
  }
}

TEST_F(BandPassTest, CancellingDuringTheThirdBandLeavesThreeBands) {
  for (int i = 0; i < 5; ++i) Band(5, 0, 2, 1);
  g_passCancelUi = &ui;
  g_passCancelIndex = 2;
  BandPage page;
  EXPECT_FALSE(Build(page, true));
  EXPECT_EQ(3u, g_passCalls.size());
  EXPECT_TRUE(pane.shownTexts.empty());
}

TEST(BandRegistry, UnregisteredDrawersAreListedAndDrawNothing) {
  const std::vector<int> first = dw::drawing::UnregisteredBeltDrawers(BeltTable::First);
  for (int type : {28, 29, 30, 31, 49}) EXPECT_EQ(first.end(), std::find(first.begin(), first.end(), type));
  // The second table uses the first table's drawer for a type without one of its own.
  const auto old3 = dw::drawing::RegisterBeltDrawer(BeltTable::First, 3, &PassFirst);
  const auto old1 = dw::drawing::RegisterBeltDrawer(BeltTable::First, 1, &PassFirst);
  EXPECT_EQ(&PassFirst, dw::drawing::FindBeltDrawer(BeltTable::Second, 3));
  EXPECT_NE(&PassFirst, dw::drawing::FindBeltDrawer(BeltTable::Second, 1)) << "type 1 has a second drawer of its own";
  EXPECT_EQ(nullptr, dw::drawing::FindBeltDrawer(BeltTable::First, 30));
  dw::drawing::RegisterBeltDrawer(BeltTable::First, 3, old3);
  dw::drawing::RegisterBeltDrawer(BeltTable::First, 1, old1);
  EXPECT_NE(nullptr, dw::drawing::FindBeltClass(0)) << "the blank band is registered";
  for (int type : {1, 2, 3, 4, 6, 7, 8, 9, 42})
    EXPECT_NE(nullptr, dw::drawing::FindBeltClass(type)) << "the default path draws type " << type << " as an object";
}

}  // namespace
