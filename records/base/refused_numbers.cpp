/*
 * Turns numbers into stored text and reports those that are not finite, which are written as 0.
 * FormatStoredDouble passes a refusal to NoteRefusedNumber, which hands it to the current thread's
 * innermost CRefusedNumbers or, with none alive, shows a message at once. Collectors form a
 * per-thread chain through m_outer, so each must be destroyed on the thread that created it.
 */
#include "records/base/refused_numbers.h"

#include <cmath>

#include "base/app/user_interface.h"
#include "base/text/format.h"
#include "records/base/record_text.h"
#include "records/base/records_module.h"

namespace dw {
namespace {

thread_local CRefusedNumbers* t_collector = nullptr;

}  // namespace

CRefusedNumbers::CRefusedNumbers() : m_outer(t_collector) { t_collector = this; }

CRefusedNumbers::~CRefusedNumbers() {
  if (t_collector == this) {
    t_collector = m_outer;
    return;
  }
  // Ended out of order: unlink it from the collector that it encloses.
  for (CRefusedNumbers* inner = t_collector; inner != nullptr; inner = inner->m_outer) {
    // If A encloses B and A ends first, B takes over A's outer link, so that B's own end does not
    // restore a pointer to the destroyed A.
    if (inner->m_outer == this) {
      inner->m_outer = m_outer;
      return;
    }
  }
}

// Keeps one entry per attribute name: a later refusal under the same name only raises the count,
// and the entry still shows the kind and id of the first record.
void CRefusedNumbers::Note(std::wstring_view kind, uint32_t objectId, std::wstring_view attribute) {
  for (SRefusedNumber& entry : m_refused) {
    if (entry.attribute == attribute) {
      ++entry.count;
      return;
    }
  }
  m_refused.push_back({std::wstring(kind), objectId, std::wstring(attribute), 1});
}

std::vector<std::wstring> CRefusedNumbers::MessageLines() const {
  std::vector<std::wstring> lines;
  lines.reserve(m_refused.size());
  for (const SRefusedNumber& entry : m_refused) lines.push_back(RefusedNumberMessage(entry));
  return lines;
}

std::wstring RefusedNumberMessage(const SRefusedNumber& refused) {
  const std::wstring where = refused.kind.empty() ? std::wstring()
                                                  : FormatW(LoadRecordsString(IDS_REFUSED_NUMBER_RECORD).c_str(),
                                                            refused.kind.c_str(), static_cast<int>(refused.objectId));
  return FormatW(LoadRecordsString(IDS_REFUSED_NUMBER).c_str(), refused.attribute.c_str(), where.c_str(),
                 static_cast<unsigned long>(refused.count));
}

void NoteRefusedNumber(std::wstring_view kind, uint32_t objectId, std::wstring_view attribute) {
  if (t_collector != nullptr) {
    t_collector->Note(kind, objectId, attribute);
    return;
  }
  GetMessageOutput().ShowMessage(RefusedNumberMessage({std::wstring(kind), objectId, std::wstring(attribute), 1}));
}

std::wstring FormatStoredDouble(double value, int32_t digits, std::wstring_view attribute, std::wstring_view kind,
                                uint32_t objectId) {
  if (!std::isfinite(value)) {
    NoteRefusedNumber(kind, objectId, attribute);
    value = 0.0;
  }
  // The C library's formatting only for what the short way declines.
  char text[kPlainFixedRoom];
  // The string is built up to the returned end pointer, so no terminating NUL is needed in the
  // buffer.
  if (const char* end = WritePlainFixed(text, value, static_cast<int>(digits)))
    return std::wstring(static_cast<const char*>(text), end);
  return FormatW(L"%.*f", static_cast<int>(digits), value);
}

}  // namespace dw
