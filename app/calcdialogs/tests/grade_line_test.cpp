// The hydraulic grade line's write-back over the document: every route reset, then each live
// start row written; deleted rows left out, added ones written; only Calculation calculates.
#include "app/calcdialogs/grade_line.h"

#include <gtest/gtest.h>

#include "app/document/doc_calc.h"
#include "app/document/tests/network_fixture.h"

namespace {

using namespace dw::calcdlg;

// Edits the rows as the test says and answers with `result`.
class ScriptedGradeLine : public IGradeLineDialog {
 public:
  // What Run answers: 1 stands for OK, 2 for Cancel, and kGradeLineCalculate for the Calculation
  // button.
  int32_t result = 1;
  bool evaluate = false;
  std::function<void(const std::map<std::wstring, CHxMvWater>&, std::vector<std::unique_ptr<CHxMvWater>>&)> edit;
  std::vector<std::wstring> opened;  // the start rows' route numbers as opened
  int32_t Run(dw::doc::CHxDoc&, const std::map<std::wstring, CHxMvWater>& routes,
              std::vector<std::unique_ptr<CHxMvWater>>& rows, bool& evaluateDownstream) override {
    // Noted before the edit runs, because the edit may delete, renumber or add rows.
    for (const auto& row : rows) opened.push_back(row->GetRoutenum());
    if (edit) edit(routes, rows);
    evaluateDownstream = evaluate;
    return result;
  }
};

// Routes A and B carry a start flag and a level, so they open as rows; C carries neither and is
// found only in the map of all routes.
class GradeLine : public dw::doc::test::NetworkTest {
 protected:
  GradeLine() {
    m_web = Net().Web(L"W");
    m_a = Net().Route(m_web, L"A", {10});
    m_b = Net().Route(m_web, L"B", {10}, m_a);
    m_c = Net().Route(m_web, L"C", {10}, m_a);
    RouteRecord(m_a)->WriteSubAttribute(L"mvwaflg", L"1");
    RouteRecord(m_a)->WriteSubAttribute(L"stwalvl", L"3.5");
    RouteRecord(m_b)->WriteSubAttribute(L"mvwaflg", L"1");
    RouteRecord(m_b)->WriteSubAttribute(L"stwalvl", L"4.5");
    m_doc->SetCurWebId(m_web);
    // Cleared last, after the seeding, so that IsModified tells only what EditGradeLine did.
    m_doc->SetModifiedFlag(false);
  }
  std::pair<std::wstring, std::wstring> Start(int32_t route) {
    return {RouteRecord(route)->GetSubAttribute(L"mvwaflg"), RouteRecord(route)->GetSubAttribute(L"stwalvl")};
  }
  // Stands in for the calculation and notes the web and option it was called with. The function
  // holds this fixture's pointer, so it must not be kept beyond the test.
  GradeLineCalc Recorder() {
    return [this](CObjectManager&, int32_t webId, int32_t option) {
      m_calcs.push_back({webId, option});
      return 0;
    };
  }
  int32_t m_web = 0, m_a = 0, m_b = 0, m_c = 0;
  std::vector<std::pair<int32_t, int32_t>> m_calcs;
};

using Level = std::pair<std::wstring, std::wstring>;

TEST_F(GradeLine, OkWritesLiveRowsAfterResettingEveryRoute) {
  ScriptedGradeLine dialog;
  dialog.edit = [](const std::map<std::wstring, CHxMvWater>& routes, std::vector<std::unique_ptr<CHxMvWater>>& rows) {
    // Id 0 marks a row as deleted; the row itself stays in the list, so the indexes of the others
    // don't move.
    rows[0]->SetID(0);  // A deleted in the grid
    rows[1]->SetStwalvl(5.25);
    // C added in the grid: a negative id and its route chosen.
    auto added = std::make_unique<CHxMvWater>(routes.at(L"C"));
    added->SetID(-1);
    // A third has no exact decimal form, which shows the level being written to thirteen places.
    added->SetStwalvl(1.0 / 3);
    rows.push_back(std::move(added));
  };
  EXPECT_EQ(1, EditGradeLine(*m_doc, dialog, Recorder()));
  EXPECT_EQ((std::vector<std::wstring>{L"A", L"B"}), dialog.opened);
  // A keeps its reset values, with the level as the plain text 0.0, because no live row writes
  // over them.
  EXPECT_EQ(Level(L"0", L"0.0"), Start(m_a));
  EXPECT_EQ(Level(L"1", L"5.2500000000000"), Start(m_b));
  EXPECT_EQ(Level(L"1", L"0.3333333333333"), Start(m_c));
  EXPECT_TRUE(m_doc->IsModified());
  EXPECT_TRUE(m_calcs.empty());  // OK calculates nothing
}

TEST_F(GradeLine, AllRowsDeletedResetsEveryRouteAndCancelWritesNothing) {
  ScriptedGradeLine dialog;
  dialog.result = 2;
  dialog.edit = [](const auto&, std::vector<std::unique_ptr<CHxMvWater>>& rows) {
    for (auto& row : rows) row->SetID(0);
  };
  // The edit has already marked both rows as deleted by now, so the stored levels survive only
  // because Cancel writes nothing.
  EXPECT_EQ(2, EditGradeLine(*m_doc, dialog, Recorder()));
  EXPECT_EQ(Level(L"1", L"3.5"), Start(m_a));
  EXPECT_FALSE(m_doc->IsModified());
  // The same dialog runs again with its deleting edit, and only the answer differs.
  dialog.result = 1;
  EditGradeLine(*m_doc, dialog, Recorder());
  for (int32_t route : {m_a, m_b, m_c}) EXPECT_EQ(Level(L"0", L"0.0"), Start(route));
  EXPECT_TRUE(m_doc->IsModified());
}

TEST_F(GradeLine, OnlyCalculationRunsTheCalculationWithItsOption) {
  ScriptedGradeLine dialog;
  dialog.result = kGradeLineCalculate;
  dialog.evaluate = true;
  // Drops the messages from the setup, so those found below belong to this run.
  m_views.Clear();
  EXPECT_EQ(kGradeLineCalculate, EditGradeLine(*m_doc, dialog, Recorder()));
  ASSERT_EQ(1u, m_calcs.size());
  // The ticked evaluation choice reaches the calculation as option 1.
  EXPECT_EQ(std::make_pair(m_web, 1), m_calcs[0]);
  // Calculation writes the rows back just as OK does: the unedited 3.5 now has thirteen decimals.
  EXPECT_EQ(Level(L"1", L"3.5000000000000"), Start(m_a));
  EXPECT_FALSE(m_views.mainMessages.empty());  // the main window heard of the calculation
}

TEST_F(GradeLine, NoCurrentWebOpensNothing) {
  m_doc->SetCurWebId(0);
  ScriptedGradeLine dialog;
  // The scripted dialog would answer 1, so the 0 shows that its answer was never used.
  EXPECT_EQ(0, EditGradeLine(*m_doc, dialog, Recorder()));
  EXPECT_TRUE(dialog.opened.empty());
}

TEST_F(GradeLine, CalculationCheckSkipsDeletedRowsAndFindsUnknownNumbers) {
  std::map<std::wstring, CHxMvWater> routes;
  std::vector<std::unique_ptr<CHxMvWater>> rows;
  m_doc->Calc().GetMvWaterList(m_web, routes, rows);
  // -1 means that every live row names a known route; otherwise the result is the index of the
  // first that doesn't.
  EXPECT_EQ(-1, FirstUnknownGradeRoute(routes, rows));
  rows[0]->SetRoutenum(L"Q");
  EXPECT_EQ(0, FirstUnknownGradeRoute(routes, rows));
  rows[0]->SetID(0);
  rows[1]->SetRoutenum(L"");
  // Row 0 still holds the unknown Q but is deleted, so it is passed over, though it still counts
  // in the index. The empty number in row 1 is unknown as well.
  EXPECT_EQ(1, FirstUnknownGradeRoute(routes, rows));
}

}  // namespace
