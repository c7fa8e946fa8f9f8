// The route-number band: the route number of each span's route, split by the band's division
// rule, in a frame drawn with the pen of the route's attribute and the line of a trunk or a
// branch route.
#include "drawing/bands/belt_registry.h"
#include "drawing/bands/objects/belt_describe.h"
#include "drawing/page/draw_page.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/record_classes.h"

CPenNumberPenType CBeltRoutenum::GetDataTextPen() const {
  return m_data.Pen(m_current != nullptr ? m_current->routeAttribute : 0, -1);
}

void CBeltRoutenum::Copy(const CBelt& other) {
  CBelt::Copy(other);
  if (const auto* from = dynamic_cast<const CBeltRoutenum*>(&other)) {
    m_data = from->m_data;
    m_current = from->m_current;
  }
}

CBeltItem* CBeltRoutenum::NewItem() {
  m_items.push_back(std::make_unique<CBeltRoutenumItem>());
  return m_items.back().get();
}

bool CBeltRoutenum::IsTrunkRoute() const { return m_current != nullptr && m_current->routeType == 0; }

bool CBeltRoutenum::LoadPens() {
  if (!CBelt::LoadPens() || m_page == nullptr) return false;
  return m_data.LoadPens(*m_page);
}

bool CBeltRoutenum::Load(const std::vector<const CProfilelayout*>& rows) {
  if (!CBelt::Load(rows) || !m_settings) return false;
  CBeltDat& s = *m_settings;
  m_data.Load(s);
  m_ordinaryNodes = true;
  s.MidMholeVLineFlg.DrawFlg = true;
  s.GcVLineFlg.DrawFlg = s.GcVLineFlg.BeltFlg.InteritemLineFlg;
  s.GcVLineFlg.BeltFlg.LineFlg = false;
  s.KdVLineFlg.BeltFlg.LineFlg = false;
  m_drawMask = kNodes;
  if (s.GcVLineFlg.DrawFlg) m_drawMask |= kGlChanges;
  m_groupMask = kNodes;
  // Texts are the route's "routenum" ("subnum" in mode 2), continued over code-zero manholes
  // with the same text on both sides.
  m_attribAtNodes = true;
  m_attribKeys = {m_data.mode == 2 ? L"subnum" : L"routenum"};
  SetSingleAttribType(ATTRIB_TEXT);
  m_attribKind = OBJ_ROUTE;
  s.sumcodezeromholemode = m_data.mode == 2 ? 2 : 1;
  m_keepCodeZeroSummary = true;
  m_centreTexts = true;
  m_keepEmptyValues = true;
  m_textsAtRowEnd = false;
  m_dimension = true;
  m_routeNumBand = true;
  m_reverseTextOrder = false;
  m_dimensionPlacement = 0;
  return true;
}

int CBeltRoutenum::MakeNodeTexts(CBeltItem& item, std::vector<std::wstring>& texts, std::vector<std::wstring>&) {
  if (item.role == CBeltItem::ROLE_END) return 1;
  if (auto* routeItem = dynamic_cast<CBeltRoutenumItem*>(&item)) {
    if (m_store == nullptr || !m_settings || item.span == nullptr) return 0;
    const CRoute* route = std::as_const(*m_store).GetRouteObjectOriginal(static_cast<int32_t>(item.span->GetRouteId()));
    if (route == nullptr) return 0;
    routeItem->routeType = route->GetSubAttributeInt(L"rttype", 0);
    routeItem->routeAttribute = route->GetSubAttributeInt(L"rtattrib", 0);
  }
  if (!item.texts.empty()) {
    std::vector<std::wstring> lines;
    if (m_settings->GetRoutenumDivider().GetSampleString(item.texts.front(), m_settings->dbdrtfraex, lines))
      texts = std::move(lines);
  }
  return 1;
}

int CBeltRoutenum::MakeNodeTextEnts(double, double, double, CBeltItem& item, bool& made, EntArray& outTexts,
                                    EntArray& outSeconds) {
  m_current = nullptr;
  if (item.noText) return 1;
  if (!item.texts.empty()) m_current = dynamic_cast<const CBeltRoutenumItem*>(&item);
  // Texts and frame of this position in the pen of its route's attribute.
  m_pens[PEN_TEXT] = GetDataTextPen();
  const int result = CreateValueTexts(kNodes, item, outTexts, outSeconds, 6, 8);
  if (result == 1) made = true;
  return result;
}

bool CBeltRoutenum::PlaceTexts(const Items&, double, EntArray& texts, double& width, EntArray& out, bool) {
  if (texts.empty()) return true;
  const size_t lines = texts.size();
  if (!CBelt::StackTexts(texts, width, out, false)) return false;
  if (width > 3) width -= 2;
  if (m_routeNumBand && GetDataTextPen().GetNo() != 0 && lines > 1 && m_settings->dbddtdir == 0)
    width = m_settings->dbdrtwsize - 1;
  return true;
}

namespace {

std::unique_ptr<CBelt> MakeBeltRoutenum(int, CObjectManager* store, CProfileDrawPage* page, const CDrawformdat* format,
                                        const CDrawbeltdat* band) {
  return std::make_unique<CBeltRoutenum>(store, page, format, band);
}

const dw::drawing::CBeltRegistration kBeltRoutenumRegistration(2, &MakeBeltRoutenum);

}  // namespace
