// Which ribbon tab the frame remembers at closing.
#include "layouter/model/ribbon_tabs.h"

namespace dw::layouter {

void CRibbonTabTracker::OnChanged(int32_t active) {
  // Must run before m_active is overwritten. Going from tab 1 to context tabs 4 and then 5 leaves
  // m_lastOrdinary at 1.
  if (!IsContext(m_active)) m_lastOrdinary = m_active;
  m_active = active;
}

std::wstring CRibbonTabTracker::NameToStore() const {
  const int32_t index = IsContext(m_active) ? m_lastOrdinary : m_active;
  // An index outside the names gives an empty string instead of a read past the end.
  return index >= 0 && static_cast<size_t>(index) < m_names.size() ? m_names[static_cast<size_t>(index)]
                                                                    : std::wstring();
}

int32_t CRibbonTabTracker::Find(const std::wstring& name) const {
  for (size_t i = 0; i < m_names.size(); ++i)
    if (m_names[i] == name) return static_cast<int32_t>(i);
  return -1;
}

}  // namespace dw::layouter
