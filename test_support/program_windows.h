#pragma once
// What the start-and-quit tests of the suite's programs read from outside the program they ran:
// a value the program stored under the user's settings root, and the titles of the windows it
// shows on the test's X server (no window manager: the frames are children of the root).
// Header-only: it needs Xlib, which only the windowed test programs link.
#include <optional>
#include <string>
#include <vector>

#include "test_support/process_quiet.h"

#include "base/registry/reg_types.h"
#include "base/registry/reg_value.h"
#include "platform/registry/registry.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
// Xlib defines names that collide with ordinary code (the files of a unity batch follow).
#undef Bool
#undef Status
#undef None
#undef Success

namespace dw::test {

// The text value of the user's key, or nothing when the key or the value is missing.
inline std::optional<std::wstring> StoredUserText(const std::wstring& keyPath, const wchar_t* name) {
  namespace reg = dw::platform::registry;
  HKEY key = nullptr;
  if (reg::OpenKey(HKEY_CURRENT_USER, keyPath, reg::kRead, key) != reg::Status::Ok) return std::nullopt;
  std::wstring value;
  const bool found = zun_get_reg_string2(key, name, value);
  reg::CloseKey(key);
  return found ? std::optional<std::wstring>(value) : std::nullopt;
}

// The titles of the viewable top-level windows that carry one, in the server's stacking order.
inline std::vector<std::string> ViewableWindowTitles(Display* display) {
  Window root = DefaultRootWindow(display), parent = 0, *children = nullptr;
  unsigned count = 0;
  std::vector<std::string> titles;
  if (!XQueryTree(display, root, &root, &parent, &children, &count)) return titles;
  for (unsigned i = 0; i < count; ++i) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable) continue;
    char* name = nullptr;
    if (XFetchName(display, children[i], &name) && name) {
      if (*name != 0) titles.emplace_back(name);
      XFree(name);
    }
  }
  if (children) XFree(children);
  return titles;
}

}  // namespace dw::test
