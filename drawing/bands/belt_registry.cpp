/*
 * Keeps four tables of function pointers indexed by band type, plus a constant table of rows that
 * says how each type is dispatched. Registering swaps a pointer in under the one mutex and hands
 * back the old one; finding reads under the same mutex. A drawer lookup consults the constant row
 * first, which decides whether the type is drawn at all and which table answers. A type outside
 * the range gives null, both on registering and on finding.
 */
#include "drawing/bands/belt_registry.h"

#include <array>
#include <mutex>

namespace dw::drawing {
namespace {

constexpr int kBeltTypes = 50;

struct BeltRegistryTables {
  std::mutex mutex;
  std::array<BeltObjectFactory, kBeltTypes> classes{};
  std::array<BeltDepFactory, kBeltTypes> depClasses{};
  std::array<BeltDrawer, kBeltTypes> first{};
  std::array<BeltDrawer, kBeltTypes> second{};
};

// Function-local: registrations run from static initialisers of other files.
BeltRegistryTables& Tables() {
  static BeltRegistryTables tables;
  return tables;
}

// Has to pass before a type is cast to size_t: -1 would otherwise become a huge index.
bool InRange(int type) { return type >= 0 && type < kBeltTypes; }

// Messages and second-table drawers of the band types (types 45 to 48 fail without a message,
// 28 to 31 have no drawer, 49 is no band).
const std::array<BeltTypeRow, kBeltTypes>& TypeRows() {
  static const std::array<BeltTypeRow, kBeltTypes> rows = [] {
    std::array<BeltTypeRow, kBeltTypes> r{};
    const unsigned messages[28] = {210, 123, 124, 125, 126, 127, 128, 129, 130, 131, 132, 133, 134, 135,
                                   136, 137, 138, 139, 140, 141, 142, 143, 144, 145, 146, 147, 148, 149};
    for (int t = 0; t < 28; ++t) r[t].message = messages[t];
    for (int t = 28; t <= 31; ++t) r[t].drawn = false;
    r[32].message = 200;
    // Consecutive messages: type 33 gets 201 and type 41 gets 201 + 8 = 209.
    for (int t = 33; t <= 41; ++t) r[t].message = 201 + static_cast<unsigned>(t - 33);
    r[42].message = 211;
    r[43].message = 187;
    r[44].message = 190;
    r[49].drawn = false;
    for (int t : {0, 1, 2, 4, 7, 9, 21, 42}) r[t].ownSecond = true;
    return r;
  }();
  return rows;
}

template <class T>
T Swap(std::array<T, kBeltTypes>& table, int type, T value) {
  // Null here means the type is out of range, whereas null from the last return means the slot was
  // empty; the caller cannot tell the two apart.
  if (!InRange(type)) return nullptr;
  std::lock_guard<std::mutex> lock(Tables().mutex);
  T old = table[static_cast<size_t>(type)];
  table[static_cast<size_t>(type)] = value;
  return old;
}

template <class T>
T Get(const std::array<T, kBeltTypes>& table, int type) {
  if (!InRange(type)) return nullptr;
  std::lock_guard<std::mutex> lock(Tables().mutex);
  return table[static_cast<size_t>(type)];
}

}  // namespace

BeltObjectFactory RegisterBeltClass(int type, BeltObjectFactory factory) {
  return Swap(Tables().classes, type, factory);
}
BeltDepFactory RegisterBeltDepClass(int type, BeltDepFactory factory) {
  return Swap(Tables().depClasses, type, factory);
}
BeltDrawer RegisterBeltDrawer(BeltTable table, int type, BeltDrawer drawer) {
  return Swap(table == BeltTable::First ? Tables().first : Tables().second, type, drawer);
}

BeltObjectFactory FindBeltClass(int type) { return Get(Tables().classes, type); }
BeltDepFactory FindBeltDepClass(int type) { return Get(Tables().depClasses, type); }

BeltDrawer FindBeltDrawer(BeltTable table, int type) {
  const BeltTypeRow* row = FindBeltTypeRow(type);
  if (row == nullptr || !row->drawn) return nullptr;
  // Type 5 has no ownSecond flag, so a request for the second table is answered from the first.
  // Type 4 has it and reads its own entry; if that is empty the result is null, without falling
  // back to the first table.
  if (table == BeltTable::Second && row->ownSecond) return Get(Tables().second, type);
  return Get(Tables().first, type);
}

std::vector<int> UnregisteredBeltDrawers(BeltTable table) {
  std::vector<int> missing;
  for (int type = 0; type < kBeltTypes; ++type)
    if (TypeRows()[static_cast<size_t>(type)].drawn && FindBeltDrawer(table, type) == nullptr) missing.push_back(type);
  return missing;
}

int BeltTypeCount() { return kBeltTypes; }

const BeltTypeRow* FindBeltTypeRow(int type) {
  return InRange(type) ? &TypeRows()[static_cast<size_t>(type)] : nullptr;
}

}  // namespace dw::drawing
