#pragma once
// CNetGrid: what the route, span and longitudinal-design grids share over the view-grid layer:
// the document and web they show, the hosting view as the sender the document skips, the
// message pane (dw::IMessageOutput) and the panes' notices, questions through the user
// interface, and an index of the rows by their record, so that a hint finds its row without a
// scan of the grid.
#include <cstdint>
#include <string>
#include <unordered_map>

#include "app/document/doc_ports.h"
#include "app/document/hx_doc.h"
#include "app/grids/zun_grid.h"
#include "base/app/user_interface.h"

class CPipeObject;
class CRoute;
class CSpan;

namespace dw {

struct NetGridPorts {
  doc::CHxDoc* doc = nullptr;
  int32_t webId = 0;
  const void* sender = nullptr;       // the hosting view; null: the grid itself
  doc::IDocViews* panes = nullptr;    // the main frame's notices; null: none sent
};

// What the span commands need beyond the document: the split-distance dialog and the
// underground-facility view's break marks.
class INetGridDialogs {
 public:
  virtual ~INetGridDialogs() = default;
  // The distance from the span's upstream end at which to split it; false for Cancel.
  virtual bool AskSplitDistance(double spanLength, double* distance) = 0;
  // The underground-facility view, when open, marks the span's break point again.
  virtual void UpdateFacilityBreakMarks(int32_t /*spanId*/) {}
};

// What the underground-facility view offers the break-point command: its grid shows the break
// mark (or none, by the span's "breakflg") on the rows of the facilities that lie on the span.
class IFacilityBreakMarks {
 public:
  virtual ~IFacilityBreakMarks() = default;
  virtual void UpdateBreakPointMark(const CSpan& span) = 0;
};

class CNetGrid : public CZunGridX {
 public:
  CNetGrid();
  void SetPorts(const NetGridPorts& ports) { m_ports = ports; }
  const NetGridPorts& Ports() const { return m_ports; }
  doc::CHxDoc* Doc() const { return m_ports.doc; }
  const void* Sender() const { return m_ports.sender ? m_ports.sender : this; }

  // The row whose row heading holds the record, -1 when none.
  long RowOfRecord(const CPipeObject* record);
  // The column of a heading id among the visible columns, -1 when hidden.
  int ColumnOfHeading(int headingId) const;
  int HeadingOfColumn(int col) const;
  void RefreshObjectRow(const void* record) override;
  void SetDialogs(INetGridDialogs* dialogs) { m_dialogs = dialogs; }

  // The span commands of the span and design views, whose rows hold spans. Divide Route on a
  // span that is not its route's first; Divide Span on a span longer than 0.0002 m; Connect
  // Span on whole rows of one route's consecutive spans (asking once when one has fixed data).
  // The rows of the spans the document joins are found before it deletes them.
  void OnDivideRoute();
  void OnUpdateDivideRoute(HxCmdState* state);
  void OnDivideSpan();
  void OnUpdateDivideSpan(HxCmdState* state);
  void OnConnectSpan();
  void OnUpdateConnectSpan(HxCmdState* state);
  // The divide and connect commands, then the grid base's.
  bool RouteCommand(int commandId, HxCmdState* state) override;

 protected:
  // A right click on a cell outside the selection makes it the current cell before the popup
  // menu opens: the menu's row commands (Delete Span...) act on the row clicked.
  void MoveCursorForMenu(int col, long row);
  // A line in the message pane (dw::IMessageOutput) with the information beep; the grid keeps
  // it as its last refusal text.
  void ShowLine(const std::wstring& text);
  void ShowLineId(uint32_t id, const wchar_t* argument = nullptr);
  // A refusal's text headed by the column it concerns ("Area [ha]: Input value is invalid.").
  std::wstring ColumnRefusalText(int col, uint32_t id);
  // The one way a network grid refuses an entry: the text kept as the last refusal and, when
  // report is set, a line of the message pane. Always false, for the setter to return.
  bool RefuseEntry(const std::wstring& text, bool report);
  // RefuseEntry with the column's "Input value is invalid." text.
  bool RefuseInvalidEntry(int col, bool report);
  MsgResult Ask(uint32_t textId, uint32_t captionId, const wchar_t* argument, MsgButtons buttons);
  void NotifyPanes(uint32_t flags, const CPipeObject* record, int32_t extra = 0);
  void BroadcastHint(uint32_t code, const CHxObject* object);
  // Makes the column of 3029 "Input order" the order column (the layer takes 2070 itself).
  void TakeInputOrderColumn();
  // The ids of the selected rows' records, once per row, in selection order.
  std::vector<long> SelectedRows();
  CSpan* SpanRowObject(long row) const;
  // A row this grid inserts or deletes itself: the index follows it without a rebuild. Take
  // RowIndexFresh() before the change and pass it on after it (with the inserted row's
  // record set, or with the deleted row's record).
  bool RowIndexFresh() const { return m_rowIndexBuilt && m_indexedGeneration == GetRowGeneration(); }
  void IndexRowInserted(bool wasFresh, long row, const CPipeObject* record);
  void IndexRowDeleted(bool wasFresh, const CPipeObject* record);
  bool DivideAsked(const CRoute* route);
  INetGridDialogs* m_dialogs = nullptr;
  std::vector<CSpan*> m_connectList;

 private:
  void RebuildRowIndex();
  NetGridPorts m_ports;
  std::unordered_map<const CPipeObject*, long> m_rowIndex;
  // The rows' change count when the index was built or last followed a change of this grid's
  // own; while it holds, a record the index does not know is in no row, and a known record is
  // at most m_rowsInserted rows below or m_rowsDeleted rows above its indexed row.
  unsigned long long m_indexedGeneration = 0;
  bool m_rowIndexBuilt = false;
  long m_rowsInserted = 0, m_rowsDeleted = 0;
};

// The grids whose rows hold spans (span and design grids): a row's id and order are its span's,
// the current object is the current span's route, a new row announces its span as selected
// and makes its route the document's current one (once the grid is set up).
class CSpanRowsGrid : public CNetGrid {
 public:
  void OnRowChange(long oldrow, long newrow) override;
  void OnCellChange(int oldcol, int newcol, long oldrow, long newrow) override;
  long GetRowObjectId(long row) override;
  int GetRowOrder(long row) override;
  bool SetRowOrder(long row, int order) override;
  bool SetObjectOrder(long row, CUGCell::Param object, int order) override;
  long GetObjectIdOfParam(CUGCell::Param param) override;
  long GetCurrentObjectId() override;
  bool SelectRowByObjectId(long routeId) override;
  // A sort takes the rows out of the web's order.
  int OnSortEvaluate(const CUGCell* cell1, const CUGCell* cell2, int flags) override;

 protected:
  // The other rows' orders from fromOrder on move by one, around the row inserted or about to
  // be deleted. While the rows stand in the web's order (set-up, inserts and deletes keep it;
  // a sort ends it) those are exactly the rows below it, and the rows above are not read.
  void ShiftLaterOrders(long row, int fromOrder, bool increase);
  bool m_ready = false;
  bool m_rowsInWebOrder = false;
};

// The commands of the network views beyond the Edit menu's.
enum : int {
  kNetCmdInterpolateGl = 32819,
  kNetCmdSelectSection = 32877,
  kNetCmdBreakPoint = 32864,
  kNetCmdMakeRouteLast = 32970,
  kNetCmdDivide = 32993,
  kNetCmdConnect = 32994,
  kNetCmdGetDesignPipe = 33004,
  kNetCmdDivideRoute = 32997,
  kNetCmdConnectRoute = 32998,
  kNetCmdFix2 = 33182,
  kNetCmdBreakPoint2 = 33183,
};

// The state colours by code, as the grid base names them.
inline constexpr int kNetNgState = 0x100000;  // a code none of the special ones: "Grid color ng"

}  // namespace dw
