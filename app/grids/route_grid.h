#pragma once
// CRouteGrid: the routes of one web, one row per route in input order: number, destination,
// class, attribute, the first span's ground levels, length, span count, area, extended number
// and comment. Typing route and destination numbers builds the web's tree: a route joins the
// route whose number its destination names, and a route whose destination does not exist yet
// waits ("rtstate" 0, shown in "Grid color ng") until a route of that number is made.
//
// Each row holds the route record in its row heading and the record of the route's first span
// in column 0 (both the store's). The grid's commands (new, delete, connect, flow end) and its
// following of the document's hints are here too; the route view routes them.
#include <cstdint>
#include <string>
#include <vector>

#include "app/grids/net_grid.h"
#include "app/shell/model/grid_column_setting.h"
#include "entities/network/hx_route.h"

class CRoute;
class CSpan;
class CAreaSet;

namespace dw {

class CRouteGrid : public CNetGrid {
 public:
  CRouteGrid();

  // The user's column settings of 2610 and 2611 (null: the default tables).
  void SetColumnSettings(const shell::CGridColumnSetting* route, const shell::CGridColumnSetting* areaBySpan) {
    m_settingRoute = route;
    m_settingAreaBySpan = areaBySpan;
  }
  // 2611 when the web distributes areas per span, else 2610 (known after setup).
  int32_t GetViewId() const { return m_viewId; }
  CRoute* RouteOfRow(long row) const;
  CSpan* FirstSpanOfRow(long row) const;

  void OnSetup() override;
  bool UpdateCellValue(int col, long row, bool) override;
  bool SetCellInt(int col, long row, long value, bool report) override;
  bool SetCellDouble(int col, long row, double value, bool report) override;
  // Lengths, areas and counts of houses cannot be negative.
  double LeastValueOfColumn(int col) override;
  bool SetCellText(int col, long row, const std::wstring& text, bool report) override;
  bool SetCellListIndex(int col, long row, int index, bool report) override;
  bool GetCellFixFlag(long row, int col) override;
  void SetCellFixFlag(bool fixed, long row, int col) override;
  long GetRowObjectId(long row) override;
  int GetRowOrder(long row) override;
  bool SetRowOrder(long row, int order) override;
  bool SetObjectOrder(long row, CUGCell::Param object, int order) override;
  long GetObjectIdOfParam(CUGCell::Param param) override;
  long GetCurrentObjectId() override;
  bool SelectRowByObjectId(long id) override;
  void* CreateRowObject(int col, long row, bool insert) override;
  void OnRowCreated(int col, long row, void* object, int) override;
  void OnKeyDown(int* vcKey, bool processed) override;
  void OnCharDown(wchar_t* vcKey, bool processed) override;

  // Linking by numbers.
  bool ChangeRouteNumber(long row, CRoute* route, const std::wstring& number, bool report);
  bool ChangeConnectNumber(long row, CRoute* route, const std::wstring& number, bool report);
  void ConnectWaitingRoutes(long row, int32_t routeId, const std::wstring& number);
  void ShiftFloworders(long exceptRow, int32_t destinationId, int32_t fromOrder, bool increase);

  // Commands. Delete Row asks, for a route with upstream routes, whether those go too (Yes),
  // are connected to the flow end (No), or nothing is deleted (Cancel).
  void DeleteSelectedRoutes();
  void OnUpdateConnectRoute(HxCmdState* state);
  void OnConnectRoute();
  void OnMakeRouteLast();
  void OnInterpolateGroundLevel();
  void OnUpdateInterpolateGroundLevel(HxCmdState* state);
  // Delete Row asks about upstream routes, Paste of whole rows copies routes; the route
  // commands; then the grid base's. The route grid has no span commands.
  bool RouteCommand(int commandId, HxCmdState* state) override;
  // Whole rows highlighted (full mode): copies of the clipboard's routes, each alone, into the
  // current row's destination; otherwise the text paste.
  void PasteRoutes();
  // Cut is off without routes or with whole rows; Paste, besides the base's rule, is off while
  // the clipboard names the current route's destination or a route upstream of it in this web.
  void OnUpdateEditCut(HxCmdState* state) override;
  void OnUpdateEditPaste(HxCmdState* state) override;
  // A new current row tells the web frame (0x100000) and the panes (0x100002) its route.
  void OnRowChange(long oldrow, long newrow) override;
  // Refresh: orders 1..n and every route row shown again from the store.
  void Refresh() override;
  // The popup menu opens only while the web has a route.
  int OnMenuStart(int col, long row, int section) override;

  // The view's following of the document's hints (the route view's update).
  void ApplyHint(uint32_t code, const CHxObject* object);
  void InsertRouteRow(const CHxRoute& route);
  void RefreshRouteFromSpan(const CSpan* span, bool exclude);
  void RefreshRouteArea(const CAreaSet* set, bool exclude);
  bool IsFollowingDestination() const { return m_followDestination; }

 private:
  bool ShowRow(long row);
  int FirstSpanColumn() const;
  void ShowSpanCells(long row, const CRoute* route, const std::vector<int32_t>& spanIds);
  void ShowConnectCell(long row, const CRoute* route);
  std::vector<int32_t> SpanIdsOf(const CRoute* route) const;
  int32_t FlowEndCount() const;
  bool Refuse(uint32_t id, const std::wstring& heading, bool report, const wchar_t* argument = nullptr);
  std::wstring FlowEndName() const;
  void SendFrame(const CPipeObject* record, uint32_t code, int64_t wParam = 0, const std::wstring& text = {});

  const shell::CGridColumnSetting* m_settingRoute = nullptr;
  const shell::CGridColumnSetting* m_settingAreaBySpan = nullptr;
  int32_t m_viewId = 2610;
  int32_t m_disposalType = 0;
  bool m_areaBySpan = false;
  bool m_notifyRowChange = true;
  bool m_followDestination = true;
  CHxRoute m_defaultRoute;
  CRoute* m_connectRoute = nullptr;
};

}  // namespace dw
