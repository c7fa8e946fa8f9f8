// DrainWright's main window: the document tabs, the panes, the ribbon or classic menus and the
// messages.
#include "app/workbench/frame/main_frame.h"

#include <algorithm>
#include <cwctype>
#include <map>
#include <memory>
#include <string_view>
#include <functional>

#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/display.h>
#include <wx/docview.h>
#include <wx/eventfilter.h>
#include <wx/grid.h>
#include <wx/filehistory.h>
#include <wx/imaglist.h>
#include <wx/menu.h>
#include <wx/process.h>
#include <wx/ribbon/art.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/page.h>
#include <wx/ribbon/panel.h>
#include <wx/statusbr.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include "app/workbench/frame/child_frame.h"
#include "app/workbench/frame/command_art.h"
#include "app/workbench/frame/frame_panes.h"
#include "app/workbench/frame/ribbon_panel.h"
#include "app/shell/model/frame_strings.h"
#include "app/shell/model/hx_settings.h"
#include "app/shell/model/frame_document.h"
#include "app/shell/model/support_links.h"
#include "app/workbench/panes/wx/explorer_pane.h"
#include "base/app/module.h"
#include "base/files/path_text.h"
#include "base/info/version_info.h"
#include "app/document/hx_doc.h"
#include "app/document/layout_ports.h"
#include "base/text/shown_text.h"
#include "entities/network/hx_route.h"
#include "entities/network/hx_span.h"
#include "entities/network/hx_web.h"
#include "keeper/store/object_manager.h"
#include "platform/shell/shell.h"
#include "platform/sysinfo/sysinfo.h"
#include "widgets/app/folder_wait.h"
#include "widgets/app/sdmv_template.h"
#include "widgets/app/wx_text.h"

using namespace dw::shell;

namespace {

CMainFrame* g_mainFrame = nullptr;

// The toggle command of the File toolbar (and menu) of the classic look.
constexpr int32_t kFileToolbarToggle = 32890;
// The recent files' entries of the file history (CXRApp's numbers).
constexpr int kFirstRecentFile = 0x6000;
constexpr int kLastRecentFile = 0x6000 + 15;

// The toolkit's range of the shifted command numbers (ToolkitCommandId).
constexpr int kFirstCommand = ToolkitCommandId(32768);
constexpr int kLastCommand = ToolkitCommandId(59999);
constexpr int kBarId = 0xE806;
constexpr int kStatusBarId = 0xE801;

// Command numbers the frame handles itself.
enum : int {
  ID_WEB_COPY = 32960,
  ID_WEB_PASTE = 32962,
  ID_WEB_DELETE = 32963,
  ID_HELP_MAILTO = 33001,
  ID_HELP_WEB = 33002,
  ID_HELP_FAQ = 33003,
  ID_VIEW_PROJECTEXPLORERPANE = 33180,
  ID_VIEW_PROPATIESPANE = 33173,
  ID_VIEW_PROJECTVIEW = 32903,
  ID_VIEW_MESSAGEVIEW = 32904,
  ID_VIEW_STATUS_BAR = 59393,
  ID_APP_EXIT = 57665,
  ID_FILE_WEB_NEW = 32776,
  ID_DATA_WEB = 32794,
  ID_PROJECT_INFO = 32789,
  ID_TRAVERSE_VIEW = 32841,
  ID_CONFIRMATION_VIEW = 32845,
  ID_PROJECT_INFOWEB = 32790,
};

std::wstring WithoutAmpersand(const std::wstring& text) {
  std::wstring out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == L'&') {
      if (i + 1 < text.size() && text[i + 1] == L'&') out += L'&', ++i;
      continue;
    }
    out += text[i];
  }
  // A key tip in brackets, as "(&X)", goes with its ampersand.
  if (out.size() >= 3 && out[out.size() - 3] == L'(' && out.back() == L')') {
    const size_t open = text.rfind(L"(&");
    if (open != std::wstring::npos && open + 4 == text.size()) out.erase(out.size() - 3);
  }
  return out;
}

// The ribbon follows the language of the program's texts.
dw::Language LanguageOf(const CHxSettings&) { return dw::GetUiLanguage(); }

// Exit as the application menu of the language names it.
std::wstring ExitLabel(dw::Language language) {
  for (const RibbonElement& e : GetRibbonLayout(language).applicationMenu) {
    if (e.id == ID_APP_EXIT) return e.label;
  }
  return L"E&xit";
}

// The access key of a menu of the classic menu bar, by its title's id: the letter of its English
// title, one letter per menu.
wchar_t MenuAccessKey(uint32_t captionId) {
  static const std::map<uint32_t, wchar_t> kKeys = {{2461, L'F'}, {2462, L'E'}, {2463, L'V'}, {2464, L'P'},
                                                    {2465, L'I'}, {2466, L'L'}, {2467, L'A'}, {2468, L'S'},
                                                    {2469, L'D'}, {2470, L'Y'}, {2471, L'W'}, {2472, L'H'}};
  const auto it = kKeys.find(captionId);
  return it != kKeys.end() ? it->second : 0;
}

}  // namespace

std::wstring MenuTitleWithAccessKey(const std::wstring& title, wchar_t key) {
  if (key == 0) return title;
  for (size_t i = 0; i < title.size(); ++i)
    if (static_cast<wchar_t>(std::towupper(static_cast<wint_t>(title[i]))) == key) return title.substr(0, i) + L"&" + title.substr(i);
  return title + L"(&" + key + L")";
}

namespace {

wxMenu* MenuOf(const std::vector<RibbonElement>& elements) {
  auto* menu = new wxMenu;
  for (const RibbonElement& e : elements) {
    if (e.id == 0) {
      if (menu->GetMenuItemCount()) menu->AppendSeparator();
      continue;
    }
    if (!e.menu.empty()) {
      wxMenu* sub = MenuOf(e.menu);
      sub->Insert(0, ToolkitCommandId(e.id), dw::ToWx(e.label));
      menu->AppendSubMenu(sub, dw::ToWx(e.label));
    } else if (e.kind == RibbonElementKind::CheckBox) {
      menu->AppendCheckItem(ToolkitCommandId(e.id), dw::ToWx(e.label));
    } else {
      menu->Append(ToolkitCommandId(e.id), dw::ToWx(e.label));
    }
  }
  return menu;
}

// The English label of every command of the layout, by the command's toolkit id.
const std::map<int, std::wstring>& EnglishLabels() {
  static const std::map<int, std::wstring> labels = [] {
    std::map<int, std::wstring> byId;
    const std::function<void(const std::vector<RibbonElement>&)> add = [&](const std::vector<RibbonElement>& elements) {
      for (const RibbonElement& e : elements) {
        if (e.id != 0) byId.emplace(ToolkitCommandId(e.id), e.label);
        add(e.menu);
      }
    };
    const RibbonLayout& english = GetRibbonLayout(dw::Language::English);
    add(english.applicationMenu);
    add(english.styleMenu.menu);
    for (const RibbonCategory& category : english.categories)
      for (const RibbonPanel& panel : category.panels) add(panel.elements);
    for (const ClassicToolbar& bar : ClassicToolbars(dw::Language::English)) add(bar.elements);
    return byId;
  }();
  return labels;
}

// Every item of the menu and of its submenus gets an access key unique in its menu, the letter
// of its English label in both languages (see WithAccessKeys). A submenu's English is that of
// its first command.
void GiveAccessKeys(wxMenu* menu) {
  std::vector<wxMenuItem*> items;
  std::vector<std::wstring> labels, english;
  for (wxMenuItemList::compatibility_iterator node = menu->GetMenuItems().GetFirst(); node; node = node->GetNext()) {
    wxMenuItem* item = node->GetData();
    if (item->IsSeparator()) continue;
    int id = item->GetId();
    if (wxMenu* sub = item->GetSubMenu()) {
      GiveAccessKeys(sub);
      // The first command below it.
      for (wxMenu* first = sub; first && first->GetMenuItemCount() > 0;) {
        const wxMenuItem* top = first->FindItemByPosition(0);
        id = top->GetId();
        first = top->GetSubMenu();
      }
    }
    const auto known = EnglishLabels().find(id);
    items.push_back(item);
    labels.push_back(item->GetItemLabel().ToStdWstring());
    const std::wstring commandEnglish = known != EnglishLabels().end() ? known->second : std::wstring();
    english.push_back(item->GetSubMenu() != nullptr ? SubmenuKeyEnglish(labels.back(), commandEnglish) : commandEnglish);
  }
  const std::vector<std::wstring> keyed = WithAccessKeys(labels, english);
  for (size_t i = 0; i < items.size(); ++i)
    if (keyed[i] != labels[i]) items[i]->SetItemLabel(dw::ToWx(keyed[i]));
}

}  // namespace

// Alt pressed and released with no other key or click between, in the frame: the ribbon's
// keyboard menu opens (after the key's own handling is done).
class CMainFrame::CAltKeyFilter : public wxEventFilter {
 public:
  explicit CAltKeyFilter(CMainFrame* frame) : m_frame(frame) { wxEvtHandler::AddFilter(this); }
  ~CAltKeyFilter() override { wxEvtHandler::RemoveFilter(this); }
  int FilterEvent(wxEvent& event) override {
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_KEY_DOWN) {
      const auto& key = static_cast<wxKeyEvent&>(event);
      m_altAlone = key.GetKeyCode() == WXK_ALT && key.GetModifiers() == wxMOD_ALT;
    } else if (type == wxEVT_KEY_UP) {
      const auto& key = static_cast<wxKeyEvent&>(event);
      if (m_altAlone && key.GetKeyCode() == WXK_ALT) {
        auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
        if (window != nullptr && wxGetTopLevelParent(window) == m_frame) m_frame->CallAfter([frame = m_frame] { frame->ShowRibbonKeyMenu(); });
      }
      m_altAlone = false;
    } else if (type == wxEVT_LEFT_DOWN || type == wxEVT_RIGHT_DOWN || type == wxEVT_MIDDLE_DOWN) {
      m_altAlone = false;
    }
    return Event_Skip;
  }

 private:
  CMainFrame* m_frame;
  bool m_altAlone = false;
};

// Whether the keyboard focus is inside a grid (whose F10 is the Fix command).
static bool FocusInGrid() {
  for (wxWindow* w = wxWindow::FindFocus(); w != nullptr && !w->IsTopLevel(); w = w->GetParent())
    if (w->IsKindOf(wxCLASSINFO(wxGrid))) return true;
  return false;
}

// Timer 2 of the frame behind the auto-save decisions.
class CMainFrame::CTimerPort : public IAutoSaveTimerPort {
 public:
  explicit CTimerPort(wxEvtHandler* owner) : m_timer(owner, kAutoSaveTimerId) {}
  void Start(int32_t milliseconds) override { m_timer.Start(milliseconds); }
  void Stop() override { m_timer.Stop(); }
  bool IsRunning() const { return m_timer.IsRunning(); }
  int Interval() const { return m_timer.GetInterval(); }

 private:
  wxTimer m_timer;
};

namespace {

// A button bar laid out again (a button renamed, a context tab shown, then the ribbon realized)
// makes its layouts anew but chooses among them only at its next size event: with fewer layouts
// than before, a paint before that event reads past them (the toolkit's bar crashes there). Each
// bar is given its own size again at once, so it chooses among the new layouts before anything
// paints it.
void RefitRibbonButtonBars(wxWindow* window) {
  for (wxWindow* child : window->GetChildren()) {
    if (auto* bar = dynamic_cast<wxRibbonButtonBar*>(child)) {
      wxSizeEvent size(bar->GetSize(), bar->GetId());
      size.SetEventObject(bar);
      bar->GetEventHandler()->ProcessEvent(size);
    }
    RefitRibbonButtonBars(child);
  }
}

// A button bar of the frame's ribbon: before the toolkit's bar paints or looks for the button
// under the pointer, the layout it last chose is kept within the layouts it now holds (the
// toolkit does not clamp it when it makes fewer anew; the next size event chooses again).
class CFrameButtonBar : public wxRibbonButtonBar {
 public:
  explicit CFrameButtonBar(wxWindow* parent) : wxRibbonButtonBar(parent) {
    Bind(wxEVT_PAINT, &CFrameButtonBar::KeepLayoutWithin<wxPaintEvent>, this);
    for (const auto& type : {wxEVT_MOTION, wxEVT_LEFT_DOWN, wxEVT_LEFT_UP})
      Bind(type, &CFrameButtonBar::KeepLayoutWithin<wxMouseEvent>, this);
  }

 private:
  template <class Event>
  void KeepLayoutWithin(Event& event) {
    const int count = static_cast<int>(m_layouts.GetCount());
    if (count > 0 && m_current_layout >= count) m_current_layout = count - 1;
    event.Skip();
  }
};

// The frame's ribbon: every realize of it, whoever asks, ends with its bars refitted.
class CFrameRibbonBar : public wxRibbonBar {
 public:
  using wxRibbonBar::wxRibbonBar;
  bool Realize() override {
    const bool done = wxRibbonBar::Realize();
    RefitRibbonButtonBars(this);
    return done;
  }
};

}  // namespace

CMainFrame::CMainFrame(CHxSettings& settings, bool classic)
    : wxFrame(nullptr, wxID_ANY, wxT("DRAIN WRIGHT")),
      m_settings(settings),
      m_classic(classic),
      m_language(LanguageOf(settings)),
      m_timerPort(std::make_unique<CTimerPort>(this)),
      m_autoSave(settings, *m_timerPort) {
  // Placement: the stored rectangle, or the maximized size at the origin when it is empty.
  const wxRect work = wxDisplay(0u).GetClientArea();
  const FramePlacement placement = InitialFramePlacement(settings.m_rcWindow, settings.m_nCmdShow, work.width, work.height);
  SetSize(placement.rect.left, placement.rect.top, placement.rect.right - placement.rect.left,
          placement.rect.bottom - placement.rect.top);
  if (placement.maximized) Maximize(true);

  m_aui.SetManagedWindow(this);
  m_aui.SetFlags(wxAUI_MGR_DEFAULT | wxAUI_MGR_VENETIAN_BLINDS_HINT);
  m_tabs = new wxAuiNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                             wxAUI_NB_DEFAULT_STYLE | wxAUI_NB_WINDOWLIST_BUTTON);
  m_aui.AddPane(m_tabs, wxAuiPaneInfo().Name(wxT("documents")).CenterPane().PaneBorder(false));
  m_tabs->Bind(wxEVT_AUINOTEBOOK_PAGE_CHANGED, [this](wxAuiNotebookEvent& event) {
    const int selection = event.GetSelection();
    if (selection != wxNOT_FOUND) {
      if (auto* child = dynamic_cast<CChildFrame*>(m_tabs->GetPage(static_cast<size_t>(selection)))) child->OnActivated();
    }
    event.Skip();
  });
  CreateBars();
  CreatePanes();
  SetAppLook(settings.m_nAppLook);
  m_aui.Update();

  if (m_ribbon) {
    const std::vector<std::wstring> names = GetCategoryNames();
    if (const auto index = CategoryToActivate(settings.m_bActivateLastTab, settings.m_strLastTabName, names)) {
      ActivateCategory(*index);
    }
  }

  m_parts.tree = &m_tree;
  m_parts.treeController = &m_treeController;
  m_parts.messagePane = m_outputPane;
  m_parts.projectPane = m_projectPane;
  m_parts.explorer = m_explorerPane;
  m_parts.propertyPane = m_propertiesPane;
  m_parts.autoSave = &m_autoSave;
  m_parts.frame = this;
  m_parts.setTitle = [this](const std::wstring& title) { SetTitle(dw::ToWx(dw::ShownText(title))); };
  m_parts.webRenamed = [this](uint32_t webId) {
    if (m_tabs == nullptr) return;
    for (size_t page = 0; page < m_tabs->GetPageCount(); ++page)
      if (auto* child = dynamic_cast<CChildFrame*>(m_tabs->GetPage(page))) child->OnWebRenamed(webId);
  };
  m_treeController.SetSlaveMode(!settings.m_bMasterMode);

  Bind(DW_EVT_SHELL_MESSAGE, &CMainFrame::OnShellMessage, this);
  Bind(wxEVT_MENU, &CMainFrame::OnCommand, this, kFirstCommand, kLastCommand);
  Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateCommand, this, kFirstCommand, kLastCommand);
  Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnClose, this);
  Bind(wxEVT_IDLE, &CMainFrame::OnIdle, this);
  Bind(wxEVT_DROP_FILES, &CMainFrame::OnDropFiles, this);
  Bind(wxEVT_TIMER,
       [this](wxTimerEvent&) {
         // A save waiting on its folder has the document: the auto-save looks again in a second.
         if (dw::IsWaitingOnFolder()) {
           m_timerPort->Start(1000);
           return;
         }
         m_autoSave.OnTimer(kAutoSaveTimerId, GetCurrentFrameDocument());
       },
       kAutoSaveTimerId);
  DragAcceptFiles(true);
  if (CTreeCtrlX* tree = GetProjectTree()) {
    tree->Bind(wxEVT_TREE_SEL_CHANGED, &CMainFrame::OnTreeSelChanged, this);
    tree->Bind(wxEVT_TREE_BEGIN_LABEL_EDIT, &CMainFrame::OnTreeBeginLabelEdit, this);
    tree->Bind(wxEVT_TREE_END_LABEL_EDIT, &CMainFrame::OnTreeEndLabelEdit, this);
    tree->Bind(wxEVT_TREE_KEY_DOWN, &CMainFrame::OnTreeKeyDown, this);
    tree->Bind(wxEVT_TREE_ITEM_ACTIVATED, &CMainFrame::OnTreeActivated, this);
    tree->Bind(wxEVT_TREE_ITEM_MENU, [this, tree](wxTreeEvent& event) {
      // The project's or the web's menu, while a project is shown and an item is current.
      if (!m_tree.HasRoot() || m_tree.Current().IsNone()) return;
      wxMenu menu;
      for (const TreeMenuItem& item : TreeContextMenu(!m_settings.m_bMasterMode, m_tree.Current().IsWeb())) {
        menu.Append(ToolkitCommandId(item.id), dw::ToWx(item.label));
      }
      tree->PopupMenu(&menu, event.GetPoint());
    });
  }
  g_mainFrame = this;
}

CMainFrame::~CMainFrame() {
  m_altFilter.reset();
  if (FindMainFrameSink() == this) SetMainFrameSink(nullptr);
  if (g_mainFrame == this) g_mainFrame = nullptr;
  m_timerPort->Stop();
  m_aui.UnInit();
  // The recent-file list outlives the window: it must not update the menu that goes with it.
  if (wxDocManager* manager = wxDocManager::GetDocumentManager(); manager && manager->GetFileHistory() && m_recentMenu) {
    manager->GetFileHistory()->RemoveMenu(m_recentMenu);
  }
}

CMainFrame* GetMainFrame() { return g_mainFrame; }

CTreeCtrlX* CMainFrame::GetProjectTree() const { return m_projectPane ? m_projectPane->GetTree() : nullptr; }

// ---- bars -------------------------------------------------------------------------------------

bool CMainFrame::CreateBars() { return m_classic ? CreateClassicBars() : CreateRibbon(); }

bool CMainFrame::CreateRibbon() {
  const RibbonLayout& layout = GetRibbonLayout(m_language);
  const RibbonLayout& english = GetRibbonLayout(dw::Language::English);

  // The compact bar above the ribbon: the application menu, the quick access commands and, at
  // its right end, the "Style" menu and the about box.
  m_compactBar = new wxAuiToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                  wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_HORZ_LAYOUT);
  // The two menu buttons are no commands: their ids lie outside the range of the shifted
  // command numbers, whose update rule disables what no one handles.
  constexpr int kApplicationMenuId = kLastCommand + 100;
  static_assert(kApplicationMenuId > kLastCommand);
  m_compactBar->AddTool(kApplicationMenuId, dw::ToWx(LoadFrameString(2461)), ApplicationBitmap(16),
                        wxEmptyString, wxITEM_NORMAL);
  m_compactBar->SetToolDropDown(kApplicationMenuId, true);
  m_compactBar->AddSeparator();
  for (const int32_t id : layout.quickAccess) {
    std::wstring label;
    for (const auto& e : english.applicationMenu) {
      if (e.id == id) label = e.label;
    }
    if (label.empty()) label = id == 57666 ? L"Help" : L"?";
    m_compactBar->AddTool(ToolkitCommandId(id), dw::ToWx(WithoutAmpersand(label)), CommandBitmap(id, label, 16),
                          dw::ToWx(WithoutAmpersand(label)));
  }
  m_compactBar->AddStretchSpacer();
  constexpr int kStyleMenuId = kLastCommand + 101;
  m_compactBar->AddTool(kStyleMenuId, dw::ToWx(layout.styleMenu.label), CommandBitmap(kStyleMenuId, L"Style", 16),
                        dw::ToWx(layout.styleMenu.label));
  m_compactBar->SetToolDropDown(kStyleMenuId, true);
  m_compactBar->AddTool(ToolkitCommandId(layout.aboutId), wxT("?"), CommandBitmap(layout.aboutId, L"?", 16), wxT("About"));
  // A click on either menu button, on its arrow or on the button itself, opens its menu.
  auto showMenu = [this, &layout](int id) {
    std::unique_ptr<wxMenu> menu;
    if (id == kApplicationMenuId) {
      menu.reset(ApplicationMenu());
    } else if (id == kStyleMenuId) {
      menu = std::make_unique<wxMenu>();
      for (const auto& e : layout.styleMenu.menu) menu->AppendRadioItem(ToolkitCommandId(e.id), dw::ToWx(e.label));
    } else {
      return false;
    }
    m_compactBar->SetToolSticky(id, true);
    const wxRect rect = m_compactBar->GetToolRect(id);
    PopupMenu(menu.get(), m_compactBar->GetPosition() + rect.GetBottomLeft());
    m_compactBar->SetToolSticky(id, false);
    return true;
  };
  m_compactBar->Bind(wxEVT_AUITOOLBAR_TOOL_DROPDOWN, [showMenu](wxAuiToolBarEvent& event) {
    if (!showMenu(event.GetId())) event.Skip();
  });
  for (const int id : {kApplicationMenuId, kStyleMenuId}) {
    m_compactBar->Bind(wxEVT_TOOL, [showMenu](wxCommandEvent& event) { showMenu(event.GetId()); }, id);
  }
  m_compactBar->Realize();
  m_aui.AddPane(m_compactBar, wxAuiPaneInfo().Name(wxT("compactBar")).ToolbarPane().Top().Row(0).Layer(10)
                                  .Gripper(false).Dockable(false).Floatable(false).Movable(false));

  m_ribbon = new CFrameRibbonBar(this, ToolkitCommandId(kBarId), wxDefaultPosition, wxDefaultSize,
                                 wxRIBBON_BAR_FLOW_HORIZONTAL | wxRIBBON_BAR_SHOW_PAGE_LABELS |
                                 wxRIBBON_BAR_SHOW_PANEL_EXT_BUTTONS);
  for (size_t c = 0; c < layout.categories.size(); ++c) {
    const RibbonCategory& category = layout.categories[c];
    const std::wstring pageLabel =
        category.contextId ? category.contextCaption + L" " + category.caption : category.caption;
    auto* page = new wxRibbonPage(m_ribbon, wxID_ANY, dw::ToWx(pageLabel));
    m_pageContextIds.push_back(category.contextId);
    for (size_t p = 0; p < category.panels.size(); ++p) {
      const RibbonPanel& panel = category.panels[p];
      // A folded panel shows its first button's picture.
      const wxBitmap icon = panel.elements.empty() ? wxNullBitmap
                                                   : CommandBitmap(panel.elements.front().id,
                                                                   english.categories[c].panels[p].elements.front().label, 32);
      auto* ribbonPanel = new CCaptionedRibbonPanel(page, dw::ToWx(panel.caption), icon);
      auto* bar = new CFrameButtonBar(ribbonPanel);
      for (size_t k = 0; k < panel.elements.size(); ++k) {
        const RibbonElement& e = panel.elements[k];
        const std::wstring& englishLabel = english.categories[c].panels[p].elements[k].label;
        const wxString label = dw::ToWx(WithoutAmpersand(e.label));
        const wxBitmap large = CommandBitmap(e.id, englishLabel, 32);
        const wxBitmap small = CommandBitmap(e.id, englishLabel, 16);
        switch (e.kind) {
          case RibbonElementKind::CheckBox:
            bar->AddButton(ToolkitCommandId(e.id), label, large, small, wxNullBitmap, wxNullBitmap, wxRIBBON_BUTTON_TOGGLE,
                           wxEmptyString);
            break;
          case RibbonElementKind::MenuButton:
            bar->AddButton(ToolkitCommandId(e.id), label, large, small, wxNullBitmap, wxNullBitmap, wxRIBBON_BUTTON_HYBRID,
                           wxEmptyString);
            break;
          // The toolkit's ribbon holds no combo box: the command stands as a button that its
          // view fills in.
          default:
            bar->AddButton(ToolkitCommandId(e.id), label, large, small, wxNullBitmap, wxNullBitmap, wxRIBBON_BUTTON_NORMAL,
                           wxEmptyString);
            break;
        }
      }
      bar->Bind(wxEVT_RIBBONBUTTONBAR_CLICKED, [this](wxRibbonButtonBarEvent& event) {
        // A command chosen in a folded group's drop-down closes the drop-down first, as a menu
        // closes on its choice: the dialog the command opens must not sit under it. The bar goes
        // back into its group in the ribbon, so it outlives the drop-down.
        if (wxRibbonButtonBar* clicked = event.GetBar(); clicked != nullptr) {
          auto* shown = wxDynamicCast(clicked->GetParent(), wxRibbonPanel);
          if (shown != nullptr && shown->GetExpandedDummy() != nullptr) shown->HideExpanded();
        }
        wxCommandEvent command(wxEVT_MENU, event.GetId());
        command.SetEventObject(this);
        ProcessWindowEvent(command);
      });
      bar->Bind(wxEVT_RIBBONBUTTONBAR_DROPDOWN_CLICKED, [&panel](wxRibbonButtonBarEvent& event) {
        for (const RibbonElement& e : panel.elements) {
          if (ToolkitCommandId(e.id) != event.GetId() || e.menu.empty()) continue;
          std::unique_ptr<wxMenu> menu(MenuOf(e.menu));
          event.PopupMenu(menu.get());
        }
      });
    }
  }
  m_ribbon->Realize();
  // Context categories stay hidden until a view shows its own.
  for (size_t i = 0; i < m_pageContextIds.size(); ++i) {
    if (m_pageContextIds[i]) m_ribbon->HidePage(i);
  }
  m_ribbon->SetActivePage(static_cast<size_t>(0));
  m_categories.OnCategoryChanged(0, false);
  m_ribbon->Bind(wxEVT_RIBBONBAR_PAGE_CHANGED, [this](wxRibbonBarEvent& event) {
    const int previous = m_categories.Active();
    const bool previousWasContext =
        previous >= 0 && static_cast<size_t>(previous) < m_pageContextIds.size() && m_pageContextIds[previous] != 0;
    m_categories.OnCategoryChanged(m_ribbon->GetActivePage(), previousWasContext);
    event.Skip();
  });
  Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_F10 && !event.HasAnyModifiers() && !FocusInGrid()) {
      ShowRibbonKeyMenu();
      return;
    }
    event.Skip();
  });
  m_altFilter = std::make_unique<CAltKeyFilter>(this);
  m_aui.AddPane(m_ribbon, wxAuiPaneInfo().Name(wxT("ribbon")).Top().Row(1).Layer(10).CaptionVisible(false)
                              .PaneBorder(false).Dockable(false).Floatable(false).Movable(false).Gripper(false)
                              .MinSize(m_ribbon->GetBestSize()).Resizable(false));

  // Status bar: the status pane, then the file, web and route panes.
  wxStatusBar* status = CreateStatusBar(4, wxSTB_DEFAULT_STYLE, ToolkitCommandId(kStatusBarId));
  const int widths[] = {-1, 200, 140, 120};
  status->SetStatusWidths(4, widths);
  status->SetStatusText(dw::ToWx(LoadFrameString(IDS_STATUS_READY)), 0);
  return true;
}

wxMenu* CMainFrame::ApplicationMenu() const {
  wxMenu* menu = MenuOf(GetRibbonLayout(m_language).applicationMenu);
  // Preferences and Exit stand at the foot; the recent files (as many as the preferences'
  // number of files to display) above them, as in the classic File menu.
  const size_t foot = menu->GetMenuItemCount() - 2;
  menu->InsertSeparator(foot);
  wxDocManager* manager = wxDocManager::GetDocumentManager();
  wxFileHistory* history = manager ? manager->GetFileHistory() : nullptr;
  const size_t count = history ? std::min<size_t>(history->GetCount(), static_cast<size_t>(std::max(0, m_settings.m_nMruListNum))) : 0;
  for (size_t i = 0; i < count; ++i) {
    wxString path = history->GetHistoryFile(i);
    path.Replace("&", "&&");
    menu->Insert(foot + i, history->GetBaseId() + static_cast<int>(i), wxString::Format("&%zu %s", i + 1, path));
  }
  if (count > 0) menu->InsertSeparator(foot);
  GiveAccessKeys(menu);
  return menu;
}

wxMenu* CMainFrame::RibbonKeyMenu() const {
  auto* menu = new wxMenu;
  if (m_ribbon == nullptr) return menu;
  const RibbonLayout& layout = GetRibbonLayout(m_language);
  for (size_t c = 0; c < layout.categories.size() && c < m_ribbon->GetPageCount(); ++c) {
    if (!m_ribbon->IsPageShown(c)) continue;
    // A submenu per group, under the group's caption: its buttons are told apart from a
    // same-named one of another group.
    const std::vector<KeyMenuGroup> groups = KeyMenuGroups(layout.categories[c]);
    if (groups.empty()) continue;
    auto* tab = new wxMenu;
    for (const KeyMenuGroup& group : groups) {
      if (group.caption.empty()) {
        if (tab->GetMenuItemCount() > 0) tab->AppendSeparator();
        wxMenu* loose = MenuOf(group.elements);
        while (loose->GetMenuItemCount() > 0) tab->Append(loose->Remove(loose->FindItemByPosition(0)));
        delete loose;
      } else {
        tab->AppendSubMenu(MenuOf(group.elements), dw::ToWx(group.caption));
      }
    }
    wxRibbonBar* ribbon = m_ribbon;
    tab->Bind(wxEVT_MENU_OPEN, [ribbon, c](wxMenuEvent& event) {
      if (ribbon->GetActivePage() != static_cast<int>(c)) ribbon->SetActivePage(c);
      event.Skip();
    });
    menu->AppendSubMenu(tab, m_ribbon->GetPage(c)->GetLabel());
  }
  GiveAccessKeys(menu);
  return menu;
}

void CMainFrame::ShowRibbonKeyMenu() {
  if (m_ribbon == nullptr || m_ribbonMenuOpen || !IsActive()) return;
  const std::unique_ptr<wxMenu> menu(RibbonKeyMenu());
  if (menu->GetMenuItemCount() == 0) return;
  m_ribbonMenuOpen = true;
  const wxPoint at = ScreenToClient(m_ribbon->GetScreenPosition());
  // Below the tab row, over the first group.
  PopupMenu(menu.get(), at.x + 8, at.y + m_ribbon->GetCharHeight() * 2);
  m_ribbonMenuOpen = false;
}

bool CMainFrame::CreateClassicBars() {
  const std::vector<ClassicToolbar> bars = ClassicToolbars(m_language);
  const std::vector<ClassicToolbar> english = ClassicToolbars(dw::Language::English);
  auto* menuBar = new wxMenuBar;
  for (size_t i = 0; i < bars.size(); ++i) {
    wxMenu* menu = MenuOf(bars[i].elements);
    if (bars[i].toggleCommand == kFileToolbarToggle) {
      // The File menu ends as the ribbon's application menu does: the recent files, then Exit.
      if (wxDocManager* manager = wxDocManager::GetDocumentManager(); manager && manager->GetFileHistory()) {
        menu->AppendSeparator();
        manager->GetFileHistory()->UseMenu(menu);
        manager->GetFileHistory()->AddFilesToMenu(menu);
        m_recentMenu = menu;
      }
      menu->AppendSeparator();
      menu->Append(ToolkitCommandId(ID_APP_EXIT), dw::ToWx(ExitLabel(m_language)));
    }
    if (bars[i].toggleCommand == 32892) {  // the View menu also lists the toolbars and the styles
      auto* toolbars = new wxMenu;
      for (size_t k = 0; k < bars.size(); ++k) {
        toolbars->AppendCheckItem(ToolkitCommandId(bars[k].toggleCommand), dw::ToWx(LoadFrameString(bars[k].captionId)));
      }
      menu->AppendSeparator();
      menu->AppendSubMenu(toolbars, dw::ToWx(LoadFrameString(bars[i].captionId)));
      auto* styles = new wxMenu;
      for (const auto& e : GetRibbonLayout(m_language).styleMenu.menu) {
        styles->AppendRadioItem(ToolkitCommandId(e.id), dw::ToWx(e.label));
      }
      menu->AppendSubMenu(styles, dw::ToWx(GetRibbonLayout(m_language).styleMenu.label));
    }
    GiveAccessKeys(menu);
    menuBar->Append(menu, dw::ToWx(MenuTitleWithAccessKey(LoadFrameString(bars[i].captionId),
                                                          MenuAccessKey(bars[i].captionId))));
  }
  SetMenuBar(menuBar);

  for (size_t i = 0; i < bars.size(); ++i) {
    auto* toolbar = new wxAuiToolBar(this, bars[i].resourceId, wxDefaultPosition, wxDefaultSize,
                                     wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_GRIPPER);
    for (size_t k = 0; k < bars[i].elements.size(); ++k) {
      const RibbonElement& e = bars[i].elements[k];
      if (e.id == 0) {
        toolbar->AddSeparator();
        continue;
      }
      const wxItemKind kind = e.kind == RibbonElementKind::CheckBox ? wxITEM_CHECK : wxITEM_NORMAL;
      const wxString label = dw::ToWx(WithoutAmpersand(e.label));
      toolbar->AddTool(ToolkitCommandId(e.id), label, CommandBitmap(e.id, english[i].elements[k].label, 16), label, kind);
    }
    toolbar->Realize();
    // Three toolbars to a row, the first of a row at its left.
    m_aui.AddPane(toolbar, wxAuiPaneInfo()
                               .Name(wxString::Format(wxT("toolbar%d"), bars[i].resourceId))
                               .Caption(dw::ToWx(LoadFrameString(bars[i].captionId)))
                               .ToolbarPane()
                               .Top()
                               .Row(static_cast<int>(i / 3))
                               .Position(static_cast<int>(i % 3)));
    m_toolbars.push_back(toolbar);
    m_toolbarResources.push_back(bars[i].resourceId);
  }

  // Status bar: the message part, the web pane (32972) and the route pane (32971).
  wxStatusBar* status = CreateStatusBar(3, wxSTB_DEFAULT_STYLE, ToolkitCommandId(kStatusBarId));
  const int widths[] = {-1, 140, 120};
  status->SetStatusWidths(3, widths);
  status->SetStatusText(dw::ToWx(LoadFrameString(IDS_STATUS_READY)), 0);
  return true;
}

void CMainFrame::CreatePanes() {
  m_projectPane = new CProjectWnd(this);
  auto* images = new wxImageList(16, 16, true);
  images->Add(CommandBitmap(32832, L"Project", 16));
  images->Add(CommandBitmap(32794, L"Web", 16));
  for (int type = 0; type < 6; ++type) images->Add(CommandBitmap(32768 + 16 * type, L"W" + std::to_wstring(type), 16));
  m_projectPane->GetTree()->AssignImageList(images);
  m_aui.AddPane(m_projectPane, wxAuiPaneInfo().Name(wxT("projectPane")).Caption(dw::ToWx(LoadFrameString(IDS_PANE_PROJECT)))
                                   .Left().BestSize(220, 200).MinSize(120, 100));
  // The explorer and the properties pane join the project pane's side, the explorer on top; their
  // captions carry the pictures of their toggles.
  const auto currentDocument = [] {
    IFrameDocument* document = GetCurrentFrameDocument();
    return document != nullptr ? document->GetCore() : nullptr;
  };
  m_explorerPane = new CProjectExplorerPane(this, m_settings);
  m_explorerPane->SetDocumentSource(currentDocument);
  // Open View ends on the object's row of the view the command opened for the web.
  m_explorerPane->SetRowJump([this](int32_t command, int32_t webId, uint32_t objectId) {
    CChildFrame* child = FindChildFrameForCommand(command, webId);
    if (child == nullptr) return;
    dw::shell::CShellMessage message(dw::shell::WM_GOTO_OBJECT_ROW);
    message.objectId = objectId;
    CShellMessageEvent event(message);
    child->GetEventHandler()->ProcessEvent(event);
  });
  m_aui.AddPane(m_explorerPane, wxAuiPaneInfo().Name(wxT("explorerPane")).Caption(dw::ToWx(LoadFrameString(IDS_PANE_EXPLORER)))
                                    .Left().Position(1).BestSize(240, 300).MinSize(120, 100)
                                    .Icon(CommandBitmap(33180, L"Project Explorer", 16)));
  m_propertiesPane = new CPropertiesPane(this);
  m_propertiesPane->SetDocumentSource(currentDocument);
  m_propertiesPane->SetExplorer(m_explorerPane);
  m_aui.AddPane(m_propertiesPane, wxAuiPaneInfo().Name(wxT("propertiesPane")).Caption(dw::ToWx(LoadFrameString(IDS_PANE_PROPERTY)))
                                      .Left().Position(2).BestSize(240, 240).MinSize(120, 100)
                                      .Icon(CommandBitmap(33173, L"Property", 16)));
  // Down the side the explorer takes half the height and the two others a quarter each: at
  // 1024 x 768 an even share left the explorer's tree two lines below its list and toolbar.
  m_aui.GetPane(m_projectPane).dock_proportion = 1;
  m_aui.GetPane(m_explorerPane).dock_proportion = 2;
  m_aui.GetPane(m_propertiesPane).dock_proportion = 1;
  m_outputPane = new COutputWnd(this);
  m_aui.AddPane(m_outputPane, wxAuiPaneInfo().Name(wxT("messagePane")).Caption(dw::ToWx(LoadFrameString(IDS_PANE_OUTPUT)))
                                  .Bottom().BestSize(400, 140).MinSize(100, 60));
}

std::vector<std::wstring> CMainFrame::GetCategoryNames() const {
  std::vector<std::wstring> names;
  if (!m_ribbon) return names;
  for (size_t i = 0; i < m_ribbon->GetPageCount(); ++i) names.push_back(dw::FromWx(m_ribbon->GetPage(i)->GetLabel()));
  return names;
}

int32_t CMainFrame::GetActiveCategory() const { return m_ribbon ? m_ribbon->GetActivePage() : -1; }

bool CMainFrame::ActivateCategory(size_t index) {
  if (!m_ribbon || index >= m_ribbon->GetPageCount()) return false;
  const int previous = m_categories.Active();
  const bool previousWasContext =
      previous >= 0 && static_cast<size_t>(previous) < m_pageContextIds.size() && m_pageContextIds[previous] != 0;
  if (!m_ribbon->SetActivePage(index)) return false;
  m_categories.OnCategoryChanged(static_cast<int32_t>(index), previousWasContext);
  return true;
}

void CMainFrame::ShowContextCategory(int32_t contextId, bool show) {
  if (!m_ribbon) return;
  for (size_t i = 0; i < m_pageContextIds.size(); ++i) {
    if (m_pageContextIds[i] == contextId) m_ribbon->ShowPage(i, show);
  }
  m_ribbon->Realize();
}

// ---- visual style -----------------------------------------------------------------------------

void CMainFrame::SetAppLook(int32_t command) {
  wxBusyCursor wait;
  m_settings.m_nAppLook = command;
  const VisualStyle style = VisualStyleOf(command);
  m_colours = ColourSchemeOf(command);
  auto colour = [this](const wchar_t* name) {
    for (const ColourEntry& e : m_colours) {
      if (e.name == name) return wxColour(dw::GetRValue(e.colour), dw::GetGValue(e.colour), dw::GetBValue(e.colour));
    }
    return wxColour();
  };
  if (m_ribbon) {
    wxRibbonArtProvider* art = nullptr;
    switch (style.art) {
      case RibbonArt::Msw: art = new wxRibbonMSWArtProvider; break;
      case RibbonArt::Aui: art = new wxRibbonAUIArtProvider; break;
      default: art = new wxRibbonDefaultArtProvider; break;
    }
    m_ribbon->SetArtProvider(art);
    art->SetColourScheme(colour(L"primary"), colour(L"highlight"), colour(L"caption text"));
    m_ribbon->Realize();
  }
  if (wxAuiDockArt* dock = m_aui.GetArtProvider()) {
    dock->SetColour(wxAUI_DOCKART_INACTIVE_CAPTION_TEXT_COLOUR, colour(L"caption text"));
    dock->SetColour(wxAUI_DOCKART_BORDER_COLOUR, colour(L"border"));
  }
  m_aui.Update();
  Refresh();
}

int32_t CMainFrame::GetAppLook() const { return m_settings.m_nAppLook; }

// ---- messages ---------------------------------------------------------------------------------

intptr_t CMainFrame::SendShellMessage(const CShellMessage& message) {
  if (IsPostedShellMessage(message.id)) {
    PostShellMessage(message);
    return 0;
  }
  CShellMessageEvent event(message);
  ProcessEvent(event);
  return event.GetResult();
}

void CMainFrame::PostShellMessage(const CShellMessage& message) {
  CShellMessage copy = message;
  copy.record = nullptr;
  copy.sender = nullptr;
  wxQueueEvent(this, new CShellMessageEvent(copy));
}

void CMainFrame::OnShellMessage(CShellMessageEvent& event) {
  event.SetResult(HandleFrameMessage(event.Message(), m_parts, GetCurrentFrameDocument()));
  SyncTree();
}

CChildFrame* CMainFrame::FindChildFrameForCommand(int32_t command, int32_t webId, CSDMVTemplate* multiView) {
  if (!multiView) {
    if (wxDocManager* manager = wxDocManager::GetDocumentManager()) {
      for (wxObject* t : manager->GetTemplates()) {
        if ((multiView = dynamic_cast<CSDMVTemplate*>(t))) break;
      }
    }
  }
  wxClassInfo* viewClass = multiView ? multiView->GetViewClass(command) : nullptr;
  if (!viewClass || !m_tabs) return nullptr;
  IFrameDocument* document = GetCurrentFrameDocument();
  if (webId == 0 && document) webId = document->GetCurrentWebId();
  const size_t count = m_tabs->GetPageCount();
  const int active = m_tabs->GetSelection();
  for (size_t k = 0; active != wxNOT_FOUND && k < count; ++k) {
    auto* child = dynamic_cast<CChildFrame*>(m_tabs->GetPage((static_cast<size_t>(active) + k) % count));
    // Every tab counts as visible: the notebook hides the pages behind the active one.
    if (!child) continue;
    wxView* view = child->GetActiveView();
    if (!view || !view->IsKindOf(viewClass)) continue;
    // A longitudinal-section view matches by its page: the confirmation view for 32845, the
    // normal one for any other command.
    if (auto* section = dynamic_cast<dw::doc::ISectionView*>(view)) {
      if (section->IsConfirmationView() == (command == ID_CONFIRMATION_VIEW)) return child;
      continue;
    }
    auto* data = dynamic_cast<IChildFrameView*>(view);
    if (data && data->GetWebId() == webId) return child;
  }
  return nullptr;
}

void CMainFrame::ActivateChild(CChildFrame* child) {
  if (!child || !m_tabs) return;
  const int page = m_tabs->GetPageIndex(child);
  if (page != wxNOT_FOUND) m_tabs->SetSelection(static_cast<size_t>(page));
}

void CMainFrame::ShowSpanInDesignView(int32_t spanId) {
  IFrameDocument* document = GetCurrentFrameDocument();
  dw::doc::CHxDoc* core = document ? document->GetCore() : nullptr;
  if (!core) return;
  if (CChildFrame* child = FindChildFrameForCommand(ID_TRAVERSE_VIEW, 0)) {
    // The open design view selects the span's row as it does for any span selection.
    if (CSpan* span = document->GetStore().GetSpanObjectOriginal(spanId)) {
      const CHxSpan wrapper(span);
      core->BroadcastHint(this, dw::doc::kHintSpan | dw::doc::kHintSelected, &wrapper);
    }
    ActivateChild(child);
    return;
  }
  // The view opens on the span.
  core->SetPendingSpanId(spanId);
  wxQueueEvent(this, new wxCommandEvent(wxEVT_MENU, ToolkitCommandId(ID_TRAVERSE_VIEW)));
}

bool CMainFrame::SelectProjectPaneItem(uint32_t objectId) {
  IFrameDocument* document = GetCurrentFrameDocument();
  if (!document || !m_tree.HasRoot()) return false;
  TreeItemRef item;
  const CProject* project = document->GetStore().GetProjectObjectOriginal();
  if (objectId == 0 || (project && objectId == project->GetObjectId())) {
    item = TreeItemRef::Root();
  } else if (document->GetStore().GetWebObjectOriginal(static_cast<int32_t>(objectId)) && m_tree.FindWeb(objectId)) {
    item = TreeItemRef::Web(objectId);
  } else {
    return false;
  }
  // Selecting makes the web current, which the document may announce again: the item already
  // selected, or a selection under way, ends it here.
  if (m_tree.Selected() == item || m_selectingFromPane) return true;
  m_selectingFromPane = true;
  m_treeController.OnSelectionChanged(document, item, this);
  m_selectingFromPane = false;
  SyncTree();
  RefreshTitle();
  return m_tree.Selected() == item;
}

void CMainFrame::SwitchToWebViewOf(uint32_t webId) {
  if (!m_tabs || m_tabs->GetSelection() == wxNOT_FOUND) return;
  auto* active = dynamic_cast<CChildFrame*>(m_tabs->GetPage(static_cast<size_t>(m_tabs->GetSelection())));
  wxView* view = active ? active->GetActiveView() : nullptr;
  auto* data = dynamic_cast<IChildFrameView*>(view);
  if (!data || data->GetWebId() == 0 || data->GetWebId() == static_cast<int32_t>(webId)) return;
  // Only from a network view or a grid view.
  CSDMVTemplate* multiView = nullptr;
  if (wxDocManager* manager = wxDocManager::GetDocumentManager()) {
    for (wxObject* t : manager->GetTemplates()) {
      if ((multiView = dynamic_cast<CSDMVTemplate*>(t))) break;
    }
  }
  wxClassInfo* webView = multiView ? multiView->GetViewClass(ID_DATA_WEB) : nullptr;
  wxClassInfo* gridView = wxClassInfo::FindClass(wxT("CHxGridView"));
  if (!(webView && view->IsKindOf(webView)) && !(gridView && view->IsKindOf(gridView))) return;
  CChildFrame* target = FindChildFrameForCommand(ID_DATA_WEB, static_cast<int32_t>(webId), multiView);
  if (!target) return;
  ActivateChild(target);
  if (CTreeCtrlX* tree = GetProjectTree()) tree->SetFocus();
}

void CMainFrame::RebuildProjectTree(bool explorer) {
  const int32_t mode = m_treeController.RebuildProjectTree(GetCurrentFrameDocument(), this);
  if (m_explorerPane != nullptr && explorer) {
    m_explorerPane->RebuildTree(mode, m_explorerPane->IsShownOnScreen(), false);
    // The explorer numbers the webs that have no "order" yet, and the project tree lists the
    // webs by it: after an open whose explorer was left empty until now, the tree is built again
    // on the numbers, as it is at every later rebuild.
    if (m_explorerEmptied) m_treeController.RebuildProjectTree(GetCurrentFrameDocument(), this);
    m_explorerEmptied = false;
  }
  if (m_explorerPane != nullptr && !explorer) {
    m_explorerPane->ClearTree(mode);
    m_explorerEmptied = true;
  }
  SyncTree();
  RefreshTitle();
}

void CMainFrame::SelectTreeWeb(uint32_t webId) {
  if (m_tree.FindWeb(webId) == nullptr) return;
  m_treeController.OnSelectionChanged(GetCurrentFrameDocument(), TreeItemRef::Web(webId), this);
  SyncTree();
  RefreshTitle();
}

void CMainFrame::DeleteCurrentWeb() {
  m_treeController.DeleteCurrentWeb(GetCurrentFrameDocument(), this);
  SyncTree();
  RefreshTitle();
}

void CMainFrame::StopAutoSaveTimer() { m_timerPort->Stop(); }

void CMainFrame::RecordsChanged() {
  if (m_propertiesPane != nullptr) m_propertiesPane->RecordsChanged();
}

void CMainFrame::RefreshReadOnly() {
  dw::shell::IFrameDocument* document = GetCurrentFrameDocument();
  m_tree.SetReadOnly(document != nullptr && document->IsReadOnly());
  m_tree.SetCopy(document != nullptr && document->IsCopy());
  RefreshTitle();
}

void CMainFrame::RefreshTitle() {
  if (m_tree.HasRoot()) {
    SetTitle(dw::ToWx(dw::ShownText(m_tree.FrameTitle())));
  } else {
    SetTitle(wxT("DRAIN WRIGHT"));
  }
}

void CMainFrame::SyncTree() {
  CTreeCtrlX* tree = GetProjectTree();
  if (!tree || m_shownTreeRevision == m_tree.Revision()) return;
  m_syncingTree = true;
  tree->DeleteAllItems();
  if (m_tree.HasRoot()) {
    const wxTreeItemId root = tree->AddRoot(dw::ToWx(dw::ShownText(m_tree.RootText())), 0, 0, new CTreeItemValue(m_tree.RootId()));
    wxTreeItemId selected = m_tree.Selected().IsRoot() ? root : wxTreeItemId();
    for (const ProjectTreeWeb& web : m_tree.Webs()) {
      const wxTreeItemId item = tree->AppendItem(root, dw::ToWx(dw::ShownText(web.text)), web.image, web.image, new CTreeItemValue(web.webId));
      if (m_tree.Selected() == TreeItemRef::Web(web.webId)) selected = item;
    }
    if (m_tree.IsRootExpanded()) tree->Expand(root);
    if (selected.IsOk()) tree->SelectItem(selected);
  }
  m_syncingTree = false;
  m_shownTreeRevision = m_tree.Revision();
  FitProjectPaneToName();
}

// The tree's root is the project's name: its side of the window widens until the name is whole,
// up to a third of the window (a longer name scrolls). The pane keeps its least width, so the
// user can narrow it again.
void CMainFrame::FitProjectPaneToName() {
  CTreeCtrlX* tree = GetProjectTree();
  if (!tree || !tree->GetRootItem().IsOk()) return;
  wxAuiPaneInfo& pane = m_aui.GetPane(m_projectPane);
  if (!pane.IsOk() || !pane.IsShown() || !pane.IsDocked()) return;
  wxRect text;
  if (!tree->GetBoundingRect(tree->GetRootItem(), text, true)) return;
  constexpr int kTextMargin = 8;
  const int missing = text.GetRight() + 1 + kTextMargin - tree->GetClientSize().GetWidth();
  if (missing <= 0) return;
  const int width = std::min(m_projectPane->GetSize().GetWidth() + missing, GetClientSize().GetWidth() / 3);
  if (width <= m_projectPane->GetSize().GetWidth()) return;
  const wxSize least = pane.min_size;
  pane.MinSize(width, least.GetHeight());
  m_aui.Update();
  m_aui.GetPane(m_projectPane).MinSize(least);
}

// ---- the project tree's events ----------------------------------------------------------------

namespace {

TreeItemRef RefOfItem(CTreeCtrlX* tree, const wxTreeItemId& item) {
  if (!item.IsOk()) return {};
  if (item == tree->GetRootItem()) return TreeItemRef::Root();
  return TreeItemRef::Web(static_cast<uint32_t>(tree->GetItemValue(item)));
}

}  // namespace

void CMainFrame::OnTreeSelChanged(wxTreeEvent& event) {
  if (m_syncingTree) return;
  CTreeCtrlX* tree = GetProjectTree();
  if (!event.GetItem().IsOk()) return;
  const TreeItemRef item = RefOfItem(tree, event.GetItem());
  m_treeController.OnSelectionChanged(GetCurrentFrameDocument(), item, this);
  m_shownTreeRevision = m_tree.Revision();  // the control already shows the selection
  RefreshTitle();
  // From a grid or network view of another web, an open network view of this web comes forward.
  if (item.IsWeb()) SwitchToWebViewOf(item.webId);
}

void CMainFrame::OnTreeBeginLabelEdit(wxTreeEvent& event) {
  if (!m_treeController.CanEditLabel(GetCurrentFrameDocument())) event.Veto();
}

void CMainFrame::OnTreeEndLabelEdit(wxTreeEvent& event) {
  if (event.IsEditCancelled()) return;
  if (!m_treeController.OnEndLabelEdit(GetCurrentFrameDocument(), dw::FromWx(event.GetLabel()))) {
    event.Veto();
    return;
  }
  m_shownTreeRevision = m_tree.Revision();
  RefreshTitle();
  CallAfter([this] { FitProjectPaneToName(); });  // the control shows the new label after this event
}

void CMainFrame::OnTreeKeyDown(wxTreeEvent& event) {
  const wxKeyEvent& key = event.GetKeyEvent();
  const bool web = m_tree.Current().IsWeb();
  auto post = [this](int id) { wxQueueEvent(this, new wxCommandEvent(wxEVT_MENU, ToolkitCommandId(id))); };
  const int code = key.GetKeyCode();
  const bool ctrl = key.ControlDown(), shift = key.ShiftDown(), alt = key.AltDown();
  if ((ctrl && code == 'V') || (shift && code == WXK_INSERT)) return post(ID_WEB_PASTE);
  if (web && ((ctrl && code == 'C') || (ctrl && code == WXK_INSERT))) return post(ID_WEB_COPY);
  if (alt && code == WXK_RETURN) return post(web ? ID_PROJECT_INFOWEB : ID_PROJECT_INFO);
  if (web && code == WXK_RETURN) return post(ID_DATA_WEB);
  if (m_settings.m_bMasterMode && code == WXK_DELETE) return post(ID_WEB_DELETE);
  if (m_settings.m_bMasterMode && code == WXK_INSERT) return post(ID_FILE_WEB_NEW);
  // Any other key is the tree's and then the window's: the arrows move in the tree, F10 opens
  // the menu bar.
  event.Skip();
}

void CMainFrame::OnTreeActivated(wxTreeEvent& event) {
  if (RefOfItem(GetProjectTree(), event.GetItem()).IsWeb()) wxQueueEvent(this, new wxCommandEvent(wxEVT_MENU, ToolkitCommandId(ID_DATA_WEB)));
}

// ---- commands ---------------------------------------------------------------------------------

void CMainFrame::OnCommand(wxCommandEvent& event) {
  // A command that shows a dialog or rebuilds the trees (Calculation, Save) takes the keyboard
  // focus from the window that had it: it goes back there once the command is done, so that
  // the next key (F7, Ctrl+S) is not lost.
  // (Not for the ribbon's buttons: a command of a group's drop-down runs while the drop-down
  // still holds the pointer, and its dialog must open only after the button's handler is done.)
  const bool fromRibbon = dynamic_cast<wxRibbonButtonBar*>(event.GetEventObject()) != nullptr;
  KeepKeyboardFocus();
  wxWeakRef<wxWindow> focus = fromRibbon ? nullptr : m_lastFocused.get();
  struct FocusBack {
    wxWeakRef<wxWindow>& window;
    ~FocusBack() {
      // Only where the command left no other window the focus: a window the command opened (a
      // grid) keeps it.
      wxWindow* shown = window.get();
      wxWindow* now = wxWindow::FindFocus();
      if (shown && shown->IsShownOnScreen() && (now == nullptr || now == shown)) shown->SetFocus();
    }
  } back{focus};
  if (HandleFrameCommand(CommandOfToolkitId(event.GetId()))) return;
  // The active document window (its view) answers for its own commands, as it does for their
  // states; the copy goes no further up, so nothing comes back here.
  if (m_tabs && m_tabs->GetSelection() != wxNOT_FOUND) {
    wxWindow* page = m_tabs->GetPage(static_cast<size_t>(m_tabs->GetSelection()));
    if (page && page != event.GetEventObject()) {
      wxCommandEvent asked(event);
      asked.SetEventObject(page);
      asked.StopPropagation();
      if (page->GetEventHandler()->ProcessEvent(asked)) return;
    }
  }
  // The application's commands (Save, Calculation) run here, inside this command's scope, so
  // that the focus goes back once they are done.
  if (!fromRibbon && wxTheApp && wxTheApp->ProcessEvent(event)) return;
  event.Skip();
}

bool CMainFrame::HandleFrameCommand(int32_t id) {
  IFrameDocument* document = GetCurrentFrameDocument();
  switch (id) {
    case ID_WEB_COPY: m_treeController.CopyWeb(document); return true;
    case ID_WEB_PASTE:
    case ID_WEB_DELETE: {
      // The project view keeps the keys it had: the explorer, told of the web added or gone,
      // takes the focus for its own pane, and the next key (a second Ctrl+V, F2) belongs here.
      wxWindow* had = wxWindow::FindFocus();
      if (id == ID_WEB_PASTE) {
        m_treeController.PasteWeb(document);
      } else {
        DeleteCurrentWeb();
      }
      CTreeCtrlX* tree = GetProjectTree();
      if (tree != nullptr && had == tree && wxWindow::FindFocus() != tree) tree->SetFocus();
      return true;
    }
    case ID_HELP_MAILTO: SendSupportMail(); return true;
    case ID_HELP_WEB: OpenSupportAddress(m_settings.m_strWebUrl); return true;
    case ID_HELP_FAQ: OpenSupportAddress(m_settings.m_strFaqUrl); return true;
    case ID_APP_EXIT: Close(); return true;
    case ID_VIEW_PROJECTVIEW:
    case ID_VIEW_MESSAGEVIEW:
    case ID_VIEW_PROJECTEXPLORERPANE:
    case ID_VIEW_PROPATIESPANE: {
      wxAuiPaneInfo& pane = m_aui.GetPane(PaneOfToggle(id));
      if (!pane.IsOk()) return false;
      pane.Show(!pane.IsShown());
      m_aui.Update();
      return true;
    }
    case ID_VIEW_STATUS_BAR:
      if (wxStatusBar* status = GetStatusBar()) {
        status->Show(!status->IsShown());
        SendSizeEvent();
      }
      return true;
    default: break;
  }
  if (id >= kFirstVisualStyle && id <= kLastVisualStyle) {
    SetAppLook(id);
    return true;
  }
  if (const int32_t resource = ClassicToolbarOfToggle(id)) {
    bool any = false;
    for (size_t i = 0; i < m_toolbars.size(); ++i) {
      if (m_toolbarResources[i] != resource) continue;
      wxAuiPaneInfo& pane = m_aui.GetPane(m_toolbars[i]);
      pane.Show(!pane.IsShown());
      any = true;
    }
    if (any) m_aui.Update();
    return any;
  }
  return false;
}

wxWindow* CMainFrame::PaneOfToggle(int32_t id) const {
  switch (id) {
    case ID_VIEW_PROJECTVIEW: return m_projectPane;
    case ID_VIEW_PROJECTEXPLORERPANE: return m_explorerPane;
    case ID_VIEW_PROPATIESPANE: return m_propertiesPane;
    default: return m_outputPane;
  }
}

bool CMainFrame::UpdateFrameCommand(wxUpdateUIEvent& event) {
  IFrameDocument* document = GetCurrentFrameDocument();
  const int id = CommandOfToolkitId(event.GetId());
  switch (id) {
    case ID_WEB_COPY: event.Enable(m_treeController.CanCopyWeb(document)); return true;
    case ID_WEB_PASTE: event.Enable(m_treeController.CanPasteWeb(document)); return true;
    case ID_WEB_DELETE: event.Enable(m_treeController.CanDeleteCurrentWeb(document)); return true;
    case ID_HELP_MAILTO:
    case ID_HELP_WEB:
    case ID_HELP_FAQ:
    case ID_APP_EXIT: event.Enable(true); return true;
    case ID_VIEW_PROJECTVIEW:
    case ID_VIEW_MESSAGEVIEW:
    case ID_VIEW_PROJECTEXPLORERPANE:
    case ID_VIEW_PROPATIESPANE: {
      const wxAuiPaneInfo& pane = m_aui.GetPane(PaneOfToggle(id));
      event.Enable(pane.IsOk());
      event.Check(pane.IsOk() && pane.IsShown());
      return true;
    }
    case ID_VIEW_STATUS_BAR:
      event.Enable(GetStatusBar() != nullptr);
      event.Check(GetStatusBar() && GetStatusBar()->IsShown());
      return true;
    default: break;
  }
  if (id >= kFirstVisualStyle && id <= kLastVisualStyle) {
    event.Enable(true);
    event.Check(m_settings.m_nAppLook == id);
    return true;
  }
  if (const int32_t resource = ClassicToolbarOfToggle(id)) {
    for (size_t i = 0; i < m_toolbars.size(); ++i) {
      if (m_toolbarResources[i] != resource) continue;
      event.Enable(true);
      event.Check(m_aui.GetPane(m_toolbars[i]).IsShown());
      return true;
    }
  }
  return false;
}

void CMainFrame::OnUpdateCommand(wxUpdateUIEvent& event) {
  // Only commands are ruled here: the panes' own controls update themselves.
  if (auto* window = dynamic_cast<wxWindow*>(event.GetEventObject())) {
    if (window != this && !dynamic_cast<wxAuiToolBar*>(window) && !dynamic_cast<wxRibbonButtonBar*>(window)) {
      event.Skip();
      return;
    }
  }
  if (UpdateFrameCommand(event)) return;
  // A recent file's entry is there only while the file is in the list.
  if (event.GetId() >= kFirstRecentFile && event.GetId() <= kLastRecentFile) {
    event.Enable(true);
    return;
  }
  if (m_handledElsewhere.count(CommandOfToolkitId(event.GetId()))) {
    // The application rules its own commands when it has a rule; otherwise they are on. The
    // rule sees the element that asks and its present text, so that it can word the command
    // for it (Area/Households follows the current web's disposal type); a text it changes is
    // shown on that element.
    wxUpdateUIEvent asked(event.GetId());
    wxObject* element = event.GetEventObject();
    asked.SetEventObject(element);
    auto* ribbonBar = dynamic_cast<wxRibbonButtonBar*>(element);
    std::wstring present;
    if (auto* menu = dynamic_cast<wxMenu*>(element)) {
      if (const wxMenuItem* item = menu->FindItem(event.GetId())) present = item->GetItemLabel().ToStdWstring();
    } else if (ribbonBar) {
      present = GetRibbonButtonText(ribbonBar, CommandOfToolkitId(event.GetId()));
    }
    asked.SetText(present);
    if (wxTheApp && wxTheApp->ProcessEvent(asked) && asked.GetSetEnabled()) {
      event.Enable(asked.GetEnabled());
      if (asked.GetSetChecked() && event.IsCheckable()) event.Check(asked.GetChecked());
      const std::wstring text = asked.GetText().ToStdWstring();
      if (!text.empty() && text != present) ShowCommandText(event, ribbonBar, text);
    } else {
      event.Enable(true);
    }
    return;
  }
  // The active document window answers for its own commands.
  if (m_tabs && m_tabs->GetSelection() != wxNOT_FOUND) {
    if (wxWindow* page = m_tabs->GetPage(static_cast<size_t>(m_tabs->GetSelection()))) {
      wxUpdateUIEvent asked(event.GetId());
      asked.SetEventObject(page);
      // A plain menu item takes no check (the toolkit asserts): the view is told so.
      if (!event.IsCheckable()) asked.DisallowCheck();
      // The element that asks (1 menu item, 2 toolbar button, 3 ribbon button), so that a view
      // can word a command's text for it.
      auto* ribbonBar = dynamic_cast<wxRibbonButtonBar*>(event.GetEventObject());
      wxObject* element = event.GetEventObject();
      asked.SetExtraLong(dynamic_cast<wxMenu*>(element) ? 1 : dynamic_cast<wxAuiToolBar*>(element) ? 2 : ribbonBar ? 3 : 0);
      page->GetEventHandler()->ProcessEvent(asked);
      if (asked.GetSetEnabled()) {
        event.Enable(asked.GetEnabled());
        if (asked.GetSetChecked() && event.IsCheckable()) event.Check(asked.GetChecked());
        if (asked.GetSetText()) ShowCommandText(event, ribbonBar, asked.GetText().ToStdWstring());
        return;
      }
    }
  }
  // Nothing handles the command: it stays off.
  event.Enable(false);
}

void CMainFrame::ShowCommandText(wxUpdateUIEvent& event, wxRibbonButtonBar* ribbonBar, const std::wstring& text) {
  // A menu text's "\tF10" (the grids' Fix, "Fixing Cell\tF10") would make F10 that item's
  // accelerator and take it from the menu bar; the grids serve F10 themselves when they have the
  // keys, so the text goes to the menu without it.
  static constexpr std::wstring_view kF10 = L"\tF10";
  if (ribbonBar == nullptr && text.size() > kF10.size() && text.compare(text.size() - kF10.size(), kF10.size(), kF10) == 0) {
    event.SetText(text.substr(0, text.size() - kF10.size()));
    return;
  }
  event.SetText(text);
  // The toolkit's ribbon takes no text from an update: the button is renamed here and the
  // ribbon laid out again, only when the text changes.
  if (ribbonBar && m_ribbonTexts[{ribbonBar, event.GetId()}] != text) {
    m_ribbonTexts[{ribbonBar, event.GetId()}] = text;
    ribbonBar->SetButtonText(event.GetId(), text);
    CallAfter([this]() {
      if (m_ribbon) m_ribbon->Realize();
    });
  }
}

std::wstring CMainFrame::GetRibbonButtonText(const wxRibbonButtonBar* bar, int32_t id) const {
  const auto found = m_ribbonTexts.find({bar, ToolkitCommandId(id)});
  return found != m_ribbonTexts.end() ? found->second : std::wstring();
}

bool CMainFrame::IsCommandEnabled(int32_t id) {
  wxUpdateUIEvent event(ToolkitCommandId(id));
  OnUpdateCommand(event);
  return !event.GetSetEnabled() || event.GetEnabled();
}

// ---- support ----------------------------------------------------------------------------------

bool CMainFrame::OpenSupportAddress(const std::wstring& address) {
  if (!IsOpenableSupportAddress(address)) {
    AddMessagePaneLine(m_outputPane, FormatFrameString(LoadFrameString(IDS_ADDRESS_REFUSED), {address}));
    return false;
  }
  if (m_launchAddress) return m_launchAddress(address);
  // The opener starts at once but learns only later whether the desktop has a browser or mail
  // program for the address: its exit status arrives here, and a failure is said in the message
  // pane (the frame may be gone by then).
  class COpenerProcess : public wxProcess {
   public:
    COpenerProcess(CMainFrame* frame, std::wstring address) : m_frame(frame), m_address(std::move(address)) {}
    void OnTerminate(int, int status) override {
      if (status != 0 && m_frame) {
        AddMessagePaneLine(m_frame->GetMessagePane(),
                           FormatFrameString(LoadFrameString(IDS_ADDRESS_NOT_OPENED), {m_address}));
      }
      delete this;
    }

   private:
    wxWeakRef<CMainFrame> m_frame;
    std::wstring m_address;
  };
  auto* process = new COpenerProcess(this, address);
  const wchar_t* argv[] = {m_addressOpener.c_str(), address.c_str(), nullptr};
  if (wxExecute(argv, wxEXEC_ASYNC, process) <= 0) {
    // The toolkit has already told its own failure to its log; the process object is ours.
    delete process;
    AddMessagePaneLine(m_outputPane, FormatFrameString(LoadFrameString(IDS_ADDRESS_NOT_OPENED), {address}));
    return false;
  }
  return true;
}

void CMainFrame::SendSupportMail() {
  SupportMailFacts facts;
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  const std::wstring exePath = ec ? std::wstring() : dw::TextFromPath(exe);
  const CVersionInfo version(exePath.c_str());
  facts.companyName = version.GetVersionInfo(CVersionInfo::VI_COMPANYNAME);
  facts.productName = version.GetVersionInfo(CVersionInfo::VI_PRODUCTNAME);
  facts.comments = version.GetVersionInfo(CVersionInfo::VI_COMMENTS);
  namespace sys = dw::platform::sysinfo;
  std::wstring distribution;
  sys::GetDistribution(distribution);
  sys::KernelInfo kernel;
  if (sys::GetKernel(kernel)) distribution += L" (" + kernel.release + L" " + kernel.machine + L")";
  facts.osVersion = distribution;
  sys::MemoryStatus memory;
  if (sys::GetMemoryStatus(memory)) facts.memoryLoad = std::to_wstring(memory.load) + L"%";
  facts.cpuInfo = sys::ProcessorName();
  facts.excelVersion = GetExcelVersionText();
  OpenSupportAddress(BuildMailtoUrl(m_settings.m_strMailAddress, SupportMailSubject(), SupportMailBodyLines(facts)));
}

// ---- status panes, files, close ---------------------------------------------------------------

void CMainFrame::UpdateStatusPanes() {
  wxStatusBar* status = GetStatusBar();
  if (!status) return;
  IFrameDocument* document = GetCurrentFrameDocument();
  std::wstring web, route, file;
  if (document && m_tree.Current().IsWeb()) {
    if (const CWeb* record = document->GetStore().GetWebObjectOriginal(document->GetCurrentWebId())) {
      web = record->GetSubAttribute(L"webname");
      if (const CRoute* r = document->GetStore().GetRouteObjectOriginal(document->GetCurrentRouteId())) {
        route = r->GetSubAttribute(L"routenum");
      }
    }
  }
  if (document) file = dw::TextFromPath(dw::PathFromText(document->GetPathName()).filename());
  if (m_classic) {
    // The classic panes: web (32972), then route (32971), each text after a tab.
    const std::wstring classic[] = {web.empty() ? web : L"\t" + web, route.empty() ? route : L"\t" + route};
    for (int i = 0; i < 2; ++i) {
      if (m_shownStatus[i] != classic[i]) {
        m_shownStatus[i] = classic[i];
        status->SetStatusText(dw::ToWx(dw::ShownText(classic[i])), 1 + i);
      }
    }
    return;
  }
  // The ribbon's panes: file (32979), web (32977), route (32978).
  const std::wstring texts[] = {file, web, route};
  for (int i = 0; i < 3; ++i) {
    if (m_shownStatus[i] != texts[i]) {
      m_shownStatus[i] = texts[i];
      status->SetStatusText(dw::ToWx(dw::ShownText(texts[i])), 1 + i);
    }
  }
}

void CMainFrame::KeepKeyboardFocus() {
  wxWindow* focus = wxWindow::FindFocus();
  if (focus != nullptr && focus != this && wxGetTopLevelParent(focus) == this) m_lastFocused = focus;
}

void CMainFrame::OnIdle(wxIdleEvent& event) {
  KeepKeyboardFocus();
  SyncTree();
  UpdateStatusPanes();
  event.Skip();
}

void CMainFrame::OnDropFiles(wxDropFilesEvent& event) {
  Raise();
  if (event.GetNumberOfFiles() < 1) return;
  const std::wstring path = dw::FromWx(event.GetFiles()[0]);
  if (m_openDocument) {
    m_openDocument(path);
    return;
  }
  wxDocManager* manager = wxDocManager::GetDocumentManager();
  if (!manager) return;
  for (wxObject* t : manager->GetTemplates()) {
    if (auto* multi = dynamic_cast<CSDMVTemplate*>(t)) {
      const bool visible = multi->MakeVisible(false);
      multi->OpenDocumentFile(path, true, false);
      multi->MakeVisible(visible);
      return;
    }
  }
}

void CMainFrame::StoreFrameState() {
  m_settings.m_nCmdShow = IsMaximized() ? 3 : 1;
  if (!IsMaximized() && !IsIconized()) {
    const wxRect r = GetRect();
    m_settings.m_rcWindow = {r.x, r.y, r.x + r.width, r.y + r.height};
  }
  if (m_ribbon) {
    std::vector<bool> context;
    for (int32_t id : m_pageContextIds) context.push_back(id != 0);
    m_settings.m_strLastTabName =
        CategoryNameToStore(GetCategoryNames(), context, m_categories.Active(), m_categories.LastNormal());
  }
}

void CMainFrame::OnClose(wxCloseEvent& event) {
  StoreFrameState();
  m_closeRequested = 0;
  m_timerPort->Stop();
  if (FindMainFrameSink() == this) SetMainFrameSink(nullptr);
  event.Skip();
}

CMainFrame* CreateDrainWrightMainFrame(CHxSettings& settings) {
  auto* frame = new CMainFrame(settings, settings.m_nUiMode != 0);
  SetMainFrameSink(frame);
  return frame;
}
