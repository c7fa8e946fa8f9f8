// Outer dimensions of catalogue sections, the existing pipe laid along a span, and the sizes of
// objects a new pipe must clear.
//
// Symbols of a section: W width, Hi inner height, Tt top and Tb bottom thickness, F foundation.
//   boxes           outer width W + 2 Tt, height above the inside bottom Hi + Tt, below it Tb
//   pipe and egg    outer width 0 (callers size round sections by their height), Hi + Tt, Tb
// Existing pipe: s = (upper invert - lower invert) / span length; the invert x metres from the
// upper end is the upper invert less s x rounded to the millimetre by the web's way.
#include <cmath>

#include "keeper/store/object_manager.h"
#include "solver/solver_module.h"
#include "solver/span/span_cale.h"

using namespace dw::solver;

namespace {

// Attribute names under which one kind of shape keeps its sizes, so that get_secinfo_noerror can
// read the kinds with the same code. For pipe and egg, top and bottom name the same attribute, as
// their wall has a single thickness.
struct ShapeKeys {
  const wchar_t* kind;
  const wchar_t* width;  // null: a round section, outer width 0
  const wchar_t* height;
  const wchar_t* bottom;
  const wchar_t* top;
  const wchar_t* base;
  const wchar_t* sectionKey;
};

const ShapeKeys kShapes[] = {
    {L"pipe", nullptr, L"pedia", L"pethick", L"pethick", L"pebase", L"pesectionkey"},
    {L"cbox", L"cbwidth", L"cbheight", L"cbbthick", L"cbtthick", L"cbbase", L"cbsectionkey"},
    {L"obox", L"obbwidth", L"obheight", L"obbthick", L"obtthick", L"obbase", L"obsectionkey"},
    {L"ubox", L"ubbwidth", L"ubheight", L"ubbthick", L"ubtthick", L"ubbase", L"ubsectionkey"},
    {L"egg", nullptr, L"egdia", L"egthick", L"egthick", L"egbase", L"egsectionkey"},
};

// The kind picks the getter that resolves the id, so both have to come from the same GetSectRecId
// call.
const CPipeObject* StoredShape(const CObjectManager& store, const std::wstring& kind, int32_t id) {
  if (kind == L"pipe") return store.GetPipeObjectOriginal(id);
  if (kind == L"cbox") return store.GetCboxObjectOriginal(id);
  if (kind == L"obox") return store.GetOboxObjectOriginal(id);
  if (kind == L"ubox") return store.GetUboxObjectOriginal(id);
  if (kind == L"egg") return store.GetEggObjectOriginal(id);
  return nullptr;
}

// The kind of a catalogue code ("" when unknown).
std::wstring KindOf(const CObjectManager& store, const std::wstring& code) {
  std::wstring kind;
  if (store.GetSectRecId(code, kind, nullptr) == 0) kind.clear();
  return kind;
}

struct SecInfo {
  double w = 0, hu = 0, hb = 0, hi = 0, tt = 0, tb = 0, base = 0;
  int32_t id = 0, attrib = 0;
};

}  // namespace

// ---- section information ----

int32_t CSpanCale::get_secinfo_noerror(const std::wstring& code, double* outerWidth, double* topHeight,
                                       double* bottomThick, int32_t* shapeId, double* innerHeight, double* topThick,
                                       double* bottomThick2, double* foundation, int32_t* attrib) const {
  // Goes from the code to the shape and on to the section the shape names. The result is 0 on
  // success, IDS_SV_BAD_SECTION_NAME for an unknown code and -1 when the shape or its section
  // cannot be found. Each output is written through unconditionally, so no pointer may be null.
  SecInfo info;
  const auto handOut = [&] {
    *outerWidth = info.w, *topHeight = info.hu, *bottomThick = info.hb, *shapeId = info.id;
    *innerHeight = info.hi, *topThick = info.tt, *bottomThick2 = info.tb, *foundation = info.base;
    *attrib = info.attrib;
  };
  // Zeros go out before the first lookup, so that the early returns leave defined values;
  // ExistingPipeSizes passes in variables it has not set.
  handOut();
  std::wstring kind;
  const auto id = static_cast<int32_t>(m_pObjectManager->GetSectRecId(code, kind, nullptr));
  if (id == 0) return IDS_SV_BAD_SECTION_NAME;
  const ShapeKeys* keys = nullptr;
  for (const ShapeKeys& k : kShapes) {
    if (kind == k.kind) keys = &k;
  }
  const CPipeObject* shape = keys ? StoredShape(*m_pObjectManager, kind, id) : nullptr;
  if (shape == nullptr) return -1;
  const double hi = shape->GetSubAttributeDouble(keys->height, 0.0);
  const double tt = shape->GetSubAttributeDouble(keys->top, 0.0);
  const double tb = shape->GetSubAttributeDouble(keys->bottom, 0.0);
  // Side walls are taken to be as thick as the top: a box 2.0 wide with a top of 0.2 is 2.4 wide
  // outside.
  info.w = keys->width ? shape->GetSubAttributeDouble(keys->width, 0.0) + 2.0 * tt : 0.0;
  info.hu = hi + tt;
  info.hb = tb;
  info.hi = hi;
  info.tt = tt;
  info.tb = tb;
  info.base = shape->GetSubAttributeDouble(keys->base, 0.0);
  const std::wstring sectionKey = shape->GetSubAttribute(keys->sectionKey);
  const int32_t sectionId = sectionKey.empty() ? 0 : m_pObjectManager->GetSectionId(sectionKey);
  const CSection* section = sectionId != 0 ? m_pObjectManager->GetSectionObjectOriginal(sectionId) : nullptr;
  // The sizes are handed out although the call fails, with shape id and attribute still 0. Callers
  // have to go by the return value and not by the sizes.
  if (section == nullptr) {
    handOut();
    return -1;
  }
  info.attrib = section->GetSubAttributeInt(dw::AttrKey<L"seattib">(), 0);
  info.id = id;
  handOut();
  return 0;
}

bool CSpanCale::get_secinfo(const std::wstring& code, double* outerWidth, double* topHeight, double* bottomThick,
                            int32_t* shapeId, double* innerHeight, double* topThick, double* bottomThick2,
                            double* foundation, int32_t* attrib) {
  const int32_t result = get_secinfo_noerror(code, outerWidth, topHeight, bottomThick, shapeId, innerHeight, topThick,
                                             bottomThick2, foundation, attrib);
  // A result of -1 is no message id, so a known code with a missing shape or section fails
  // silently.
  if (result >= 1) MakeMessage(static_cast<uint32_t>(result), 0);
  return result == 0;
}

bool CSpanCale::get_secinfo(const std::wstring& code, double* w, double* hu, double* hb, int32_t* id, double* hi,
                            double* tt, double* tb) const {
  double foundation = 0.0;
  int32_t attrib = 0;
  // The cast leads to the reporting overload, so a const caller can still cause a message for an
  // unknown code. Foundation and attribute are dropped.
  return const_cast<CSpanCale*>(this)->get_secinfo(code, w, hu, hb, id, hi, tt, tb, &foundation, &attrib);
}

// ---- the existing pipe ----

namespace {

struct SubSizes {
  double depth = 0, under = 0, inner = 0;
};

// Inner height + top thickness, bottom thickness + foundation and inner height of the existing
// pipe's section; all 0 when the code is empty or cannot be resolved. An unknown code is
// reported through `reporter` when one is given.
SubSizes ExistingPipeSizes(const CSpanCale& reader, CSpanCale* reporter, const std::wstring& code) {
  SubSizes out;
  if (code.empty()) return out;
  double w, hu, hb, hi, tt, tb, base;
  int32_t id, attrib;
  const bool ok = reporter != nullptr ? reporter->get_secinfo(code, &w, &hu, &hb, &id, &hi, &tt, &tb, &base, &attrib)
                                      : reader.get_secinfo_noerror(code, &w, &hu, &hb, &id, &hi, &tt, &tb, &base,
                                                                   &attrib) == 0;
  // Sizes that were handed out together with a -1 are discarded here, so an incomplete section
  // counts as no pipe at all.
  if (!ok) return out;
  out.depth = hi + tt;
  out.under = tb + base;
  out.inner = hi;
  return out;
}

}  // namespace

// Calls on a non-const object take this overload and report an unknown code; the const one below
// stays silent. With roundUp the depth goes to the next millimetre, so 0.2785 becomes 0.279.
double CSpanCale::getSectDepthSub(int32_t roundUp) {
  const double v = ExistingPipeSizes(*this, this, m_pSpanRec->GetSubAttribute(dw::AttrKey<L"spsecrecnamesub">())).depth;
  return roundUp != 0 ? RoundHeight(v, 2) : v;
}

double CSpanCale::getSectDepthSub(int32_t roundUp) const {
  const double v = ExistingPipeSizes(*this, nullptr, m_pSpanRec->GetSubAttribute(dw::AttrKey<L"spsecrecnamesub">())).depth;
  return roundUp != 0 ? RoundHeight(v, 2) : v;
}

double CSpanCale::getSectUnderSub(int32_t roundUp) {
  const double v = ExistingPipeSizes(*this, this, m_pSpanRec->GetSubAttribute(dw::AttrKey<L"spsecrecnamesub">())).under;
  return roundUp != 0 ? RoundHeight(v, 2) : v;
}

double CSpanCale::getSubInnerHeight() {
  return ExistingPipeSizes(*this, this, m_pSpanRec->GetSubAttribute(dw::AttrKey<L"spsecrecnamesub">())).inner;
}

// The drop from the upper end is rounded, not the level itself. With inverts 10.0 and 9.9 over a
// length of 30, the drop at distance 10 is 33.33 mm: way 0 gives 9.967 and way 1 gives 9.966.
// Without a span record the result is false and level is left untouched.
bool CSpanCale::SpanHeightAtSub(double distance, double* level) {
  if (!m_pSpanRec) return false;
  // Indexed by way, in another order than the modes of RoundHeight: 0 rounds the drop half up, 1
  // up, 2 down and 3 half down. A way must therefore not be passed on as a mode.
  static const double kWayAdd[4] = {0.5001, 0.9999, 0.0001, 0.4999};
  const double upper = GetSpCalcDouble(dw::AttrKey<L"upperinvsub">());
  const double length = GetSpanLen();
  // A span without length has no gradient to run along.
  const double s = length > 1e-5 ? (upper - GetSpCalcDouble(dw::AttrKey<L"lowerinvsub">())) / length : 0.0;
  int32_t way = GetSeInvWay();
  if (way < 0 || way > 3) {
    // A way the web cannot hold: round half up and say so (the sink drops the repeats).
    MakeMessage(IDS_SV_BAD_ROUNDING_WAY, 1);
    way = 0;
  }
  *level = upper - std::floor(s * distance * 1000.0 + kWayAdd[way]) / 1000.0;
  return true;
}

double CSpanCale::getSpanSubHighHeight(int32_t atWall) const {
  const double inv = GetSpCalcDouble(dw::AttrKey<L"upperinvsub">());
  // With GetInvPos 0 the stored invert is carried GetOutMinus down the slope to the wall: 5.0 at 4
  // per thousand over 0.6 becomes 4.9976.
  if (atWall != 0 && GetInvPos() == 0) return inv - GetSubSlant() / 1000.0 * GetOutMinus();
  return inv;
}

double CSpanCale::getSpanSubLowHeight(int32_t atWall) const {
  const double inv = GetSpCalcDouble(dw::AttrKey<L"lowerinvsub">());
  // From the lower end the wall lies up the slope, so the same correction is added here instead of
  // subtracted.
  if (atWall != 0 && GetInvPos() == 0) return inv + GetSubSlant() / 1000.0 * GetInMinus();
  return inv;
}

double CSpanCale::GetUpCentCoverSub() {
  const double g = GetRtglmode() == 1 ? GetOldgl() : GetNewgl();
  // Ground is rounded half up to four decimals, the tiny excess in the constant guarding against
  // binary noise: 12.34567 becomes 12.3457. With an invert of 10.5 and a depth of 0.279 the cover
  // is 1.5667.
  const double rounded = std::floor((g + 0.00005001) / 0.0001) * 0.0001;
  return rounded - GetSpCalcDouble(dw::AttrKey<L"upperinvsub">()) - getSectDepthSub(1);
}

// Cover at the lower end, from LowerEndGl without a further rounding here. As at the upper end,
// the depth is rounded up, so that rounding can make the cover smaller but not larger.
double CSpanCale::GetLowCentCoverSub() {
  return LowerEndGl(GetRtglmode() == 1) - GetSpCalcDouble(dw::AttrKey<L"lowerinvsub">()) - getSectDepthSub(1);
}

// ---- interference sizes ----

double CSpanCale::get_interswidth(CPipeObject* object) {
  if (const auto* obstacle = dynamic_cast<const CInters*>(object)) {
    const double width = obstacle->GetSubAttributeDouble(dw::AttrKey<L"itwidth">(), 0.0);
    switch (obstacle->GetSubAttributeInt(dw::AttrKey<L"shape">(), 0)) {
      // Shape 0 refers to a catalogue section, whose code is looked for in inwidth first and in
      // danmencode if that gives no kind. Round kinds return 0 because they are sized by their
      // height; an unresolved code falls back to itwidth.
      case 0: {
        std::wstring kind = KindOf(*m_pObjectManager, obstacle->GetSubAttribute(dw::AttrKey<L"inwidth">()));
        if (kind.empty()) kind = KindOf(*m_pObjectManager, obstacle->GetSubAttribute(dw::AttrKey<L"danmencode">()));
        return kind == L"pipe" || kind == L"egg" ? 0.0 : width;
      }
      case 1:
      case 4: return 0.0;
      default: return width;
    }
  }
  // A span counts with its catalogue width, which is 0 for pipe and egg and also when the section
  // cannot be resolved. A null object fails both casts and ends at the final 0.
  if (const auto* span = dynamic_cast<const CSpan*>(object)) {
    double w, hu, hb, hi, tt, tb, base;
    int32_t id, attrib;
    return get_secinfo(span->GetSubAttribute(dw::AttrKey<L"spsecrecname">()), &w, &hu, &hb, &id, &hi, &tt, &tb, &base, &attrib) ? w
                                                                                                                 : 0.0;
  }
  return 0.0;
}

double CSpanCale::get_intershight(CPipeObject* object) {
  if (const auto* obstacle = dynamic_cast<const CInters*>(object)) {
    switch (obstacle->GetSubAttributeInt(dw::AttrKey<L"shape">(), 0)) {
      // Shapes 1 and 2 have a single size, kept in itwidth. get_interswidth returns 0 for shape 1
      // and itwidth for shape 2, so the first is treated like a round section and the second as a
      // square.
      case 1:
      case 2: return obstacle->GetSubAttributeDouble(dw::AttrKey<L"itwidth">(), 0.0);
      case 4: return 0.0;
      default: return obstacle->GetSubAttributeDouble(dw::AttrKey<L"itheight">(), 0.0);
    }
  }
  if (const auto* span = dynamic_cast<const CSpan*>(object)) {
    double w, hu, hb, hi, tt, tb, base;
    int32_t id, attrib;
    // Full outer height, from the underside of the bottom to the top: an inner height of 1.5 with
    // a top of 0.2 and a bottom of 0.25 gives 1.95. The foundation is not included.
    return get_secinfo(span->GetSubAttribute(dw::AttrKey<L"spsecrecname">()), &w, &hu, &hb, &id, &hi, &tt, &tb, &base, &attrib)
               ? hu + hb
               : 0.0;
  }
  return 0.0;
}

// Anything but an obstacle, null included, counts as one row, while an obstacle without the
// attribute gives 0. get_interscol follows the same rule for columns.
int32_t CSpanCale::get_intersrow(CPipeObject* object) const {
  const auto* obstacle = dynamic_cast<const CInters*>(object);
  return obstacle ? obstacle->GetSubAttributeInt(dw::AttrKey<L"itrow">(), 0) : 1;
}

int32_t CSpanCale::get_interscol(CPipeObject* object) const {
  const auto* obstacle = dynamic_cast<const CInters*>(object);
  return obstacle ? obstacle->GetSubAttributeInt(dw::AttrKey<L"itcol">(), 0) : 1;
}

// Obstacles are measured by GetIntersSize and spans by their catalogue section. For any other
// object, or null, the result is false and the outputs are not written, so callers must check it
// before using them.
bool CSpanCale::get_interssize(CPipeObject* object, double* outerWidth, double* topHeight, double* bottomThick,
                               int32_t* shapeId, double* innerHeight, double* topThick, double* bottomThick2) {
  if (const auto* obstacle = dynamic_cast<const CInters*>(object)) {
    return GetIntersSize(obstacle, outerWidth, topHeight, bottomThick, shapeId, innerHeight, topThick, bottomThick2);
  }
  if (const auto* span = dynamic_cast<const CSpan*>(object)) {
    double base = 0.0;
    int32_t attrib = 0;
    return get_secinfo(span->GetSubAttribute(dw::AttrKey<L"spsecrecname">()), outerWidth, topHeight, bottomThick, shapeId,
                       innerHeight, topThick, bottomThick2, &base, &attrib);
  }
  return false;
}
