#pragma once
// CHxDoc: the open project of the main program, without the toolkit. It owns the object store
// from new project or open until it is destroyed, decides which files may open, saves the store
// without ever damaging the file it replaces, and runs the auto-save. The window layer wraps it
// in the framework's document and implements the ports of doc_ports.h; person-facing questions
// and boxes go through dw::IUserInterface.
//
// Opening: a file whose header says data version 17 or above is refused before the records are
// read. In full mode a file meant for the slave program (intention 51) is refused and every
// other file gets fresh ids; in slave mode only intention 51 opens, as it is. An open leaves the
// document unmodified, renumbering and all.
//
// Saving: the data version follows the extension (".hxx", any case: 16, UTF-16; any other: 13,
// code page 932). The new file is written beside the old one, flushed and renamed over it, so any
// failure leaves the old file as it was; the ".bak" is an atomic copy of the old file taken just
// before that rename. A version-13 save that would lose a character code page 932 lacks is
// refused and names the first such character.
#include <chrono>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "app/document/auto_save.h"
#include "app/document/doc_ports.h"
#include "keeper/store/store_types.h"

class CObjectManager;

namespace dw::doc {

// The frame/view ids of the template that OnNewDocument dispatches on.
enum : int32_t { kProjectFrameFull = 101, kProjectFrameSlave = 113, kWebFrame = 32794 };
// Intentions of a file's header: a project saved by the full program, a drawing-format export,
// a project of the slave program.
enum : int32_t { kIntentionProject = 11, kIntentionDrawFormat = 17, kIntentionSlave = 51 };
// The highest data version this program reads, and the two it writes.
enum : int32_t { kHighestDataVersion = 16, kUnicodeDataVersion = 16, kCodePageDataVersion = 13 };

enum class DocEvent { AfterOpen, AfterSave, Other };

class CHxDoc {
 public:
  // settings and window outlive the document; window may be null (no main window).
  CHxDoc(IDocSettings& settings, IDocWindow* window, Clock clock = {});
  virtual ~CHxDoc();
  CHxDoc(const CHxDoc&) = delete;
  CHxDoc& operator=(const CHxDoc&) = delete;

  // ---- lifecycle ----
  void DeleteContents();
  // Dispatches on the template's frame/view id: new project (101, 113) or new web (32794).
  bool OnNewDocument(int32_t frameViewId);
  bool OnOpenDocument(const std::wstring& path);
  bool OnSaveDocument(const std::wstring& path);
  // Stops the auto-save (waiting at most the close bound), deletes the auto-save file and
  // clears its setting. The window closes its frames afterwards.
  void OnCloseDocument();
  void OnDocumentEvent(DocEvent event);
  // Asks to save a modified document: false when the person cancels.
  bool SaveModified();
  bool SaveAndClose();

  // ---- saving ----
  bool SaveProjectFile(const std::wstring& path, bool backup);
  // The drawing format of the project as a drawing-format file (".hxdx": version 16, else 13),
  // its records numbered from 1; the store is not changed. False when there is no drawing format
  // or a write fails; the file at the path is replaced only by a complete export.
  bool ExportDrawFormat(const std::wstring& path);
  // The instant in local time by a wcsftime pattern; empty when the conversion yields nothing.
  static std::wstring FormatLocalTime(std::time_t time, const wchar_t* pattern);
  // The data version a save to this path writes: 16 for ".hxx" (any case), else 13.
  static int32_t DataVersionForPath(const std::wstring& path);

  // ---- auto-save ----
  // Starts one run with the file (timer 2's tick, which has stopped the timer): the store is
  // copied here, the worker writes the copies.
  void AutoSave(const std::wstring& file);
  // The end-of-run event, on the user-interface thread: the notice or the error line, state 0,
  // the timer restarted.
  void OnAutoSaveOver(const CAutoSaveResult& result);
  // The handshake word: 0 idle, 1 writing, -1 asked to stop.
  int32_t GetAutoSaveState() const;
  // Claims the auto-save file for a project path in the private folder; empty (and a line in
  // the message pane) when the folder can't be used.
  std::wstring GetAutoSaveFileName(const std::wstring& projectPath, bool unnamed);
  // How long a close waits for a running auto-save before it reports it hung.
  void SetCloseBound(std::chrono::milliseconds bound) { m_closeBound = bound; }

  // ---- after an open ----
  // One message-pane line about deleted duplicates: "Duplicate <label>(a, b)." then
  // "Duplicate records deleted."
  void ReportDuplicates(uint32_t labelId, const StringArray& names);
  bool UpgradeDrawFormat();

  // ---- state ----
  CObjectManager* GetObjectManager() const noexcept { return m_pObjectManager.get(); }
  bool IsModified() const noexcept { return m_bModified; }
  void SetModifiedFlag(bool modified = true) noexcept { m_bModified = modified; }
  int32_t GetCurWebId() const noexcept { return m_curWebId; }
  void SetCurWebId(int32_t id) noexcept { m_curWebId = id; }
  int32_t GetCurRouteId() const noexcept { return m_curRouteId; }
  int32_t GetProjectId() const noexcept { return m_projectId; }
  int32_t GetLayoutState() const noexcept { return m_layoutState; }

 protected:
  // Steps that other parts of the document provide; these stand-ins do nothing visible.
  virtual bool CreateNewProject() { return false; }
  virtual bool CreateNewWeb() { return false; }
  virtual void InitAfterOpen() {}
  // The number of rows of the output layout loaded for the open project.
  virtual int32_t LoadProfileLayout() { return 0; }

 private:
  void Fail(const std::wstring& text);  // error box, frame title reset
  void StampProfile(int32_t dataVersion, int32_t intention);
  void WriteActiveWeb();
  void Line(const std::wstring& text, bool beep);
  void EndAutoSaveRun();

  IDocSettings& m_settings;
  IDocWindow* m_pWindow;
  Clock m_clock;
  bool m_bModified = false;
  std::chrono::milliseconds m_closeBound{10000};

  std::unique_ptr<CObjectManager> m_pObjectManager;
  int32_t m_curRouteId = 0;
  int32_t m_curWebId = 0;
  int32_t m_projectId = 0;
  int32_t m_layoutState = 1;
  int32_t m_outputPageNo = 1;
  int32_t m_checkPageNo = 1;
  std::wstring m_strAutoSaveFile;
  std::shared_ptr<CAutoSaveRun> m_pAutoSaveRun;  // the latest run; shared with its worker
  int32_t m_clipRouteId = 0;
};

}  // namespace dw::doc
