// The plot spooling library's wait cursor in a toolkit program: while a plot file goes to a
// printer or a port the busy cursor shows, also on a path that leaves early, and nested sends
// keep it until the outermost one ends.
#include "widgets/app/wx_plot_hooks.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include <wx/utils.h>

#include "widgets/tests/gui_harness.h"

DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace {

TEST(WxPlotHooks, TheBusyCursorShowsWhileAPlotIsSentAndGoesOnEveryWayOut) {
  dw::CWxPlotHooks hooks;
  dw::SetPlotHooks(&hooks);
  ASSERT_FALSE(wxIsBusy());
  {
    dw::CPlotWaitCursor sending;
    EXPECT_TRUE(wxIsBusy());
    {
      dw::CPlotWaitCursor inner;
      EXPECT_TRUE(wxIsBusy());
    }
    EXPECT_TRUE(wxIsBusy()) << "the inner send ended the outer one's cursor";
  }
  EXPECT_FALSE(wxIsBusy());
  // A send that fails with an exception takes the cursor away too.
  try {
    dw::CPlotWaitCursor sending;
    throw std::runtime_error("port gone");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(wxIsBusy());
  // An end without a begin leaves the toolkit's count alone.
  hooks.EndWaitCursor();
  EXPECT_FALSE(wxIsBusy());
  dw::SetPlotHooks(nullptr);
}

}  // namespace
