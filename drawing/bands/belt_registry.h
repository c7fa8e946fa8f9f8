#pragma once
// The registries the band pass draws through. Every band class registers a factory under its
// band type (the default path, drawing mode 2), every depth-curve class under its type (mode 1),
// and every procedural drawer under its type in the first table (mode 0) or the second table
// (mode 1 without a depth object, and the fallback of mode 2). Registration happens when the
// library loads, from a static CBeltRegistration in the file that defines the class or drawer.
//
// A type whose drawer is not registered yet draws nothing and succeeds; UnregisteredBeltDrawers
// lists those types, so that a test can demand full coverage.
#include <memory>
#include <vector>

class CBelt;
class CBeltDep;
class CObjectManager;
class CProfileDrawPage;
class CDrawformdat;
class CDrawbeltdat;

namespace dw::drawing {

// type: the band type, handed on for classes and drawers that serve more than one type.
using BeltObjectFactory = std::unique_ptr<CBelt> (*)(int type, CObjectManager* store, CProfileDrawPage* page,
                                                     const CDrawformdat* format, const CDrawbeltdat* band);
using BeltDepFactory = std::unique_ptr<CBeltDep> (*)(int type, const CDrawformdat* format,
                                                     const CDrawbeltdat* band);
// Non-zero on success.
using BeltDrawer = int (*)(CProfileDrawPage& page, int type, const CDrawbeltdat& band, int index, double height);

enum class BeltTable { First, Second };

// Each returns what was registered before (null when nothing), so that a scope can restore it.
BeltObjectFactory RegisterBeltClass(int type, BeltObjectFactory factory);
BeltDepFactory RegisterBeltDepClass(int type, BeltDepFactory factory);
BeltDrawer RegisterBeltDrawer(BeltTable table, int type, BeltDrawer drawer);

BeltObjectFactory FindBeltClass(int type);
BeltDepFactory FindBeltDepClass(int type);
// The drawer a table calls for the type: for a type whose second table uses the first table's
// drawer, the first table's entry. Null when none is registered.
BeltDrawer FindBeltDrawer(BeltTable table, int type);

// The band types (0 to BeltTypeCount() - 1) that the table would call a drawer for but that have none registered
// (types 28 to 31 have no drawer in either table and are not listed).
std::vector<int> UnregisteredBeltDrawers(BeltTable table);

// One band type's row of the dispatch: the message reported when its procedural drawer fails
// (0 none), whether the type has a drawer at all, and whether the second table has a drawer of
// its own.
struct BeltTypeRow {
  unsigned message = 0;
  bool drawn = true;
  bool ownSecond = false;
};
// The number of band types with a row: the types 0 to BeltTypeCount() - 1.
int BeltTypeCount();
// The row of a type 0 to BeltTypeCount() - 1; null for any other value.
const BeltTypeRow* FindBeltTypeRow(int type);

// Registers at load time: a static object in the defining file.
struct CBeltRegistration {
  CBeltRegistration(int type, BeltObjectFactory factory) { RegisterBeltClass(type, factory); }
  CBeltRegistration(int type, BeltDepFactory factory) { RegisterBeltDepClass(type, factory); }
  CBeltRegistration(BeltTable table, int type, BeltDrawer drawer) { RegisterBeltDrawer(table, type, drawer); }
};

}  // namespace dw::drawing
