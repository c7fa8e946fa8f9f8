#include "base/files/path_chooser.h"

#include <atomic>

namespace dw {

namespace {
std::atomic<IPathChooser*> g_chooser{nullptr};
}

IPathChooser* GetPathChooser() { return g_chooser.load(); }
void SetPathChooser(IPathChooser* chooser) { g_chooser.store(chooser); }

}  // namespace dw
