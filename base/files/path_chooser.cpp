/*
 * Keeps one process-wide pointer to the chooser in force and falls back to a chooser that cancels
 * everything while that pointer is null.
 */
#include "base/files/path_chooser.h"

#include <atomic>

namespace dw {

namespace {

std::atomic<IPathChooser*> g_chooser{nullptr};

CHeadlessPathChooser& HeadlessChooser() {
  static CHeadlessPathChooser headless;
  return headless;
}

}  // namespace

IPathChooser& GetPathChooser() {
  // Loaded once, so the pointer tested is the one dereferenced even if another thread swaps it.
  IPathChooser* chooser = g_chooser.load();
  return chooser ? *chooser : HeadlessChooser();
}

void SetPathChooser(IPathChooser* chooser) { g_chooser.store(chooser); }

bool IPathChooser::ChooseSaveFile(const std::wstring&, const std::wstring&, const std::wstring&, const std::wstring&,
                                  std::wstring&) {
  return false;
}

bool CHeadlessPathChooser::ChooseFolder(const std::wstring&, const std::wstring&, std::wstring&) { return false; }

bool CHeadlessPathChooser::ChooseFile(const std::wstring&, const std::wstring&, const std::wstring&, bool,
                                      std::wstring&) {
  return false;
}

// Scopes must end in reverse order of their making, or an outdated chooser is put back.
CPathChooserScope::CPathChooserScope(IPathChooser& chooser) : m_previous(g_chooser.exchange(&chooser)) {}

CPathChooserScope::~CPathChooserScope() { g_chooser.store(m_previous); }

}  // namespace dw
