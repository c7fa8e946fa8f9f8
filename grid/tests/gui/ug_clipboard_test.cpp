// The grid's clipboard port against the desktop's clipboard, as another program sees it:
// xclip reads what the port put there, and the port reads what xclip put there.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "grid/model/ug_ctrl.h"
#include "grid/ug_clipboard.h"
#include "widgets/tests/gui_harness.h"

#include <X11/Xatom.h>

DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace {

// Another program owning the clipboard, on a display connection of its own served by a thread:
// it offers text, answers every question and counts the questions. Take() makes it set the
// clipboard again, as a program does that copies anew.
class CountingOwner {
 public:
  CountingOwner() : m_display(XOpenDisplay(nullptr)) {
    if (!m_display) return;
    m_window = XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), 0, 0, 1, 1, 0, 0, 0);
    m_clipboard = XInternAtom(m_display, "CLIPBOARD", False);
    m_targets = XInternAtom(m_display, "TARGETS", False);
    m_text = XInternAtom(m_display, "UTF8_STRING", False);
    m_thread = std::thread([this] { Serve(); });
  }
  ~CountingOwner() {
    m_stop = true;
    if (m_thread.joinable()) m_thread.join();
    if (m_display) XCloseDisplay(m_display);
  }
  explicit operator bool() const { return m_display != nullptr; }
  int Questions() const { return m_questions; }
  int Takes() const { return m_takes; }
  // Takes the clipboard (again) and waits until it has.
  void Take() {
    const int before = m_takes;
    m_takeAgain = true;
    while (m_takes == before) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }

 private:
  void Serve() {
    while (!m_stop) {
      if (m_takeAgain.exchange(false)) {
        XSetSelectionOwner(m_display, m_clipboard, m_window, CurrentTime);
        XSync(m_display, False);
        ++m_takes;
      }
      while (XPending(m_display)) {
        XEvent event;
        XNextEvent(m_display, &event);
        if (event.type != SelectionRequest) continue;
        ++m_questions;
        const XSelectionRequestEvent& asked = event.xselectionrequest;
        XSelectionEvent reply{};
        reply.type = SelectionNotify;
        reply.display = m_display;
        reply.requestor = asked.requestor;
        reply.selection = asked.selection;
        reply.target = asked.target;
        reply.time = asked.time;
        reply.property = 0;
        if (asked.target == m_targets) {
          const Atom offered[] = {m_targets, m_text};
          XChangeProperty(m_display, asked.requestor, asked.property, XA_ATOM, 32, PropModeReplace,
                          reinterpret_cast<const unsigned char*>(offered), 2);
          reply.property = asked.property;
        }
        XSendEvent(m_display, asked.requestor, False, 0, reinterpret_cast<XEvent*>(&reply));
        XFlush(m_display);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  Display* m_display;
  Window m_window = 0;
  Atom m_clipboard = 0, m_targets = 0, m_text = 0;
  std::thread m_thread;
  std::atomic<bool> m_stop{false}, m_takeAgain{false};
  std::atomic<int> m_questions{0}, m_takes{0};
};

// The grids' command states ask whether their formats are on the clipboard on every idle moment;
// each question is a round trip to the owning program that holds the window's other events back.
// The owner is asked once a format until the clipboard changes hands or gets new contents.
TEST(UGDesktopClipboard, TheOwnerIsAskedOnceAFormatUntilTheClipboardChanges) {
  CountingOwner owner;
  ASSERT_TRUE(owner) << "no display";
  owner.Take();
  dw::test::Pump(200);  // the desktop's notice of the new owner
  dw::CUGDesktopClipboard clipboard;
  for (int i = 0; i < 20; ++i) {
    EXPECT_FALSE(clipboard.HasFormat("hxinteger"));
    dw::test::Pump(5);
  }
  EXPECT_EQ(1, owner.Questions()) << "asked again though the clipboard had not changed";
  EXPECT_FALSE(clipboard.HasFormat("hxdouble"));
  EXPECT_EQ(2, owner.Questions()) << "another format is a question of its own";
  EXPECT_FALSE(clipboard.HasFormat("hxinteger"));
  EXPECT_EQ(2, owner.Questions());

  // New contents from the same owner: asked again.
  owner.Take();
  for (int i = 0; i < 100 && owner.Questions() == 2; ++i) {
    dw::test::Pump(20);
    EXPECT_FALSE(clipboard.HasFormat("hxinteger"));
  }
  EXPECT_EQ(3, owner.Questions()) << "the new contents were never asked about";

  // This process's own copy is known at once, and the other program is asked nothing more.
  const std::wstring text = L"1";
  ASSERT_TRUE(clipboard.SetBlocks({{"hxinteger", std::string("\x01\x00\x00\x00", 4)}}, &text));
  EXPECT_TRUE(clipboard.HasFormat("hxinteger"));
  EXPECT_FALSE(clipboard.HasFormat("hxdouble"));
  dw::test::Pump(100);
  EXPECT_TRUE(clipboard.HasFormat("hxinteger"));
  EXPECT_EQ(3, owner.Questions());
  clipboard.Clear();
  dw::test::Pump(100);
  EXPECT_FALSE(clipboard.HasFormat("hxinteger"));
}

TEST(UGDesktopClipboard, SelectionTextAndTypedBlocksReachOtherPrograms) {
  dw::CUGCtrl grid;
  grid.SetNumberCols(4);
  grid.SetNumberRows(3);
  for (long r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) grid.QuickSetText(c, r, std::wstring(1, L'a' + r * 4 + c));
  grid.SetMultiSelectMode(1);
  grid.SelectRange(1, 1, 3, 2);  // 3 columns x 2 rows
  dw::CUGDesktopClipboard clipboard;
  ASSERT_TRUE(clipboard.SetText(grid.CopySelectedText()));
  EXPECT_EQ(dw::test::OutsideCommandOutput("timeout 10 xclip -selection clipboard -o"), "f\tg\th\nj\tk\tl\n");

  const std::wstring text = L"12\t3.5\n";
  ASSERT_TRUE(clipboard.SetBlocks({{"hxinteger", std::string("\x02\x00\x00\x00", 4)}}, &text));
  const std::string targets = dw::test::OutsideCommandOutput("timeout 10 xclip -selection clipboard -t TARGETS -o");
  EXPECT_NE(targets.find("hxinteger"), std::string::npos) << targets;
  std::string bytes;
  ASSERT_TRUE(clipboard.GetBlock("hxinteger", &bytes));
  EXPECT_EQ(bytes, std::string("\x02\x00\x00\x00", 4));
  EXPECT_FALSE(clipboard.HasFormat("hxdouble"));

  // xclip stays the owner (its output closed, so that the pipe ends) until the port takes the clipboard again (or the display ends).
  ASSERT_EQ(dw::test::OutsideCommandOutput("printf 'x\\ty\\n\\345\\206\\206' | xclip -selection clipboard -i >/dev/null 2>&1; echo done"), "done\n");
  // xclip takes the selection from its own background process: wait until it owns it, asking
  // from outside. (Asking through the toolkit while the owner changes can crash the toolkit's
  // own reply handling: a reply to an earlier request lands in a later one.)
  const std::string outsideView = "x\ty\n\345\206\206";
  for (int i = 0; i < 200 && dw::test::OutsideCommandOutput("timeout 10 xclip -selection clipboard -o") != outsideView; ++i)
    dw::test::Pump(25);
  const std::wstring expected = L"x\ty\n\u5186";
  std::wstring read;
  EXPECT_TRUE(clipboard.GetText(&read));
  EXPECT_EQ(read, expected);
  clipboard.Clear();
}

}  // namespace
