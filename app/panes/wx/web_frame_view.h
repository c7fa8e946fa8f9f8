#pragma once
// The web frame and view as the program's template makes them for Data Entry/Web (32794): a
// document tab (CWebFrame, after the child frame) whose view (CWebView) holds the web it shows
// and puts the route tree and the web view (dw::CWebFrame) into the tab. The template finds
// both by class name; RegisterWebFrameView links them into the program.
#include <cstdint>

#include "app/workbench/frame/child_frame.h"
#include "app/shell/model/app_command_rules.h"
#include "app/workbench/views/hx_base_child_frame.h"
#include "app/workbench/views/hx_base_view.h"

namespace dw {
class CWebFrame;
}

// The tab owns its view, hands it the commands first and lets it show the ribbon's "Web"
// category while it is the active tab, as every data view's window does.
class CWebFrame : public CHxBaseChildFrame {
  wxDECLARE_DYNAMIC_CLASS(CWebFrame);
};

// The tab answers for the route commands, Print and Print Preview while it is the active one,
// and takes the printing method that Print Setup hands to an open web view.
class CWebView : public CHxBaseView, public dw::shell::IPrintMethodTarget {
  wxDECLARE_DYNAMIC_CLASS(CWebView);

 public:
  bool OnCreate(wxDocument* doc, long flags) override;
  void OnInitialUpdate() override;
  int32_t GetCurrentRouteId() override;
  int32_t GetContextCategoryId() const override { return kContextWeb; }
  void SetPrintMethod(bool byScaling, int32_t scale) override;
  // The document's messages for the web reach the route tree; its change hints the web view.
  // A view left without its window (its tab closed) hears nothing.
  bool IsWebFrameView() const override { return true; }
  int64_t OnFrameMessage(const dw::doc::CFrameMessage& message) override;
  void OnHint(wxView* sender, wxObject* hint) override;
  // The tree and web view in the tab; null when the document had no project to show.
  dw::CWebFrame* Client() const { return m_client; }

 private:
  static constexpr int32_t kContextWeb = 33204;
  void OnFrameCommand(wxCommandEvent& event);
  void OnFrameCommandState(wxUpdateUIEvent& event);
  dw::CWebFrame* m_client = nullptr;
};

void RegisterWebFrameView();
