// The web view's route summary: nine rows over the route selected in the route tree.
#include "app/panes/web_grid.h"

#include <algorithm>
#include <cstdio>
#include <cwchar>

#include "app/document/doc_network.h"
#include "app/document/doc_ports.h"
#include "app/grids/grid_strings.h"
#include "app/grids/net_grid_strings.h"
#include "app/panes/web_frame_strings.h"
#include "app/shell/model/hx_settings.h"
#include "base/app/user_interface.h"
#include "base/files/message_box.h"
#include "base/text/number_text.h"
#include "entities/flow/hx_inflow.h"
#include "entities/network/hx_route.h"
#include "entities/network/hx_span.h"
#include "keeper/store/object_manager.h"

namespace dw {

namespace {

// Row numbers are cast straight to WebGridRow and also index kWebGridHeadings, so this count, the
// headings array and the enum's order have to change together.
constexpr int kWebGridRows = 9;
// Row headings, in the rows' order.
constexpr uint32_t kWebGridHeadings[kWebGridRows] = {2005, 2006, 2007, 2008, 2012, 2013, 2010, 2011, 2009};
// The label lists of the class and attribute rows.
constexpr uint32_t kWebGridClassLabels = 2049, kWebGridAttributeLabels = 2050;
// The headings' background.
constexpr uint32_t kWebGridHeadingBack = 0x00C0C0C0;
// Sub-menus of the grid popup menu: editing, Refresh, the web's route commands, Fix.
constexpr int kWebGridMenus[] = {6, 14, 15, 3};

// The enumerator's value is the control's row number; the casts back from a row number to
// WebGridRow rely on the same equality.
long RowIndex(WebGridRow row) { return static_cast<long>(row); }

// These are the rows backed by a stored fix flag. GetCellFixFlag and SetCellFixFlag switch over
// the same three, so a new fixable row needs a case in both.
bool IsFixableRow(long row) {
  const auto which = static_cast<WebGridRow>(row);
  return which == WebGridRow::kExistingGl || which == WebGridRow::kPlannedGl || which == WebGridRow::kSpanCount;
}

// Reads a number stored as text. A null record or an empty attribute counts as 0, which lets
// ShowSpans pass a null first span. wcstod reads the leading number and ignores what follows, so
// "12.5m" gives 12.5 and "abc" gives 0.
double StoredNumber(const CPipeObject* record, const wchar_t* key) {
  if (record == nullptr) return 0;
  const std::wstring text = record->GetSubAttribute(key);
  return text.empty() ? 0 : std::wcstod(text.c_str(), nullptr);
}

// A flag is set only when its text is exactly "1"; an empty attribute, "0" or a null record reads
// as not set.
bool StoredFlag(const CPipeObject* record, const wchar_t* key) {
  return record != nullptr && record->GetSubAttribute(key) == L"1";
}

// Splits at line feeds. Empty lines in the middle are kept because the position of a label is the
// index stored in the route; a closing line feed adds no entry. "A\n\nB\n" gives "A", "" and "B".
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

// Replaces the first %1 only, and the inserted argument is not searched again, so a %1 inside the
// subject does no harm. A text without the mark comes back unchanged.
std::wstring WithArgument(std::wstring text, const std::wstring& argument) {
  const auto mark = text.find(L"%1");
  if (mark != std::wstring::npos) text.replace(mark, 2, argument);
  return text;
}

// Strips blanks, tabs and carriage returns at both ends, so a line copied from a CRLF text loses
// its "\r". Inner blanks stay, and a field of nothing but blanks becomes empty.
std::wstring TrimmedField(const std::wstring& text) {
  const auto first = text.find_first_not_of(L" \t\r");
  if (first == std::wstring::npos) return {};
  // The length is last minus first plus one: for " 12 " the first kept character is at 1 and the
  // last at 2, so two characters are taken.
  return text.substr(first, text.find_last_not_of(L" \t\r") - first + 1);
}

}  // namespace

CWebGrid::CWebGrid() {
  SetTextLookup([](int id) { return LoadWebFrameString(static_cast<uint32_t>(id)); });
}

// Neither pointer is owned, and nothing is loaded here: a LoadRoute call has to follow to show a
// route of the new document.
void CWebGrid::SetDocument(doc::CHxDoc* doc, const void* sender) {
  m_doc = doc;
  m_sender = sender;
}

// Builds the fixed form: headings, cell types, widths and menu. It leaves no route shown, so the
// cells refuse typing until LoadRoute finds a route.
void CWebGrid::OnSetup() {
  m_addRowAllowed = false;
  m_insertRowAllowed = false;
  m_insertAtCursorAllowed = false;
  m_rowDeleteAllowed = false;
  m_rowMovesAllowed = false;
  CZunGrid::OnSetup();
  const std::wstring classes = LoadNetGridString(kWebGridClassLabels);
  const std::wstring attributes = LoadNetGridString(kWebGridAttributeLabels);
  // The split lists turn a stored index into its label in LoadRoute, while the unsplit texts go to
  // the drop list cells below, which take their entries separated by line feeds.
  m_classes = Lines(classes);
  m_attributes = Lines(attributes);
  SetNumberCols(1);
  SetNumberRows(kWebGridRows);
  // No top heading: the control keeps one heading row, which shrinks to a line.
  SetTH_Height(1);
  SetVScrollMode(0);
  SetHScrollMode(0);
  CUGCell cell;
  GetGridDefault(&cell);
  cell.SetAlignment(UG_ALIGNLEFT);
  SetGridDefault(&cell);
  int widest = 0;
  for (long row = 0; row < kWebGridRows; ++row) {
    const std::wstring heading = LoadNetGridString(kWebGridHeadings[row]);
    // Column -1 is the side heading; column 0 is the single value column.
    QuickSetText(-1, row, heading);
    QuickSetBackColor(-1, row, kWebGridHeadingBack);
    // Fixable rows carry the bitmap in their heading; -1 leaves the others without one.
    QuickSetBitmap(-1, row, IsFixableRow(row) ? GetHeadingBitmap() : -1);
    widest = std::max(widest, MeasureCellText(heading, 0).first);
    QuickSetText(0, row, std::wstring());
    // Read-only is the starting state; ShowText sets it anew for each row when a route is loaded.
    QuickSetReadOnly(0, row, true);
  }
  // Class and attribute are drop lists of their labels: chosen, never typed.
  for (const auto& [row, labels] : {std::pair{WebGridRow::kClass, &classes}, std::pair{WebGridRow::kAttribute, &attributes}}) {
    QuickSetCellType(0, RowIndex(row), GetDropListTypeIndex());
    // OnCellTypeNotify reads this label text back to name a refused entry, so its entries must
    // stay in the order of the stored index.
    QuickSetLabelText(0, RowIndex(row), *labels);
    const std::vector<std::wstring> entries = Lines(*labels);
    QuickSetText(0, RowIndex(row), entries.empty() ? std::wstring() : entries.front());
  }
  // The width is the widest heading plus a margin of 10, plus room for the fix bitmap when there
  // is one. A widest heading of 80 without a bitmap gives 90.
  SetSH_Width(widest + 10 + (GetHeadingBitmap() >= 0 ? kZunFixBitmapExtra : 0));
  SetMultiSelectMode(1);
  SetCurrentCellMode(3);
  // The menu is emptied before the loop so that a second setup does not append the same groups
  // again.
  EmptyMenu();
  for (const int menu : kWebGridMenus) AddPopupMenuItems(menu);
  EnablePopupMenu(true);
  m_route = nullptr;
}

// 0 stands for no shown route, so a caller need not test m_route before asking.
int32_t CWebGrid::ShownRouteId() const { return m_route != nullptr ? static_cast<int32_t>(m_route->GetObjectId()) : 0; }

// Reads the list from the store on each call, so it reflects spans added or removed since the last
// one. The pointers refer to the store's records and the order is the store's sorted order, which
// makes the front element the first span. Without a document or a route the list is empty.
std::vector<CSpan*> CWebGrid::Spans() const {
  std::vector<CSpan*> spans;
  if (m_doc == nullptr || m_route == nullptr) return spans;
  RecordPtrList<CSpan> list;
  m_doc->GetObjectManager()->GetSortSpanInRoute(ShownRouteId(), list, false);
  for (CSpan* span : list) spans.push_back(span);
  return spans;
}

// The ground level rows, and a typed area, work on this span. It is null for a route without
// spans, which callers have to test.
CSpan* CWebGrid::FirstSpan() const {
  const std::vector<CSpan*> spans = Spans();
  return spans.empty() ? nullptr : spans.front();
}

// Tells whether the web keeps areas for the whole route instead of the first span. The web's flag
// is read on each call, so a change of it counts from the next display. A missing web or attribute
// means no.
bool CWebGrid::AreaPerRoute() const {
  if (m_doc == nullptr || m_route == nullptr) return false;
  const CWeb* web = m_doc->GetObjectManager()->GetWebObjectOriginal(static_cast<int32_t>(m_route->GetWebId()));
  return web != nullptr && web->GetSubAttributeInt(L"wbareasetflg", 0) != 0;
}

uint32_t CWebGrid::FixColour(bool fixed) const { return fixed ? Settings().m_clrGridFix : Settings().m_clrGridText; }

// Writes one value cell whole: text, colours and the read-only mark. That mark is what
// IsCellEditableAt later reads, so the decision taken here also governs typing, double clicks and
// Cut.
void CWebGrid::ShowText(WebGridRow row, const std::wstring& text, uint32_t colour, bool readOnly) {
  QuickSetText(0, RowIndex(row), text);
  QuickSetTextColor(0, RowIndex(row), colour);
  // A fixed value keeps its fix colour while highlighted, so that the selection does not hide that
  // it is fixed; other values change to the highlight text colour.
  QuickSetHTextColor(0, RowIndex(row), colour == Settings().m_clrGridFix ? colour : Settings().m_clrGridHiText);
  QuickSetReadOnly(0, RowIndex(row), readOnly);
}

// Being read-only outranks the colour passed in: a fixed number of spans in a mode that locks that
// row shows grey, not in the fix colour. With 4 decimals 12.5 is shown as "12.5000".
void CWebGrid::ShowNumber(WebGridRow row, double value, int decimals, bool readOnly, uint32_t colour) {
  wchar_t text[64];
  std::swprintf(text, 64, L"%.*f", decimals, value);
  ShowText(row, text, readOnly ? Settings().m_clrGridGrayText : colour, readOnly);
}

// The rows that follow the route's spans: the first span's ground levels, the length and the
// number of spans (the area is the caller's).
void CWebGrid::ShowSpans(const std::vector<CSpan*>& spans) {
  double length = 0;
  for (const CSpan* span : spans) length += StoredNumber(span, L"splength");
  // Without spans the null record makes both ground levels read as 0 and not fixed.
  const CSpan* first = spans.empty() ? nullptr : spans.front();
  ShowNumber(WebGridRow::kExistingGl, StoredNumber(first, L"oldgl"), 4, false, FixColour(StoredFlag(first, L"oldglfixflg")));
  ShowNumber(WebGridRow::kPlannedGl, StoredNumber(first, L"newgl"), 4, false, FixColour(StoredFlag(first, L"newglfixflg")));
  // The length is a sum over the spans, so it takes typing only while there are fewer than two.
  // Spans of 30, 25.5 and 40 show "95.5000" in grey.
  ShowNumber(WebGridRow::kRouteLength, length, 4, spans.size() >= 2, Settings().m_clrGridText);
  ShowNumber(WebGridRow::kSpanCount, static_cast<double>(spans.size()), 0, IsWebGridRowReadOnly(WebGridRow::kSpanCount, m_fullMode),
             FixColour(StoredFlag(m_route, L"spanfigfixflg")));
}

// The area stands for its area sets: editable only while they are fewer than two.
void CWebGrid::ShowArea(double area, int32_t sets) {
  // Callers pass 2 when the area is a sum over the whole route, which locks the cell whatever the
  // real number of sets is.
  ShowNumber(WebGridRow::kArea, area, 4, sets >= 2, Settings().m_clrGridText);
}

// Reads the route from the store and fills the nine rows. m_route points at the store's own
// record, not at a copy, so that record has to be alive whenever the grid reads it. An unknown id,
// or no document, leaves m_route null with blank, locked cells.
bool CWebGrid::LoadRoute(int32_t routeId) {
  m_route = m_doc != nullptr ? m_doc->GetObjectManager()->GetRouteObjectOriginal(routeId) : nullptr;
  if (m_route == nullptr) {
    for (long row = 0; row < kWebGridRows; ++row) {
      const auto which = static_cast<WebGridRow>(row);
      // The lists keep their entries; their cells show nothing.
      ShowText(which, {}, Settings().m_clrGridText, true);
    }
    RedrawAll();
    return false;
  }
  const std::vector<CSpan*> spans = Spans();
  double area = 0;
  int32_t areaSets = 0;
  if (AreaPerRoute()) {
    int32_t count = 0;
    // count only receives the call's second result and is not used; the total is what matters
    // here.
    for (const CSpan* span : spans) area += m_doc->Network().GetSpanArea(static_cast<int32_t>(span->GetObjectId()), count);
    // A sum over spans cannot be typed back into one set, so 2 is given to lock the area row.
    areaSets = 2;
  } else if (!spans.empty()) {
    // Here the area is the first span's alone, and the call fills areaSets, which decides in
    // ShowArea whether the cell can be edited.
    area = m_doc->Network().GetSpanArea(static_cast<int32_t>(spans.front()->GetObjectId()), areaSets);
  }
  const auto readOnly = [this](WebGridRow row) { return IsWebGridRowReadOnly(row, m_fullMode); };
  const uint32_t grey = Settings().m_clrGridGrayText;

  ShowText(WebGridRow::kRoutenum, m_route->GetSubAttribute(L"routenum"),
           readOnly(WebGridRow::kRoutenum) ? grey : Settings().m_clrGridText, readOnly(WebGridRow::kRoutenum));
  // A route with neither a destination nor a linked state waits for its destination.
  const bool waiting = m_route->GetConnectId() == 0 && m_route->GetSubAttribute(L"rtstate") == L"0";
  ShowText(WebGridRow::kConnectnum, m_route->GetSubAttribute(L"connectnum"),
           readOnly(WebGridRow::kConnectnum) ? grey : (waiting ? Settings().m_clrGridNg : Settings().m_clrGridText),
           readOnly(WebGridRow::kConnectnum));
  // Turns a stored index into its label. An index outside the list gives an empty text instead of
  // reading past the end: with three labels, 1 gives the second and 3 gives nothing.
  const auto label = [](const std::vector<std::wstring>& labels, double index) {
    const auto at = static_cast<long>(index);
    return at >= 0 && at < static_cast<long>(labels.size()) ? labels[static_cast<size_t>(at)] : std::wstring();
  };
  // Class and attribute are chosen from their lists, never typed.
  ShowText(WebGridRow::kClass, label(m_classes, StoredNumber(m_route, L"rttype")), Settings().m_clrGridText, true);
  ShowText(WebGridRow::kAttribute, label(m_attributes, StoredNumber(m_route, L"rtattrib")), Settings().m_clrGridText,
           true);
  ShowSpans(spans);
  ShowArea(area, areaSets);
  RedrawAll();
  return true;
}

// Goes through the id and looks the record up again, so a route no longer in the store clears the
// form. Without a shown route it does nothing.
void CWebGrid::Reload() {
  if (m_route != nullptr) LoadRoute(ShownRouteId());
}

// ---- the document's changes

void CWebGrid::OnViewHint(const doc::CObjectHint& hint, const CHxObject* object, int32_t viewWebId) {
  // The web test comes first, so the branches below need not check the web again.
  if (object == nullptr || m_doc == nullptr || !m_doc->Network().IsObjectInWeb(*object, viewWebId)) return;
  CObjectManager* store = m_doc->GetObjectManager();
  // The kind is a set of bits tested in the order route, span, area set; the first match handles
  // the hint. For a route only a change matters here: adding or deleting one does not touch the
  // form.
  if ((hint.kind & doc::kHintRoute) != 0) {
    if (hint.operation == doc::kHintChanged) OnRouteChanged(store->GetRouteObjectOriginal(object->id()));
  } else if ((hint.kind & doc::kHintSpan) != 0) {
    if (hint.operation == doc::kHintChanged) {
      // A changed span is treated as a change of its route, which reloads the form if that route
      // is shown.
      const CSpan* span = store->GetSpanObjectOriginal(object->id());
      if (span != nullptr) OnRouteChanged(store->GetRouteObjectOriginal(static_cast<int32_t>(span->GetRouteId())));
    } else if (hint.operation == doc::kHintAdded || hint.operation == doc::kHintDeleting) {
      // Adding and deleting go another way than a change, because a span being deleted may still
      // be in the store and has to be left out of the totals by its id.
      OnSpanChanged(object->id(), hint.operation == doc::kHintDeleting);
    }
  } else if ((hint.kind & doc::kHintAreaSet) != 0) {
    const auto* set = dynamic_cast<const CHxAreaSet*>(object);
    // An object that carries the area set bit but is not a CHxAreaSet is ignored.
    if (set == nullptr) return;
    if (hint.operation == doc::kHintChanged || hint.operation == doc::kHintAdded) OnAreaSetChanged(set->id(), set->GetSpanid(), false);
    else if (hint.operation == doc::kHintDeleting) OnAreaSetChanged(set->id(), set->GetSpanid(), true);
  }
}

void CWebGrid::OnRouteChanged(const CRoute* route) {
  // Comparing pointers works because both come from the store's original records. The null test
  // keeps a missing route from matching an empty form.
  if (route != nullptr && route == m_route) Reload();
}

// Refreshes just the rows that depend on the spans, leaving number, destination, class and
// attribute alone.
void CWebGrid::OnSpanChanged(int32_t spanId, bool deleted) {
  if (m_route == nullptr || m_doc == nullptr) return;
  const CSpan* changed = m_doc->GetObjectManager()->GetSpanObjectOriginal(spanId);
  // A span already gone from the store can only have been one of ours if the list shrank.
  if (changed != nullptr && static_cast<int32_t>(changed->GetRouteId()) != ShownRouteId()) return;
  std::vector<CSpan*> spans = Spans();
  // A span missing from the store is accepted only for a deletion; then the totals are taken from
  // the list as it now stands.
  if (changed == nullptr && !deleted) return;
  // The deletion is announced while the span can still be listed, so it is dropped by id. With
  // spans of 30 and 20, the second going, the form shows a length of 30.0000 and 1 span, and the
  // length takes typing again.
  if (deleted) std::erase_if(spans, [spanId](const CSpan* span) { return static_cast<int32_t>(span->GetObjectId()) == spanId; });
  ShowSpans(spans);
  if (AreaPerRoute()) {
    IdList ids;
    for (const CSpan* span : spans) ids.push_back(static_cast<int32_t>(span->GetObjectId()));
    // The area is asked for by the filtered ids, so the span that is going does not count.
    ShowArea(m_doc->Network().GetSpanListArea(ids, nullptr), 2);
  } else {
    int32_t sets = 0;
    const double area = spans.empty() ? 0 : m_doc->Network().GetSpanArea(static_cast<int32_t>(spans.front()->GetObjectId()), sets);
    ShowArea(area, sets);
  }
  RedrawAll();
}

// Adds up the route's area sets itself, since a set about to be deleted may still be listed and
// must be skipped. Sets whose span is unknown or belongs to another route are ignored.
void CWebGrid::OnAreaSetChanged(int32_t areaSetId, int32_t spanId, bool deleted) {
  if (m_route == nullptr || m_doc == nullptr) return;
  const CSpan* span = m_doc->GetObjectManager()->GetSpanObjectOriginal(spanId);
  if (span == nullptr || static_cast<int32_t>(span->GetRouteId()) != ShownRouteId()) return;
  const bool perRoute = AreaPerRoute();
  RecordPtrList<CAreaSet> sets;
  m_doc->Network().GetAreaSetListOfRoute(ShownRouteId(), sets, perRoute);
  double area = 0;
  int32_t count = 0;
  for (const CAreaSet* set : sets) {
    // With sets of 1.2 and 0.8, the second being deleted, the area becomes 1.2000 and the count 1,
    // so the cell can be edited unless areas are kept per route.
    if (deleted && static_cast<int32_t>(set->GetObjectId()) == areaSetId) continue;
    area += set->GetSubAttributeDouble(L"asarea", 0.0);
    ++count;
  }
  ShowArea(area, perRoute ? 2 : count);
  RedrawAll();
}

// ---- editing

bool CWebGrid::IsCellEditableAt(int col, long row) {
  // The bounds test also turns away the headings in column -1 and a control without a current
  // cell. After it, the cell's own read-only mark decides.
  if (col != 0 || row < 0 || row >= kWebGridRows || m_route == nullptr) return false;
  CUGCell cell;
  if (GetCell(col, row, &cell) != UG_SUCCESS) return false;
  return !cell.GetReadOnly();
}

void CWebGrid::MarkDocumentModified() {
  if (m_doc != nullptr) m_doc->SetModifiedFlag();
  SetModifiedFlag();
}

// Message 0 clears the last refusal and reports nothing. The result is always false, so that
// callers can return it directly as their own failure.
bool CWebGrid::Refuse(int32_t message, bool report, const std::wstring& text) {
  m_lastRefusal = message;
  if (message == 0) return false;
  // A given text wins. Otherwise the span count message comes from the web frame's table and any
  // other id from the network grids' table.
  m_refusalText = !text.empty()                     ? text
                  : message == kIdsWebGridSpanCount ? LoadWebFrameString(IDS_WF_SPAN_COUNT_ZERO)
                                                    : LoadNetGridString(static_cast<uint32_t>(message));
  if (report) {
    IMessageOutput& pane = GetMessageOutput();
    pane.Beep();
    pane.ShowMessage(m_refusalText);
  }
  return false;
}

bool CWebGrid::SetCellText(int col, long row, const std::wstring& text, bool report) {
  // Cleared before the checks, so LastRefusal speaks of this entry and not of an earlier one.
  m_lastRefusal = 0;
  if (col != 0 || row < 0 || row >= kWebGridRows || m_route == nullptr || !IsCellEditableAt(col, row)) return false;
  const auto which = static_cast<WebGridRow>(row);
  const WebGridEditDecision decision = DecideWebGridEdit(which, text, QuickGetText(col, row), false);
  switch (decision.action) {
    // An accepted entry that needs no write returns before the document is marked as modified.
    case WebGridEditDecision::kAccept: return true;
    case WebGridEditDecision::kRefuse:
      // A text that is no number (or no whole count) is refused naming the row it was typed
      // into and what was typed.
      if (decision.message == kIdsWebGridInvalidForRow) {
        double read = 0;
        // Reading the text again picks the wording: "abc" is reported as not a number, while a
        // number the row cannot take is reported as a refused value.
        const bool number = ReadWebGridNumber(text, read);
        return Refuse(decision.message, report,
                      number ? RowRefusalText(IDS_NET_VALUE_REFUSED, which, text)
                             : InsertMessageArgs(LoadGridString(IDS_GRID_NOT_A_NUMBER),
                                                 LoadNetGridString(kWebGridHeadings[row]).c_str(), text.c_str()));
      }
      return Refuse(decision.message, report);
    default: break;
  }
  // A failed write returns here, so the document is not marked as modified for it.
  if (!Apply(which, decision, text, report)) return false;
  MarkDocumentModified();
  return true;
}

// Says whether the row is a drop list and changes nothing; OnCellTypeNotify does the writing.
bool CWebGrid::SetCellListIndex(int, long row, int, bool) {
  const auto which = static_cast<WebGridRow>(row);
  return which == WebGridRow::kClass || which == WebGridRow::kAttribute;
}

// Writes the chosen class or attribute. Success marks the document and reloads; failure reports
// the entry and reloads too, so the cell goes back to the stored label.
int CWebGrid::OnCellTypeNotify(long, int col, long row, long msg, long param) {
  if (col != 0 || msg != UGCT_DROPLISTSELECT) return false;
  const auto which = static_cast<WebGridRow>(row);
  if (which != WebGridRow::kClass && which != WebGridRow::kAttribute) return false;
  m_lastRefusal = 0;
  // A negative parameter carries no index, so the control is asked for its selection instead.
  const int index = param >= 0 ? static_cast<int>(param) : GetDropListSel(col, row);
  bool done = false;
  if (m_route != nullptr && m_doc != nullptr) {
    CHxRoute route(m_route);
    if (which == WebGridRow::kClass) {
      done = route.SetRttype(index) != 0;
      if (done) {
        // The class is set on the wrapper directly, so flushing and announcing are done here, in
        // that order, so that listeners hear of it after the write. The attribute goes through the
        // network call, which is given the sender itself.
        route.flush();
        m_doc->BroadcastHint(m_sender, doc::kHintChanged | doc::kHintRoute, &route);
      }
    } else {
      done = m_doc->Network().SetRouteRtattrib(m_sender, route, index) != 0;
    }
  }
  if (!done) {
    // The entry chosen, as the list shows it.
    CUGCell cell;
    GetCell(col, row, &cell);
    // The bare index is the fallback when the list has no entry at that position.
    std::wstring entry = std::to_wstring(index);
    const std::wstring labels = cell.GetLabelText();
    for (size_t start = 0, n = 0; start < labels.size(); ++n) {
      // The minimum turns "not found" into the text's length, so a last entry without a line feed
      // is still cut out. For "A\nB\nC" and index 1, the second pass starts at 2, ends at 3 and
      // yields "B".
      const size_t end = std::min(labels.find(L'\n', start), labels.size());
      if (static_cast<int>(n) == index) {
        entry = labels.substr(start, end - start);
        break;
      }
      start = end + 1;
    }
    Refuse(kIdsWebGridInvalidValue, true, RowRefusalText(IDS_NET_VALUE_REFUSED, which, entry));
    Reload();
    return false;
  }
  MarkDocumentModified();
  Reload();
  return true;
}

// Only a cell that takes typing opens its editor, by a double click or a typed character the
// control left alone.
void CWebGrid::OnDClicked(int col, long row, bool processed) {
  if (!processed && IsCellEditableAt(col, row)) CZunGrid::OnDClicked(col, row, processed);
}

void CWebGrid::OnCharDown(wchar_t* vcKey, bool processed) {
  if (!processed && IsCellEditableAt(GetCurrentCol(), GetCurrentRow())) CZunGrid::OnCharDown(vcKey, processed);
}

// Carries out the writing decisions and returns whether the entry took effect. SetCellText has
// already dealt with plain acceptance and refusal, and relies on m_doc and m_route being set.
bool CWebGrid::Apply(WebGridRow row, const WebGridEditDecision& decision, const std::wstring& text, bool report) {
  switch (decision.action) {
    case WebGridEditDecision::kApplyInt: return ApplySpanCount(decision.count, report);
    case WebGridEditDecision::kApplyDouble: return ApplyDouble(row, decision.number, text, report);
    case WebGridEditDecision::kApplyText:
      if (row == WebGridRow::kRoutenum) {
        CHxRoute wrapper(m_route);
        const bool done = m_doc->Network().ChangeRoutenum(m_sender, wrapper, text, true) != 0;
        // Reloading whether or not the change worked puts the stored number back over the typed
        // one.
        Reload();
        return done;
      }
      if (row == WebGridRow::kConnectnum) return ApplyDestination(text, report);
      return false;
    default: return true;
  }
}

std::wstring CWebGrid::RowRefusalText(uint32_t id, WebGridRow row, const std::wstring& entered) const {
  const std::wstring heading = LoadNetGridString(kWebGridHeadings[static_cast<int>(row)]);
  return InsertMessageArgs(LoadNetGridString(id), heading.c_str(), entered.c_str());
}

bool CWebGrid::ApplyDouble(WebGridRow row, double value, const std::wstring& typed, bool report) {
  // The length is written to the route by its id and needs no span here; the other rows need the
  // first span. Without one, done stays false and the entry is refused.
  CSpan* first = FirstSpan();
  bool done = false;
  // Lengths and areas cannot be negative: refused naming the row and the range.
  if ((row == WebGridRow::kRouteLength || row == WebGridRow::kArea) && value < 0)
    return Refuse(kIdsWebGridBelowZero, report,
                  InsertMessageArgs(LoadGridString(IDS_GRID_BELOW_LEAST),
                                    LoadNetGridString(row == WebGridRow::kRouteLength ? 2010 : 2009).c_str(), L"0"));
  if (row == WebGridRow::kRouteLength) {
    done = m_doc->Network().SetRouteLength(m_sender, value, ShownRouteId()) != 0;
  } else if (first != nullptr) {
    CHxSpan span(first);
    if (row == WebGridRow::kExistingGl) done = m_doc->Network().SetSpanOldgl(value, m_sender, span) != 0;
    if (row == WebGridRow::kPlannedGl) done = m_doc->Network().SetSpanNewgl(value, m_sender, span) != 0;
    if (row == WebGridRow::kArea)
      done = m_doc->Network().SetSpanArea(value, m_sender, static_cast<int32_t>(first->GetObjectId()), true) != 0;
  }
  if (!done) return Refuse(kIdsWebGridInvalidValue, report, RowRefusalText(IDS_NET_VALUE_REFUSED, row, typed));
  // The planned level follows the existing one unless it is fixed: both are shown as stored.
  Reload();
  return true;
}

bool CWebGrid::ApplySpanCount(int32_t count, bool report) {
  // Refused before anything is read or asked; the smallest accepted count is 1.
  if (count <= 0) return Refuse(kIdsWebGridSpanCount, report);
  CHxRoute wrapper(m_route);
  // Counted from the store and not from the cell, which may already hold the typed text.
  const auto former = static_cast<int32_t>(Spans().size());
  // Fewer spans delete the downstream ones with their data: asked first; No keeps them all.
  if (count < former) {
    const std::wstring number = m_route->GetSubAttribute(L"routenum");
    // The question names how many spans would go: from 5 down to 3 it says 2.
    const std::wstring going = std::to_wstring(former - count);
    if (GetUserInterface().MessageBox(InsertMessageArgs(LoadNetGridString(IDS_NET_FEWER_SPANS), number.c_str(), going.c_str()),
                                      LoadNetGridString(IDS_NET_CONFIRMATION), MsgButtons::YesNo, MsgIcon::Question,
                                      MsgResult::No) != MsgResult::Yes) {
      // Declining is not a refusal: the stored count is shown again and true keeps the entry from
      // being treated as an error. An equal or larger count never gets this question.
      Reload();
      return true;
    }
  }
  const bool done = m_doc->Network().ChangeRouteSpanCount(m_sender, wrapper, former, count) != 0;
  Reload();
  return done;
}

bool CWebGrid::ApplyDestination(const std::wstring& typed, bool report) {
  // The destination as the person reads it: full-width digits and letters as ASCII.
  const std::wstring text = PlainTypedName(typed);
  const int32_t routeId = ShownRouteId();
  const auto webId = static_cast<int32_t>(m_route->GetWebId());
  // Read before MoveRoute, because the record's destination changes with the move and the old one
  // is needed for renumbering.
  const auto former = static_cast<int32_t>(m_route->GetConnectId());
  // The check runs before any change, and its own message id becomes the refusal.
  if (const int32_t message = m_doc->Network().CheckConnectnum(routeId, &text); message != 0) return Refuse(message, report);
  int32_t target = 0;
  // A failed lookup sets the target back to 0, the web's root, so nothing the call left in it is
  // used.
  if (m_doc->Network().FindRouteIdByRoutenum(webId, text, target, routeId) == 0) target = 0;
  // A text that is neither a route of the web nor its flow-end name leaves the route waiting
  // under the web's root with the text as its destination number.
  if (!m_doc->Network().MoveRoute(webId, routeId, webId, target, &text, false))
    return Refuse(kIdsWebGridInvalidValue, report, RowRefusalText(IDS_NET_VALUE_REFUSED, WebGridRow::kConnectnum, typed));
  // The routes left behind and those beside the route at its new place close up their inflow
  // order in the order the route tree shows them.
  const CRoute* moved = m_doc->GetObjectManager()->GetRouteObjectOriginal(routeId);
  // The new destination is read from the record after the move. If the route can no longer be
  // found, the former one is taken, which skips the renumbering.
  const int32_t now = moved != nullptr ? static_cast<int32_t>(moved->GetConnectId()) : former;
  // Both ends are renumbered only when the destination really changed and a callback was given.
  // Moving from route 12 to the flow end calls it with 12, then with 0.
  if (now != former && m_renumber) {
    m_renumber(former);
    m_renumber(now);
  }
  Reload();
  return true;
}

// ---- Fix

bool CWebGrid::GetCellFixFlag(long row, int) {
  // The span count flag belongs to the route, yet a route without spans reports no row as fixed;
  // SetCellFixFlag stops in the same case.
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
    case WebGridRow::kExistingGl: done = m_doc->Network().SetSpanOldglfixflg(m_sender, span, fixed ? 1 : 0); break;
    case WebGridRow::kPlannedGl: done = m_doc->Network().SetSpanNewglfixflg(m_sender, span, fixed ? 1 : 0); break;
    case WebGridRow::kSpanCount: done = m_doc->Network().SetRouteSpanfigfixflg(m_sender, route, fixed ? 1 : 0); break;
    default: return;
  }
  // The form is reloaded only after a successful write, which brings the fix colour up to date.
  if (done != 0) Reload();
}

// Decides whether the command fixes or unfixes and keeps that in m_fixAction for OnFix, so this
// has to run before the command does.
void CWebGrid::OnUpdateFix(HxCmdState* state) {
  if (m_route == nullptr || (!HasSelection() && (GetCurrentRow() < 0 || GetCurrentCol() < 0))) {
    state->Enable(false);
    return;
  }
  int c1 = 0, c2 = 0;
  long r1 = 0, r2 = 0;
  int blocks = 0;
  for (int r = EnumFirstBlock(&c1, &r1, &c2, &r2); r == UG_SUCCESS; r = EnumNextBlock(&c1, &r1, &c2, &r2)) ++blocks;
  // Counting the blocks moved the coordinates on, so the first block is fetched again before its
  // rows are compared.
  EnumFirstBlock(&c1, &r1, &c2, &r2);
  const bool single = !HasSelection() || (blocks == 1 && r1 == r2);
  std::wstring subject = LookupText(kZunCellSubjectId);
  bool fix = true;
  bool enabled = false;
  if (single) {
    const long row = HasSelection() ? r1 : GetCurrentRow();
    if (IsFixableRow(row)) {
      subject = QuickGetText(-1, row);
      // For a single row the command does the opposite of the row's present state.
      fix = !GetCellFixFlag(row, 0);
      enabled = true;
    }
  } else {
    // With several cells, rows that cannot be fixed are passed over. The command unfixes only when
    // each fixable row selected is fixed: existing level fixed and planned level free still gives
    // Fix.
    bool allFixed = true;
    int col = 0;
    long row = 0;
    for (int r = EnumFirstSelected(&col, &row); r == UG_SUCCESS; r = EnumNextSelected(&col, &row)) {
      if (!IsFixableRow(row)) continue;
      enabled = true;
      allFixed = allFixed && GetCellFixFlag(row, col);
    }
    fix = !(enabled && allFixed);
  }
  m_fixAction = fix;
  state->Enable(enabled);
  // The check mark shows the present state: checked means the selection is fixed and the command
  // will release it.
  if (enabled) state->SetCheck(!fix);
  const bool ribbon = state->kind == 3;
  const int id = ribbon ? (fix ? kZunFixRibbonId : kZunUnfixRibbonId) : (fix ? kZunFixMenuId : kZunUnfixMenuId);
  state->SetText(WithArgument(LookupText(id), subject));
}

void CWebGrid::OnFix() {
  if (m_route == nullptr) return;
  // The rows first: a fix reloads the route, which must not disturb the enumeration.
  std::vector<long> rows;
  int col = 0;
  long row = 0;
  for (int r = EnumFirstSelected(&col, &row); r == UG_SUCCESS; r = EnumNextSelected(&col, &row))
    if (IsFixableRow(row) && std::find(rows.begin(), rows.end(), row) == rows.end()) rows.push_back(row);
  // The direction decided by the last state update applies to each row alike, so a mixed selection
  // ends up uniform and is not toggled row by row.
  for (const long fixed : rows) SetCellFixFlag(m_fixAction, fixed, 0);
}

// ---- other Edit commands

void CWebGrid::OnUpdateEditCut(HxCmdState* state) {
  // Two conditions meet: the current row must be one of these value rows, and the first selected
  // cell must take typing. A length or area summed from several parts is locked, so Cut is off for
  // it.
  const auto row = static_cast<WebGridRow>(GetCurrentRow());
  const bool valueRow = row == WebGridRow::kExistingGl || row == WebGridRow::kPlannedGl || row == WebGridRow::kSpanCount ||
                        row == WebGridRow::kArea;
  int col = 0;
  long first = 0;
  const bool editable = EnumFirstSelected(&col, &first) == UG_SUCCESS && IsCellEditableAt(col, first);
  state->Enable(m_route != nullptr && valueRow && editable);
}

// A non-null state asks whether the command is available; a null one runs it. True means the
// command is dealt with here and the base class does not see it.
bool CWebGrid::RouteCommand(int commandId, HxCmdState* state) {
  switch (commandId) {
    case kHxCmdEditCopy:
      if (state != nullptr) {
        // Only the missing route is handled here; running Copy goes on to the base class.
        if (m_route == nullptr) state->Enable(false);
        return true;
      }
      break;
    case kHxCmdInsertRow:
    case kHxCmdInsertRow2:
      if (state != nullptr) state->Enable(false);
      return true;
    case kHxCmdSelectRow:
    case kHxCmdSelectColumn:
      // Consumed without effect, both when asked for the state and when run.
      return true;
    case kHxCmdRefresh:
      if (state == nullptr) Reload();
      return true;
    default:
      break;
  }
  return CZunGrid::RouteCommand(commandId, state);
}

void CWebGrid::OnEditPaste() {
  CZunGrid::OnEditPaste();
  // The pasted text stands in the cells as typed; the route shows as stored.
  Reload();
}

void CWebGrid::PasteTextBlock(const std::vector<std::wstring>& lines) {
  if (lines.empty()) return;
  // Only the first line is used, trimmed: "12.5\t\r" puts 12.5 into the selected cells. Tabs
  // inside the line do not split it, as the form has one value column.
  ForEachSelectedCell(kHxValueText, TrimmedField(lines.front()), 0, 0);
  Reload();
}

}  // namespace dw
