// The commands whose windows belong to other parts of the program, reached through ports.
#include "app/program/port_commands.h"

#include <memory>
#include <type_traits>

#include <wx/event.h>

#include "app/document/doc_files.h"
#include "app/document/doc_sheets.h"
#include "app/document/exchange_ports.h"
#include "app/program/hx_document.h"
#include "app/workbench/frame/main_frame.h"
#include "app/shell/model/app_command_rules.h"
#include "app/shell/model/command_line.h"
#include "app/shell/model/hx_settings.h"
#include "app/shell/model/shell_strings.h"
#include "base/app/user_interface.h"
#include "entities/holder/hx_sheet.h"
#include "keeper/store/object_manager.h"
#include "widgets/app/toolkit_command_ids.h"

using namespace dw::shell;

namespace {

// The program's stand-ins for the windows no part of it has built yet: each says so and
// answers Cancel.
class CUnavailablePortWindows : public IDigitDialogs,
                                public dw::doc::IWebExchange,
                                public IWebCloner,
                                public IPlotSettingsDialog,
                                public IMacroSettingsDialog {
 public:
  bool EditSheetDigits(CHxSheetfig&) override { return Unavailable(); }
  bool EditDrawDigits(CHxDrawfig&) override { return Unavailable(); }
  bool Export(CObjectManager&) override { return Unavailable(); }
  bool Import(CObjectManager&, dw::IdList&, dw::IdList&) override { return Unavailable(); }
  // Answers 1, the cloner's code for cancelled, after the message. CloneCurrentProjectWeb then
  // returns before it marks the document modified or rebuilds the tree; a 0 here would count as a
  // created web.
  int32_t CloneWeb(CObjectManager&) override {
    Unavailable();
    return 1;
  }
  bool ReadPlotterMakers(const std::wstring&) override { return Unavailable(); }
  // Refuses without a message, as WriteSettings does, while ReadPlotterMakers and the other Show
  // tell the user first.
  bool Show(int32_t&, int32_t&) override { return false; }
  std::wstring PlotterFile() const override { return {}; }
  bool Show(const std::wstring&) override { return Unavailable(); }
  bool WriteSettings(const std::wstring&) override { return false; }

 private:
  static bool Unavailable() {
    ShowWindowNotAvailable();
    return false;
  }
};

// Built on first use and kept until the program ends, so the references the getters below return
// stay valid. The one object serves all five interfaces and holds no state.
CUnavailablePortWindows& UnavailablePortWindows() {
  static CUnavailablePortWindows windows;
  return windows;
}

// Borrowed pointers: whoever lends a window keeps it alive until it is replaced here. The getters
// below read them each time a command runs, so a window lent after BindPortCommands is used from
// the next command on.
CPortCommandWindows g_portWindows;

IDigitDialogs& DigitDialogs() { return g_portWindows.digits ? *g_portWindows.digits : UnavailablePortWindows(); }
dw::doc::IWebExchange& WebExchange() {
  return g_portWindows.webExchange ? *g_portWindows.webExchange : UnavailablePortWindows();
}
IWebCloner& WebCloner() { return g_portWindows.cloner ? *g_portWindows.cloner : UnavailablePortWindows(); }
IPlotSettingsDialog& PlotSettingsDialog() {
  return g_portWindows.plotSettings ? *g_portWindows.plotSettings : UnavailablePortWindows();
}
IMacroSettingsDialog& MacroSettingsDialog() {
  return g_portWindows.macros ? *g_portWindows.macros : UnavailablePortWindows();
}

// Null when there is no document or when it has no object manager; both count as no open project.
// The handlers then do nothing, and the import and export rules turn their commands off.
dw::doc::CHxDoc* OpenProjectCore() {
  CHxDocument* doc = GetProjectDocument();
  return doc != nullptr && doc->Core().GetObjectManager() != nullptr ? &doc->Core() : nullptr;
}

// Asked of the settings at each call, so a changed path counts from the next command without
// binding again.
std::wstring SystemSettingFile() {
  return DocumentProgramSettings().m_supportFiles.GetSupportFilePath(CSupportFilePathParam::PATH_HXSYS_FILE);
}

void ShowDigitError(uint32_t id) {
  dw::GetUserInterface().MessageBox(LoadShellString(id), kApplicationTitle, dw::MsgButtons::Ok, dw::MsgIcon::Error,
                                    dw::MsgResult::Ok);
}

// The digit dialog edits a copy; the record the document handed out is freed whatever the
// answer (on OK the writer takes it over).
template <class Holder, class ReadDigits, class EditDigits, class WriteDigits>
bool EditDigitsOf(dw::doc::CHxDoc& doc, uint32_t missing, ReadDigits read, EditDigits edit, WriteDigits write) {
  // Web id 0 means there is no current web, and the command ends without a message. A web whose
  // digits cannot be read is a different case: it gets the error box named by the caller.
  const int32_t web = doc.GetCurWebId();
  if (web == 0) return false;
  Holder digits;
  if (!read(web, &digits)) {
    ShowDigitError(missing);
    return false;
  }
  // The pointer type is taken from the holder, so each instance of the template deletes its own
  // kind of record. When the dialog is cancelled, the return below frees it.
  std::unique_ptr<std::remove_pointer_t<decltype(digits.GetObjectW())>> record(digits.GetObjectW());
  Holder copy(digits);
  if (!edit(copy)) return false;
  // Ownership is given up before the write because the writer takes the record; still held here,
  // it would be freed a second time on return.
  record.release();
  if (!write(copy)) return false;
  doc.SetModifiedFlag();
  return true;
}

}  // namespace

void SetPortCommandWindows(const CPortCommandWindows& windows) { g_portWindows = windows; }

void SetMacroSettingsWindow(dw::shell::IMacroSettingsDialog* dialog) { g_portWindows.macros = dialog; }

void ShowWindowNotAvailable() {
  dw::GetUserInterface().MessageBox(LoadShellString(IDS_WINDOW_NOT_AVAILABLE), kApplicationTitle, dw::MsgButtons::Ok,
                                    dw::MsgIcon::Information, dw::MsgResult::Ok);
}

// Both branches run the same steps in EditDigitsOf and differ in holder type, message and document
// calls. The lambdas capture by reference, which holds because they are run before EditDigitsOf
// returns.
bool EditWebDigits(dw::doc::CHxDoc& doc, IDigitDialogs& dialogs, bool sheet) {
  if (sheet) {
    return EditDigitsOf<CHxSheetfig>(
        doc, IDS_SHEET_DIGITS_MISSING, [&](int32_t web, CHxSheetfig* holder) { return doc.Sheets().GetSheetFigList(web, holder); },
        [&](CHxSheetfig& copy) { return dialogs.EditSheetDigits(copy); },
        [&](const CHxSheetfig& copy) { return doc.Sheets().SetSheetFigList(copy); });
  }
  return EditDigitsOf<CHxDrawfig>(
      doc, IDS_DRAW_DIGITS_MISSING, [&](int32_t web, CHxDrawfig* holder) { return doc.Sheets().GetDrawFigList(web, holder); },
      [&](CHxDrawfig& copy) { return dialogs.EditDrawDigits(copy); },
      [&](const CHxDrawfig& copy) { return doc.Sheets().SetDrawFigList(copy); });
}

// Without a store the answer is -1, the same as a failed copy. Only 0 goes on to the modified flag
// and the tree: a cancelled dialog gives 1 and leaves the document as it was.
int32_t CloneCurrentProjectWeb(dw::doc::CHxDoc& doc, IWebCloner& cloner) {
  CObjectManager* store = doc.GetObjectManager();
  if (store == nullptr) return -1;
  const int32_t result = cloner.CloneWeb(*store);
  if (result != 0) return result;
  doc.SetModifiedFlag();
  if (CMainFrame* frame = GetMainFrame()) frame->RebuildProjectTree();
  return result;
}

// The same seven ids that BindPortCommands binds; a command added to one belongs in the other too.
std::set<int32_t> PortCommandIds() {
  return {kCommandSheetDigits, kCommandDrawDigits,   kCommandImportData,      kCommandExportData,
          kCommandCloneWeb,    kCommandPlotSettings, kCommandAutoStringMacros};
}

void BindPortCommands(wxEvtHandler& application) {
  // The callable is captured by value because the handler outlives this function; a reference
  // would dangle once binding is done.
  const auto bindCommand = [&application](int32_t id, auto run) {
    application.Bind(wxEVT_MENU, [run](wxCommandEvent&) { run(); }, ToolkitCommandId(id));
  };
  const auto bindState = [&application](int32_t id, auto enabled) {
    application.Bind(wxEVT_UPDATE_UI, [enabled](wxUpdateUIEvent& event) { event.Enable(enabled()); },
                     ToolkitCommandId(id));
  };
  for (const int32_t id : {kCommandSheetDigits, kCommandDrawDigits}) {
    bindCommand(id, [id] {
      if (dw::doc::CHxDoc* doc = OpenProjectCore()) EditWebDigits(*doc, DigitDialogs(), id == kCommandSheetDigits);
    });
    // The rule is only asked for the menu state; the handler tests the project again, and
    // EditDigitsOf the current web.
    bindState(id, [] { return WebWithSpansSelected(); });
  }
  // The web exchange worker is lent to the document for the one command.
  bindCommand(kCommandImportData, [] {
    if (dw::doc::CHxDoc* doc = OpenProjectCore()) {
      doc->Files().SetWebExchange(&WebExchange());
      doc->Files().ImportWeb();
      doc->Files().SetWebExchange(nullptr);
    }
  });
  bindState(kCommandImportData, [] { return OpenProjectCore() != nullptr && DocumentProgramSettings().m_bMasterMode; });
  bindCommand(kCommandExportData, [] {
    if (dw::doc::CHxDoc* doc = OpenProjectCore()) {
      doc->Files().SetWebExchange(&WebExchange());
      doc->Files().ExportWeb();
      doc->Files().SetWebExchange(nullptr);
    }
  });
  // The project test comes first, so the document port is made and asked for webs only while a
  // project is open.
  bindState(kCommandExportData, [] { return OpenProjectCore() != nullptr && ProjectHasWebs(*MakeProjectDocumentPort()); });
  bindCommand(kCommandCloneWeb, [] {
    if (dw::doc::CHxDoc* doc = OpenProjectCore()) CloneCurrentProjectWeb(*doc, WebCloner());
  });
  bindState(kCommandCloneWeb, [] { return DocumentProgramSettings().m_bMasterMode && WebWithSpansSelected(); });
  // The two settings of the system setting file need no project.
  bindCommand(kCommandPlotSettings, [] { RunPlotSettings(PlotSettingsDialog(), SystemSettingFile()); });
  bindState(kCommandPlotSettings, [] { return true; });
  bindCommand(kCommandAutoStringMacros, [] { RunAutoStringMacros(MacroSettingsDialog(), SystemSettingFile()); });
  bindState(kCommandAutoStringMacros, [] { return true; });
}
