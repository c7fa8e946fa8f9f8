// One object on a span, named by its ids: the heights that bound it and the distances of its
// edges (without the gradient term, which the searches add for the gradient they try), and the
// outer sizes of a facility's or a house connection's section.
#include <algorithm>

#include "keeper/store/object_manager.h"
#include "solver/design/design_message_ids.h"
#include "solver/design/profile_sim.h"
#include "solver/solver_module.h"
#include "solver/span/err_out.h"

using namespace dw::solver::design_ids;

namespace {

// Sizes gathered for one section before they are copied to a caller's pointers. A default object
// is all zeros, which is also what the callers hand out on failure. For a named section, up and
// down count from the inner bottom; the plain shapes of GetIntersSize split their height evenly
// between the two.
struct InterferenceSizes {
  double width = 0, up = 0, down = 0, inner = 0, topWall = 0, bottomWall = 0;
  int32_t id = 0;
};

// 1 found, 0 unknown name, -1 a kind outside the size table.
int32_t SectionSizesOf(const CObjectManager& store, const std::wstring& name, InterferenceSizes& out) {
  std::wstring kind;
  // The id is stored before the sizes are read, so it is set even when -1 follows. Both callers
  // drop it then, because they copy the sizes out a second time only on 1.
  out.id = static_cast<int32_t>(store.GetSectRecId(name, kind, nullptr));
  if (out.id == 0) return 0;
  // Stays null for a kind not listed below as well as for a record the store does not find; both
  // end in -1.
  const CPipeObject* shape = nullptr;
  const wchar_t *width = nullptr, *height = nullptr, *top = nullptr, *bottom = nullptr;
  if (kind == L"pipe") {
    shape = store.GetPipeObjectOriginal(out.id);
    width = height = L"pedia";
    top = bottom = L"pethick";
  } else if (kind == L"egg") {
    shape = store.GetEggObjectOriginal(out.id);
    width = height = L"egdia";
    top = bottom = L"egthick";
  } else if (kind == L"cbox") {
    shape = store.GetCboxObjectOriginal(out.id);
    width = L"cbwidth", height = L"cbheight", top = L"cbtthick", bottom = L"cbbthick";
  } else if (kind == L"obox") {
    shape = store.GetOboxObjectOriginal(out.id);
    width = L"obbwidth", height = L"obheight", top = L"obtthick", bottom = L"obbthick";
  } else if (kind == L"ubox") {
    shape = store.GetUboxObjectOriginal(out.id);
    width = L"ubbwidth", height = L"ubheight", top = L"ubtthick", bottom = L"ubbthick";
  }
  if (shape == nullptr) return -1;
  out.inner = shape->GetSubAttributeDouble(height, 0.0);
  out.topWall = shape->GetSubAttributeDouble(top, 0.0);
  out.bottomWall = shape->GetSubAttributeDouble(bottom, 0.0);
  // The side walls count with the top wall's thickness.
  out.width = shape->GetSubAttributeDouble(width, 0.0) + 2.0 * out.topWall;
  // With an inner height of 1.0, a top wall of 0.1 and a bottom wall of 0.12, up is 1.1 and down
  // is 0.12, together the full outer height.
  out.up = out.inner + out.topWall;
  out.down = out.bottomWall;
  return 1;
}

// Called twice by each size query: first with the empty struct, so that the outputs are zero on
// any early return, then with the sizes found.
void HandOutInterference(const InterferenceSizes& s, double* width, double* up, double* down, int32_t* sectionId, double* inner,
             double* topWall, double* bottomWall) {
  *width = s.width;
  *up = s.up;
  *down = s.down;
  *sectionId = s.id;
  *inner = s.inner;
  *topWall = s.topWall;
  *bottomWall = s.bottomWall;
}

}  // namespace

// The heights returned are levels of the span's own invert, not of the object: each adds the
// object's gap and the span's depth on that side. Each false return comes before the first output
// is written, so the caller's four values are then unchanged.
bool CProfileSim::get_intersinfo(CSpanCale* span, int32_t objectId, int32_t crossId, int32_t kind, double& top,
                                 double& topDistance, double& bottom, double& bottomDistance) {
  CDwsolverResourceOverride guard;
  const double length = span->getCSpanLen();
  // Also guards the division by the length in the gradient below.
  if (length < 1e-10) {
    ReportOn(span, kBadSpanLength, 0);
    return false;
  }
  const double j = span->getSectDepth(1);
  const double k = UnderDepth(span);
  // Positive when the span falls from its upper to its lower end; the sign decides which edge of
  // an object is met first.
  const double g = (span->getSpanHighHeight(0) - span->getSpanLowHeight(0)) / length;
  const double s = Setback(span);
  if (kind == 0) {
    const CGlChange* point = m_store->GetGlChangeObjectOriginal(objectId);
    if (point == nullptr) return false;
    const int32_t type = point->GetSubAttributeInt(dw::AttrKey<L"gltype">(), 0);
    const int32_t glMode = span->GetRtglmode();
    // A change point for one ground is ignored while the span works with the other; types other
    // than 0 and 1 count in both modes.
    if ((glMode == 0 && type == 1) || (glMode == 1 && type == 0)) return false;
    // Distances are counted from the setback, so an object lying within it is moved to 0.
    const double d = std::max(point->GetSubAttributeDouble(dw::AttrKey<L"gldist">(), 0.0) - s, 0.0);
    const double e = point->GetSubAttributeDouble(dw::AttrKey<L"glelev">(), 0.0);
    const double c = point->GetSubAttributeDouble(dw::AttrKey<L"glgap">(), 0.0);
    // With e = 10.0, c = 0.3, k = 0.1 and j = 1.2, the invert clears the point from above at 10.4
    // and from below at 8.5.
    top = e + c + k;
    bottom = e - c - j;
    topDistance = bottomDistance = d;
  } else if (kind == 1) {
    const CIntPos* crossing = m_store->GetIntPosObjectOriginal(objectId);
    CPipeObject* crossed = m_store->GetIntersObjectOriginal(crossId);
    // The crossed object may be a facility or another span; the id is tried as a facility first.
    if (crossed == nullptr) crossed = m_store->GetSpanObjectOriginal(crossId);
    if (crossing == nullptr || crossed == nullptr) return false;
    double d = std::max(crossing->GetSubAttributeDouble(dw::AttrKey<L"ipdist">(), 0.0) - s, 0.0);
    const int32_t base = crossing->GetSubAttributeInt(dw::AttrKey<L"defbase">(), 0);
    // A crossing tied to an end of the span takes that end's distance, whatever distance is stored
    // with it.
    if (base == 1) d = 0.0;
    if (base == 2) d = length;
    double w = crossing->GetSubAttributeInt(dw::AttrKey<L"widthdefflg">(), 0) != 0 ? span->get_interswidth(crossed) / 2.0 : 0.0;
    // On a falling span, passing over is decided at the downstream edge, where the span is lowest,
    // and passing under at the upstream edge. With d = 20 and a width of 2, topDistance is 21 and
    // bottomDistance 19; a rising span swaps the two.
    if (g < 0.0) w = -w;
    const double bottomLevel = crossing->GetSubAttributeDouble(dw::AttrKey<L"ipinv">(), 0.0);
    top = bottomLevel + span->get_intershight(crossed) + crossing->GetSubAttributeDouble(dw::AttrKey<L"iptgap">(), 0.0) + k;
    bottom = bottomLevel - crossing->GetSubAttributeDouble(dw::AttrKey<L"ipbgap">(), 0.0) - j;
    topDistance = d + w;
    bottomDistance = d - w;
  } else if (kind == 2) {
    const CLateral* house = m_store->GetLateralObjectOriginal(objectId);
    if (house == nullptr) return false;
    const double d = std::max(house->GetSubAttributeDouble(dw::AttrKey<L"ladist">(), 0.0) - s, 0.0);
    double w =
        house->GetSubAttributeInt(dw::AttrKey<L"lawidthdefflg">(), 0) != 0 ? house->GetSubAttributeDouble(dw::AttrKey<L"lawidth">(), 0.0) / 2.0 : 0.0;
    if (g < 0.0) w = -w;
    const double e = house->GetSubAttributeDouble(dw::AttrKey<L"laelev">(), 0.0);
    top = e + house->GetSubAttributeDouble(dw::AttrKey<L"laheight">(), 0.0) + house->GetSubAttributeDouble(dw::AttrKey<L"latgap">(), 0.0) + k;
    bottom = e - house->GetSubAttributeDouble(dw::AttrKey<L"labgap">(), 0.0) - j;
    topDistance = d + w;
    bottomDistance = d - w;
  }
  return true;
}

// Shape 0 takes its sizes from a named section, shapes 1 to 3 from the facility's own dimensions.
// For the latter the section id, the inner height and the walls stay 0.
int32_t CProfileSim::GetIntersSize(CInters* facility, double* width, double* up, double* down, int32_t* sectionId,
                                   double* inner, double* topWall, double* bottomWall) {
  CDwsolverResourceOverride guard;
  InterferenceSizes s;
  HandOutInterference(s, width, up, down, sectionId, inner, topWall, bottomWall);
  const int32_t shape = facility->GetSubAttributeInt(dw::AttrKey<L"shape">(), 0);
  if (shape == 0) {
    int32_t found = SectionSizesOf(*m_store, facility->GetSubAttribute(dw::AttrKey<L"inwidth">()), s);
    // The second name is tried only if the first is unknown. A section of a kind without sizes
    // (-1) ends the search and returns 0 without a report.
    if (found == 0) found = SectionSizesOf(*m_store, facility->GetSubAttribute(dw::AttrKey<L"danmencode">()), s);
    if (found == 0) ReportOn(&m_spanCale, kBadSectionName, 0);
    if (found != 1) return 0;
  } else if (shape == 1 || shape == 2 || shape == 3) {
    s.width = facility->GetSubAttributeDouble(dw::AttrKey<L"inwidth">(), 0.0);
    // Shape 3 has a height of its own; 1 and 2 use the width for both. A shape 3 of width 2.0 and
    // height 1.0 gives up and down 0.5 each.
    s.up = s.down = facility->GetSubAttributeDouble(shape == 3 ? L"inheight" : L"inwidth", 0.0) / 2.0;
  }
  HandOutInterference(s, width, up, down, sectionId, inner, topWall, bottomWall);
  return 1;
}

// Works like shape 0 of GetIntersSize, but with a single section name and no fallback.
int32_t CProfileSim::GetLateralSize(CLateral* house, double* width, double* up, double* down, int32_t* sectionId,
                                    double* inner, double* topWall, double* bottomWall) {
  CDwsolverResourceOverride guard;
  InterferenceSizes s;
  HandOutInterference(s, width, up, down, sectionId, inner, topWall, bottomWall);
  const int32_t found = SectionSizesOf(*m_store, house->GetSubAttribute(dw::AttrKey<L"lasecrecname">()), s);
  if (found == 0) ReportOn(&m_spanCale, kBadSectionName, 0);
  if (found != 1) return 0;
  HandOutInterference(s, width, up, down, sectionId, inner, topWall, bottomWall);
  return 1;
}
