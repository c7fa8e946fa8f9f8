#pragma once
// Numbers that are not finite never reach a record: the number writers store 0 in their place
// and note the refusal here, so that a calculation producing an infinity or a NaN is told, and
// no file written by the system holds "inf" or "nan".
//
// A run that writes records installs a CRefusedNumbers on its thread for its duration and reports
// what it collected through its own message sink once it ends. Without a collector a refusal is
// shown at once through the process's message output.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dw {

// One attribute that refused a value: the first record it happened on and how many values of that
// attribute were refused in all.
struct SRefusedNumber {
  std::wstring kind;       // element name of the record's kind; empty when not known
  uint32_t objectId = 0;   // 0 when not known
  std::wstring attribute;
  size_t count = 0;
};

// Collects the refusals of the calling thread while it lives. Collectors nest: the innermost one
// collects, and hands nothing to the outer one.
class CRefusedNumbers {
 public:
  CRefusedNumbers();
  ~CRefusedNumbers();
  CRefusedNumbers(const CRefusedNumbers&) = delete;
  CRefusedNumbers& operator=(const CRefusedNumbers&) = delete;

  // One entry per attribute name, in the order first refused.
  const std::vector<SRefusedNumber>& Refused() const noexcept { return m_refused; }
  // The message line of each entry ("The value of "%1" of %2 ID=%3 was not a finite number...").
  std::vector<std::wstring> MessageLines() const;

  void Note(std::wstring_view kind, uint32_t objectId, std::wstring_view attribute);

 private:
  std::vector<SRefusedNumber> m_refused;
  CRefusedNumbers* m_outer;
};

// The message line of one refusal, in the program's language.
std::wstring RefusedNumberMessage(const SRefusedNumber& refused);

// Notes a refused value of the attribute (of the record of that kind and id; an empty kind when
// not known) with the thread's collector, or shows it through the process's message output when
// none is installed.
void NoteRefusedNumber(std::wstring_view kind, uint32_t objectId, std::wstring_view attribute);

// The stored text of a number: "%.*f" with the digits given (6 when negative); a value that is not
// finite gives 0 at those digits and is noted (NoteRefusedNumber).
std::wstring FormatStoredDouble(double value, int32_t digits, std::wstring_view attribute,
                                std::wstring_view kind = {}, uint32_t objectId = 0);

}  // namespace dw
