// Characters typed into the grid's window through the X server, whatever key they come on: a
// full-width digit or the minus sign U+2212 has no key code of the toolkit's, and an input
// method's committed string arrives as one burst of characters while the editor is still opening.
// Each must reach the cell's text whole, in its place.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <wx/frame.h>
#include <wx/uiaction.h>

// The harness brings Xlib's own headers and takes their short names away again: first, so that
// the names defined below for the test extension's header are the last word.
#include "widgets/tests/gui_harness.h"

#include <X11/Xlib.h>
#ifndef Bool
#define Bool int
#endif
#ifndef Status
#define Status int
#endif
#include <X11/extensions/XTest.h>
#include <X11/XKBlib.h>
#include <X11/keysym.h>
#undef Bool
#undef Status
#undef None
#undef Success

#include "grid/ug_window.h"

namespace {

// Presses keys through the X test extension. A character the keyboard has no key for goes on a
// key code no key uses (one for each such character of the text, as an input method's keyboard
// map has them), so that a whole text, any characters, can be pressed in one burst.
class XKeys {
 public:
  XKeys() : m_display(XOpenDisplay(nullptr)) {}
  ~XKeys() {
    if (!m_display) return;
    for (const auto& [code, sym] : m_spares) {
      KeySym none[2] = {0, 0};
      XChangeKeyboardMapping(m_display, code, 2, none, 1);
    }
    XSync(m_display, False);
    XCloseDisplay(m_display);
  }
  bool Ready() const { return m_display != nullptr; }

  // Every key of the text pressed and released at once, with no pause between them.
  void Burst(const std::wstring& text) {
    std::vector<std::pair<KeyCode, bool>> keys;
    for (wchar_t c : text) keys.push_back(KeyFor(c));
    XSync(m_display, False);
    dw::test::Pump(100);  // the program has its new key map before the keys come
    const KeyCode shift = XKeysymToKeycode(m_display, XK_Shift_L);
    for (const auto& [code, shifted] : keys) {
      if (shifted) XTestFakeKeyEvent(m_display, shift, True, CurrentTime);
      XTestFakeKeyEvent(m_display, code, True, CurrentTime);
      XTestFakeKeyEvent(m_display, code, False, CurrentTime);
      if (shifted) XTestFakeKeyEvent(m_display, shift, False, CurrentTime);
    }
    XFlush(m_display);
  }

 private:
  std::pair<KeyCode, bool> KeyFor(wchar_t c) {
    const KeySym sym = c < 0x100 ? static_cast<KeySym>(c) : static_cast<KeySym>(0x01000000 | c);
    if (const KeyCode code = XKeysymToKeycode(m_display, sym); code != 0) {
      if (XkbKeycodeToKeysym(m_display, code, 0, 0) == sym) return {code, false};
      if (XkbKeycodeToKeysym(m_display, code, 0, 1) == sym) return {code, true};
    }
    for (const auto& [code, mapped] : m_spares)
      if (mapped == sym) return {code, false};
    int low = 0, high = 0;
    XDisplayKeycodes(m_display, &low, &high);
    int per = 0;
    KeySym* map = XGetKeyboardMapping(m_display, static_cast<KeyCode>(low), high - low + 1, &per);
    KeyCode spare = 0;
    for (int code = high; code >= low && spare == 0; --code) {
      bool empty = true;
      for (int k = 0; k < per; ++k) empty &= map[(code - low) * per + k] == 0;
      bool taken = false;
      for (const auto& [used, s] : m_spares) taken |= used == code;
      if (empty && !taken) spare = static_cast<KeyCode>(code);
    }
    if (map) XFree(map);
    KeySym both[2] = {sym, sym};
    XChangeKeyboardMapping(m_display, spare, 2, both, 1);
    m_spares.emplace_back(spare, sym);
    return {spare, false};
  }

  Display* m_display;
  std::vector<std::pair<KeyCode, KeySym>> m_spares;
};

// A grid whose every character starts an edit and goes into it, and that keeps the text its edit
// ended with.
struct TypingGrid : dw::CUGCtrl {
  std::wstring finished;
  void OnCharDown(wchar_t* key, bool) override {
    if (dw::UGTypedCharacter(*key)) StartEdit(*key);
  }
  int OnEditFinish(int, long, dw::CGridEdit*, const std::wstring& text, bool cancelled) override {
    if (!cancelled) finished = text;
    return true;
  }
};

TEST(UGTypedCharacters, EveryCharacterOfABurstReachesTheCellWhole) {
  XKeys keys;
  ASSERT_TRUE(keys.Ready());
  TypingGrid grid;
  auto* frame = new wxFrame(nullptr, wxID_ANY, "grid", wxDefaultPosition, wxSize(640, 480));
  auto* window = new dw::CUGWindow(frame, wxID_ANY, grid);
  frame->Show();
  grid.SetNumberCols(3);
  grid.SetNumberRows(3);
  dw::test::Pump(100);
  wxUIActionSimulator sim;
  // The first key without a key code of the toolkit's; an ASCII key followed at once by
  // full-width ones (the editor still opening); the minus sign; an input method's string with
  // the Japanese comma; and for the other desktops a German comma and a thousands separator.
  const std::wstring cases[] = {
      L"\uFF11.5",  L"3\uFF17",  L"2\uFF17\uFF0E5", L"\u22125",
      L"45\u300125", L"\uFF14\uFF15\uFF0E\uFF10", L"1,5", L"1.250,5",
  };
  for (const std::wstring& typed : cases) {
    SCOPED_TRACE(testing::PrintToString(typed));
    grid.finished = L"<none>";
    window->GetGrid()->SetFocus();
    dw::test::Pump();
    keys.Burst(typed);
    for (int i = 0; i < 100 && grid.GetEditText() != typed; ++i) dw::test::Pump(20);
    ASSERT_TRUE(grid.IsEditing());
    sim.Char(WXK_RETURN);
    for (int i = 0; i < 100 && grid.IsEditing(); ++i) dw::test::Pump(20);
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_EQ(grid.finished, typed);
  }
  delete frame;
}

}  // namespace
