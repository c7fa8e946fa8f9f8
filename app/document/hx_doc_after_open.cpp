// Completing a project read from an older release: the digit-setting records each web needs,
// route connections the file left open, the covers below both grounds of files before release
// 16, coefficient-set comments, and the drawing-band attributes that now live on each band.
// Everything is written on the stored records; the open leaves the document unmodified, so
// these completions alone never make the engineer save.
#include <vector>

#include "app/document/doc_files.h"
#include "drawing/page/draw_page.h"
#include "base/app/user_interface.h"
#include "base/text/format.h"
#include "entities/base/hx_object.h"
#include "keeper/network/span_covers.h"
#include "keeper/store/object_manager.h"

namespace dw::doc {

namespace {

constexpr int32_t kCoverRelease = 16;

// The four covers and their four fix flags (WriteSpanCovers stores them).
constexpr const wchar_t* kCoverKeys[] = {L"upcovernew",       L"lowcovernew",       L"upcoverold",
                                         L"lowcoverold",      L"upcovernewfixflg",  L"lowcovernewfixflg",
                                         L"upcoveroldfixflg", L"lowcoveroldfixflg"};

void CompleteCovers(CObjectManager& store, const CRoute& route, CSpan& span) {
  bool missing = false;
  for (const wchar_t* key : kCoverKeys)
    if (!span.IsSubAttribute(key)) missing = true;
  if (!missing) return;
  const CPipeObject* next = nullptr;
  int32_t lowerSpanId = 0;
  if (store.GetLowerSpan(static_cast<int32_t>(span.GetObjectId()), lowerSpanId) && lowerSpanId != 0)
    next = store.GetSpanObjectOriginal(lowerSpanId);
  const CPipeObject* lowerNode =
      next == nullptr ? store.GetNodeObjectOriginal(static_cast<int32_t>(span.GetLowerNodeId())) : nullptr;
  WriteSpanCovers(span, CalcNewOldCover(route, span, next, lowerNode), /*keepPresent=*/true);
}

}  // namespace

void CDocFiles::InitAfterOpen() {
  if (m_pObjectManager == nullptr) return;
  CObjectManager& store = *m_pObjectManager;
  IdList webs;
  if (!store.GetWebIdList(webs) || webs.empty()) return;
  const int32_t release = store.GetProfileObject().GetMajarVersion();
  for (int32_t webId : webs) {
    KeepWindowAnswering();
    IdList ids;
    if (!store.GetCalcfigIdList(webId, ids) || ids.empty()) store.CreateCalcfig(webId, KeyValueArray{});
    ids.clear();
    if (store.GetDrawfigIdList(webId, ids) && !ids.empty()) {
      if (CDrawfig* first = store.GetDrawfigObjectOriginal(ids.front()))
        if (first->GetSubAttribute(L"dfgapfig").empty()) first->WriteSubAttribute(L"dfgapfig", L"3");
    } else {
      store.CreateDrawfig(webId, KeyValueArray{});
    }
    ids.clear();
    if (!store.GetSheetfigIdList(webId, ids) || ids.empty()) store.CreateSheetfig(webId, KeyValueArray{});

    std::vector<CRoute*> routes;
    store.GetRouteObjectArrayFromWeb(webId, routes);
    for (CRoute* route : routes) {
      KeepWindowAnswering();
      if (HxReadInt(route->GetSubAttribute(L"rtstate")) == 0 && route->GetConnectId() != 0) {
        if (const CRoute* lower = store.GetRouteObjectOriginal(static_cast<int32_t>(route->GetConnectId()))) {
          route->WriteSubAttribute(L"rtstate", L"1");
          route->WriteSubAttribute(L"connectnum", lower->GetSubAttribute(L"routenum"));
        }
      }
      if (release >= kCoverRelease) continue;
      std::vector<CSpan*> spans;
      store.GetSpanObjectArrayFromRoute(static_cast<int32_t>(route->GetObjectId()), spans);
      for (CSpan* span : spans) CompleteCovers(store, *route, *span);
    }
  }

  // Only the sets up to the first that has a comment of its own are completed.
  IdList sets;
  store.GetRaitoSetIdList(sets);
  for (int32_t id : sets) {
    if (id == 0) continue;
    CRaitoSet* set = store.GetRaitoSetObjectOriginal(id);
    if (set == nullptr) continue;
    if (set->IsSubAttribute(L"rtscomment")) break;
    set->WriteSubAttribute(L"rtscomment", set->GetSubAttribute(L"rtcomment"));
  }

  // A digit record that holds some of the drawing digits only takes the others from the
  // shipped defaults: levels, inverts and lengths print with the digits an engineer expects.
  CProfileDrawPage::CompleteDrawFigures(store);
  InitDrawBeltDefaults();
}

}  // namespace dw::doc
