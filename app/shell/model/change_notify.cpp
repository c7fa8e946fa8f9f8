// NotifyObjectChange: a view's report of a changed network object turned into one message to the
// main frame.
#include "app/shell/model/change_notify.h"

#include "app/shell/model/frame_strings.h"
#include "app/shell/model/frame_document.h"
#include "base/text/format.h"
#include "entities/network/hx_points.h"
#include "records/base/pipe_object.h"
#include "records/kinds/record_classes.h"

namespace dw::shell {

// The row order decides when several kind bits are set: NOTIFY_WEB with NOTIFY_NODE counts as a
// web. A 0 in a message column makes ResolveObjectChange send nothing for that operation.
const ChangeKind kChangeKinds[9] = {
    {NOTIFY_PROJECT, 0, L"prjname", IDS_KIND_PROJECT, WM_PROJECT_ADDED, 0, WM_PROJECT_TEXT, 0, false},
    {NOTIFY_WEB, 4, L"webname", IDS_KIND_WEB, WM_WEB_ADDED, 0, WM_WEB_TEXT, WM_WEB_DELETED, false},
    {NOTIFY_ROUTE, 3, L"routenum", IDS_KIND_ROUTE, WM_ROUTE_ADDED, WM_ROUTE_CHANGED, WM_ROUTE_TEXT, WM_ROUTE_DELETED,
     false},
    {NOTIFY_SPAN, 2, L"spno", IDS_KIND_SPAN, WM_SPAN_ADDED, WM_SPAN_CHANGED, WM_SPAN_TEXT, WM_SPAN_DELETED, false},
    {NOTIFY_NODE, 1, L"mholeno", IDS_KIND_NODE, WM_NODE_ADDED, WM_NODE_CHANGED, WM_NODE_TEXT, WM_NODE_DELETED, true},
    {NOTIFY_INTERS, 19, L"itouttext", IDS_KIND_INTERS, WM_INTERS_ADDED, WM_INTERS_CHANGED, WM_INTERS_TEXT,
     WM_INTERS_DELETED, true},
    {NOTIFY_INTPOS, 20, L"ipouttext", IDS_KIND_INTERS, WM_INTPOS_ADDED, WM_INTPOS_CHANGED, WM_INTPOS_TEXT,
     WM_INTPOS_DELETED, true},
    {NOTIFY_LATERAL, 21, L"laouttext", IDS_KIND_LATERAL, WM_LATERAL_ADDED, WM_LATERAL_CHANGED, WM_LATERAL_TEXT,
     WM_LATERAL_DELETED, false},
    {NOTIFY_GLCHANGE, 18, L"glouttext", IDS_KIND_GLCHANGE, WM_GLCHANGE_ADDED, WM_GLCHANGE_CHANGED, WM_GLCHANGE_TEXT,
     WM_GLCHANGE_DELETED, false},
};

namespace {

// This is a priority list, not the order of the bit values: 0x300000 holds selected and
// reconnected and resolves to reconnected. Selected comes last, so it counts only when no other
// operation bit is set.
constexpr uint32_t kOperationOrder[] = {NOTIFY_CHANGED,     NOTIFY_ADDED,   NOTIFY_DELETED, NOTIFY_REMOVED_ID,
                                        NOTIFY_RECONNECTED, NOTIFY_REFRESH, NOTIFY_SELECTED};

// The mark counts anywhere in the text, so "A [M:x]" is a macro too.
bool IsMacroOrEmpty(const std::wstring& text) { return text.empty() || text.find(L"[M:") != std::wstring::npos; }

uint32_t IdOf(const CPipeObject* object) { return object ? object->GetObjectId() : 0; }

}  // namespace

// The result points into the static table, so it stays valid and must not be freed.
const ChangeKind* FindChangeKind(uint32_t flags) {
  for (const ChangeKind& kind : kChangeKinds) {
    if (flags & kind.bit) return &kind;
  }
  return nullptr;
}

std::wstring ChangeDisplayText(const ChangeKind& kind, const CPipeObject* object, IFrameDocument* document) {
  std::wstring text;
  if (object) {
    text = object->GetSubAttribute(kind.textAttribute);
    // Only a crossing takes this detour, and only when its own text can't be shown. A text the
    // user can read is never replaced.
    if (kind.bit == NOTIFY_INTPOS && IsMacroOrEmpty(text) && document &&
        document->HasOperation(DocOperation::ResolveIntPosSpan)) {
      if (const CPipeObject* facility = document->ResolveIntPosSpan(*object)) {
        const std::wstring type = facility->GetSubAttribute(L"ittype");
        // The attribute holds the type as decimal text; "3" becomes 3 before its name is looked
        // up.
        if (!type.empty()) text = CHxInters::GetIttypeString(static_cast<int32_t>(dw::WcstollC(type.c_str(), nullptr, 10)));
      }
    }
  }
  // The second test catches every way of ending without a name: a null object, a crossing without
  // a facility, an empty facility type, or a macro left in place.
  if (IsMacroOrEmpty(text)) text = LoadFrameString(kind.fallbackTextId);
  return text;
}

std::optional<CShellMessage> ResolveObjectChange(const void* sender, uint32_t flags, const CPipeObject* object,
                                                 int32_t extra, IFrameDocument* document) {
  const ChangeKind* kind = FindChangeKind(flags);
  if (!kind) return std::nullopt;
  uint32_t operation = 0;
  for (uint32_t bit : kOperationOrder) {
    if (flags & bit) {
      operation = bit;
      break;
    }
  }
  CShellMessage m;
  m.kind = kind->kindNumber;
  m.objectId = IdOf(object);
  switch (operation) {
    case NOTIFY_CHANGED:
      // Flags 0x05010008 mean node, changed, code 5, and give WM_NODE_TEXT with the display text.
      // 0x02010008 gives WM_NODE_CHANGED with changeCode 0x02000000: the code stays in the top
      // byte and is not shifted down.
      if ((flags & NOTIFY_CODE_MASK) == NOTIFY_CODE_TEXT) {
        m.id = kind->textChanged;
        m.text = ChangeDisplayText(*kind, object, document);
      } else {
        m.id = kind->changed;
        m.changeCode = flags & NOTIFY_CODE_MASK;
      }
      break;
    case NOTIFY_ADDED:
      m.id = kind->added;
      m.record = object;
      // Other kinds leave extra at its default, so the caller's value is dropped for them.
      if (kind->addedCarriesExtra) m.extra = extra;
      break;
    case NOTIFY_DELETED:
      m.id = kind->deleted;
      m.extra = extra;
      break;
    case NOTIFY_REMOVED_ID:
      m.id = WM_OBJECT_REMOVED;
      // The id taken from the object is cleared; this message hands on the caller's extra value
      // instead.
      m.objectId = 0;
      m.extra = extra;
      break;
    case NOTIFY_RECONNECTED:
    case NOTIFY_REFRESH: {
      // Route operations only: the record must be a route.
      const auto* route = dynamic_cast<const CRoute*>(object);
      // The cast gives null for a null object as well as for another record class, so both end
      // without a message, even when the flag word says route.
      if (kind->bit != NOTIFY_ROUTE || !route) return std::nullopt;
      m.id = operation == NOTIFY_RECONNECTED ? WM_ROUTE_RECONNECTED : WM_ROUTE_REFRESH;
      if (operation == NOTIFY_RECONNECTED) m.connectId = route->GetConnectId();
      break;
    }
    case NOTIFY_SELECTED:
      m.id = WM_OBJECT_SELECTED;
      // Of all the messages only this one carries the sender.
      m.sender = sender;
      break;
    default:
      return std::nullopt;
  }
  if (m.id == 0) return std::nullopt;  // project and web have no changed message, project none deleted
  return m;
}

void NotifyObjectChange(const void* sender, uint32_t flags, const CPipeObject* object, int32_t extra) {
  IShellMessageSink* sink = FindMainFrameSink();
  if (!sink) return;
  // The current document is passed along for the crossing texts and may be null; ChangeDisplayText
  // then uses the fallback text.
  if (auto message = ResolveObjectChange(sender, flags, object, extra, GetCurrentFrameDocument())) {
    sink->SendShellMessage(*message);
  }
}

}  // namespace dw::shell
