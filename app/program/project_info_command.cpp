// The Edit Project Information and Edit Web Information commands over the open project.
#include "app/program/project_info_command.h"

#include "app/dialogs/dialog_strings.h"
#include "app/dialogs/wx/project_dialogs.h"
#include "app/dialogs/wx/web_dialogs.h"
#include "app/document/doc_layouts.h"
#include "app/document/doc_network.h"
#include "app/document/layout_ports.h"
#include "app/workbench/frame/main_frame.h"
#include "app/workbench/frame/frame_panes.h"
#include "app/shell/model/frame_rules.h"
#include "app/program/hx_document.h"
#include "app/shell/model/app_command_rules.h"
#include "app/shell/model/shell_services.h"
#include "drawing/page/draw_page.h"
#include "keeper/store/object_manager.h"

using namespace dw::shell;

namespace {

constexpr uint32_t kWmClose = 0x0010;

// The section views and the output page of the open document.
class CDocumentFormats : public IDrawingFormatTarget {
 public:
  explicit CDocumentFormats(dw::doc::CHxDoc& doc) : m_doc(doc) {}
  void CloseSectionViews() override {
    // A close reaches the first visible view only: once per view open now.
    for (size_t n = dw::doc::SectionViews().size(); n > 0; --n) dw::doc::CDocLayouts::SendToRavidViews(kWmClose, 0, 0);
  }
  void ClearPageDrawingFormat() override {
    CProfileDrawPage& page = m_doc.Layouts().GetOutputPage();
    if (CObjectManager* store = page.GetStore()) {
      store->DrawFigureInitialize();  // the format records of the page's store
      page.ReadFormat();
    }
  }
  void SendToSectionViews(uint32_t message, const std::wstring& oldPath, const std::wstring& newPath) override {
    // The views read both texts during the send.
    dw::doc::CDocLayouts::SendToRavidViews(message, reinterpret_cast<int64_t>(oldPath.c_str()),
                                           reinterpret_cast<int64_t>(newPath.c_str()));
  }
  void ReloadPageDrawingFormat(int32_t webId) override {
    CProfileDrawPage& page = m_doc.Layouts().GetOutputPage();
    if (page.GetStore()) page.LoadDrawForm(webId);
  }

 private:
  dw::doc::CHxDoc& m_doc;
};

class CDocumentProjectInfo : public IProjectInfoPort {
 public:
  CDocumentProjectInfo(CHxDocument& document, CObDefaultProject& defaults)
      : m_document(document), m_doc(document.Core()), m_defaults(defaults), m_formats(m_doc) {}
  bool ReadProject(CHxProject& project) override {
    CObjectManager* store = m_doc.GetObjectManager();
    CProject* record = store ? store->GetProjectObjectOriginal() : nullptr;
    if (!record) return false;
    project = *record;
    return true;
  }
  bool ShowDialog(CHxProject& project) override {
    CDlgProjrctInfo dialog(GetMainFrame(), project, m_defaults);
    const int answer = dialog.ShowModal();
    // The defaults come back whatever the answer once they were edited.
    if (dialog.GetDefaults().IsEdit()) m_defaults = dialog.GetDefaults();
    if (answer != wxID_OK) return false;
    project = dialog.GetProject();
    return true;
  }
  // The views are told: a section page shows the project's texts.
  void WriteProject(const CHxProject& project) override {
    project.flush();
    m_doc.BroadcastHint(nullptr, dw::doc::kHintProject | dw::doc::kHintChanged, &project);
  }
  void RenameProject(const std::wstring& name) override { m_doc.Network().SetProjectName(name, true); }
  bool LayoutWeb(int32_t& webId, int32_t& disposalType) override {
    dw::IdList webs;
    if (!m_doc.Layouts().GetLayoutWebList(webs, m_doc.Layouts().GetOutputPageNo()) || webs.empty()) return false;
    webId = webs.front();
    return m_doc.Network().GetWebDisposalType(webId, disposalType);
  }
  IDrawingFormatTarget& Formats() override { return m_formats; }
  void MarkModified() override { m_document.Modify(true); }

 private:
  CHxDocument& m_document;
  dw::doc::CHxDoc& m_doc;
  CObDefaultProject& m_defaults;
  CDocumentFormats m_formats;
};

class CDocumentWebInfo : public IWebInfoPort {
 public:
  explicit CDocumentWebInfo(CHxDocument& document) : m_document(document), m_doc(document.Core()) {}
  bool ReadWeb(CHxWeb& web) override {
    m_webId = m_doc.GetCurWebId();
    CObjectManager* store = m_doc.GetObjectManager();
    CWeb* record = store ? store->GetWebObjectOriginal(m_webId) : nullptr;
    if (!record) return false;
    web = *record;
    return true;
  }
  bool ShowDialog(CHxWeb& web) override {
    CDlgProjectInfoWeb dialog(GetMainFrame(), web);
    dw::doc::CHxDoc& core = m_doc;
    dialog.SetNameTaken([&core](const std::wstring& name, int32_t excluded) {
      int32_t found = 0;
      return core.Network().FindWebIdByName(name, found, excluded) != 0 && found != 0;
    });
    dialog.SetMessageSink([](uint32_t id) {
      if (CMainFrame* frame = GetMainFrame()) {
        wxBell();
        AddMessagePaneLine(frame->GetMessagePane(), dw::dialogs::LoadDialogString(id));
      }
    });
    if (dialog.ShowModal() != wxID_OK) return false;
    web = dialog.GetWeb();
    return true;
  }
  // The views are told: a section page shows the web's texts (its designer, its areas).
  void WriteWeb(const CHxWeb& web) override {
    web.flush();
    m_doc.BroadcastHint(nullptr, dw::doc::kHintWeb | dw::doc::kHintChanged, &web);
  }
  void RenameWeb(const std::wstring& name) override {
    m_doc.Network().RenameWeb(m_webId, name, true, true);
    // The tree shows the new name now, whether or not the document's notices reach the window,
    // and the renamed web stays the chosen one (as after New Web).
    if (CMainFrame* frame = GetMainFrame()) {
      frame->RebuildProjectTree();
      frame->SelectTreeWeb(static_cast<uint32_t>(m_webId));
    }
  }
  void MarkModified() override { m_document.Modify(true); }

 private:
  CHxDocument& m_document;
  dw::doc::CHxDoc& m_doc;
  int32_t m_webId = 0;
};

}  // namespace

bool RunProjectInformation(CHxDocument& document, CObDefaultProject& defaults) {
  if (!document.Core().GetObjectManager()) return false;
  CDocumentProjectInfo port(document, defaults);
  return EditProjectInformation(port);
}

bool RunWebInformation(CHxDocument& document) {
  if (!document.Core().GetObjectManager()) return false;
  CDocumentWebInfo port(document);
  return EditWebInformation(port);
}
