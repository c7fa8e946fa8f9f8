// The spans meeting one manhole in the end-point manhole and pipe-length reduction dialogs.
#include "app/grids/node_end_grid.h"

#include "app/document/doc_network.h"
#include "app/grids/data_grid_strings.h"
#include "base/app/user_interface.h"
#include "entities/network/hx_route.h"

namespace dw {

namespace {

// A unit of 0 is given for columns without one. The two flags become 0 or 1, and fixKind 1 is what
// makes a column answer to the fix command.
_COLATTRIBUTE EndColumn(int heading, int unit, int dataType, int decimals, bool readOnly, bool fixable) {
  _COLATTRIBUTE c;
  c.heading = heading;
  c.unit = unit;
  c.dataType = dataType;
  c.decimals = decimals;
  c.readOnly = readOnly ? 1 : 0;
  c.fixKind = fixable ? 1 : 0;
  return c;
}

}  // namespace

// The spans are taken by value and moved in, so the dialog's edits work on copies and the
// document's spans stay as they are. The columns are chosen here, once, from inputCoord.
CNodeEndGrid::CNodeEndGrid(doc::CHxDoc& document, std::vector<CHxSpan> spans, bool inputCoord)
    : m_doc(document), m_spans(std::move(spans)), m_inputCoord(inputCoord) {
  SetTextLookup([](int id) { return LoadDataGridString(static_cast<uint32_t>(id)); });
  SetPrivateClipboardFormat("node");
  std::vector<_COLATTRIBUTE> columns = {
      EndColumn(IDS_DG_ROUTE_NUMBER, 0, UGCELLDATA_STRING, 0, true, false),
      EndColumn(IDS_DG_SPAN_NUMBER, 0, UGCELLDATA_NUMBER, 0, true, false),
      EndColumn(IDS_DG_DECREASING_LENGTH, IDS_DG_UNIT_M, UGCELLDATA_NUMBER, 4, false, true)};
  if (m_inputCoord) {
    columns.push_back(EndColumn(IDS_DG_SPAN_X, 0, UGCELLDATA_NUMBER, 6, false, false));
    columns.push_back(EndColumn(IDS_DG_SPAN_Y, 0, UGCELLDATA_NUMBER, 6, false, false));
  }
  SetSheetColumns(0, std::move(columns));
}

int CNodeEndGrid::FindColumn(int headingId) const {
  for (int c = 0; c < GetSheetColumnCount(0); ++c)
    if (GetColumn(0, c)->heading == headingId) return c;
  return -1;
}

void CNodeEndGrid::OnSetup() {
  m_addRowAllowed = false;
  m_insertRowAllowed = m_insertAtCursorAllowed = false;
  m_rowDeleteAllowed = false;
  m_rowMovesAllowed = false;
  // Columns 0 and 1 are the read-only route and span numbers, so editing starts at the reduction
  // in column 2.
  m_firstEditCol = 2;
  CZunGridX::OnSetup();
  SetNumberRows(static_cast<long>(m_spans.size()));
  for (long r = 0; r < static_cast<long>(m_spans.size()); ++r) {
    ApplyColDefaultsToRow(r);
    // The row heading keeps a plain pointer into m_spans. Adding or removing elements after this
    // point could move them and leave every row with a dangling pointer, so the vector's size must
    // stay fixed while the grid lives.
    SetCellParam(-1, r, reinterpret_cast<CUGCell::Param>(&m_spans[static_cast<std::size_t>(r)]));
    // Comes after the heading is set, because the cell values are read through the span stored
    // there.
    RefreshRow(r);
  }
  ReplacePopupMenu(7);
  AddPopupMenuItems(3);
  // The sort mark on Route number; the rows keep the dialog's order.
  SetSortColumn(FindColumn(IDS_DG_ROUTE_NUMBER), 1, false);
}

long CNodeEndGrid::GetRowObjectId(long row) {
  const CHxSpan* span = RowSpan(row);
  return span != nullptr ? span->id() : 0;
}

bool CNodeEndGrid::GetCellFixFlag(long row, int col) {
  const CHxSpan* span = RowSpan(row);
  const _COLATTRIBUTE* column = GetColumn(0, col);
  return span != nullptr && column != nullptr && column->heading == IDS_DG_DECREASING_LENGTH &&
         span->GetSpinminusfix() != 0;
}

void CNodeEndGrid::SetCellFixFlag(bool fix, long row, int col) {
  CHxSpan* span = RowSpan(row);
  const _COLATTRIBUTE* column = GetColumn(0, col);
  if (span == nullptr || column == nullptr || column->heading != IDS_DG_DECREASING_LENGTH) return;
  // An unchanged flag returns early. Otherwise the colour follows only when the span accepts the
  // flag, so cell and span stay in step.
  if (GetCellFixFlag(row, col) == fix) return;
  if (span->SetSpinminusfix(fix ? 1 : 0) != 0) SetCellFixedColor(col, row, fix);
}

void CNodeEndGrid::OnFix() {
  const int col = GetCurrentCol();
  const long row = GetCurrentRow();
  // A selection of whole rows names no single column to fix, so the command does nothing then.
  if (IsHighlightRow() || !IsColumnFixable(col) || RowSpan(row) == nullptr) return;
  SetCellFixFlag(!GetCellFixFlag(row, col), row, col);
}

void CNodeEndGrid::OnUpdateFix(HxCmdState* state) {
  const int col = GetCurrentCol();
  const bool fixable = IsColumnFixable(col);
  state->Enable(fixable);
  if (!fixable) return;
  // The text names what the command would do, not the present state: a fixed cell offers to unfix.
  // The %1 is replaced by the column's heading, read from row -1.
  std::wstring text = LoadDataGridString(GetCellFixFlag(GetCurrentRow(), col) ? IDS_DG_UNFIXING : IDS_DG_FIXING);
  if (const auto at = text.find(L"%1"); at != std::wstring::npos) text.replace(at, 2, QuickGetText(col, -1));
  state->SetText(text);
}

std::optional<double> CNodeEndGrid::PendingCoordinate(int32_t spanId, bool x) const {
  // Searches from the newest entry back, because each edit is appended and none is replaced. If X
  // of span 5 is typed as 10 and then as 12, both are in the list and 12 is returned.
  for (auto it = m_coordinates.rbegin(); it != m_coordinates.rend(); ++it)
    if (it->spanId == spanId && it->x == x) return it->value;
  return std::nullopt;
}

bool CNodeEndGrid::SetCellDouble(int col, long row, double value, bool interactive) {
  CHxSpan* span = RowSpan(row);
  const _COLATTRIBUTE* column = GetColumn(0, col);
  if (span == nullptr || column == nullptr) return true;
  switch (column->heading) {
    case IDS_DG_DECREASING_LENGTH:
      // A result of 0 means the span refused the value. The text is kept either way; the beep and
      // the message come only for an interactive entry, and false tells the grid layer that the
      // value was not taken.
      if (span->SetSpinminus(value) == 0) {
        m_refusalText = LoadDataGridString(IDS_DG_INVALID_INPUT);
        if (interactive) {
          GetMessageOutput().Beep();
          GetMessageOutput().ShowMessage(m_refusalText);
        }
        return false;
      }
      // A typed reduction becomes a fixed one, and the cell takes the fixed colour at once.
      span->SetSpinminusfix(1);
      SetCellFixedColor(col, row, true);
      MarkModified();
      return true;
    case IDS_DG_SPAN_X:
    case IDS_DG_SPAN_Y:
      // Kept until the dialog's OK, so that Cancel leaves the manhole where it was.
      m_coordinates.push_back({span->id(), column->heading == IDS_DG_SPAN_X, value});
      MarkModified();
      return true;
    default:
      return true;
  }
}

bool CNodeEndGrid::UpdateCellValue(int col, long row, bool) {
  const CHxSpan* span = RowSpan(row);
  const _COLATTRIBUTE* column = GetColumn(0, col);
  if (span == nullptr || column == nullptr) return true;
  switch (column->heading) {
    case IDS_DG_ROUTE_NUMBER: QuickSetText(col, row, m_doc.Network().GetRoute(span->GetRouteid()).GetRoutenum()); break;
    case IDS_DG_SPAN_NUMBER: QuickSetNumber(col, row, span->GetSpno()); break;
    case IDS_DG_DECREASING_LENGTH:
      QuickSetNumber(col, row, span->GetSpinminus());
      SetCellFixedColor(col, row, span->GetSpinminusfix() != 0);
      break;
    case IDS_DG_SPAN_X:
    case IDS_DG_SPAN_Y: {
      const bool x = column->heading == IDS_DG_SPAN_X;
      const std::optional<double> pending = PendingCoordinate(span->id(), x);
      // A coordinate typed in this dialog wins over the document's, which does not know it yet;
      // otherwise a refresh would show the old value again.
      QuickSetNumber(col, row, pending ? *pending : m_doc.Network().GetNodeCoordinate(span->id(), x, false));
      break;
    }
    default: break;
  }
  return true;
}

}  // namespace dw
