/*
 * Keeps the library's string module in a function-local static, built at load or by an earlier
 * caller, whichever comes first. Access goes through TheModule, and the state flag outlives the
 * static so that a call after unloading gets null.
 */
#include "widgets/app/dwwidgets_module.h"

#include <atomic>

#include "widgets/app/widgets_strings.h"

namespace {

enum class State { NotYet, Attached, Detached };

std::atomic<State> g_state{State::NotYet};  // constant-initialised: valid before any other

struct WidgetsModule {
  dw::CModule module{"dwwidgets"};
  WidgetsModule() {
    module.AddStrings(dw::widgets::CommonStrings());
    g_state.store(State::Attached);
  }
  ~WidgetsModule() { g_state.store(State::Detached); }
};

WidgetsModule* TheModule() {
  // Tested before the static is touched: once its destructor has begun, the module must not be
  // handed out.
  if (g_state.load() == State::Detached) return nullptr;
  static WidgetsModule m;
  return &m;
}

// Attach when the library is loaded, like the framework's extension libraries.
[[maybe_unused]] const bool g_attachedAtLoad = TheModule() != nullptr;

}  // namespace

dw::ModuleHandle GetDwwidgetsModuleHandle() {
  WidgetsModule* m = TheModule();
  return m ? &m->module : nullptr;
}

namespace dw {

bool AddDwwidgetsStrings(std::span<const StringResource> strings) {
  WidgetsModule* m = TheModule();
  if (!m) return false;
  m->module.AddStrings(strings);
  return true;
}

std::wstring LoadWidgetsString(uint32_t id) { return LoadResString(GetDwwidgetsModuleHandle(), id); }

}  // namespace dw
