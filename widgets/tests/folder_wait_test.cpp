// The wait of a save on its folder (CWxUserInterface::WaitOnFolder) with real windows: the call
// runs on a thread of its own, the event loop runs while it waits, the person's input is held
// back, and after a second the progress window says which folder it waits for.
#include "widgets/app/folder_wait.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include <wx/frame.h>
#include <wx/timer.h>

#include "base/files/message_box.h"
#include "widgets/app/dwwidgets_module.h"
#include "widgets/app/widgets_strings.h"
#include "widgets/app/wx_text.h"
#include "widgets/app/wx_user_interface.h"
#include "widgets/tests/gui_harness.h"

DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace {

using dw::test::Pump;
using namespace std::chrono_literals;

std::wstring WaitingText(const std::wstring& folder) {
  return dw::InsertMessageArgs(dw::LoadWidgetsString(dw::widgets::IDS_WAITING_FOR_FOLDER), folder.c_str(), nullptr);
}

class FolderWait : public ::testing::Test {
 protected:
  void SetUp() override {
    m_main = new wxFrame(nullptr, wxID_ANY, "main");
    wxTheApp->SetTopWindow(m_main);
    m_main->Show();
    m_main->Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent&) { ++m_keys; });
    Pump();
  }
  void TearDown() override {
    wxTheApp->SetTopWindow(nullptr);
    m_main->Destroy();
    Pump();
  }
  // A key pressed in the main window, as the toolkit hands it on.
  void PressKey() {
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = 'S';
    key.SetEventObject(m_main);
    m_main->GetEventHandler()->ProcessEvent(key);
  }
  wxFrame* m_main = nullptr;
  int m_keys = 0;
};

TEST_F(FolderWait, ASlowCallIsToldInTheSavesWindowWhileTheLoopRunsAndInputIsHeld) {
  dw::CWxUserInterface ui;
  const std::wstring folder = L"/srv/share/plans";
  std::unique_ptr<dw::IProgress> progress = ui.CreateProgress(L"Writing to plan.hxx ...");
  std::atomic<bool> told{false};
  int ticks = 0;
  int keysWhileWaiting = -1;
  // The loop's own work while the call waits: a timer that looks at the window and presses a key.
  wxTimer timer(m_main);
  m_main->Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    ++ticks;
    PressKey();
    if (progress->GetText() == WaitingText(folder)) told = true;
  });
  timer.Start(30);
  const std::thread::id mainThread = std::this_thread::get_id();
  std::thread::id callThread;
  const auto start = std::chrono::steady_clock::now();
  ui.WaitOnFolder(folder, progress.get(), [&] {
    callThread = std::this_thread::get_id();
    // A folder that does not answer until the window has said so (at most ten seconds).
    while (!told && std::chrono::steady_clock::now() - start < 10s) std::this_thread::sleep_for(10ms);
    keysWhileWaiting = m_keys;
  });
  timer.Stop();
  EXPECT_TRUE(told) << "the window never said it waits for the folder";
  EXPECT_GE(std::chrono::steady_clock::now() - start, dw::kFolderWaitShown);
  EXPECT_NE(mainThread, callThread);
  EXPECT_GT(ticks, 10) << "the event loop did not run while the call waited";
  EXPECT_EQ(0, keysWhileWaiting) << "a key reached the main window while the save waited";
  EXPECT_FALSE(dw::IsWaitingOnFolder());
  // The window says again what the save does; a key reaches the main window again.
  EXPECT_EQ(L"Writing to plan.hxx ...", progress->GetText());
  PressKey();
  EXPECT_GT(m_keys, 0);
}

TEST_F(FolderWait, AQuickCallRunsNoLoopAndASlowOneWithoutWindowGetsOneOfItsOwn) {
  dw::CWxUserInterface ui;
  // A quick call: nothing else of the program runs meanwhile, and what it throws comes back.
  bool posted = false;
  m_main->CallAfter([&] { posted = true; });
  int ran = 0;
  ui.WaitOnFolder(L"/srv", nullptr, [&] { ++ran; });
  EXPECT_EQ(1, ran);
  EXPECT_FALSE(posted) << "a quick call ran the event loop";
  EXPECT_THROW(ui.WaitOnFolder(L"/srv", nullptr, [] { throw std::runtime_error("lost"); }), std::runtime_error);
  Pump();
  EXPECT_TRUE(posted);

  // A slow call with no progress window of the caller's: one of its own says it waits, with no
  // Cancel (the call can't be stopped), and goes with the call.
  const std::wstring folder = L"/srv/share";
  std::atomic<bool> shown{false};
  wxTimer timer(m_main);
  m_main->Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    for (wxWindow* top : wxTopLevelWindows)
      if (top != m_main && top->IsShown() && dw::FromWx(top->GetLabel()) == WaitingText(folder)) shown = true;
  });
  timer.Start(30);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_THROW(ui.WaitOnFolder(folder, nullptr,
                               [&] {
                                 while (!shown && std::chrono::steady_clock::now() - start < 10s)
                                   std::this_thread::sleep_for(10ms);
                                 throw std::runtime_error("the server went away");
                               }),
               std::runtime_error);
  timer.Stop();
  EXPECT_TRUE(shown) << "no window said the call waits for the folder";
  Pump();
  for (wxWindow* top : wxTopLevelWindows)
    EXPECT_FALSE(top != m_main && top->IsShown() && dw::FromWx(top->GetLabel()) == WaitingText(folder));
  EXPECT_TRUE(m_main->IsEnabled());
}

TEST_F(FolderWait, WorkRunBesideTheWindowsKeepsTheLoopAndItsWindowAndSaysNothingOfAFolder) {
  dw::CWxUserInterface ui;
  std::unique_ptr<dw::IProgress> progress = ui.CreateProgress(L"Writing the flow report");
  int ticks = 0;
  int keysWhileWorking = -1;
  std::atomic<int> windowsOfItsOwn{0};
  wxTimer timer(m_main);
  m_main->Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    ++ticks;
    PressKey();
    for (wxWindow* top : wxTopLevelWindows)
      if (top != m_main && top->IsShown() && dw::FromWx(top->GetLabel()) != L"Writing the flow report") ++windowsOfItsOwn;
  });
  timer.Start(30);
  const std::thread::id mainThread = std::this_thread::get_id();
  std::thread::id workThread;
  // Longer than the second after which a folder's wait would speak.
  ui.RunBesideWindows([&] {
    workThread = std::this_thread::get_id();
    std::this_thread::sleep_for(dw::kFolderWaitShown + 300ms);
    keysWhileWorking = m_keys;
  });
  timer.Stop();
  EXPECT_NE(mainThread, workThread);
  EXPECT_GT(ticks, 10) << "the event loop did not run beside the work";
  EXPECT_EQ(0, keysWhileWorking) << "a key reached the main window during the work";
  EXPECT_EQ(L"Writing the flow report", progress->GetText());
  EXPECT_EQ(0, windowsOfItsOwn.load()) << "the work showed a window of its own";
  EXPECT_THROW(ui.RunBesideWindows([] {
    std::this_thread::sleep_for(50ms);
    throw std::runtime_error("the disk is full");
  }),
               std::runtime_error);
  PressKey();
  EXPECT_GT(m_keys, 0);
}

}  // namespace
