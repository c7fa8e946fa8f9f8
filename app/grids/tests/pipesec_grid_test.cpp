// The automatic hydraulic values of a section size: which values the section's flags and
// formula let through, and a row left alone when the calculation fails.
#include <gtest/gtest.h>

#include <cmath>

#include "app/grids/pipesec_grid.h"
#include "entities/section/hx_pipe_parent.h"
#include "entities/section/hx_section.h"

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

TEST(PipesecGrid2, AFailedCalculationLeavesTheRow) {
  for (const int32_t shape : {0, 7}) {
    CHxPipe pipe = Pipe(shape == 0 ? 0.0 : 0.5);  // no diameter, or a shape outside 0 to 4
    const CHxPipe before = pipe;
    EXPECT_FALSE(dw::CPipesecGrid2::AutoCalcSectionValues(shape, DesignSection(true, true, 2), pipe));
    EXPECT_TRUE(pipe == before);
  }
}

}  // namespace
