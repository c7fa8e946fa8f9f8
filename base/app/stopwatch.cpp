/*
 * Records clock ticks for a start, splits and an end, and turns their differences into a report in
 * seconds. One replaceable process-wide clock feeds the watches. The end must be taken before a
 * report, since the last split runs up to it.
 */
#include "base/app/stopwatch.h"

#include <atomic>
#include <chrono>

#include "base/app/user_interface.h"
#include "base/text/format.h"

namespace {

int32_t MonotonicTicks() {
  using namespace std::chrono;
  static const steady_clock::time_point origin = steady_clock::now();
  // One more than the milliseconds since the first reading, so a running watch never reads 0.
  return static_cast<int32_t>(duration_cast<milliseconds>(steady_clock::now() - origin).count() + 1);
}

std::atomic<CStopWatch::Clock> g_clock{nullptr};

int32_t Now() {
  CStopWatch::Clock clock = g_clock.load();
  return clock ? clock() : MonotonicTicks();
}

}  // namespace

CStopWatch::CStopWatch(bool reportOnDestruction, const wchar_t* label) : m_reportOnDestruction(reportOnDestruction) {
  if (reportOnDestruction) start(label);
}

CStopWatch::~CStopWatch() {
  if (m_reportOnDestruction) {
    // Replaces an end taken earlier, so the report reaches to the destruction.
    end();
    report();
  }
}

void CStopWatch::start(const wchar_t* label) {
  // Clears the old splits too, so index 0 is again the start; the first splittime then makes two
  // entries, enough for the line-by-line report.
  reset();
  m_start = Now();
  m_splitTimes.push_back(static_cast<uint32_t>(m_start));
  m_splitLabels.push_back(label ? label : L"");
}

void CStopWatch::splittime(const wchar_t* label) {
  m_splitTimes.push_back(static_cast<uint32_t>(Now()));
  m_splitLabels.push_back(label ? label : L"");
}

void CStopWatch::end() { m_end = Now(); }

double CStopWatch::duration() const { return duration(m_start, m_end); }

double CStopWatch::duration(int32_t from, int32_t to) const { return (to - from) / 1000.0; }

void CStopWatch::reset() {
  m_start = 0;
  m_end = 0;
  m_splitTimes.clear();
  m_splitLabels.clear();
}

std::wstring CStopWatch::ReportText() const {
  if (m_splitTimes.size() < 2) return dw::FormatW(L"duration is %g", duration());
  std::wstring text;
  for (size_t i = 0; i < m_splitTimes.size(); ++i) {
    // With splits a at 1 and b at 501 and the end at 1501, the lines are "a : 0.5" and "b : 1".
    const int32_t to = i + 1 < m_splitTimes.size() ? static_cast<int32_t>(m_splitTimes[i + 1]) : m_end;
    // The label goes in as it is; only the number is formatted.
    text += m_splitLabels[i] + L" : " +
            dw::FormatW(L"%g", duration(static_cast<int32_t>(m_splitTimes[i]), to)) + L"\n";
  }
  return text;
}

void CStopWatch::report() const {
  dw::GetUserInterface().MessageBox(ReportText(), L"", dw::MsgButtons::Ok, dw::MsgIcon::None, dw::MsgResult::Ok);
}

// Swaps in one atomic step, so the caller can put the returned clock back later.
CStopWatch::Clock CStopWatch::SetClock(Clock clock) { return g_clock.exchange(clock); }
