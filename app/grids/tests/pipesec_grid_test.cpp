// The automatic hydraulic values of a section size: which values the section's flags and
// formula let through, and a row left alone when the calculation fails.
#include <gtest/gtest.h>

#include <cmath>

#include "app/grids/pipesec_grid.h"
#include "entities/section/hx_pipe_parent.h"
#include "entities/section/hx_section.h"
#include "app/grids/data_grid_strings.h"
#include "grid/tests/fake_view.h"

namespace {

CHxSection DesignSection(bool water, bool slant, int32_t formula, double maxV = 3.0) {
  CHxSection section;
  section.SetSewdepth(100);
  section.SetSegap(0);
  section.SetSestdv(1.0);
  section.SetSeminv(0.6);
  section.SetSemaxv(maxV);
  section.SetSewatercaleFlg(water);
  section.SetSeslantcaleFlg(slant);
  section.SetSecvtype(formula);
  return section;
}

CHxPipe Pipe(double diameter) {
  CHxPipe pipe;
  pipe.SetPedia(diameter);
  pipe.SetPethick(0.05);
  pipe.SetPenv(0.013);
  // Marks that show what the calculation wrote.
  pipe.SetWamng(-1);
  pipe.SetWpmng(-1);
  pipe.SetWaktr(-1);
  pipe.SetWpktr(-1);
  pipe.SetStdslantmng(-1);
  pipe.SetStdslantktr(-1);
  return pipe;
}

TEST(PipesecGrid2, FlagsAndFormulaChooseTheWrittenValues) {
  const double area = M_PI * 0.25 * 0.25;  // a full 0.5 m pipe
  const double perimeter = M_PI * 0.5;
  struct Case {
    bool water, slant;
    int32_t formula;
    bool wamng, waktr, slantmng, slantktr;
  };
  const Case cases[] = {
      {false, false, 3, false, false, false, false},  // nothing asked: success, row unchanged
      {true, false, 2, true, false, false, false},    // Manning only
      {true, false, 1, false, true, false, false},
      {true, true, 3, true, true, true, true},
      {false, true, 2, false, false, true, false},
      {true, true, 0, false, false, false, false},    // no formula: computed, nothing written
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.water << c.slant << c.formula);
    CHxPipe pipe = Pipe(0.5);
    const CHxPipe before = pipe;
    ASSERT_TRUE(dw::CPipesecGrid2::AutoCalcSectionValues(0, DesignSection(c.water, c.slant, c.formula), pipe));
    if (!c.water && !c.slant) {
      EXPECT_TRUE(pipe == before);
    }
    EXPECT_NEAR(c.wamng ? area : -1, pipe.GetWamng(), 1e-9);
    EXPECT_NEAR(c.wamng ? perimeter : -1, pipe.GetWpmng(), 1e-9);
    EXPECT_NEAR(c.waktr ? area : -1, pipe.GetWaktr(), 1e-9);
    EXPECT_EQ(c.slantmng, pipe.GetStdslantmng() > 0);
    EXPECT_EQ(c.slantktr, pipe.GetStdslantktr() > 0);
  }
  // Manning's gradient for 1 m/s in per mille: n^2 V^2 / R^(4/3) x 1000.
  CHxPipe pipe = Pipe(0.5);
  ASSERT_TRUE(dw::CPipesecGrid2::AutoCalcSectionValues(0, DesignSection(false, true, 2), pipe));
  EXPECT_NEAR(0.013 * 0.013 / std::pow(0.125, 4.0 / 3.0) * 1000, pipe.GetStdslantmng(), 1e-6);
}

TEST(PipesecGrid2, ManningOnlyStillNeedsKutter) {
  // A maximum velocity that Kutter's iteration cannot reach, while Manning's formula can.
  const CHxSection section = DesignSection(true, false, 2, 1e6);
  dw::CPipesecGrid2::CWaWpSlant values;
  CHxPipe pipe = Pipe(0.5);
  ASSERT_FALSE(dw::CPipesecGrid2::CalcValues(0, section, pipe, &values));
  const CHxPipe before = pipe;
  EXPECT_FALSE(dw::CPipesecGrid2::AutoCalcSectionValues(0, section, pipe));
  EXPECT_TRUE(pipe == before);
}

TEST(PipesecGrid2, AFailedCalculationLeavesTheRow) {
  for (const int32_t shape : {0, 7}) {
    CHxPipe pipe = Pipe(shape == 0 ? 0.0 : 0.5);  // no diameter, or a shape outside 0 to 4
    const CHxPipe before = pipe;
    EXPECT_FALSE(dw::CPipesecGrid2::AutoCalcSectionValues(shape, DesignSection(true, true, 2), pipe));
    EXPECT_TRUE(pipe == before);
  }
}

TEST(PipesecGrid2, ColumnTablesOfTheFiveShapes) {
  const std::size_t counts[5] = {23, 32, 29, 27, 23};
  for (int32_t shape = 0; shape < 5; ++shape) EXPECT_EQ(counts[shape], dw::CPipesecGrid2::ColumnTable(shape).size());
}

// A section of two stored pipe sizes, shown in the grid.
class PipesecGridRows : public ::testing::Test {
 protected:
  void SetUp() override {
    m_section.SetSekeyword(L"KEY");
    for (int i = 1; i <= 2; ++i) {
      auto size = std::make_unique<CHxPipe>(Pipe(0.2 * i));
      size->SetOrder(i);
      size->set_id(100 + i);
      m_sizes.push_back(std::move(size));
    }
    m_grid.SetSection(&m_section, &m_sizes, 0);
    m_grid.SetTemplate(0, CHxPipe());
    m_grid.AttachView(&m_view);
  }
  CHxSection m_section;
  CHxPipeParentList m_sizes;
  dw::CPipesecGrid2 m_grid;
  dw::test::FakeUGView m_view;
};

TEST_F(PipesecGridRows, DimensionsStayEditableAndReachTheRow) {
  ASSERT_EQ(2, m_grid.GetNumberRows());
  const int dia = m_grid.FindColumn(dw::IDS_DG_PS_INNER_DIA);
  EXPECT_TRUE(m_grid.IsCellEditableAt(dia, 0));  // shown values do not lock their cells
  EXPECT_FALSE(m_grid.IsCellEditableAt(0, 0));   // Order
  EXPECT_TRUE(m_grid.SetCellDouble(dia, 1, 0.75, true));
  auto* pipe = static_cast<CHxPipe*>(m_sizes[1].get());
  EXPECT_DOUBLE_EQ(0.75, pipe->GetPedia());
  EXPECT_DOUBLE_EQ(0.05, pipe->GetPethick());  // the other values kept
  EXPECT_EQ(102, pipe->id());
  EXPECT_TRUE(pipe->IsEdit());
  EXPECT_TRUE(m_grid.SetCellText(1, 1, L"P750", true));
  EXPECT_EQ(L"P750", pipe->GetName());
  EXPECT_TRUE(m_grid.SetCellInt(m_grid.FindColumn(dw::IDS_DG_PS_COEFFICIENT), 1, 2, true));
  EXPECT_EQ(2, pipe->GetRate());
  EXPECT_FALSE(m_grid.SetCellInt(dia, 1, 2, true));  // no setter takes it
  m_grid.RefreshRow(1);
  EXPECT_EQ(L"P750", m_grid.QuickGetText(1, 1));

  // The infiltration of every selected row, once per selected cell.
  m_grid.SelectRange(1, 0, 2, 1);
  EXPECT_TRUE(m_grid.SetPaneRatioOfSelection(0.125));
  EXPECT_DOUBLE_EQ(0.125, m_sizes[0]->GetPane());
  EXPECT_DOUBLE_EQ(0.125, m_sizes[1]->GetPane());
  EXPECT_EQ(m_grid.FindColumn(dw::IDS_DG_PS_INFILTRATION), m_grid.GetCurrentCol());
}

TEST_F(PipesecGridRows, NewRowsGoAtOnceAndStoredOnesAreHidden) {
  m_grid.GotoCell(1, 0);
  m_grid.OnInsertRow(false);
  ASSERT_EQ(3u, m_sizes.size());
  EXPECT_TRUE(m_sizes[2]->IsNew());
  EXPECT_EQ(L"KEY", m_sizes[2]->GetSectionkey());
  m_grid.SelectRange(0, 1, 0, 1);
  m_grid.DeleteSelectedRows();
  EXPECT_EQ(2u, m_sizes.size());  // the new one is gone
  m_grid.SelectRange(0, 0, 0, 0);
  m_grid.DeleteSelectedRows();
  ASSERT_EQ(2u, m_sizes.size());
  EXPECT_TRUE(m_sizes[0]->IsLogicalDelete());
  m_grid.LoadRows(false);
  EXPECT_EQ(1, m_grid.GetNumberRows());  // skipped when loaded again
}

}  // namespace
