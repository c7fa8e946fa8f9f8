// Range data from rules: the band texts of a text group, made span by span over the stretches
// where a span's depth or cover lies in a rule's range, or over the whole span where its average
// or largest figure, or its section keyword, matches a rule.
#include <algorithm>
#include <cmath>
#include <vector>

#include "base/text/format.h"
#include "keeper/store/object_manager.h"
#include "solver/editing/pro_sim_ex.h"
#include "solver/solver_module.h"

namespace {

// Bound tests of a rule compare the rounded figure to the stored bound within this margin, so
// that a figure written as exactly the bound is taken as equal to it.
constexpr double kBoundEps = 1e-10;

// Mode 0 excludes the bound and mode 1 includes it; any other mode lets nothing pass. With a bound
// of 1.2, a figure of 1.2 fails in mode 0 and passes in mode 1.
bool PassesLower(double v, double bound, int32_t mode) {
  if (mode == 0) return v > bound + kBoundEps;
  if (mode == 1) return v >= bound - kBoundEps;
  return false;
}

bool PassesUpper(double v, double bound, int32_t mode) {
  if (mode == 0) return v < bound - kBoundEps;
  if (mode == 1) return v <= bound + kBoundEps;
  return false;
}

}  // namespace

// Runs in a fixed order: bind the web, delete the group's old texts, then create new ones, so that
// the fresh texts are not caught by the deletion. A failed deletion also answers kRangeCancelled.
// The guard has to live until the scan returns.
int32_t CProSimEx::AutokukanScan(CObjectManager* store, int32_t webId, const wchar_t* ruleGroup, int32_t runMode,
                                 const wchar_t* textGroup, int32_t outputMode, dw::IMessageOutput* output) {
  CDwsolverResourceOverride guard;
  // Points::Load with route 0 loads the change points of the whole web, which the
  // station-by-station rules read later for each span.
  if (!BeginEdit(store, webId, Points::Load, 0, outputMode, output)) return kRangeCancelled;
  int32_t textNumber = 0;
  if (!init_kukandata(textGroup, runMode, textNumber)) return kRangeCancelled;
  return AutokukanScanMain(ruleGroup, textGroup, textNumber);
}

// Deletes the replaceable texts of the group and hands back the group's text number, which the new
// texts take over. The number stays 0 when the group has no text yet, and a web whose text list
// cannot be read counts as having nothing to delete.
bool CProSimEx::init_kukandata(const wchar_t* textGroup, int32_t runMode, int32_t& textNumber) {
  textNumber = 0;
  CObjectManager* store = m_pCommon->GetObjectManager();
  dw::IdList ids;
  if (!store->GetDrawbelttxIdList(m_pCommon->GetCalcWebID(), ids)) return true;
  for (const int32_t id : ids) {
    CDrawbelttx* text = store->GetDrawbelttxObjectOriginal(id);
    if (text == nullptr || text->GetSubAttribute(L"dbtgrname") != textGroup) continue;
    // Read before the mode test, so a text that stays also supplies the number; with several texts
    // the last one read decides.
    textNumber = text->GetSubAttributeInt(L"dbttxnum", 0);
    const int32_t mode = text->GetSubAttributeInt(L"dbtmode", 0);
    // Texts of mode 1 always go, those of mode 0 only when runMode is 0, and other modes stay.
    // create_kukan writes mode 0, so a run with another runMode keeps the texts of earlier runs
    // and adds to them.
    if (mode != 1 && !(mode == 0 && runMode == 0)) continue;
    // The store keeps a deleted record until its outermost transaction ends, so the deleted
    // list may point at it for the rest of the caller's command.
    if (!store->DeleteDrawbelttxObject(id)) return false;
    m_pCommon->AddDelObj(text);
  }
  return true;
}

// Collects the ids of the group's rules in the store's list order, which later decides which
// whole-span rule wins. The type of the last matching rule is applied to the entire group. Without
// a store or a rule list the output arguments are left as the caller set them.
int32_t CProSimCommon::get_Autokukanlist(const wchar_t* ruleGroup, int32_t& ruleType, dw::IdList& ruleIds) {
  dw::IdList all;
  if (m_pStore == nullptr || !m_pStore->GetRetainautoIdList(m_nWebId, all)) return 0;
  ruleType = 0;
  ruleIds.clear();
  for (const int32_t id : all) {
    const CRetainauto* rule = m_pStore->GetRetainautoObjectOriginal(id);
    if (rule == nullptr || rule->GetSubAttribute(L"ragrname") != ruleGroup) continue;
    ruleIds.push_back(id);
    ruleType = rule->GetSubAttributeInt(L"ramode", 0);
  }
  return static_cast<int32_t>(ruleIds.size());
}

// Visits the spans route by route, binding the one span object m_span to each in turn. The first
// failure ends the scan, and the texts created so far stay in the store.
int32_t CProSimEx::AutokukanScanMain(const wchar_t* ruleGroup, const wchar_t* textGroup, int32_t textNumber) {
  CObjectManager* store = m_pCommon->GetObjectManager();
  const int32_t webId = m_pCommon->GetCalcWebID();
  dw::IdList spans;
  if (!store->GetSpanFromWeb(webId, spans)) return kRangeFailed;
  InitProgress(static_cast<int32_t>(spans.size()));
  dw::IdList routes;
  dw::IdList order;
  if (!store->GetRouteIdList(webId, routes) || !store->SortRouteBranchUpper(routes, order)) return kRangeFailed;
  int32_t ruleType = 0;
  dw::IdList rules;
  // A group without rules is a normal end, not a failure; the old texts have already been deleted
  // by then.
  if (m_pCommon->get_Autokukanlist(ruleGroup, ruleType, rules) == 0) return kRangeDone;
  for (const int32_t routeId : order) {
    dw::IdList routeSpans;
    if (!store->GetSortSpanInRoute(routeId, routeSpans, false)) return kRangeFailed;
    for (const int32_t spanId : routeSpans) {
      // Asked before the span is touched, so a cancel falls between spans and never leaves one
      // half done.
      if (!StepProgress()) return kRangeCancelled;
      // Must come before set_kukandat, which reads the section, levels and length of the span
      // bound here.
      if (!m_span.SpanCaleInit(m_pCommon.get(), spanId)) return kRangeFailed;
      if (!m_span.set_kukandat(textGroup, ruleType, textNumber, rules)) return kRangeFailed;
    }
  }
  return kRangeDone;
}

std::wstring CSpanCaleEx::GetSectionKey() const {
  return m_pSectionRecord ? m_pSectionRecord->GetSubAttribute(L"sekeyword") : std::wstring();
}

// Types 1 and 11 follow depth or cover along the span and may give several texts. The other types
// test one figure, or the section keyword for type 21, and give at most one text over the full
// length. A span without a usable section fails, which ends the whole scan.
bool CSpanCaleEx::set_kukandat(const wchar_t* textGroup, int32_t ruleType, int32_t textNumber,
                               const dw::IdList& rules) {
  CObjectManager* store = m_pCommon->GetObjectManager();
  if (m_pSectionRecord == nullptr || !IsSectionSet() || rules.empty()) return false;
  const CRetainauto* first = store->GetRetainautoObjectOriginal(rules.front());
  // The ground selector of the first rule holds for the whole group; the selectors of later rules
  // are not read.
  const int32_t base = first ? first->GetSubAttributeInt(L"rabasenum", 0) : 0;
  if (ruleType == 1) return set_kukandatTome(1, textGroup, textNumber, ruleType, rules);
  if (ruleType == 11) return set_kukandatTome(2, textGroup, textNumber, ruleType, rules);

  double value = 0.0;
  // Type 2 takes the average depth and type 3 the largest; 12 and 13 do the same for cover.
  if (ruleType == 2 || ruleType == 3) {
    // A non-zero selector asks the depth against the planned ground.
    if (!GetAveMaxDepth(ruleType == 2 ? 0 : 1, 0, true, base == 0 ? 1 : 0, &value, 0)) return false;
  } else if (ruleType == 12 || ruleType == 13) {
    if (!GetAveMaxCover(ruleType == 12 ? 0 : 1, 0, true, base == 0 ? 0 : 1, &value, 0)) return false;
  }
  const std::wstring sectionKey = ruleType == 21 ? GetSectionKey() : std::wstring();
  for (const int32_t id : rules) {
    const CRetainauto* rule = store->GetRetainautoObjectOriginal(id);
    if (rule == nullptr) continue;
    const bool matches =
        ruleType == 21
            ? rule->GetSubAttribute(L"rabasetx") == sectionKey
            : PassesLower(value, rule->GetSubAttributeDouble(L"rastrange", 0.0),
                          rule->GetSubAttributeInt(L"rastrangemode", 0)) &&
                  PassesUpper(value, rule->GetSubAttributeDouble(L"raendrange", 0.0),
                              rule->GetSubAttributeInt(L"raendrangemode", 0));
    // The first matching rule ends the search. With a value of 2.5 and rules for 1 to 3 and 2 to
    // 4, only the first one's text is created. When none matches, the span gets no text and the
    // call still succeeds.
    if (matches) return create_kukan(textGroup, textNumber, 0.0, GetSpanLen(), rule->GetSubAttribute(L"ratext").c_str());
  }
  return true;
}

// Builds stations at the span start, its change points and its end, then treats the value as
// linear between neighbours. Each rule is walked over all stations on its own, so overlapping
// rules give overlapping texts, unlike the whole-span types.
bool CSpanCaleEx::set_kukandatTome(int32_t kind, const wchar_t* textGroup, int32_t textNumber, int32_t /*ruleType*/,
                                   const dw::IdList& rules) {
  CObjectManager* store = m_pCommon->GetObjectManager();
  const CRetainauto* first = rules.empty() ? nullptr : store->GetRetainautoObjectOriginal(rules.front());
  const int32_t base = first ? first->GetSubAttributeInt(L"rabasenum", 0) : 0;
  const double under = getSectUnder(true);
  const double sect = getSectDepth(true);
  const bool depth = kind == 1;
  // Station values are rounded with the web's depth or cover settings before any comparison, so
  // the crossings are interpolated between rounded values.
  const auto round = [&](double v) {
    return depth ? m_pCommon->FRoundCol(v, L"cfpdepthfig", L"cfpdepthmode")
                 : m_pCommon->FRoundCol(v, L"cfcoverfig", L"cfcovermode");
  };
  // The value at ground level `ground` over invert `invert`.
  const auto at = [&](double ground, double invert) {
    // With ground 10.0 and invert 8.0, an `under` of 0.3 gives a depth of 2.3, and a `sect` of 0.5
    // gives a cover of 1.5.
    return round(depth ? ground - (invert - under) : ground - invert - sect);
  };

  struct Station {
    double distance;
    double value;
  };
  std::vector<Station> stations;
  const double length = GetSpanLen();
  if (depth) {
    stations.push_back({0.0, at(base == 0 ? GetNewgl() : GetOldgl(), GetUpperCentInv())});
  } else if (base != 0) {
    stations.push_back({0.0, at(GetOldgl(), GetUpperCentInv())});
  } else {
    stations.push_back({0.0, round(GetUpCentCover())});
  }
  dw::RecordPtrList<CGlChange> points;
  // The selector also picks the ground whose change points are read, so they match the ground used
  // at both ends. The walk below relies on these points coming in order along the span.
  m_pCommon->GetGlchangeSpan(m_nSpanId, base, points);
  for (const CGlChange* point : points) {
    const double g = point->GetSubAttributeDouble(L"gldist", 0.0);
    double invert = 0.0;
    if (!SpanHeightAt(g, &invert)) return false;
    stations.push_back({g, at(point->GetSubAttributeDouble(L"glelev", 0.0), invert)});
  }
  if (depth) {
    stations.push_back({length, at(base == 0 ? getSpanLowEndNewGl() : getSpanLowEndOldGl(), GetLowCentInv())});
  } else if (base != 0) {
    stations.push_back({length, at(getSpanLowEndOldGl(), GetLowCentInv())});
  } else {
    stations.push_back({length, round(GetLowCentCover())});
  }

  for (const int32_t id : rules) {
    const CRetainauto* rule = store->GetRetainautoObjectOriginal(id);
    if (rule == nullptr) continue;
    const double a = rule->GetSubAttributeDouble(L"rastrange", 0.0);
    const double b = rule->GetSubAttributeDouble(L"raendrange", 0.0);
    const std::wstring text = rule->GetSubAttribute(L"ratext");
    // `open` and `start` carry an unfinished text from one stretch to the next, so a range that
    // continues over a change point gives one text.
    bool open = false;
    double start = 0.0;
    for (size_t i = 0; i + 1 < stations.size(); ++i) {
      const double K = stations[i].distance, J = stations[i].value;
      const double F = stations[i + 1].distance, N = stations[i + 1].value;
      const bool last = i + 2 == stations.size();
      double pa = 0.0, pb = 0.0;
      const bool hasA = get_valpos(F - K, J, N, a, pa);
      const bool hasB = get_valpos(F - K, J, N, b, pb);
      // A bound the stretch does not reach has position 0, so the larger one is the crossing. From
      // K = 10 to F = 20 with values 1 to 3 and a range of 2 to 5, `a` lies at 5 and `b` gives 0,
      // so `far` is 15.
      const double far = K + std::max(pa, pb);
      const auto make = [&](double from, double to) {
        return create_kukan(textGroup, textNumber, from, to, text.c_str());
      };
      switch (Is_range(J, N, a, b)) {
        // The stretch is outside the range: a text still open ends where the stretch begins.
        case 0:
          if (open && !make(start, K)) return false;
          open = false;
          break;
        // The value leaves the range within the stretch, so the text ends at the crossing.
        case 1:
          if (!make(open ? start : K, far)) return false;
          open = false;
          break;
        // The value enters the range here. The text begins at the crossing and stays open for the
        // next stretch; on the last stretch nothing follows to close it, so it is created at once.
        case 2:
          if (open && !make(start, K)) return false;
          start = far;
          open = true;
          if (last) {
            if (!make(start, F)) return false;
            open = false;
          }
          break;
        // The value passes right through the range, so both crossings are needed. Values 1 to 5
        // over 8 m with a range of 2 to 3 give a text from K + 2 to K + 4.
        case 3:
          if (!hasA || !hasB) return false;
          if (!make(open ? start : K + std::min(pa, pb), far)) return false;
          open = false;
          break;
        // The whole stretch is in range: nothing is created until the value leaves the range or
        // the span ends.
        case 4:
          if (!open) {
            start = K;
            open = true;
          }
          if (last) {
            if (!make(start, F)) return false;
            open = false;
          }
          break;
        default:
          return false;
      }
    }
  }
  return true;
}

// Stores one text for the bound span and lists it among the run's new objects. Distances are
// measured from the span start.
bool CSpanCaleEx::create_kukan(const wchar_t* textGroup, int32_t textNumber, double start, double end,
                               const wchar_t* text) {
  const double from = CProSimCommon::FRoundCol(start, 4, 0);
  const double to = CProSimCommon::FRoundCol(end, 4, 0);
  // Both ends have gone through the same rounding, so a piece that shrinks to nothing compares
  // equal; it is skipped as a success so that the scan goes on.
  if (from == to) return true;
  CObjectManager* store = m_pCommon->GetObjectManager();
  const dw::KeyValueArray attributes{
      CKeyValue(L"dbtspanid", dw::FormatW(L"%d", m_nSpanId)),
      CKeyValue(L"dbtgrname", textGroup),
      CKeyValue(L"dbttxnum", dw::FormatW(L"%d", textNumber)),
      CKeyValue(L"dbtstdist", dw::FormatW(L"%.*f", 13, from)),
      CKeyValue(L"dbtenddist", dw::FormatW(L"%.*f", 13, to)),
      CKeyValue(L"dbtmode", L"0"),
      CKeyValue(L"dbttext", text),
      CKeyValue(L"dbttype", L"0"),
      CKeyValue(L"dbtdist", L"0.0"),
  };
  int32_t id = 0;
  if (!store->CreateDrawbelttx(m_nWebId, attributes, &id)) return false;
  m_pCommon->AddNewObj(store->GetDrawbelttxObjectOriginal(id));
  return true;
}

// Finds how far into a stretch the value x is reached when the value runs linearly from J to N.
// Both end values count as reached; outside them the answer is false with position 0.
bool CSpanCaleEx::get_valpos(double length, double J, double N, double x, double& position) {
  if (x < std::min(J, N) || x > std::max(J, N)) {
    position = 0.0;
    return false;
  }
  // Avoids dividing by zero: on a flat or zero-length stretch the value is met from the start.
  if (length == 0.0 || J == N) {
    position = 0.0;
    return true;
  }
  // Over 10 m from 1 to 4, x = 2 is reached at 3.33333, which the next step turns into 3.3333.
  const double v = (x - J) / ((N - J) / length);
  // Rounds to steps of 0.0001; adding slightly more than half a step lets a half that is stored a
  // little low still round up.
  position = std::floor((v + 0.5001 * 0.0001) / 0.0001) * 0.0001;
  return true;
}

// Classifies a stretch against a range whose bounds may come in either order: 0 outside, 1
// leaving, 2 entering, 3 passing through, 4 inside, -1 undecided. For a range of 2 to 5, values 3
// to 1 give 1, 1 to 3 give 2, 1 to 6 give 3 and 3 to 4 give 4.
int32_t CSpanCaleEx::Is_range(double J, double N, double a, double b) {
  const double lo = std::min(J, N), hi = std::max(J, N);
  const double rlo = std::min(a, b), rhi = std::max(a, b);
  const auto strictlyInside = [&](double v) { return v > lo && v < hi; };
  // Tested first so that merely touching a bound counts as outside: values 1 to 2, or a flat 2,
  // against a range of 2 to 5 give 0 and make no text.
  if (hi <= rlo || lo >= rhi) return 0;
  if (lo >= rlo && hi <= rhi) return 4;
  if (lo < rlo && hi > rhi) return 3;
  if (J >= rlo && J <= rhi) return strictlyInside(b) || strictlyInside(a) ? 1 : -1;
  if (N >= rlo && N <= rhi) return strictlyInside(b) || strictlyInside(a) ? 2 : -1;
  return -1;
}
