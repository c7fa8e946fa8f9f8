#pragma once
// The rules of the append-route rows, without a window: a route number typed into a row (looked
// up in the row's web, -1 when no route bears it, accepted either way), a web chosen for a row
// (clearing the route numbers that belonged to the old web), and the checks on OK, which name the
// first failing row and the message that says why.
#include <cstdint>
#include <string>

#include "app/exchange/model/import_types.h"

class CObjectManager;

namespace dw::exchange {

enum class RouteField { Upper, Lower, Connect };

// Stores the text as typed and the id of its route: 0 for an empty text, -1 for a number that no
// route of the row's source web (Upper, Lower) or destination web (Connect) bears.
void ApplyRouteNumber(CImportRouteArea& row, RouteField field, const std::wstring& text, const CObjectManager& dest,
                      const CObjectManager& source);
// A new source web clears the range; a new destination web clears the connecting route.
void ChooseSourceWeb(CImportRouteArea& row, int32_t webId);
void ChooseDestWeb(CImportRouteArea& row, int32_t webId);

// The first check the row fails, as its message id (2531, 2532, 2401, 2402, 2533, 2534, 2535, in
// that order), or 0 when it passes.
uint32_t CheckImportRouteRow(const CImportRouteArea& row, const CObjectManager& dest, const CObjectManager& source);

struct CRouteRowsCheck {
  int32_t row = -1;     // index of the first failing row; -1 when all pass
  uint32_t message = 0;
};
template <class Rows>
CRouteRowsCheck CheckImportRouteRows(const Rows& rows, const CObjectManager& dest, const CObjectManager& source) {
  int32_t index = 0;
  for (const auto& row : rows) {
    if (const uint32_t message = CheckImportRouteRow(*row, dest, source); message != 0) return {index, message};
    ++index;
  }
  return {};
}

}  // namespace dw::exchange
