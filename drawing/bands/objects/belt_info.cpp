// The manhole and span information bands.
#include "drawing/bands/objects/belt_info.h"

#include <algorithm>
#include <cwctype>

#include "drawing/bands/belt_pass_cache.h"
#include "drawing/bands/belt_registry.h"
#include "drawing/bands/objects/belt_mhole_depth.h"
#include "drawing/page/draw_page.h"
#include "keeper/macros/macro_manager.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/record_classes.h"

namespace {

std::wstring InfoTemplate(std::wstring text) {
  size_t a = 0, b = text.size();
  while (a < b && std::iswspace(text[a])) ++a;
  while (b > a && std::iswspace(text[b - 1])) --b;
  text = text.substr(a, b - a);
  std::transform(text.begin(), text.end(), text.begin(), [](wchar_t c) { return std::towupper(c); });
  return text;
}

}  // namespace

bool CBeltInfoBase::GetObjectValueText(const CSpan* span, const std::wstring& key, ATTRIBTYPE type, int32_t kind,
                                       std::wstring& text, bool upperEnd) const {
  if (m_attribKeys.empty() || key != m_attribKeys.front())
    return CBelt::GetObjectValueText(span, key, type, kind, text, upperEnd);
  text.clear();
  if (span == nullptr) return true;
  if (m_store == nullptr || m_page == nullptr || !m_settings) return false;
  const std::wstring templ = InfoTemplate(Template());
  if (templ.empty()) return true;
  const CObjectManager& store = *m_store;
  int32_t project = 0;
  store.GetProjectId(project);
  const uint32_t spanId = span->GetObjectId(), routeId = span->GetRouteId();
  const CRoute* route = store.GetRouteObjectOriginal(static_cast<int32_t>(routeId));
  const uint32_t web = route != nullptr ? route->GetWebId() : 0;
  const uint32_t node = ForSpan() || upperEnd ? span->GetUpperNodeId() : span->GetLowerNodeId();
  int32_t flowEnd = 0;
  // Asked at every manhole: the band pass answers it once per web.
  CBeltPassCache* pass = m_page->GetBeltPassCache();
  const bool hasFlowEnd = web != 0 && (pass != nullptr ? pass->FlowEndNode(static_cast<int32_t>(web), flowEnd)
                                                       : store.GetFlowEndNodeId(static_cast<int32_t>(web), flowEnd));
  const bool isFlowEnd = hasFlowEnd && static_cast<uint32_t>(flowEnd) == node;
  const CDrawfig* figures = nullptr;
  const CCalcfig* calc = nullptr;
  if (!CProfileDrawPage::GetDrawFig(&store, static_cast<int32_t>(spanId), &figures, &calc)) figures = nullptr, calc = nullptr;
  XRCMacroManager manager;
  manager.SetManager(&store);
  manager.SetDrawfig(figures);
  manager.SetCalcfig(calc);
  if (ForSpan())
    manager.CreateMacroResolver(objectdata::SPAN, {objectdata::PROJECT, objectdata::WEB, objectdata::ROUTE,
                                                   objectdata::SECTION, objectdata::NODE});
  else
    manager.CreateMacroResolver(objectdata::NODE,
                                {objectdata::PROJECT, objectdata::WEB, objectdata::ROUTE, objectdata::SPAN});
  manager.SetProjectParameter(static_cast<uint32_t>(project));
  manager.SetWebParameter(web);
  manager.SetRouteParameter(routeId);
  manager.SetSpanParameter(spanId, m_reversed != 0 ? 1 : 0);
  manager.SetNodeParameter(node, spanId, isFlowEnd);
  if (ForSpan()) manager.SetSectionParameter(spanId);
  manager.SetDrawformdatParameter(m_settings->Drawformdat != nullptr ? m_settings->Drawformdat->GetObjectId() : 0);
  XRCMacroManager::LayoutList layouts;
  for (const CProfilelayout* row : m_rows) layouts.push_back(const_cast<CProfilelayout*>(row));
  manager.SetProfilelayoutParameter(layouts);
  std::wstring resolved;
  if (!manager.ResolveMacro(templ, resolved)) return false;
  text = resolved;
  return true;
}

bool CBeltMholeInfo::Load(const std::vector<const CProfilelayout*>& rows) {
  if (!CBelt::Load(rows) || !m_settings) return false;
  KeepRows(rows);
  SetManholeNumberAttribs();
  return true;
}

std::wstring CBeltMholeInfo::Template() const {
  if (!m_settings) return L"";
  return m_settings->dbdftext1.empty() ? L"[M:MHCODE]" : m_settings->dbdftext1;
}

bool CBeltSpanInfo::Load(const std::vector<const CProfilelayout*>& rows) {
  if (!CBelt::Load(rows) || !m_settings) return false;
  KeepRows(rows);
  BeltNodeBandSettings(*m_settings, m_drawMask, m_groupMask);
  m_settings->MidMholeVLineFlg.DrawFlg = true;
  m_attribKeys.assign(1, L"spcommentf");
  SetSingleAttribType(ATTRIB_TEXT);
  m_attribKind = OBJ_SPAN;
  m_attribAtNodes = m_attribAtCodeZero = true;
  BeltSpanTextSettings(*m_settings, m_centreTexts, m_keepEmptyValues, m_textsAtRowEnd, m_dimension,
                       m_dimensionPlacement, m_keepCodeZeroSummary);
  m_keepEmptyValues = false;
  m_mergeEqualValues = true;
  m_routeNumBand = false;
  return true;
}

std::wstring CBeltSpanInfo::Template() const { return m_settings ? m_settings->dbdftext1 : L""; }

namespace {

const dw::drawing::CBeltRegistration kBeltMholeInfoRegistration(47, &MakeBeltObject<CBeltMholeInfo>);
const dw::drawing::CBeltRegistration kBeltSpanInfoRegistration(48, &MakeBeltObject<CBeltSpanInfo>);

}  // namespace
