// The attribute text bands and the hydraulic bands.
#include "drawing/bands/objects/belt_attrib.h"

#include <cwchar>

#include "drawing/bands/belt_registry.h"
#include "drawing/drawing_module.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/record_classes.h"
#include "solver/span/span_cale.h"

namespace {

// Every manhole makes an item, intermediate ones included.
void AttribBandSettings(CBeltDat& s, uint8_t& drawMask, uint8_t& groupMask) {
  BeltNodeBandSettings(s, drawMask, groupMask);
  // Set after the shared node band settings, so the flag ends up true whatever they leave in it.
  s.MidMholeVLineFlg.DrawFlg = true;
}

}  // namespace

// ---- manhole numbers

void CBelt::SetManholeNumberAttribs() {
  // The settings are dereferenced without a test, so a caller must have loaded them first;
  // CBeltMholeno::Load returns false before this call when they are null.
  AttribBandSettings(*m_settings, m_drawMask, m_groupMask);
  m_attribKeys.assign(1, L"mholeno");
  SetSingleAttribType(ATTRIB_TEXT);
  m_attribKind = OBJ_NODE;
  m_attribAtNodes = true, m_attribAtCodeZero = false;
  m_centreTexts = false;
  m_keepEmptyValues = false;
  m_mergeEqualValues = false;
  m_textsAtRowEnd = true;
  m_dimension = false;
  m_dimensionPlacement = 0;
  m_keepCodeZeroSummary = true;
  m_keepMergedRowLines = true;
  m_routeNumBand = false;
}

bool CBeltMholeno::Load(const std::vector<const CProfilelayout*>& rows) {
  if (!CBelt::Load(rows) || !m_settings) return false;
  SetManholeNumberAttribs();
  return true;
}

// Node records are formatted here whatever the type says; other records go to the base. Returns 0
// without settings, and 1 with an empty text for a node without a number.
int CBeltMholeno::FormatObjectValue(const CPipeObject& record, const std::wstring& key, ATTRIBTYPE type,
                                    std::wstring& text) const {
  const auto* node = dynamic_cast<const CNode*>(&record);
  if (node == nullptr) return CBelt::FormatObjectValue(record, key, type, text);
  text.clear();
  if (!m_settings) return 0;
  const std::wstring value = node->GetSubAttribute(key.c_str());
  // A manhole without a number shows nothing, not even the prefix.
  if (value.empty()) return 1;
  // A missing "ndtype" counts as 0, the ordinary manhole. With dbdftext1 "(" and dbdatext1 ")",
  // number 12 of an ordinary manhole becomes "(12)"; other node types take the second pair of
  // texts.
  const bool ordinary = node->GetSubAttributeInt(L"ndtype", 0) == 0;
  text = (ordinary ? m_settings->dbdftext1 : m_settings->dbdftext2) + value +
         (ordinary ? m_settings->dbdatext1 : m_settings->dbdatext2);
  return 1;
}

// ---- span numbers and attributes

bool CBeltSpanno::Load(const std::vector<const CProfilelayout*>& rows) {
  if (!CBelt::Load(rows) || !m_settings) return false;
  AttribBandSettings(*m_settings, m_drawMask, m_groupMask);
  m_attribKeys.assign(1, L"spno");
  SetSingleAttribType(ATTRIB_INT);
  m_attribKind = OBJ_SPAN;
  m_attribAtNodes = m_attribAtCodeZero = true;
  BeltSpanTextSettings(*m_settings, m_centreTexts, m_keepEmptyValues, m_textsAtRowEnd, m_dimension,
                   m_dimensionPlacement, m_keepCodeZeroSummary);
  // Neighbouring spans keep their own number even when the texts are equal.
  m_mergeEqualValues = false;
  m_routeNumBand = false;
  return true;
}

void CBeltSpanAtt::Copy(const CBelt& other) {
  CBelt::Copy(other);
  // The base copy does not know these two texts. When the source is another band class, the
  // present ones stay.
  if (const auto* attrib = dynamic_cast<const CBeltSpanAtt*>(&other)) m_text0 = attrib->m_text0, m_text1 = attrib->m_text1;
}

bool CBeltSpanAtt::Load(const std::vector<const CProfilelayout*>& rows) {
  if (!CBelt::Load(rows) || !m_settings) return false;
  AttribBandSettings(*m_settings, m_drawMask, m_groupMask);
  m_attribKeys.assign(1, L"spattrib");
  SetSingleAttribType(ATTRIB_TEXT);
  m_attribKind = OBJ_SPAN;
  m_attribAtNodes = m_attribAtCodeZero = true;
  BeltSpanTextSettings(*m_settings, m_centreTexts, m_keepEmptyValues, m_textsAtRowEnd, m_dimension,
                   m_dimensionPlacement, m_keepCodeZeroSummary);
  m_mergeEqualValues = true;
  m_routeNumBand = false;
  // Each text falls back to its string resource separately, so a band may set one wording and keep
  // the default for the other. Both must be ready before FormatObjectValue runs.
  m_text0 = m_settings->dbdftext1.empty() ? dw::drawing::LoadDrawingString(188) : m_settings->dbdftext1;
  m_text1 = m_settings->dbdatext1.empty() ? dw::drawing::LoadDrawingString(189) : m_settings->dbdatext1;
  return true;
}

int CBeltSpanAtt::FormatObjectValue(const CPipeObject& record, const std::wstring& key, ATTRIBTYPE type,
                                    std::wstring& text) const {
  // Other types count as success and leave the caller's text as it was.
  if (type != ATTRIB_TEXT) return 1;
  const std::wstring value = record.GetSubAttribute(key.c_str());
  // Only the band's own key, the first in the list, is translated to wording; a value under
  // another key is passed on raw.
  if (m_attribKeys.empty() || key != m_attribKeys.front()) {
    text = value;
    return 1;
  }
  // The comparison is exact: "0" gives m_text0 and "1" gives m_text1, while "2", "01" or a missing
  // value gives an empty text.
  text = value == L"0" ? m_text0 : value == L"1" ? m_text1 : std::wstring();
  return 1;
}

// ---- stations

bool CBeltStationNo::Load(const std::vector<const CProfilelayout*>& rows) {
  if (!CBelt::Load(rows) || !m_settings) return false;
  m_settings->MholeVLineFlg.DrawFlg = true;
  m_settings->MidMholeVLineFlg.DrawFlg = true;
  m_settings->GcVLineFlg.DrawFlg = true;
  m_drawMask = kAllKinds;
  // No attribute keys are needed, because the station texts come from the MakeNodeTexts and
  // MakeGlChangeTexts overrides below.
  m_attribKeys.clear(), m_attribTypes.clear();
  m_attribAtNodes = m_attribAtCodeZero = false;
  m_centreTexts = false;
  m_keepEmptyValues = false;
  m_mergeEqualValues = true;
  m_textsAtRowEnd = true;
  m_dimension = false;
  m_dimensionPlacement = 0;
  m_keepCodeZeroSummary = true;
  m_codeZeroAtRowEnds = true;
  m_routeNumBand = false;
  // 1 makes nodes write "mholeno" and 0 "ndstationno". Another setting leaves m_source unchanged.
  if (m_settings->dbdflg1 == 0 || m_settings->dbdflg1 == 1) m_source = m_settings->dbdflg1;
  return true;
}

int CBeltStationNo::MakeNodeTexts(CBeltItem& item, std::vector<std::wstring>& texts, std::vector<std::wstring>&) {
  if (item.record == nullptr) return 0;
  const std::wstring value = item.record->GetSubAttribute(m_source == 1 ? L"mholeno" : L"ndstationno");
  if (value.empty()) {
    // Having no station is not a failure: the item gives up its row line as well, so
    // FindNextPosition can pass over a position that has neither text nor line.
    item.rowLine = false;
    return 1;
  }
  texts.push_back(CDrawBeltStringItem::FormatDrawStringValue(value, m_value1.GetPrefix(), m_value1.GetSuffix()));
  return 1;
}

// Change points read "glstationno" whichever source the nodes use. As for nodes, a missing record
// fails with 0, and an empty value drops the row line and returns 1.
int CBeltStationNo::MakeGlChangeTexts(CBeltItem& item, std::vector<std::wstring>& texts, std::vector<std::wstring>&) {
  if (item.record == nullptr) return 0;
  const std::wstring value = item.record->GetSubAttribute(L"glstationno");
  if (value.empty()) {
    item.rowLine = false;
    return 1;
  }
  texts.push_back(CDrawBeltStringItem::FormatDrawStringValue(value, m_value1.GetPrefix(), m_value1.GetSuffix()));
  return 1;
}

// ---- runoff, flow and velocity

bool CBeltFlowBase::Load(const std::vector<const CProfilelayout*>& rows) {
  if (!CBelt::Load(rows) || !m_settings) return false;
  AttribBandSettings(*m_settings, m_drawMask, m_groupMask);
  // The key comes from the same call that GetObjectValueText compares with, so the band's own
  // values are recognised there and can be switched to the route minimum.
  m_attribKeys.assign(1, GetAttribKey());
  SetSingleAttribType(ATTRIB_NUMBER);
  m_attribKind = OBJ_SPAN;
  m_attribAtNodes = true, m_attribAtCodeZero = false;
  m_centreTexts = true;
  m_keepEmptyValues = true;
  // A value belongs to the span after its node, and the row's last node has no such span in the
  // row.
  m_textsAtRowEnd = false;
  m_dimension = true;
  m_dimensionPlacement = m_settings->dbddtdir != 1 ? 1 : 0;
  m_routeNumBand = false;
  return true;
}

// With dbdflg1 other than 0 the value is the minimum over the span's route, which can fail.
// Otherwise it is the span's own attribute, with 0 for a missing one, and the result is true.
bool CBeltFlowBase::SpanValue(const CSpan& span, double& value) const {
  if (m_settings && m_settings->dbdflg1 != 0) return RouteMinimum(span, value);
  value = span.GetSubAttributeDouble(GetAttribKey().c_str(), 0);
  return true;
}

bool CBeltFlowBase::RouteMinimum(const CSpan& span, double& value) const {
  // Every span of a route asks for the same minimum: each route's is computed once.
  const auto known = m_routeMinimum.find(span.GetRouteId());
  if (known != m_routeMinimum.end()) {
    value = known->second.second;
    return known->second.first;
  }
  const bool found = GetRouteMinimum(span, value);
  // Failures are stored too, so a route whose minimum cannot be found is not set up again for each
  // of its spans. The stored value counts only when the flag is true.
  m_routeMinimum[span.GetRouteId()] = {found, value};
  return found;
}

bool CBeltFlowBase::GetObjectValueText(const CSpan* span, const std::wstring& key, ATTRIBTYPE type, int32_t kind,
                                       std::wstring& text, bool upperEnd) const {
  if (key != GetAttribKey()) return CBelt::GetObjectValueText(span, key, type, kind, text, upperEnd);
  text.clear();
  // No span is a valid case with an empty text; false is kept for missing settings, a missing
  // store or a minimum that was not found.
  if (span == nullptr) return true;
  if (!m_settings) return false;
  if (m_settings->dbdflg1 == 0) return CBelt::GetObjectValueText(span, key, type, kind, text, upperEnd);
  double value = 0;
  if (m_store == nullptr || !RouteMinimum(*span, value)) return false;
  text = m_value1.FormatDrawValue(value, true);
  return true;
}

// Gives a real manhole the value of the code-zero run behind it. For nodes A (real), B and C (code
// zero), D (real) and a row end, A takes the value of the span after C, or of the span after B
// when TakesFirstOfRun holds. Without a usable value A keeps its text.
bool CBeltFlowBase::MergeSameValues(Positions& positions, Positions& nodePositions, Positions& glPositions,
                                    Positions& kukanPositions) {
  if (!m_settings) return false;
  const size_t count = nodePositions.size();
  for (size_t i = 0; i + 1 < count; ++i) {
    if (nodePositions[i]->items.empty()) continue;
    CBeltItem* first = nodePositions[i]->items.front();
    // A code-zero manhole writes nothing of its own: the real manhole before it speaks for it.
    if (first->codeZero) continue;
    bool found = false;
    double value = 0;
    // The last position is left out of the run, since no span of the row follows it.
    for (size_t j = i + 1; j + 1 < count; ++j) {
      if (nodePositions[j]->items.empty()) continue;
      const CBeltItem* next = nodePositions[j]->items.front();
      if (!next->codeZero) break;
      double v = 0;
      // A span without a value is passed over, and a value found earlier in the run stays.
      if (next->spanAfter == nullptr || !SpanValue(*next->spanAfter, v)) continue;
      value = v, found = true;
      if (TakesFirstOfRun()) break;
    }
    if (found) first->texts.assign(1, m_value1.FormatDrawValue(value, true));
  }
  // The base merge comes last so that it works on the replaced texts; run earlier, it would see
  // values that are about to change.
  return CBelt::MergeSameValues(positions, nodePositions, glPositions, kukanPositions);
}

namespace {

// The caller picks the quantity by passing a CSpanCale member function. A null store, a failed
// set-up or a result of 0 from that function gives false.
bool FlowRouteMinimum(CObjectManager* store, const CSpan& span, int32_t (CSpanCale::*minimum)(double*) const,
                      double& value) {
  if (store == nullptr) return false;
  CSpanCale cale;
  if (cale.SpanCaleInit(store, nullptr, static_cast<int32_t>(span.GetObjectId()), false, false) == 0) return false;
  return (cale.*minimum)(&value) != 0;
}

}  // namespace

bool CBeltQr::GetRouteMinimum(const CSpan& span, double& value) const {
  return FlowRouteMinimum(m_store, span, &CSpanCale::getRouteQrMin, value);
}
bool CBeltQu::GetRouteMinimum(const CSpan& span, double& value) const {
  return FlowRouteMinimum(m_store, span, &CSpanCale::getRouteQuMin, value);
}
bool CBeltVe::GetRouteMinimum(const CSpan& span, double& value) const {
  return FlowRouteMinimum(m_store, span, &CSpanCale::getRouteVMin, value);
}

// ---- water depth

bool CBeltWdepth::Load(const std::vector<const CProfilelayout*>& rows) {
  if (!CBelt::Load(rows) || !m_settings) return false;
  AttribBandSettings(*m_settings, m_drawMask, m_groupMask);
  m_keepEmptyValues = true;
  m_mergeEqualValues = false;
  m_routeNumBand = false;
  m_keepMergedRowLines = false;
  // dbdflg1 chooses between two layouts: water levels written at the nodes, row end included, or
  // one depth per span, centred and with a dimension line.
  const bool levels = m_settings->dbdflg1 != 0;
  m_centreTexts = !levels;
  m_textsAtRowEnd = levels;
  m_dimension = !levels;
  if (!levels) m_dimensionPlacement = m_settings->dbddtdir != 1 ? 1 : 0;
  return true;
}

int CBeltWdepth::MakeNodeTexts(CBeltItem& item, std::vector<std::wstring>& texts, std::vector<std::wstring>&) {
  if (item.noText || (item.role == CBeltItem::ROLE_END && !m_textsAtRowEnd)) return 1;
  if (m_store == nullptr || !m_settings) return 0;
  if (m_settings->dbdflg1 == 0) {
    if (item.spanAfter == nullptr || item.role == CBeltItem::ROLE_END) return 1;
    CSpanCale cale;
    double depth = 0;
    // A failed set-up or calculation leaves the position without a text but still returns 1, so
    // one span without a depth does not fail the position. The route cache of the band pass is
    // used when there is one, else the band's own.
    if (cale.SpanCaleInit(m_store, nullptr, static_cast<int32_t>(item.spanAfter->GetObjectId()), false, false,
                          SpanSetUpCache(m_routeCache)) != 0 &&
        cale.calcWaterDepth(&depth) != 0)
      texts.push_back(m_value1.FormatDrawValue(depth, true));
    return 1;
  }
  // The water levels at both sides: the upstream side first on natural rows.
  struct Level {
    bool present = false;
    double value = 0;
  };
  auto level = [](const CSpan* span, const wchar_t* key) {
    Level l;
    // A level counts only when the span's "mwcalcflg" is set, so a level of 0 stays distinct from
    // one that was not calculated.
    if (span != nullptr && span->GetSubAttributeInt(L"mwcalcflg", 0) != 0)
      l.present = true, l.value = span->GetSubAttributeDouble(key, 0);
    return l;
  };
  const Level upstream = level(item.spanBefore, L"mwlow"), downstream = level(item.spanAfter, L"mwhigh");
  // On reversed rows the two sides swap, which keeps the texts in drawing order.
  const Level first = m_reversed ? downstream : upstream, second = m_reversed ? upstream : downstream;
  std::wstring text1;
  if (first.present) text1 = m_value1.FormatDrawValue(first.value, true), texts.push_back(text1);
  if (item.role != CBeltItem::ROLE_END && second.present) {
    const std::wstring text2 = m_value1.FormatDrawValue(second.value, true);
    // The formatted texts are compared, not the numbers: two slightly different levels that both
    // read "1.23" are written once.
    if (text2 != text1) texts.push_back(text2);
  }
  return 1;
}

namespace {

// These constants register each factory under its band type during static initialisation. The
// number is the key that selects the class, so changing one changes which records the class draws.
const dw::drawing::CBeltRegistration kBeltStationNoRegistration(5, &MakeBeltObject<CBeltStationNo>);
const dw::drawing::CBeltRegistration kBeltVeRegistration(23, &MakeBeltObject<CBeltVe>);
const dw::drawing::CBeltRegistration kBeltQuRegistration(24, &MakeBeltObject<CBeltQu>);
const dw::drawing::CBeltRegistration kBeltQrRegistration(25, &MakeBeltObject<CBeltQr>);
const dw::drawing::CBeltRegistration kBeltWdepthRegistration(26, &MakeBeltObject<CBeltWdepth>);
const dw::drawing::CBeltRegistration kBeltMholenoRegistration(32, &MakeBeltObject<CBeltMholeno>);
const dw::drawing::CBeltRegistration kBeltSpannoRegistration(43, &MakeBeltObject<CBeltSpanno>);
const dw::drawing::CBeltRegistration kBeltSpanAttRegistration(44, &MakeBeltObject<CBeltSpanAtt>);

}  // namespace
