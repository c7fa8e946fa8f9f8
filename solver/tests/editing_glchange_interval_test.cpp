// The editing engine's change points at intervals along routes and their station numbers, with
// the renumbering list as the person reads it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <utility>
#include <vector>

#include "base/app/user_interface.h"
#include "keeper/files/encoded_writer.h"
#include "keeper/store/object_manager.h"
#include "solver/editing/pro_sim_ex.h"
#include "solver/tests/editing_fixture.h"
#include "test_support/scratch_folder.h"

namespace dw::test {
namespace {

class EditingGlchangeIntervalTest : public EditingStoreTest {
 protected:
  void SetUp() override {
    EditingStoreTest::SetUp();
    // 30 m then 25 m, ground 10.0 - 13.0 - 15.5 (the lower node).
    routeC = Route(L"R-3");
    const std::vector<int32_t> nodes{GroundNode(0.0), GroundNode(0.0), GroundNode(15.5)};
    spansC = Chain(routeC, nodes, {30.0, 25.0}, {10.0, 13.0});
  }
  // The created points as (span, distance) in creation order.
  std::vector<std::pair<int32_t, double>> Created() {
    IdList added;
    engine.GetAddGlchIDList(added);
    std::vector<std::pair<int32_t, double>> out;
    for (const int32_t id : added) {
      const CGlChange* p = store.GetGlChangeObjectOriginal(id);
      out.emplace_back(p->GetSubAttributeInt(L"glspanid", 0), Attr(p, L"gldist"));
    }
    return out;
  }
  bool Interval(const IdList& routes, double interval, int32_t direction) {
    return engine.CreateGlchangeInterval(&store, web, routes, interval, 0, direction, 2, nullptr);
  }
  CScriptedMessageOutput pane;
  CMessageOutputScope scope{pane};
  CProSimEx engine;
  int32_t routeC = 0;
  std::vector<int32_t> spansC;
};

TEST_F(EditingGlchangeIntervalTest, IntervalCarriesAcrossNodes) {
  using Points = std::vector<std::pair<int32_t, double>>;
  ASSERT_TRUE(Interval({routeC}, 20.0, 0));
  EXPECT_EQ(Created(), (Points{{spansC[0], 20.0}, {spansC[1], 10.0}}));
  IdList created;
  engine.GetAddGlchIDList(created);
  const CGlChange* first = store.GetGlChangeObjectOriginal(created.front());
  EXPECT_NEAR(Attr(first, L"glelev"), 12.0, 1e-9);  // 10.0 to 13.0 over 30 m, at 20 m
  EXPECT_EQ(first->GetSubAttribute(L"glhilevel"), L"1");
  EXPECT_EQ(first->GetSubAttribute(L"glspannum"), L"1");
  EXPECT_TRUE(first->GetSubAttribute(L"cx").empty());  // plan positions only on request

  // From the end: 5 m into the 25 m span, then 15 m into the 30 m span.
  CProSimEx fromEnd;
  ASSERT_TRUE(fromEnd.CreateGlchangeInterval(&store, web, {routeC}, 20.0, 1, 1, 2, nullptr));
  IdList added;
  fromEnd.GetAddGlchIDList(added);
  ASSERT_EQ(added.size(), 2u);
  EXPECT_DOUBLE_EQ(Attr(store.GetGlChangeObjectOriginal(added.front()), L"gldist"), 5.0);
  EXPECT_DOUBLE_EQ(Attr(store.GetGlChangeObjectOriginal(added.back()), L"gldist"), 15.0);
}

TEST_F(EditingGlchangeIntervalTest, WholeIntervalsAndExistingPoints) {
  using Points = std::vector<std::pair<int32_t, double>>;
  // 15 m: a point at 15 falls on the node, so it goes to distance 0 of the next span.
  ASSERT_TRUE(Interval({routeC}, 15.0, 0));
  EXPECT_EQ(Created(), (Points{{spansC[0], 15.0}, {spansC[1], 0.0}, {spansC[1], 15.0}}));
  // A second run finds them all in place and creates nothing.
  CProSimEx again;
  ASSERT_TRUE(again.CreateGlchangeInterval(&store, web, {routeC}, 15.0, 0, 0, 2, nullptr));
  IdList added;
  again.GetAddGlchIDList(added);
  EXPECT_TRUE(added.empty());
  // An interval that does not advance is refused rather than walked forever.
  EXPECT_FALSE(again.CreateGlchangeInterval(&store, web, {routeC}, 0.0, 0, 0, 2, nullptr));
  EXPECT_FALSE(again.CreateGlchangeInterval(&store, web, {routeC}, -5.0, 0, 0, 2, nullptr));
}

TEST_F(EditingGlchangeIntervalTest, UnconnectedRouteStartsAfresh) {
  // R-2 (15 + 10 m) flows into R-1, so its last 15 m carry on into R-1; R-3 joins neither and
  // starts afresh.
  store.GetRouteObjectOriginal(routeB)->WriteSubAttribute(L"connectid", std::to_wstring(routeA));
  ASSERT_TRUE(Interval({routeB, routeA, routeC}, 20.0, 0));
  std::map<int32_t, std::vector<double>> bySpan;
  for (const auto& [span, d] : Created()) bySpan[span].push_back(d);
  EXPECT_EQ(bySpan[spansB[1]], std::vector<double>{5.0});
  EXPECT_EQ(bySpan[spansA[0]], (std::vector<double>{15.0}));  // 5 m carried from R-2
  EXPECT_EQ(bySpan[spansC[0]], std::vector<double>{20.0});    // afresh, though R-1 ended 5 m short
}

TEST_F(EditingGlchangeIntervalTest, RenumberingAndItsList) {
  const int32_t a = GlChange(routeC, 1, 5.0, 0, 1, 10.0);
  const int32_t fixed = GlChange(routeC, 1, 10.0, 0, 1, 10.0);
  const int32_t b = GlChange(routeC, 2, 3.0, 0, 1, 10.0, 1);
  store.GetGlChangeObjectOriginal(fixed)->WriteSubAttribute(L"glfixflg", L"1");
  store.GetGlChangeObjectOriginal(fixed)->WriteSubAttribute(L"glstationno", L"K9");
  store.GetGlChangeObjectOriginal(a)->WriteSubAttribute(L"glstationno", L"No.1");

  CMemoryByteOutput bytes;
  CEncodedWriter list(bytes, 13);  // the system's lists: code page 932, CR LF
  ASSERT_TRUE(engine.GlchangeReNumber(&store, web, {routeC}, L"P", 1, L"", 0, &list, 2, nullptr));
  EXPECT_EQ(store.GetGlChangeObjectOriginal(a)->GetSubAttribute(L"glstationno"), L"P1");
  EXPECT_EQ(store.GetGlChangeObjectOriginal(fixed)->GetSubAttribute(L"glstationno"), L"K9");
  EXPECT_EQ(store.GetGlChangeObjectOriginal(b)->GetSubAttribute(L"glstationno"), L"P3");
  IdList updated;
  engine.GetUpGlchIDList(updated);
  EXPECT_EQ(updated, (IdList{a, b}));

  const std::filesystem::path folder = ScratchFolder(DW_TEST_OUT);
  WriteWholeFile(folder / "ReNumGlchnage.txt", bytes.Bytes());
  const std::string command = "iconv -f CP932 -t UTF-8 '" + (folder / "ReNumGlchnage.txt").string() + "' > '" +
                              (folder / "decoded.txt").string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(ReadWholeFile(folder / "decoded.txt"),
            "NO    :        Old          New\r\n"
            "     1:       No.1           P1\r\n"
            "     2:                      P3\r\n");

  // From the end, without a list.
  ASSERT_TRUE(engine.GlchangeReNumber(&store, web, {routeC}, L"S-", 10, L"*", 1, nullptr, 2, nullptr));
  EXPECT_EQ(store.GetGlChangeObjectOriginal(b)->GetSubAttribute(L"glstationno"), L"S-10*");
  EXPECT_EQ(store.GetGlChangeObjectOriginal(a)->GetSubAttribute(L"glstationno"), L"S-12*");
}

}  // namespace
}  // namespace dw::test
