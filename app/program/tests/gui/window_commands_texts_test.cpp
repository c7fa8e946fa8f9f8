// The main window leaves the application's commands to the application's rules: what a rule
// says of a command's text reaches the element that asked, the menu item in the classic look
// and the ribbon button in the ribbon look. Area/Households is worded after the current web's
// disposal type.
#include <gtest/gtest.h>

#include <vector>

#include <wx/app.h>
#include <wx/menu.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>

#include "app/grids/data_entry_commands.h"
#include "app/gridviews/data_entry_frames.h"
#include "app/workbench/frame/main_frame.h"
#include "app/workbench/frame/child_frame.h"
#include "app/program/hx_doc_manager.h"
#include "app/program/hx_document.h"
#include "app/program/tests/gui/program_window_fixture.h"
#include "app/workbench/views/hx_grid_view.h"
#include "app/shell/model/hx_settings.h"
#include "widgets/app/toolkit_command_ids.h"
#include "widgets/tests/gui_harness.h"
#include "widgets/tests/ribbon_bars.h"

namespace {

// The program's main window (the classic look) and template; the application answers
// Area/Households as the program does, for a web of the disposal type the test sets.
class ApplicationCommandText : public ProgramWindowTest<CHxDocManager> {
 protected:
  void SetUp() override {
    ProgramWindowTest<CHxDocManager>::SetUp();
    m_template->AddFrmView(dw::kAreaHouseholdsCommand,
                           new CFrmViewPackage(wxCLASSINFO(CChildFrame), wxCLASSINFO(CHxGridView)));
    DataEntryBinding binding;
    binding.views = [this] { return m_template; };
    binding.registered = [](int32_t) { return true; };
    binding.state = [this] {
      dw::DataEntryState state;
      state.webSelected = state.webHasSpans = state.webRecord = true;
      state.disposalType = m_disposalType;
      return state;
    };
    BindDataEntryCommands(m_application, binding);
    // The application object of the test program hands the command's state to those rules.
    wxTheApp->Bind(wxEVT_UPDATE_UI, &ApplicationCommandText::AskRules, this, ToolkitCommandId(dw::kAreaHouseholdsCommand));
  }
  void AskRules(wxUpdateUIEvent& event) {
    if (!m_application.ProcessEvent(event)) event.Skip();
  }
  void TearDown() override {
    wxTheApp->Unbind(wxEVT_UPDATE_UI, &ApplicationCommandText::AskRules, this, ToolkitCommandId(dw::kAreaHouseholdsCommand));
    if (m_ribbonFrame) m_ribbonFrame->Destroy();
    ProgramWindowTest<CHxDocManager>::TearDown();
  }
  // The main window in a look (0 ribbon, 1 classic), leaving Area/Households to the application.
  CMainFrame* Frame(int look) {
    CMainFrame* frame = m_frame;
    if (look == 0) {
      m_settings.m_nUiMode = 0;
      frame = m_ribbonFrame = CreateDrainWrightMainFrame(m_settings);
      if (frame == nullptr) return nullptr;
      frame->Show();
      dw::test::Pump(50);
    }
    frame->SetHandledElsewhere({dw::kAreaHouseholdsCommand});
    return frame;
  }
  static wxRibbonButtonBar* RibbonBarWith(CMainFrame* frame, int32_t command) {
    return RibbonButtonBarWith(frame->GetRibbonBar(), ToolkitCommandId(command));
  }

  wxEvtHandler m_application;
  int32_t m_disposalType = 1;
  CMainFrame* m_ribbonFrame = nullptr;
};

TEST_F(ApplicationCommandText, AreaHouseholdsIsWordedForTheWebOnTheMenuAndOnTheRibbon) {
  const int id = ToolkitCommandId(dw::kAreaHouseholdsCommand);
  {
    SCOPED_TRACE("classic menu");
    CMainFrame* frame = Frame(1);
    ASSERT_NE(frame->GetMenuBar(), nullptr);
    wxMenu* menu = nullptr;
    ASSERT_NE(frame->GetMenuBar()->FindItem(id, &menu), nullptr);
    ASSERT_NE(menu, nullptr);
    // The menu asks its items' states as it opens.
    m_disposalType = 1;  // agricultural
    menu->UpdateUI(frame);
    EXPECT_EQ(menu->GetLabel(id).ToStdWstring(), L"number of households data(&A)");
    EXPECT_TRUE(menu->IsEnabled(id));
    m_disposalType = 0;  // sanitary
    menu->UpdateUI(frame);
    EXPECT_EQ(menu->GetLabel(id).ToStdWstring(), L"Area data(&A)");
  }
  {
    SCOPED_TRACE("ribbon");
    CMainFrame* frame = Frame(0);
    ASSERT_NE(frame, nullptr);
    wxRibbonButtonBar* bar = RibbonBarWith(frame, dw::kAreaHouseholdsCommand);
    ASSERT_NE(bar, nullptr);
    const auto update = [&] {
      wxUpdateUIEvent event(id);
      event.SetEventObject(bar);
      frame->ProcessWindowEvent(event);
      return event;
    };
    m_disposalType = 1;
    EXPECT_TRUE(update().GetEnabled());
    EXPECT_EQ(frame->GetRibbonButtonText(bar, dw::kAreaHouseholdsCommand), L"number of households data");
    m_disposalType = 2;  // storm water
    update();
    EXPECT_EQ(frame->GetRibbonButtonText(bar, dw::kAreaHouseholdsCommand), L"Area data");
    dw::test::Pump(30);  // the ribbon laid out again with the new text
  }
}

}  // namespace
