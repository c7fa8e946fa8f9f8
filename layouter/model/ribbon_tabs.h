#pragma once
// Which ribbon tab the frame remembers at closing: the active one, or, while a context tab
// (one a view shows for itself) is active, the last ordinary tab that was active before it.
#include <cstdint>
#include <string>
#include <vector>

namespace dw::layouter {

class CRibbonTabTracker {
 public:
  // names: the tab captions in order; context: whether each is a context tab.
  CRibbonTabTracker(std::vector<std::wstring> names, std::vector<bool> context)
      : m_names(std::move(names)), m_context(std::move(context)) {}

  // A tab became active: the one that was active becomes the last ordinary when it is not a
  // context tab.
  void OnChanged(int32_t active);
  int32_t Active() const { return m_active; }
  int32_t LastOrdinary() const { return m_lastOrdinary; }
  // The name stored as "Last Tab Name".
  std::wstring NameToStore() const;
  // The first tab of exactly that name; -1 when none.
  int32_t Find(const std::wstring& name) const;

 private:
  bool IsContext(int32_t index) const {
    return index >= 0 && static_cast<size_t>(index) < m_context.size() && m_context[static_cast<size_t>(index)];
  }
  std::vector<std::wstring> m_names;
  std::vector<bool> m_context;
  int32_t m_active = 0;
  int32_t m_lastOrdinary = 0;
};

}  // namespace dw::layouter
