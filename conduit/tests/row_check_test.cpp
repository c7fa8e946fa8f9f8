// The hydraulic check of catalogue rows: which values the class's flags store, the failures,
// and the circular pipe's Manning gradients against an independent computation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "conduit/model/my_cug.h"
#include "conduit/model/row_check.h"
#include "conduit/tests/conduit_fixture.h"

namespace dw::conduit::test {
namespace {

CQcSection CheckClass(int cvtype, double ratio, double v) {
  CQcSection s;
  s.SetSewdepth(ratio);
  s.SetSegap(0);
  s.SetSewatercale(0);
  s.SetSeslantcale(1);
  s.SetSecvtype(cvtype);
  s.SetSestdv(v);
  s.SetSeminv(v);
  s.SetSemaxv(v);
  return s;
}

CQcPipe CheckPipe(double dia, double n) {
  CQcPipe p;
  p.SetDia(dia);
  p.SetNv(n);
  for (QcNumberField f : p.CommonFields()) *f.value = 7;  // marks what a check leaves
  return p;
}

TEST(RowCheck, TheClassFlagsChooseWhatIsStored) {
  // "sewatercale" 0, "seslantcale" 1, "secvtype" 2: only the three Manning gradients change.
  CQcPipe pipe = CheckPipe(0.25, 0.013);
  ASSERT_TRUE(ComputeRowHydraulics(CheckClass(2, 100, 1.0), pipe));
  EXPECT_NE(pipe.GetStdslantmng(), 7);
  EXPECT_NE(pipe.GetMinslantmng(), 7);
  EXPECT_NE(pipe.GetMaxslantmng(), 7);
  for (double v : {pipe.GetWamng(), pipe.GetWpmng(), pipe.GetWaktr(), pipe.GetWpktr(), pipe.GetStdslantktr(),
                   pipe.GetMinslantktr(), pipe.GetMaxslantktr(), pipe.GetNewmarginmng(), pipe.GetRate()})
    EXPECT_EQ(v, 7);

  // "secvtype" 1 stores no Manning values, yet a Manning gradient that cannot be computed (no
  // flow area at a depth ratio of 0) fails the row, which then keeps every value.
  CQcPipe kutterOnly = CheckPipe(0.25, 0.013);
  EXPECT_FALSE(ComputeRowHydraulics(CheckClass(1, 0, 1.0), kutterOnly));
  EXPECT_EQ(kutterOnly.GetStdslantktr(), 7);

  // Velocities of 0 give gradients of 0.
  CQcPipe still = CheckPipe(0.25, 0.013);
  ASSERT_TRUE(ComputeRowHydraulics(CheckClass(3, 100, 0), still));
  EXPECT_EQ(still.GetStdslantmng(), 0);
  EXPECT_EQ(still.GetMaxslantktr(), 0);

  // Ratio 100 and gap 0: the depth is the inner height, the full circle (pi = 3.141592654).
  CQcSection areas = CheckClass(3, 100, 1.0);
  areas.SetSewatercale(1);
  CQcPipe full = CheckPipe(0.25, 0.013);
  ASSERT_TRUE(ComputeRowHydraulics(areas, full));
  EXPECT_NEAR(full.GetWamng(), 3.141592654 * 0.125 * 0.125, 1e-12);
  EXPECT_NEAR(full.GetWpktr(), 2 * 3.141592654 * 0.125, 1e-12);

  // Roughness 0 is refused by the calculator.
  CQcPipe rough = CheckPipe(0.25, 0);
  EXPECT_FALSE(ComputeRowHydraulics(areas, rough));
}

TEST(RowCheck, ManningGradientsOfACircularPipeMatchAnIndependentComputation) {
  const double velocities[] = {0.6, 1.0, 3.0};
  const double expected[] = {2.452915, 6.813653, 61.322877};
  std::string script = "python3 -c \"n=0.013; R=0.0625; print(' '.join('%.6f' % (n*n*v*v/R**1.33333333*1000) for v in (0.6,1.0,3.0)))\"";
  std::string out;
  if (FILE* pipe = popen(script.c_str(), "r")) {
    char buffer[256];
    while (size_t got = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, got);
    pclose(pipe);
  }
  EXPECT_EQ(out, "2.452915 6.813653 61.322877\n");
  for (int i = 0; i < 3; ++i) {
    CQcSection s = CheckClass(2, 100, velocities[i]);
    CQcPipe p = CheckPipe(0.25, 0.013);
    ASSERT_TRUE(ComputeRowHydraulics(s, p));
    EXPECT_NEAR(p.GetStdslantmng(), expected[i], 5e-7);
  }
}

TEST_F(ConduitDocTest, AFailedRowIsReportedByItsLineAndAnEmptyTabCompletes) {
  const int32_t s = AddClass(L"S", 0, {1, 2, 3}, 0);
  CQcSection section;
  doc->ReadSection(s, section);
  CMyCug grid(doc.get());
  grid.AttachView(nullptr);
  ASSERT_EQ(grid.GetTabLabel(0), L"S");
  // Rows 1 and 2 can be computed; row 3 has roughness 0.
  for (long r = 0; r < 2; ++r) {
    doc->WritePipeNumber(grid.GetRowKey(r), L"pedia", 0.3);
    doc->WritePipeNumber(grid.GetRowKey(r), L"penv", 0.013);
  }
  doc->WritePipeNumber(grid.GetRowKey(2), L"pedia", 0.3);
  section.SetSewdepth(100);
  std::wstring message;
  EXPECT_FALSE(grid.CalculateAllRows(section, message));
  EXPECT_EQ(message, L"Failed the calculation of cross section.: Line 3");

  // A tab without rows completes.
  grid.SetNumberRows(0);
  EXPECT_TRUE(grid.CalculateAllRows(section, message));
  EXPECT_EQ(message, L"Complete calculation of the Pipe cross-section.");
}

}  // namespace
}  // namespace dw::conduit::test
