#pragma once
// CDocFiles: the project's files over the store — new project and new web, which files may
// open and how (the open gate, other programs' locks, the completion of older files), the save
// that never damages the file it replaces, the auto-save and the recovery of its copy, the
// drawing-format export and the web export and import. The document holds one
// (CHxDoc::Files()).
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
#include "app/document/doc_area.h"
#include "app/document/exchange_ports.h"
#include "app/document/hx_doc.h"
#include "keeper/files/atomic_file.h"
#include "keeper/files/project_lock.h"

namespace dw::doc {

class CDocFiles : public CDocArea {
 public:
  explicit CDocFiles(CHxDoc& doc)
      : CDocArea(doc), m_closeBound(doc.m_closeBound), m_pAutoSaveRun(doc.m_pAutoSaveRun) {}

  // ---- lifecycle ----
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
  // The name the save question gives the project: its project name, else its file's name,
  // else "Untitled".
  std::wstring NameForQuestion() const;

  // ---- recovery ----
  // The project was opened from the copy that the start's recovery moved out of the auto-save
  // folder. It becomes the project of ownPath again (empty: a project never saved, whose Save
  // asks where), modified; the copy is removed once the project has been saved elsewhere.
  void AdoptRecoveredCopy(const std::wstring& copy, const std::wstring& ownPath);
  const std::wstring& RecoveredCopy() const noexcept { return m_recoveredCopy; }
  // Writes the auto-save copy now, on this thread, and keeps it and its setting for the next
  // start's recovery (an end of the program with no one to answer the save question). False
  // when nothing could be written.
  bool KeepAutoSaveCopy();

  // ---- sharing a project with other programs ----
  // How a project is opened: as this program's own, its lock held, or, where the lock can't be
  // had, read-only, as a copy or not at all.
  enum class OpenAs { Own, ReadOnly, Copy, NotAtAll };
  // Takes the lock beside the project at path into `lock`: Own once it is held. Where it can't
  // be had the person is told why (who holds it; a holder of another machine, from whom the
  // person may take the lock over; a lock that can't be read, and why; a stale lock the folder
  // keeps, and why; what other than a lock file stands at its name; a folder that takes no
  // file) and chooses read-only (the default), a copy or not to open it. What is no regular
  // file at the name takes no lock and asks nothing: the read names it.
  static OpenAs AskHowToOpen(const std::wstring& path, CProjectLock& lock, const std::wstring& product);
  // After a save under a new name: the lock of that file taken into `lock` unless another program
  // holds it; something other than a lock file at the lock's name is told in the message pane.
  void TakeLockAfterSave(CProjectLock& lock, const std::wstring& path, const std::wstring& product);
  // Whether the lock taken for `path` is still this program's: taken back when another program
  // took it over and let it go, else the pane says that none is held here (and by whom it is).
  // `everyTime` false (a look between saves): that none is held is said only when the lock was
  // lost since the last look.
  void CheckLock(CProjectLock& lock, const std::wstring& path, bool everyTime = true);
  // Read-only: a save over the project's own file is refused (Save As to another file goes). A
  // project made read-only because this account may not write its file says why in the pane.
  void SetReadOnly(bool readOnly);
  bool IsReadOnly() const noexcept { return m_readOnly; }

  // ---- saving ----
  // A save over the file the project was read from (or last saved to) that someone else has
  // changed since asks first, as does a save over a file another program holds open; No keeps
  // the file and the project as they are.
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

  // ---- new project and new web (hx_doc_new.cpp) ----
  void SetNewDocumentPort(INewDocumentPort* port) noexcept { m_pNewDocument = port; }
  // The project name cut before the first blank, "#", "%", ";", "/" or backslash, + ".hxf".
  static std::wstring ProposedFileName(const std::wstring& projectName);
  // A fresh store from the chosen catalogues and the project defaults, with the project record.
  bool CreateNewProject();
  // The New Web dialog, then the web with its default records; false for Cancel.
  bool CreateNewWeb();
  // The web record with "order" = webs + 1, its subsection and span-division rows from the
  // defaults (the built-in tables when those yield none) and "divspanmaxleng" "200.0".
  CWeb* CreateWebWithDefaults(const CHxWeb& web);

  // ---- after an open (hx_doc_after_open.cpp) ----
  // Completes what older files lack: digit-setting records, route connections, covers of files
  // before release 16, coefficient-set comments and the drawing-band attributes.
  void InitAfterOpen();
  void InitDrawBeltDefaults();

  // ---- web export and import (hx_doc_exchange.cpp) ----
  void SetWebExchange(IWebExchange* exchange) noexcept { m_pWebExchange = exchange; }
  bool ExportWeb();
  bool ImportWeb();

 private:
  void StampProfile(int32_t dataVersion, int32_t intention);
  void WriteActiveWeb();
  void EndAutoSaveRun();

  // The document's own: its end stops a run still writing.
  std::chrono::milliseconds& m_closeBound;
  std::shared_ptr<CAutoSaveRun>& m_pAutoSaveRun;  // the latest run; shared with its worker
  std::wstring m_strAutoSaveFile;
  std::wstring m_recoveredCopy;
  bool m_readOnly = false;
  // The file the project was read from or last saved to, and its stamp then.
  std::filesystem::path m_stampedFile;
  FileStamp m_stamp;
  // The file the project was read from (or last saved to): its save goes to that very file.
  OpenedFile m_opened;
  INewDocumentPort* m_pNewDocument = nullptr;
  IWebExchange* m_pWebExchange = nullptr;
};

}  // namespace dw::doc
