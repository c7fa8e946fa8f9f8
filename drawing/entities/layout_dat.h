#pragma once
// CProfileLayoutDat: one page-layout row of a longitudinal section in memory: which page it goes
// on and in which order, from which span of which route to which span of which route, the
// drawing direction, the lower or upper row of the sheet, start position, length and datum-line
// height. Rows are filled from profile-layout records (SetLayout) and resolved to web, routes
// and span numbers through the store (SetWebRouteData). The drawing page, its drawers and the
// layout grids read them; the array that holds rows owns them.
//
// Every failure is a false result without a message; fields set before the failing step keep
// their new values (a row whose end span can't be found already carries the start route, the
// web and the start span number). Callers that need a consistent row discard it on false.
#include <cstdint>
#include <string>
#include <unordered_map>

#include "base/app/runtime_class.h"

class CObjectManager;
class CProfilelayout;
class CRoute;

// The span numbers of routes: each route's spans listed once in their order from upstream, then
// every span's 1-based position and the route's span count looked up. Rows resolved one after
// another over an unchanged store (a layout run, a group's rows loaded) share one, so that each
// row costs a lookup instead of a listing of its routes. It holds what it listed: a change of the
// store's spans needs a new one.
class CRouteSpanNumbers {
 public:
  explicit CRouteSpanNumbers(const CObjectManager& store) : m_store(store) {}
  // The span's position in the route (0 when it is not a span of the route) and the route's span
  // count; false when the route's spans cannot be listed.
  bool Find(uint32_t routeId, uint32_t spanId, int32_t& number, int32_t& count);

 private:
  struct Route {
    bool listed = false;
    int32_t count = 0;
    std::unordered_map<uint32_t, int32_t> numbers;
  };
  const CObjectManager& m_store;
  std::unordered_map<uint32_t, Route> m_routes;
};

class CProfileLayoutDat : public dw::CObject {
  DW_DECLARE_DYNCREATE(CProfileLayoutDat)

 public:
  enum LAYOUTDIR : int32_t { LAYOUTDIR_DOWNSTREAM = 0, LAYOUTDIR_UPSTREAM = 1 };
  enum COLUMNSETTING : int32_t { COLUMNSETTING_LOWER = 0, COLUMNSETTING_UPPER = 1 };
  enum EDITMODE : int32_t { EDITMODE_NORMAL = 0 };

  // One end of a row: the span, its route and the span's 1-based position from upstream.
  class CRouteNumSpanNo : public dw::CObject {
   public:
    CRouteNumSpanNo() = default;
    CRouteNumSpanNo(const CRouteNumSpanNo&) = default;
    CRouteNumSpanNo& operator=(const CRouteNumSpanNo&) = default;
    ~CRouteNumSpanNo() override = default;

    // From the span id: the span's route id and route number; the route record, or null when
    // the span id is 0 or the span or its route is not in the store.
    const CRoute* SetRouteData(const CObjectManager* store);

    uint32_t m_routeId = 0;
    std::wstring m_routeNum;
    int32_t m_maxSpanNum = 0;
    uint32_t m_spanId = 0;
    int32_t m_spanNum = 0;
  };

  CProfileLayoutDat() = default;
  CProfileLayoutDat(const CProfileLayoutDat& other) : dw::CObject() { Copy(other); }
  CProfileLayoutDat& operator=(const CProfileLayoutDat& other) { return Copy(other); }
  ~CProfileLayoutDat() override = default;
  CProfileLayoutDat& Copy(const CProfileLayoutDat& other);

  // Fills the row from the record ("order", "ploutpage", the two span ids, "ploutdir" and
  // "ploutsteps" with values outside 0 and 1 taken as 0, the lengths and positions,
  // "ploutdlhi", "ploutdlfix"); with resolve, then SetWebRouteData. False, nothing changed,
  // for a null store or record.
  bool SetLayout(const CObjectManager* store, const CProfilelayout* record, bool resolve);
  // Resolves the start end (its route decides the web), the web's name and both span numbers
  // and counts from the routes' span order.
  bool SetWebRouteData(const CObjectManager* store);
  // The same with the span numbers looked up in numbers (made on the same store).
  bool SetWebRouteData(const CObjectManager* store, CRouteSpanNumbers& numbers);

  uint32_t GetPlRangeID() const { return m_rangeId; }
  void SetPlRangeID(uint32_t id) { m_rangeId = id; }
  int32_t GetOrder() const { return m_order; }
  void SetOrder(int32_t order) { m_order = order; }
  uint32_t GetWebID() const { return m_webId; }
  void SetWebID(uint32_t id) { m_webId = id; }
  const std::wstring& GetWebName() const { return m_webName; }
  void SetWebName(const wchar_t* name) { m_webName = name ? name : L""; }
  int32_t GetPage() const { return m_page; }
  void SetPage(int32_t page) { m_page = page; }

  uint32_t GetStRouteID() const { return m_start.m_routeId; }
  void SetStRouteID(uint32_t id) { m_start.m_routeId = id; }
  const std::wstring& GetStRouteName() const { return m_start.m_routeNum; }
  void SetStRouteName(const wchar_t* name) { m_start.m_routeNum = name ? name : L""; }
  int32_t GetStMaxSpanNum() const { return m_start.m_maxSpanNum; }
  void SetStMaxSpanNum(int32_t count) { m_start.m_maxSpanNum = count; }
  uint32_t GetSTSpanID() const { return m_start.m_spanId; }
  void SetSTSpanID(uint32_t id) { m_start.m_spanId = id; }
  int32_t GetStSpanNum() const { return m_start.m_spanNum; }
  void SetStSpanNum(int32_t number) { m_start.m_spanNum = number; }
  uint32_t GetEndRouteID() const { return m_end.m_routeId; }
  void SetEndRouteID(uint32_t id) { m_end.m_routeId = id; }
  const std::wstring& GetEndRouteName() const { return m_end.m_routeNum; }
  void SetEndRouteName(const wchar_t* name) { m_end.m_routeNum = name ? name : L""; }
  int32_t GetEndMaxSpanNum() const { return m_end.m_maxSpanNum; }
  void SetEndMaxSpanNum(int32_t count) { m_end.m_maxSpanNum = count; }
  uint32_t GetEndSpanID() const { return m_end.m_spanId; }
  void SetEndSpanID(uint32_t id) { m_end.m_spanId = id; }
  int32_t GetEndSpanNum() const { return m_end.m_spanNum; }
  void SetEndSpanNum(int32_t number) { m_end.m_spanNum = number; }

  LAYOUTDIR GetDir() const { return m_dir; }
  void SetDir(LAYOUTDIR dir) { m_dir = dir; }
  COLUMNSETTING GetSteps() const { return m_steps; }
  void SetSteps(COLUMNSETTING steps) { m_steps = steps; }
  double GetAddDist() const { return m_addDist; }
  void SetAddDist(double v) { m_addDist = v; }
  double GetStPosition() const { return m_stPosition; }
  void SetStPosition(double v) { m_stPosition = v; }
  double GetLength() const { return m_length; }
  void SetLength(double v) { m_length = v; }
  double GetEndPosition() const { return m_endPosition; }
  void SetEndPosition(double v) { m_endPosition = v; }
  double GetDlhi() const { return m_dlhi; }
  void SetDlhi(double v) { m_dlhi = v; }
  bool IsDlFix() const { return m_dlFix; }
  void SetDlFixFlg(bool fixed) { m_dlFix = fixed; }
  EDITMODE GetEditMode() const { return m_editMode; }
  void SetEditMode(EDITMODE mode) { m_editMode = mode; }
  uint32_t get_workID() const { return m_workId; }
  void set_workID(uint32_t id) { m_workId = id; }

 protected:
  const CRouteNumSpanNo& GetRouteNumSpanNoStart() const { return m_start; }
  void SetRouteNumSpanNoStart(const CRouteNumSpanNo& end) { m_start = end; }
  const CRouteNumSpanNo& GetRouteNumSpanNoEnd() const { return m_end; }
  void SetRouteNumSpanNoEnd(const CRouteNumSpanNo& end) { m_end = end; }

 private:
  uint32_t m_rangeId = 0;
  int32_t m_order = 0;
  uint32_t m_webId = 0;
  std::wstring m_webName;
  int32_t m_page = 0;
  CRouteNumSpanNo m_start;
  CRouteNumSpanNo m_end;
  LAYOUTDIR m_dir = LAYOUTDIR_DOWNSTREAM;
  COLUMNSETTING m_steps = COLUMNSETTING_LOWER;
  double m_addDist = 0;
  double m_stPosition = 0;
  double m_length = 0;
  double m_endPosition = 0;
  double m_dlhi = 0;
  bool m_dlFix = false;
  EDITMODE m_editMode = EDITMODE_NORMAL;
  uint32_t m_workId = 0;
};
