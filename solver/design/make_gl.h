#pragma once
// CMakeGl: fills in the ground levels at the upper ends of spans ("newgl" planned, "oldgl"
// existing) by straight-line interpolation between control points along a stretch of spans.
// The main program creates one for one command, runs one of the two entries and destroys it.
//
// Control points of a stretch S1 ... Sn (flow order; x_k the distance of Sk's upper end from the
// stretch's start, T the stretch's length):
//   - a span of the stretch whose ground is fixed by the user ("newglfixflg" / "oldglfixflg"),
//     at its upper end with its own level;
//   - a ground-level change point given by height ("glhilevel" not 0), at its stretch distance
//     with the level "glinhi": planned ground for "gltype" 0 and 2, existing for 1 and 2.
// S1 keeps its levels. For each later span and ground, the nearest control point behind
// (at least S(k-1)'s upper end with its just-determined level) and ahead (at least the stretch's
// end with the end level) give b, Gb and a, Ga, and the level is Gb + (Ga - Gb) * b / (a + b),
// rounded by the web's "cfdhfig"/"cfdhmode" (column rounding). A span fixed for that ground, a
// ground the target leaves out, and b = 0 (a span behind of no length) keep their levels.
//
// Target (last argument of both entries): 0 planned ground only, 1 existing ground only, 2 both.
//
// Stretch distances of the change points are working values of the run: the stored "gldist"
// (the distance within the point's span, kept by the span state) is never written here. An
// input distance measured from the downstream end ("gldistdir" 1) counts back from the end of
// its span (or of its route when the point is placed along the route). A point whose span
// number names no span of the stretch has no place and is no control point.
//
// Change points given by cover ("glhilevel" 0) are no control points; each one the target does
// not exclude (target 0 skips type 1, target 1 skips type 0) is reported: as a warning through
// the error sink when one is set; otherwise, in application mode (callApp not 0), collected and
// followed by one message box; otherwise as a line of the message pane after a beep.
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>

#include "keeper/store/store_types.h"

class CObjectManager;
class CErrOut;

class CMakeGl {
 public:
  CMakeGl() = default;
  // Clears the sink and closes the log when it is open (close errors are not raised).
  virtual ~CMakeGl();
  CMakeGl(const CMakeGl&) = delete;
  CMakeGl& operator=(const CMakeGl&) = delete;

  // The log of AutoMakeupGlNode; empty: no log.
  void SetLogFileName(std::wstring name) { m_logFileName = std::move(name); }
  // Application mode: decides where the cover reports go and, when 1, rounds the logged values.
  void SetCallApp(int32_t callApp) { m_callApp = callApp; }
  // The sink of the cover reports (not owned); null: none.
  void SetErrOut(CErrOut* errOut) { m_errOut = errOut; }
  // Rounding mode of the logged existing-ground values. Without this call the mode is the web's
  // "cfdhmode", as for the planned ground; the digits are always the web's "cfdhfig".
  void set_oldmode(int32_t mode) {
    m_oldmode = mode;
    m_oldmodeSet = true;
  }

  // Each route of the list, in order, from its top to its bottom; the end levels are those of
  // the first span of the route it flows into (connect id), or of its bottom node ("ndnewgl",
  // "ndoldgl"). 1 when every route has been handled (also for an empty list), 0 at the first
  // route whose spans (none, or a broken chain), calculation figures or end levels cannot be
  // had; routes handled before stay changed.
  int32_t AutoMakeupGl(CObjectManager* store, dw::IdList& routeIds, int32_t target);

  // The chain of spans from the first span down to the last span, across the routes between
  // them; the end levels are those of the span below the last one, or of its lower node. With a
  // log file name, every span after the first gets a log line (code page 932, CR LF):
  //   "<routenum>(<spno>): [Plan] <before> -> <after> [Present situation] <before> -> <after>"
  // (the parts of the grounds the target includes). 1 on success; 0 when the log cannot be
  // opened (reported in an error box), or the spans, routes, calculation figures or end levels
  // cannot be had, or the last span does not lie at or below the first one; 0 too when a write
  // to the log failed (reported to the sink, or the message pane without one; the levels are
  // interpolated all the same).
  int32_t AutoMakeupGlNode(CObjectManager* store, int32_t firstSpanId, int32_t lastSpanId, int32_t target);

  int32_t GetCallApp() const { return m_callApp; }
  const std::wstring& GetLogFileName() const { return m_logFileName; }
  bool IsLogOpen() const { return m_logOpen != 0; }
  int32_t GetOldMode() const { return m_oldmode; }
  int32_t GetOldDigits() const { return m_olddigits; }
  int32_t GetNewMode() const { return m_newmode; }
  int32_t GetNewDigits() const { return m_newdigits; }

 private:
  struct Stretch;
  struct Controls;

  // Takes the log digits and modes from the web's first calculation-figure record; false when
  // the web has none.
  bool ReadFigures(CObjectManager* store, int32_t webId, int32_t& digits, int32_t& mode);
  // One change point given by cover: reported as the class comment says.
  void ReportCoverPoint(const std::wstring& routeNum, const std::wstring& spanNum, std::wstring& collected);
  // After the points of a walk: the message box of the collected reports (application mode).
  bool ShowCollected(const std::wstring& collected);
  // Interpolates along the stretch; logs each span after the first when the log is open.
  void Interpolate(CObjectManager* store, const Stretch& stretch, const Controls& controls, double endNew,
                   double endOld, int32_t target, int32_t digits, int32_t mode);
  // Writes the text to the log in code page 932 (nothing without an open log); a failed write is
  // remembered for the end of the run.
  void WriteLog(const std::wstring& text);

  CErrOut* m_errOut = nullptr;
  int32_t m_callApp = 0;
  std::wstring m_logFileName;
  int32_t m_logOpen = 0;
  std::FILE* m_logFile = nullptr;
  bool m_logWriteFailed = false;
  int32_t m_oldmode = 0;
  int32_t m_olddigits = 0;
  int32_t m_newmode = 0;
  int32_t m_newdigits = 0;
  bool m_oldmodeSet = false;
};
