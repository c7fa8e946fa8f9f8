// The longitudinal design grid of one web, span by span: design inputs with their fix flags and the
// results.
#include "app/grids/profile_grid.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "app/document/doc_calc.h"
#include "app/document/doc_catalogues.h"
#include "app/document/doc_network.h"
#include "app/grids/net_grid_columns.h"
#include "app/grids/net_grid_strings.h"
#include "app/shell/model/record_sort.h"
#include "base/text/format.h"
#include "entities/network/hx_route.h"
#include "entities/network/hx_span.h"
#include "keeper/store/object_manager.h"
#include "records/base/value_ranges.h"

namespace dw {

namespace {

// Shows the spans of one web as rows and turns cell entries into changes of the span records,
// followed by a recalculation where the entry calls for one. OnSetup puts each CSpan pointer into
// its row's -1 cell, and the other methods reach the record through SpanOfRow. An edit goes
// through a CHxSpan wrapper, whose changes are flushed to the record, and then UpdateCellValue or
// the status bits repaint the row. Fix flags pass through SetValueFixed and ClearConflicts, which
// release values that a new fix would over-determine. ApplyHint keeps the rows in step with
// changes made elsewhere in the document.
enum : int {
  kPgOrder = 3029, kPgRoutenum = 2005, kPgSpno = 2014, kPgSection = 2037, kPgGradient = 2038, kPgLength = 2016,
  kPgUpInv = 2039, kPgLowInv = 2040, kPgUpPlanned = 3333, kPgLowPlanned = 3334, kPgUpExisting = 2919,
  kPgLowExisting = 2920, kPgDrop = 2043, kPgTime = 3292, kPgVelocity = 2045, kPgCapacity = 2046, kPgRunoff = 2047,
  kPgSewage = 2167, kPgStorm = 2168, kPgMargin = 2048, kPgInfiltration = 2670, kPgDropDown = 2916,
  kPgGradeline = 2917, kPgUpLevel = 2918, kPgLowLevel = 2922, kPgUpDigNew = 2921, kPgLowDigNew = 2923,
  kPgUpDigOld = 2924, kPgLowDigOld = 2925,
};
constexpr int kPgBreakBitmap = 630;
constexpr std::uint32_t kPgBreakColumnBack = 0xC0C0C0;
// A margin of this size or more is shown as the text for infinite instead of a number, which
// OnSortEvaluate has to allow for.
constexpr double kPgInfinite = 1000000.0;
// Passed as row or column to GetCellFixFlag and SetCellFixFlag to mean the current one. With the
// 32-bit long of Windows it is the smallest value, so it cannot be mistaken for a real index.
constexpr long kPgCurrent = static_cast<long>(0x80000000);

int32_t SpanIdOf(const CSpan* span) { return span ? static_cast<int32_t>(span->GetObjectId()) : 0; }

// The heading and fix-flag attribute of each fixable value.
struct PgFixInfo {
  int heading;
  const wchar_t* flag;
};
// Indexed by FixValue, as ColumnOfFix does, and searched by heading in SetCellFixFlag. The entries
// must therefore stay in the order of that enum.
constexpr PgFixInfo kPgFix[] = {{kPgGradient, L"slantfixflg"},       {kPgUpInv, L"upperinvfixflg"},
                                {kPgLowInv, L"lowerinvfixflg"},      {kPgUpPlanned, L"upcovernewfixflg"},
                                {kPgLowPlanned, L"lowcovernewfixflg"}, {kPgUpExisting, L"upcoveroldfixflg"},
                                {kPgLowExisting, L"lowcoveroldfixflg"}};

}  // namespace

// The rows mirror the spans of the web, so the grid itself may not insert, delete or move them;
// rows come and go through ApplyHint.
CProfileGrid::CProfileGrid() {
  SetPrivateClipboardFormat("span");
  m_insertRowAllowed = false;
  m_rowDeleteAllowed = false;
  m_rowMovesAllowed = false;
}

// Gives null for a row out of range and for the empty row of a web without spans, so callers test
// the result before using it.
CSpan* CProfileGrid::SpanOfRow(long row) const {
  return row >= 0 && row < GetNumberRows() ? static_cast<CSpan*>(GetRowObject(row)) : nullptr;
}

void CProfileGrid::OnSetup() {
  doc::CHxDoc* doc = Doc();
  if (doc == nullptr) return;
  // Stays false while columns and rows are rebuilt and is set again at the very end; an early
  // return on a missing document leaves it as it was.
  m_ready = false;
  const int32_t webId = Ports().webId;
  m_disposalType = 0;
  doc->Network().GetWebDisposalType(webId, m_disposalType);
  std::vector<_COLATTRIBUTE> columns = NetVisibleColumns(kGridProfile, m_setting);
  // The time column takes input just for these two disposal types; SetCellDouble and
  // UpdateCellValue repeat the same test and must agree with it.
  const bool timeInput = m_disposalType == 2 || m_disposalType == 3;
  for (_COLATTRIBUTE& c : columns) {
    const int h = c.heading;
    const bool input = h == kPgLength || h == kPgSection || h == kPgGradient || h == kPgUpInv || h == kPgLowInv ||
                       h == kPgDrop || h == kPgUpExisting || h == kPgLowExisting || h == kPgUpPlanned ||
                       h == kPgLowPlanned || (h == kPgTime && timeInput);
    c.readOnly = input ? 0 : 1;
    // The length is the one input without a fix flag, so it gets no fix kind although it can be
    // edited.
    c.fixKind = input && h != kPgLength ? 2 : 0;
  }
  SetDefRowHeight(25);
  IdList spanIds;
  // Fills spanIds in the order the rows will take. It runs before SetSheetColumns, which is told
  // whether there are any spans.
  doc->Network().RenumberSpanNo(webId, spanIds);
  SetSheetColumns(0, std::move(columns), !spanIds.empty());
  SetNumberCols(GetSheetColumnCount(0));
  SetSH_NumberCols(2);
  SetupAllColumnHeadings();
  TakeInputOrderColumn();
  m_breakBitmap = AddBitmap(kPgBreakBitmap);
  // The span to select is taken and cleared at once, so that a later setup does not jump back to
  // it.
  const int32_t pending = m_pendingSpanId;
  m_pendingSpanId = 0;
  // The rows are filled in the web's order, each with its position as its order.
  m_rowsInWebOrder = true;
  CObjectManager& store = *doc->GetObjectManager();
  if (spanIds.empty()) {
    SetupEmptyRow();
  } else {
    SetNumberRows(static_cast<long>(spanIds.size()));
    long current = 0;
    long r = -1;
    for (const int32_t id : spanIds) {
      CSpan* span = store.GetSpanObjectOriginal(id);
      ++r;
      ApplyColDefaultsToRow(r);
      // Orders count from 1 while rows count from 0: row 0 gets order 1. InsertSpanRow compares
      // the two on the same footing.
      set_order(span, static_cast<int32_t>(r + 1));
      SetCellParam(-1, r, reinterpret_cast<CUGCell::Param>(span));
      // The test against 0 matters because SpanIdOf gives 0 for a null span, which would otherwise
      // match when nothing is pending.
      if (SpanIdOf(span) == pending && pending != 0) current = r;
      RefreshRow(r);
      QuickSetBackColor(-2, r, kPgBreakColumnBack);
    }
    GotoRow(current);
  }
  SetSH_ColWidth(-1, 25);
  SetSH_ColWidth(-2, 25);
  SetSH_Width(50);
  ReplacePopupMenu(7);
  AddPopupMenuItems(14);
  AddPopupMenuItems(27);
  m_ready = true;
}

// Paints one cell from the record. A row without a span, or a grid without a document, is left as
// it is and still reported as handled.
bool CProfileGrid::UpdateCellValue(int col, long row, bool) {
  CSpan* span = SpanOfRow(row);
  doc::CHxDoc* doc = Doc();
  if (span == nullptr || doc == nullptr) return true;
  // The profile values are computed once per row, at column 0, and kept in m_profile for the
  // level, gradeline and digging columns further right. Those columns must therefore be refreshed
  // as part of their whole row; on their own they would show the values of the row painted last.
  if (col == 0) doc->Calc().GetSpanProfileValues(SpanIdOf(span), m_profile);
  QuickSetBitmap(-2, row, span->GetSubAttributeInt(L"breakflg", 0) == 1 ? m_breakBitmap : -1);
  const auto value = [span](const wchar_t* key) { return span->GetSubAttributeDouble(key, 0); };
  const auto fixed = [span](const wchar_t* key) { return span->GetSubAttributeInt(key, 0) != 0; };
  const CRoute* route = doc->GetObjectManager()->GetRouteObjectOriginal(static_cast<int32_t>(span->GetRouteId()));
  const int heading = HeadingOfColumn(col);
  switch (heading) {
    case kPgOrder:
      QuickSetNumber(col, row, span->GetSubAttributeInt(L"order", 0));
      break;
    case kPgRoutenum:
      QuickSetText(col, row, route ? route->GetSubAttribute(L"routenum") : std::wstring());
      break;
    case kPgSpno:
      QuickSetNumber(col, row, span->GetSubAttributeInt(L"spno", 0));
      break;
    case kPgSection: {
      const std::wstring code = span->GetSubAttribute(L"spsecrecname");
      QuickSetText(col, row, code);
      // An empty code is not marked as unknown, since a span may not have been given a section
      // yet.
      const bool unknown = !code.empty() && doc->Network().CheckSpanSection(route, span, code, fixed(L"secrecfixflg")) == 0x20;
      SetStateBack(col, row, unknown, 0x20);
      SetCellFixedColor(col, row, fixed(L"secrecfixflg"));
      break;
    }
    case kPgLength:
      QuickSetNumber(col, row, value(L"splength"));
      SetStateBack(col, row, !doc->Network().CheckSpanLength(value(L"splength"), span), 0x2);
      break;
    case kPgMargin: {
      const double margin = value(L"spmargin");
      if (margin >= kPgInfinite) {
        QuickSetText(col, row, LoadNetGridString(IDS_NET_INFINITE));
      } else {
        QuickSetNumber(col, row, margin);
        const std::wstring code = span->GetSubAttribute(L"spsecrecname");
        // Here the result is compared with 4, the margin's own state, whereas the section column
        // looks for 0x20 from the same check. Each column thus shows its own problem.
        SetStateBack(col, row, doc->Network().CheckSpanSection(route, span, code, fixed(L"secrecfixflg")) == 4, 0x4);
      }
      break;
    }
    case kPgUpPlanned:
    case kPgLowPlanned:
    case kPgUpExisting:
    case kPgLowExisting: {
      const wchar_t* key = heading == kPgUpPlanned   ? L"upcovernew"
                           : heading == kPgLowPlanned ? L"lowcovernew"
                           : heading == kPgUpExisting ? L"upcoverold"
                                                      : L"lowcoverold";
      const double cover = value(key);
      QuickSetNumber(col, row, cover);
      const bool ok = heading == kPgUpPlanned    ? doc->Network().CheckUpCoverNew(cover, span)
                      : heading == kPgLowPlanned ? doc->Network().CheckLowCoverNew(cover, span)
                      : heading == kPgUpExisting ? doc->Network().CheckUpCoverOld(cover, span)
                                                 : doc->Network().CheckLowCoverOld(cover, span);
      const int bit = heading == kPgUpPlanned ? 0x8 : heading == kPgLowPlanned ? 0x10 : heading == kPgUpExisting ? 0x80 : 0x100;
      SetStateBack(col, row, !ok, bit);
      // The flag's name is the value's name with a suffix: "upcovernew" gives "upcovernewfixflg".
      // The temporary string lives until the call ends, so the pointer stays valid for it.
      SetCellFixedColor(col, row, fixed((std::wstring(key) + L"fixflg").c_str()));
      break;
    }
    case kPgGradient:
      QuickSetNumber(col, row, value(L"spslant"));
      SetCellFixedColor(col, row, fixed(L"slantfixflg"));
      break;
    case kPgUpInv:
      QuickSetNumber(col, row, value(L"uppercentinv"));
      SetCellFixedColor(col, row, fixed(L"upperinvfixflg"));
      break;
    case kPgLowInv:
      QuickSetNumber(col, row, value(L"lowercentinv"));
      SetCellFixedColor(col, row, fixed(L"lowerinvfixflg"));
      break;
    case kPgDrop:
      QuickSetNumber(col, row, value(L"subsecfai"));
      SetCellFixedColor(col, row, fixed(L"subsecfaifixflg"));
      break;
    case kPgTime:
      if (m_disposalType == 2 || m_disposalType == 3) {
        // The record holds sixty times the number shown: a stored 90 appears as 1.5, and
        // SetCellDouble multiplies by 60 on the way back.
        QuickSetNumber(col, row, value(L"sptimet") / 60.0);
        SetCellFixedColor(col, row, fixed(L"sptimetfix"));
      } else {
        // For the other disposal types the time has no meaning as an input, so the cell shows a
        // grey 0 and is locked whatever the record holds.
        QuickSetNumber(col, row, 0);
        QuickSetReadOnly(col, row, true);
        QuickSetTextColor(col, row, Settings().m_clrGridGrayText);
      }
      break;
    case kPgVelocity:
      QuickSetNumber(col, row, value(L"spve"));
      break;
    case kPgCapacity:
      QuickSetNumber(col, row, value(L"spqu"));
      break;
    case kPgRunoff:
      // The total includes the infiltration, which has a column of its own, so it is taken off
      // here: 12 in all with 2 of infiltration shows 10.
      QuickSetNumber(col, row, value(L"spqrall") - value(L"sppenet"));
      break;
    case kPgSewage:
      QuickSetNumber(col, row, value(L"sewageqrall"));
      break;
    case kPgStorm:
      QuickSetNumber(col, row, value(L"rainqrall"));
      break;
    case kPgInfiltration:
      QuickSetNumber(col, row, value(L"sppenet"));
      break;
    case kPgDropDown:
      QuickSetNumber(col, row, m_profile.dropToLower);
      break;
    case kPgGradeline:
      // Shown in per mille: a gradient of 0.003 appears as 3.
      QuickSetNumber(col, row, m_profile.mwgradient * 1000.0);
      break;
    case kPgUpLevel:
      QuickSetNumber(col, row, m_profile.mwhigh);
      break;
    case kPgLowLevel:
      QuickSetNumber(col, row, m_profile.mwlow);
      break;
    case kPgUpDigNew:
      QuickSetNumber(col, row, m_profile.upDepthNew);
      break;
    case kPgLowDigNew:
      QuickSetNumber(col, row, m_profile.lowDepthNew);
      break;
    case kPgUpDigOld:
      QuickSetNumber(col, row, m_profile.upDepthOld);
      break;
    case kPgLowDigOld:
      QuickSetNumber(col, row, m_profile.lowDepthOld);
      break;
    default:
      break;
  }
  return true;
}

// Accepts a negative column, so callers can pass the result of ColumnOfHeading without first
// testing whether the column is shown. State 0 supplies the normal background.
void CProfileGrid::SetStateBack(int col, long row, bool bad, int state) {
  if (col < 0) return;
  QuickSetBackColor(col, row, bad ? GetStateColor(state) : GetStateColor(0));
  RedrawCell(col, row);
}

// Colours from the status bits already in the record and runs no check. A status of 0x12 marks the
// length (0x2) and the lower planned cover (0x10) and sets the other three back to normal. The
// section and margin bits are handled in ApplyPipeSectionCode.
void CProfileGrid::ColourStatusCells(long row, const CSpan* span) {
  const int32_t status = span->GetStatus();
  for (const auto& [heading, bit] : {std::pair{kPgLength, 0x2}, {kPgUpPlanned, 0x8}, {kPgLowPlanned, 0x10},
                                     {kPgUpExisting, 0x80}, {kPgLowExisting, 0x100}})
    SetStateBack(ColumnOfHeading(heading), row, (status & bit) != 0, bit);
}

int CProfileGrid::OnEditFinish(int col, long row, CGridEdit* edit, const std::wstring& text, bool cancelled) {
  // The window hands over the modifiers of the key event that ended the edit.
  m_fixOnEntry = ShiftDown();
  const int result = CNetGrid::OnEditFinish(col, row, edit, text, cancelled);
  m_fixOnEntry = false;
  return result;
}

// Mode 1 makes the covers to the existing ground the governing ones, and ClearConflicts takes the
// planned covers for the rest. Without a document or route the mode is 0.
int32_t CProfileGrid::GetRouteGlMode(const CHxSpan& span) const {
  const CRoute* route = Doc() ? Doc()->GetObjectManager()->GetRouteObjectOriginal(span.GetRouteid()) : nullptr;
  return route ? route->GetSubAttributeInt(L"rtglmode", 0) : 0;
}

// The minimum is printed with the decimals of the edited column so that the two can be compared:
// 1.2 with two decimals reads 1.20.
void CProfileGrid::ShowMinCoverMessage(const CSpan* span, int decimals) {
  const std::wstring minimum = FormatW(L"%.*f", decimals, span->GetSubAttributeDouble(L"spmincover", 0));
  ShowLineId(IDS_NET_COVER_BELOW_MIN, minimum.c_str());
}

// The length has a lower limit, taken from the stored range of its attribute; the other columns
// get minus infinity, which means no limit.
double CProfileGrid::LeastValueOfColumn(int col) {
  return HeadingOfColumn(col) == kPgLength ? dw::StoredNumberRange(L"splength")->least : -HUGE_VAL;
}

// Stores a typed number and lets the calculation adapt the rest of the span. With Shift held the
// value is also fixed and no matching is run for gradient, inverts and covers. Length is matched
// either way, while drop and time are fixed on every accepted entry. Headings that take no number
// return true without a change.
bool CProfileGrid::SetCellDouble(int col, long row, double value, bool report) {
  CSpan* record = SpanOfRow(row);
  doc::CHxDoc* doc = Doc();
  if (record == nullptr || doc == nullptr) return true;
  CHxSpan span(record);
  const int heading = HeadingOfColumn(col);
  const int32_t mode = GetRouteGlMode(span);
  const bool fix = m_fixOnEntry;
  const auto refuse = [&] { return RefuseInvalidEntry(col, report); };
  // Gradient and inverts: fixed on entry through their setter (which clears what conflicts),
  // else stored and matched.
  const auto height = [&](int (CHxSpan::*setter)(double), FixValue which, int32_t item) {
    // A setter result of 0 means the value was refused; nothing has been flushed by then, so the
    // record is unchanged.
    if ((span.*setter)(value) == 0) return false;
    if (fix) {
      SetValueFixed(which, true, row, span);
      span.flush();
    } else {
      span.flush();
      doc->Calc().MatchSpanHeight(Sender(), span, item, mode);
    }
    return true;
  };
  // The document call stores the cover and its fix. Just the cover of the ground level in use
  // leads to a recalculation: mode 0 for the planned covers, mode 1 for the existing ones. A cover
  // for the other ground level is stored without moving the pipe.
  const auto cover = [&](int which, int32_t item, bool governs, FixValue fixValue) {
    int32_t result = 0;
    switch (which) {
      case 0: result = doc->Network().SetSpanUpcovernew(value, Sender(), span, mode == 1); break;
      case 1: result = doc->Network().SetSpanLowcovernew(value, Sender(), span, mode == 1); break;
      case 2: result = doc->Network().SetSpanUpcoverold(value, Sender(), span, mode == 1); break;
      default: result = doc->Network().SetSpanLowcoverold(value, Sender(), span, mode == 1); break;
    }
    SetCellFixedColor(col, row, true);
    // The document fixed the cover; what that fix over-determines goes too.
    ClearConflicts(fixValue, row, span);
    span.flush();
    // A result of 0 brings up the minimum cover message but does not stop the entry: the flags are
    // still flushed and the heights still matched.
    if (result == 0 && report) {
      const _COLATTRIBUTE* column = GetColumn(0, col);
      ShowMinCoverMessage(record, column ? column->decimals : 4);
    }
    if (!fix && governs) doc->Calc().MatchSpanHeight(Sender(), span, item, mode);
  };
  switch (heading) {
    case kPgGradient:
      if (!height(&CHxSpan::SetSpslant, kFixGradient, 0)) return refuse();
      break;
    case kPgUpInv:
      if (!height(&CHxSpan::SetUppercentinv, kFixUpperInvert, 1)) return refuse();
      break;
    case kPgLowInv:
      if (!height(&CHxSpan::SetLowercentinv, kFixLowerInvert, 2)) return refuse();
      break;
    case kPgLength:
      if (doc->Network().SetSpanLength(value, Sender(), span) == 0) return refuse();
      doc->Calc().MatchSpanHeight(Sender(), span, 5, mode);
      break;
    case kPgUpPlanned:
      cover(0, 3, mode == 0, kFixUpperPlanned);
      break;
    case kPgLowPlanned:
      cover(1, 4, mode == 0, kFixLowerPlanned);
      break;
    case kPgUpExisting:
      cover(2, 6, mode == 1, kFixUpperExisting);
      break;
    case kPgLowExisting:
      cover(3, 7, mode == 1, kFixLowerExisting);
      break;
    case kPgDrop:
      // A refused drop returns before its fix flag is set, so a failed entry cannot leave the old
      // value fixed.
      if (span.SetSubsecfai(value) == 0) return refuse();
      span.SetSubsecfaifixflg(1);
      SetCellFixedColor(col, row, true);
      span.flush();
      break;
    case kPgTime:
      if (m_disposalType != 2 && m_disposalType != 3) return true;
      if (span.SetSptimet(value * 60.0) == 0) return refuse();
      span.SetSptimetfix(1);
      SetCellFixedColor(col, row, true);
      span.flush();
      break;
    default:
      return true;
  }
  // Runs after the setters and the matching, since these may have changed the status of covers
  // that were not edited.
  ColourStatusCells(row, record);
  // Matching can change several values of the span, so the whole row is painted again, from column
  // 0 on, which also renews m_profile. An entry with Shift or a drop skips this.
  if (heading != kPgDrop && !fix) {
    RefreshRow(row);
    GotoCell(GetCurrentCol(), row);
    RedrawRow(row);
  }
  return true;
}

// The section code is the one text input of this grid; other columns are accepted without effect.
// The cell gets the fixed colour at once because ApplyPipeSectionCode sets the fix flag on both of
// its paths.
bool CProfileGrid::SetCellText(int col, long row, const std::wstring& text, bool) {
  CSpan* record = SpanOfRow(row);
  if (record == nullptr || HeadingOfColumn(col) != kPgSection) return true;
  SetCellFixedColor(col, row, true);
  CHxSpan span(record);
  return ApplyPipeSectionCode(col, row, span, text);
}

// Gives the span a section code, fixes it and tells the other views. SetCellText uses it for a
// typed code and OnSelectPipeSectionCode for each selected row.
bool CProfileGrid::ApplyPipeSectionCode(int col, long row, CHxSpan& span, const std::wstring& code) {
  doc::CHxDoc& doc = *Doc();
  auto* record = dynamic_cast<CSpan*>(span.object());
  const auto store = [&]() {
    span.SetSpsecrecname(code);
    span.SetSecrecfixflg(1);
    span.flush();
    BroadcastHint(doc::kHintChanged | doc::kHintSpan, &span);
    NotifyPanes(0x7010004, record);
    doc.SetModifiedFlag();
  };
  // The same code typed again still fixes the section and notifies the views, but skips the check
  // and leaves the colours alone.
  if (code == span.GetSpsecrecname()) {
    span.SetSecrecfixflg(1);
    span.flush();
    BroadcastHint(doc::kHintChanged | doc::kHintSpan, &span);
    NotifyPanes(0x7010004, record);
    doc.SetModifiedFlag();
    return true;
  }
  const CRoute* route = doc.GetObjectManager()->GetRouteObjectOriginal(span.GetRouteid());
  // The check gets the new code as an argument, before the record holds it. The route may be null
  // when the span's route is not found.
  const int32_t check = doc.Network().CheckSpanSection(route, record, code, true);
  const auto recolour = [&]() {
    const bool unknown = (record->GetStatus() & 0x20) != 0;
    if (unknown) ShowLineId(IDS_NET_SECTION_UNKNOWN, code.c_str());
    SetStateBack(col, row, unknown, 0x20);
    SetStateBack(ColumnOfHeading(kPgMargin), row, (record->GetStatus() & 0x4) != 0, 0x4);
  };
  // The code is stored whatever the check says; the colours and the message tell the user.
  if (check == 0) {
    store();
    recolour();
  } else {
    recolour();
    store();
  }
  return true;
}

// ---- fix flags ----------------------------------------------------------------------------

int CProfileGrid::ColumnOfFix(FixValue which) const { return ColumnOfHeading(kPgFix[which].heading); }

// Reads the wrapper and not the record, so flags changed earlier in the same operation count
// before they are flushed.
bool CProfileGrid::FlagOf(FixValue which, const CHxSpan& span) const {
  switch (which) {
    case kFixGradient: return span.GetSlantfixflg() != 0;
    case kFixUpperInvert: return span.GetUpperinvfixflg() != 0;
    case kFixLowerInvert: return span.GetLowerinvfixflg() != 0;
    case kFixUpperPlanned: return span.GetUpcovernewfixflg() != 0;
    case kFixLowerPlanned: return span.GetLowcovernewfixflg() != 0;
    case kFixUpperExisting: return span.GetUpcoveroldfixflg() != 0;
    case kFixLowerExisting: return span.GetLowcoveroldfixflg() != 0;
  }
  return false;
}

// Changes the wrapper alone; the caller flushes once all flags are settled. The cover setters also
// need the route's ground level mode.
void CProfileGrid::WriteFlag(FixValue which, bool fixed, CHxSpan& span) {
  const int32_t flag = fixed ? 1 : 0;
  const int32_t mode = GetRouteGlMode(span);
  switch (which) {
    case kFixGradient: span.SetSlantfixflg(flag); break;
    case kFixUpperInvert: span.SetUpperinvfixflg(flag); break;
    case kFixLowerInvert: span.SetLowerinvfixflg(flag); break;
    case kFixUpperPlanned: span.SetUpcovernewfixflg(flag, mode); break;
    case kFixLowerPlanned: span.SetLowcovernewfixflg(flag, mode); break;
    case kFixUpperExisting: span.SetUpcoveroldfixflg(flag, mode); break;
    case kFixLowerExisting: span.SetLowcoveroldfixflg(flag, mode); break;
  }
}

// Keeps the fixed values from contradicting each other. At either end the invert and the governing
// cover describe one height, so just one of them may be fixed. A fixed gradient together with one
// height settles the other end, so a height fixed there has to go. Without a fixed gradient, one
// height at each end may stay fixed. The covers of the ground level not in use do not bear on the
// inverts.
void CProfileGrid::ClearConflicts(FixValue which, long row, CHxSpan& span) {
  const bool existing = GetRouteGlMode(span) == 1;
  const FixValue upCover = existing ? kFixUpperExisting : kFixUpperPlanned;
  const FixValue lowCover = existing ? kFixLowerExisting : kFixLowerPlanned;
  const bool gradient = FlagOf(kFixGradient, span);
  // Clearing comes back through SetValueFixed, which calls this method just for values being
  // fixed, so the recursion ends after one step.
  const auto clear = [&](FixValue v) { SetValueFixed(v, false, row, span); };
  switch (which) {
    case kFixGradient: {
      // Of the four heights, the upstream ones are kept first: the gradient fixes the rest.
      const FixValue order[] = {lowCover, kFixLowerInvert, upCover, kFixUpperInvert};
      int set = 0;
      for (FixValue v : order) set += FlagOf(v, span) ? 1 : 0;
      for (FixValue v : order) {
        // One height may stay beside the gradient. With the lower invert and the upper cover
        // fixed, the count is 2: the lower invert is cleared, the count drops to 1 and the upper
        // cover is kept.
        if (set <= 1) break;
        if (FlagOf(v, span)) {
          clear(v);
          --set;
        }
      }
      break;
    }
    case kFixUpperInvert:
      // Upper invert and upper cover are two ways to give the same height, so this one goes even
      // when the gradient is free.
      clear(upCover);
      if (gradient) {
        clear(kFixLowerInvert);
        clear(lowCover);
      }
      break;
    case kFixLowerInvert:
      clear(lowCover);
      if (gradient) {
        clear(kFixUpperInvert);
        clear(upCover);
      }
      break;
    case kFixUpperPlanned:
    case kFixUpperExisting: {
      // True when the cover belongs to the ground level in use. A planned cover under mode 0
      // compares false with false and governs; under mode 1 it compares false with true and does
      // not, so the inverts keep their flags.
      const bool governs = (which == kFixUpperExisting) == existing;
      const FixValue otherLow = which == kFixUpperPlanned ? kFixLowerPlanned : kFixLowerExisting;
      if (governs) clear(kFixUpperInvert);
      if (gradient) {
        if (governs) clear(kFixLowerInvert);
        // The opposite cover of the same ground level goes whether or not it governs, because the
        // gradient links the two ends.
        clear(otherLow);
      }
      break;
    }
    case kFixLowerPlanned:
    case kFixLowerExisting: {
      const bool governs = (which == kFixLowerExisting) == existing;
      // Mirrors the upper case: the opposite cover is picked from the same ground level as the one
      // being fixed.
      const FixValue otherUp = which == kFixLowerPlanned ? kFixUpperPlanned : kFixUpperExisting;
      if (governs) clear(kFixLowerInvert);
      if (gradient) {
        if (governs) clear(kFixUpperInvert);
        clear(otherUp);
      }
      break;
    }
  }
}

// Returns 1 when the flag changed and 0 when it already had that state, in which case conflicts
// are not looked at again. Nothing is flushed here, so callers must do it. A hidden column skips
// the colouring, but its flag is still written.
int CProfileGrid::SetValueFixed(FixValue which, bool fixed, long row, CHxSpan& span) {
  if (FlagOf(which, span) == fixed) return 0;
  WriteFlag(which, fixed, span);
  if (fixed) ClearConflicts(which, row, span);
  const int col = ColumnOfFix(which);
  if (col >= 0 && row >= 0) SetCellFixedColor(col, row, fixed);
  return 1;
}

// Covers the seven values of kPgFix and also section, drop and time, which have flags but take no
// part in the conflicts. Columns without a flag, such as the length, give false.
bool CProfileGrid::GetCellFixFlag(long row, int col) {
  if (row == kPgCurrent) row = GetCurrentRow();
  if (col == static_cast<int>(kPgCurrent)) col = GetCurrentCol();
  const CSpan* span = SpanOfRow(row);
  if (span == nullptr) return false;
  const wchar_t* key = nullptr;
  switch (HeadingOfColumn(col)) {
    case kPgSection: key = L"secrecfixflg"; break;
    case kPgGradient: key = L"slantfixflg"; break;
    case kPgUpInv: key = L"upperinvfixflg"; break;
    case kPgLowInv: key = L"lowerinvfixflg"; break;
    case kPgDrop: key = L"subsecfaifixflg"; break;
    case kPgUpExisting: key = L"upcoveroldfixflg"; break;
    case kPgLowExisting: key = L"lowcoveroldfixflg"; break;
    case kPgTime: key = L"sptimetfix"; break;
    case kPgUpPlanned: key = L"upcovernewfixflg"; break;
    case kPgLowPlanned: key = L"lowcovernewfixflg"; break;
    default: return false;
  }
  return span->GetSubAttributeInt(key, 0) != 0;
}

void CProfileGrid::SetCellFixFlag(bool fixed, long row, int col) {
  if (row == kPgCurrent) row = GetCurrentRow();
  if (col == static_cast<int>(kPgCurrent)) col = GetCurrentCol();
  CSpan* record = SpanOfRow(row);
  if (record == nullptr) return;
  CHxSpan span(record);
  const int heading = HeadingOfColumn(col);
  const int32_t flag = fixed ? 1 : 0;
  switch (heading) {
    case kPgSection:
      // Leaving early on an unchanged flag spares the flush and the notice to the other panes.
      if (span.GetSecrecfixflg() == flag) return;
      span.SetSecrecfixflg(flag);
      span.flush();
      SetCellFixedColor(col, row, fixed);
      NotifyPanes(0x7010004, record);
      SetStateBack(col, row, (record->GetStatus() & 0x20) != 0, 0x20);
      return;
    case kPgDrop:
    case kPgTime:
      if ((heading == kPgDrop ? span.GetSubsecfaifixflg() : span.GetSptimetfix()) == flag) return;
      if (heading == kPgDrop) span.SetSubsecfaifixflg(flag);
      else span.SetSptimetfix(flag);
      SetCellFixedColor(col, row, fixed);
      span.flush();
      return;
    default:
      break;
  }
  // Headings outside the table leave this at -1, and the method ends without touching the span.
  int which = -1;
  for (int v = kFixGradient; v <= kFixLowerExisting; ++v)
    if (kPgFix[v].heading == heading) which = v;
  if (which < 0 || SetValueFixed(static_cast<FixValue>(which), fixed, row, span) == 0) return;
  span.flush();
  // A new fix can rule out a fixed minimum step. The question is put by span id and not with this
  // wrapper, so the flags are flushed before it; if the step can no longer stay fixed, it is
  // released and the user is told.
  if (fixed && span.GetMinstepfixflg() != 0 && !Doc()->Network().IsMinStepFixable(span.id())) {
    span.SetMinstepfixflg(0);
    span.flush();
    ShowLineId(IDS_NET_MINSTEP_RELEASED);
    BroadcastHint(doc::kHintChanged | doc::kHintSpan, &span);
  }
}

// ---- rows, selection, sorting -------------------------------------------------------------

int CProfileGrid::OnSortEvaluate(const CUGCell* cell1, const CUGCell* cell2, int flags) {
  // The margin column needs its own comparison because it mixes numbers with the text for
  // infinite; other columns use the base class.
  const int margin = ColumnOfHeading(kPgMargin);
  if (margin < 0 || GetSortColumn() != margin) return CSpanRowsGrid::OnSortEvaluate(cell1, cell2, flags);
  // Sorted rows no longer follow the web, so a row's position must not be taken for its order from
  // here on.
  m_rowsInWebOrder = false;
  if (cell1 == nullptr || cell2 == nullptr) return 0;
  const auto number = [](const CUGCell* c) {
    // A cell without a number counts as the largest value: 12, infinite and 3 sort upwards as 3,
    // 12, infinite. Descending order negates the result.
    return c->HasNumber() ? c->GetNumber() : std::numeric_limits<double>::max();
  };
  const double a = number(cell1), b = number(cell2);
  const int ascending = a > b ? 1 : a < b ? -1 : 0;
  return flags == UG_SORT_ASCENDING ? ascending : -ascending;
}

void CProfileGrid::OnDClicked(int col, long row, bool processed) {
  // Column -2 is the side heading that carries the break marks, so a double click there switches
  // the mark and is not passed on.
  if (col == -2) {
    ToggleBreakPoint();
    return;
  }
  CNetGrid::OnDClicked(col, row, processed);
}

// ---- commands ------------------------------------------------------------------------------

void CProfileGrid::ToggleBreakPoint() {
  const long row = GetCurrentRow();
  CSpan* record = SpanOfRow(row);
  if (record == nullptr) return;
  CHxSpan span(record);
  // Any value other than 1 counts as off and becomes 1, the same reading that UpdateCellValue uses
  // for the bitmap.
  span.SetBreakflg(span.GetBreakflg() == 1 ? 0 : 1);
  QuickSetBitmap(-2, row, span.GetBreakflg() == 1 ? m_breakBitmap : -1);
  RedrawCell(-2, row);
  span.flush();
  if (m_dialogs) m_dialogs->UpdateFacilityBreakMarks(span.id());
}

void CProfileGrid::OnUpdateBreakPoint(HxCmdState* state) {
  // Kind 0 asks for no display, so the state is left alone; kind 1 is a menu and gets the
  // longer-lived menu wording, other kinds the plain one.
  if (state->kind == 0) return;
  const CSpan* span = SpanOfRow(GetCurrentRow());
  const bool on = span != nullptr && span->GetSubAttributeInt(L"breakflg", 0) == 1;
  state->SetCheck(on);
  const bool menu = state->kind == 1;
  state->SetText(LoadNetGridString(on ? (menu ? IDS_NET_CLEAR_BREAK_MENU : IDS_NET_CLEAR_BREAK)
                                      : (menu ? IDS_NET_SET_BREAK_MENU : IDS_NET_SET_BREAK)));
  state->Enable(true);
}

// A null state means carry the command out; otherwise the call just asks how the command should be
// displayed.
bool CProfileGrid::RouteCommand(int commandId, HxCmdState* state) {
  switch (commandId) {
    case kNetCmdBreakPoint:
    case kNetCmdBreakPoint2:
      state ? OnUpdateBreakPoint(state) : ToggleBreakPoint();
      return true;
    case kNetCmdSelectSection:
      state ? OnUpdateSelectPipeSectionCode(state) : OnSelectPipeSectionCode();
      return true;
    case kNetCmdFix2:
      return CSpanRowsGrid::RouteCommand(kHxCmdFix, state);
    case kHxCmdLineUp:
    case kHxCmdLineDown:
    case kHxCmdMoveTop:
    case kHxCmdMoveBottom:
      // Moving lines is blocked here, in keeping with the constructor; returning true stops the
      // base class from acting on these commands.
      if (state) state->Enable(false);
      return true;
    default:
      return CSpanRowsGrid::RouteCommand(commandId, state);
  }
}

void CProfileGrid::OnUpdateSelectPipeSectionCode(HxCmdState* state) {
  const int section = ColumnOfHeading(kPgSection);
  // The command needs a web with spans and a visible section column, and it is off while whole
  // rows are highlighted.
  bool enable = Doc() && Doc()->Network().GetSpanCount(Ports().webId) > 0 && !IsHighlightRow() && section >= 0;
  int col;
  long row;
  // One selected cell outside the section column is enough to disable the command, and the loop
  // stops there.
  for (int ok = EnumFirstSelected(&col, &row); enable && ok == UG_SUCCESS; ok = EnumNextSelected(&col, &row))
    enable = col == section;
  state->Enable(enable);
}

void CProfileGrid::OnSelectPipeSectionCode() {
  const int section = ColumnOfHeading(kPgSection);
  const std::vector<long> rows = SelectedRows();
  if (IsHighlightRow() || rows.empty() || section < 0 || Doc() == nullptr) return;
  std::wstring code;
  // The catalogue dialog is shown once and its code goes to every selected row; leaving it without
  // OK changes nothing.
  if (Doc()->Catalogues().EditPipeSectionDb(code) != doc::kDialogOk) return;
  for (const long row : rows) {
    CSpan* record = SpanOfRow(row);
    if (record == nullptr) continue;
    CHxSpan span(record);
    ApplyPipeSectionCode(section, row, span, code);
    SetCellFixedColor(section, row, true);
    UpdateCellValue(section, row, true);
  }
  RedrawCol(section);
}

// ---- following the document ---------------------------------------------------------------

void CProfileGrid::ApplyHint(uint32_t code, const CHxObject* object) {
  const doc::CObjectHint hint = doc::CObjectHint::FromCode(code);
  // Hints about objects of other webs are dropped here, so the rest may assume that the object
  // belongs to the web shown.
  if (object == nullptr || Doc() == nullptr || !Doc()->Network().IsObjectInWeb(*object, Ports().webId)) return;
  CObjectManager& store = *Doc()->GetObjectManager();
  // The first matching operation wins: a hint marked both changed and added refreshes the row and
  // does not insert one.
  const auto apply = [&](CSpan* span, const CHxSpan& wrapper, bool selectable) {
    if ((hint.operation & doc::kHintChanged) != 0) RefreshObjectRow(span);
    else if ((hint.operation & doc::kHintAdded) != 0) InsertSpanRow(wrapper);
    else if ((hint.operation & doc::kHintDeleting) != 0) RemoveSpanRow(span);
    else if (selectable && (hint.operation & doc::kHintSelected) != 0) {
      const long row = RowOfRecord(span);
      if (row >= 0) GotoRow(row);
    }
  };
  if ((hint.kind & doc::kHintRoute) != 0) {
    RecordPtrList<CSpan> spans;
    store.GetSpanObjectListFromRoute(object->id(), false, spans, false);
    // Selection is switched off for a route's spans; otherwise the current row would jump through
    // them and end at the last.
    for (CSpan* span : spans) apply(span, CHxSpan(span), false);
  } else if ((hint.kind & doc::kHintSpan) != 0) {
    CSpan* span = store.GetSpanObjectOriginal(object->id());
    if (span == nullptr) return;
    const auto* wrapper = dynamic_cast<const CHxSpan*>(object);
    // The sender's wrapper is passed on when there is one, because InsertSpanRow reads the
    // predecessor of a new span from its extra data.
    apply(span, wrapper ? *wrapper : CHxSpan(span), true);
  }
}

void CProfileGrid::InsertSpanRow(const CHxSpan& wrapper) {
  CSpan* span = Doc()->GetObjectManager()->GetSpanObjectOriginal(wrapper.id());
  // A span that already has a row is not added twice, so a repeated hint does no harm.
  if (span == nullptr || RowOfRecord(span) >= 0) return;
  long row;
  bool indexed = false;
  // A web without spans shows one empty row, which the first span takes over instead of getting a
  // row of its own.
  if (GetNumberRows() == 1 && SpanOfRow(0) == nullptr) {
    row = 0;
    CanCreateRow(0, 0, false);
  } else {
    // A span whose named predecessor is not shown goes after the last row.
    const long after = RowOfRecord(reinterpret_cast<const CSpan*>(wrapper.GetXData()));
    row = after >= 0 ? after + 1 : GetNumberRows();
    // Asked before the row is added, because the insertion itself changes the rows;
    // IndexRowInserted then gets the answer from before.
    indexed = RowIndexFresh();
    if (row >= GetNumberRows()) AppendRow();
    else InsertRow(row);
    ApplyColDefaultsToRow(row);
  }
  SetCellParam(-1, row, reinterpret_cast<CUGCell::Param>(span));
  IndexRowInserted(indexed, row, span);
  QuickSetBackColor(-2, row, kPgBreakColumnBack);
  // A row put elsewhere than its order's place (after the last row, its predecessor not shown)
  // leaves the web's order: from then on every row's order is read.
  const int order = span->GetSubAttributeInt(L"order", 0);
  // Order 4 belongs at row 3. The same span put at row 7 breaks the match between position and
  // order.
  if (row != order - 1) m_rowsInWebOrder = false;
  ShiftLaterOrders(row, order, true);
  RefreshRow(row, 0, false, {}, true);
  RedrawRow(row);
}

void CProfileGrid::RemoveSpanRow(const CSpan* span) {
  const long row = RowOfRecord(span);
  if (row < 0) return;
  // Order and index state are both read while the row still exists; after DeleteRow the same
  // number would mean the next span.
  ShiftLaterOrders(row, GetRowOrder(row), false);
  const bool indexed = RowIndexFresh();
  DeleteRow(row);
  IndexRowDeleted(indexed, span);
}

// Repaints just the two columns that depend on the section catalogue, from the status bits in the
// records. A hidden column is passed as a negative number, which SetStateBack ignores.
void CProfileGrid::OnPipeSectionDbChanged() {
  const int section = ColumnOfHeading(kPgSection);
  const int margin = ColumnOfHeading(kPgMargin);
  for (long r = 0; r < GetNumberRows(); ++r) {
    const CSpan* span = SpanOfRow(r);
    if (span == nullptr) continue;
    SetStateBack(section, r, (span->GetStatus() & 0x20) != 0, 0x20);
    SetStateBack(margin, r, (span->GetStatus() & 0x4) != 0, 0x4);
  }
}

}  // namespace dw
