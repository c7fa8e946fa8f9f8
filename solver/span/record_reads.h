#pragma once
// Reads of a record's attributes that need no copy of the value's text.
#include "records/base/pipe_object.h"

namespace dw::solver {

// Whether the attribute is missing or empty: GetSubAttribute(name).empty(), without making the
// text (the design engine asks it of a span's section name and a node's manhole code many
// times a span).
inline bool IsBlankAttribute(const CPipeObject& record, dw::CAttributeName name) {
  const auto value = record.FindSubAttribute(name);
  return !value || value->empty();
}

}  // namespace dw::solver
