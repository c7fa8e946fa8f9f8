// The paper a drawing format asks of the printer: named papers by their id, others by their
// size, and the orientation the sheet is drawn in.
#include <gtest/gtest.h>

#include <wx/cmndata.h>

#include "widgets/app/printout_device.h"

namespace {

TEST(FormatPaper, TheSheetsSizeNamesThePaperAndItsOrientation) {
  struct Case {
    int32_t width, height;  // 0.1 mm, as drawn
    wxPaperSize paper;
    wxPrintOrientation orientation;
    wxSize sizeMm;  // for a paper without a name
  };
  const Case cases[] = {
      {4200, 2970, wxPAPER_A3, wxLANDSCAPE, {}},    {2970, 4200, wxPAPER_A3, wxPORTRAIT, {}},
      {2970, 2100, wxPAPER_A4, wxLANDSCAPE, {}},    {4200, 5940, wxPAPER_A2, wxPORTRAIT, {}},
      {8410, 5940, wxPAPER_A1, wxLANDSCAPE, {}},
      // A sheet without a name goes by its size in whole millimetres.
      {5000, 3004, wxPAPER_NONE, wxLANDSCAPE, {300, 500}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    wxPrintData data;
    ASSERT_TRUE(dw::SetFormatPaper(data, c.width, c.height));
    EXPECT_EQ(data.GetPaperId(), c.paper);
    EXPECT_EQ(data.GetOrientation(), c.orientation);
    if (c.paper == wxPAPER_NONE) EXPECT_EQ(data.GetPaperSize(), c.sizeMm);
  }
  // A sheet without a size leaves the data as it was.
  wxPrintData data;
  data.SetPaperId(wxPAPER_B4);
  EXPECT_FALSE(dw::SetFormatPaper(data, 0, 2970));
  EXPECT_EQ(data.GetPaperId(), wxPAPER_B4);
}

}  // namespace
