// The append-route rows' rules without a window: typed route numbers, chosen webs and each row's
// checks.
#include "app/exchange/model/import_route_rules.h"

#include "app/exchange/model/exchange_strings.h"
#include "keeper/store/object_manager.h"

namespace dw::exchange {

namespace {

// Keeps each route number of a row paired with an id: 0 for an empty number, -1 for one not found,
// otherwise the route itself. ApplyRouteNumber sets both halves, the two Choose functions clear
// both, and CheckImportRouteRow relies on the stored ids without looking the numbers up again. The
// web therefore has to be chosen before its numbers are typed.
int32_t RouteIdInWeb(const CObjectManager& store, const std::wstring& text, int32_t webId) {
  if (text.empty()) return 0;
  // Web 0 would mean the project's active web: a row without its web finds no route.
  const int32_t id = webId != 0 ? store.GetRouteIdFromRouteNum(text, webId) : 0;
  return id != 0 ? id : -1;
}

}  // namespace

void ApplyRouteNumber(CImportRouteArea& row, RouteField field, const std::wstring& text, const CObjectManager& dest,
                      const CObjectManager& source) {
  // The range is looked up in the source and the connecting route in the destination, each in the
  // web the row holds at this moment. With sourceWebId 0, an upper number of "12" is stored with
  // id -1.
  switch (field) {
    case RouteField::Upper:
      row.upperRouteNum = text;
      row.upperRouteId = RouteIdInWeb(source, text, row.sourceWebId);
      break;
    case RouteField::Lower:
      row.lowerRouteNum = text;
      row.lowerRouteId = RouteIdInWeb(source, text, row.sourceWebId);
      break;
    case RouteField::Connect:
      row.connectRouteNum = text;
      row.connectRouteId = RouteIdInWeb(dest, text, row.destWebId);
      break;
  }
}

void ChooseSourceWeb(CImportRouteArea& row, int32_t webId) {
  row.sourceWebId = webId;
  // Number and id go together: an id kept from the old web would pass the -1 test while naming a
  // route of another web.
  row.upperRouteNum.clear();
  row.upperRouteId = 0;
  row.lowerRouteNum.clear();
  row.lowerRouteId = 0;
}

void ChooseDestWeb(CImportRouteArea& row, int32_t webId) {
  row.destWebId = webId;
  row.connectRouteNum.clear();
  row.connectRouteId = 0;
}

uint32_t CheckImportRouteRow(const CImportRouteArea& row, const CObjectManager& dest, const CObjectManager& source) {
  const CWeb* from = source.GetWebObjectOriginal(row.sourceWebId);
  const CWeb* to = dest.GetWebObjectOriginal(row.destWebId);
  // A web that is not found counts as type -1 here and as area flag 0 below.
  const int32_t fromType = from != nullptr ? from->GetDisposalType() : -1;
  const int32_t toType = to != nullptr ? to->GetDisposalType() : -1;
  if (fromType != toType) return IDS_DIFFERENT_DISPOSAL;
  const int32_t fromAreas = from != nullptr ? from->GetSubAttributeInt(L"wbareasetflg", 0) : 0;
  const int32_t toAreas = to != nullptr ? to->GetSubAttributeInt(L"wbareasetflg", 0) : 0;
  if (fromAreas != toAreas) return IDS_DIFFERENT_AREA_DISTRIBUTION;
  // Only -1 fails; 0 stands for an empty number, which is allowed in all three places.
  if (row.upperRouteId == -1) return IDS_RANGE_START_MISSING;
  if (row.lowerRouteId == -1) return IDS_RANGE_END_MISSING;
  if (row.connectRouteId == -1) return IDS_CONNECT_ROUTE_MISSING;
  const bool upper = !row.upperRouteNum.empty();
  const bool lower = !row.lowerRouteNum.empty();
  // A lower route alone is a valid range, since AppendRoutes then takes it with the routes above
  // it, and no numbers at all mean the whole web. An upper route alone has no end to run to.
  if (upper && !lower) return IDS_SPECIFY_END_ROUTE;
  if (upper && lower) {
    // The path serves only as a test and is dropped; AppendRoutes asks for it again.
    IdList path;
    if (!source.GetRouteIdListFromTo(row.upperRouteId, row.lowerRouteId, row.sourceWebId, path) || path.empty())
      return IDS_RANGE_NOT_CONNECTED;
  }
  return 0;
}

}  // namespace dw::exchange
