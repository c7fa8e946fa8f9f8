#pragma once
// The decisions of the program's application commands that are more than a dialog call, over
// small ports that the program's windows and the project document implement and tests script:
// the drawing formats after the project information changed, where print setup's choices go,
// opening a longitudinal-section view, the page choice's first page, the plotter choice, the
// macro file's backup, the conversion import's enable rule and the sibling programs' argument
// vectors.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/shell/model/document_port.h"
#include "entities/network/hx_project.h"
#include "entities/network/hx_web.h"

namespace dw::shell {

// ---- project information: drawing formats

// The project's four drawing-format files in the order they are compared.
struct DrawingFormatSlot {
  const wchar_t* attribute;
  int32_t disposalType;
  uint32_t message;
};
inline constexpr std::array<DrawingFormatSlot, 4> kDrawingFormatSlots = {{
    {L"drawformc", 3, 0x53B}, {L"drawformr", 2, 0x53A}, {L"drawforms", 0, 0x539}, {L"drawformv", 1, 0x53C}}};

class IDrawingFormatTarget {
 public:
  virtual ~IDrawingFormatTarget() = default;
  virtual void CloseSectionViews() = 0;
  virtual void ClearPageDrawingFormat() = 0;
  virtual void SendToSectionViews(uint32_t message, const std::wstring& oldPath, const std::wstring& newPath) = 0;
  virtual void ReloadPageDrawingFormat(int32_t webId) = 0;
};

// Compares the four files before and after (in the slots' order): an emptied one closes the
// section views and clears the page's format; another file sends its message with both paths
// and, for the layout web's disposal type, reloads the page's format; the same file (by
// identity) does nothing. layoutWebId 0 and disposal type -1: no layout web.
void ApplyDrawingFormatChanges(const std::array<std::wstring, 4>& before, const std::array<std::wstring, 4>& after,
                               int32_t layoutWebId, int32_t layoutDisposalType, IDrawingFormatTarget& target);

// Edit project information (32789) as the command sees the document and the dialog.
class IProjectInfoPort {
 public:
  virtual ~IProjectInfoPort() = default;
  // The project record's values; false without a document or project record.
  virtual bool ReadProject(CHxProject& project) = 0;
  // The project-information dialog on a copy (it hands the project defaults back itself).
  virtual bool ShowDialog(CHxProject& project) = 0;
  virtual void WriteProject(const CHxProject& project) = 0;
  // The project's new name, with its notification.
  virtual void RenameProject(const std::wstring& name) = 0;
  // The first web of the section page's layout; false when the page has no layout.
  virtual bool LayoutWeb(int32_t& webId, int32_t& disposalType) = 0;
  virtual IDrawingFormatTarget& Formats() = 0;
  virtual void MarkModified() = 0;
};
// The four drawing-format files of a project in the order of kDrawingFormatSlots.
std::array<std::wstring, 4> DrawingFormatFiles(const CHxProject& project);
// True when the project changed: an unchanged project leaves the document as it was.
bool EditProjectInformation(IProjectInfoPort& port);

// Edit web information (32790) as the command sees the document and the dialog.
class IWebInfoPort {
 public:
  virtual ~IWebInfoPort() = default;
  // The current web's record; false without one.
  virtual bool ReadWeb(CHxWeb& web) = 0;
  // The web-information dialog on a copy.
  virtual bool ShowDialog(CHxWeb& web) = 0;
  virtual void WriteWeb(const CHxWeb& web) = 0;
  // The web's new name, with its notifications and the refresh of its windows.
  virtual void RenameWeb(const std::wstring& name) = 0;
  virtual void MarkModified() = 0;
};
// On OK a changed web is written (and renamed when its name changed); the document is marked
// modified after every OK. True when the web changed.
bool EditWebInformation(IWebInfoPort& port);

// ---- print setup

class IPrintMethodTarget {
 public:
  virtual ~IPrintMethodTarget() = default;
  virtual void SetPrintMethod(bool byScaling, int32_t scale) = 0;
};
class IPrintSetupFrames {
 public:
  virtual ~IPrintSetupFrames() = default;
  // The section view of an open child frame of the command (32826, 32845), or the web view of
  // 32794; null when there is none.
  virtual IPrintMethodTarget* SectionViewOf(int32_t command) = 0;
  virtual IPrintMethodTarget* WebView() = 0;
};
// The normal section view, else the confirmation view, else the web view take the choice.
// False when none is open.
bool PassPrintMethod(IPrintSetupFrames& frames, bool byScaling, int32_t scale);

// ---- longitudinal-section views

inline constexpr int32_t kCommandSectionView = 32826;
inline constexpr int32_t kCommandConfirmationView = 32845;
class ISectionViewHost {
 public:
  virtual ~ISectionViewHost() = default;
  virtual bool HasDocument() const = 0;
  // The child frame of the command exists: activate it and answer true.
  virtual bool ActivateChildFrame(int32_t command) = 0;
  // The usable drawing-format file of the page's layout (UsableDrawFormFile); empty for none.
  virtual std::wstring LayoutDrawFormName(int32_t page) = 0;
  // Edit project information; true when the project changed.
  virtual bool EditProjectInformation() = 0;
  virtual void SetPage(bool confirmation, int32_t page) = 0;
  virtual bool CreatePageProfile(int32_t pageType) = 0;
  virtual bool CreateViewFrame(int32_t command, bool confirmation) = 0;
};
enum : int32_t { kMissingFormatConfirm = 4055, kMissingFormatSettings = 4056 };
// Opens the normal or confirmation view at a page; an open one is only activated. A normal view
// without a usable format asks first (task dialog 4022): 4055 opens the confirmation view
// instead, 4056 edits the project information and goes on when it changed.
bool OpenSectionView(ISectionViewHost& host, bool confirmation, int32_t page);
// A format name that is usable: a bare name lies in the format folder; the file must exist and
// be no folder. The full path, or nothing.
std::optional<std::wstring> UsableDrawFormFile(const std::wstring& name, const std::wstring& formatFolder);

// The page choice's first value: the current page within 1..count (1 when not above 0).
int32_t InitialProfilePage(int32_t currentPage, int32_t pageCount);

// ---- plot settings, macros

// Writes "ActivePlotter" = "<maker>,<model>" into section "Control" of the plotter file. False
// with the system's error text when the file can't be written.
bool WriteActivePlotter(const std::wstring& plotterFile, int32_t maker, int32_t model, std::wstring& error);
// The macro file is copied, replacing, to the same folder and name with ".bak" before it is
// written. False when the copy failed (the file is then not written).
bool BackupSettingFile(const std::wstring& path, std::wstring& error);

// The plot-settings dialog (805) as the command sees it.
class IPlotSettingsDialog {
 public:
  virtual ~IPlotSettingsDialog() = default;
  // Reads the plotter makers of the system setting file; false: the dialog is not shown.
  virtual bool ReadPlotterMakers(const std::wstring& systemSettingFile) = 0;
  // Shows the dialog with the maker and model given; OK gives true with the chosen ones.
  virtual bool Show(int32_t& maker, int32_t& model) = 0;
  // The plotter definition file the dialog names.
  virtual std::wstring PlotterFile() const = 0;
};
// Plot settings (32859): the makers first, then the dialog from maker 1, model 1; OK writes
// "ActivePlotter". A failed write shows the system's text in an error box. True when written.
bool RunPlotSettings(IPlotSettingsDialog& dialog, const std::wstring& systemSettingFile);

// The auto string macro dialog as the command sees it.
class IMacroSettingsDialog {
 public:
  virtual ~IMacroSettingsDialog() = default;
  // Reads its settings from the file and shows them; OK gives true.
  virtual bool Show(const std::wstring& settingFile) = 0;
  virtual bool WriteSettings(const std::wstring& settingFile) = 0;
};
// Auto string macros (32992): on OK the file is copied to its ".bak" first, then written. A
// failed copy shows its reason and writes nothing, so the file is never replaced without its
// copy. True when written.
bool RunAutoStringMacros(IMacroSettingsDialog& dialog, const std::wstring& settingFile);

// ---- enable rules and sibling programs

// 32781: webs, master mode, a web selected in the tree, and that web without routes yet.
bool CanImportConversionFile(const IDocumentPort& port, const IProjectTreeSelection* tree, bool masterMode);
// 33357 to 33359: the sibling program in the program folder with its one argument.
std::vector<std::wstring> SiblingProgramArgv(const std::wstring& programFolder, int32_t command,
                                             const std::wstring& drawFormFile);

}  // namespace dw::shell
