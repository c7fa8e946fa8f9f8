#pragma once
// The lines of the output pane without the list box: the 1,000-line limit, a line joined to the
// last one, the clear-first flag, the selected line and the horizontal extent of the widest
// line. The extent is kept as lines come and go (a count of lines per width), so adding a line
// measures only that line, however long the list is.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>

namespace dw::layouter {

inline constexpr size_t kOutputLineLimit = 1000;

class COutputLines {
 public:
  // measure: the text's width in the list's font (pixels).
  explicit COutputLines(std::function<int32_t(const std::wstring&)> measure) : m_measure(std::move(measure)) {}

  // Adds a line as the pane does it; returns the index of the added line, or -1 when the text
  // was empty (the selection is then cleared when select is asked).
  int32_t Add(const std::wstring& text, bool select, bool clearFirst, bool newLine);
  void Clear();

  size_t Count() const { return m_lines.size(); }
  const std::wstring& Line(size_t index) const { return m_lines[index].text; }
  // -1 when no line is selected.
  int32_t Selection() const { return m_selection; }
  // The widest line's width; 0 for an empty list.
  int32_t Extent() const { return m_widths.empty() ? 0 : m_widths.rbegin()->first; }
  // The font changed: every line is measured again.
  void Remeasure();

 private:
  struct Entry {
    std::wstring text;
    int32_t width;
  };
  void Forget(int32_t width);
  void PushLine(std::wstring text);

  std::function<int32_t(const std::wstring&)> m_measure;
  std::deque<Entry> m_lines;
  std::map<int32_t, size_t> m_widths;  // width -> how many lines have it
  int32_t m_selection = -1;
};

}  // namespace dw::layouter
