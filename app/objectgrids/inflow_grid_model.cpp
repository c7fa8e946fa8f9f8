// The external inflow grid's rules: sheets, column sets, rows, writers with their checks, the
// mountain flow length.
#include "app/objectgrids/inflow_grid_model.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "app/document/doc_network.h"
#include "app/document/doc_ports.h"
#include "app/objectgrids/inareaset_grid_model.h"
#include "app/objectgrids/objectgrid_strings.h"
#include "base/text/format.h"
#include "entities/flow/hx_inflow.h"
#include "entities/network/hx_web.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/macros/macro_manager.h"
#include "keeper/store/object_manager.h"
#include "platform/ini/profile.h"

namespace dw::objectgrids {

namespace {

// The hillside constant: 20000 / pi, so that sqrt(A x it) is the flow length of A ha.
constexpr double kMountainLengthFactor = 6366.19772284456;
// Used twice in MountainFlowLength: as the smallest area, which also keeps negative areas out of
// the square root, and as the smallest cosine, which keeps the division away from zero.
constexpr double kFlowLengthLimit = 1e-10;
// Texts read from the automatic string settings file are cut at this length.
constexpr size_t kAutoStringMax = 256;

// Indexed by sheet number, so the order must follow kSheetAreaInq, kSheetFixInq, kSheetMountInq.
// CreateRecord passes the entry to the default-value lookup.
const wchar_t* const kDefaultKinds[] = {L"areainq", L"fixinq", L"mountinq"};
// Also indexed by sheet number. AutoGenerateStrings builds the section and key names of the
// settings from these stems.
const wchar_t* const kIniNames[] = {L"Areainq", L"Fixinq", L"Mountinq"};

// Numeric column, editable unless readOnly is passed. Txt makes an editable text column, and List
// sets the read-only flag because its cell is changed by choosing an index, see SetCellListIndex.
ObjectColumn Num(int32_t key, int32_t unit, int32_t decimals, bool readOnly = false) {
  return {key, unit, true, decimals, false, readOnly};
}
ObjectColumn Txt(int32_t key) { return {key, 0, false, 0, false, false}; }
ObjectColumn List(int32_t key) { return {key, 0, false, 0, true, true}; }


}  // namespace

// Any type other than 2 and 3 gives two sheets, and that includes the 0 a model holds before Setup
// has run.
int InflowSheetCount(int32_t disposalType) { return disposalType == 2 || disposalType == 3 ? 3 : 2; }

// The disposal type matters for sheet 0 only. A sheet number that is neither 0 nor 1 falls through
// to 2617.
int32_t InflowColumnSetId(int sheet, int32_t disposalType) {
  if (sheet == kSheetAreaInq) return disposalType == 1 ? 3244 : 2615;
  return sheet == kSheetFixInq ? 2616 : 2617;
}

// The vector order is the column order. Each sheet starts with order, route and span; the sheet's
// own columns follow, and slave mode is applied last so that it covers the finished list.
std::vector<ObjectColumn> InflowColumnSet(int sheet, int32_t disposalType, bool showComment, bool slave) {
  std::vector<ObjectColumn> columns{Num(kColOrder, 0, 0, true), Txt(kColInflowRoute), Num(kColInflowSpan, 0, 0)};
  if (sheet == kSheetAreaInq) {
    // Sheet 0 shows either households or area, never both. The cell is read-only because CellText
    // sums it from the area sets and the inflow has no writer for it.
    columns.push_back(disposalType == 1 ? Num(kColHouses, 3308, 4, true) : Num(kColArea, 3307, 4, true));
    for (const ObjectColumn& column : {Txt(kColPipeCode), Num(kColPipeBottom, 3301, 4), List(kColPipeReference),
                                       Num(kColArriveTime, 0, 4), Num(kColExtension, 3301, 4), List(kColInheritance),
                                       Txt(kColLeader)})
      columns.push_back(column);
    // The key depends on showComment, which is why CellText answers both coefficient-set keys with
    // the same text.
    columns.push_back({RatiosetColumnKey(showComment), 0, false, 0, false, true});  // the button cell
  } else if (sheet == kSheetFixInq) {
    for (const ObjectColumn& column : {Num(kColInletFlow, 3305, 10), Txt(kColPipeCode), Num(kColPipeBottom, 3301, 4),
                                       List(kColPipeReference), Txt(kColLeader)})
      columns.push_back(column);
  } else {
    // Flow length stays editable although it is also computed: a typed value holds until area or
    // gradient is next written, when SetCellDouble computes it again.
    for (const ObjectColumn& column : {Num(kColArea, 3307, 4), Num(kColFlowLength, 3301, 4), Num(kColGradient, 0, 4),
                                       Num(kColRunoff, 0, 8), Num(kColRetardation, 0, 4), Txt(kColLeader)})
      columns.push_back(column);
  }
  // Matching by key rather than by position keeps this working if columns are added or moved.
  if (slave)
    for (ObjectColumn& column : columns)
      if (column.key == kColInflowRoute || column.key == kColInflowSpan) column.readOnly = true;
  return columns;
}

// Divides sqrt(area x factor) by the cosine of the slope angle, then rounds half up at the fourth
// decimal by adding 5e-5 and flooring to steps of 1e-4. For 1 ha and slant 0 the root is
// 79.788456, giving 79.7885; with slant 1 the cosine is 0.7071 and the result is 112.8379.
bool MountainFlowLength(double area, double slant, double* length) {
  const double c = std::cos(std::atan(slant));
  if (area < kFlowLengthLimit || c < kFlowLengthLimit) {
    *length = 0;
    return false;
  }
  *length = std::floor((std::sqrt(area * kMountainLengthFactor) / c + 5e-5) / 1e-4) * 1e-4;
  return true;
}

// Only stores its arguments. The rows, the coefficient sets and the disposal type are filled by
// Setup, which has to run before the grid has anything to show.
CInflowGridModel::CInflowGridModel(doc::CHxDoc& doc, int32_t webId, const void* sender)
    : m_doc(doc), m_webId(webId), m_sender(sender) {}

// Rebuilds everything from the document and can be called again to reload. The disposal type is
// read first because GetSheetCount, used in the loop, depends on it.
void CInflowGridModel::Setup(bool showComment) {
  m_showComment = showComment;
  m_disposalType = m_doc.Network().GetWeb(m_webId).GetDisposaltype();
  m_ratiosets = BuildRatiosetList(*m_doc.GetObjectManager(), showComment);
  for (int sheet = 0; sheet < 3; ++sheet) {
    m_rows[sheet].clear();
    // The clear above comes first, so a sheet the web no longer offers ends up empty instead of
    // keeping rows from an earlier load.
    if (sheet >= GetSheetCount()) continue;
    std::vector<CPipeObject*> records;
    ListSheet(sheet, records);
    // Stable, so records that share an order number keep the sequence in which the store listed
    // them. Orders 3, 1, 3 become rows 1, 3, 3, and Renumber then turns them into 1, 2, 3.
    std::stable_sort(records.begin(), records.end(), [](const CPipeObject* a, const CPipeObject* b) {
      return a->GetSubAttributeInt(L"order", 0) < b->GetSubAttributeInt(L"order", 0);
    });
    for (CPipeObject* record : records) m_rows[sheet].push_back({record, static_cast<int32_t>(record->GetObjectId())});
    // Closes gaps and duplicates in the stored numbers; from here on a record's order is its row
    // index plus one, and the methods that add or remove rows keep it so.
    Renumber(sheet, 0);
  }
}

// Fills records in the store's own sequence. The typed lists are needed by the store's getters;
// the copy to base pointers lets the three sheets share one row type.
void CInflowGridModel::ListSheet(int sheet, std::vector<CPipeObject*>& records) const {
  CObjectManager& store = *m_doc.GetObjectManager();
  if (sheet == kSheetAreaInq) {
    RecordPtrList<CAreaInq> list;
    store.GetAreaInqObjectListFromWeb(m_webId, list);
    records.assign(list.begin(), list.end());
  } else if (sheet == kSheetFixInq) {
    RecordPtrList<CFixInq> list;
    store.GetFixInqObjectListFromWeb(m_webId, list);
    records.assign(list.begin(), list.end());
  } else {
    RecordPtrList<CMountInq> list;
    store.GetMountInqObjectListFromWeb(m_webId, list);
    records.assign(list.begin(), list.end());
  }
}

// Restores order = row + 1 from the given row to the end, writing only where the number differs.
// After row 1 of four is deleted, a call with from = 1 gives the two rows that moved up the orders
// 2 and 3. It does not set the document's modified flag; that is the caller's part.
void CInflowGridModel::Renumber(int sheet, long from) {
  for (long row = std::max(from, 0L); row < GetRowCount(sheet); ++row) {
    CPipeObject* record = m_rows[sheet][static_cast<size_t>(row)].record;
    if (record->GetSubAttributeInt(L"order", 0) != row + 1 || !record->IsSubAttribute(L"order"))
      record->WriteSubAttributeInt(L"order", static_cast<int32_t>(row + 1));
  }
}

// A sheet number out of range counts as having no rows. RecordAt and IdAt test the row against
// this count, so they also answer null and 0 for a bad sheet.
long CInflowGridModel::GetRowCount(int sheet) const {
  return sheet >= 0 && sheet < 3 ? static_cast<long>(m_rows[sheet].size()) : 0;
}

CPipeObject* CInflowGridModel::RecordAt(int sheet, long row) const {
  return row >= 0 && row < GetRowCount(sheet) ? m_rows[sheet][static_cast<size_t>(row)].record : nullptr;
}

int32_t CInflowGridModel::IdAt(int sheet, long row) const {
  return row >= 0 && row < GetRowCount(sheet) ? m_rows[sheet][static_cast<size_t>(row)].id : 0;
}

// The casts rely on each sheet's rows holding only its own record type, which ListSheet and
// CreateRecord ensure. Returns 0 when there is no such row.
int32_t CInflowGridModel::GetRouteOfRow(int sheet, long row) const {
  CPipeObject* record = RecordAt(sheet, row);
  if (record == nullptr) return 0;
  if (sheet == kSheetAreaInq) return static_cast<int32_t>(static_cast<CAreaInq*>(record)->GetRouteId());
  if (sheet == kSheetFixInq) return static_cast<int32_t>(static_cast<CFixInq*>(record)->GetRouteId());
  return static_cast<int32_t>(static_cast<CMountInq*>(record)->GetRouteId());
}

// Adds up all area sets of the inflow at each call, with no caching, so a change to the sets shows
// the next time the cell text is asked for. The outputs are reset first: an inflow without sets
// gives 0, 0 and an empty text.
void CInflowGridModel::GetAreaSetSums(int32_t areaInqId, double* houses, double* area, std::wstring* text) const {
  *houses = 0;
  *area = 0;
  text->clear();
  RecordPtrList<CInareaset> sets;
  m_doc.GetObjectManager()->GetInareasetObjectList(areaInqId, sets);
  std::vector<int32_t> numbers;
  for (CInareaset* record : sets) {
    const CHxInareaset set(record);
    *houses += set.GetHouser() + set.GetHousel();
    *area += set.GetArea();
    numbers.push_back(set.GetRatiosetnum());
  }
  // Sorting makes the text independent of the store's sequence. Duplicates are kept: set numbers
  // 3, 1, 3 are shown as the texts of 1, 3, 3, joined by commas.
  std::sort(numbers.begin(), numbers.end());
  for (const int32_t number : numbers) {
    if (!text->empty()) *text += L",";
    *text += RatiosetCellText(m_ratiosets, number, m_showComment);
  }
}

// Reads straight from the record's attributes, whose names are a sheet prefix plus a common stem.
// The pipe bottom, for example, is "arinv" on sheet 0 and "fxinv" on sheet 1. A missing row or an
// unknown key gives an empty text.
std::wstring CInflowGridModel::CellText(int sheet, long row, int32_t key) const {
  CPipeObject* record = RecordAt(sheet, row);
  if (record == nullptr) return {};
  if (key == kColInflowRoute) return m_doc.Network().GetRoutenum(GetRouteOfRow(sheet, row));
  if (key == kColOrder) return FormatW(L"%d", record->GetSubAttributeInt(L"order", 0));
  const wchar_t* prefix = sheet == kSheetAreaInq ? L"ar" : sheet == kSheetFixInq ? L"fx" : L"mt";
  // The decimals passed here should agree with those of the same column in InflowColumnSet, such
  // as 10 for the inlet flow and 8 for the runoff.
  const auto number = [&](const wchar_t* name, int decimals) {
    return FormatW(L"%.*f", decimals, HxReadDouble(record->GetSubAttribute((std::wstring(prefix) + name).c_str())));
  };
  switch (key) {
    case kColInflowSpan: return FormatW(L"%d", record->GetSubAttributeInt((std::wstring(prefix) + L"spannum").c_str(), 0));
    case kColPipeCode: return record->GetSubAttribute((std::wstring(prefix) + L"secrecname").c_str());
    case kColPipeBottom: return number(L"inv", 4);
    case kColPipeReference: {
      // The list text is taken as two items, each ended by a newline. The first item is everything
      // before the first newline; the second starts after it, and the "- 2" takes off both that
      // newline and the closing one. Flag 1 shows the first item, which matches index 0 in
      // SetCellListIndex.
      const auto& items = LoadObjectGridString(IDS_OG_LIST_PIPE_REFERENCE);
      const bool reference = record->GetSubAttributeInt((std::wstring(prefix) + L"secdefflg").c_str(), 0) == 1;
      const auto cut = items.find(L'\n');
      return reference ? items.substr(0, cut) : items.substr(cut + 1, items.size() - cut - 2);
    }
    case kColArriveTime: return number(L"arrivetime", 4);
    case kColExtension: return number(L"length", 4);
    // The full attribute name is written out because only sheet 0 has this column.
    case kColInheritance: return FormatW(L"%d", record->GetSubAttributeInt(L"artlsetflg", 0));
    case kColLeader: return record->GetSubAttribute((std::wstring(prefix) + L"outtext").c_str());
    case kColInletFlow: return number(L"inq", 10);
    case kColFlowLength: return number(L"length", 4);
    case kColGradient: return number(L"slant", 4);
    case kColRunoff: return number(L"rainratio", 8);
    case kColRetardation: return number(L"lateratio", 4);
    case kColArea:
    case kColHouses:
    case kColRatiosetNumber:
    case kColRatioset: {
      // A mountain inflow carries its own area, while an out-of-area inflow gets its area from its
      // area sets.
      if (sheet == kSheetMountInq) return key == kColArea ? number(L"area", 4) : std::wstring();
      double houses = 0, area = 0;
      std::wstring text;
      GetAreaSetSums(IdAt(sheet, row), &houses, &area, &text);
      return key == kColArea ? FormatW(L"%.4f", area) : key == kColHouses ? FormatW(L"%.4f", houses) : text;
    }
    default: return {};
  }
}

// Stores the text before showing it, for GetLastMessage. A later success does not clear it, so it
// is the last failure and not the state of the last call.
void CInflowGridModel::Report(const std::wstring& text, bool beep) {
  m_lastMessage = text;
  ShowPaneMessage(text, beep);
}

// Writes the span number only. For any other key on an existing row nothing happens and the answer
// is true, so true does not prove that something was stored.
bool CInflowGridModel::SetCellInt(int sheet, long row, int32_t key, long value) {
  CPipeObject* record = RecordAt(sheet, row);
  if (record == nullptr || key != kColInflowSpan) return record != nullptr;
  // Zero and negative numbers get the general message here, before the route is asked for its
  // spans.
  if (value <= 0) {
    Report(ReplaceArgument(LoadObjectGridString(IDS_OG_INVALID_VALUE_FOR), ColumnKeyText(kColInflowSpan)));
    return false;
  }
  const int32_t number = static_cast<int32_t>(value);
  // A span the route does not have leaves the inflow on no span: the calculation would find
  // no span for it.
  const int32_t route = GetRouteOfRow(sheet, row);
  // The size test must stay first. Where long has 64 bits, 4294967297 would have been narrowed to
  // 1 above and could match a real span; the short circuit keeps the narrowed number from being
  // looked up.
  if (value > INT32_MAX || m_doc.Network().GetSpanIdByNo(route, number) == 0) {
    Report(ReplaceArguments(LoadObjectGridString(IDS_OG_NO_SUCH_SPAN),
                            {ColumnKeyText(kColInflowSpan), m_doc.Network().GetRoutenum(route), FormatW(L"%ld", value)}));
    return false;
  }
  if (sheet == kSheetAreaInq) {
    CHxAreaInq inflow(static_cast<CAreaInq*>(record));
    inflow.SetSpannum(number);
    inflow.flush();
  } else if (sheet == kSheetFixInq) {
    CHxFixInq inflow(static_cast<CFixInq*>(record));
    inflow.SetSpannum(number);
    inflow.flush();
  } else {
    CHxMountInq inflow(static_cast<CMountInq*>(record));
    inflow.SetSpannum(number);
    inflow.flush();
  }
  m_doc.SetModifiedFlag();
  return true;
}

// Computes the length from the record's present area and gradient and stores the result even on
// failure. A mountain inflow with area 0 therefore gets length 0 together with the message, not
// the length of its former area.
bool CInflowGridModel::WriteFlowLength(CPipeObject* record) {
  CHxMountInq inflow(static_cast<CMountInq*>(record));
  double length = 0;
  const bool ok = MountainFlowLength(inflow.GetArea(), inflow.GetSlant(), &length);
  inflow.SetLength(length);
  inflow.flush();
  if (!ok) Report(LoadObjectGridString(IDS_OG_FLOW_LENGTH_FAILED));
  return ok;
}

// Returns false only when the row does not exist. A key that the sheet does not write clears the
// written flag, which skips the flush and the modified mark but still returns true.
bool CInflowGridModel::SetCellDouble(int sheet, long row, int32_t key, double value) {
  CPipeObject* record = RecordAt(sheet, row);
  if (record == nullptr) return false;
  bool written = true;
  if (sheet == kSheetAreaInq) {
    CHxAreaInq inflow(static_cast<CAreaInq*>(record));
    if (key == kColPipeBottom) inflow.SetInv(value);
    else if (key == kColArriveTime) inflow.SetArrivetime(value);
    else if (key == kColExtension) inflow.SetLength(value);
    else written = false;
    if (written) inflow.flush();
  } else if (sheet == kSheetFixInq) {
    CHxFixInq inflow(static_cast<CFixInq*>(record));
    if (key == kColInletFlow) inflow.SetInq(value);
    else if (key == kColPipeBottom) inflow.SetInv(value);
    else written = false;
    if (written) inflow.flush();
  } else {
    CHxMountInq inflow(static_cast<CMountInq*>(record));
    if (key == kColArea) inflow.SetArea(value);
    else if (key == kColGradient) inflow.SetSlant(value);
    else if (key == kColFlowLength) inflow.SetLength(value);
    else if (key == kColRunoff) inflow.SetRainratio(value);
    else if (key == kColRetardation) inflow.SetLateratio(value);
    else written = false;
    if (written) inflow.flush();
    // WriteFlowLength wraps the same record anew and reads area and gradient from it, so the flush
    // above has to come first. Its result is not passed on: the typed value stays even if no
    // length can be computed.
    if (written && (key == kColArea || key == kColGradient)) WriteFlowLength(record);
  }
  if (written) m_doc.SetModifiedFlag();
  return true;
}

// Handles route number, pipe code and leader text. Other keys, and the pipe code on the mountain
// sheet, return true without a write or a modified mark.
bool CInflowGridModel::SetCellText(int sheet, long row, int32_t key, const std::wstring& text) {
  CPipeObject* record = RecordAt(sheet, row);
  if (record == nullptr) return false;
  const wchar_t* prefix = sheet == kSheetAreaInq ? L"ar" : sheet == kSheetFixInq ? L"fx" : L"mt";
  if (key == kColInflowRoute) {
    // The number is resolved before anything is written, so an empty or unknown one leaves the
    // inflow on its old route. The message has already been shown by then.
    const int32_t routeId = RouteOfTypedNumber(text);
    if (routeId == 0) return false;
    if (sheet == kSheetAreaInq) {
      CHxAreaInq inflow(static_cast<CAreaInq*>(record));
      inflow.SetRouteid(routeId);
      inflow.flush();
    } else if (sheet == kSheetFixInq) {
      CHxFixInq inflow(static_cast<CFixInq*>(record));
      inflow.SetRouteid(routeId);
      inflow.flush();
    } else {
      CHxMountInq inflow(static_cast<CMountInq*>(record));
      inflow.SetRouteid(routeId);
      inflow.flush();
    }
  } else if (key == kColPipeCode && sheet != kSheetMountInq) {
    record->WriteSubAttribute((std::wstring(prefix) + L"secrecname").c_str(), text);
  } else if (key == kColLeader) {
    record->WriteSubAttribute((std::wstring(prefix) + L"outtext").c_str(), text);
  } else {
    return true;
  }
  m_doc.SetModifiedFlag();
  return true;
}

bool CInflowGridModel::SetCellListIndex(int sheet, long row, int32_t key, int index) {
  CPipeObject* record = RecordAt(sheet, row);
  if (record == nullptr) return false;
  if (key == kColPipeReference && sheet != kSheetMountInq) {
    const wchar_t* name = sheet == kSheetAreaInq ? L"arsecdefflg" : L"fxsecdefflg";
    // The list position and the stored flag run in opposite directions: index 0 is stored as 1,
    // and any other index as 0.
    record->WriteSubAttributeInt(name, index == 0 ? 1 : 0);
  } else if (key == kColInheritance && sheet == kSheetAreaInq) {
    // Only list positions 0 to 5 are accepted; the position itself is stored as the flag.
    if (index < 0 || index > 5) {
      Report(ReplaceArgument(LoadObjectGridString(IDS_OG_INVALID_VALUE_FOR), ColumnKeyText(kColInheritance)));
      return false;
    }
    CHxAreaInq inflow(static_cast<CAreaInq*>(record));
    inflow.SetTlsetflg(index);
    inflow.flush();
  } else {
    return true;
  }
  m_doc.SetModifiedFlag();
  return true;
}

// With a source the new record is a copy of it and routeId is ignored; without one it starts from
// the sheet's default values and goes on routeId. The result can be null, and the caller has to
// add the row itself. The sheet number must be 0 to 2, as it indexes kDefaultKinds.
CPipeObject* CInflowGridModel::CreateRecord(int sheet, const CPipeObject* source, int32_t routeId, int32_t order) {
  CAttributeMap defaults;
  // Defaults are fetched only for a new record, and only if the manager exists and has values for
  // this kind. Otherwise the wrapper keeps what its constructor gave it.
  const bool fromDefaults = source == nullptr && gpObDefManager != nullptr &&
                            gpObDefManager->GetDefValue(kDefaultKinds[sheet], defaults);
  const auto prepare = [&](CHxObject& wrapper, auto* record) {
    if (record != nullptr) wrapper.Copy(record);
    else if (fromDefaults) wrapper.Initialize(defaults);
    // These steps come after Copy or Initialize because both may bring values along: the new
    // record must not carry its source's id or order.
    wrapper.set_id(0);
    wrapper.ClearState();
    wrapper.SetOrder(order);
  };
  if (sheet == kSheetAreaInq) {
    CHxAreaInq inflow;
    // The casts leave a null source null, and this is how prepare tells a new record from a copy.
    prepare(inflow, const_cast<CAreaInq*>(static_cast<const CAreaInq*>(source)));
    if (source == nullptr) inflow.SetRouteid(routeId);
    return m_doc.Network().CreateAreaInq(inflow);
  }
  if (sheet == kSheetFixInq) {
    CHxFixInq inflow;
    prepare(inflow, const_cast<CFixInq*>(static_cast<const CFixInq*>(source)));
    if (source == nullptr) inflow.SetRouteid(routeId);
    return m_doc.Network().CreateFixInq(inflow);
  }
  CHxMountInq inflow;
  prepare(inflow, const_cast<CMountInq*>(static_cast<const CMountInq*>(source)));
  if (source == nullptr) inflow.SetRouteid(routeId);
  return m_doc.Network().CreateMountInq(inflow);
}

// Both failures end in 0 with a message, so callers test for 0 and need not report anything
// themselves.
int32_t CInflowGridModel::RouteOfTypedNumber(const std::wstring& text) {
  if (text.empty()) {
    Report(LoadObjectGridString(IDS_OG_ENTER_ROUTE));
    return 0;
  }
  int32_t routeId = 0;
  if (m_doc.Network().FindRouteIdByRoutenum(m_webId, text, routeId, 0) == 0 || routeId == 0) {
    Report(ReplaceArgument(LoadObjectGridString(IDS_OG_ROUTE_NOT_FOUND), text));
    return 0;
  }
  return routeId;
}

// The sheet and the route are checked before anything is created. A bad sheet returns -1 without a
// message, unlike an unknown route.
long CInflowGridModel::CreateRowOnTypedRoute(int sheet, const std::wstring& text) {
  if (sheet < 0 || sheet >= GetSheetCount()) return -1;
  const int32_t routeId = RouteOfTypedNumber(text);
  if (routeId == 0) return -1;
  const long row = CreateRow(sheet, -1, false, routeId);
  // CreateRow leaves the modified flag alone, so it is set here once the row exists.
  if (row >= 0) m_doc.SetModifiedFlag();
  return row;
}

// Inserting needs an existing anchor row and is refused without one. When appending, the anchor is
// optional and only lends its route.
long CInflowGridModel::CreateRow(int sheet, long anchorRow, bool inserting, int32_t routeId) {
  if (sheet < 0 || sheet >= GetSheetCount()) return -1;
  const bool anchored = RecordAt(sheet, anchorRow) != nullptr;
  if (inserting && !anchored) return -1;
  if (routeId == 0 && anchored) routeId = GetRouteOfRow(sheet, anchorRow);
  if (routeId == 0) routeId = m_doc.Network().GetWeb(m_webId).GetWebcurrentrouteid();
  if (routeId == 0) routeId = m_doc.Network().GetLowestRouteId(m_webId);
  // With five rows and anchor 1, inserting gives row 2 with order 3, and the old rows 2 to 4
  // become 3 to 5 with orders 4 to 6. Appending gives row 5 with order 6.
  const long row = inserting ? anchorRow + 1 : GetRowCount(sheet);
  CPipeObject* created = CreateRecord(sheet, nullptr, routeId, static_cast<int32_t>(row + 1));
  // Leaving before the row list is touched keeps the rows and their numbers as they were when
  // creation fails.
  if (created == nullptr) return -1;
  m_rows[sheet].insert(m_rows[sheet].begin() + row, Row{created, static_cast<int32_t>(created->GetObjectId())});
  Renumber(sheet, row);
  return row;
}

bool CInflowGridModel::DeleteRecord(int sheet, int32_t id) {
  CObjectManager& store = *m_doc.GetObjectManager();
  if (sheet == kSheetAreaInq) return store.DeleteAreaInqObject(id);
  if (sheet == kSheetFixInq) return store.DeleteFixInqObject(id);
  return store.DeleteMountInqObject(id);
}

// Takes the rows by value because it sorts them. Duplicates have to go, since a second pass over
// the same index would delete the row that moved up into it. Working from the highest row down
// keeps the remaining indexes valid: 1, 3, 1 deletes row 3 and then row 1.
bool CInflowGridModel::DeleteRows(int sheet, std::vector<long> rows) {
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    if (RecordAt(sheet, *it) == nullptr) continue;
    // A refused deletion stops the loop, but higher rows already deleted stay deleted. Marking,
    // erasing and renumbering inside the loop keeps the list matching the store in that case too.
    if (!DeleteRecord(sheet, IdAt(sheet, *it))) return false;
    m_doc.SetModifiedFlag();
    m_rows[sheet].erase(m_rows[sheet].begin() + *it);
    Renumber(sheet, *it);
  }
  return true;
}

// Ids that the store does not know, and copies that cannot be created, are skipped, so the result
// may be shorter than ids. The row count is read anew for each copy: two pastes onto three rows
// get orders 4 and 5 and return rows 3 and 4.
std::vector<long> CInflowGridModel::PasteObjects(int sheet, const std::vector<int32_t>& ids) {
  std::vector<long> made;
  CObjectManager& store = *m_doc.GetObjectManager();
  for (const int32_t id : ids) {
    const CPipeObject* source = sheet == kSheetAreaInq  ? static_cast<CPipeObject*>(store.GetAreaInqObjectOriginal(id))
                                : sheet == kSheetFixInq ? static_cast<CPipeObject*>(store.GetFixInqObjectOriginal(id))
                                                        : static_cast<CPipeObject*>(store.GetMountInqObjectOriginal(id));
    if (source == nullptr) continue;
    // The route argument is 0 because a copy keeps the route of its source.
    CPipeObject* created = CreateRecord(sheet, source, 0, static_cast<int32_t>(GetRowCount(sheet) + 1));
    if (created == nullptr) continue;
    m_rows[sheet].push_back({created, static_cast<int32_t>(created->GetObjectId())});
    made.push_back(GetRowCount(sheet) - 1);
  }
  return made;
}

// Nothing in the rows needs refreshing afterwards, because the sums and the coefficient text are
// read from the store whenever a cell is shown.
bool CInflowGridModel::ApplyAreaSetDialog(long row, const std::vector<CHxAreaSet*>& list) {
  if (RecordAt(kSheetAreaInq, row) == nullptr) return false;
  const bool applied = ApplyAreaSetList(*m_doc.GetObjectManager(), IdAt(kSheetAreaInq, row),
                                        CInareasetGridModel::kInArea, list);
  if (applied) m_doc.SetModifiedFlag();
  return applied;
}

int CInflowGridModel::AutoGenerateStrings(int sheet, const std::vector<long>& rows, const std::wstring& iniPath) {
  if (sheet < 0 || sheet >= GetSheetCount()) return 0;
  const std::wstring name = kIniNames[sheet];
  const auto read = [&](const std::wstring& section, const std::wstring& key) {
    std::wstring text = platform::ini::GetPrivateProfileString(section, key, L"", iniPath);
    if (text.size() > kAutoStringMax) text.resize(kAutoStringMax);
    return text;
  };
  // The macro is found in two steps. For sheet 0, ActiveNoteEx in section AreainqControl gives a
  // number; if it is 2, the macro text is read from key AreainqMacro in section AreainqNotesEx2.
  const std::wstring number = read(name + L"Control", L"ActiveNoteEx");
  const std::wstring macro = read(FormatW(L"%lsNotesEx%d", name.c_str(), HxReadInt(number)), name + L"Macro");
  int changed = 0;
  std::set<long> done;
  for (const long row : rows) {
    CPipeObject* record = RecordAt(sheet, row);
    // Rows that do not exist are passed over, and a row listed twice is handled once.
    if (record == nullptr || !done.insert(row).second) continue;
    const uint32_t id = static_cast<uint32_t>(IdAt(sheet, row));
    std::wstring text;
    const CObjectManager* store = m_doc.GetObjectManager();
    const bool resolved = sheet == kSheetAreaInq ? XRCMacroManager::ResolveAreainqMacro(store, iniPath, macro, id, text)
                          : sheet == kSheetFixInq ? XRCMacroManager::ResolveFixinqMacro(store, iniPath, macro, id, text)
                                                  : XRCMacroManager::ResolveMountinqMacro(store, iniPath, macro, id, text);
    // An inflow whose macro cannot be resolved keeps its present leader text and is not counted.
    if (!resolved) continue;
    const std::wstring key = (sheet == kSheetAreaInq ? L"ar" : sheet == kSheetFixInq ? L"fx" : L"mt") + std::wstring(L"outtext");
    // Equal text is not written again, so a run that changes nothing returns 0 and leaves the
    // document unmarked.
    if (record->GetSubAttribute(key.c_str()) == text) continue;
    record->WriteSubAttribute(key.c_str(), text);
    ++changed;
  }
  // A changed leader text is an edit of the project like any other: without the mark, closing
  // would not ask to save it.
  if (changed > 0) m_doc.SetModifiedFlag();
  return changed;
}

// Hints from the model's own sender are skipped, because those edits are already in the rows. Of
// the rest only two matter: a coefficient set being deleted and a route being deleted.
void CInflowGridModel::OnUpdate(const void* sender, uint32_t code, const CHxObject* object) {
  if (sender == m_sender || object == nullptr) return;
  const doc::CObjectHint hint = doc::CObjectHint::FromCode(code);
  if (hint.kind == doc::kHintRatioSet && hint.operation == doc::kHintDeleting) {
    // CellText takes the coefficient texts from this stored list, so it is built again when a set
    // goes.
    m_ratiosets = BuildRatiosetList(*m_doc.GetObjectManager(), m_showComment);
    return;
  }
  if (hint.kind != doc::kHintRoute || hint.operation != doc::kHintDeleting) return;
  // The matching rows of a sheet are collected first and deleted afterwards, since DeleteRows
  // shifts the indexes that this loop runs over. An empty list is passed on without effect.
  for (int sheet = 0; sheet < GetSheetCount(); ++sheet) {
    std::vector<long> rows;
    for (long row = 0; row < GetRowCount(sheet); ++row)
      if (GetRouteOfRow(sheet, row) == object->id()) rows.push_back(row);
    DeleteRows(sheet, rows);
  }
}

}  // namespace dw::objectgrids
