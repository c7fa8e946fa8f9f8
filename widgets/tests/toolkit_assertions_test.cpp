// A failed check inside the toolkit is written to the standard error stream and the program goes
// on: no debugging window opens to wait for an answer no one can give.
#include "widgets/app/toolkit_assertions.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include <wx/debug.h>

#include "widgets/tests/gui_harness.h"

DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace {

TEST(ToolkitAssertions, AFailedCheckIsWrittenOutAndTheProgramGoesOn) {
  const std::string file = std::string(DW_TEST_OUT) + "/toolkit_assertion_stderr.txt";
  const size_t windowsBefore = wxTopLevelWindows.GetCount();
  const wxAssertHandler_t harness = wxTheAssertHandler;
  dw::LogToolkitAssertions();
  std::fflush(stderr);
  const int saved = dup(fileno(stderr));
  ASSERT_NE(std::freopen(file.c_str(), "w", stderr), nullptr);
  bool wentOn = false;
  for (int i = 0; i < 2; ++i) {
    wxFAIL_MSG("got notification for alien clipboard");
    wentOn = true;
  }
  std::fflush(stderr);
  dup2(saved, fileno(stderr));
  close(saved);
  // The harness's own handler again: a toolkit assertion fails the other tests.
  wxSetAssertHandler(harness);

  EXPECT_TRUE(wentOn);
  EXPECT_EQ(windowsBefore, wxTopLevelWindows.GetCount()) << "a window opened for the failed check";
  std::ifstream in(file);
  std::stringstream written;
  written << in.rdbuf();
  const std::string text = written.str();
  EXPECT_NE(text.find("got notification for alien clipboard"), std::string::npos) << text;
  EXPECT_NE(text.find("toolkit_assertions_test.cpp"), std::string::npos) << text;
  // Both failures written, each on a line of its own (the toolkit reports a check once a place
  // unless told otherwise; either way nothing waits).
  EXPECT_GE(std::count(text.begin(), text.end(), '\n'), 1) << text;
}

}  // namespace
