// What every area of the project document shares: the store, the views, the modified mark and the
// message pane.
#include "app/document/doc_area.h"

#include "app/document/hx_doc.h"

namespace dw::doc {

// Binds references to the document's own members instead of copying their values. A store or port
// replaced in the document is therefore seen here without any update, and an area that assigns
// m_curWebId or m_title changes the document itself. The document must outlive the area, as the
// references can't be bound anew.
CDocArea::CDocArea(CHxDoc& doc)
    : m_doc(doc),
      m_pObjectManager(doc.m_pObjectManager),
      m_pViews(doc.m_pViews),
      m_pFrames(doc.m_pFrames),
      m_pWindow(doc.m_pWindow),
      m_pOutputDialogs(doc.m_pOutputDialogs),
      m_settings(doc.m_settings),
      m_bModified(doc.m_bModified),
      m_curWebId(doc.m_curWebId),
      m_curRouteId(doc.m_curRouteId),
      m_layoutState(doc.m_layoutState),
      m_outputPageNo(doc.m_outputPageNo),
      m_checkPageNo(doc.m_checkPageNo),
      m_pathName(doc.m_pathName),
      m_title(doc.m_title),
      m_projectId(doc.m_projectId),
      m_clock(doc.m_clock) {}

// This and the functions below only pass the call on, so the behaviour is decided in CHxDoc alone.
// They are defined here because the header merely declares CHxDoc and can't call into it.
void CDocArea::SetModifiedFlag(bool modified) noexcept { m_doc.SetModifiedFlag(modified); }
bool CDocArea::IsModified() const noexcept { return m_doc.IsModified(); }
bool CDocArea::IsSlaveMode() const { return m_doc.IsSlaveMode(); }
int32_t CDocArea::GetCurWebId() const noexcept { return m_doc.GetCurWebId(); }
int32_t CDocArea::GetCurRouteId() const noexcept { return m_doc.GetCurRouteId(); }
void CDocArea::Line(const std::wstring& text, bool beep) { m_doc.Line(text, beep); }
void CDocArea::Fail(const std::wstring& text) { m_doc.Fail(text); }
void CDocArea::ShowMessageId(uint32_t id) { m_doc.ShowMessageId(id); }
void CDocArea::UpdateViews(const void* sender, uint32_t code, const CHxObject* object) {
  m_doc.UpdateViews(sender, code, object);
}
void CDocArea::NotifyChange(const void* sender, uint32_t flags, const CPipeObject* record, int32_t extra) {
  m_doc.NotifyChange(sender, flags, record, extra);
}
// The document's answer is handed back unchanged.
int64_t CDocArea::SendToMain(uint32_t message, int64_t wParam, const std::wstring& text, int32_t lParam) {
  return m_doc.SendToMain(message, wParam, text, lParam);
}

}  // namespace dw::doc
