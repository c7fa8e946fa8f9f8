// The run's lines held for the log window and passed on in batches, repeated warnings counted.
#include "switcher/model/log_batches.h"

#include <algorithm>
#include <utility>

#include "switcher/model/switcher_strings.h"

namespace dw::switcher {

namespace {

// The importers' and the run's warnings begin so ("*** Manhole code (1) does not exist.").
bool IsWarning(const std::wstring& text) { return text.compare(0, 4, L"*** ") == 0; }

// 99993 as "99,993".
std::wstring GroupedDigits(std::size_t number) {
  std::wstring digits = std::to_wstring(number);
  // Works from the right, so each comma leaves the positions still to come unchanged: 1234567 gets
  // one at 4, then one at 1. Stopping at 3 keeps 999 from starting with a comma.
  for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, 1, L',');
  return digits;
}

}  // namespace

std::wstring RepeatedWarningText(const std::wstring& warning, std::size_t count, std::size_t firstLine) {
  std::wstring text = warning;
  while (!text.empty() && (text.back() == L' ' || text.back() == L'.' || text.back() == L'。')) text.pop_back();
  std::wstring line = FormatSwitcherString(IDS_REPEATED_WARNING, text, GroupedDigits(count));
  const std::wstring first = std::to_wstring(firstLine);
  // The line number is put in here without grouping; a text that has no %3 is returned without it.
  if (const std::size_t at = line.find(L"%3"); at != std::wstring::npos) line.replace(at, 2, first);
  return line;
}

CLogBatches::CLogBatches(dw::IMessageOutput* window, std::size_t linesBefore, Clock clock)
    : m_window(window), m_clock(std::move(clock)), m_shownLines(linesBefore) {
  // An empty clock would throw when called, so the default must be in place before the first
  // reading below.
  if (!m_clock) m_clock = [] { return std::chrono::steady_clock::now(); };
  m_lastFlush = m_clock();
}

CLogBatches::~CLogBatches() {
  // Nothing thrown out of a destructor: what cannot be shown is lost with the run.
  try {
    EndRun();
  } catch (...) {
  }
}

void CLogBatches::ShowMessage(const std::wstring& text) {
  if (m_ended) {
    if (m_window) m_window->ShowMessage(text);
    return;
  }
  Take(text);
  if (Due()) Flush();
}

void CLogBatches::ShowMessages(const std::vector<std::wstring>& texts) {
  if (m_ended) {
    if (m_window) m_window->ShowMessages(texts);
    return;
  }
  for (const std::wstring& text : texts) Take(text);
  if (Due()) Flush();
}

void CLogBatches::Beep() {
  if (m_ended) {
    if (m_window) m_window->Beep();
    return;
  }
  m_beepHeld = true;
  if (Due()) Flush();
}

// Only identical texts count as repeats. From the fourth on a warning is counted but neither held
// nor given a line number, so m_shownLines keeps matching the log.
void CLogBatches::Take(const std::wstring& text) {
  if (IsWarning(text)) {
    auto [it, first] = m_repeats.try_emplace(text);
    Repeat& repeat = it->second;
    if (first) repeat.order = m_repeats.size();
    if (++repeat.count > kShownRepeats) return;
    if (first) repeat.firstLine = m_shownLines + 1;
  }
  m_held.push_back(text);
  ++m_shownLines;
}

// No timer runs: held lines go out with the first call that finds the time over, or through Flush
// or EndRun.
bool CLogBatches::Due() const { return m_clock() - m_lastFlush >= kBatchTime; }

void CLogBatches::Flush() {
  m_lastFlush = m_clock();
  if (!m_window) {
    m_held.clear();
    m_beepHeld = false;
    return;
  }
  std::vector<std::wstring> batch;
  // Lines and beep are taken out before the window is called, so a call back into this object
  // cannot pass them on twice.
  batch.swap(m_held);
  const bool beep = std::exchange(m_beepHeld, false);
  if (beep) m_window->Beep();
  if (batch.size() == 1) {
    m_window->ShowMessage(batch.front());
  } else if (!batch.empty()) {
    m_window->ShowMessages(batch);
  }
}

void CLogBatches::EndRun() {
  // The destructor calls this again after an explicit end; the counts must not be added a second
  // time.
  if (m_ended) return;
  // In the order the warnings were first met.
  std::vector<const std::pair<const std::wstring, Repeat>*> counted;
  for (const auto& entry : m_repeats)
    if (entry.second.count > kShownRepeats) counted.push_back(&entry);
  std::sort(counted.begin(), counted.end(), [](const auto* a, const auto* b) { return a->second.order < b->second.order; });
  for (const auto* entry : counted) {
    // Added directly, not through Take, which would count this line as a warning and insert into
    // the map that counted points into. The count includes the three shown.
    m_held.push_back(RepeatedWarningText(entry->first, entry->second.count, entry->second.firstLine));
    ++m_shownLines;
  }
  m_repeats.clear();
  Flush();
  m_ended = true;
}

}  // namespace dw::switcher
