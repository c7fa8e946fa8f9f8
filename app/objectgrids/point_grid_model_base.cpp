// What the models of the grids of points along routes share: the web, notices, refusals and each
// route's spans.
#include "app/objectgrids/point_grid_model_base.h"

#include "app/document/doc_network.h"

namespace dw::objectgrids {

ObjectColumn PointColumn(const PointColumnSpec& spec, int32_t metreUnit, bool dropList) {
  ObjectColumn column;
  column.key = spec.key;
  column.unit = spec.metres ? metreUnit : 0;
  column.number = spec.number;
  column.decimals = spec.decimals;
  column.dropList = dropList;
  return column;
}

const std::vector<int32_t>& CPointGridModelBase::SortedSpans(int32_t routeId) {
  auto found = m_sortedSpans.find(routeId);
  if (found == m_sortedSpans.end()) {
    IdList ids;
    m_doc.Network().GetSortSpanIdList(routeId, ids);
    found = m_sortedSpans.emplace(routeId, std::vector<int32_t>(ids.begin(), ids.end())).first;
  }
  return found->second;
}

void CPointGridModelBase::Report(const std::wstring& text, bool show) {
  m_lastMessage = text;
  if (show) ShowPaneMessage(text, true);
}

bool CPointGridModelBase::Refuse(const std::wstring& text, bool show) {
  Report(text, show);
  return false;
}

}  // namespace dw::objectgrids
