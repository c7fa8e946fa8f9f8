// The frame and view pairs of the program's document template by the command that opens each.
#include "app/shell/model/template_pairs.h"

#include <algorithm>

namespace dw::shell {

// Holds the table that ties each command to a frame and a view class, and answers questions about
// it. AvailableTemplatePairs filters the table through the caller's class lookup; its result is
// the list IsTemplateCommandAvailable expects. The table is built on the first call and lives
// until the program ends, so references to it stay valid.
const std::vector<TemplatePair>& TemplatePairs() {
  static const std::vector<TemplatePair> pairs = {
      {32794, "CWebFrame", "CWebView"},
      {32795, "CChildFrame", "CRouteView"},
      {32796, "CChildFrame", "CSpanView"},
      {32797, "CChildFrame", "CNodeView"},
      {32798, "CChildFrame", "CInflowView"},
      {32799, "CChildFrame", "COutqView"},
      {32800, "CChildFrame", "CIntersView"},
      {32801, "CChildFrame", "CGlChangeView"},
      {32802, "CChildFrame", "CLateralView"},
      {32803, "CChildFrame", "CAreaView"},
      {32841, "CChildFrame", "CProfileView"},
      {32793, "CPipesecFrame", "CPipesecView"},
      {32788, "CNoWebChildFrame", "CRatiosetView"},
      {32826, "CRavidFrame", "CRavidView"},
      {32845, "CRavidFrame", "CRavidView"},
  };
  return pairs;
}

std::vector<TemplatePair> AvailableTemplatePairs(const ClassExists& exists) {
  std::vector<TemplatePair> available;
  for (const TemplatePair& p : TemplatePairs()) {
    // Without a lookup function the result is empty; calling an empty std::function would throw.
    // The view is looked up only when the frame exists.
    if (exists && exists(p.frameClass) && exists(p.viewClass)) available.push_back(p);
  }
  return available;
}

bool IsTemplateCommand(int32_t commandId) {
  const auto& pairs = TemplatePairs();
  return std::any_of(pairs.begin(), pairs.end(), [&](const TemplatePair& p) { return p.commandId == commandId; });
}

// Searches only the list passed in, so a command of the table whose pair was filtered out gives
// false.
bool IsTemplateCommandAvailable(int32_t commandId, const std::vector<TemplatePair>& registered) {
  return std::any_of(registered.begin(), registered.end(),
                     [&](const TemplatePair& p) { return p.commandId == commandId; });
}

}  // namespace dw::shell
