// Attribute accessors of the span state's record copies.
#include <cmath>
#include <cwchar>

#include "base/text/format.h"
#include "keeper/store/object_manager.h"
#include "records/base/record_text.h"
#include "solver/span/record_reads.h"
#include "solver/span/span_cale.h"
#include "xsect/section_cale.h"

namespace {

// Ground levels are kept to 0.1 mm.
double RoundGl(double v) { return std::floor((v + 0.5001e-4) / 1e-4) * 1e-4; }

}  // namespace

// The record test comes first because GetSimType reads m_pSpanRec without checking it. A simtype
// of 3 answers 0 whatever m_nCantChangeGradient holds; without a span record the member is
// returned as it is.
int32_t CSpanCale::GetCantChangeGradient() const {
  if (m_pSpanRec && GetSimType() == 3) return 0;
  return m_nCantChangeGradient;
}

// Sums splength over the route's spans as the object manager holds them, not from m_pSpanRec, so a
// length changed only in this state's copy doesn't count. Ids the manager can't resolve are
// skipped and an empty route gives 0. The result goes out through length, which must not be null.
int32_t CSpanCale::GetRouteLen(double* length) const {
  double sum = 0.0;
  for (int32_t id : RouteSpanIds()) {
    if (const CSpan* span = m_pObjectManager->GetSpanObjectOriginal(id)) sum += span->GetSubAttributeDouble(dw::AttrKey<L"splength">(), 0.0);
  }
  *length = sum;
  // The return value is 1 on every path, so it doesn't tell a caller whether some span was left
  // out of the sum.
  return 1;
}

// A missing record and a missing attribute both read as 0, so a caller can't tell either from a
// stored 0.
int32_t CSpanCale::GetClacFig(dw::CAttributeName key) const {
  return m_pCalcFigRec ? m_pCalcFigRec->GetSubAttributeInt(key, 0) : 0;
}
int32_t CSpanCale::GetClacFig(std::wstring_view key) const {
  return m_pCalcFigRec ? m_pCalcFigRec->GetSubAttributeInt(key, 0) : 0;
}

int32_t CSpanCale::GetDisposaltype() const { return m_pWebRec ? m_pWebRec->GetDisposalType() : 0; }
int32_t CSpanCale::GetInvPos() const { return m_pWebRec ? m_pWebRec->GetSubAttributeInt(dw::AttrKey<L"invpos">(), 0) : 0; }
int32_t CSpanCale::GetSeInvWay() const { return m_pWebRec ? m_pWebRec->GetSubAttributeInt(dw::AttrKey<L"seinvway">(), 0) : 0; }
int32_t CSpanCale::GetEsInvWay() const { return m_pWebRec ? m_pWebRec->GetSubAttributeInt(dw::AttrKey<L"esinvway">(), 0) : 0; }
std::wstring CSpanCale::GetRouteNum() const { return m_pRouteRec ? m_pRouteRec->GetSubAttribute(dw::AttrKey<L"routenum">()) : L""; }
int32_t CSpanCale::GetRtglmode() const { return m_pRouteRec ? m_pRouteRec->GetSubAttributeInt(dw::AttrKey<L"rtglmode">(), 0) : 0; }

// The double getters of the span go through here and so give 0.0 without a span record. Most
// setters further down write through m_pSpanRec directly and need the record to be there.
double CSpanCale::GetSpCalcDouble(dw::CAttributeName key) const {
  return m_pSpanRec ? m_pSpanRec->GetSubAttributeDouble(key, 0.0) : 0.0;
}
double CSpanCale::GetSpCalcDouble(std::wstring_view key) const {
  return m_pSpanRec ? m_pSpanRec->GetSubAttributeDouble(key, 0.0) : 0.0;
}
double CSpanCale::GetSpanLen() const { return GetSpCalcDouble(dw::AttrKey<L"splength">()); }
// Rounded to the nearest 0.0001: 12.34567 becomes 123456.7 steps, plus 0.5001 is 123457.2, floored
// to 123457, giving 12.3457. The slight excess over one half lets a level that should end in
// exactly half a step round up even when its binary value falls just below it.
double CSpanCale::GetNewgl() const { return RoundGl(GetSpCalcDouble(dw::AttrKey<L"newgl">())); }
double CSpanCale::GetOldgl() const { return RoundGl(GetSpCalcDouble(dw::AttrKey<L"oldgl">())); }
int32_t CSpanCale::GetBreakFlg() const { return m_pSpanRec ? m_pSpanRec->GetSubAttributeInt(dw::AttrKey<L"breakflg">(), 0) : 0; }
// Without a span record the flag is dropped silently, and GetBreakFlg goes on answering 0.
void CSpanCale::SetBreakFlg(int32_t flag) {
  if (m_pSpanRec) m_pSpanRec->WriteSubAttributeInt(dw::AttrKey<L"breakflg">(), flag);
}
std::wstring CSpanCale::GetSecRecName() const { return m_pSpanRec ? m_pSpanRec->GetSubAttribute(dw::AttrKey<L"spsecrecname">()) : L""; }
// An attribute that is absent and one that is present but empty both count as no name. The fix
// flag below depends on this test.
bool CSpanCale::HasSecRecName() const {
  if (!m_pSpanRec) return false;
  const auto name = m_pSpanRec->FindSubAttribute(dw::AttrKey<L"spsecrecname">());
  return name && !name->empty();
}
// A missing route record or a missing routenum stands for the empty number: it matches an empty
// argument and no other.
bool CSpanCale::RouteNumIs(std::wstring_view number) const {
  if (!m_pRouteRec) return number.empty();
  const auto held = m_pRouteRec->FindSubAttribute(dw::AttrKey<L"routenum">());
  return held ? *held == number : number.empty();
}
bool CSpanCale::SecRecNameIs(std::wstring_view name) const {
  if (!m_pSpanRec) return name.empty();
  const auto held = m_pSpanRec->FindSubAttribute(dw::AttrKey<L"spsecrecname">());
  return held ? *held == name : name.empty();
}
// The fix flag isn't touched here. After an empty name is set, a stored flag of 1 stays in the
// record until GetSecRecFixFlg next clears it. Needs a span record.
void CSpanCale::SetSecRecName(const std::wstring& name) { m_pSpanRec->WriteSubAttribute(dw::AttrKey<L"spsecrecname">(), name); }

// Not const, because reading also repairs the record: a section that isn't named can't be fixed,
// so the flag is written back as 0. With flag 1 and an empty name it returns 0 and stores 0, and
// naming a section later doesn't bring the old 1 back.
int32_t CSpanCale::GetSecRecFixFlg() {
  const int32_t flag = m_pSpanRec->GetSubAttributeInt(dw::AttrKey<L"secrecfixflg">(), 0);
  if (!HasSecRecName()) {
    m_pSpanRec->WriteSubAttributeInt(dw::AttrKey<L"secrecfixflg">(), 0);
    return 0;
  }
  return flag;
}

// The name has to be set before the flag: while there is no name, any flag is stored as 0.
void CSpanCale::SetSecRecFixFlg(int32_t flag) {
  m_pSpanRec->WriteSubAttributeInt(dw::AttrKey<L"secrecfixflg">(), HasSecRecName() ? flag : 0);
}

double CSpanCale::GetSlant() const { return GetSpCalcDouble(dw::AttrKey<L"spslant">()); }
void CSpanCale::SetSlant(double perMille) { m_pSpanRec->WriteSubAttributeDouble(dw::AttrKey<L"spslant">(), perMille, 13); }
int32_t CSpanCale::GetSlantFixFlg() const { return m_pSpanRec->GetSubAttributeInt(dw::AttrKey<L"slantfixflg">(), 0); }
double CSpanCale::GetUpperCentInv() const { return GetSpCalcDouble(dw::AttrKey<L"uppercentinv">()); }
void CSpanCale::SetUpperCentInv(double level) { m_pSpanRec->WriteSubAttributeDouble(dw::AttrKey<L"uppercentinv">(), level, 13); }
double CSpanCale::GetLowCentInv() const { return GetSpCalcDouble(dw::AttrKey<L"lowercentinv">()); }
void CSpanCale::SetLowCentInv(double level) { m_pSpanRec->WriteSubAttributeDouble(dw::AttrKey<L"lowercentinv">(), level, 13); }
// The upper invert counts as fixed either by the flag in the record or by the hold that
// UpFixUpperInv puts on this state. The lower invert has only its record flag.
int32_t CSpanCale::IsFixUpperInv() const {
  return (m_pSpanRec->GetSubAttributeInt(dw::AttrKey<L"upperinvfixflg">(), 0) != 0 || m_bUpperInvHeld) ? 1 : 0;
}
// Holds the invert without writing to the record, so upperinvfixflg still reads 0 while
// IsFixUpperInv answers 1. When the record already fixes it, the hold isn't needed and isn't set.
void CSpanCale::UpFixUpperInv() {
  if (m_pSpanRec->GetSubAttributeInt(dw::AttrKey<L"upperinvfixflg">(), 0) == 0) m_bUpperInvHeld = true;
}
int32_t CSpanCale::IsFixLowerInv() const { return m_pSpanRec->GetSubAttributeInt(dw::AttrKey<L"lowerinvfixflg">(), 0); }
int32_t CSpanCale::GetSimType() const { return m_pSpanRec->GetSubAttributeInt(dw::AttrKey<L"simtype">(), 0); }
int32_t CSpanCale::GetCvType() const { return m_pSpanRec->GetSubAttributeInt(dw::AttrKey<L"spcvtype">(), 0); }

// A nonzero spcvtype takes the section's Mng value, zero the Ktr one, and the result is scaled
// down by 1000: 3.0 comes back as 0.003. Slants kept per mille, as SetSlant takes them, must be
// scaled before they are compared with it. Without a section the answer is 0.0, while with one the
// span record must exist too, since GetCvType reads it.
double CSpanCale::getSmin() const {
  if (!m_pSectionCale) return 0.0;
  return (GetCvType() != 0 ? m_pSectionCale->GetMinSlantMng() : m_pSectionCale->GetMinSlantKtr()) / 1000.0;
}
// Without a section this is 0.0 as well, which means that no maximum is known; used as a limit it
// would rule out every positive slant.
double CSpanCale::getSmax() const {
  if (!m_pSectionCale) return 0.0;
  return (GetCvType() != 0 ? m_pSectionCale->GetMaxSlantMng() : m_pSectionCale->GetMaxSlantKtr()) / 1000.0;
}
double CSpanCale::getSstd() const {
  if (!m_pSectionCale) return 0.0;
  return (GetCvType() != 0 ? m_pSectionCale->GetStdSlantMng() : m_pSectionCale->GetStdSlantKtr()) / 1000.0;
}

// ---- web, route and span rules ----

std::wstring CSpanCale::GetWebname() const { return m_pWebRec ? m_pWebRec->GetSubAttribute(dw::AttrKey<L"webname">()) : L""; }

// The flag counts only under disposal type 2; for other types the answer is 0 even if the web
// record has it set.
int32_t CSpanCale::GetWbpeneflg() const { return GetDisposaltype() == 2 ? WebInt(dw::AttrKey<L"wbpeneflg">()) : 0; }

namespace {

// The C library's text-to-integer reading: leading digits, 0 when there are none.
int32_t AtoiOf(const CPipeObject* record, dw::CAttributeName key) {
  if (record == nullptr) return 0;
  const std::wstring text = record->GetSubAttribute(key);
  // Reading stops at the first character that isn't part of the number, so "2a" gives 2, and an
  // empty or purely alphabetic text gives 0. Leading blanks and a sign are accepted.
  return static_cast<int32_t>(std::wcstol(text.c_str(), nullptr, 10));
}

}  // namespace

int32_t CSpanCale::GetCapatestflg() const { return AtoiOf(m_pWebRec.get(), dw::AttrKey<L"capatestflg">()); }
int32_t CSpanCale::GetCoeffflg() const { return AtoiOf(m_pWebRec.get(), dw::AttrKey<L"wbincrqflg">()); }
int32_t CSpanCale::GetKchflg() const { return AtoiOf(m_pWebRec.get(), dw::AttrKey<L"wbincrq2flg">()); }
bool CSpanCale::IsPressurePipeAvoiding() const { return WebInt(dw::AttrKey<L"pressurepipeavoidingflg">()) != 0; }

std::wstring CSpanCale::GetRouteConnectNum() const {
  return m_pRouteRec ? m_pRouteRec->GetSubAttribute(dw::AttrKey<L"connectnum">()) : L"";
}

// A flag outside 0 to 3 leaves all three attributes as they were. Otherwise the flag and id are
// stored in any case, but the seconds only when GetTimeTFix is 0, so a fixed time keeps its value
// while the flag and id beside it change.
void CSpanCale::SetTimeT(int32_t flag, int32_t id, double seconds) {
  if (flag < 0 || flag > 3) return;
  PutInt(dw::AttrKey<L"sptimetflg">(), flag);
  PutInt(dw::AttrKey<L"sptimetid">(), id);
  if (GetTimeTFix() == 0) PutDouble(dw::AttrKey<L"sptimet">(), seconds);
}

// Gives spqrall as stored when raw is asked for, when the disposal type isn't 2 or when wbpeneflg
// is off. Otherwise amounts are taken off it. With spqrall 10, sppenet 2, sppene 0.5 and the upper
// node's ndpene 0.3, a nonzero spcalcflg gives 10 - 2 = 8, and a zero one gives 10 - (0.3 + 2 +
// 0.5) = 7.2.
double CSpanCale::GetQrAll(bool raw) const {
  const double q = GetSpCalcDouble(dw::AttrKey<L"spqrall">());
  if (raw || GetDisposaltype() != 2 || WebInt(dw::AttrKey<L"wbpeneflg">()) == 0) return q;
  const double spanTotal = GetSpCalcDouble(dw::AttrKey<L"sppenet">());
  if (SpanInt(dw::AttrKey<L"spcalcflg">()) != 0) return q - spanTotal;
  // A span without an upper node record takes off nothing for the node.
  const double node = m_pUpperNodeRec ? m_pUpperNodeRec->GetSubAttributeDouble(dw::AttrKey<L"ndpene">(), 0.0) : 0.0;
  return q - (node + spanTotal + GetSpCalcDouble(dw::AttrKey<L"sppene">()));
}

// ---- nodes ----

namespace {

// These three readers accept a null node, so the node getters below answer empty or 0 at a span
// end that has no node record.
std::wstring NodeText(const CNode* node, dw::CAttributeName key) { return node ? node->GetSubAttribute(key) : L""; }
int32_t NodeInt(const CNode* node, dw::CAttributeName key) { return node ? node->GetSubAttributeInt(key, 0) : 0; }
double NodeDouble(const CNode* node, dw::CAttributeName key) { return node ? node->GetSubAttributeDouble(key, 0.0) : 0.0; }

// A node that stands in for a vacuum valve pit ("vpdummy") keeps its depths.
void WriteDepth(CNode* node, dw::CAttributeName key, double depth) {
  // The mere presence of vpdummy blocks the write, even if its value is empty. The caller isn't
  // told, so a depth read back after setting it may still be the old one.
  if (node != nullptr && !node->FindSubAttribute(dw::AttrKey<L"vpdummy">())) node->WriteSubAttributeDouble(key, depth, 13);
}

// Follows the same rule as the section's fix flag: a node with a blank manholecode can't have its
// manhole fixed, and asking for the flag resets the stored one to 0. This is why the getters built
// on it aren't const.
int32_t FixFlagOf(CNode* node) {
  if (node == nullptr) return 0;
  if (dw::solver::IsBlankAttribute(*node, dw::AttrKey<L"manholecode">())) {
    node->WriteSubAttributeInt(dw::AttrKey<L"mholefixflg">(), 0);
    return 0;
  }
  return node->GetSubAttributeInt(dw::AttrKey<L"mholefixflg">(), 0);
}

// A blank code turns any flag into 0, so the manhole code has to be written before its fix flag.
void WriteFixFlag(CNode* node, int32_t flag) {
  if (node != nullptr) node->WriteSubAttributeInt(dw::AttrKey<L"mholefixflg">(), dw::solver::IsBlankAttribute(*node, dw::AttrKey<L"manholecode">()) ? 0 : flag);
}

}  // namespace

std::wstring CSpanCale::GetMholeCode() const { return NodeText(m_pUpperNodeRec.get(), dw::AttrKey<L"manholecode">()); }
// Unlike the depth and fix flag setters, the code setters and the ndpene setters don't test the
// node record; it must exist before they are called.
void CSpanCale::SetMholeCode(const std::wstring& code) { m_pUpperNodeRec->WriteSubAttribute(dw::AttrKey<L"manholecode">(), code); }
std::wstring CSpanCale::GetLowerMholeCode() const { return NodeText(m_pLowerNodeRec.get(), dw::AttrKey<L"manholecode">()); }
void CSpanCale::SetLowerMholeCode(const std::wstring& code) { m_pLowerNodeRec->WriteSubAttribute(dw::AttrKey<L"manholecode">(), code); }
std::wstring CSpanCale::GetMholeNo() const { return NodeText(m_pUpperNodeRec.get(), dw::AttrKey<L"mholeno">()); }
int32_t CSpanCale::GetMholeType() const { return NodeInt(m_pUpperNodeRec.get(), dw::AttrKey<L"ndtype">()); }
std::wstring CSpanCale::GetMholeStation() const { return NodeText(m_pUpperNodeRec.get(), dw::AttrKey<L"ndstationno">()); }
int32_t CSpanCale::GetMholeFixFlg() { return FixFlagOf(m_pUpperNodeRec.get()); }
void CSpanCale::SetMholeFixFlg(int32_t flag) { WriteFixFlag(m_pUpperNodeRec.get(), flag); }
int32_t CSpanCale::GetLowerMholeFixFlg() { return FixFlagOf(m_pLowerNodeRec.get()); }
void CSpanCale::SetLowerMholeFixFlg(int32_t flag) { WriteFixFlag(m_pLowerNodeRec.get(), flag); }
double CSpanCale::GetMholeDepth() const { return NodeDouble(m_pUpperNodeRec.get(), dw::AttrKey<L"mholedepth">()); }
void CSpanCale::SetMholeDepth(double depth) { WriteDepth(m_pUpperNodeRec.get(), dw::AttrKey<L"mholedepth">(), depth); }
double CSpanCale::GetMholeLowDepth() const { return NodeDouble(m_pLowerNodeRec.get(), dw::AttrKey<L"mholedepth">()); }
void CSpanCale::SetMholeLowDepth(double depth) { WriteDepth(m_pLowerNodeRec.get(), dw::AttrKey<L"mholedepth">(), depth); }
int32_t CSpanCale::GetNdFixDepthFlg() const { return NodeInt(m_pUpperNodeRec.get(), dw::AttrKey<L"ndfixdepthflg">()); }
int32_t CSpanCale::GetLowNdFixDepthFlg() const { return NodeInt(m_pLowerNodeRec.get(), dw::AttrKey<L"ndfixdepthflg">()); }
double CSpanCale::GetOldMholeDepth() const { return NodeDouble(m_pUpperNodeRec.get(), dw::AttrKey<L"oldmholedepth">()); }
void CSpanCale::SetOldMholeDepth(double depth) { WriteDepth(m_pUpperNodeRec.get(), dw::AttrKey<L"oldmholedepth">(), depth); }
double CSpanCale::GetOldMholeDepthLow() const { return NodeDouble(m_pLowerNodeRec.get(), dw::AttrKey<L"oldmholedepth">()); }
void CSpanCale::SetOldMholeDepthLow(double depth) { WriteDepth(m_pLowerNodeRec.get(), dw::AttrKey<L"oldmholedepth">(), depth); }
int32_t CSpanCale::IsFixOldMholeDepth() const { return NodeInt(m_pUpperNodeRec.get(), dw::AttrKey<L"ndfixolddepthflg">()); }
int32_t CSpanCale::IsFixOldMholeDepthLow() const { return NodeInt(m_pLowerNodeRec.get(), dw::AttrKey<L"ndfixolddepthflg">()); }
double CSpanCale::GetUpPene() const { return NodeDouble(m_pUpperNodeRec.get(), dw::AttrKey<L"ndpene">()); }
void CSpanCale::SetUpPene(double v) { m_pUpperNodeRec->WriteSubAttributeDouble(dw::AttrKey<L"ndpene">(), v, 13); }
double CSpanCale::GetLowPene() const { return NodeDouble(m_pLowerNodeRec.get(), dw::AttrKey<L"ndpene">()); }
void CSpanCale::SetLowPene(double v) { m_pLowerNodeRec->WriteSubAttributeDouble(dw::AttrKey<L"ndpene">(), v, 13); }

// ---- manhole catalogue ----

CManHole* CSpanCale::ManholeOf(const CPipeObject* node) const {
  // Goes from the node's manholecode to a catalogue id and then to the catalogue entry. A null
  // result means no node, no manager or a code the catalogue doesn't know (id 0), and the callers
  // turn it into 0. The entry belongs to the object manager, and what is written through the
  // pointer, as ChooseManholeStep does, changes the catalogue and not a copy.
  if (node == nullptr || m_pObjectManager == nullptr) return nullptr;
  const uint32_t id = m_pObjectManager->GetManHoleId(node->GetSubAttribute(dw::AttrKey<L"manholecode">()));
  return id != 0 ? m_pObjectManager->GetManHoleObjectOriginal(static_cast<int32_t>(id)) : nullptr;
}

double CSpanCale::GetMHoleHeight() const {
  const CManHole* hole = ManholeOf(m_pUpperNodeRec.get());
  return hole ? hole->GetSubAttributeDouble(dw::AttrKey<L"mhheight">(), 0.0) : 0.0;
}

double CSpanCale::GetMHoleLowHeight() const {
  const CManHole* hole = ManholeOf(m_pLowerNodeRec.get());
  return hole ? dw::ReadLeadingDouble(hole->GetSubAttribute(dw::AttrKey<L"mhheight">()).c_str()) : 0.0;
}

int32_t CSpanCale::GetMHoleStepfixFlg() const {
  const CManHole* hole = ManholeOf(m_pUpperNodeRec.get());
  return hole ? hole->GetSubAttributeInt(dw::AttrKey<L"mhstepfixflg">(), 0) : 0;
}

// Collects the spans whose lower node is this span's upper node: if spans 4 and 7 end at node 12
// and this one starts there, ids becomes 4 and 7. Earlier contents of ids are dropped first. An
// empty map is treated like no map, which leads to the slower store query.
bool CSpanCale::InflowSpans(dw::IdList& ids) const {
  ids.clear();
  // The scan's map holds every span of the web by its lower node, so a node it lacks has none
  // flowing in; the store, which walks every span for the answer, is asked only without a map
  // (walking the web for each span would make a scan quadratic).
  if (m_pMapSpan != nullptr && !m_pMapSpan->empty()) {
    const auto found = m_pMapSpan->find(m_nUpperNodeId);
    if (found != m_pMapSpan->end()) ids.assign(found->second.begin(), found->second.end());
    return !ids.empty();
  }
  return m_pObjectManager->GetFlowInSpanToSpan(m_nWebId, m_nSpanId, ids);
}

// The section type picks a family of step attributes and the number of inflowing spans picks the
// value within it. Type 2 with three inflows reads mhobox3step, or mhoboxstep if that is empty;
// with one inflow or none it reads mhoboxstep straight away.
double CSpanCale::ChooseManholeStep(CManHole& hole, int32_t seType, size_t inflows, bool firstOfRoute, bool fill) {
  // A two- or three-pipe value left empty takes its family's single value; the catalogue is
  // completed with it so that the next reader finds it.
  const auto variant = [&](dw::CAttributeName key, dw::CAttributeName single) {
    const std::wstring text = hole.GetSubAttribute(key);
    // Only an empty text falls back to the single value; a stored "0" is a real step of zero and
    // is used.
    if (!text.empty()) return dw::ReadLeadingDouble(text.c_str());
    const std::wstring value = hole.GetSubAttribute(single);
    // The text is copied unchanged, so no digits are lost. Once filled, the value stands on its
    // own: a later change to the family's single value no longer reaches it. With fill off, the
    // step returned is the same and the entry is left untouched.
    if (fill) hole.WriteSubAttribute(key, value);
    return dw::ReadLeadingDouble(value.c_str());
  };
  const auto single = [&](dw::CAttributeName key) { return hole.GetSubAttributeDouble(key, 0.0); };
  struct Family { dw::CAttributeName two, three, single; };
  // Rows are indexed by family, and types 1 to 3 use their own number as the index, so the order
  // of the rows must not change.
  static const Family kFamilies[4] = {
      {dw::AttrKey<L"mhpipe2step">(), dw::AttrKey<L"mhpipe3step">(), dw::AttrKey<L"mhcrsstep">()},
      {dw::AttrKey<L"mhcbox2step">(), dw::AttrKey<L"mhcbox3step">(), dw::AttrKey<L"mhcboxstep">()},
      {dw::AttrKey<L"mhobox2step">(), dw::AttrKey<L"mhobox3step">(), dw::AttrKey<L"mhoboxstep">()},
      {dw::AttrKey<L"mhubox2step">(), dw::AttrKey<L"mhubox3step">(), dw::AttrKey<L"mhuboxstep">()}};
  int32_t family = -1;
  if (seType == 0 || seType == 4) family = 0;
  else if (seType >= 1 && seType <= 3) family = seType;
  // Types outside 0 to 4 have no family and must leave here, before -1 is used as an index.
  if (family < 0) return 0.0;
  const Family& f = kFamilies[family];
  if (inflows == 2) return variant(f.two, f.single);
  if (inflows > 2) return variant(f.three, f.single);
  // Only family 0 tells a route's first span from later ones, and only with fewer than two
  // inflows. The fallback for two or three pipes uses mhcrsstep even on a later span, never
  // mhmidstep.
  if (family == 0) return single(firstOfRoute ? dw::AttrKey<L"mhcrsstep">() : dw::AttrKey<L"mhmidstep">());
  return single(f.single);
}

// Not const, because fill is on: asking for the step can write a missing value into the shared
// catalogue entry.
double CSpanCale::GetMholeStep() {
  CManHole* hole = ManholeOf(m_pUpperNodeRec.get());
  if (hole == nullptr) return 0.0;
  dw::IdList inflows;
  InflowSpans(inflows);
  // Only the count of inflows matters here, so the result of InflowSpans is ignored; the list is
  // empty when nothing flows in. Without a section record GetSeType gives 0, which selects family
  // 0.
  return ChooseManholeStep(*hole, GetSeType(), inflows.size(), m_nSpanNo == 1, true);
}

// ---- section ----

int32_t CSpanCale::GetSeType() const { return m_pSectionRec ? static_cast<int32_t>(m_pSectionRec->GetSeType()) : 0; }
// Without a section record this is 0.0, the same as for a section whose sestdv isn't set.
double CSpanCale::GetStdV() const { return m_pSectionRec ? m_pSectionRec->GetSubAttributeDouble(dw::AttrKey<L"sestdv">(), 0.0) : 0.0; }
int32_t CSpanCale::GetSecAttib() const { return m_pSectionRec ? m_pSectionRec->GetSubAttributeInt(dw::AttrKey<L"seattib">(), 0) : 0; }
