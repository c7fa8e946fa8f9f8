#pragma once
// What the project document needs from the program around it, as small ports: the application's
// settings, the main window (its message pane, its auto-save timer and the end-of-run event),
// and the clock. The window layer implements them; tests implement them as recorders.
#include <cstdint>
#include <ctime>
#include <functional>
#include <string>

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

// Seconds since the epoch; read once per save.
using Clock = std::function<std::time_t()>;

}  // namespace dw::doc
