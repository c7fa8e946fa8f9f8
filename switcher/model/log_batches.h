#pragma once
// The lines of a run on their way to the log window. A long import reports a line or more for
// each line of its file (a city, some 100,000 warnings), and the window measured and scrolled for
// each; here they are held and passed on a batch at a time (one insert, one scroll), at most a
// tenth of a second after they were written and at once when the run ends.
//
// A warning (a text marked "*** ") written many times in one run is shown the first few times
// at its place; the rest are counted, and the end of the run adds one line for it with the count
// and the log line it was first shown at:
//   "*** Manhole code (1) does not exist: 99,993 lines like this, the first at line 12."
// The beeps of a batch sound once.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/app/user_interface.h"

namespace dw::switcher {

class CLogBatches final : public dw::IMessageOutput {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  // How often one warning is shown before the rest of it is counted.
  static constexpr std::size_t kShownRepeats = 3;
  // How long a line may wait for the window.
  static constexpr std::chrono::milliseconds kBatchTime{100};

  // `window` takes the batches (null: nothing is shown); `linesBefore` are the lines it holds
  // already, so that a line number names the line as the log shows and saves it.
  explicit CLogBatches(dw::IMessageOutput* window, std::size_t linesBefore = 0, Clock clock = {});
  // Ends the run (see EndRun).
  ~CLogBatches() override;
  CLogBatches(const CLogBatches&) = delete;
  CLogBatches& operator=(const CLogBatches&) = delete;

  void ShowMessage(const std::wstring& text) override;
  void ShowMessages(const std::vector<std::wstring>& texts) override;
  void Beep() override;

  // Passes on what is held.
  void Flush();
  // The counts of the warnings written more often than shown, then everything held; later lines
  // go to the window as they come, none counted.
  void EndRun();

 private:
  struct Repeat {
    std::size_t count = 0;      // how often it was written in the run
    std::size_t firstLine = 0;  // the log line it was first shown at (from 1)
    std::size_t order = 0;      // the order the warnings were first met in
  };
  void Take(const std::wstring& text);
  bool Due() const;

  dw::IMessageOutput* m_window;
  Clock m_clock;
  std::size_t m_shownLines;  // in the window or held for it
  std::vector<std::wstring> m_held;
  bool m_beepHeld = false;
  bool m_ended = false;
  std::chrono::steady_clock::time_point m_lastFlush;
  std::unordered_map<std::wstring, Repeat> m_repeats;
};

// The line that closes a warning counted in a run: "<warning>: <count> lines like this, the first
// at line <line>." in the interface's language (the warning without its final full stop).
std::wstring RepeatedWarningText(const std::wstring& warning, std::size_t count, std::size_t firstLine);

}  // namespace dw::switcher
