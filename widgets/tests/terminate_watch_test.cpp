// The end of a session (SIGTERM) while the main loop's work waits on an inner loop of its own, as
// a print does while it sends its pages: the window is never closed from inside that loop (the
// close would take down the view and the document the print still draws), what the person would
// lose is kept at once, and the close follows as soon as the inner loop has returned.
#include "widgets/app/terminate_watch.h"

#include <glib.h>
#include <gtest/gtest.h>
#include <wx/frame.h>

#include <csignal>

#include "widgets/tests/gui_harness.h"

DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace {

using namespace std::chrono_literals;

// Runs `ticks` ticks of the watch inside an inner loop that itself runs from a callback of the
// main loop (the depth at which a print's operation runs its own loop).
void TickInsideAnInnerLoop(wxTimer& watch, int ticks) {
  struct State {
    wxTimer* watch;
    int left;
    GMainLoop* inner;
    GMainLoop* outer;
  } state{&watch, ticks, g_main_loop_new(nullptr, FALSE), g_main_loop_new(nullptr, FALSE)};
  g_idle_add(
      [](gpointer data) -> gboolean {
        auto* s = static_cast<State*>(data);
        g_timeout_add(
            20,
            [](gpointer data) -> gboolean {
              auto* s = static_cast<State*>(data);
              s->watch->Notify();
              if (--s->left > 0) return G_SOURCE_CONTINUE;
              g_main_loop_quit(s->inner);
              return G_SOURCE_REMOVE;
            },
            s);
        g_main_loop_run(s->inner);
        g_main_loop_quit(s->outer);
        return G_SOURCE_REMOVE;
      },
      &state);
  g_main_loop_run(state.outer);
  g_main_loop_unref(state.inner);
  g_main_loop_unref(state.outer);
}

TEST(TerminateWatch, ARequestDuringAnInnerLoopKeepsTheCopyAtOnceAndClosesOnlyAfterTheLoop) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "watched");
  frame->Show();
  wxWindow* const previousTop = wxTheApp->GetTopWindow();
  wxTheApp->SetTopWindow(frame);
  int kept = 0, closes = 0, closesInsideTheLoop = 0;
  frame->Bind(wxEVT_CLOSE_WINDOW, [&](wxCloseEvent& event) {
    ++closes;
    if (g_main_depth() > 1) ++closesInsideTheLoop;
    event.Veto();  // the person answered Cancel: the window stays for the test to take down
  });
  dw::TerminateHooks hooks;
  hooks.beforeClose = [&] { ++kept; };
  hooks.unattended = [] { ADD_FAILURE() << "taken for an end with no one there"; };
  hooks.unattendedAfter = 10min;
  std::unique_ptr<wxTimer> watch = dw::StartTerminateWatch(true, hooks);
  watch->Stop();  // ticked by the test alone
  std::raise(SIGTERM);

  // Ticks and queued work served inside the inner loop: no close there, the copy kept once.
  TickInsideAnInnerLoop(*watch, 10);
  dw::test::Pump(50);
  EXPECT_EQ(closesInsideTheLoop, 0) << "the window was closed from inside the inner loop";
  EXPECT_EQ(closes, 0);
  EXPECT_EQ(kept, 1) << "what would be lost was not kept while the inner loop ran";

  // Back in the main loop: the next tick closes the window, without keeping the copy again.
  for (int i = 0; i < 20 && closes == 0; ++i) {
    watch->Notify();
    dw::test::Pump(20);
  }
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(closesInsideTheLoop, 0);
  EXPECT_EQ(kept, 1);

  // A request while nothing waits closes at once, keeping the copy first.
  std::raise(SIGTERM);
  for (int i = 0; i < 20 && closes == 1; ++i) {
    watch->Notify();
    dw::test::Pump(20);
  }
  EXPECT_EQ(closes, 2);
  EXPECT_EQ(kept, 2);

  watch.reset();
  std::signal(SIGTERM, SIG_DFL);
  wxTheApp->SetTopWindow(previousTop);
  frame->Destroy();
  dw::test::Pump(30);
}

}  // namespace
