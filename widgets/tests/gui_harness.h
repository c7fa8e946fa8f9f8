#pragma once
// Test harness for windows: starts the toolkit once per test program (under the X server that
// `make test` provides), lets a test pump events, drive a dialog (set a field, press a
// button, run a modal dialog while a callback acts on it), and save a screenshot as a PNG
// under DW_TEST_OUT.
//
// One line per test file registers the environment:
//   DW_GUI_TEST_ENVIRONMENT(wxApp);          // or an application class of the test's own
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <typeinfo>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
// Xlib defines names that collide with ordinary code.
#undef Bool
#undef Status
#undef None
#undef Success
#include <wx/toplevel.h>

namespace dw::test {

template <typename App>
class GuiEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char arg0[] = "dwtest";
    static char* argv[] = {arg0, nullptr};
    wxApp::SetInstance(new App);
    ASSERT_TRUE(wxEntryStart(argc, argv)) << "the toolkit could not start: is there an X server?";
    // A failed toolkit assertion fails the test instead of opening a window that waits forever.
    wxSetAssertHandler([](const wxString& file, int line, const wxString& func, const wxString& cond,
                          const wxString& msg) {
      ADD_FAILURE() << "toolkit assertion " << cond << " " << msg << " in " << func << " at " << file << ":" << line;
    });
    wxInitAllImageHandlers();
    m_loop = new wxGUIEventLoop;
    wxEventLoopBase::SetActive(m_loop);
  }

  void TearDown() override {
    for (wxWindow* w : wxTopLevelWindows) w->Destroy();
    wxTheApp->ProcessPendingEvents();
    wxEventLoopBase::SetActive(nullptr);
    delete m_loop;
    wxEntryCleanup();
  }

 private:
  wxGUIEventLoop* m_loop = nullptr;
};

// Lets the toolkit run for a while: pending events, redraws, idle handlers.
inline void Pump(int milliseconds = 30) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  do {
    wxTheApp->Yield(true);
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  } while (std::chrono::steady_clock::now() < end);
}

// Runs a shell command (an outside program reading what this process offers, such as the
// desktop clipboard) while this process keeps serving its events; answers the command's output.
inline std::string OutsideCommandOutput(const std::string& command) {
  auto run = std::async(std::launch::async, [command] {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
      char buf[256];
      for (std::size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
      pclose(pipe);
    }
    return out;
  });
  while (run.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) Pump(10);
  return run.get();
}

// Presses a button as a click would: its command event goes through the window's handlers.
inline bool Click(wxWindow* button) {
  if (!button) return false;
  wxCommandEvent event(wxEVT_BUTTON, button->GetId());
  event.SetEventObject(button);
  return button->GetEventHandler()->ProcessEvent(event);
}

// Presses the button with this id among the window's children.
inline bool ClickId(wxWindow* window, int id) { return Click(window->FindWindow(id)); }

// Types a whole new text into an edit box (the change event fires as it would for a person).
inline void SetText(wxWindow* edit, const wxString& text) {
  if (auto* t = dynamic_cast<wxTextCtrl*>(edit)) t->SetValue(text);
}

// Acts on the first modal dialog of type T that opens while it lives: a timer looks for it
// from inside the modal loop, runs `act` once (which should end the dialog by pressing a
// button) and, should the dialog still be open half a minute later (a loaded machine may take
// seconds to close it), cancels it so that no test
// can hang.
template <typename T>
class ModalDriver : public wxTimer {
 public:
  explicit ModalDriver(std::function<void(T*)> act) : m_act(std::move(act)) { Start(20); }
  ~ModalDriver() override { Stop(); }
  bool Acted() const { return m_acted; }

  void Notify() override {
    for (wxWindow* w : wxTopLevelWindows) {
      auto* dialog = dynamic_cast<T*>(w);
      if (!dialog || !dialog->IsModal()) continue;
      if (!m_acted) {
        m_acted = true;
        m_act(dialog);
        m_started = std::chrono::steady_clock::now();
      } else if (std::chrono::steady_clock::now() - m_started > std::chrono::seconds(30)) {
        ADD_FAILURE() << "the dialog was still open after the test acted on it";
        dialog->EndModal(wxID_CANCEL);
      }
      return;
    }
  }

 private:
  std::function<void(T*)> m_act;
  bool m_acted = false;
  std::chrono::steady_clock::time_point m_started;
};

// Runs a dialog modally while `act` presses its buttons; returns the dialog's return code.
template <typename T>
inline int RunModal(T& dialog, std::function<void(T*)> act) {
  ModalDriver<T> driver(std::move(act));
  return dialog.ShowModal();
}

// A registry root of the running test's own ("DrainWright\\Tests\\<suite>.<test>"), so that test
// cases running side by side never share stored dialog data.
inline std::wstring TestRegistryRoot() {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "none";
  return L"DrainWright\\Tests\\" + std::wstring(name.begin(), name.end());
}

// The scratch folder of this test program.
inline std::filesystem::path OutDir() {
  std::filesystem::path dir(DW_TEST_OUT);
  std::filesystem::create_directories(dir);
  return dir;
}

// Saves what the window shows on the screen as <DW_TEST_OUT>/<name>.png; returns the path,
// empty when the picture could not be taken. The pixels come straight from the X server.
// raise false leaves the stacking alone, so that a popup open over the window stays in the
// picture.
inline std::filesystem::path SaveScreenshot(wxWindow* window, const std::string& name, bool raise = true) {
  if (raise) window->Raise();
  window->Refresh();
  window->Update();
  Pump(200);
  const wxRect r = window->GetScreenRect();
  if (r.IsEmpty()) return {};
  Display* display = XOpenDisplay(nullptr);
  if (!display) return {};
  XImage* shot = XGetImage(display, DefaultRootWindow(display), r.x, r.y, static_cast<unsigned>(r.width),
                           static_cast<unsigned>(r.height), AllPlanes, ZPixmap);
  wxImage image(r.width, r.height);
  if (shot) {
    for (int y = 0; y < r.height; ++y) {
      for (int x = 0; x < r.width; ++x) {
        const unsigned long p = XGetPixel(shot, x, y);
        image.SetRGB(x, y, (p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
      }
    }
    XDestroyImage(shot);
  }
  XCloseDisplay(display);
  if (!shot) return {};
  const std::filesystem::path path = OutDir() / (name + ".png");
  if (!image.SaveFile(wxString(path.string()), wxBITMAP_TYPE_PNG)) return {};
  return path;
}

}  // namespace dw::test

namespace dw::test {

// Registers the toolkit's environment with the application class App, once per program: every
// file of a test program names it, and the files of one program share one application. A file
// that needs another application class is a program of its own (dw_add_tests OWN_PROGRAM); two
// classes in one program stop it before any test runs.
inline const std::type_info*& RegisteredGuiApp() {
  static const std::type_info* registered = nullptr;
  return registered;
}

template <typename App>
bool RegisterGuiEnvironment() {
  const std::type_info*& registered = RegisteredGuiApp();
  if (registered == nullptr) {
    registered = &typeid(App);
    ::testing::AddGlobalTestEnvironment(new GuiEnvironment<App>);
  } else if (*registered != typeid(App)) {
    std::fprintf(stderr, "one test program, two application classes (%s, %s): give one file a program of its own\n",
                 registered->name(), typeid(App).name());
    std::abort();
  }
  return true;
}

}  // namespace dw::test

// The leak suppressions for the toolkit's caches come with every windowed test program
// (test_support/gui/lsan_gui_suppressions.cpp, added by dw_add_tests ... GUI).
#define DW_GUI_TEST_CAT2(a, b) a##b
#define DW_GUI_TEST_CAT(a, b) DW_GUI_TEST_CAT2(a, b)
#define DW_GUI_TEST_ENVIRONMENT(App)                                                 \
  [[maybe_unused]] static const bool DW_GUI_TEST_CAT(dw_gui_environment_, __COUNTER__) = \
      ::dw::test::RegisterGuiEnvironment<App>()
