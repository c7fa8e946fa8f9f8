// Web export and import, and the note text of a crossing.
//
// An export stamps the store's file header (product, version, date and time of one clock
// reading) before the worker writes. A successful import marks the document modified (it wrote
// records) and then either rebuilds the project tree (new webs) or closes the open grid and web
// views, whose rows no longer match the appended routes.
#include "app/document/exchange_ports.h"
#include "app/document/hx_doc.h"
#include <cwchar>

#include "base/text/format.h"
#include "keeper/macros/macro_manager.h"
#include "keeper/store/object_manager.h"
#include "platform/ini/profile.h"

namespace dw::doc {

namespace {
constexpr uint32_t kWmCloseFrame = 0x0010;
constexpr int32_t kStormDisposal = 2;
constexpr int32_t kStormFacility = 1;
constexpr int32_t kSanitaryFacility = 2;
}  // namespace

bool CHxDoc::ExportWeb() {
  if (m_pObjectManager == nullptr || m_pWebExchange == nullptr) return false;
  StampProfile(0, 0);
  return m_pWebExchange->Export(*m_pObjectManager);
}

bool CHxDoc::ImportWeb() {
  if (m_pObjectManager == nullptr || m_pWebExchange == nullptr) return false;
  IdList webs;
  IdList routes;
  if (!m_pWebExchange->Import(*m_pObjectManager, webs, routes)) return false;
  SetModifiedFlag();
  if (!webs.empty()) {
    if (m_pWindow != nullptr) m_pWindow->RebuildProjectTree();
  } else if (!routes.empty() && m_pFrames != nullptr) {
    CFrameMessage close;
    close.message = kWmCloseFrame;
    for (const CViewFrame& view : m_pFrames->ListViews())
      if (view.visible && (view.webView || view.dataView)) m_pFrames->SendToFrame(view.frameId, close);
  }
  return true;
}

bool CHxDoc::ResolveIntersNote(int32_t crossingId, int32_t otherId, std::wstring& note) {
  if (m_pObjectManager == nullptr || m_pObjectManager->GetIntPosObjectOriginal(crossingId) == nullptr) return false;
  const std::wstring ini = m_settings.GetSystemSettingFile();
  const int32_t active = static_cast<int32_t>(
      std::wcstol(platform::ini::GetPrivateProfileString(L"IntersControl", L"ActiveNoteEx", L"", ini).c_str(), nullptr, 10));
  const std::wstring section = FormatW(L"IntersNotesEx%d", active);
  int32_t type = 0;
  if (const CInters* facility = m_pObjectManager->GetIntersObjectOriginal(otherId)) {
    type = facility->GetSubAttributeInt(L"ittype", 0);
  } else if (const CSpan* span = m_pObjectManager->GetSpanObjectOriginal(otherId)) {
    const CRoute* route = m_pObjectManager->GetRouteObjectOriginal(static_cast<int32_t>(span->GetRouteId()));
    const CWeb* web = route != nullptr ? m_pObjectManager->GetWebObjectOriginal(static_cast<int32_t>(route->GetWebId()))
                                       : nullptr;
    if (web == nullptr) return false;
    type = web->GetDisposalType() == kStormDisposal ? kStormFacility : kSanitaryFacility;
  } else {
    return false;
  }
  const std::wstring templ = platform::ini::GetPrivateProfileString(section, FormatW(L"Type%dMacro", type), L"", ini);
  return XRCMacroManager::ResolveIntersMacro(m_pObjectManager.get(), ini, templ, static_cast<uint32_t>(crossingId),
                                             static_cast<uint32_t>(otherId), note);
}

}  // namespace dw::doc
