#include "app/panes/web_grid.h"

#include <cstdio>
#include <cwchar>

#include "app/document/doc_ports.h"
#include "app/document/hx_doc.h"
#include "app/grids/net_grid_strings.h"
#include "app/panes/web_frame_strings.h"
#include "app/shell/model/hx_settings.h"
#include "entities/network/hx_route.h"
#include "entities/network/hx_span.h"
#include "keeper/store/object_manager.h"

namespace dw {

namespace {

constexpr int kWebGridRows = 9;
// Row headings, in the rows' order.
constexpr uint32_t kWebGridHeadings[kWebGridRows] = {2005, 2006, 2007, 2008, 2012, 2013, 2010, 2011, 2009};

long RowIndex(WebGridRow row) { return static_cast<long>(row); }

double StoredNumber(const CPipeObject* record, const wchar_t* key) {
  if (record == nullptr) return 0;
  const std::wstring text = record->GetSubAttribute(key);
  return text.empty() ? 0 : std::wcstod(text.c_str(), nullptr);
}

bool StoredFlag(const CPipeObject* record, const wchar_t* key) {
  return record != nullptr && record->GetSubAttribute(key) == L"1";
}

std::vector<std::wstring> Lines(const std::wstring& text) {
  std::vector<std::wstring> lines;
  size_t start = 0;
  for (size_t end = text.find(L'\n'); end != std::wstring::npos; end = text.find(L'\n', start)) {
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

}  // namespace

void CWebGrid::SetDocument(doc::CHxDoc* doc, const void* sender, doc::IDocWindow* window) {
  m_doc = doc;
  m_sender = sender;
  m_window = window;
}

void CWebGrid::OnSetup() {
  m_addRowAllowed = false;
  m_insertRowAllowed = false;
  m_insertAtCursorAllowed = false;
  m_rowDeleteAllowed = false;
  m_rowMovesAllowed = false;
  CZunGrid::OnSetup();
  m_classes = Lines(LoadNetGridString(2049));
  m_attributes = Lines(LoadNetGridString(2050));
  SetNumberCols(1);
  SetNumberRows(kWebGridRows);
  for (long row = 0; row < kWebGridRows; ++row) {
    QuickSetText(-1, row, LoadNetGridString(kWebGridHeadings[row]));
    QuickSetText(0, row, std::wstring());
    QuickSetReadOnly(0, row, true);
  }
  m_route = nullptr;
}

std::vector<CSpan*> CWebGrid::Spans() const {
  std::vector<CSpan*> spans;
  if (m_doc == nullptr || m_route == nullptr) return spans;
  RecordPtrList<CSpan> list;
  m_doc->GetObjectManager()->GetSortSpanInRoute(static_cast<int32_t>(m_route->GetObjectId()), list, false);
  for (CSpan* span : list) spans.push_back(span);
  return spans;
}

CSpan* CWebGrid::FirstSpan() const {
  const std::vector<CSpan*> spans = Spans();
  return spans.empty() ? nullptr : spans.front();
}

uint32_t CWebGrid::FixColour(bool fixed) const { return fixed ? Settings().m_clrGridFix : Settings().m_clrGridText; }

void CWebGrid::ShowText(WebGridRow row, const std::wstring& text, uint32_t colour, bool readOnly) {
  QuickSetText(0, RowIndex(row), text);
  QuickSetTextColor(0, RowIndex(row), colour);
  QuickSetReadOnly(0, RowIndex(row), readOnly);
}

void CWebGrid::ShowNumber(WebGridRow row, double value, int decimals, bool readOnly, uint32_t colour) {
  wchar_t text[64];
  std::swprintf(text, 64, L"%.*f", decimals, value);
  ShowText(row, text, readOnly ? Settings().m_clrGridGrayText : colour, readOnly);
}

bool CWebGrid::LoadRoute(int32_t routeId) {
  m_route = m_doc != nullptr ? m_doc->GetObjectManager()->GetRouteObjectOriginal(routeId) : nullptr;
  if (m_route == nullptr) {
    for (long row = 0; row < kWebGridRows; ++row) ShowText(static_cast<WebGridRow>(row), {}, Settings().m_clrGridText, true);
    return false;
  }
  const std::vector<CSpan*> spans = Spans();
  const CWeb* web = m_doc->GetObjectManager()->GetWebObjectOriginal(static_cast<int32_t>(m_route->GetWebId()));
  const bool areaPerRoute = web != nullptr && web->GetSubAttribute(L"wbareasetflg") == L"1";
  double length = 0;
  for (const CSpan* span : spans) length += StoredNumber(span, L"splength");
  double area = 0;
  int32_t areaSets = 0;
  if (areaPerRoute) {
    int32_t count = 0;
    for (const CSpan* span : spans) area += m_doc->GetSpanArea(static_cast<int32_t>(span->GetObjectId()), count);
    areaSets = 2;
  } else if (!spans.empty()) {
    area = m_doc->GetSpanArea(static_cast<int32_t>(spans.front()->GetObjectId()), areaSets);
  }
  const CSpan* first = spans.empty() ? nullptr : spans.front();
  const auto readOnly = [this](WebGridRow row) { return IsWebGridRowReadOnly(row, m_fullMode); };
  const uint32_t grey = Settings().m_clrGridGrayText;

  ShowText(WebGridRow::kRoutenum, m_route->GetSubAttribute(L"routenum"),
           readOnly(WebGridRow::kRoutenum) ? grey : Settings().m_clrGridText, readOnly(WebGridRow::kRoutenum));
  // A route with neither a destination nor a linked state waits for its destination.
  const bool waiting = m_route->GetConnectId() == 0 && m_route->GetSubAttribute(L"rtstate") == L"0";
  ShowText(WebGridRow::kConnectnum, m_route->GetSubAttribute(L"connectnum"),
           readOnly(WebGridRow::kConnectnum) ? grey : (waiting ? Settings().m_clrGridNg : Settings().m_clrGridText),
           readOnly(WebGridRow::kConnectnum));
  const auto label = [](const std::vector<std::wstring>& labels, double index) {
    const auto at = static_cast<long>(index);
    return at >= 0 && at < static_cast<long>(labels.size()) ? labels[static_cast<size_t>(at)] : std::wstring();
  };
  // Class and attribute are chosen from their lists, never typed.
  ShowText(WebGridRow::kClass, label(m_classes, StoredNumber(m_route, L"rttype")), Settings().m_clrGridText, true);
  ShowText(WebGridRow::kAttribute, label(m_attributes, StoredNumber(m_route, L"rtattrib")), Settings().m_clrGridText,
           true);
  ShowNumber(WebGridRow::kExistingGl, StoredNumber(first, L"oldgl"), 4, false, FixColour(StoredFlag(first, L"oldglfixflg")));
  ShowNumber(WebGridRow::kPlannedGl, StoredNumber(first, L"newgl"), 4, false, FixColour(StoredFlag(first, L"newglfixflg")));
  ShowNumber(WebGridRow::kRouteLength, length, 4, spans.size() >= 2, Settings().m_clrGridText);
  ShowNumber(WebGridRow::kSpanCount, static_cast<double>(spans.size()), 0, readOnly(WebGridRow::kSpanCount),
             FixColour(StoredFlag(m_route, L"spanfigfixflg")));
  ShowNumber(WebGridRow::kArea, area, 4, areaSets >= 2, Settings().m_clrGridText);
  RedrawAll();
  return true;
}

void CWebGrid::Reload() {
  if (m_route != nullptr) LoadRoute(static_cast<int32_t>(m_route->GetObjectId()));
}

bool CWebGrid::IsCellEditableAt(int col, long row) {
  if (col != 0 || row < 0 || row >= kWebGridRows || m_route == nullptr) return false;
  CUGCell cell;
  if (GetCell(col, row, &cell) != UG_SUCCESS) return false;
  return !cell.GetReadOnly();
}

bool CWebGrid::Refuse(int32_t message) {
  m_lastRefusal = message;
  if (message != 0) {
    const std::wstring text = message == kIdsWebGridSpanCount ? LoadWebFrameString(IDS_WF_SPAN_COUNT_ZERO)
                                                              : LoadNetGridString(static_cast<uint32_t>(message));
    m_refusalText = text;
    if (m_window != nullptr) m_window->AppendMessageLine(text, true);
  }
  return false;
}

bool CWebGrid::SetCellText(int col, long row, const std::wstring& text, bool) {
  m_lastRefusal = 0;
  if (col != 0 || row < 0 || row >= kWebGridRows || m_route == nullptr || !IsCellEditableAt(col, row)) return false;
  const auto which = static_cast<WebGridRow>(row);
  const WebGridEditDecision decision = DecideWebGridEdit(which, text, QuickGetText(col, row), false);
  switch (decision.action) {
    case WebGridEditDecision::kAccept: return true;
    case WebGridEditDecision::kRefuse: return Refuse(decision.message);
    default: break;
  }
  if (!Apply(which, decision, text)) return false;
  SetModifiedFlag();
  return true;
}

bool CWebGrid::Apply(WebGridRow row, const WebGridEditDecision& decision, const std::wstring& text) {
  switch (decision.action) {
    case WebGridEditDecision::kApplyInt: return ApplySpanCount(decision.count);
    case WebGridEditDecision::kApplyDouble: return ApplyDouble(row, decision.number);
    case WebGridEditDecision::kApplyText:
      if (row == WebGridRow::kRoutenum) {
        CHxRoute wrapper(m_route);
        const bool done = m_doc->ChangeRoutenum(m_sender, wrapper, text, true) != 0;
        Reload();
        return done;
      }
      if (row == WebGridRow::kConnectnum) return ApplyDestination(text);
      return false;
    default: return true;
  }
}

bool CWebGrid::ApplyDouble(WebGridRow row, double value) {
  CSpan* first = FirstSpan();
  bool done = false;
  if (row == WebGridRow::kRouteLength) {
    done = m_doc->SetRouteLength(m_sender, value, static_cast<int32_t>(m_route->GetObjectId())) != 0;
  } else if (first != nullptr) {
    CHxSpan span(first);
    if (row == WebGridRow::kExistingGl) done = m_doc->SetSpanOldgl(value, m_sender, span) != 0;
    if (row == WebGridRow::kPlannedGl) done = m_doc->SetSpanNewgl(value, m_sender, span) != 0;
    if (row == WebGridRow::kArea)
      done = m_doc->SetSpanArea(value, m_sender, static_cast<int32_t>(first->GetObjectId()), true) != 0;
  }
  if (!done) return Refuse(kIdsWebGridInvalidValue);
  // The planned level follows the existing one unless it is fixed: both are shown as stored.
  Reload();
  return true;
}

bool CWebGrid::ApplySpanCount(int32_t count) {
  if (count <= 0) return Refuse(kIdsWebGridSpanCount);
  CHxRoute wrapper(m_route);
  const auto former = static_cast<int32_t>(Spans().size());
  const bool done = m_doc->ChangeRouteSpanCount(m_sender, wrapper, former, count) != 0;
  Reload();
  return done;
}

bool CWebGrid::ApplyDestination(const std::wstring& text) {
  const auto routeId = static_cast<int32_t>(m_route->GetObjectId());
  const auto webId = static_cast<int32_t>(m_route->GetWebId());
  if (const int32_t message = m_doc->CheckConnectnum(routeId, &text); message != 0) return Refuse(message);
  int32_t target = 0;
  if (m_doc->FindRouteIdByRoutenum(webId, text, target, routeId) == 0) target = 0;
  // A text that is neither a route of the web nor its flow-end name leaves the route waiting
  // under the web's root with the text as its destination number.
  if (!m_doc->MoveRoute(webId, routeId, webId, target, &text, false)) return Refuse(kIdsWebGridInvalidValue);
  Reload();
  return true;
}

bool CWebGrid::GetCellFixFlag(long row, int) {
  const CSpan* first = FirstSpan();
  if (first == nullptr) return false;
  switch (static_cast<WebGridRow>(row)) {
    case WebGridRow::kExistingGl: return StoredFlag(first, L"oldglfixflg");
    case WebGridRow::kPlannedGl: return StoredFlag(first, L"newglfixflg");
    case WebGridRow::kSpanCount: return StoredFlag(m_route, L"spanfigfixflg");
    default: return false;
  }
}

void CWebGrid::SetCellFixFlag(bool fixed, long row, int) {
  CSpan* first = FirstSpan();
  if (first == nullptr) return;
  CHxSpan span(first);
  CHxRoute route(m_route);
  int32_t done = 0;
  switch (static_cast<WebGridRow>(row)) {
    case WebGridRow::kExistingGl: done = m_doc->SetSpanOldglfixflg(m_sender, span, fixed ? 1 : 0); break;
    case WebGridRow::kPlannedGl: done = m_doc->SetSpanNewglfixflg(m_sender, span, fixed ? 1 : 0); break;
    case WebGridRow::kSpanCount: done = m_doc->SetRouteSpanfigfixflg(m_sender, route, fixed ? 1 : 0); break;
    default: return;
  }
  if (done != 0) Reload();
}

}  // namespace dw
