// The decisions of the application commands over small ports: formats after a project change,
// section views.
#include "app/shell/model/app_command_rules.h"

#include <cstring>
#include <filesystem>
#include <system_error>

#include "app/shell/model/shell_strings.h"
#include "base/app/user_interface.h"
#include "base/files/message_box.h"
#include "base/files/path_text.h"
#include "base/text/format.h"
#include "keeper/files/atomic_file.h"
#include "platform/ini/profile.h"

namespace dw::shell {

namespace fs = std::filesystem;

namespace {

// The same file: by identity when both exist, else by the text.
bool SameFile(const std::wstring& a, const std::wstring& b) {
  // The error_code overload reports a failed lookup in ec instead of throwing. The two texts are
  // then compared exactly, so without a usable lookup a difference in case alone counts as another
  // file.
  std::error_code ec;
  const bool same = fs::equivalent(PathFromText(a), PathFromText(b), ec);
  return ec ? a == b : same;
}

}  // namespace

// Index i pairs a slot with both arrays, so they must come in the order DrawingFormatFiles builds.
// With layout disposal type 2, a new file in slot 1 sends 0x53A and reloads the page's format; a
// new file in slot 0 only sends 0x53B.
void ApplyDrawingFormatChanges(const std::array<std::wstring, 4>& before, const std::array<std::wstring, 4>& after,
                               int32_t layoutWebId, int32_t layoutDisposalType, IDrawingFormatTarget& target) {
  for (size_t i = 0; i < kDrawingFormatSlots.size(); ++i) {
    const DrawingFormatSlot& slot = kDrawingFormatSlots[i];
    const std::wstring& oldPath = before[i];
    const std::wstring& newPath = after[i];
    const bool layoutKind = layoutDisposalType == slot.disposalType;
    // A format set for the first time has no old path to replace, so the section views get no
    // message. When both paths are empty nothing happens.
    if (oldPath.empty()) {
      if (!newPath.empty() && layoutKind) target.ReloadPageDrawingFormat(layoutWebId);
    } else if (newPath.empty()) {
      // An emptied format acts whatever the layout's disposal type is. The loop goes on
      // afterwards, so a later slot that matches the layout can still reload the format just
      // cleared.
      target.CloseSectionViews();
      target.ClearPageDrawingFormat();
    } else if (!SameFile(oldPath, newPath)) {
      target.SendToSectionViews(slot.message, oldPath, newPath);
      if (layoutKind) target.ReloadPageDrawingFormat(layoutWebId);
    }
  }
}

// The order c, r, s, v matches the slots' disposal types 3, 2, 0, 1. It is not sorted by type, so
// a change here needs the same change in kDrawingFormatSlots.
std::array<std::wstring, 4> DrawingFormatFiles(const CHxProject& project) {
  return {project.GetDrawformc(), project.GetDrawformr(), project.GetDrawforms(), project.GetDrawformv()};
}

bool EditProjectInformation(IProjectInfoPort& port) {
  CHxProject before;
  if (!port.ReadProject(before)) return false;
  // The dialog edits a copy; the untouched one is needed afterwards to detect the change, the new
  // name and the replaced formats.
  CHxProject edited(before);
  if (!port.ShowDialog(edited)) return false;
  if (edited.IsEqual(&before)) return false;
  // The record is written before the format step, because the reload call there is handed only a
  // web id and no path.
  port.WriteProject(edited);
  if (edited.GetPrjname() != before.GetPrjname()) port.RenameProject(edited.GetPrjname());
  // When LayoutWeb answers false the four files are not compared at all, and the project still
  // counts as modified.
  int32_t webId = 0, disposalType = -1;
  if (port.LayoutWeb(webId, disposalType)) {
    ApplyDrawingFormatChanges(DrawingFormatFiles(before), DrawingFormatFiles(edited), webId, disposalType,
                              port.Formats());
  }
  port.MarkModified();
  return true;
}

bool EditWebInformation(IWebInfoPort& port) {
  CHxWeb before;
  if (!port.ReadWeb(before)) return false;
  CHxWeb edited(before);
  if (!port.ShowDialog(edited)) return false;
  const bool changed = !edited.IsEqual(&before);
  if (changed) {
    port.WriteWeb(edited);
    if (edited.GetWebname() != before.GetWebname()) port.RenameWeb(edited.GetWebname());
  }
  // This stands outside the condition: OK on an unchanged web marks the document and still returns
  // false, while a cancelled dialog has already returned and marks nothing.
  port.MarkModified();
  return changed;
}

// Only the first view found takes the choice. With a normal and a confirmation view both open, the
// confirmation view keeps its print method.
bool PassPrintMethod(IPrintSetupFrames& frames, bool byScaling, int32_t scale) {
  IPrintMethodTarget* view = frames.SectionViewOf(kCommandSectionView);
  if (!view) view = frames.SectionViewOf(kCommandConfirmationView);
  if (!view) view = frames.WebView();
  if (!view) return false;
  view->SetPrintMethod(byScaling, scale);
  return true;
}

std::optional<std::wstring> UsableDrawFormFile(const std::wstring& name, const std::wstring& formatFolder) {
  if (name.empty()) return std::nullopt;
  fs::path path = PathFromText(name);
  // Only a bare name is joined to the format folder. A name with a folder part, even a relative
  // one, is used as it stands, as is a bare name when formatFolder is empty.
  if (!path.has_parent_path() && !formatFolder.empty()) path = PathFromText(formatFolder) / path;
  std::error_code ec;
  // With ec given, a missing file, a folder and a failed lookup all answer false here without an
  // exception.
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  return TextFromPath(path);
}

bool OpenSectionView(ISectionViewHost& host, bool confirmation, int32_t page) {
  if (!host.HasDocument()) return false;
  // The format is checked before looking for an open frame, so the question can appear even when
  // the normal view is already open.
  if (!confirmation && host.LayoutDrawFormName(page).empty()) {
    TaskDialogSpec spec;
    spec.title = LoadShellString(IDS_CONFIRM_FORMAT_TITLE);
    spec.mainInstruction = LoadShellString(IDS_CONFIRMATION);
    spec.content = LoadShellString(IDS_FORMAT_MISSING);
    spec.icon = MsgIcon::Information;
    spec.commandButtons = {{kMissingFormatConfirm, LoadShellString(IDS_SHOW_CONFIRMATION_VIEW)},
                           {kMissingFormatSettings, LoadShellString(IDS_SET_UP_FORMAT)}};
    switch (GetUserInterface().TaskDialog(spec)) {
      case kMissingFormatConfirm:
        // From here on the call acts as if the confirmation view had been asked for: command, page
        // and page type all follow this flag.
        confirmation = true;
        break;
      case kMissingFormatSettings:
        // False covers a cancelled dialog and an unchanged project alike, and nothing is opened
        // then. After a change the format is not looked up again.
        if (!host.EditProjectInformation()) return false;
        break;
      default:
        return false;
    }
  }
  // The command is chosen only now because the answer to the question may have switched the view.
  const int32_t command = confirmation ? kCommandConfirmationView : kCommandSectionView;
  if (host.ActivateChildFrame(command)) return true;
  // CreatePageProfile receives just the page type, 2 for confirmation or 1 for normal, so the page
  // has to be set first. A view that was merely activated keeps its page.
  host.SetPage(confirmation, page);
  if (!host.CreatePageProfile(confirmation ? 2 : 1)) return false;
  return host.CreateViewFrame(command, confirmation);
}

// Page 7 of 5 gives 5, and page 0 gives 1. The result lies in 1..count only when the count is at
// least 1.
int32_t InitialProfilePage(int32_t currentPage, int32_t pageCount) {
  if (currentPage < 1) return 1;
  return currentPage > pageCount ? pageCount : currentPage;
}

bool WriteActivePlotter(const std::wstring& plotterFile, int32_t maker, int32_t model, std::wstring& error) {
  // Cleared so that a value left by an earlier call is not reported as the reason for this
  // failure.
  errno = 0;
  if (platform::ini::WritePrivateProfileString(L"Control", L"ActivePlotter", FormatW(L"%d,%d", maker, model),
                                               plotterFile)) {
    return true;
  }
  // A failure that leaves errno at 0 is reported as EACCES; otherwise the error box would show the
  // text for "no error".
  const int code = errno != 0 ? errno : EACCES;
  const std::string text = std::strerror(code);
  error.assign(text.begin(), text.end());
  return false;
}

bool BackupSettingFile(const std::wstring& path, std::wstring& error) {
  // Only the last extension is replaced: "a.b.ini" gives "a.b.bak", and a name without one gains
  // ".bak". Files in one folder that differ only in extension therefore share one backup.
  fs::path backup = PathFromText(path);
  backup.replace_extension(".bak");
  // A new regular file at the backup's name, never written through a link standing there.
  return CopyFileReplacing(PathFromText(path), backup, error);
}

bool RunPlotSettings(IPlotSettingsDialog& dialog, const std::wstring& systemSettingFile) {
  if (!dialog.ReadPlotterMakers(systemSettingFile)) return false;
  int32_t maker = 1, model = 1;
  if (!dialog.Show(maker, model)) return false;
  std::wstring error;
  // The plotter file is asked for only after OK. A cancelled dialog has returned before this and
  // writes nothing.
  if (WriteActivePlotter(dialog.PlotterFile(), maker, model, error)) return true;
  ShowMessage(error, LoadShellString(IDS_ERROR_CAPTION), MB_OK | MB_ICONERROR);
  return false;
}

bool RunAutoStringMacros(IMacroSettingsDialog& dialog, const std::wstring& settingFile) {
  if (!dialog.Show(settingFile)) return false;
  std::wstring error;
  if (!BackupSettingFile(settingFile, error)) {
    ShowMessage(error, LoadShellString(IDS_ERROR_CAPTION), MB_OK | MB_ICONERROR);
    return false;
  }
  // A failed write is told only by the result, with no message box here. The ".bak" then still
  // holds the content from before the write.
  return dialog.WriteSettings(settingFile);
}

bool CanImportConversionFile(const IDocumentPort& port, const IProjectTreeSelection* tree, bool masterMode) {
  // The tests stop at the first that fails, so the tree is consulted only in master mode and with
  // webs in the project.
  return masterMode && ProjectHasWebs(port) && IsWebSelected(port, tree) && !IsWebWithSpansSelected(port, tree);
}

std::vector<std::wstring> SiblingProgramArgv(const std::wstring& programFolder, int32_t command,
                                             const std::wstring& drawFormFile) {
  // Every command other than 33357 and 33358 falls through to dwshaft, so callers must pass only
  // the three sibling commands.
  const wchar_t* program = command == 33357 ? L"dwlayouter" : command == 33358 ? L"dwconduit" : L"dwshaft";
  std::wstring argument;
  std::error_code ec;
  // Only the format editor opens a file: the current format when it exists.
  if (command == 33357 && !drawFormFile.empty() && fs::exists(PathFromText(drawFormFile), ec)) argument = drawFormFile;
  // The vector has two elements even without a file: 33357 with a missing format gives the
  // dwlayouter path and an empty string.
  return {TextFromPath(PathFromText(programFolder) / program), argument};
}

}  // namespace dw::shell
