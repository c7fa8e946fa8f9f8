#pragma once
// CNodeGrid: the grid of the manhole data view, one row per span of the view's web (routes by
// order, each route's spans in flow order), each row showing the span's upstream manhole and
// the span's ground levels. The row heading's param is the stored node record, column 0's the
// stored span record; neither belongs to the grid. Typed values go through wrappers into the
// store at once, the ground levels through the document's setters. The grid never creates or
// deletes spans: they reach it as hints (OnObjectHint), and the view closes when its last
// row goes.
//
// "Number of inflow pipes" comes from an index of the web's spans by lower node, built at
// setup and kept by the hints, so that showing a row costs no walk over all spans. The hints
// find their rows through an index by span and manhole record, rebuilt when rows were
// inserted, deleted or sorted, so that a storm of changed hints costs no walk per hint.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/grids/zun_grid.h"
#include "app/shell/model/grid_column_setting.h"
#include "entities/network/hx_node.h"
#include "entities/network/hx_span.h"

class CNode;
class CSpan;
class CHxSpan;
class CHxObject;

namespace dw::doc {
class CHxDoc;
}

namespace dw {

// What the node grid needs of its view beyond the grid host: closing, the message to the main
// frame that relabels a node in the project explorer, and the current manhole.
class INodeGridView {
 public:
  virtual ~INodeGridView() = default;
  // The last row went: the view's frame closes (WM_CLOSE posted).
  virtual void CloseFrame() = 0;
  // The node's label changed (code or number).
  virtual void NotifyNodeRelabel(const CNode& /*node*/) {}
  // The manhole last selected in the project explorer; 0 for none.
  virtual int32_t GetCurrentManholeId() const { return 0; }
};

class CNodeGrid : public CZunGridX {
 public:
  static constexpr int kColumnSettingId = 2606;
  static constexpr int kSelectManholeCode = 32876;
  static constexpr int kReductionCommand = 33234;

  CNodeGrid(doc::CHxDoc& document, int32_t webId);
  ~CNodeGrid() override;
  void SetView(INodeGridView* view) { m_view = view; }
  // The visible columns of setting 2606 in the person's order; all 13 when never set.
  void SetVisibleColumns(const std::vector<shell::_COLATTRIBUTE>& columns);
  // The full table of the setting, for the column-setting map's defaults.
  static std::vector<shell::_COLATTRIBUTE> FullColumnTable();

  // Column of a heading id; -1 while hidden.
  int FindColumn(int headingId) const;
  CNode* GetRowNode(long row) const { return reinterpret_cast<CNode*>(GetCellParam(-1, row)); }
  CSpan* GetRowSpan(long row) const { return reinterpret_cast<CSpan*>(GetCellParam(0, row)); }
  // The inflow count of the node as shown.
  int32_t CountInflowPipes(int32_t nodeId) const;

  // The row of a span; the first row of a manhole (-1 for none), through the row index.
  long FindRowOfSpan(const CSpan* span) const;
  long FindRowOfNode(const CNode* node) const;

  // Rows that hints add and remove.
  void InsertSpanRow(const CHxSpan& span);
  void RemoveSpanRow(const CSpan* span, const CNode* node);
  // The view's hint handling after the grid view's own: route (0x2), span (0x4) and node (0x8)
  // hints of objects in the web.
  void OnObjectHint(uint32_t code, const CHxObject* object);

  // Commands.
  void OnSelectManholeCode();
  void OnUpdateSelectManholeCode(HxCmdState* state);
  void EditPipeLengthReductionOfCurrentRow();

  // Grid hooks.
  void OnSetup() override;
  void OnCellChange(int oldcol, int newcol, long oldrow, long newrow) override;
  void OnDClicked(int col, long row, bool processed) override;
  bool GetCellFixFlag(long row, int col) override;
  void SetCellFixFlag(bool fix, long row, int col) override;
  bool SetCellDouble(int col, long row, double value, bool interactive) override;
  bool SetCellText(int col, long row, const std::wstring& text, bool interactive) override;
  bool SetCellListIndex(int col, long row, int index, bool interactive) override;
  bool UpdateCellValue(int col, long row, bool byText) override;
  long GetRowObjectId(long row) override;
  long GetObjectIdOfParam(CUGCell::Param param) override;
  bool SetObjectOrder(long row, CUGCell::Param object, int order) override;
  virtual long GetCurrentRouteId();
  virtual bool GotoRouteRow(long routeId);
  // A hint's record is found through the row index.
  void RefreshObjectRow(const void* record) override;
  // A sort by heading double click moves the rows.
  void OnTH_DClicked(int col, long row, bool processed) override;
  // Refresh (32905) counts the inflow pipes again as well.
  void Refresh() override;
  // A row shown again reads its node and span once, not once per column.
  bool RefreshRow(long row, int kind = 0, bool byText = false, const std::wstring& text = {}, bool go = false) override;

 private:
  struct RowWrappers {
    const CNode* node = nullptr;
    const CSpan* span = nullptr;
    CHxNode nodeWrapper;
    CHxSpan spanWrapper;
  };
  void RebuildInflowIndex();
  // The grid's refusal: the text given (a reason after the column's heading), or "invalid
  // input" without one; a line of the message pane when interactive. Always false.
  bool Refuse(bool interactive, const std::wstring& text = {});
  void IndexSpan(const CSpan& span, bool add);
  void RepaintFixed(int col, long row);
  // The row of a record (param of column 0 or of the row heading): the index is rebuilt when it
  // was dropped or the row count changed, and once more when the row it names holds another
  // record (rows moved by a path that did not drop it).
  long FindIndexedRow(CUGCell::Param record, int col) const;
  void RebuildRowIndex() const;
  void DropRowIndex() { m_rowIndexValid = false; }

  doc::CHxDoc& m_doc;
  int32_t m_webId;
  INodeGridView* m_view = nullptr;
  CHxNode m_default;
  CHxNode m_spare;
  int m_plannedGlCol = -1;
  int m_spanNumberCol = -1;
  std::vector<shell::_COLATTRIBUTE> m_visible;
  // Lower node id -> the number of the web's spans ending there.
  std::map<int32_t, int32_t> m_inflows;
  // Filled while RefreshRow shows a row (nothing is written then).
  std::unique_ptr<RowWrappers> m_rowWrappers;
  // Span record -> its row; manhole record -> its first row.
  mutable std::unordered_map<CUGCell::Param, long> m_spanRows;
  mutable std::unordered_map<CUGCell::Param, long> m_nodeRows;
  mutable bool m_rowIndexValid = false;
  mutable long m_indexedRowCount = -1;
};

}  // namespace dw
