// The two passes that end a web import: every web's spans brought into line with the web's
// disposal type (calculation styles, area sets, mountain inflows), and with its area
// distribution flag (areas on the first span of a route only, when the flag is off).
//
// A span's area sets are asked of the store's index by span, one span at a time.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/text/format.h"
#include "intake/csv_import.h"
#include "intake/intake_module.h"
#include "records/base/attribute_name.h"

using namespace dw::intake;

namespace {

enum class Group { None, Sanitary, Agricultural, Storm, Combined };

Group GroupOf(int32_t disposalType) {
  switch (disposalType) {
    case 0:
    case 4:
      return Group::Sanitary;
    case 1:
    case 5:
      return Group::Agricultural;
    case 2:
      return Group::Storm;
    case 3:
      return Group::Combined;
    default:
      return Group::None;
  }
}

// The project attribute that names the group's default style.
const wchar_t* DefaultKey(Group group) {
  switch (group) {
    case Group::Sanitary:
      return L"defsv";
    case Group::Agricultural:
      return L"defrural";
    case Group::Storm:
      return L"defqr";
    default:
      return L"defcombi";
  }
}

bool Allowed(Group group, const std::wstring& element) {
  switch (group) {
    case Group::Sanitary:
      return element == L"svperarea" || element == L"svperpopula" || element == L"svyokohama";
    case Group::Agricultural:
      return element == L"rural";
    case Group::Storm:
      return element == L"qrrational" || element == L"qrexperiment" || element == L"qrmulti";
    case Group::Combined:
      return element == L"combi";
    default:
      return false;
  }
}

}  // namespace

int32_t CCsvImport::create_errarea(int32_t spanId) {
  CDwintakeResourceOverride guard;
  const std::wstring zero = dw::FormatW(L"%.*f", 13, 0.0);
  const dw::KeyValueArray pairs = {CKeyValue(L"asratiosetnum", L"1"), CKeyValue(L"asarea", zero),
                                   CKeyValue(L"ashouser", zero), CKeyValue(L"ashousel", zero)};
  CAreaSet* set = m_pStore->CreateAreaSet(spanId, pairs);
  if (set == nullptr) {
    SendMess(IDS_AREA_FAILED, 1);
    return 0;
  }
  AddNewObj(ObjectIdOf(*set));
  return ObjectIdOf(*set);
}

bool CCsvImport::DisposalChange() {
  CDwintakeResourceOverride guard;
  int32_t projectId = 0;
  if (!m_pStore->GetProjectId(projectId)) {
    SendMess(IDS_NO_PROJECT, 1);
    return false;
  }
  const CProject* project = m_pStore->GetProjectObjectOriginal();
  dw::IdList webs;
  if (!m_pStore->GetWebIdList(webs)) return true;
  // A span's area sets are asked of the store when the span comes up: what the steps before it
  // change (an area set made for another span) never touches them.
  // Styles repeat over thousands of spans; each name is looked up once.
  std::unordered_map<std::wstring, std::wstring> styleKinds;
  auto kindOf = [&](const std::wstring& style) -> const std::wstring& {
    auto it = styleKinds.find(style);
    if (it != styleKinds.end()) return it->second;
    std::wstring element;
    if (m_pStore->GetFuncRecId(style, element) == 0) element.clear();
    return styleKinds.emplace(style, element).first->second;
  };

  std::size_t done = 0;
  for (int32_t webId : webs) {
    ShowLineProgress(done++, webs.size());
    const CWeb* web = m_pStore->GetWebObjectOriginal(webId);
    if (web == nullptr) continue;
    const Group group = GroupOf(web->GetDisposalType());
    if (group == Group::None) continue;
    dw::RecordPtrList<CSpan> spans;
    if (!m_pStore->GetSpanObjectListFromWeb(webId, spans)) continue;

    if (group == Group::Sanitary || group == Group::Agricultural) {
      dw::IdList mountains;
      if (m_pStore->GetMountInqIdListFromWeb(webId, mountains)) {
        SendMess(IDS_MOUNT_DELETED, 2);
        for (int32_t id : mountains) {
          if (m_pStore->DeleteMountInqObject(id)) {
            AddDelObj(id);
            continue;
          }
          SendMess(IDS_MOUNT_DELETE_FAILED, 1);
          if (group == Group::Sanitary) return false;
        }
      }
    }

    const std::wstring defaultStyle = project->GetSubAttribute(DefaultKey(group));
    // The area sets keep both their area and their households, whichever of them the web's type
    // counts: a sanitary web's households are the engineer's data as much as its areas.
    for (CSpan* span : spans) {
      const int32_t spanId = ObjectIdOf(*span);
      const std::wstring style = span->GetSubAttribute(L"calcstylename");
      if (!Allowed(group, kindOf(style))) span->WriteSubAttribute(L"calcstylename", defaultStyle);

      // The span's sets as the store's index holds them.
      if (!m_pStore->GetAreaSetDb().RecordsReferencing(dw::kOwner, spanId).empty()) continue;
      // A span without sets: a sanitary web's gets the empty one, any other web's is a fault.
      if (group != Group::Sanitary) {
        SendMess(IDS_NO_AREA, 1);
        return false;
      }
      const int32_t created = create_errarea(spanId);
      if (created == 0) {
        SendMess(IDS_NO_AREA, 1);
        return false;
      }
      const CRoute* route = m_pStore->GetRouteObjectOriginal(static_cast<int32_t>(span->GetRouteId()));
      const std::wstring label = dw::FormatW(L"%ls-%ls", route != nullptr ? route->GetSubAttribute(L"routenum").c_str() : L"",
                                             span->GetSubAttribute(L"spno").c_str());
      SendMess(FormatMessage2(LoadIntakeString(IDS_AREA_INITIALISED), label), 0);
    }
  }
  return true;
}

bool CCsvImport::AreasetChange() {
  CDwintakeResourceOverride guard;
  dw::IdList webs;
  if (!m_pStore->GetWebIdList(webs)) return true;
  m_spanIndex.Build(*m_pStore);
  // Only a span's own sets are deleted when it comes up, so asking the store per span reads
  // what a list taken before the loop would hold.
  std::vector<int32_t> setsHeld;
  auto setsOf = [&](const CSpan* span) -> const std::vector<int32_t>* {
    setsHeld = m_network.AreaSetsOfSpan(*m_pStore, ObjectIdOf(*span));
    return setsHeld.empty() ? nullptr : &setsHeld;
  };
  std::size_t done = 0;
  for (int32_t webId : webs) {
    ShowLineProgress(done++, webs.size());
    const CWeb* web = m_pStore->GetWebObjectOriginal(webId);
    if (web == nullptr || web->GetSubAttributeInt(L"wbareasetflg", 0) != 0) continue;
    dw::IdList routes;
    if (!m_pStore->GetRouteIdList(webId, routes)) continue;
    for (int32_t routeId : routes) {
      std::vector<CSpan*> spans;
      if (!m_spanIndex.FlowOrder(routeId, spans)) return false;
      for (size_t i = 0; i < spans.size(); ++i) {
        const std::vector<int32_t>* sets = setsOf(spans[i]);
        if (sets == nullptr) {
          SendMess(IDS_NO_AREA, 1);
          return false;
        }
        if (i == 0) continue;  // the route's areas stay on its first span
        CAreaSet* first = m_pStore->GetAreaSetObjectOriginal(sets->front());
        if (first != nullptr) {
          first->WriteSubAttribute(L"asratiosetnum", L"1");
          first->WriteSubAttribute(L"asarea", L"0.0");
          first->WriteSubAttribute(L"ashouser", L"0.0");
          first->WriteSubAttribute(L"ashousel", L"0.0");
        }
        for (size_t k = 1; k < sets->size(); ++k)
          if (m_pStore->DeleteAreaSetObject((*sets)[k])) AddDelObj((*sets)[k]);
      }
    }
  }
  return true;
}
