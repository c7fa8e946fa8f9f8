// The manhole-depth and pipe-type bands.
#include "drawing/bands/objects/belt_mhole_depth.h"

#include "drawing/bands/belt_registry.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/record_classes.h"

void BeltNodeBandSettings(CBeltDat& s, uint8_t& drawMask, uint8_t& groupMask) {
  const bool gapAtChanges = s.GcVLineFlg.BeltFlg.InteritemLineFlg;
  s.MholeVLineFlg.DrawFlg = true;
  s.GcVLineFlg.DrawFlg = gapAtChanges;
  s.GcVLineFlg.BeltFlg.LineFlg = false;
  drawMask = CBelt::kNodes | (gapAtChanges ? CBelt::kGlChanges : 0);
  groupMask = CBelt::kNodes;
}

void BeltSpanTextSettings(CBeltDat& s, bool& centre, bool& keepEmpty, bool& atRowEnd, bool& dimension,
                          int32_t& placement, bool& keepSummary) {
  centre = true, keepEmpty = true, atRowEnd = false, dimension = true;
  placement = s.dbddtdir != 1 ? 1 : 0;
  keepSummary = false;
  s.sumcodezeromholemode = 0;
}

bool CBeltMholeDepth::Load(const std::vector<const CProfilelayout*>& rows) {
  if (!CBelt::Load(rows) || !m_settings) return false;
  BeltNodeBandSettings(*m_settings, m_drawMask, m_groupMask);
  m_ordinaryNodes = true;
  m_attribKeys.clear(), m_attribTypes.clear();
  m_attribAtNodes = m_attribAtCodeZero = false;
  m_centreTexts = false;
  m_keepEmptyValues = true;
  m_mergeEqualValues = false;
  m_textsAtRowEnd = true;
  m_dimension = false;
  m_dimensionPlacement = 0;
  m_keepCodeZeroSummary = true;
  m_routeNumBand = false;
  return true;
}

int CBeltMholeDepth::MakeNodeTexts(CBeltItem& item, std::vector<std::wstring>& texts,
                                   std::vector<std::wstring>& seconds) {
  if (item.noText) return 1;
  if (m_store == nullptr || !m_settings || item.record == nullptr) return 0;
  const bool existing = m_settings->dbdflg2 != 0;
  const wchar_t* key = existing ? L"oldmholedepth" : L"mholedepth";
  const wchar_t* other = existing ? L"mholedepth" : L"oldmholedepth";
  texts.push_back(m_value1.FormatDrawValue(item.record->GetSubAttributeDouble(key, 0), true));
  if (m_settings->dbdflg4 != 0)
    seconds.push_back(m_value2.FormatDrawValue(item.record->GetSubAttributeDouble(other, 0), true));
  return 1;
}

bool CBeltSection::Load(const std::vector<const CProfilelayout*>& rows) {
  if (!CBelt::Load(rows) || !m_settings) return false;
  BeltNodeBandSettings(*m_settings, m_drawMask, m_groupMask);
  m_ordinaryNodes = true;
  m_settings->MidMholeVLineFlg.DrawFlg = true;
  m_attribKeys.assign(1, L"sename");
  SetSingleAttribType(ATTRIB_TEXT);
  m_attribKind = OBJ_SECTION;
  m_attribAtNodes = m_attribAtCodeZero = true;
  BeltSpanTextSettings(*m_settings, m_centreTexts, m_keepEmptyValues, m_textsAtRowEnd, m_dimension,
                       m_dimensionPlacement, m_keepCodeZeroSummary);
  m_mergeEqualValues = true;
  m_routeNumBand = false;
  return true;
}

namespace {

const dw::drawing::CBeltRegistration kBeltMholeDepthRegistration(20, &MakeBeltObject<CBeltMholeDepth>);
const dw::drawing::CBeltRegistration kBeltSectionRegistration(27, &MakeBeltObject<CBeltSection>);

}  // namespace
