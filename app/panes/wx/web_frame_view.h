#pragma once
// The web frame and view as the program's template makes them for Data Entry/Web (32794): a
// document tab (CWebFrame, after the child frame) whose view (CWebView) holds the web it shows
// and puts the route tree and the web view (dw::CWebFrame) into the tab. The template finds
// both by class name; RegisterWebFrameView links them into the program.
#include <cstdint>

#include "app/shell/frame/child_frame.h"
#include "app/shell/views/hx_base_view.h"

namespace dw {
class CWebFrame;
}

class CWebFrame : public CChildFrame {
  wxDECLARE_DYNAMIC_CLASS(CWebFrame);
};

class CWebView : public CHxBaseView {
  wxDECLARE_DYNAMIC_CLASS(CWebView);

 public:
  bool OnCreate(wxDocument* doc, long flags) override;
  void OnInitialUpdate() override;
  int32_t GetCurrentRouteId() override;
  // The document's messages for the web reach the route tree; its change hints the web view.
  bool IsWebFrameView() const override { return true; }
  int64_t OnFrameMessage(const dw::doc::CFrameMessage& message) override;
  void OnHint(wxView* sender, wxObject* hint) override;
  // The tree and web view in the tab; null when the document had no project to show.
  dw::CWebFrame* Client() const { return m_client; }

 private:
  dw::CWebFrame* m_client = nullptr;
};

void RegisterWebFrameView();
