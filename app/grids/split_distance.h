#pragma once
// The split-distance question of Divide Span: the distance proposed for a span, the range a typed
// distance must lie in, the span-length line the question shows, and the check of a typed text.
// The window that asks it (dialog 848) lives in app/gridviews.
#include <string>

namespace dw {

struct SplitDistanceQuestion {
  double proposed = 0;  // half the span
  double minimum = 0;   // one step of the grid's decimals from the upstream end
  double maximum = 0;   // the span's length less one step; below the minimum for a span
                        // shorter than two steps, so that every distance is refused
  std::wstring proposedText;  // the proposal as a real number is shown ("15" for 30 m)
  std::wstring lengthText;    // "The length of this span is %1 m." with the grid's decimals
};

// decimals: the "Grid decimal" setting (clamped to 1..13 as the setting is read).
SplitDistanceQuestion MakeSplitDistanceQuestion(double spanLength, int decimals);

enum class SplitDistanceCheck { Ok, NotANumber, OutOfRange };
// Reads a typed distance (surrounding blanks allowed) and checks it against the range.
SplitDistanceCheck CheckSplitDistance(const std::wstring& text, const SplitDistanceQuestion& question,
                                      double* distance);
// The message for a refused text: "Enter a number." or the range with the grid's decimals.
std::wstring SplitDistanceRefusal(SplitDistanceCheck check, const SplitDistanceQuestion& question, int decimals);

}  // namespace dw
