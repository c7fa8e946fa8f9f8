#pragma once
// CDocArea: what every area of the project document works over — the document's store, its
// views and main window, and the few document services each area uses (the modified mark, the
// current web and route, the message pane, the notices). An area is made by the document and
// lives exactly as long; the store it sees is the document's current one, so a new project or
// an open is seen at once.
#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <string>

class CObjectManager;
class CHxObject;
class CPipeObject;

namespace dw::doc {

class CHxDoc;
class IDocViews;
class IWebFrames;
class IDocWindow;
class IDocSettings;
class IDocOutputDialogs;

class CDocArea {
 public:
  CDocArea(const CDocArea&) = delete;
  CDocArea& operator=(const CDocArea&) = delete;

 protected:
  explicit CDocArea(CHxDoc& doc);
  ~CDocArea() = default;

  void SetModifiedFlag(bool modified = true) noexcept;
  bool IsModified() const noexcept;
  bool IsSlaveMode() const;
  int32_t GetCurWebId() const noexcept;
  int32_t GetCurRouteId() const noexcept;
  // The message pane; silent without a main window.
  void Line(const std::wstring& text, bool beep);
  // Error box, frame title reset.
  void Fail(const std::wstring& text);
  void ShowMessageId(uint32_t id);
  // The document's three notice channels; each is silent without its port.
  void UpdateViews(const void* sender, uint32_t code, const CHxObject* object);
  void NotifyChange(const void* sender, uint32_t flags, const CPipeObject* record, int32_t extra);
  int64_t SendToMain(uint32_t message, int64_t wParam, const std::wstring& text, int32_t lParam);

  CHxDoc& m_doc;
  // The document's own store and ports (replaced by new project and open, set by the window).
  std::unique_ptr<CObjectManager>& m_pObjectManager;
  IDocViews*& m_pViews;
  IWebFrames*& m_pFrames;
  IDocWindow*& m_pWindow;
  IDocOutputDialogs*& m_pOutputDialogs;
  IDocSettings& m_settings;
  bool& m_bModified;
  int32_t& m_curWebId;
  int32_t& m_curRouteId;
  int32_t& m_layoutState;
  int32_t& m_outputPageNo;
  int32_t& m_checkPageNo;
  std::wstring& m_pathName;
  std::wstring& m_title;
  int32_t& m_projectId;
  const std::function<std::time_t()>& m_clock;
};

}  // namespace dw::doc
