#include "base/app/dwbase_module.h"

#include <atomic>

namespace {

enum class State { NotYet, Attached, Detached };

// Constant-initialised, so it is valid before any dynamic initialisation of the library.
std::atomic<State> g_state{State::NotYet};

struct DwbaseModule {
  dw::CModule module{"dwbase"};
  DwbaseModule() { g_state.store(State::Attached); }
  ~DwbaseModule() { g_state.store(State::Detached); }
};

// Built on first use, also when that is during another file's static initialisation; its
// destruction when the library is unloaded detaches it from the search chain.
DwbaseModule* TheModule() {
  if (g_state.load() == State::Detached) return nullptr;
  static DwbaseModule m;
  return &m;
}

// Attach at load time, even when nothing in the library has asked for its module yet.
[[maybe_unused]] const bool g_attachedAtLoad = TheModule() != nullptr;

}  // namespace

dw::ModuleHandle GetDwbaseModuleHandle() {
  DwbaseModule* m = TheModule();
  return m ? &m->module : nullptr;
}

namespace dw {

bool AddDwbaseStrings(std::span<const StringResource> strings) {
  DwbaseModule* m = TheModule();
  if (!m) return false;
  m->module.AddStrings(strings);
  return true;
}

}  // namespace dw
