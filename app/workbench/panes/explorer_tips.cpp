// The explorer's tooltips (label: value lines per kind) and what a selection tells the rest of
// the program: the status bar, the document's current web and route, the frame and the views.
#include <functional>
#include <memory>

#include "app/document/doc_network.h"
#include "app/workbench/panes/explorer_model.h"
#include "app/workbench/panes/pane_strings.h"
#include "base/text/format.h"
#include "entities/network/hx_node.h"
#include "entities/network/hx_points.h"
#include "entities/network/hx_route.h"
#include "entities/network/hx_span.h"
#include "entities/network/hx_web.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/record_classes.h"
#include "records/kinds/span.h"

namespace dw::panes {

namespace {

// Counted in characters, labels and line ends included. TipText applies it to the finished text,
// so a long tip can stop in the middle of a value.
constexpr size_t kTipLimit = 511;

// Gathers "label:value" lines joined by "\r\n" with none at the end, so a caller that puts a line
// before or after Text() must supply the line end itself, as the span and manhole tips do.
class CTipLines {
 public:
  void Add(uint32_t label, const std::wstring& value) {
    // An empty text marks the first line. Every Add writes at least the colon, so a line whose
    // label and value are both empty still gets its break before the next one.
    if (!m_text.empty()) m_text += L"\r\n";
    m_text += LoadPaneString(label) + L":" + value;
  }
  const std::wstring& Text() const { return m_text; }

 private:
  std::wstring m_text;
};

// A stored code outside its name list has no name: the line keeps an empty value.
std::wstring ListText(const std::function<std::wstring(int32_t)>& names, int32_t index) {
  // Only the invalid-argument exception becomes an empty value; any other exception leaves the tip
  // unfinished and reaches the caller.
  try {
    return names(index);
  } catch (const CInvalidArgException&) {
    return {};
  }
}

int32_t Int(const CPipeObject& record, const wchar_t* key) { return HxReadInt(record.GetSubAttribute(key)); }
double Num(const CPipeObject& record, const wchar_t* key) { return record.GetSubAttributeDouble(key, 0.0); }
// %g keeps six significant digits and drops trailing zeros: 12.50 gives "12.5 m", 1234.567 gives
// "1234.57 m".
std::wstring Meters(double value) { return FormatW(L"%g m", value); }
// Expects millimetres already. Callers holding metres multiply first, so a stored 0.25 is passed
// as 250 and shown as "250 mm".
std::wstring Millimetres(double value) { return FormatW(L"%g mm", value); }

// The space is added only between two non-empty names, so a missing half leaves no stray blank;
// two empty names give an empty value.
std::wstring JoinNames(const std::wstring& a, const std::wstring& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return a + L" " + b;
}

// The two keys differ by record kind, the coding does not: any non-zero span value picks text
// 2827, zero picks 2826. Only direction 1 reads as from downstream; 0, 2 or anything else reads as
// from upstream.
std::wstring MeasurementText(const CPipeObject& record, const wchar_t* spanKey, const wchar_t* directionKey) {
  const std::wstring base = LoadPaneString(Int(record, spanKey) != 0 ? 2827 : 2826);
  const std::wstring from = LoadPaneString(Int(record, directionKey) == 1 ? IDS_FROM_DOWNSTREAM : IDS_FROM_UPSTREAM);
  return FormatPaneString(IDS_MEASURED, {base, from});
}

// The selection hint's kind bit by item kind; 0 for the project and unknown kinds.
uint32_t HintKindBit(int32_t kind) {
  // OnSelChanged combines the bit with 0x100000, so a selected span reaches the views as hint
  // 0x100004.
  switch (kind) {
    case kKindWeb: return 0x1;
    case kKindRoute: return 0x2;
    case kKindSpan: return 0x4;
    case kKindNode: return 0x8;
    case kKindGlChange: return 0x200;
    case kKindLateral: return 0x400;
    case kKindIntPos: return 0x2000;
    default: return 0;
  }
}

}  // namespace

// Each input line is broken on its own. With one unit per character and a maximum of 5, "ab cdef"
// fits up to "ab cd"; the next character is no space, so the cut goes back to the space at index 2
// and the result is "ab\ncdef".
std::wstring WrapTipText(const std::wstring& text, int32_t maxWidth,
                         const std::function<int32_t(const std::wstring&)>& width) {
  std::wstring wrapped;
  size_t start = 0;
  // The comparison includes the end: a text that closes with a line end makes one more pass with
  // an empty line, which keeps that last break in the result.
  while (start <= text.size()) {
    size_t end = text.find(L'\n', start);
    if (end == std::wstring::npos) end = text.size();
    std::wstring line = text.substr(start, end - start);
    // The tips are joined with "\r\n". The "\r" goes before measuring, so that it neither adds to
    // the width nor stays in the output.
    if (!line.empty() && line.back() == L'\r') line.pop_back();
    if (start > 0) wrapped += L'\n';
    while (!line.empty() && width(line) > maxWidth) {
      // The longest head that fits, at least one character so that the loop ends.
      size_t fits = 1;
      while (fits < line.size() && width(line.substr(0, fits + 1)) <= maxWidth) ++fits;
      // If the character after the head is a space, the head already ends on a whole word and is
      // cut there. Otherwise the cut moves back to the last space inside the head, if there is
      // one.
      size_t cut = fits;
      if (fits < line.size() && line[fits] != L' ') {
        const size_t space = line.rfind(L' ', fits - 1);
        // A space at index 0 is refused, since cutting there would give an empty head and put a
        // blank line into the tip.
        if (space != std::wstring::npos && space > 0) cut = space;
      }
      std::wstring head = line.substr(0, cut);
      while (!head.empty() && head.back() == L' ') head.pop_back();
      wrapped += head + L'\n';
      // Spaces around the cut belong to neither piece, so a continuation line starts with a word.
      // Leading spaces of the original line stay unless it is cut.
      line.erase(0, cut);
      while (!line.empty() && line.front() == L' ') line.erase(0, 1);
    }
    wrapped += line;
    if (end == text.size()) break;
    start = end + 1;
  }
  return wrapped;
}

// The kind and the id both come from the tree item, so the tip is worked out from the store's
// present records and not from the item's label.
std::wstring CProjectExplorerModel::TipText(TreeItem item) {
  if (!m_bShowTips || item == kNoItem) return {};
  std::wstring text = GetItemTipText(m_tree.GetItemKind(item), Control().GetItemData(item), item);
  if (text.size() > kTipLimit) text.resize(kTipLimit);
  return text;
}

bool CProjectExplorerModel::HoverTip(TreeItem item, std::wstring& tip) {
  // On false `tip` is left untouched, so the caller must still hold the earlier text. kNoItem is
  // never taken as a repeat: each such call counts as a computed tip and returns an empty one.
  if (item != kNoItem && item == m_hoverItem) return false;
  m_hoverItem = item;
  ++m_hoverTips;
  tip = TipText(item);
  return true;
}

// The kind and id find the record; `item` is read only for manholes, whose web is found through
// the tree. A missing document, store or record gives an empty tip, not a partly filled one.
std::wstring CProjectExplorerModel::GetItemTipText(int32_t kind, uint32_t id, TreeItem item) {
  if (m_doc == nullptr || m_doc->GetObjectManager() == nullptr) return {};
  doc::CHxDoc& document = *m_doc;
  CObjectManager& store = *document.GetObjectManager();
  const auto key = static_cast<int32_t>(id);
  CTipLines lines;
  switch (kind) {
    case kKindProject: {
      const CProject* project = store.GetProjectObjectOriginal();
      if (project == nullptr) return {};
      IdList webs;
      store.GetWebIdList(webs);
      // The totals are summed over all webs in 64 bits, and the casts below match them to %lld.
      int64_t routes = 0;
      int64_t spans = 0;
      for (const int32_t web : webs) {
        routes += document.Network().GetRouteCount(web);
        spans += document.Network().GetSpanCount(web);
      }
      lines.Add(IDS_PROJECT_NAME, project->GetSubAttribute(L"prjname"));
      lines.Add(IDS_CITY_NAME, project->GetSubAttribute(L"cityname"));
      lines.Add(IDS_COMPANY_NAME, project->GetSubAttribute(L"company"));
      lines.Add(IDS_WEB_COUNT, FormatW(L"%lld", static_cast<long long>(webs.size())));
      lines.Add(IDS_ROUTE_COUNT, FormatW(L"%lld", static_cast<long long>(routes)));
      lines.Add(IDS_SPAN_COUNT, FormatW(L"%lld", static_cast<long long>(spans)));
      break;
    }
    case kKindWeb: {
      const CWeb* web = store.GetWebObjectOriginal(key);
      if (web == nullptr) return {};
      lines.Add(IDS_WEB_NAME, web->GetSubAttribute(L"webname"));
      lines.Add(IDS_PROCESS_TYPE, ListText(&CHxWeb::GetDisposaltypeString, web->GetDisposalType()));
      lines.Add(IDS_AREA_DISTRIBUTION, ListText(&CHxWeb::GetAreasetflgString, Int(*web, L"wbareasetflg")));
      lines.Add(IDS_AUTHOR, web->GetSubAttribute(L"personname"));
      lines.Add(IDS_REGION_NAME, JoinNames(web->GetSubAttribute(L"areaname1"), web->GetSubAttribute(L"areaname2")));
      lines.Add(IDS_SUB_REGION_NAME,
                JoinNames(web->GetSubAttribute(L"subareaname1"), web->GetSubAttribute(L"subareaname2")));
      lines.Add(IDS_OUTFLOW_NAME, web->GetSubAttribute(L"outareaname"));
      lines.Add(IDS_ROUTE_COUNT, FormatW(L"%d", document.Network().GetRouteCount(key)));
      lines.Add(IDS_SPAN_COUNT, FormatW(L"%d", document.Network().GetSpanCount(key)));
      break;
    }
    case kKindRoute: {
      const CRoute* route = store.GetRouteObjectOriginal(key);
      if (route == nullptr) return {};
      // One list of span ids serves both the count and the summed length, so the two lines
      // describe the same spans.
      IdList spans;
      store.GetSpanIdList(key, spans);
      lines.Add(IDS_ROUTE_NUMBER, route->GetSubAttribute(L"routenum"));
      lines.Add(IDS_CONNECT_NUMBER, route->GetSubAttribute(L"connectnum"));
      lines.Add(IDS_CLASS, ListText(&CHxRoute::GetRttypeString, Int(*route, L"rttype")));
      lines.Add(IDS_ATTRIBUTE, ListText(&CHxRoute::GetRtattribString, Int(*route, L"rtattrib")));
      lines.Add(IDS_SPAN_COUNT, FormatW(L"%lld", static_cast<long long>(spans.size())));
      lines.Add(IDS_ROUTE_LENGTH, Meters(document.Network().GetSpanLength(spans)));
      break;
    }
    case kKindSpan: {
      const CSpan* span = store.GetSpanObjectOriginal(key);
      if (span == nullptr) return {};
      const std::wstring first = FormatW(L"%ls:%d", LoadPaneString(IDS_SPAN_NUMBER).c_str(), Int(*span, L"spno"));
      // The span number is formatted apart and put in front at the return. The rest is collected
      // here, and the layout comes out the same as that of the other kinds.
      CTipLines more;
      more.Add(IDS_ATTRIBUTE, ListText(&CHxSpan::GetSpattribString, Int(*span, L"spattrib")));
      more.Add(IDS_SPAN_LENGTH, Meters(Num(*span, L"splength")));
      more.Add(IDS_PLANNED_GL, Meters(Num(*span, L"newgl")));
      more.Add(IDS_EXISTING_GL, Meters(Num(*span, L"oldgl")));
      return first + L"\r\n" + more.Text();
    }
    case kKindNode: {
      const CNode* node = store.GetNodeObjectOriginal(key);
      if (node == nullptr) return {};
      lines.Add(IDS_MANHOLE_NUMBER, node->GetSubAttribute(L"mholeno"));
      lines.Add(IDS_MANHOLE_CODE, node->GetSubAttribute(L"manholecode"));
      lines.Add(IDS_MANHOLE_DEPTH, Meters(Num(*node, L"mholedepth")));
      lines.Add(IDS_OLD_MANHOLE_DEPTH, Meters(Num(*node, L"oldmholedepth")));
      lines.Add(IDS_CLASS, ListText(&CHxNode::GetNdtypeString, Int(*node, L"ndtype")));
      lines.Add(IDS_STATION_NUMBER, node->GetSubAttribute(L"ndstationno"));
      lines.Add(IDS_PLANNED_GL, Meters(Num(*node, L"ndnewgl")));
      lines.Add(IDS_EXISTING_GL, Meters(Num(*node, L"ndoldgl")));
      // The web is that of the route of the span item above the manhole.
      const TreeItem routeItem = Ancestor(item, 2);
      // The parent of a manhole item is its span and the next one up its route, hence two levels.
      // The route record then names the web whose flow end is tested.
      const CRoute* route = store.GetRouteObjectOriginal(static_cast<int32_t>(Control().GetItemData(routeItem)));
      if (route != nullptr) {
        const auto webId = static_cast<int32_t>(route->GetWebId());
        const CWeb* web = store.GetWebObjectOriginal(webId);
        // Only the web's flow-end manhole gets the extra line with the web's end name; every other
        // manhole falls through to the plain lines.
        if (web != nullptr && document.Network().IsFlowEndNode(webId, key)) {
          return lines.Text() + L"\r\n" + FormatPaneString(IDS_FLOW_END_MANHOLE, {web->GetSubAttribute(L"wbendrname")});
        }
      }
      break;
    }
    case kKindIntPos: {
      const CIntPos* point = store.GetIntPosObjectOriginal(key);
      if (point == nullptr) return {};
      // The facility may be either of the crossing's two objects: the second is tried first, then
      // the first. If neither id finds one, there is no tip.
      const CInters* facility = store.GetIntersObjectOriginal(static_cast<int32_t>(point->GetObj2Id()));
      if (facility == nullptr) facility = store.GetIntersObjectOriginal(static_cast<int32_t>(point->GetObj1Id()));
      if (facility == nullptr) return {};
      lines.Add(IDS_CLASS, ListText(&CHxInters::GetIttypeString, Int(*facility, L"ittype")));
      // The shape decides how "inwidth" is read: for shape 0 its text is shown as it stands, for
      // any other it is a number in metres, so 0.3 appears as "300 mm". Only shape 3 adds a
      // height.
      const int32_t shape = Int(*facility, L"shape");
      if (shape != 0) {
        lines.Add(IDS_SHAPE, ListText(&CHxInters::GetShapeString, shape));
        lines.Add(IDS_PIPE_WIDTH, Millimetres(1000.0 * Num(*facility, L"inwidth")));
      } else {
        lines.Add(IDS_PIPE_SECTION_TIP, facility->GetSubAttribute(L"inwidth"));
      }
      if (shape == 3) lines.Add(IDS_PIPE_HEIGHT, Millimetres(1000.0 * Num(*facility, L"inheight")));
      lines.Add(IDS_DISTANCE, Meters(Num(*point, L"ipindist")));
      lines.Add(IDS_MEASUREMENT, MeasurementText(*point, L"ipspannum", L"ipdistdir"));
      break;
    }
    case kKindLateral: {
      const CLateral* lateral = store.GetLateralObjectOriginal(key);
      if (lateral == nullptr) return {};
      lines.Add(IDS_DISTANCE, Meters(Num(*lateral, L"laindist")));
      lines.Add(IDS_NOMINAL_DIAMETER, lateral->GetSubAttribute(L"lasecrecname"));
      lines.Add(IDS_PIPE_HEIGHT, Millimetres(1000.0 * Num(*lateral, L"lainhi")));
      lines.Add(IDS_HEIGHT_STANDARD, ListText(&CHxLateral::GetLahilevelString, Int(*lateral, L"lahilevel")));
      lines.Add(IDS_MEASUREMENT, MeasurementText(*lateral, L"laspannum", L"ladistdir"));
      break;
    }
    case kKindGlChange: {
      const CGlChange* point = store.GetGlChangeObjectOriginal(key);
      if (point == nullptr) return {};
      lines.Add(IDS_DISTANCE, Meters(Num(*point, L"glindist")));
      lines.Add(IDS_PIPE_HEIGHT, Meters(Num(*point, L"glinhi")));
      // Change points share the height-standard names of the house connections, so a change to
      // that list alters both tips.
      lines.Add(IDS_HEIGHT_STANDARD, ListText(&CHxLateral::GetLahilevelString, Int(*point, L"glhilevel")));
      lines.Add(IDS_CLASS, ListText(&CHxGlChange::GetGltypeString, Int(*point, L"gltype")));
      lines.Add(IDS_STATION_NUMBER, point->GetSubAttribute(L"glstationno"));
      lines.Add(IDS_MEASUREMENT, MeasurementText(*point, L"glspannum", L"gldistdir"));
      break;
    }
    // Kinds without a case, kKindInters among them, have no tip.
    default:
      return {};
  }
  return lines.Text();
}

// Zero levels give the item itself. Going above the root ends in kNoItem, which MakeCurrent
// accepts as "leave this one alone".
TreeItem CProjectExplorerModel::Ancestor(TreeItem item, int32_t levels) const {
  for (int32_t i = 0; i < levels && item != kNoItem; ++i) item = Control().GetParentItem(item);
  return item;
}

// kNoItem skips the web or the route. The document is called only when the id really differs, so
// moving between items of one route does not set the same web and route again.
void CProjectExplorerModel::MakeCurrent(TreeItem webItem, TreeItem routeItem, bool notify) {
  if (m_doc == nullptr) return;
  if (webItem != kNoItem) {
    const auto webId = static_cast<int32_t>(Control().GetItemData(webItem));
    if (webId != m_doc->GetCurWebId()) m_doc->SetCurrentWeb(m_handle, webId, notify);
  }
  if (routeItem != kNoItem) {
    const auto routeId = static_cast<int32_t>(Control().GetItemData(routeItem));
    // Compared after the web has been set, so the test sees whatever current route the change of
    // web leaves behind.
    if (routeId != m_doc->GetCurRouteId()) m_doc->SetCurrentRoute(m_handle, routeId, notify);
  }
}

// The order is status bar, the document's current web, route and object, main frame, then views,
// so the frame and the views are told after the document has been updated.
intptr_t CProjectExplorerModel::OnSelChanged(TreeItem old, TreeItem item) {
  if (item == old || item == kNoItem || m_doc == nullptr || m_doc->GetObjectManager() == nullptr) return 0;
  CObjectManager& store = *m_doc->GetObjectManager();
  const int32_t kind = m_tree.GetItemKind(item);
  const uint32_t id = Control().GetItemData(item);
  const auto key = static_cast<int32_t>(id);

  // Stays null for the project and for an id the store no longer finds. No wrapper is made then
  // and the views are not told, but the frame still gets its message.
  CPipeObject* record = nullptr;
  switch (kind) {
    case kKindWeb: record = store.GetWebObjectOriginal(key); break;
    case kKindRoute: record = store.GetRouteObjectOriginal(key); break;
    case kKindSpan: record = store.GetSpanObjectOriginal(key); break;
    case kKindNode: record = store.GetNodeObjectOriginal(key); break;
    case kKindIntPos: record = store.GetIntPosObjectOriginal(key); break;
    case kKindLateral: record = store.GetLateralObjectOriginal(key); break;
    case kKindGlChange: record = store.GetGlChangeObjectOriginal(key); break;
    default: break;
  }
  // The status bar: the message of the item's overlay; the cover message names the span's
  // minimum cover and needs the span.
  if (Control().GetItemOverlay(item) == 0) {
    m_host.SetStatusText(std::wstring());
  } else {
    ShowStatusOfSelected(item, kind, Control().GetItemOverlay(item) == 4 ? store.GetSpanObjectOriginal(key) : record);
  }

  // Lives until the end of this call, so the views may use the pointer only during UpdateAllViews.
  // The record inside remains the store's.
  std::unique_ptr<CHxObject> wrapper;
  switch (kind) {
    case kKindWeb:
      if (record != nullptr) {
        wrapper = std::make_unique<CHxWeb>(static_cast<CWeb*>(record));
        MakeCurrent(item, kNoItem, m_bLinkView);
      }
      break;
    case kKindRoute:
      if (record != nullptr) {
        wrapper = std::make_unique<CHxRoute>(static_cast<CRoute*>(record));
        MakeCurrent(Ancestor(item, 1), item, m_bLinkView);
      }
      break;
    case kKindSpan:
      if (record != nullptr) {
        wrapper = std::make_unique<CHxSpan>(static_cast<CSpan*>(record));
        MakeCurrent(Ancestor(item, 2), Ancestor(item, 1), m_bLinkView);
        m_doc->SetCurrentObjectId(doc::CHxDoc::CurrentObject::Span, key);
      }
      break;
    case kKindNode:
    case kKindIntPos:
    case kKindLateral:
    case kKindGlChange:
      // Unlike the cases above, this runs before the record is tested: it needs only the tree
      // items, three levels up for the web and two for the route.
      MakeCurrent(Ancestor(item, 3), Ancestor(item, 2), m_bLinkView);
      if (record == nullptr) break;
      if (kind == kKindNode) wrapper = std::make_unique<CHxNode>(static_cast<CNode*>(record));
      if (kind == kKindIntPos) wrapper = std::make_unique<CHxIntPos>(static_cast<CIntPos*>(record));
      if (kind == kKindLateral) wrapper = std::make_unique<CHxLateral>(static_cast<CLateral*>(record));
      if (kind == kKindGlChange) wrapper = std::make_unique<CHxGlChange>(static_cast<CGlChange*>(record));
      m_doc->SetCurrentObjectId(kind == kKindNode     ? doc::CHxDoc::CurrentObject::Manhole
                                : kind == kKindIntPos ? doc::CHxDoc::CurrentObject::Crossing
                                : kind == kKindLateral ? doc::CHxDoc::CurrentObject::Lateral
                                                       : doc::CHxDoc::CurrentObject::GlChange,
                                key);
      break;
    default:
      break;
  }
  shell::CShellMessage message(shell::WM_EXPLORER_SELECTION);
  message.kind = kind;
  message.objectId = id;
  message.itemHasHandleAndParam = true;
  message.sender = m_handle;
  const intptr_t answer = m_host.SendToMainFrame(message);
  // With view linking off the views are not told and MakeCurrent was passed false for notify, yet
  // the current web and route were still set and the frame informed.
  if (wrapper != nullptr && m_bLinkView) m_host.UpdateAllViews(0x100000 | HintKindBit(kind), wrapper.get());
  return answer;
}

}  // namespace dw::panes
