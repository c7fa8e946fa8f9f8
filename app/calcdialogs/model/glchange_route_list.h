#pragma once
// The route lists of the two change-point dialogs (automatic creation at an interval, station
// number transfer): the range of route numbers resolved into route ids of the web and ordered by
// the search order and direction. The range: both numbers empty, every route of the web; the
// lower number only, that route and every route upstream of it (the lower route first); the
// upper number only, or a number that names no route, fails; both, the routes from the upper
// to the lower route. The order: length (0) or branch (1) search, upper to lower (0) or lower to
// upper (1).
#include <cstdint>
#include <string>

#include "keeper/store/store_types.h"

class CObjectManager;

namespace dw::calcdlg {

// The range before ordering; false when it cannot be resolved.
bool ResolveGlchangeRange(const CObjectManager& store, int32_t webId, const std::wstring& lower,
                          const std::wstring& upper, IdList& routes);
// The range ordered into `routes` (emptied first); false when the range or the ordering fails.
bool BuildGlchangeRouteList(const CObjectManager& store, int32_t webId, const std::wstring& lower,
                            const std::wstring& upper, int32_t searchOrder, int32_t direction, IdList& routes);

// What OK of a dialog does with its values.
enum class GlchangeOkResult { kStayOpen, kOk, kCancel };

// Dialog 916's values as its opener sets them and OK reads them.
struct CGlchangeAutoData {
  std::wstring upper, lower;
  float interval = 0;  // metres, single precision as the dialog keeps it
  int32_t searchOrder = 0;
  int32_t direction = 0;
  int32_t type = 0;  // 0 planned, 1 existing, 2 planned and existing
  IdList routes;
  // An interval not above 0 keeps the dialog open without a word; a range that fails ends it
  // as cancelled.
  GlchangeOkResult OnOK(const CObjectManager& store, int32_t webId);
};

// Dialog 917's values.
struct CGlchangeReNumberData {
  std::wstring prefix;
  int32_t count = 1;
  std::wstring suffix;
  std::wstring lower, upper;
  bool contrastTable = false;
  int32_t searchOrder = 0;
  int32_t direction = 0;
  IdList routes;
  GlchangeOkResult OnOK(const CObjectManager& store, int32_t webId);
};

}  // namespace dw::calcdlg
