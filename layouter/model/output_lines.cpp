// The output pane's lines without the list box: the line limit, joins, selection and widest extent.
#include "layouter/model/output_lines.h"

namespace dw::layouter {

// Keeps text lines and, beside them, a count of lines per measured width, so that removing a line
// can retire its width without measuring the rest again. Code that adds or drops a line has to
// update both.
void COutputLines::Forget(int32_t width) {
  auto it = m_widths.find(width);
  if (it != m_widths.end() && --it->second == 0) m_widths.erase(it);
}

void COutputLines::PushLine(std::wstring text) {
  const int32_t width = m_measure ? m_measure(text) : 0;
  m_lines.push_back({std::move(text), width});
  ++m_widths[width];
}

void COutputLines::Clear() {
  m_lines.clear();
  m_widths.clear();
  m_selection = -1;
}

int32_t COutputLines::Add(const std::wstring& text, bool select, bool clearFirst, bool newLine) {
  if (clearFirst) Clear();
  int32_t added = -1;
  if (!text.empty()) {
    if (m_lines.size() > kOutputLineLimit) {
      Forget(m_lines.front().width);
      m_lines.pop_front();
      // Indexes shift down by one; a selected first line goes from 0 to -1, no selection.
      if (m_selection >= 0) --m_selection;
    }
    std::wstring line = text;
    if (!newLine && !m_lines.empty()) {
      line = m_lines.back().text + text;
      // Retires the old width before the line goes; PushLine then measures the joined text.
      Forget(m_lines.back().width);
      m_lines.pop_back();
    }
    PushLine(std::move(line));
    added = static_cast<int32_t>(m_lines.size()) - 1;
  }
  if (select) m_selection = added;
  else if (m_selection >= static_cast<int32_t>(m_lines.size())) m_selection = -1;
  return added;
}

void COutputLines::Remeasure() {
  m_widths.clear();
  for (Entry& e : m_lines) {
    e.width = m_measure ? m_measure(e.text) : 0;
    ++m_widths[e.width];
  }
}

}  // namespace dw::layouter
