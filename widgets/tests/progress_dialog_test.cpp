// The progress window with real windows.
#include "widgets/dialogs/progress_dialog.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/image.h>

#include "base/app/module.h"
#include "widgets/app/wx_user_interface.h"
#include "widgets/tests/gui_harness.h"

DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace {

using dw::test::Pump;

class ProgressDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    m_main = new wxFrame(nullptr, wxID_ANY, "main");
    wxTheApp->SetTopWindow(m_main);
    m_main->Show();
    Pump();
  }
  void TearDown() override {
    wxTheApp->SetTopWindow(nullptr);
    m_main->Destroy();
    Pump();
  }
  wxFrame* m_main = nullptr;
};

TEST_F(ProgressDialog, CallerLoopRunsToTheEndAndTheBarFollows) {
  auto progress = std::make_unique<CDlgProgress>(nullptr);
  EXPECT_EQ(m_main, progress->GetParent());
  EXPECT_TRUE(progress->IsShown());
  EXPECT_FALSE(m_main->IsEnabled());
  progress->SetRange(0, 12);
  int done = 0;
  for (int i = 0; i < 12; ++i) {
    progress->SetPos(i + 1);
    progress->PeekAndPump(1);
    if (!progress->IsContinue()) break;
    ++done;
    if (i == 4) {
      EXPECT_EQ(0, progress->GetProgressCtrl()->GetBarPos());  // five calls: still empty
    } else if (i == 5) {
      EXPECT_EQ(50, progress->GetProgressCtrl()->GetBarPos());  // sixth: 6 of 12
    }
  }
  EXPECT_EQ(12, done);
  progress.reset();
  EXPECT_TRUE(m_main->IsEnabled());
}

TEST_F(ProgressDialog, CancelStopsTheCallersLoop) {
  auto progress = std::make_unique<CDlgProgress>(nullptr);
  progress->SetRange(0, 100);
  int done = 0;
  for (int i = 0; i < 100; ++i) {
    progress->SetPos(i);
    if (i == 3) dw::test::ClickId(progress.get(), CDlgProgress::IDC_CANCEL);
    progress->PeekAndPump(1);
    if (!progress->IsContinue()) break;
    ++done;
  }
  EXPECT_EQ(3, done);
  EXPECT_FALSE(progress->IsShown());  // hidden at once, not destroyed
  EXPECT_FALSE(m_main->IsEnabled());   // the parent stays disabled until the object goes
  progress->PeekAndPump(1);           // returns at once
  EXPECT_EQ(0, progress->IsContinue());
  progress.reset();
  EXPECT_TRUE(m_main->IsEnabled());
}

TEST_F(ProgressDialog, EscapeWhilePumpingCancels) {
  CDlgProgress progress(nullptr);
  // An Escape key addressed to the main window, waiting in the queue when the caller pumps.
  auto* key = new wxKeyEvent(wxEVT_CHAR_HOOK);
  key->m_keyCode = WXK_ESCAPE;
  key->SetEventObject(m_main);
  m_main->GetEventHandler()->QueueEvent(key);
  progress.PeekAndPump(1);
  EXPECT_EQ(0, progress.IsContinue());
  EXPECT_FALSE(progress.IsShown());
}

// A caller that pumps once per item, far more often than the interval: the event loop runs at
// most once per interval (plus the first call), and an event queued meanwhile still runs at the
// next pump after the interval.
TEST_F(ProgressDialog, PumpsAtMostOncePerInterval) {
  CDlgProgress progress(nullptr);
  // One event waits in the queue at every call; each pump runs it and the next call queues
  // another, so the runs count the pumps.
  auto pumps = std::make_shared<int>(0);
  auto waiting = std::make_shared<bool>(false);
  auto call = [&] {
    if (!*waiting) {
      *waiting = true;
      wxTheApp->CallAfter([pumps, waiting] {
        ++*pumps;
        *waiting = false;
      });
    }
    progress.PeekAndPump(1);
  };
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 200000; ++i) call();
  const auto elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_GE(*pumps, 1);
  EXPECT_LE(*pumps, 1 + elapsed / CDlgProgress::kPumpInterval);
  // The event queued meanwhile runs at the first call after the interval.
  const int before = *pumps;
  std::this_thread::sleep_for(CDlgProgress::kPumpInterval + std::chrono::milliseconds(10));
  call();
  EXPECT_GT(*pumps, before);
}

// A project opened at start reads before the main loop runs: the pumps then run on one loop of
// the window's own, not a new one each, and the loop is active only while a pump runs.
TEST_F(ProgressDialog, WithoutARunningLoopThePumpsShareOneLoop) {
  wxEventLoopActivator beforeTheMainLoop(nullptr);
  CDlgProgress progress(nullptr);
  std::vector<wxEventLoopBase*> seen;
  for (int i = 0; i < 2; ++i) {
    wxTheApp->CallAfter([&seen] { seen.push_back(wxEventLoopBase::GetActive()); });
    progress.PeekAndPump(1);
    EXPECT_EQ(wxEventLoopBase::GetActive(), nullptr);
    std::this_thread::sleep_for(CDlgProgress::kPumpInterval + std::chrono::milliseconds(10));
  }
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_NE(seen[0], nullptr);
  EXPECT_EQ(seen[0], seen[1]);
}

TEST_F(ProgressDialog, EscapeIsIgnoredElsewhereWithoutTheFlag) {
  CDlgProgress progress(nullptr);
  auto* key = new wxKeyEvent(wxEVT_CHAR_HOOK);
  key->m_keyCode = WXK_ESCAPE;
  key->SetEventObject(m_main);
  m_main->GetEventHandler()->QueueEvent(key);
  progress.PeekAndPump(0);
  EXPECT_EQ(1, progress.IsContinue());
}

// Work that can't stop half-way: the window offers no Cancel, and nothing a person does to it
// (Escape in the main window or in the window itself, its close box, a click on the hidden
// button) stops the work or hides the window.
TEST_F(ProgressDialog, WithoutCancelNothingStopsTheWorkOrHidesTheWindow) {
  dw::CWxUserInterface ui;
  auto p = ui.CreateProgress(L"Building");
  p->OfferNoCancel();
  CDlgProgress* dialog = nullptr;
  for (wxWindow* w : wxTopLevelWindows)
    if (auto* found = dynamic_cast<CDlgProgress*>(w)) dialog = found;
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->OffersCancel());
  EXPECT_FALSE(dialog->FindWindow(CDlgProgress::IDC_CANCEL)->IsShown());
  p->SetRange(0, 4);
  auto* key = new wxKeyEvent(wxEVT_CHAR_HOOK);
  key->m_keyCode = WXK_ESCAPE;
  key->SetEventObject(m_main);
  m_main->GetEventHandler()->QueueEvent(key);
  p->SetPos(1);
  p->PeekAndPump();
  wxKeyEvent own(wxEVT_CHAR_HOOK);
  own.m_keyCode = WXK_ESCAPE;
  own.SetEventObject(dialog);
  dialog->GetEventHandler()->ProcessEvent(own);
  dialog->Close();
  dw::test::ClickId(dialog, CDlgProgress::IDC_CANCEL);
  Pump();
  EXPECT_TRUE(p->IsContinue());
  EXPECT_TRUE(dialog->IsShown());
  EXPECT_FALSE(m_main->IsEnabled());
  p.reset();
  EXPECT_TRUE(m_main->IsEnabled());
}

TEST_F(ProgressDialog, NeverModalAndNoParentWithoutMainWindow) {
  wxTheApp->SetTopWindow(nullptr);
  m_main->Hide();
  {
    CDlgProgress progress(nullptr);
    // GetTopWindow falls back to any top-level window; the progress window never disables itself.
    EXPECT_NE(&progress, progress.GetDisabledParent());
    EXPECT_EQ(-1, progress.ShowModal());
    EXPECT_TRUE(progress.IsEnabled());
  }
}

TEST_F(ProgressDialog, UserInterfaceProgressIsTheDialog) {
  dw::CWxUserInterface ui;
  auto p = ui.CreateProgress(L"Reading");
  p->SetRange(0, 6);
  for (int i = 1; i <= 6; ++i) {
    p->SetPos(i);
    p->PeekAndPump();
  }
  EXPECT_TRUE(p->IsContinue());
  EXPECT_FALSE(m_main->IsEnabled());
  p.reset();
  EXPECT_TRUE(m_main->IsEnabled());
}

TEST_F(ProgressDialog, BarAndButtonShareACentreLineAndTheLabelHasRoom) {
  for (dw::Language lang : {dw::Language::Japanese, dw::Language::English}) {
    dw::SetUiLanguage(lang);
    {
      CDlgProgress progress(nullptr);
      Pump();
      const wxRect bar = progress.GetProgressCtrl()->GetRect();
      wxWindow* cancel = progress.FindWindow(CDlgProgress::IDC_CANCEL);
      ASSERT_TRUE(cancel);
      const wxRect button = cancel->GetRect();
      EXPECT_NEAR(bar.y + bar.height / 2.0, button.y + button.height / 2.0, 1);
      EXPECT_LT(bar.GetRight(), button.x);
      // The label keeps a margin on either side inside the button.
      const int label = cancel->GetTextExtent(wxControl::RemoveMnemonics(cancel->GetLabel())).x;
      EXPECT_GE(button.width, label + 16);
      // The whole row lies inside the window.
      EXPECT_LE(button.GetRight(), progress.GetClientSize().x);
      // On the screen: the drawn trough of the bar (the themes draw it thinner than its window)
      // is centred on the button too.
      const auto shot = dw::test::SaveScreenshot(&progress, lang == dw::Language::Japanese ? "progress_ja" : "progress_en");
      wxImage image;
      ASSERT_TRUE(image.LoadFile(wxString(shot.string()), wxBITMAP_TYPE_PNG));
      const wxPoint offset = progress.GetProgressCtrl()->GetScreenPosition() - progress.GetScreenPosition();
      const int x = offset.x + bar.width / 2;
      const wxColour background(image.GetRed(x, 1), image.GetGreen(x, 1), image.GetBlue(x, 1));
      int top = -1, bottom = -1;
      for (int y = 0; y < image.GetHeight(); ++y) {
        if (wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)) == background) continue;
        if (top < 0) top = y;
        bottom = y;
      }
      ASSERT_GE(top, 0) << "no bar on the screen";
      const wxPoint buttonOffset = cancel->GetScreenPosition() - progress.GetScreenPosition();
      EXPECT_NEAR((top + bottom) / 2.0, buttonOffset.y + button.height / 2.0, 2);
    }
  }
  dw::SetUiLanguage(dw::Language::Japanese);
}

}  // namespace
