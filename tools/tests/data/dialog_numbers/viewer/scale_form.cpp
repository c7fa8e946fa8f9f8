// A sample of dialog rules that read their number through the typed-number reader.
#include "base/text/number_text.h"

bool TakeScale(const std::wstring& typed, int32_t& scale) {
  const std::optional<int32_t> read = dw::TypedFieldInt(typed);
  if (read) scale = *read;
  return read.has_value();
}
