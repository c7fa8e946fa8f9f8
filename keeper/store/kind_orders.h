#pragma once
// The three orders in which the store's containers are visited as a whole. They differ, and each
// is part of what the store produces, so they are kept here as data:
//  - the store pass order: clearing, transactions, the highest id, the list of all records and
//    the rebuilding of id lists;
//  - the writer order: the kinds of a whole-store write of a data file, with the message that a
//    failed write of each kind leaves (87 kinds; publine, glline, usedarea, noarea, divide and
//    border are not written);
//  - the export order: the kinds of the all-objects export (73 kinds).
#include <array>
#include <cstdint>

namespace dw {

inline constexpr int kStoredKindCount = 93;

struct KindWrite {
  int32_t kind;
  uint32_t failureStringId;  // the library's string for "failed to write this kind"
};

// Kind numbers in kind order with two exceptions: area sets (14) before outflows with areas
// (13), and vacuum house connections (72) after the manhole cover codes (79).
extern const std::array<int32_t, kStoredKindCount> kStorePassOrder;
extern const std::array<KindWrite, 87> kWriterOrder;
extern const std::array<KindWrite, 73> kExportOrder;

}  // namespace dw
