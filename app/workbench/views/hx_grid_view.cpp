// The data view that hosts one grid: its window, the Edit commands and closing with its web.
#include "app/workbench/views/hx_grid_view.h"

#include <wx/sizer.h>

#include <algorithm>

#include "app/workbench/frame/child_frame.h"
#include "app/workbench/frame/main_frame.h"
#include "app/workbench/frame/shell_events.h"
#include "app/shell/model/hx_settings.h"
#include "app/shell/model/shell_strings.h"
#include "base/app/module.h"
#include "entities/base/hx_object.h"
#include "grid/ug_window.h"

wxIMPLEMENT_ABSTRACT_CLASS(CHxGridView, wxView);

CHxGridView::CHxGridView(uint32_t titleId) : m_titleId(titleId) {
  Bind(wxEVT_MENU, &CHxGridView::OnCommand, this);
  Bind(wxEVT_UPDATE_UI, &CHxGridView::OnUpdateCommand, this);
  Bind(DW_EVT_SHELL_MESSAGE, &CHxGridView::OnShellMessage, this);
}

// The window goes first (its frame destroys its children before the view); the grid after.
CHxGridView::~CHxGridView() = default;

void CHxGridView::SetGrid(std::unique_ptr<dw::CHxGrid> grid, int32_t objectKind, int sheets) {
  m_grid = std::move(grid);
  m_objectKind = objectKind;
  m_sheets = std::clamp(sheets, 1, dw::CHxGridLayout::kMaxSheets);
}

void CHxGridView::PrepareLayout() {
  if (m_layout) return;
  dw::IHxViewDocument* document = ViewDocument();
  const dw::shell::CHxSettings* settings = document ? document->GetViewSettings() : nullptr;
  m_layout = std::make_unique<dw::CHxGridLayout>(settings ? settings->GetAppKeyPath() : std::wstring());
}

bool CHxGridView::OnCreate(wxDocument* doc, long flags) {
  if (!CHxView::OnCreate(doc, flags)) return false;
  dw::IHxViewDocument* document = ViewDocument();
  if (document) m_webId = document->GetViewCurrentWebId();
  PrepareLayout();
  wxWindow* frame = GetFrame();
  if (!m_grid || !frame) return true;
  // Before the window runs the grid's setup: its settings, host, clipboard and the tag of
  // this document in its object-id blocks.
  if (document) {
    if (const dw::shell::CHxSettings* settings = document->GetViewSettings()) m_grid->SetSettings(settings);
    m_grid->SetClipboardOrigin(document->GetViewDocumentTag(), m_objectKind);
  }
  if (auto* zun = dynamic_cast<dw::CZunGrid*>(m_grid.get())) zun->SetHost(this);
  m_grid->SetClipboard(&m_clipboard);
  // The window runs the grid's setup while it is being made, before m_window is set: the frame
  // measures then, in the same font, so that columns fit their headings in every script (a
  // guess per character cut the Japanese ones).
  m_grid->SetTextMeasure([this, frame](const std::wstring& text) {
    return dw::UGMeasureText(m_window ? *static_cast<wxWindow*>(m_window) : *frame,
                             m_grid->GetFont(m_grid->GetNormalFont()), text);
  });
  m_window = new dw::CUGWindow(frame, static_cast<wxWindowID>(m_titleId), *m_grid);
  m_window->SetCommandIdMap([](int command) { return ToolkitCommandId(command); });
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_window, 1, wxEXPAND);
  frame->SetSizer(sizer);
  frame->Layout();
  return true;
}

std::wstring CHxGridView::LoadTitle() const {
  return m_titleId ? dw::shell::LoadShellString(m_titleId) : std::wstring();
}

void CHxGridView::OnInitialUpdate() {
  CHxView::OnInitialUpdate();
  if (m_grid) {
    for (int sheet = 0; sheet < m_sheets; ++sheet) {
      if (LoadGridSettings(sheet)) ApplyGridSettings(sheet);
    }
  }
  if (auto* frame = dynamic_cast<CChildFrame*>(GetFrame())) frame->SetFrameTitle(LoadTitle());
  if (m_window && m_window->GetGrid()) m_window->GetGrid()->SetFocus();
}

void CHxGridView::OnDestroy() {
  if (m_grid) {
    for (int sheet = 0; sheet < m_sheets; ++sheet) {
      StoreGridSettings(sheet);
      SaveGridSettings(sheet);
    }
    // An open replace dialog goes with the grid it searches.
    if (m_grid->GetReplaceDialog()) m_grid->OnFindReplaceClose();
  }
}

void CHxGridView::OnHint(wxView* sender, wxObject* hint) {
  if (auto* change = dynamic_cast<CHxViewHint*>(hint)) HandleUpdateHint(sender, change->hint.Code(), change->object);
}

int CHxGridView::HandleUpdateHint(wxView* sender, uint32_t code, const CHxObject* object) {
  const dw::doc::CObjectHint hint = dw::doc::CObjectHint::FromCode(code);
  dw::HxChangeNotice notice;
  notice.fromThisView = sender == this;
  notice.hasObject = object != nullptr;
  notice.kindWeb = (hint.kind & dw::doc::kHintWeb) != 0;
  notice.kindRoute = (hint.kind & dw::doc::kHintRoute) != 0;
  notice.aboutToBeDeleted = (hint.operation & dw::doc::kHintDeleting) != 0;
  notice.deleted = (hint.operation & dw::doc::kHintRemovedById) != 0;
  notice.objectId = object ? object->id() : 0;
  dw::IHxViewDocument* document = ViewDocument();
  const bool closes = dw::HxNoticeClosesGridView(notice, m_webId, [document, this]() -> std::size_t {
    return document ? document->GetViewRouteCount(m_webId) : 0;
  });
  return closes && DestroyParentFrame() ? 1 : 0;
}

intptr_t CHxGridView::OnGotoObjectRow(long objectId) {
  auto* zun = dynamic_cast<dw::CZunGrid*>(m_grid.get());
  return zun && zun->SelectRowOfObject(0, objectId, -1) ? 1 : 0;
}

bool CHxGridView::LoadGridSettings(int sheet) {
  if (!m_layout) return false;
  m_layout->SetSheetSettingsId(sheet, GetGridSettingsId(sheet));
  return m_layout->Load(sheet);
}

void CHxGridView::ApplyGridSettings(int sheet) {
  if (m_grid && m_layout) m_layout->Apply(*m_grid, sheet, m_sheets);
}

void CHxGridView::StoreGridSettings(int sheet) {
  if (m_grid && m_layout) m_layout->Store(*m_grid, sheet, m_sheets);
}

void CHxGridView::SaveGridSettings(int sheet) {
  if (!m_layout) return;
  m_layout->SetSheetSettingsId(sheet, GetGridSettingsId(sheet));
  m_layout->Save(sheet);
}

void CHxGridView::SetSheetSettingInt(int sheet, const std::wstring& name, int32_t value) {
  PrepareLayout();
  m_layout->SetSheetSettingInt(sheet, name, value);
}

void CHxGridView::SetModifiedFlag() {
  if (dw::IHxViewDocument* document = ViewDocument()) document->SetViewModified();
}

long CHxGridView::GetWebIdOfObject(long id) const {
  dw::IHxViewDocument* document = ViewDocument();
  return document ? document->GetViewWebIdOfObject(id) : -1;
}

void CHxGridView::OnCommand(wxCommandEvent& event) {
  if (!m_grid || !m_grid->RouteCommand(CommandOfToolkitId(event.GetId()), nullptr)) event.Skip();
}

void CHxGridView::OnUpdateCommand(wxUpdateUIEvent& event) {
  // Only the states the main window asks of the view's window; the window's own children
  // have ids of their own.
  if (!m_grid || event.GetEventObject() != GetFrame()) {
    event.Skip();
    return;
  }
  dw::HxCmdState state;
  // The kind of element asking, as the main window passes it on.
  state.kind = static_cast<int>(event.GetExtraLong());
  if (!m_grid->RouteCommand(CommandOfToolkitId(event.GetId()), &state)) {
    event.Skip();
    return;
  }
  event.Enable(state.enabled);
  // Only the commands that show a check mark are checked or unchecked.
  const int32_t command = CommandOfToolkitId(event.GetId());
  if (command == dw::kHxCmdLockFrame || command == dw::kHxCmdLockFrame2 || command == dw::kHxCmdFix)
    event.Check(state.checked);
  if (!state.text.empty()) event.SetText(state.text);
}

void CHxGridView::OnShellMessage(CShellMessageEvent& event) {
  if (event.Message().id != kHxMsgGotoObjectRow) {
    event.Skip();
    return;
  }
  event.SetResult(OnGotoObjectRow(static_cast<long>(event.Message().objectId)));
}
