#pragma once
// The application object the catalogue editors (the pipe-section and the manhole editor) share:
// the start-up in its order (the main program beside the editor, the installation folders, the
// defaults file, the window placement, the clipboard formats, the recent files, the command
// line's catalogue or a new one), the settings and recent files written at exit after a
// complete start only, Help and About, and the end of a desktop session (SIGTERM). Nothing is
// registered with the desktop at start-up: the desktop entry and the file type come with the
// package.
//
// An editor derives from it, hands in its names, and fills in what only it knows: its string
// module, its start-up texts, the defaults-file reader, the clipboard registration (both below
// this library), and its document and frame.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/app/module.h"
#include "widgets/app/catalogue_startup.h"
#include "widgets/app/xr_app.h"

class wxFrame;
class wxTimer;

// The names an editor gives its application object.
struct CatalogueEditorNames {
  const wchar_t* company;
  const wchar_t* product;
  int32_t recentFiles;           // entries of "Recent File List"
  const char* clipFormats[5];    // string, integer, double, combo, check box
  const char* helpFile;          // beside the program
};

class CCatalogueEditorApp : public CXRApp {
 public:
  ~CCatalogueEditorApp() override;

  bool OnInit() override;
  int OnExit() override;

  unsigned GetStringClipFormat() const { return m_formats[0]; }
  unsigned GetIntegerClipFormat() const { return m_formats[1]; }
  unsigned GetDoubleClipFormat() const { return m_formats[2]; }
  unsigned GetComboClipFormat() const { return m_formats[3]; }
  unsigned GetCheckBoxClipFormat() const { return m_formats[4]; }

 protected:
  explicit CCatalogueEditorApp(const CatalogueEditorNames& names);

  void InitModuleName() override;
  bool InitAppManagers() override { return true; }
  bool CreateMainFrame() override { return true; }

  // The editor's string module, made the instance's before any text is loaded.
  virtual dw::ModuleHandle EditorModule() const = 0;
  virtual dw::CatalogueStartupTexts EditorStartupTexts() const = 0;
  // Reads the defaults file; false with the message to show otherwise.
  virtual bool ReadDefaultFile(const std::wstring& file, std::wstring& message) = 0;
  virtual unsigned RegisterClipFormat(const char* name) = 0;
  // Makes the document and its frame (not shown yet); appName is the version block's product
  // name, or the product when it has none.
  virtual wxFrame* CreateEditorFrame(const std::wstring& appName) = 0;
  virtual bool OpenStartFile(const std::wstring& fullPath) = 0;
  virtual bool NewStartDocument() = 0;
  // Frees the document at exit, after the settings are written.
  virtual void DestroyDocument() = 0;

  dw::CCatalogueStartup& Startup() { return *m_startup; }
  std::vector<std::wstring>& RecentFiles() { return m_recent; }
  void ShowAbout();

 private:
  const CatalogueEditorNames m_names;
  std::wstring m_exePath;
  std::unique_ptr<dw::CCatalogueStartup> m_startup;
  std::vector<std::wstring> m_recent;
  unsigned m_formats[5] = {};
  bool m_started = false;
  std::unique_ptr<wxTimer> m_terminateWatch;
};
