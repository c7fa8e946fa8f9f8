#pragma once
// A stopwatch for developers: a start, labelled split points and an end, reported as durations
// in a message box. Ticks are milliseconds of a monotonic clock; durations are seconds.
#include <cstdint>
#include <string>
#include <vector>

class CStopWatch {
 public:
  // The tick source: milliseconds since some fixed moment, never 0 once running.
  using Clock = int32_t (*)();

  // Everything 0 or empty; with reportOnDestruction, starts at once with the label.
  explicit CStopWatch(bool reportOnDestruction = false, const wchar_t* label = nullptr);
  // With reportOnDestruction: takes the end time and reports.
  ~CStopWatch();

  // Clears the watch, takes the start time and records it as the first split.
  void start(const wchar_t* label);
  // Records the current time as a split.
  void splittime(const wchar_t* label);
  // Takes the end time.
  void end();
  // (end - start) / 1000.0 seconds.
  double duration() const;
  // Start and end 0, no splits.
  void reset();
  // Shows one line "label : seconds" per split (up to the next split or the end) when there
  // are two or more splits, else "duration is seconds".
  void report() const;
  // The text report shows.
  std::wstring ReportText() const;

  // Installs a tick source (tests); null restores the monotonic clock. Returns the previous.
  static Clock SetClock(Clock clock);

 protected:
  double duration(int32_t from, int32_t to) const;

 private:
  int32_t m_start = 0;
  int32_t m_end = 0;
  std::vector<uint32_t> m_splitTimes;
  std::vector<std::wstring> m_splitLabels;
  bool m_reportOnDestruction = false;
};
