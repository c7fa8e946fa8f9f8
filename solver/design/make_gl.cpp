// Ground levels at the upper ends of spans, interpolated between the user's fixed levels and the
// ground-level change points given by height.
#include "solver/design/make_gl.h"

#include <cstring>
#include <optional>
#include <unordered_set>
#include <vector>

#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "base/text/ansi.h"
#include "base/text/format.h"
#include "keeper/store/object_manager.h"
#include "platform/files/whole_file.h"
#include "solver/design/design_messages.h"
#include "solver/design/profile_sim.h"
#include "solver/solver_module.h"
#include "solver/span/err_out.h"

using namespace dw::solver;

namespace {

// Starts each collected line as well as ending each log line, so the collected text begins with a
// line break.
constexpr wchar_t kLineEnd[] = L"\r\n";

// The two grounds: index 0 planned ("newgl"), 1 existing ("oldgl").
constexpr const wchar_t* kLevelKey[2] = {L"newgl", L"oldgl"};
// A nonzero flag makes a span's level a fixed point for its neighbours and keeps Interpolate from
// overwriting it.
constexpr const wchar_t* kFixKey[2] = {L"newglfixflg", L"oldglfixflg"};

// Target 0 is the planned ground, 1 the existing one, 2 both.
bool TargetIncludes(int32_t target, int32_t ground) {
  return ground == 0 ? (target == 0 || target == 2) : (target == 1 || target == 2);
}

// A change point of a type the target leaves out is not worth a report.
bool TargetExcludesType(int32_t target, int32_t type) {
  // A point of type 2 belongs to both grounds and so is not excluded by either target; target 2
  // excludes no type.
  return (target == 0 && type == 1) || (target == 1 && type == 0);
}

// Position of a span-numbered input distance within its span: from the downstream end when the
// direction is 1.
double WithinSpan(double spanLength, double inDist, bool fromEnd) { return fromEnd ? spanLength - inDist : inDist; }

}  // namespace

// The run of spans that is interpolated as one line. The two vectors run in parallel, and the span
// pointers are borrowed from the store.
struct CMakeGl::Stretch {
  std::vector<CSpan*> spans;   // flow order
  std::vector<double> starts;  // distance of each span's upper end from the stretch's start
  double length = 0.0;

  // The start is recorded before the length grows: spans of 30, 20 and 50 get the starts 0, 30 and
  // 50, and the stretch is 100 long.
  void Add(CSpan* span) {
    spans.push_back(span);
    starts.push_back(length);
    length += span->GetSubAttributeDouble(dw::AttrKey<L"splength">(), 0.0);
  }
};

// The levels between which Interpolate draws its lines, kept apart for each ground. Positions are
// distances from the start of the stretch, in the same measure as Stretch::starts.
struct CMakeGl::Controls {
  // A member type, not a file-local one: Controls belongs to the class, and its fields may not
  // name a type of the file's anonymous namespace.
  struct ControlPoint {
    double position;
    double level;
  };
  // In the order they are met: fixed spans in stretch order, then change points as listed.
  std::vector<ControlPoint> ground[2];

  // Has to run before any AddHeightPoint: of two points at one distance the first met wins, so a
  // fixed span takes precedence over a change point at the same place.
  void AddFixedSpans(const Stretch& stretch) {
    for (size_t k = 0; k < stretch.spans.size(); ++k) {
      for (int32_t g = 0; g < 2; ++g) {
        const CSpan* span = stretch.spans[k];
        if (span->GetSubAttributeInt(kFixKey[g], 0) != 0)
          ground[g].push_back({stretch.starts[k], span->GetSubAttributeDouble(kLevelKey[g], 0.0)});
      }
    }
  }
  // Type 0 sets the planned ground, 1 the existing one, 2 both with the same level.
  void AddHeightPoint(const CGlChange& point, double position) {
    const int32_t type = point.GetSubAttributeInt(dw::AttrKey<L"gltype">(), 0);
    const double level = point.GetSubAttributeDouble(dw::AttrKey<L"glinhi">(), 0.0);
    if (type == 0 || type == 2) ground[0].push_back({position, level});
    if (type == 1 || type == 2) ground[1].push_back({position, level});
  }
};

// The error output is only let go, not deleted, while the log file is closed here.
CMakeGl::~CMakeGl() {
  m_errOut = nullptr;
  if (m_logFile != nullptr) std::fclose(m_logFile);
  m_logFile = nullptr;
}

// Takes the digits and the rounding mode from the first calculation record of the web. On false
// neither the outputs nor the log's settings have changed.
bool CMakeGl::ReadFigures(CObjectManager* store, int32_t webId, int32_t& digits, int32_t& mode) {
  dw::IdList figures;
  if (!store->GetCalcfigIdList(webId, figures) || figures.empty()) return false;
  const CCalcfig* record = store->GetCalcfigObjectOriginal(figures.front());
  if (record == nullptr) return false;
  digits = record->GetSubAttributeInt(dw::AttrKey<L"cfdhfig">(), 0);
  mode = record->GetSubAttributeInt(dw::AttrKey<L"cfdhmode">(), 0);
  // The log shows the levels as they are stored: the same digits and rounding.
  m_newdigits = digits;
  m_newmode = mode;
  m_olddigits = digits;
  // An existing-ground mode that was set beforehand is kept.
  if (!m_oldmodeSet) m_oldmode = mode;
  return true;
}

// Tells the user of a change point that is given by cover and so offers no level to interpolate
// with. An error output takes the message first; without one, a nonzero m_callApp gathers the
// lines in `collected` for a single box later, and otherwise each point is shown at once in the
// message pane.
void CMakeGl::ReportCoverPoint(const std::wstring& routeNum, const std::wstring& spanNum, std::wstring& collected) {
  if (m_errOut != nullptr) {
    const std::wstring text = FormatPositional(LoadSolverString(IDS_SV_ROUTE_PREFIX), {routeNum, spanNum}) +
                              LoadSolverString(IDS_GL_POINTS_BY_COVER);
    m_errOut->MakeMessage(text, 1, nullptr, IDS_GL_POINTS_BY_COVER);
  } else if (m_callApp != 0) {
    collected += kLineEnd + FormatPositional(LoadSolverString(IDS_GL_ROUTE_LINE), {routeNum, spanNum});
  } else {
    dw::IMessageOutput& pane = dw::GetMessageOutput();
    pane.Beep();
    pane.ShowMessage(FormatPositional(LoadSolverString(IDS_SV_ROUTE_PREFIX), {routeNum, spanNum}) +
                     LoadSolverString(IDS_GL_POINTS_BY_COVER));
  }
}

// The box carries just the general message. The result tells the caller that there were lines,
// which AutoMakeupGlNode uses to put the list itself in the log.
bool CMakeGl::ShowCollected(const std::wstring& collected) {
  if (collected.empty()) return false;
  dw::GetUserInterface().MessageBox(LoadSolverString(IDS_GL_POINTS_BY_COVER), L"", dw::MsgButtons::Ok,
                                    dw::MsgIcon::None, dw::MsgResult::Ok);
  return true;
}

// Without an open log this does nothing. A failure is remembered rather than returned, so that the
// interpolation runs on; AutoMakeupGlNode looks at the flag at its end. Flushing after each write
// brings a failure to light there instead of at closing.
void CMakeGl::WriteLog(const std::wstring& text) {
  if (m_logFile == nullptr) return;
  const std::unique_ptr<char[]> bytes = zun_wchar2char(text.c_str());
  const std::size_t size = std::strlen(bytes.get());
  if (std::fwrite(bytes.get(), 1, size, m_logFile) != size || std::fflush(m_logFile) != 0) m_logWriteFailed = true;
}

// Walks down the stretch and sets each span's upper level on the straight line between the nearest
// known level behind and the nearest ahead. Spans with starts 0, 30 and 50 in a stretch of 100,
// falling from 10.0 to 8.0, get 9.4 at 30 and, from there, 9.4 - 1.4 * 20 / 70 = 9.0 at 50.
void CMakeGl::Interpolate(CObjectManager* store, const Stretch& stretch, const Controls& controls, double endNew,
                          double endOld, int32_t target, int32_t digits, int32_t mode) {
  const double endLevel[2] = {endNew, endOld};
  const double total = stretch.length;
  // The first span is skipped: its level is the given start of the line and is not changed.
  for (size_t k = 1; k < stretch.spans.size(); ++k) {
    CSpan* span = stretch.spans[k];
    const CSpan* previous = stretch.spans[k - 1];
    const double x = stretch.starts[k];
    double before[2];
    double after[2];
    for (int32_t g = 0; g < 2; ++g) {
      before[g] = after[g] = span->GetSubAttributeDouble(kLevelKey[g], 0.0);
      // A fixed level, or one of a ground outside the target, stays as stored; before and after
      // are then equal in the log.
      if (!TargetIncludes(target, g) || span->GetSubAttributeInt(kFixKey[g], 0) != 0) continue;
      double behind = x - stretch.starts[k - 1];
      // The previous span's level is the one just written in the last round, so the order of the
      // walk matters.
      double levelBehind = previous->GetSubAttributeDouble(kLevelKey[g], 0.0);
      double ahead = total - x;
      double levelAhead = endLevel[g];
      // Strictly nearer only: of two points at one distance the first met stays.
      for (const Controls::ControlPoint& point : controls.ground[g]) {
        // A point counts only strictly inside the stretch and strictly to one side of x. With x =
        // 50, the previous span at 30, a point at 40 of level 9.5 and an end of 8.0 at 100, behind
        // becomes 10 and the result is 9.5 - 1.5 * 10 / 60 = 9.25.
        if (point.position > 0.0 && point.position < x && x - point.position < behind) {
          behind = x - point.position;
          levelBehind = point.level;
        }
        if (point.position > x && point.position < total && point.position - x < ahead) {
          ahead = point.position - x;
          levelAhead = point.level;
        }
      }
      // A span behind of no length leaves nothing to interpolate over (and a route of no length
      // nothing at all).
      if (behind + ahead == 0.0 || behind == 0.0) continue;
      // If all spans from here on have no length, ahead is 0 and the formula yields levelAhead
      // itself.
      const double level = CProfileSim::FRoundCol(
          levelBehind + (levelAhead - levelBehind) * behind / (ahead + behind), digits, mode);
      span->WriteSubAttributeDouble(kLevelKey[g], level, 13);
      after[g] = level;
    }
    // Everything below serves the log alone.
    if (m_logFile == nullptr) continue;
    const CRoute* route = store->GetRouteObjectOriginal(static_cast<int32_t>(span->GetRouteId()));
    std::wstring line = dw::FormatW(L"%ls(%ls): ", route != nullptr ? route->GetSubAttribute(dw::AttrKey<L"routenum">()).c_str() : L"",
                                    span->GetSubAttribute(dw::AttrKey<L"spno">()).c_str());
    const int32_t logDigits[2] = {m_newdigits, m_olddigits};
    const int32_t logModes[2] = {m_newmode, m_oldmode};
    const uint32_t labels[2] = {IDS_GL_LOG_PLAN, IDS_GL_LOG_PRESENT};
    for (int32_t g = 0; g < 2; ++g) {
      if (!TargetIncludes(target, g)) continue;
      double from = before[g];
      double to = after[g];
      // For this caller the log shows rounded figures; for others it shows the old level as
      // stored, with the six decimals of %f.
      if (m_callApp == 1) {
        from = CProfileSim::FRoundCol(from, logDigits[g], logModes[g]);
        to = CProfileSim::FRoundCol(to, logDigits[g], logModes[g]);
      }
      line += LoadSolverString(labels[g]) + dw::FormatW(L" %f -> %f ", from, to);
    }
    WriteLog(line + kLineEnd);
  }
}

// Treats each route as a stretch of its own. The first failure returns 0, and levels already
// written for earlier routes remain.
int32_t CMakeGl::AutoMakeupGl(CObjectManager* store, dw::IdList& routeIds, int32_t target) {
  for (const int32_t routeId : routeIds) {
    dw::IdList spanIds;
    if (store == nullptr || !store->GetSortSpanInRoute(routeId, spanIds, false)) return 0;
    const CRoute* route = store->GetRouteObjectOriginal(routeId);
    if (route == nullptr) return 0;
    const std::wstring routeNum = route->GetSubAttribute(dw::AttrKey<L"routenum">());
    int32_t digits = 0;
    int32_t mode = 0;
    if (!ReadFigures(store, static_cast<int32_t>(route->GetWebId()), digits, mode)) return 0;
    Stretch stretch;
    for (const int32_t spanId : spanIds) {
      CSpan* span = store->GetSpanObjectOriginal(spanId);
      if (span == nullptr) return 0;
      stretch.Add(span);
    }
    // A route without spans is passed over; the code below needs a last span.
    if (stretch.spans.empty()) continue;

    double endNew = 0.0;
    double endOld = 0.0;
    // The line ends at the ground of the first span of the route this one joins, or else at the
    // node below its last span. Interpolate leaves a route's first span alone, so the order of the
    // routes in the list does not affect this level.
    if (const auto connectId = static_cast<int32_t>(route->GetConnectId()); connectId != 0) {
      dw::IdList lowerSpans;
      if (!store->GetSortSpanInRoute(connectId, lowerSpans, false) || lowerSpans.empty()) return 0;
      const CSpan* top = store->GetSpanObjectOriginal(lowerSpans.front());
      if (top == nullptr) return 0;
      endNew = top->GetSubAttributeDouble(dw::AttrKey<L"newgl">(), 0.0);
      endOld = top->GetSubAttributeDouble(dw::AttrKey<L"oldgl">(), 0.0);
    } else {
      const CNode* bottom = store->GetNodeObjectOriginal(static_cast<int32_t>(stretch.spans.back()->GetLowerNodeId()));
      if (bottom == nullptr) return 0;
      endNew = bottom->GetSubAttributeDouble(dw::AttrKey<L"ndnewgl">(), 0.0);
      endOld = bottom->GetSubAttributeDouble(dw::AttrKey<L"ndoldgl">(), 0.0);
    }

    Controls controls;
    controls.AddFixedSpans(stretch);
    dw::IdList pointIds;
    store->GetGlChangeIdList(routeId, pointIds);  // false: the route has none
    std::wstring collected;
    for (const int32_t pointId : pointIds) {
      const CGlChange* point = store->GetGlChangeObjectOriginal(pointId);
      if (point == nullptr) continue;
      // A point given by cover is reported if its ground is wanted, and takes no part in the
      // interpolation.
      if (point->GetSubAttributeInt(dw::AttrKey<L"glhilevel">(), 0) == 0) {
        if (!TargetExcludesType(target, point->GetSubAttributeInt(dw::AttrKey<L"gltype">(), 0)))
          ReportCoverPoint(routeNum, point->GetSubAttribute(dw::AttrKey<L"glspannum">()), collected);
        continue;
      }
      const int32_t spanNum = point->GetSubAttributeInt(dw::AttrKey<L"glspannum">(), 0);
      const double inDist = point->GetSubAttributeDouble(dw::AttrKey<L"glindist">(), 0.0);
      const bool fromEnd = point->GetSubAttributeInt(dw::AttrKey<L"gldistdir">(), 0) == 1;
      // Span number 0 means the distance is measured along the whole route, from its lower end
      // when fromEnd is set.
      if (spanNum == 0) {
        controls.AddHeightPoint(*point, fromEnd ? stretch.length - inDist : inDist);
      } else if (spanNum >= 1 && static_cast<size_t>(spanNum) <= stretch.spans.size()) {
        const auto k = static_cast<size_t>(spanNum - 1);
        const double length = stretch.spans[k]->GetSubAttributeDouble(dw::AttrKey<L"splength">(), 0.0);
        // With starts 0, 30 and 50, a point on span 2 (length 20), 5 from its downstream end, lies
        // at 30 + 15 = 45.
        controls.AddHeightPoint(*point, stretch.starts[k] + WithinSpan(length, inDist, fromEnd));
      }
    }
    ShowCollected(collected);
    Interpolate(store, stretch, controls, endNew, endOld, target, digits, mode);
  }
  return 1;
}

// Interpolates one stretch that runs from the first to the last span across all routes between
// them. The levels are stored as the interpolation goes, so a 0 for a failed log write comes after
// they have been changed; the other 0 returns come before any change.
int32_t CMakeGl::AutoMakeupGlNode(CObjectManager* store, int32_t firstSpanId, int32_t lastSpanId, int32_t target) {
  if (!m_logFileName.empty()) {
    m_logOpen = 1;
    // The same object may be run again, so a log left open by an earlier run is closed and its
    // failure flag cleared.
    if (m_logFile != nullptr) std::fclose(m_logFile);
    m_logWriteFailed = false;
    // A new file at the log's name, never written through a link standing there.
    m_logFile = dw::platform::files::OpenNewFileAt(dw::PathFromText(m_logFileName));
    if (m_logFile == nullptr) {
      dw::GetUserInterface().MessageBox(FormatPositional(LoadSolverString(IDS_SV_CANNOT_OPEN), {m_logFileName}),
                                        L"", dw::MsgButtons::Ok, dw::MsgIcon::Error, dw::MsgResult::Ok);
      return 0;
    }
  }
  if (store == nullptr) return 0;
  CSpan* first = store->GetSpanObjectOriginal(firstSpanId);
  const CSpan* last = store->GetSpanObjectOriginal(lastSpanId);
  if (first == nullptr || last == nullptr) return 0;
  const auto firstRoute = static_cast<int32_t>(first->GetRouteId());
  const auto lastRoute = static_cast<int32_t>(last->GetRouteId());
  const int32_t webId = store->GetWebIdFromSpan(first);
  dw::IdList routeIds;
  if (!store->GetRouteIdListFromTo(firstRoute, lastRoute, webId, routeIds)) return 0;

  // Each route's part of the stretch: where it starts within the route and along the stretch.
  struct Part {
    int32_t routeId = 0;
    std::vector<CSpan*> spans;   // the part's spans
    std::vector<double> inRoute;  // distance of each one's upper end from the route's start
    // Length of the whole route, including spans outside the stretch, because distances given from
    // the route's lower end are measured against it.
    double routeLength = 0.0;
    // Zero unless the stretch begins partway down this route.
    double offset = 0.0;  // route distance of the part's start
    double start = 0.0;   // stretch distance of the part's start
  };
  std::vector<Part> parts;
  Stretch stretch;
  // Lets a change point be matched by its span's id to the spans of the stretch.
  std::unordered_set<int32_t> stretchIds;
  bool started = false;
  bool ended = false;
  for (const int32_t routeId : routeIds) {
    dw::IdList spanIds;
    if (!store->GetSortSpanInRoute(routeId, spanIds, false)) return 0;
    Part part;
    part.routeId = routeId;
    // Read before this route's spans are added, so it is the total length of the parts above.
    part.start = stretch.length;
    for (const int32_t spanId : spanIds) {
      CSpan* span = store->GetSpanObjectOriginal(spanId);
      if (span == nullptr) return 0;
      const double at = part.routeLength;
      part.routeLength += span->GetSubAttributeDouble(dw::AttrKey<L"splength">(), 0.0);
      // Spans below the last one still add to the route's length, so this test has to follow the
      // addition.
      if (ended) continue;
      if (!started && span == first) {
        started = true;
        part.offset = at;
      }
      if (!started) continue;
      part.spans.push_back(span);
      part.inRoute.push_back(at);
      stretch.Add(span);
      stretchIds.insert(spanId);
      // Set after the span is added, so the last span belongs to the stretch, and the first and
      // last may be the same span.
      if (span == last) ended = true;
    }
    parts.push_back(std::move(part));
  }
  // A last span that is not met lies above the first one or off the chain: no stretch ends there.
  if (!ended) return 0;

  int32_t digits = 0;
  int32_t mode = 0;
  if (!ReadFigures(store, webId, digits, mode)) return 0;
  double endNew = 0.0;
  double endOld = 0.0;
  // The end level comes from the span below the last one, or, if there is none, from the last
  // span's lower node.
  if (int32_t lowerId = 0; store->GetLowerSpan(lastSpanId, lowerId)) {
    const CSpan* lower = store->GetSpanObjectOriginal(lowerId);
    if (lower == nullptr) return 0;
    endNew = lower->GetSubAttributeDouble(dw::AttrKey<L"newgl">(), 0.0);
    endOld = lower->GetSubAttributeDouble(dw::AttrKey<L"oldgl">(), 0.0);
  } else {
    const CNode* node = store->GetNodeObjectOriginal(static_cast<int32_t>(last->GetLowerNodeId()));
    if (node == nullptr) return 0;
    endNew = node->GetSubAttributeDouble(dw::AttrKey<L"ndnewgl">(), 0.0);
    endOld = node->GetSubAttributeDouble(dw::AttrKey<L"ndoldgl">(), 0.0);
  }

  Controls controls;
  controls.AddFixedSpans(stretch);
  std::wstring collected;
  for (const Part& part : parts) {
    const CRoute* route = store->GetRouteObjectOriginal(part.routeId);
    const std::wstring routeNum = route != nullptr ? route->GetSubAttribute(dw::AttrKey<L"routenum">()) : std::wstring();
    // On the end routes only the points on the stretch's own spans (or not yet on any) count.
    const bool endRoute = part.routeId == firstRoute || part.routeId == lastRoute;
    dw::IdList pointIds;
    store->GetGlChangeIdList(part.routeId, pointIds);
    for (const int32_t pointId : pointIds) {
      const CGlChange* point = store->GetGlChangeObjectOriginal(pointId);
      if (point == nullptr) continue;
      const int32_t onSpan = point->GetSubAttributeInt(dw::AttrKey<L"glspanid">(), 0);
      // On routes in between, every listed point is considered, as the stretch covers them whole.
      if (endRoute && onSpan != 0 && stretchIds.count(onSpan) == 0) continue;
      if (point->GetSubAttributeInt(dw::AttrKey<L"glhilevel">(), 0) == 0) {
        if (!TargetExcludesType(target, point->GetSubAttributeInt(dw::AttrKey<L"gltype">(), 0)))
          ReportCoverPoint(routeNum, point->GetSubAttribute(dw::AttrKey<L"glspannum">()), collected);
        continue;
      }
      const int32_t spanNum = point->GetSubAttributeInt(dw::AttrKey<L"glspannum">(), 0);
      const double inDist = point->GetSubAttributeDouble(dw::AttrKey<L"glindist">(), 0.0);
      const bool fromEnd = point->GetSubAttributeInt(dw::AttrKey<L"gldistdir">(), 0) == 1;
      // Stays empty when no span of this part bears the point's number; such a point is left out.
      std::optional<double> inRoute;
      if (spanNum == 0) {
        inRoute = fromEnd ? part.routeLength - inDist : inDist;
      } else {
        for (size_t i = 0; i < part.spans.size() && !inRoute; ++i) {
          // Unlike in AutoMakeupGl, the number is compared with the span's own number, since the
          // part may not start at the route's first span.
          if (part.spans[i]->GetSubAttributeInt(dw::AttrKey<L"spno">(), 0) != spanNum) continue;
          inRoute = part.inRoute[i] +
                    WithinSpan(part.spans[i]->GetSubAttributeDouble(dw::AttrKey<L"splength">(), 0.0), inDist, fromEnd);
        }
      }
      // Turns a route distance into a stretch distance. If the stretch starts 40 down the first
      // route, a point at 55 lies at 0 + 55 - 40 = 15. A point above the start comes out negative,
      // and Interpolate passes it over.
      if (inRoute) controls.AddHeightPoint(*point, part.start + *inRoute - part.offset);
    }
  }
  // The box is shown whether or not a log is open; the list goes into the log ahead of the lines
  // from Interpolate.
  if (ShowCollected(collected) && m_logOpen == 1) WriteLog(collected + kLineEnd);
  Interpolate(store, stretch, controls, endNew, endOld, target, digits, mode);
  // Tested last so that it covers the collected list and each interpolated line.
  if (m_logWriteFailed) {
    const std::wstring text = FormatPositional(LoadSolverString(IDS_SV_LOG_WRITE_FAILED), {m_logFileName});
    if (m_errOut != nullptr) {
      m_errOut->MakeMessage(text, 0, nullptr, IDS_SV_LOG_WRITE_FAILED);
    } else {
      dw::GetMessageOutput().ShowMessage(text);
    }
    return 0;
  }
  return 1;
}
