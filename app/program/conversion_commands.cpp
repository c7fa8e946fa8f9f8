// The Import and Export Conversion File commands over the current web.
#include "app/program/conversion_commands.h"

#include <wx/aui/auibook.h>
#include <wx/event.h>

#include "app/document/doc_catalogues.h"
#include "app/panes/wx/web_frame.h"
#include "app/panes/wx/web_frame_view.h"
#include "app/workbench/frame/main_frame.h"
#include "app/program/hx_document.h"
#include "app/shell/model/app_command_rules.h"
#include "app/shell/model/command_line.h"
#include "app/shell/model/hx_settings.h"
#include "app/shell/model/shell_strings.h"
#include "app/program/port_commands.h"
#include "base/app/user_interface.h"
#include "keeper/store/object_manager.h"
#include "tabular/convert_csv.h"

using namespace dw::shell;

namespace {

IConversionSetDialog* g_conversionDialog = nullptr;

// The conversion-set dialog is not part of the program yet: it says so and answers Cancel.
class CUnavailableConversionSets : public IConversionSetDialog {
 public:
  bool Choose(const std::wstring&, int32_t&, int32_t&) override {
    ShowWindowNotAvailable();
    return false;
  }
};

IConversionSetDialog& ConversionSetDialog() {
  static CUnavailableConversionSets unavailable;
  return g_conversionDialog != nullptr ? *g_conversionDialog : unavailable;
}

// The open web frames of the web show the imported routes.
void RebuildRouteTreesOfWeb(CMainFrame& frame, int32_t webId) {
  wxAuiNotebook* tabs = frame.GetDocumentTabs();
  for (size_t i = 0; tabs != nullptr && i < tabs->GetPageCount(); ++i) {
    auto* child = dynamic_cast<CWebFrame*>(tabs->GetPage(i));
    auto* view = child != nullptr ? dynamic_cast<CWebView*>(child->GetActiveView()) : nullptr;
    if (view != nullptr && view->GetWebId() == webId && view->Client() != nullptr && child->IsShown()) {
      view->Client()->Pane()->Rebuild();
    }
  }
}

CHxDocument* ConversionProject() {
  CHxDocument* doc = GetProjectDocument();
  return doc && doc->Core().GetObjectManager() ? doc : nullptr;
}

// The main frame's tree as the enable rules read it: the project root, or a web when one is
// selected.
class CFrameTreeSelection : public IProjectTreeSelection {
 public:
  explicit CFrameTreeSelection(const CMainFrame& frame) : m_frame(frame) {}
  uintptr_t GetProjectRootItem() const override { return 1; }
  uintptr_t GetSelectedTreeItem() const override { return m_frame.GetTreeModel().Selected().IsWeb() ? 2 : 1; }

 private:
  const CMainFrame& m_frame;
};

// The sets are read from the "System setting File"; a person's choice of set and order is
// written there by the converter.
std::wstring ParameterFile() {
  return DocumentProgramSettings().m_supportFiles.GetSupportFilePath(CSupportFilePathParam::PATH_HXSYS_FILE);
}

bool ImportEnabled() {
  CMainFrame* frame = GetMainFrame();
  if (!frame || !ConversionProject()) return false;
  const std::unique_ptr<IDocumentPort> port = MakeProjectDocumentPort();
  const CFrameTreeSelection tree(*frame);
  return CanImportConversionFile(*port, &tree, DocumentProgramSettings().m_bMasterMode);
}

// A web with routes is selected, in full mode.
bool ExportEnabled() {
  CMainFrame* frame = GetMainFrame();
  if (!frame || !ConversionProject() || !DocumentProgramSettings().m_bMasterMode) return false;
  const std::unique_ptr<IDocumentPort> port = MakeProjectDocumentPort();
  const CFrameTreeSelection tree(*frame);
  return IsWebWithSpansSelected(*port, &tree);
}

}  // namespace

void SetConversionSetDialog(IConversionSetDialog* dialog) { g_conversionDialog = dialog; }

int32_t ImportConversionFile(dw::doc::CHxDoc& doc, IConversionSetDialog& dialog, const std::wstring& parameterFile,
                             const std::wstring& initialFolder) {
  // The coefficient sets before the import: the ones it adds again are merged into them.
  dw::KeyValueArray before;
  doc.Catalogues().GetMasterIdList(before, L"ratioset");
  int32_t setNumber = 0, order = 0;
  if (!dialog.Choose(parameterFile, setNumber, order)) return -1;
  int32_t result = 0;
  {
    CConvertCsv converter;
    converter.InitSet(doc.GetObjectManager(), parameterFile, order, setNumber, 0);
    result = converter.ReadCsvFile(initialFolder, doc.GetCurWebId());
  }
  if (!doc.Catalogues().RemoveDuplicateMasters(before)) {
    dw::GetUserInterface().MessageBox(LoadShellString(IDS_MERGE_CONVERSION_FAILED), kApplicationTitle,
                                      dw::MsgButtons::Ok, dw::MsgIcon::Error, dw::MsgResult::Ok);
  }
  doc.Catalogues().RenumberMasterOrder(L"manhole");
  if (result == 1) doc.SetModifiedFlag();
  return result;
}

int32_t ExportConversionFile(dw::doc::CHxDoc& doc, IConversionSetDialog& dialog, const std::wstring& parameterFile,
                             const std::wstring& documentPath) {
  int32_t setNumber = 0, order = 0;
  if (!dialog.Choose(parameterFile, setNumber, order)) return -1;
  CConvertCsv converter;
  converter.InitSet(doc.GetObjectManager(), parameterFile, order, setNumber, 0);
  return converter.WriteCsvFile(documentPath, doc.GetCurWebId());
}

std::set<int32_t> ConversionCommandIds() { return {kCommandImportConversion, kCommandExportConversion}; }

void BindConversionCommands(wxEvtHandler& application, std::function<std::wstring()> programFolder) {
  application.Bind(
      wxEVT_MENU,
      [programFolder](wxCommandEvent&) {
        CHxDocument* doc = ConversionProject();
        if (!doc) return;
        const int32_t web = doc->Core().GetCurWebId();
        if (ImportConversionFile(doc->Core(), ConversionSetDialog(), ParameterFile(), programFolder()) < 0) return;
        // The web's open route trees and the project's explorer show the new routes.
        if (CMainFrame* frame = GetMainFrame()) {
          RebuildRouteTreesOfWeb(*frame, web);
          frame->RebuildProjectTree();
        }
      },
      ToolkitCommandId(kCommandImportConversion));
  application.Bind(
      wxEVT_MENU,
      [](wxCommandEvent&) {
        CHxDocument* doc = ConversionProject();
        if (!doc) return;
        // The converter proposes the output name from the project's file.
        ExportConversionFile(doc->Core(), ConversionSetDialog(), ParameterFile(), doc->GetFilename().ToStdWstring());
      },
      ToolkitCommandId(kCommandExportConversion));
  application.Bind(
      wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(ImportEnabled()); },
      ToolkitCommandId(kCommandImportConversion));
  application.Bind(
      wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(ExportEnabled()); },
      ToolkitCommandId(kCommandExportConversion));
}
