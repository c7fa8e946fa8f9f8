#pragma once

namespace dw {

// Key codes as the grid window reports them (the toolkit's numbering of the special keys).
enum : int {
  kHxKeyDelete = 127,
  kHxKeyEscape = 27,
  kHxKeySpace = 32,
  kHxKeyInsert = 322,
  kHxKeyF2 = 341,
  kHxKeyF10 = 349,
};

}  // namespace dw
