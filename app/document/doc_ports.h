#pragma once
// What the project document needs from the program around it, as small ports: the application's
// settings, the main window (its message pane, its auto-save timer and the end-of-run event),
// and the clock. The window layer implements them; tests implement them as recorders.
#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

class CHxManhole;
class CHxObject;
class CHxPipeData;
class CHxProject;
class CHxWeb;
class CPipeObject;

namespace dw::doc {

// The application's settings that the document reads and writes ("Settings" section).
class IDocSettings {
 public:
  virtual ~IDocSettings() = default;
  virtual bool IsSlaveMode() const = 0;
  virtual bool IsAutoSave() const = 0;
  virtual bool IsDisplayAutoSaveMsg() const = 0;
  virtual bool IsCreateBackup() const = 0;
  virtual std::wstring GetCurrentProject() const = 0;
  virtual void SetCurrentProject(const std::wstring& path) = 0;
  // "Auto Save Filename": stored at once, so that a crash leaves it for the recovery.
  virtual std::wstring GetAutoSaveFileName() const = 0;
  virtual void SetAutoSaveFileName(const std::wstring& path) = 0;
  // Stamped into every saved file's header.
  virtual std::wstring GetProductName() const { return L"DrainWright"; }
  virtual std::wstring GetProductVersion() const { return L"19.0.0"; }
  virtual std::wstring GetRegistryKey() const { return {}; }
  // The support file "System setting File" (pen defaults of old drawing formats).
  virtual std::wstring GetSystemSettingFile() const { return {}; }
  // A support path by its setting name ("Vector index File", "Longitudinal format Folder", ...),
  // as the application's settings hold it: the page builds read their format and support folders
  // here, whichever command or view asks for the page.
  virtual std::wstring GetSupportPath(const std::wstring& /*name*/) const { return {}; }
  // "Grid Settings", "Cell Move Mode": 1 moves the cell cursor down after an edit, 0 right.
  virtual int32_t GetCellMoveMode() const { return 0; }
};

// How an auto-save run ended, carried to the user-interface thread by the end-of-run event.
struct CAutoSaveResult {
  std::wstring file;   // the auto-save file of the run
  bool written = false;
  bool stopped = false;  // the run was asked to stop before it committed
  std::wstring error;    // why nothing was written; empty when written or stopped
};

// The main window as the document talks to it. Every call but PostAutoSaveOver comes from the
// user-interface thread.
class IDocWindow {
 public:
  virtual ~IDocWindow() = default;
  // One line for the message pane; beep: the information beep first.
  virtual void AppendMessageLine(const std::wstring& text, bool beep) = 0;
  virtual void ClearMessagePane() = 0;
  // Called on the worker thread: the window queues the event and hands it back to the document
  // (CHxDoc::OnAutoSaveOver) on the user-interface thread. Must not block.
  virtual void PostAutoSaveOver(const CAutoSaveResult& result) = 0;
  virtual void StartAutoSaveTimer() = 0;
  virtual void StopAutoSaveTimer() = 0;
  virtual void RebuildProjectTree() = 0;
  virtual void ResetFrameTitle() = 0;
};

// ---- change notices ----
// Object kinds of the object-change code (bits 0-15).
inline constexpr uint32_t kHintWeb = 0x1, kHintRoute = 0x2, kHintSpan = 0x4, kHintNode = 0x8,
                          kHintAreaInq = 0x10, kHintFixInq = 0x20, kHintMountInq = 0x40, kHintOutq = 0x80,
                          kHintInters = 0x100, kHintGlChange = 0x200, kHintLateral = 0x400, kHintAreaSet = 0x800,
                          kHintRatioSet = 0x1000, kHintIntPos = 0x2000, kHintProject = 0x4000, kHintAreaOutq = 0x8000;
// Operations (bits 16-23).
inline constexpr uint32_t kHintChanged = 0x10000, kHintAdded = 0x20000, kHintDeleting = 0x40000,
                          kHintRemovedById = 0x80000, kHintSelected = 0x100000, kHintReconnected = 0x200000,
                          kHintFlowOrder = 0x400000, kHintMarked = 0x800000;
// Sub-kinds (bits 24-31): what kind of change it was.
inline constexpr uint32_t kSubRoutenum = 0x04, kSubRenumbered = 0x05, kSubSection = 0x07, kSubInsertedAfter = 0x08,
                          kSubDistance = 0x09, kSubCover = 0x0A, kSubLength = 0x0B, kSubMovedSpan = 0x0C,
                          kSubDivideConnect = 0xFF;

// The object-change code as the views read it. `ignore` is set for a code that names neither a
// kind nor an operation: nothing for a receiver to act on.
struct CObjectHint {
  uint32_t kind = 0;
  uint32_t operation = 0;
  uint32_t subKind = 0;
  bool ignore = false;

  static CObjectHint FromCode(uint32_t code) {
    CObjectHint hint;
    hint.kind = code & 0xFFFFu;
    hint.operation = code & 0xFF0000u;
    hint.subKind = code >> 24;
    hint.ignore = hint.kind == 0 && hint.operation == 0;
    return hint;
  }
  uint32_t Code() const { return kind | operation | (subKind << 24); }
  bool operator==(const CObjectHint&) const = default;
  // Whether the change alters what a drawing of the design shows: an object added, changed,
  // deleted, reconnected or given another flow order. A selection or a waiting mark alters
  // nothing drawn.
  bool ChangesTheDesign() const {
    constexpr uint32_t drawn = kHintChanged | kHintAdded | kHintDeleting | kHintRemovedById | kHintReconnected |
                               kHintFlowOrder;
    return !ignore && kind != 0 && (operation & drawn) != 0;
  }
};

// One window message to a frame: wParam is a number, a text or a record, as the message says.
struct CFrameMessage {
  uint32_t message = 0;
  int64_t wParam = 0;
  std::wstring text;
  const CPipeObject* record = nullptr;
  int32_t lParam = 0;
  bool operator==(const CFrameMessage&) const = default;
};

// The document's views and the main frame (channels 1 and 2 of every network notice).
class IDocViews {
 public:
  virtual ~IDocViews() = default;
  // Every view of the document but the sender gets the hint with the object's wrapper.
  virtual void UpdateAllViews(const void* sender, const CObjectHint& hint, const CHxObject* object) = 0;
  // The main frame and its panes (the shell's NotifyObjectChange).
  virtual void NotifyObjectChange(const void* sender, uint32_t flags, const CPipeObject* record, int32_t extra) = 0;
  // A private message to the main frame; its result.
  virtual int64_t SendToMainFrame(const CFrameMessage& message) = 0;
  // A private message to every view of the document but the sender.
  virtual void SendToViews(const void* sender, const CFrameMessage& message) {
    (void)sender;
    (void)message;
  }
  // The cell editor's cursor direction of every grid view whose frame is visible (1 right, 3 down).
  virtual void SetGridCursorDirection(int32_t direction) { (void)direction; }
  // Closes the span, manhole and area views of the web (their frames are destroyed).
  virtual void CloseWebDataViews(int32_t webId) { (void)webId; }
  // Closes every view of the document with its frame: the project they show is about to be
  // replaced, and no view may outlive the records it points into.
  virtual void CloseAllViews() {}
};

// One view of the document as the frame notices see it.
struct CViewFrame {
  int32_t frameId = 0;      // the view's parent frame
  int32_t activeWebId = 0;  // the web of the frame's active data view; 0 when it shows none
  bool dataView = false;    // the view is a data view (it carries a web)
  bool webView = false;     // the view is the web view of a web frame
  bool visible = false;     // the frame's window is visible
};

// The child frames that show webs (channel 3).
class IWebFrames {
 public:
  virtual ~IWebFrames() = default;
  // Every view of the document, in the framework's order.
  virtual std::vector<CViewFrame> ListViews() const = 0;
  // Sends synchronously; the frame's result.
  virtual int64_t SendToFrame(int32_t frameId, const CFrameMessage& message) = 0;
};

// What new project and new web take from the program around the document: the New Project
// dialog's choices as the document template hands them over, the support file of the project
// defaults, the New Web dialog and the Save As question.
class INewDocumentPort {
 public:
  virtual ~INewDocumentPort() = default;
  // The chosen pipe-section and manhole catalogue files, in the order chosen.
  virtual std::vector<std::wstring> GetKandanmenArray() const = 0;
  virtual std::vector<std::wstring> GetManholeArray() const = 0;
  // The dialog's project settings, handed over once (the template's parameter is cleared); the
  // application's remembered settings when the dialog handed none.
  virtual void TakeProject(CHxProject& project) = 0;
  // The support path "Project default data File".
  virtual std::wstring GetProjectDefaultFile() const = 0;
  // The New Web dialog on the wrapper; false for Cancel.
  virtual bool EditNewWeb(CHxWeb& web) = 0;
  // Save As with the proposed file name; the chosen path, or empty for Cancel.
  virtual std::wstring AskSavePath(const std::wstring& proposed) = 0;
};

// The catalogue dialogs the document runs: the pipe-section selection dialog and the manhole
// database dialog. Both answer kDialogOk or kDialogCancel.
inline constexpr int32_t kDialogOk = 1, kDialogCancel = 2;
struct CPipeTemplates;
class ICatalogueDialogs {
 public:
  virtual ~ICatalogueDialogs() = default;
  // Runs on the catalogue, whose wrappers the dialog edits in place (their states and ids say
  // what the document applies afterwards), with the templates that new entries start from.
  // Sets the chosen code and whether the catalogue was changed.
  virtual int32_t SelectPipeSection(CHxPipeData& catalogue, const CPipeTemplates& templates, std::wstring& code,
                                    bool& changed) = 0;
  // Runs on the manhole rows (the same wrappers; the dialog frees a row it removes and adds new
  // rows with ids -1, -2, ...), new rows starting from the template. Sets the chosen row's code
  // and id (0 when none was current).
  virtual int32_t EditManholes(std::vector<CHxManhole*>& rows, const CHxManhole& templ, std::wstring& code,
                               int32_t& chosenId) = 0;
};

// Seconds since the epoch; read once per save.
using Clock = std::function<std::time_t()>;

}  // namespace dw::doc
