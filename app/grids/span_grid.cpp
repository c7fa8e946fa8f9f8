// The span grid of one web: attribute, step, length, ground levels, areas, existing pipe, and the
// rules of typed values.
#include "app/grids/span_grid.h"

#include <algorithm>
#include <map>

#include "app/document/doc_catalogues.h"
#include "app/document/doc_network.h"
#include "app/grids/net_grid_columns.h"
#include "app/grids/net_grid_strings.h"
#include "base/files/message_box.h"
#include "entities/network/hx_project.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/store/object_manager.h"
#include "records/base/value_ranges.h"

namespace dw {

namespace {

// Shows the spans of one web, a row each, and passes edits on to the document's network or to the
// span record itself. Column -1 of a row holds the pointer to its span record, and cells are told
// apart by column heading, since the columns change with the view and the user's settings. OnSetup
// chooses the view and fills the rows; from then on ApplyHint keeps them in step with changes made
// to the document. A span's order is its row position plus one, and the paths that add or remove
// rows shift the later orders to keep it so.
enum : int {
  kSgOrder = 3029, kSgRoutenum = 2005, kSgSpno = 2014, kSgAttrib = 2008, kSgMinStep = 2015, kSgLength = 2016,
  kSgOldGl = 2012, kSgNewGl = 2013, kSgArea = 2009, kSgHouseR = 2181, kSgHouseL = 2182, kSgSection = 2722,
  kSgSlant = 2723, kSgUpInv = 2724, kSgLowInv = 2725, kSgComment = 2751, kSgX = 2511, kSgY = 2512,
};
// Stands for the current row or column in GetCellFixFlag and SetCellFixFlag.
constexpr long kSgCurrent = static_cast<long>(0x80000000);

// A null span gives id 0, which the grid also uses for "no span".
int32_t SgSpanId(const CSpan* span) { return span ? static_cast<int32_t>(span->GetObjectId()) : 0; }

}  // namespace

// Builds the template for new rows from the stored default values of a span; without a definition
// manager the template starts from an empty attribute map.
CSpanGrid::CSpanGrid() {
  SetPrivateClipboardFormat("span");
  CAttributeMap defaults;
  if (gpObDefManager != nullptr) gpObDefManager->GetDefValue(L"span", defaults);
  m_defaultSpan.Initialize(defaults);
}

void CSpanGrid::OnSetup() {
  doc::CHxDoc* doc = Doc();
  if (doc == nullptr) return;
  // Stays false while columns and rows are being rebuilt and turns true at the very end; a return
  // above this line leaves the flag and the grid untouched.
  m_ready = false;
  const int32_t webId = Ports().webId;
  const CWeb* web = doc->GetObjectManager()->GetWebObjectOriginal(webId);
  m_disposalType = 0;
  doc->Network().GetWebDisposalType(webId, m_disposalType);
  m_areaSetFlag = web != nullptr ? web->GetSubAttributeInt(L"wbareasetflg", 0) : 0;
  // Disposal type 1 has a view of its own and forces the area flag to 1, whatever the web has
  // stored. For the other types the stored flag picks between the by-span and the by-route view.
  if (m_disposalType == 1) {
    m_viewId = kGridSpanAgricultural;
    m_areaSetFlag = 1;
  } else {
    m_viewId = m_areaSetFlag != 0 ? kGridSpanBySpan : kGridSpanByRoute;
  }
  // A view without a saved setting passes null.
  const auto setting = m_settings.find(m_viewId);
  std::vector<_COLATTRIBUTE> columns;
  for (_COLATTRIBUTE c : NetVisibleColumns(m_viewId, setting == m_settings.end() ? nullptr : setting->second)) {
    if (!Settings().m_bInputCoord && (c.heading == kSgX || c.heading == kSgY)) continue;
    // The condition covers the whole chain: order, route number and span number are read-only, and
    // so is any column whose cell type is not 0.
    c.readOnly = c.heading == kSgOrder || c.heading == kSgRoutenum || c.heading == kSgSpno || c.cellType != 0 ? 1 : 0;
    columns.push_back(c);
  }
  IdList spanIds;
  // Renumbers the web's spans and collects their ids in one call, so it must run before the rows
  // are filled; the order of this list becomes the order of the rows.
  doc->Network().RenumberSpanNo(webId, spanIds);
  SetSheetColumns(0, std::move(columns), !spanIds.empty());
  m_addRowOnEnter = true;
  m_insertRowAllowed = true;
  m_insertAtCursorAllowed = false;
  m_rowDeleteAllowed = true;
  m_rowMovesAllowed = false;
  SetNumberCols(GetSheetColumnCount(0));
  SetupAllColumnHeadings();
  TakeInputOrderColumn();
  // The rows are filled in the web's order, each with its position as its order.
  m_rowsInWebOrder = true;
  // The pending id is taken and cleared at once, so the cursor jumps to that span in this setup
  // and not again in the next one.
  const int32_t pending = m_pendingSpanId;
  m_pendingSpanId = 0;
  if (spanIds.empty()) {
    SetupEmptyRow();
  } else {
    CObjectManager& store = *doc->GetObjectManager();
    SetNumberRows(static_cast<long>(spanIds.size()));
    long r = 0, current = 0;
    for (const int32_t id : spanIds) {
      CSpan* span = store.GetSpanObjectOriginal(id);
      ApplyColDefaultsToRow(r);
      // Orders count from 1 while rows count from 0: the span in row 0 gets order 1.
      set_order(span, static_cast<int32_t>(r + 1));
      SetCellParam(-1, r, reinterpret_cast<CUGCell::Param>(span));
      RefreshRow(r);
      // Id 0 means that no span is pending; the cursor then goes to the first row.
      if (id == pending && pending != 0) current = r;
      ++r;
    }
    // Column 3 is the goal, but a narrower view has fewer: with three columns the cursor lands on
    // column 2.
    GotoCell(std::min(3, GetNumberCols() - 1), current);
  }
  ReplacePopupMenu(7);
  AddPopupMenuItems(14);
  AddPopupMenuItems(Settings().m_bMasterMode ? 16 : 17);
  m_ready = true;
}

// Reads the cell's value from the record or the network again. A row without a span is left as it
// is, which also covers the empty placeholder row.
bool CSpanGrid::UpdateCellValue(int col, long row, bool) {
  CSpan* record = SpanOfRow(row);
  doc::CHxDoc* doc = Doc();
  if (record == nullptr || doc == nullptr) return true;
  const CHxSpan span(record);
  const int32_t id = SgSpanId(record);
  switch (HeadingOfColumn(col)) {
    case kSgOrder:
      QuickSetNumber(col, row, record->GetSubAttributeInt(L"order", 0));
      break;
    case kSgRoutenum:
      QuickSetText(col, row, doc->Network().GetRoutenum(static_cast<int32_t>(record->GetRouteId())));
      break;
    case kSgSpno:
      QuickSetNumber(col, row, span.GetSpno());
      break;
    case kSgAttrib:
      SetDropListByIndex(col, row, span.GetSpattrib());
      break;
    case kSgArea:
    // The network returns the total and, in count, how many entries it is made of.
    case kSgHouseR:
    case kSgHouseL: {
      int32_t count = 0;
      const int heading = HeadingOfColumn(col);
      const double total = heading == kSgArea    ? doc->Network().GetSpanArea(id, count)
                           : heading == kSgHouseR ? doc->Network().GetSpanHouser(id, count)
                                                  : doc->Network().GetSpanHousel(id, count);
      QuickSetNumber(col, row, total);
      // With two or more entries the cell is read-only and grey; with none or one it can be typed
      // in, though SetCellDouble refuses the value when there is none.
      QuickSetReadOnly(col, row, count >= 2);
      QuickSetTextColor(col, row, count >= 2 ? Settings().m_clrGridGrayText : Settings().m_clrGridText);
      break;
    }
    case kSgOldGl:
      QuickSetNumber(col, row, span.GetOldgl());
      SetCellFixedColor(col, row, span.GetOldglfixflg() != 0);
      break;
    case kSgNewGl:
      QuickSetNumber(col, row, span.GetNewgl());
      SetCellFixedColor(col, row, span.GetNewglfixflg() != 0);
      break;
    case kSgMinStep:
      QuickSetNumber(col, row, span.GetMinstep());
      SetCellFixedColor(col, row, span.GetMinstepfixflg() != 0);
      break;
    case kSgLength: {
      QuickSetNumber(col, row, span.GetSplength());
      // The length is checked each time the cell is filled, so the background follows the record:
      // state 0 when it passes, state 2 when it does not.
      const bool ok = doc->Network().CheckSpanLength(span.GetSplength(), record);
      QuickSetBackColor(col, row, GetStateColor(ok ? 0 : 2));
      break;
    }
    case kSgX:
    case kSgY:
      QuickSetNumber(col, row, doc->Network().GetNodeCoordinate(id, HeadingOfColumn(col) == kSgX, true));
      break;
    case kSgSection:
      // This column and the next three show the span's "Sub" values, which are stored apart from
      // the plain ones; OnGetDesignPipeData copies the plain values into them.
      QuickSetText(col, row, span.GetSpsecrecnameSub());
      break;
    case kSgSlant:
      QuickSetNumber(col, row, span.GetSpslantSub());
      break;
    case kSgUpInv:
      QuickSetNumber(col, row, span.GetUpperinvSub());
      break;
    case kSgLowInv:
      QuickSetNumber(col, row, span.GetLowerinvSub());
      break;
    case kSgComment:
      QuickSetText(col, row, span.GetCommentf());
      break;
    default:
      break;
  }
  return true;
}

double CSpanGrid::LeastValueOfColumn(int col) {
  // The columns' attributes in the table of stored ranges that the imports check too.
  const wchar_t* attribute = nullptr;
  switch (HeadingOfColumn(col)) {
    case kSgLength: attribute = L"splength"; break;
    case kSgArea: attribute = L"asarea"; break;
    case kSgHouseR: attribute = L"ashouser"; break;
    case kSgHouseL: attribute = L"ashousel"; break;
    // Minus infinity stands for "no lower limit" in the remaining columns.
    default: return -HUGE_VAL;
  }
  return dw::StoredNumberRange(attribute)->least;
}

// Passes a typed number to the setter of its column. The setters answer 0 when they do not take
// the value, and that leads to RefuseInvalidEntry; a row without a span or a column without a case
// here returns true with nothing stored.
bool CSpanGrid::SetCellDouble(int col, long row, double value, bool report) {
  CSpan* record = SpanOfRow(row);
  doc::CHxDoc* doc = Doc();
  if (record == nullptr || doc == nullptr) return true;
  CHxSpan span(record);
  const int32_t id = SgSpanId(record);
  const auto refuse = [&] { return RefuseInvalidEntry(col, report); };
  switch (HeadingOfColumn(col)) {
    case kSgArea:
    case kSgHouseR:
    case kSgHouseL: {
      int32_t count = 0;
      // The total is not needed here, just the count, and it is taken from the areas for all three
      // columns. Without an entry there is nothing to hold the value, so it is refused.
      doc->Network().GetSpanArea(id, count);
      if (count == 0) return refuse();
      const int heading = HeadingOfColumn(col);
      const int32_t ok = heading == kSgArea    ? doc->Network().SetSpanArea(value, Sender(), id, true)
                         : heading == kSgHouseR ? doc->Network().SetSpanHouser(value, Sender(), id, true)
                                                : doc->Network().SetSpanHousel(value, Sender(), id, true);
      // The refusal is evaluated only when the setter returned 0, so an accepted value raises no
      // message.
      return ok != 0 || refuse();
    }
    case kSgOldGl: {
      if (doc->Network().SetSpanOldgl(value, Sender(), span) == 0) return refuse();
      // The fix flag is read back after the call, so the colour shows the state the setter left
      // behind.
      SetCellFixedColor(col, row, span.GetOldglfixflg() != 0);
      // The new ground level's cell is filled again to show any change that setting the old level
      // made to it; the view may not have that column.
      if (const int planned = ColumnOfHeading(kSgNewGl); planned >= 0) {
        UpdateCellValue(planned, row, true);
        RedrawCell(planned, row);
      }
      return true;
    }
    case kSgNewGl:
      if (doc->Network().SetSpanNewgl(value, Sender(), span) == 0) return refuse();
      SetCellFixedColor(col, row, span.GetNewglfixflg() != 0);
      return true;
    case kSgMinStep:
      if (doc->Network().SetSpanMinStep(value, Sender(), span) == 0) return refuse();
      SetCellFixedColor(col, row, span.GetMinstepfixflg() != 0);
      return true;
    case kSgLength: {
      const int32_t ok = doc->Network().SetSpanLength(value, Sender(), span);
      // The colour comes from the status bit as it stands after the call, and is set before the
      // result is tested, so it matches the record after a refused length too.
      QuickSetBackColor(col, row, GetStateColor((record->GetStatus() & doc::CDocNetwork::kStatusShortSpan) != 0 ? 2 : 0));
      return ok != 0 || refuse();
    }
    case kSgSlant:
    case kSgUpInv:
    case kSgLowInv: {
      const int heading = HeadingOfColumn(col);
      const int ok = heading == kSgSlant ? span.SetSpslantSub(value)
                     : heading == kSgUpInv ? span.SetUpperinvSub(value)
                                           : span.SetLowerinvSub(value);
      // Values set directly on the wrapper need this flush; those that go through the network
      // calls above are not flushed here.
      span.flush();
      return ok != 0 || refuse();
    }
    case kSgX:
    case kSgY:
      doc->Network().SetNodeCoordinate(id, HeadingOfColumn(col) == kSgX, true, value);
      return true;
    default:
      return true;
  }
}

// Takes text for the section and the comment; for other columns it returns true and changes
// nothing.
bool CSpanGrid::SetCellText(int col, long row, const std::wstring& text, bool report) {
  CSpan* record = SpanOfRow(row);
  const int heading = HeadingOfColumn(col);
  if (record == nullptr || (heading != kSgSection && heading != kSgComment)) return true;
  CHxSpan span(record);
  const int ok = heading == kSgSection ? span.SetSpsecrecnameSub(text) : span.SetCommentf(text);
  span.flush();
  if (ok != 0) return true;
  return RefuseInvalidEntry(col, report);
}

// The list index itself is stored as the attribute, and UpdateCellValue selects the entry by the
// same number, so the order of the list's entries must match the stored values.
bool CSpanGrid::SetCellListIndex(int col, long row, int index, bool report) {
  CSpan* record = SpanOfRow(row);
  if (record == nullptr || HeadingOfColumn(col) != kSgAttrib) return true;
  CHxSpan span(record);
  if (span.SetSpattrib(index) != 0) {
    span.Flush(record);
    return true;
  }
  return RefuseInvalidEntry(col, report);
}

// Tells whether the cell's value is fixed. Columns without a fix flag, and rows without a span,
// answer false.
bool CSpanGrid::GetCellFixFlag(long row, int col) {
  if (row == kSgCurrent) row = GetCurrentRow();
  if (col == static_cast<int>(kSgCurrent)) col = GetCurrentCol();
  const CSpan* span = SpanOfRow(row);
  if (span == nullptr) return false;
  switch (HeadingOfColumn(col)) {
    case kSgMinStep: return span->GetSubAttributeInt(L"minstepfixflg", 0) != 0;
    case kSgOldGl: return span->GetSubAttributeInt(L"oldglfixflg", 0) != 0;
    case kSgNewGl: return span->GetSubAttributeInt(L"newglfixflg", 0) != 0;
    default: return false;
  }
}

// Sets or clears the fix flag of one cell and recolours it once the change was accepted, so the
// colour does not run ahead of the record.
void CSpanGrid::SetCellFixFlag(bool fixed, long row, int col) {
  if (row == kSgCurrent) row = GetCurrentRow();
  if (col == static_cast<int>(kSgCurrent)) col = GetCurrentCol();
  CSpan* record = SpanOfRow(row);
  if (record == nullptr || Doc() == nullptr) return;
  CHxSpan span(record);
  const int32_t flag = fixed ? 1 : 0;
  switch (HeadingOfColumn(col)) {
    case kSgOldGl:
      if (Doc()->Network().SetSpanOldglfixflg(Sender(), span, flag) != 0) SetCellFixedColor(col, row, fixed);
      return;
    case kSgNewGl:
      if (Doc()->Network().SetSpanNewglfixflg(Sender(), span, flag) != 0) SetCellFixedColor(col, row, fixed);
      return;
    case kSgMinStep: {
      // An unchanged flag ends here, before the test below, so fixing a step that is already fixed
      // shows no message.
      if (span.GetMinstepfixflg() == flag) return;
      int32_t wanted = flag;
      // Fixing a step the network does not allow shows a message and stores 0 instead: the call
      // asked for 1, wanted becomes 0, and the cell gets the colour of an unfixed value.
      if (fixed && !Doc()->Network().IsMinStepFixable(span.id())) {
        ShowLineId(IDS_NET_MINSTEP_RELEASED);
        wanted = 0;
      }
      if (span.SetMinstepfixflg(wanted) != 0) {
        span.flush();
        SetCellFixedColor(col, row, wanted != 0);
      }
      return;
    }
    default:
      return;
  }
}

// Creates a span in the route of the reference span and returns the network's new record, or null
// without a document or a reference. It adds no row; the callers attach the record to one.
CSpan* CSpanGrid::CreateSpanAfter(const CHxSpan& values, CSpan* reference, int32_t order, bool useDefaults) {
  doc::CHxDoc* doc = Doc();
  if (doc == nullptr || reference == nullptr) return nullptr;
  // With useDefaults the values argument is ignored and the template is copied instead, so the
  // template itself stays unchanged.
  CHxSpan span(useDefaults ? m_defaultSpan : values);
  if (useDefaults) {
    if (CProject* record = doc->GetObjectManager()->GetProjectObjectOriginal()) {
      const CHxProject project(record);
      // The project keeps a default calculation style for each of the disposal types 1, 2 and 3;
      // other types share the last one.
      const std::wstring style = m_disposalType == 1   ? project.GetDefrural()
                                 : m_disposalType == 2 ? project.GetDefqr()
                                 : m_disposalType == 3 ? project.GetDefcombi()
                                                       : project.GetDefsv();
      span.SetCalcstylename(style);
    }
  }
  span.SetRouteid(static_cast<int32_t>(reference->GetRouteId()));
  span.SetXData(reinterpret_cast<uintptr_t>(reference));
  span.SetUppernode(SgSpanId(reference));
  span.SetOrder(order);
  // The number continues from the reference: after span 4 the new one is 5.
  span.SetSpno(reference->GetSubAttributeInt(L"spno", 0) + 1);
  return doc->Network().CreateSpan(Sender(), span);
}

// Makes the span for a row the grid has just opened and returns it as the row's object; null means
// that no span was made.
void* CSpanGrid::CreateRowObject(int, long row, bool insert) {
  if (GetNumberRows() == 0) return nullptr;
  // When inserting, the new empty row already stands at row, so the span it was put in front of is
  // at row + 1. When appending, the reference is the row above.
  CSpan* reference = insert ? SpanOfRow(row + 1) : (row > 0 ? SpanOfRow(row - 1) : nullptr);
  if (reference == nullptr) return nullptr;
  // An inserted span takes over the reference's order: in front of the span with order 3 it gets
  // 3. An appended one gets the row count, which includes the new row: after five spans it is 6.
  const int32_t order = insert ? reference->GetSubAttributeInt(L"order", 0) : static_cast<int32_t>(GetNumberRows());
  CSpan* created = CreateSpanAfter(m_defaultSpan, reference, order, true);
  if (created == nullptr) return nullptr;
  // The record is attached first, because the refresh of the numbers below reads each row through
  // its object.
  SetCellParam(-1, row, reinterpret_cast<CUGCell::Param>(created));
  RenumberShownSpanNumbers(0);
  return created;
}

// Changes no record: it fills the cells again from numbers already stored, from the given row
// down, and does nothing when the column is hidden.
void CSpanGrid::RenumberShownSpanNumbers(long fromRow) {
  const int col = ColumnOfHeading(kSgSpno);
  if (col < 0) return;
  for (long r = fromRow; r < GetNumberRows(); ++r) UpdateCellValue(col, r, true);
  RedrawCol(col);
}

int CSpanGrid::DeleteRowObject(long row) {
  CSpan* span = SpanOfRow(row);
  if (span == nullptr || Doc() == nullptr) return -1;
  // Order and id are read before the deletion, as the record must not be used after it. The order
  // is the return value, with -1 for none.
  const int order = span->GetSubAttributeInt(L"order", -1);
  const int32_t id = SgSpanId(span);
  // The row lets go of the record before the network deletes it, so nothing reached through this
  // row can touch a deleted span.
  SetCellParam(-1, row, 0);
  Doc()->Network().DeleteSpan(Sender(), id);
  // Rows above the deleted one keep their cells; the deleted row itself has no object any more and
  // is passed over.
  RenumberShownSpanNumbers(row);
  ClearClipboardIfHolds(id);
  return order;
}

// Asks once for all the rows, naming each span by its route number and span number. Rows without a
// span are skipped, and if no name is left there is no question and the deletion may go on.
bool CSpanGrid::ConfirmRowDeletion(const std::vector<long>& rows) {
  if (Doc() == nullptr) return true;
  std::wstring names;
  for (const long row : rows) {
    const CSpan* span = SpanOfRow(row);
    if (span == nullptr) continue;
    const CRoute* route = Doc()->GetObjectManager()->GetRouteObjectOriginal(static_cast<int32_t>(span->GetRouteId()));
    const std::wstring number = route != nullptr ? route->GetSubAttribute(L"routenum") : std::wstring();
    const std::wstring spno = std::to_wstring(span->GetSubAttributeInt(L"spno", 0));
    if (!names.empty()) names += LoadNetGridString(IDS_NET_LIST_SEPARATOR);
    names += InsertMessageArgs(LoadNetGridString(IDS_NET_SPAN_NAMED), number.c_str(), spno.c_str());
  }
  if (names.empty()) return true;
  return Ask(IDS_NET_DELETE_SPANS, IDS_NET_SPAN_DELETE_CAPTION, names.c_str(), MsgButtons::YesNo) == MsgResult::Yes;
}

// A route must keep at least one span, so the row of a route's last span answers false.
bool CSpanGrid::IsRowProcessable(long row) {
  const CSpan* span = SpanOfRow(row);
  if (span == nullptr || Doc() == nullptr) return false;
  IdList ids;
  Doc()->Network().GetSortSpanIdList(static_cast<int32_t>(span->GetRouteId()), ids);
  return ids.size() > 1;
}

bool CSpanGrid::CanProcessRows(const std::vector<long>& rows) {
  // Counts the chosen rows per route, then compares each count with the route's size. One route
  // that keeps a span is enough: with all 3 spans of one route and 2 of another's 4 chosen, the
  // answer is true.
  std::map<int32_t, std::size_t> listed;
  for (const long row : rows)
    if (const CSpan* span = SpanOfRow(row)) ++listed[static_cast<int32_t>(span->GetRouteId())];
  for (const auto& [route, count] : listed) {
    IdList ids;
    Doc()->Network().GetSortSpanIdList(route, ids);
    if (count < ids.size()) return true;
  }
  return false;
}

void CSpanGrid::PasteSpans() {
  // Without highlighted rows this is an ordinary paste of cell contents; whole spans are pasted
  // only in master mode.
  if (!IsHighlightRow()) {
    PasteFromClipboard();
    ClearSelections();
    return;
  }
  if (!Settings().m_bMasterMode || Doc() == nullptr) {
    ClearSelections();
    return;
  }
  const std::vector<std::int32_t> words = GetClipboardIds();
  CObjectManager& store = *Doc()->GetObjectManager();
  long anchorRow = GetCurrentRow();
  CSpan* anchor = SpanOfRow(anchorRow);
  // Word 0 of the clipboard is not used as a span id, so the loop starts at 1. It does not run
  // without a span in the current row.
  for (std::size_t i = 1; anchor != nullptr && i < words.size(); ++i) {
    CSpan* source = store.GetSpanObjectOriginal(words[i]);
    // An id whose span no longer exists is skipped and the rest are still pasted.
    if (source == nullptr) continue;
    const CHxSpan values(source);
    // The copy keeps the source's values but takes route, order and number from the anchor: behind
    // an anchor of order 4 it gets 5.
    CSpan* created = CreateSpanAfter(values, anchor, anchor->GetSubAttributeInt(L"order", 0) + 1, false);
    if (created == nullptr) continue;
    const long row = anchorRow + 1;
    if (row >= GetNumberRows()) AppendRow();
    else InsertRow(row);
    ApplyColDefaultsToRow(row);
    SetCellParam(-1, row, reinterpret_cast<CUGCell::Param>(created));
    ShiftOrders(row, created->GetSubAttributeInt(L"order", 0), true, -1);
    RefreshRow(row);
    RedrawRow(row);
    // Each new span becomes the anchor of the next, so the pasted spans stand in the clipboard's
    // order rather than reversed.
    anchor = created;
    anchorRow = row;
  }
  RenumberShownSpanNumbers(0);
  ClearSelections();
}

// A state pointer means the caller asks whether the command is available; null means carry it out.
// Both kinds of call come through here.
bool CSpanGrid::RouteCommand(int commandId, HxCmdState* state) {
  switch (commandId) {
    case kHxCmdEditPaste:
      // The question of availability is left to the base class; only the paste itself is done
      // here.
      if (state) return CSpanRowsGrid::RouteCommand(commandId, state);
      PasteSpans();
      return true;
    case kNetCmdFix2:
      return CSpanRowsGrid::RouteCommand(kHxCmdFix, state);
    case kNetCmdSelectSection:
      state ? OnUpdateSelectPipeSectionCode(state) : OnSelectPipeSectionCode();
      return true;
    case kNetCmdGetDesignPipe:
      state ? OnUpdateGetDesignPipeData(state) : OnGetDesignPipeData();
      return true;
    case kHxCmdLineUp:
    case kHxCmdLineDown:
    case kHxCmdMoveTop:
    case kHxCmdMoveBottom:
      // Rows follow the web's order and cannot be moved by hand, so these commands are disabled
      // and also consumed, not handed to the base class.
      if (state) state->Enable(false);
      return true;
    default:
      return CSpanRowsGrid::RouteCommand(commandId, state);
  }
}

// True when at least one cell is selected and each selected cell lies in one of the given columns;
// highlighted whole rows and an empty selection give false.
bool CSpanGrid::SelectionWithin(std::initializer_list<int> headings) {
  if (IsHighlightRow()) return false;
  int col;
  long row;
  bool any = false;
  for (int ok = EnumFirstSelected(&col, &row); ok == UG_SUCCESS; ok = EnumNextSelected(&col, &row)) {
    const int heading = HeadingOfColumn(col);
    if (std::find(headings.begin(), headings.end(), heading) == headings.end()) return false;
    any = true;
  }
  return any;
}

void CSpanGrid::OnUpdateSelectPipeSectionCode(HxCmdState* state) { state->Enable(SelectionWithin({kSgSection})); }

void CSpanGrid::OnSelectPipeSectionCode() {
  const int section = ColumnOfHeading(kSgSection);
  const std::vector<long> rows = SelectedRows();
  // The conditions are tested again, so the command does nothing if it arrives without the menu
  // state having been asked for.
  if (section < 0 || rows.empty() || Doc() == nullptr || !SelectionWithin({kSgSection})) return;
  std::wstring code;
  // The dialog opens once and its code goes to all selected rows; leaving it without OK changes
  // nothing.
  if (Doc()->Catalogues().EditPipeSectionDb(code) != doc::kDialogOk) return;
  for (const long row : rows) {
    CSpan* record = SpanOfRow(row);
    if (record == nullptr) continue;
    CHxSpan span(record);
    if (span.SetSpsecrecnameSub(code) == 0) {
      ShowLineId(IDS_NET_INPUT_INVALID);
      // A refused row reports and the loop goes on, so the other rows still get the code.
      continue;
    }
    span.flush();
    UpdateCellValue(section, row, true);
  }
  RedrawCol(section);
}

void CSpanGrid::OnUpdateGetDesignPipeData(HxCmdState* state) {
  state->Enable(SelectionWithin({kSgSection, kSgSlant, kSgUpInv, kSgLowInv}));
}

void CSpanGrid::OnGetDesignPipeData() {
  if (IsHighlightRow()) return;
  // The cells are collected first, so that the enumeration is over before any cell is filled again
  // or redrawn.
  std::vector<std::pair<int, long>> cells;
  int col;
  long row;
  for (int ok = EnumFirstSelected(&col, &row); ok == UG_SUCCESS; ok = EnumNextSelected(&col, &row))
    cells.emplace_back(col, row);
  for (const auto& [c, r] : cells) {
    CSpan* record = SpanOfRow(r);
    if (record == nullptr) continue;
    CHxSpan span(record);
    // Stays 0 for a column outside the four, which then ends in the message below like a refused
    // value.
    int ok = 0;
    switch (HeadingOfColumn(c)) {
      case kSgSection: ok = span.SetSpsecrecnameSub(span.GetSpsecrecname()); break;
      case kSgSlant: ok = span.SetSpslantSub(span.GetSpslant()); break;
      case kSgUpInv: ok = span.SetUpperinvSub(span.GetUppercentinv()); break;
      case kSgLowInv: ok = span.SetLowerinvSub(span.GetLowercentinv()); break;
      default: break;
    }
    if (ok == 0) {
      ShowLineId(IDS_NET_INPUT_INVALID);
      continue;
    }
    span.flush();
    UpdateCellValue(c, r, true);
    RedrawCol(c);
  }
}

void CSpanGrid::Refresh() {
  // A single row without an object is the placeholder of an empty web, so there is nothing to
  // renumber.
  if (Doc() == nullptr || !(GetNumberRows() > 1 || (GetNumberRows() == 1 && RowHasObject(0)))) return;
  RecordPtrList<CRoute> routes;
  Doc()->GetObjectManager()->GetRouteObjectListFromWeb(Ports().webId, routes, true, false);
  // The stored numbers are renewed first, because OnRefresh should show the new ones.
  for (const CRoute* route : routes) Doc()->Network().RenumberRouteSpanNo(static_cast<int32_t>(route->GetObjectId()));
  OnRefresh();
}

int CSpanGrid::OnMenuStart(int col, long row, int) {
  // A web without spans shows just the placeholder row and gets no menu.
  if (Doc() == nullptr || Doc()->Network().GetSpanCount(Ports().webId) == 0) return false;
  MoveCursorForMenu(col, row);
  return true;
}

// Brings the rows in line with a change to a span, a route or an area set. Objects of other webs
// are ignored.
void CSpanGrid::ApplyHint(uint32_t code, const CHxObject* object) {
  const doc::CObjectHint hint = doc::CObjectHint::FromCode(code);
  if (object == nullptr || Doc() == nullptr || !Doc()->Network().IsObjectInWeb(*object, Ports().webId)) return;
  CObjectManager& store = *Doc()->GetObjectManager();
  // At most one operation is carried out per span: a hint with both the changed and the added bit
  // only refreshes the row.
  const auto apply = [&](CSpan* span) {
    if ((hint.operation & doc::kHintChanged) != 0) RefreshObjectRow(span);
    else if ((hint.operation & doc::kHintAdded) != 0) InsertSpanRow(CHxSpan(span));
    else if ((hint.operation & doc::kHintDeleting) != 0) RemoveSpanRow(span);
  };
  if ((hint.kind & doc::kHintSpan) != 0) {
    CSpan* span = store.GetSpanObjectOriginal(object->id());
    if (span == nullptr) return;
    if ((hint.operation & (doc::kHintChanged | doc::kHintAdded | doc::kHintDeleting)) != 0) {
      apply(span);
    } else if ((hint.operation & doc::kHintSelected) != 0) {
      const long row = RowOfRecord(span);
      if (row >= 0) GotoRow(row);
    }
  } else if ((hint.kind & doc::kHintRoute) != 0) {
    // A change to a route is applied to each of its spans, so adding or deleting a route adds or
    // removes its rows one by one.
    RecordPtrList<CSpan> spans;
    store.GetSpanObjectListFromRoute(object->id(), false, spans, false);
    for (CSpan* span : spans) apply(span);
  } else if ((hint.kind & doc::kHintAreaSet) != 0) {
    // An area set has no row of its own; whatever happened to it, the row of the span it belongs
    // to is refreshed.
    const CAreaSet* set = store.GetAreaSetObjectOriginal(object->id());
    if (set != nullptr) RefreshObjectRow(store.GetSpanObjectOriginal(static_cast<int32_t>(set->GetSpanId())));
  }
}

long CSpanGrid::RowForNewSpan(const CSpan& span) {
  // The rows stand in the web's order (routes by order, each in flow order), so the new span's
  // row follows the nearest shown span upstream in its route, or else takes the place of the
  // nearest shown one downstream; only the first span shown of a route needs the web's list.
  RecordPtrList<CSpan> route;
  Doc()->GetObjectManager()->GetSpanObjectListFromRoute(static_cast<int32_t>(span.GetRouteId()), false, route, true);
  // Compares addresses, so the argument must be the stored record itself and not a copy.
  const auto self = std::find(route.begin(), route.end(), &span);
  if (self != route.end()) {
    // The reverse iterator made from self starts at the span just before it. In a route A, B, C
    // with B new and A in row 4, the result is 5; if A is not shown and C is in row 4, it is 4 and
    // C moves down.
    for (auto it = std::make_reverse_iterator(self); it != route.rend(); ++it)
      if (const long row = RowOfRecord(*it); row >= 0) return row + 1;
    for (auto it = std::next(self); it != route.end(); ++it)
      if (const long row = RowOfRecord(*it); row >= 0) return row;
  }
  RecordPtrList<CSpan> spans;
  Doc()->Network().GetSpanListsOfWeb(Ports().webId, spans, true, true, true);
  // Counts the shown spans that come before the new one in the web's list: if five precede it and
  // one of those has no row, the result is 4.
  long row = 0;
  for (const CSpan* listed : spans) {
    if (listed == &span) return row;
    if (RowOfRecord(listed) >= 0) ++row;
  }
  // The span is not in the web's list; InsertSpanRow then adds no row.
  return -1;
}

void CSpanGrid::InsertSpanRow(const CHxSpan& wrapper) {
  CObjectManager& store = *Doc()->GetObjectManager();
  CSpan* span = store.GetSpanObjectOriginal(wrapper.id());
  // A span that already has a row is not added twice.
  if (span == nullptr || RowOfRecord(span) >= 0) return;
  // Only the new span's route is renumbered: the other routes' numbers did not change.
  Doc()->Network().RenumberRouteSpanNo(static_cast<int32_t>(span->GetRouteId()));
  // An empty web shows one row without a span; the first span takes that row over instead of
  // getting a second one.
  const long placeholder = GetNumberRows() == 1 && SpanOfRow(0) == nullptr ? 0 : -1;
  const long at = placeholder == 0 ? 0 : RowForNewSpan(*span);
  if (at < 0) return;
  // The rows' orders are their positions in the web's list, so the new span's is its row's.
  const int32_t order = static_cast<int32_t>(at + 1);
  set_order(span, order);
  // Asked before the grid changes, because IndexRowInserted must know whether the row index was
  // current before this insertion. RemoveSpanRow does the same.
  const bool indexed = RowIndexFresh();
  long row;
  if (placeholder == 0) {
    row = 0;
    CanCreateRow(0, 0, false);
  } else {
    row = std::min<long>(at, GetNumberRows());
    if (row >= GetNumberRows()) AppendRow();
    else InsertRow(row);
    ApplyColDefaultsToRow(row);
  }
  SetCellParam(-1, row, reinterpret_cast<CUGCell::Param>(span));
  // Passing false in the placeholder case keeps the index from being treated as current there.
  IndexRowInserted(indexed && placeholder != 0, row, span);
  // Makes room in the orders: a span put in row 2 has order 3, and the one that had 3 becomes 4.
  ShiftLaterOrders(row, order, true);
  RefreshRow(row, 0, false, {}, true);
  RedrawRow(row);
  ClearSelections();
}

void CSpanGrid::RemoveSpanRow(const CSpan* span) {
  const long row = RowOfRecord(span);
  // A row deleted through DeleteRowObject has already let go of its record, so the span may have
  // no row left here.
  if (row < 0) return;
  // Must come before DeleteRow, while row still names the span's own row and the order can be
  // matched to it.
  ShiftLaterOrders(row, span->GetSubAttributeInt(L"order", 0), false);
  const bool indexed = RowIndexFresh();
  DeleteRow(row);
  IndexRowDeleted(indexed, span);
  // When the last row is gone the owner's callback, if one is set, closes the frame.
  if (GetNumberRows() == 0 && m_closeFrame) m_closeFrame();
}

}  // namespace dw
