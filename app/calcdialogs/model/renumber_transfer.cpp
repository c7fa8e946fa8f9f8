// The rules of the number transfer dialogs: the routes taking part, their order, the number format
// and the preview.
#include "app/calcdialogs/model/renumber_transfer.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "base/text/number_text.h"
#include "drawing/page/draw_page.h"
#include "keeper/macros/macro_args.h"
#include "keeper/macros/macro_manager.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/record_classes.h"
#include "records/kinds/span.h"
#include "widgets/dialogs/dialog_data.h"

namespace dw::calcdlg {

namespace {

// Narrows a window from both ends; text made only of blanks gives an empty string because the
// first loop stops at `last`.
std::wstring RnTrimBlanks(const std::wstring& text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && std::iswspace(text[first]) != 0) ++first;
  while (last > first && std::iswspace(text[last - 1]) != 0) --last;
  return text.substr(first, last - first);
}

// Reads the leading decimal digits only: "12a" gives 12, and empty or non-numeric text gives 0.
int32_t RnIntAttribute(const std::wstring& text) {
  return static_cast<int32_t>(std::wcstol(text.c_str(), nullptr, 10));
}

bool RnContains(const IdList& list, int32_t id) { return std::find(list.begin(), list.end(), id) != list.end(); }

bool RnSameIgnoringCase(const std::wstring& a, const std::wstring& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::towlower(a[i]) != std::towlower(b[i])) return false;
  return true;
}

// Empty text gives 0 without a look-up. Callers that must tell an empty field from an unknown
// number test the text themselves.
int32_t RnRouteOf(const CObjectManager& store, const std::wstring& number, int32_t webId) {
  if (number.empty()) return 0;
  return store.GetRouteIdFromRouteNum(number, webId);
}

// 0 stands for a route that flows into no other, and also for an id without a record. The result
// may still name a route that has no record, so walks check that separately.
int32_t RnDestinationOf(const CObjectManager& store, int32_t routeId) {
  const CRoute* route = store.GetRouteObjectOriginal(routeId);
  return route != nullptr ? static_cast<int32_t>(route->GetConnectId()) : 0;
}

}  // namespace

// ---- The number format ------------------------------------------------------------------

RenumberParsedFormat ParseNumberFormat(const std::wstring& text, RenumberFormatStyle style) {
  // Splits the format at its runs of '#'. Each run closes a piece made of the text before it and a
  // counter as wide as the run: "A#B##" gives "A" with width 0 and "B" with width 2.
  RenumberParsedFormat parsed;
  if (text.find(L'#') == std::wstring::npos) {
    // Without a run the format is the text of every row, as typed in either dialog.
    parsed.literal = text;
    return parsed;
  }
  // Only route formats lose their outer blanks, and only when they contain a run; manhole formats
  // keep them as part of the text.
  const std::wstring format = style == RenumberFormatStyle::Route ? RnTrimBlanks(text) : text;
  std::wstring literal;
  for (std::size_t i = 0; i < format.size();) {
    if (format[i] != L'#') {
      literal += format[i++];
      continue;
    }
    int32_t run = 0;
    while (i < format.size() && format[i] == L'#') {
      ++run;
      ++i;
    }
    // A single '#' is stored as width 0, not 1; longer runs store their length, so "###" gives 3.
    parsed.pieces.push_back({literal, CRenumberPiece::Counter, run == 1 ? 0 : run});
    literal.clear();
  }
  // Text after the last run has no counter to attach to. The manhole style keeps it as a literal
  // piece, the route style drops it: "A##B" ends in "B" for manholes only.
  if (style == RenumberFormatStyle::Manhole && !literal.empty())
    parsed.pieces.push_back({literal, CRenumberPiece::Literal, 0});
  return parsed;
}

bool IsRenumberStartAccepted(const std::wstring& text) {
  // A number is read whole as the grids read their cells (full-width digits taken).
  int32_t value = 0;
  if (ReadTypedInt(text, value)) return true;
  // Besides whole numbers, exactly one unaccented Latin letter is accepted: "b" passes, "ab" does
  // not.
  return text.size() == 1 && ((text[0] >= L'A' && text[0] <= L'Z') || (text[0] >= L'a' && text[0] <= L'z'));
}

// On failure `value` keeps what it had, so the caller's last good step survives a typing error.
bool ParseRenumberStep(const std::wstring& text, int32_t& value) {
  int32_t parsed = 0;
  if (!ReadTypedInt(text, parsed)) return false;
  value = parsed;
  return true;
}

// The start decides the kind of counting: "10" counts in numbers from 10, "b" in letters from b.
CRenumberFormat MakeRenumberFormat(const RenumberParsedFormat& parsed, const std::wstring& start, int32_t step) {
  CRenumberFormat format;
  format.pieces = parsed.pieces;
  format.plain = parsed.literal;
  format.step = step;
  int32_t value = 0;
  if (ReadTypedInt(start, value)) {
    format.numeric = true;
    format.start = value;
  } else {
    format.numeric = false;
    // Only the first character is used, and empty text falls back to A, so a start that was not
    // checked beforehand still gives a letter.
    format.startLetter = start.empty() ? L'A' : start[0];
  }
  return format;
}

// Returns the index to select. Text already listed, apart from upper and lower case, is neither
// added again nor moved; new text goes to the front, hence 0.
int32_t AddRenumberFormat(std::vector<std::wstring>& formats, const std::wstring& text) {
  for (std::size_t i = 0; i < formats.size(); ++i)
    if (RnSameIgnoringCase(formats[i], text)) return static_cast<int32_t>(i);
  // Room is made before the insertion, so a full list loses its last entry and ends at
  // kRenumberMaxFormats again.
  if (formats.size() >= kRenumberMaxFormats) formats.resize(kRenumberMaxFormats - 1);
  formats.insert(formats.begin(), text);
  return 0;
}

// ---- Routes of a web --------------------------------------------------------------------

bool CRenumberRouteWalk::Build(const CObjectManager& store, int32_t webId) {
  // The store is kept by pointer for the later queries, so it has to outlive the walk. All lists
  // and cached lengths are emptied because they belong to the previous web.
  m_store = &store;
  m_webId = webId;
  m_loop = false;
  m_webRoutes.clear();
  m_leafRoutes.clear();
  m_inflow.clear();
  m_branches.clear();
  m_routeLength.clear();
  m_flowEndLength.clear();
  IdList routes;
  store.GetRouteIdList(webId, routes);
  // Every walk below follows the destinations; a loop among them would never end.
  for (const int32_t route : routes) {
    // CheckLoopRoute answers false for a route caught in a loop. Returning here leaves the route
    // lists empty, so later queries find nothing to walk.
    if (!store.CheckLoopRoute(route)) {
      m_loop = true;
      return false;
    }
  }
  m_webRoutes = std::move(routes);
  // Groups the routes by the route they flow into; those without a destination gather under key 0.
  for (const int32_t route : m_webRoutes) m_inflow[RnDestinationOf(store, route)].push_back(route);
  // A route that is nobody's destination is the upper end of a branch.
  for (const int32_t route : m_webRoutes)
    if (m_inflow.find(route) == m_inflow.end()) m_leafRoutes.push_back(route);
  // One branch per leaf, from the leaf down to the outlet. With 1 and 2 flowing into 3, the
  // branches are {1, 3} and {2, 3}: shared lower routes are repeated, which the queries below have
  // to allow for.
  for (const int32_t leaf : m_leafRoutes) {
    tagSortBranch branch;
    // Ends at destination 0 and also at a destination whose record does not exist.
    for (int32_t route = leaf; route != 0 && store.GetRouteObjectOriginal(route) != nullptr;
         route = RnDestinationOf(store, route)) {
      branch.routes.push_back(route);
      branch.length += RouteLength(route);
    }
    m_branches.push_back(std::move(branch));
  }
  return true;
}

// Null means that nothing flows in. The pointer refers to the walk's own map and is good only
// until the next Build.
const IdList* CRenumberRouteWalk::Inflow(int32_t routeId) const {
  const auto it = m_inflow.find(routeId);
  return it != m_inflow.end() ? &it->second : nullptr;
}

// Lengths are read once per route and kept until the next Build, so a length changed in the store
// is not noticed before then.
double CRenumberRouteWalk::RouteLength(int32_t routeId) const {
  const auto it = m_routeLength.find(routeId);
  if (it != m_routeLength.end()) return it->second;
  double length = 0;
  if (m_store != nullptr) m_store->GetRouteLength(routeId, length);
  m_routeLength.emplace(routeId, length);
  return length;
}

// The distance from the top of the route to the flow end: its own length plus the same sum for the
// route below. If 3 is 50 long and 1, flowing into it, is 30, route 1 gets 80.
double CRenumberRouteWalk::FlowEndLength(int32_t routeId) const {
  const auto it = m_flowEndLength.find(routeId);
  if (it != m_flowEndLength.end()) return it->second;
  double length = 0;
  // A loop would make the recursion endless, so it is not entered when Build found one.
  if (m_store != nullptr && !m_loop) {
    const int32_t below = RnDestinationOf(*m_store, routeId);
    length = RouteLength(routeId) +
             (below != 0 && m_store->GetRouteObjectOriginal(below) != nullptr ? FlowEndLength(below) : 0.0);
  }
  // Keeping the sum means a lower course shared by many branches is added up only once.
  m_flowEndLength.emplace(routeId, length);
  return length;
}

// The first branch holding the route is enough: a route has one destination, so its course
// downward is the same in every branch. The route itself is not included, and an outlet or unknown
// route gives an empty list.
IdList CRenumberRouteWalk::Downstream(int32_t routeId) const {
  for (const tagSortBranch& branch : m_branches) {
    const auto it = std::find(branch.routes.begin(), branch.routes.end(), routeId);
    if (it != branch.routes.end()) return IdList(std::next(it), branch.routes.end());
  }
  return {};
}

// Climbs from the route to the leaf in each branch that contains it. The set drops routes met
// before: for branches {1, 3, 4} and {2, 3, 4}, the routes above 4 come out as 3, 1, 2.
IdList CRenumberRouteWalk::Upstream(int32_t routeId) const {
  IdList result;
  std::set<int32_t> met;
  for (const tagSortBranch& branch : m_branches) {
    const auto it = std::find(branch.routes.begin(), branch.routes.end(), routeId);
    if (it == branch.routes.end()) continue;
    for (auto up = it; up != branch.routes.begin();) {
      --up;
      if (met.insert(*up).second) result.push_back(*up);
    }
  }
  return result;
}

// Follows one branch downward from `upper`, both ends included. If `lower` does not lie below it,
// the list runs on to the outlet. False means that no branch holds `upper`, and `result` is then
// unchanged.
bool CRenumberRouteWalk::FromTo(int32_t upper, int32_t lower, IdList& result) const {
  for (const tagSortBranch& branch : m_branches) {
    auto it = std::find(branch.routes.begin(), branch.routes.end(), upper);
    if (it == branch.routes.end()) continue;
    result.clear();
    for (; it != branch.routes.end(); ++it) {
      result.push_back(*it);
      if (*it == lower) break;
    }
    return true;
  }
  return false;
}

// Removes the route itself as well as what flows into it; the remaining routes keep their order.
IdList CRenumberRouteWalk::WithoutUpstream(const IdList& list, int32_t routeId) const {
  const IdList upstream = Upstream(routeId);
  const std::set<int32_t> drop(upstream.begin(), upstream.end());
  IdList result;
  for (const int32_t route : list)
    if (route != routeId && drop.count(route) == 0) result.push_back(route);
  return result;
}

// False only if a typed number names no route, or if no branch holds the upper route of a direct
// path. A web without routes gives an empty selection and true.
bool CRenumberRouteWalk::SelectRoutes(const RenumberRange& range, IdList& result) const {
  result.clear();
  if (m_webRoutes.empty() || m_store == nullptr) return true;
  const CObjectManager& store = *m_store;
  const bool hasLower = !range.lower.empty();
  const bool hasUpper = !range.upper.empty();
  const int32_t lower = RnRouteOf(store, range.lower, m_webId);
  const int32_t upper = RnRouteOf(store, range.upper, m_webId);
  if ((hasLower && lower == 0) || (hasUpper && upper == 0)) return false;

  if (hasLower && hasUpper) {
    if (!range.includeBranch) return FromTo(upper, lower, result);
    // With side branches included the selection is built by exclusion: what lies below `lower` and
    // what lies above `upper` is taken out of the whole web. For 5 into 1 into 3 into 4, and 2
    // into 4, the range 1 to 3 leaves 1, 2, 3.
    IdList down = Downstream(lower);
    if (!down.empty()) {
      // The other trees of the web stay out as well.
      const int32_t outlet = down.back();
      IdList others;
      for (const tagSortBranch& branch : m_branches) {
        // Branches of the same tree end at the same outlet, so comparing last routes separates the
        // trees. An outlet met through several branches is listed repeatedly, which the set built
        // below absorbs.
        if (branch.routes.empty() || branch.routes.back() == outlet) continue;
        others.push_back(branch.routes.back());
        others.splice(others.end(), Upstream(branch.routes.back()));
      }
      down.splice(down.end(), others);
    }
    const IdList above = Upstream(upper);
    const std::set<int32_t> skip = [&] {
      std::set<int32_t> s(down.begin(), down.end());
      s.insert(above.begin(), above.end());
      return s;
    }();
    // Routes joining the same destination as `lower` lie beside the range, not within it. In the
    // example above, 2 flows into 4 just as 3 does.
    const int32_t destination = RnDestinationOf(store, lower);
    IdList siblings;
    for (const int32_t route : m_webRoutes) {
      if (skip.count(route) != 0) continue;
      result.push_back(route);
      if (route != lower && RnDestinationOf(store, route) == destination) siblings.push_back(route);
    }
    // Without the edge option these neighbours go, along with everything upstream of them, which
    // reduces the example to 1 and 3.
    if (!range.includeEdge)
      for (const int32_t sibling : siblings) result = WithoutUpstream(result, sibling);
    return true;
  }
  // Only a lower route: the route first, then its upstream routes in the order Upstream finds
  // them.
  if (hasLower) {
    result.push_back(lower);
    result.splice(result.end(), Upstream(lower));
    return true;
  }
  if (hasUpper) {
    // Without branches an upper route alone means the single course from it down to the outlet.
    if (!range.includeBranch) {
      result.push_back(upper);
      result.splice(result.end(), Downstream(upper));
      return true;
    }
    // With branches only the routes above `upper` are excluded at first, so side branches and
    // other trees are still in the list.
    const IdList above = Upstream(upper);
    const std::set<int32_t> skip(above.begin(), above.end());
    IdList outlets;
    for (const int32_t route : m_webRoutes) {
      if (skip.count(route) != 0) continue;
      result.push_back(route);
      if (RnDestinationOf(store, route) == 0) outlets.push_back(route);
    }
    if (!range.includeEdge) {
      const IdList down = Downstream(upper);
      for (const int32_t outlet : outlets)
        if (!RnContains(down, outlet)) result = WithoutUpstream(result, outlet);
    }
    return true;
  }
  // No limits: branch by branch from leaf to outlet, each route at its first appearance. Branches
  // {1, 3} and {2, 3} give 1, 3, 2.
  std::set<int32_t> met;
  for (const tagSortBranch& branch : m_branches)
    for (const int32_t route : branch.routes)
      if (met.insert(route).second) result.push_back(route);
  return true;
}

// A route has no path to itself. The path is only asked for to learn whether it exists, and the
// list is thrown away.
bool HasRoutePath(const CObjectManager& store, int32_t webId, int32_t upper, int32_t lower) {
  if (upper == 0 || lower == 0 || upper == lower) return false;
  IdList path;
  return store.GetRouteIdListFromTo(upper, lower, webId, path);
}

// Repairs a range without messages: unknown numbers are emptied and reversed ones exchanged. If
// neither route leads to the other, the upper number stays and the lower is emptied.
void CheckRouteRange(const CObjectManager* store, int32_t webId, RenumberRange& range) {
  if (store == nullptr) return;
  const int32_t lower = RnRouteOf(*store, range.lower, webId);
  const int32_t upper = RnRouteOf(*store, range.upper, webId);
  if (lower == 0) range.lower.clear();
  if (upper == 0) range.upper.clear();
  if (lower == 0 || upper == 0) return;
  if (HasRoutePath(*store, webId, upper, lower)) return;
  if (HasRoutePath(*store, webId, lower, upper))
    std::swap(range.lower, range.upper);
  else
    range.lower.clear();
}

// Takes both texts as accepted, so leaving a field without changing it does not start another
// check.
void CPendingRouteNumbers::Checked(const RenumberRange& range) {
  m_lowerPending = m_upperPending = false;
  m_lowerChecked = m_upperChecked = true;
  m_lowerText = range.lower;
  m_upperText = range.upper;
}

// Only marks the field; the look-up waits for Check. Text equal to the last accepted one is not
// marked.
void CPendingRouteNumbers::LowerLeft(const std::wstring& text) {
  if (!(m_lowerChecked && text == m_lowerText)) m_lowerPending = true;
}

void CPendingRouteNumbers::UpperLeft(const std::wstring& text) {
  if (!(m_upperChecked && text == m_upperText)) m_upperPending = true;
}

// The lower field is handled before the upper one. Where two known routes are not connected, the
// field being checked wins and the other is emptied.
CPendingRouteNumbers::Outcome CPendingRouteNumbers::Check(const CObjectManager* store, int32_t webId,
                                                          RenumberRange& range) {
  Outcome out;
  if (m_lowerPending) {
    // Cleared before the look-up, so an unknown number is reported once and not again until the
    // field is left again.
    m_lowerPending = false;
    const int32_t lower = store != nullptr ? RnRouteOf(*store, range.lower, webId) : 0;
    // An empty field is valid and simply removes that limit.
    if (!range.lower.empty() && lower == 0) {
      out.ok = false;
      out.lowerMissing = true;
    } else {
      if (lower != 0 && store != nullptr) {
        const int32_t upper = RnRouteOf(*store, range.upper, webId);
        if (upper != 0 && !HasRoutePath(*store, webId, upper, lower)) {
          range.upper.clear();
          out.upperEmptied = true;
          // The emptied upper field counts as checked, and its pending check is dropped, so the
          // block below does not look at text that is gone.
          m_upperChecked = true;
          m_upperPending = false;
          m_upperText.clear();
        }
      }
      m_lowerChecked = true;
      m_lowerText = range.lower;
      out.reorder = true;
    }
  }
  if (m_upperPending) {
    m_upperPending = false;
    const int32_t upper = store != nullptr ? RnRouteOf(*store, range.upper, webId) : 0;
    if (!range.upper.empty() && upper == 0) {
      out.ok = false;
      out.upperMissing = true;
      // `reorder` may already be set by the lower field, so the caller can get a missing upper
      // number and a request to reorder together.
      return out;
    }
    if (upper != 0 && store != nullptr) {
      const int32_t lower = RnRouteOf(*store, range.lower, webId);
      if (lower != 0 && !HasRoutePath(*store, webId, upper, lower)) {
        range.lower.clear();
        out.lowerEmptied = true;
        // The lower field's pending flag needs no reset here, since the first block has already
        // cleared it.
        m_lowerChecked = true;
        m_lowerText.clear();
      }
    }
    m_upperChecked = true;
    m_upperText = range.upper;
    out.reorder = true;
  }
  return out;
}

// ---- The two transfers ------------------------------------------------------------------

bool CRenumberTransfer::Open() {
  // Opening runs in a fixed order: the walk is built, the range repaired against it, the range
  // recorded as checked, the rows built and only then ordered, since ordering picks from the built
  // rows.
  m_rows.clear();
  m_selection.clear();
  if (m_store == nullptr) return true;
  if (!m_walk.Build(*m_store, m_webId)) {
    BuildRows();  // nothing: the walk holds no route
    return false;
  }
  CheckRouteRange(m_store, m_webId, range);
  m_pending.Checked(range);
  BuildRows();
  m_built = true;
  // A selection above kOpeningRouteLimit opens without a search order, which avoids the sort on
  // large webs.
  OrderRows(kOpeningRouteLimit);
  return true;
}

// Choosing the current web again rebuilds nothing and only repeats whether its routes could be
// walked.
bool CRenumberTransfer::ChangeWeb(int32_t webId) {
  if (webId == m_webId) return !HasLoop();
  m_webId = webId;
  m_rows.clear();
  m_selection.clear();
  if (m_store == nullptr) return true;
  if (!m_walk.Build(*m_store, m_webId)) {
    BuildRows();
    return false;
  }
  CheckRouteRange(m_store, m_webId, range);
  m_pending.Checked(range);
  BuildRows();
  // A limit of 0 switches the size check off, so the chosen order is kept however many routes
  // there are.
  OrderRows(0);
  return true;
}

// When the range cannot be resolved, false is returned with the previous selection and rows still
// in place.
bool CRenumberTransfer::OrderRows(int32_t limit) {
  if (m_store == nullptr || HasLoop()) return false;
  IdList selection;
  if (!m_walk.SelectRoutes(range, selection)) return false;
  // Changes the member itself, so the dialog shows no order and later calls start from that.
  if (limit > 0 && selection.size() > static_cast<std::size_t>(limit)) order = kNoOrder;
  bool sorted = false;
  if (order == kLengthSearch || order == kBranchSearch) {
    IdList result;
    const bool ok = order == kLengthSearch
                        ? (direction == 1 ? m_store->SortRouteMaxExtendLower(selection, result)
                                          : m_store->SortRouteMaxExtendUpper(selection, result))
                        : (direction == 1 ? m_store->SortRouteBranchLower(selection, result)
                                          : m_store->SortRouteBranchUpper(selection, result));
    // A failed sort is not an error: the unsorted selection is used and NumberRows falls back to
    // the stored input order.
    if (ok) {
      selection = std::move(result);
      sorted = true;
    }
  }
  m_selection = std::move(selection);
  NumberRows(sorted);
  return true;
}

// Orders again as soon as one field was accepted, even if the outcome also reports the other as
// missing.
CPendingRouteNumbers::Outcome CRenumberTransfer::CheckPending() {
  CPendingRouteNumbers::Outcome out = m_pending.Check(m_store, m_webId, range);
  if (out.reorder) OrderRows(0);
  return out;
}

CRenumberArg CRenumberTransfer::MakeRenumberArg(const std::wstring& formatText) const {
  CRenumberArg arg;
  arg.format = MakeRenumberFormat(ParseNumberFormat(formatText, FormatStyle()), start, step);
  return arg;
}

// Stable, so rows with the same input order, such as several without the attribute, keep the order
// they arrived in.
void CRenumberTransfer::SortByInputOrder(std::vector<CRenumberGridData*>& rows) {
  std::stable_sort(rows.begin(), rows.end(),
                   [](const CRenumberGridData* a, const CRenumberGridData* b) { return a->inputOrder < b->inputOrder; });
}

// Numbers the rows from 1 without gaps in their present sequence, so it has to run again after
// each sort or filter.
void CRenumberTransfer::Renumber(std::vector<CRenumberGridData*>& rows) {
  int sequence = 0;
  for (CRenumberGridData* row : rows) row->order = ++sequence;
}

// Binary search by id; it works only on a list that RnSortById has sorted. Of several rows with
// the same id it returns the first, and null if there is none.
template <class Row>
static Row* RnFindRow(const std::vector<std::unique_ptr<Row>>& rows, int32_t id) {
  const auto it = std::lower_bound(rows.begin(), rows.end(), id, [](const std::unique_ptr<Row>& row, int32_t key) {
    // Ids are compared unsigned, exactly as in RnSortById. A signed comparison would place ids
    // with the top bit set elsewhere, and the search would miss them.
    return static_cast<uint32_t>(row->id) < static_cast<uint32_t>(key);
  });
  return it != rows.end() && (*it)->id == id ? it->get() : nullptr;
}

// Stable, so rows sharing an id stay in the order they were built, and that decides which one
// RnFindRow returns.
template <class Row>
static void RnSortById(std::vector<std::unique_ptr<Row>>& rows) {
  std::stable_sort(rows.begin(), rows.end(), [](const std::unique_ptr<Row>& a, const std::unique_ptr<Row>& b) {
    return static_cast<uint32_t>(a->id) < static_cast<uint32_t>(b->id);
  });
}

// Manholes.

void CManholeRenumberTransfer::BuildRows() {
  // m_rows holds plain pointers into m_allRows, so it is emptied before the rows it points to are
  // destroyed.
  m_rows.clear();
  m_allRows.clear();
  m_nodes.clear();
  if (m_store == nullptr) return;
  int sequence = 0;
  for (const int32_t routeId : m_walk.WebRoutes()) {
    const CRoute* route = m_store->GetRouteObjectOriginal(routeId);
    IdList spans;
    m_store->GetSortSpanInRoute(routeId, spans, direction == 1);
    for (const int32_t spanId : spans) {
      const CSpan* span = m_store->GetSpanObjectOriginal(spanId);
      if (span == nullptr) continue;
      // A span stands for the manhole at its upper end, so the node at the very bottom of the web
      // gets no row from the span above it.
      const auto nodeId = static_cast<int32_t>(span->GetUpperNodeId());
      const CNode* node = m_store->GetNodeObjectOriginal(nodeId);
      if (node == nullptr) continue;
      auto row = std::make_unique<CRenumberMholenoGridData>();
      row->id = nodeId;
      // A provisional number in building order; Refilter replaces it for the rows it picks.
      row->order = ++sequence;
      row->inputOrder = RnIntAttribute(node->GetSubAttribute(L"order"));
      // The new number starts as the current one, so a row that is not renumbered keeps its
      // number.
      row->current = row->newNumber = node->GetSubAttribute(L"mholeno");
      row->routeId = routeId;
      row->spanId = spanId;
      row->routenum = route != nullptr ? route->GetSubAttribute(L"routenum") : std::wstring();
      row->spno = RnIntAttribute(span->GetSubAttribute(L"spno"));
      row->manholeCode = node->GetSubAttribute(L"manholecode");
      row->nodeClass = RnIntAttribute(node->GetSubAttribute(L"ndtype"));
      m_allRows.push_back(std::move(row));
    }
  }
  // RnFindRow depends on this order.
  RnSortById(m_allRows);
}

// Turns the selected routes into a node list, with the spans in each route following the current
// direction, then filters it. An unsorted selection is put in input order afterwards and numbered
// again, because that sort moves the rows.
void CManholeRenumberTransfer::NumberRows(bool sorted) {
  m_nodes.clear();
  for (const int32_t routeId : m_selection) {
    IdList spans;
    m_store->GetSortSpanInRoute(routeId, spans, direction == 1);
    for (const int32_t spanId : spans)
      if (const CSpan* span = m_store->GetSpanObjectOriginal(spanId))
        m_nodes.push_back(static_cast<int32_t>(span->GetUpperNodeId()));
  }
  Refilter();
  if (!sorted) {
    SortByInputOrder(m_rows);
    Renumber(m_rows);
  }
}

// Picks the rows afresh from the remembered nodes, so a changed class filter does not need the
// routes to be resolved again.
void CManholeRenumberTransfer::Refilter() {
  m_rows.clear();
  for (const int32_t nodeId : m_nodes) {
    CRenumberMholenoGridData* row = RnFindRow(m_allRows, nodeId);
    if (row == nullptr) continue;
    // Filter index 0 lets all classes through; the others are one above the stored class, so index
    // 2 keeps the rows of class 1.
    if (classIndex != 0 && row->nodeClass + 1 != classIndex) continue;
    m_rows.push_back(row);
  }
  Renumber(m_rows);
}

// Routes.

void CRouteRenumberTransfer::BuildRows() {
  // Cleared before m_allRows, whose objects these pointers refer to.
  m_rows.clear();
  m_allRows.clear();
  if (m_store == nullptr) return;
  std::wstring flowEnd;
  // Shown as the destination of routes that flow into no other route; it stays empty if the web
  // record is not found.
  if (const CWeb* web = m_store->GetWebObjectOriginal(m_webId)) flowEnd = web->GetSubAttribute(L"wbendrname");
  int sequence = 0;
  for (const int32_t routeId : m_walk.WebRoutes()) {
    const CRoute* route = m_store->GetRouteObjectOriginal(routeId);
    if (route == nullptr) continue;
    std::unique_ptr<CRenumberRoutenumGridData> row;
    // Mode 1 renumbers the "subnum" attribute instead of the route number. Its rows carry the
    // route number as well, since it is then not the number being changed.
    if (m_mode == 1) {
      auto sub = std::make_unique<CRenumberSubnumGridData>();
      sub->routenum = route->GetSubAttribute(L"routenum");
      row = std::move(sub);
    } else {
      row = std::make_unique<CRenumberRoutenumGridData>();
    }
    row->id = routeId;
    row->order = ++sequence;
    row->inputOrder = RnIntAttribute(route->GetSubAttribute(L"order"));
    row->current = row->newNumber = route->GetSubAttribute(m_mode == 1 ? L"subnum" : L"routenum");
    const auto below = static_cast<int32_t>(route->GetConnectId());
    const CRoute* destination = below != 0 ? m_store->GetRouteObjectOriginal(below) : nullptr;
    // A destination id without a record is treated like the flow end.
    row->connectnum = destination != nullptr ? destination->GetSubAttribute(L"routenum") : flowEnd;
    row->routeClass = RnIntAttribute(route->GetSubAttribute(L"rttype"));
    row->attribute = RnIntAttribute(route->GetSubAttribute(L"rtattrib"));
    // The distance to the flow end, not the route's own length.
    row->length = m_walk.FlowEndLength(routeId);
    m_allRows.push_back(std::move(row));
  }
  RnSortById(m_allRows);
}

// The selection already lists route ids, so unlike the manhole transfer there is no intermediate
// list to build before filtering.
void CRouteRenumberTransfer::NumberRows(bool sorted) {
  Refilter();
  if (!sorted) {
    SortByInputOrder(m_rows);
    Renumber(m_rows);
  }
}

void CRouteRenumberTransfer::Refilter() {
  m_rows.clear();
  for (const int32_t routeId : m_selection) {
    CRenumberRoutenumGridData* row = RnFindRow(m_allRows, routeId);
    if (row == nullptr) continue;
    // Class and attribute filters must both match. As for manholes, 0 means no filter and other
    // indexes are one above the stored value.
    if (classIndex != 0 && row->routeClass + 1 != classIndex) continue;
    if (attribute != 0 && row->attribute + 1 != attribute) continue;
    m_rows.push_back(row);
  }
  Renumber(m_rows);
}

// Collects the numbers of the web's routes that are not being renumbered, whether the range or a
// filter left them out. It reads "routenum" from the records in either mode.
std::vector<std::wstring> CRouteRenumberTransfer::KeptRouteNumbers() const {
  // Rows outside the numbering are in the preview with their current number, so the grid's
  // check compares them already.
  std::set<int32_t> renumbered;
  for (const CRenumberGridData* row : m_rows) renumbered.insert(row->id);
  std::vector<std::wstring> kept;
  if (m_store == nullptr) return kept;
  for (const int32_t routeId : m_walk.WebRoutes())
    if (renumbered.count(routeId) == 0)
      if (const CRoute* route = m_store->GetRouteObjectOriginal(routeId))
        kept.push_back(route->GetSubAttribute(L"routenum"));
  return kept;
}

// ---- Stored values ----------------------------------------------------------------------

namespace {

// The value names of one dialog ("renum manhole ..." or "renum route ...").
struct RnSettingNames {
  // Ends in a blank, which the joining below relies on: "renum route " and "dir" give "renum route
  // dir".
  std::wstring prefix;
  std::wstring operator()(const wchar_t* name) const { return prefix + name; }
};

// The fallback is returned explicitly on failure, so the result does not depend on what the failed
// read left in `value`.
uint32_t RnReadNumber(const CImplDialogData& data, const std::wstring& name, uint32_t fallback) {
  uint32_t value = fallback;
  return data.GetDialogData(name, value) ? value : fallback;
}

std::wstring RnReadText(const CImplDialogData& data, const std::wstring& name, const std::wstring& fallback) {
  std::wstring value;
  return data.GetDialogData(name, value) ? value : fallback;
}

void RnLoadCommon(CRenumberTransfer& t, const CImplDialogData& data, const RnSettingNames& n,
                const std::wstring& defaultFormat) {
  const uint32_t kind = RnReadNumber(data, n(L"type"), 0);
  // Stored numbers outside the dialog's choices fall back to a default instead of being used as an
  // index; a stored 7 becomes 0.
  t.classIndex = kind <= 2 ? static_cast<int32_t>(kind) : 0;
  t.range.lower = RnReadText(data, n(L"lowernum"), L"");
  t.range.upper = RnReadText(data, n(L"uppernum"), L"");
  t.range.includeBranch = RnReadNumber(data, n(L"flag eda"), 0) != 0;
  t.range.includeEdge = RnReadNumber(data, n(L"flag edge"), 0) != 0;
  const uint32_t order = RnReadNumber(data, n(L"order"), CRenumberTransfer::kNoOrder);
  t.order = order <= 2 ? static_cast<int32_t>(order) : CRenumberTransfer::kNoOrder;
  t.direction = RnReadNumber(data, n(L"dir"), 0) == 1 ? 1 : 0;
  const uint32_t count = RnReadNumber(data, n(L"format number"), 0);
  t.formats.clear();
  // Without stored formats the list starts with the dialog's default, selected.
  if (count < 1) {
    t.formats.push_back(defaultFormat);
    t.formatSel = 0;
  } else {
    t.formatSel = static_cast<int32_t>(RnReadNumber(data, n(L"current format"), 0));
    // Bounded by kRenumberMaxFormats whatever count is stored. An entry that cannot be read is
    // left out, and the following ones move up.
    for (uint32_t i = 0; i < count && i < kRenumberMaxFormats; ++i) {
      std::wstring format;
      if (data.GetDialogData(n(L"format ") + std::to_wstring(i), format)) t.formats.push_back(format);
    }
    // Checked after loading because missing entries can make the list shorter than the stored
    // selection expects; it then falls back to the first entry, or to -1 for an empty list.
    if (t.formatSel < -1 || t.formatSel >= static_cast<int32_t>(t.formats.size())) t.formatSel = t.formats.empty() ? -1 : 0;
  }
  t.start = RnReadText(data, n(L"startnum"), L"1");
  t.step = static_cast<int32_t>(RnReadNumber(data, n(L"delta"), 1));
  // The text form of the step, kept in line with the number just read.
  t.variance = std::to_wstring(t.step);
  // The two flags are kept under each other's name, as earlier versions stored them.
  t.contrastTable = RnReadNumber(data, n(L"flag fix"), 0) != 0;
  t.changeFixed = RnReadNumber(data, n(L"flag report"), 0) != 0;
}

void RnSaveCommon(const CRenumberTransfer& t, CImplDialogData& data, const RnSettingNames& n) {
  data.SetDialogData(n(L"type"), t.classIndex);
  data.SetDialogData(n(L"lowernum"), t.range.lower);
  data.SetDialogData(n(L"uppernum"), t.range.upper);
  data.SetDialogData(n(L"flag eda"), t.range.includeBranch ? 1 : 0);
  data.SetDialogData(n(L"flag edge"), t.range.includeEdge ? 1 : 0);
  data.SetDialogData(n(L"order"), t.order);
  data.SetDialogData(n(L"dir"), t.direction);
  // An empty list writes no count, entries or selection, so those already stored remain. After a
  // shorter list, surplus old entries are ignored because loading stops at the count.
  if (!t.formats.empty()) {
    data.SetDialogData(n(L"format number"), static_cast<int32_t>(t.formats.size()));
    for (std::size_t i = 0; i < t.formats.size(); ++i)
      data.SetDialogData(n(L"format ") + std::to_wstring(i), t.formats[i]);
    if (t.formatSel != -1) data.SetDialogData(n(L"current format"), t.formatSel);
  }
  data.SetDialogData(n(L"startnum"), t.start);
  data.SetDialogData(n(L"delta"), t.step);
  // Stored under the same exchanged names as RnLoadCommon reads them. Changing one side alone
  // would swap the two flags on the next load.
  data.SetDialogData(n(L"flag fix"), t.contrastTable ? 1 : 0);
  data.SetDialogData(n(L"flag report"), t.changeFixed ? 1 : 0);
}

}  // namespace

void CManholeRenumberTransfer::LoadSettings(const CImplDialogData& data) {
  // The default has no '#', so ParseNumberFormat keeps it whole as the text of every row; its
  // macros are then resolved per manhole by CManholeMacroResolver.
  RnLoadCommon(*this, data, {L"renum manhole "}, L"[M:ROUTENUM]-[M:SPNO2]");
}

void CManholeRenumberTransfer::SaveSettings(CImplDialogData& data) const {
  RnSaveCommon(*this, data, {L"renum manhole "});
}

void CRouteRenumberTransfer::LoadSettings(const CImplDialogData& data) {
  // The default parses into the literal "*-" and a counter of width 3.
  RnLoadCommon(*this, data, {L"renum route "}, L"*-###");
  const uint32_t attrib = RnReadNumber(data, L"renum route attrib", 0);
  // Only routes have this second filter, so it is handled outside the common part; values above 3
  // become 0.
  attribute = attrib <= 3 ? static_cast<int32_t>(attrib) : 0;
}

void CRouteRenumberTransfer::SaveSettings(CImplDialogData& data) const {
  RnSaveCommon(*this, data, {L"renum route "});
  data.SetDialogData(L"renum route attrib", attribute);
}

// ---- Manhole macros ---------------------------------------------------------------------

bool CManholeMacroResolver::operator()(int32_t routeId, int32_t spanId, int32_t nodeId, const XRCArgHeader& arg,
                                       std::wstring& text) {
  // A number without a macro needs no resolution (nor the macro manager's look-ups).
  if (text.find(L"[M:") == std::wstring::npos) return false;
  // The figures are looked up once per span and kept, including a look-up that set nothing, so
  // further rows of the span do not search again.
  auto found = m_figures.find(spanId);
  if (found == m_figures.end()) {
    Figures figures;
    CProfileDrawPage::GetDrawFig(m_store, spanId, &figures.drawfig, &figures.calcfig);
    found = m_figures.emplace(spanId, figures).first;
  }
  XRCMacroManager manager;
  manager.SetManager(m_store);
  manager.SetDrawfig(found->second.drawfig);
  manager.SetCalcfig(found->second.calcfig);
  // Read through the pointer at each call, so a change of web in the dialog takes effect here; a
  // null pointer gives web 0.
  manager.SetWebId(static_cast<uint32_t>(m_webId != nullptr ? *m_webId : 0));
  manager.SetRouteId(static_cast<uint32_t>(routeId));
  manager.SetSpanId(static_cast<uint32_t>(spanId), false);
  manager.SetNodeId(static_cast<uint32_t>(nodeId));
  // A clone per row names the row's node; the dialog's own argument stays as it is.
  const std::unique_ptr<XRCArgHeader> clone(arg.Clone());
  // An argument of another type cannot carry a node, and the text is then left as it was.
  auto* pipeObject = dynamic_cast<XRCMacroArgPipeObject*>(clone.get());
  if (pipeObject == nullptr) return false;
  pipeObject->SetPipeObjectId(static_cast<uint32_t>(nodeId));
  pipeObject->SetPipeObjectType(objectdata::NODE);
  // Resolved into a separate string, so a failed macro leaves `text` unchanged.
  std::wstring resolved;
  if (!manager.GetMacroValue(pipeObject, text, resolved)) return false;
  text = resolved;
  return true;
}

}  // namespace dw::calcdlg
