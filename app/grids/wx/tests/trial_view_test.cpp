// The trial view through the program's template: its pair is registered once its classes exist,
// the template makes it for its command, and it hears the document's change notices.
#include <gtest/gtest.h>
#include <wx/docview.h>

#include "app/document/tests/network_fixture.h"
#include "app/grids/wx/tests/view_test_document.h"
#include "app/grids/wx/trial_view.h"
#include "app/shell/model/template_pairs.h"
#include "widgets/tests/gui_harness.h"

namespace trial_view_test {

using TrialViewWindow = DataViewWindows;

TEST_F(TrialViewWindow, TheTemplateMakesItForItsCommandAndItHearsTheDocument) {
  const auto pairs = dw::shell::AvailableTemplatePairs(
      [](const char* name) { return wxClassInfo::FindClass(wxString::FromAscii(name)) != nullptr; });
  EXPECT_TRUE(dw::shell::IsTemplateCommandAvailable(33398, pairs));
  OpenWindows(dw::Language::English, wxSize(800, 600), 33398, CLASSINFO(CTrialView), L"Software\\DrainWright\\Tests\\TrialView");
  ASSERT_FALSE(HasFatalFailure());
  CTrialView* view = OpenView<CTrialView>(33398);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(1, view->InitialUpdates());
  doc->core.BroadcastHint(nullptr, 0x0101, nullptr);
  EXPECT_EQ(1, view->Hints());
}

}  // namespace trial_view_test
