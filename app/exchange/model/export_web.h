#pragma once
// Export Data: one web of the open project, optionally with the pipe-section and manhole
// catalogues, written to a file of its own that the import reads back.
//
// The worker lists the webs' names, lets the selection dialog pick one and the two options,
// asks for the file name, and lets the store's export writers fill the file. A name ending in
// ".hxx" (any case) is written as UTF-16 with data version 16, every other name as code page 932
// with data version 13 (the default extension "hxw" included).
//
// The file is written beside the target and renamed over it only when every writer succeeded:
// a failure or a cancel leaves no new file, and a file the export would have replaced keeps its
// bytes. Nothing in the store changes.
#include <cstdint>
#include <string>
#include <vector>

class CObjectManager;
namespace dw {
class CEncodedWriter;
}

namespace dw::exchange {

// The export's windows: the web selection (882) and the save dialog.
class IExportWebDialogs {
 public:
  virtual ~IExportWebDialogs() = default;
  // The names in store order; on OK the chosen name and the two flags. False for Cancel.
  virtual bool SelectWeb(const std::vector<std::wstring>& names, std::wstring& chosen, int32_t& sections,
                         int32_t& manholes) = 0;
  // The save dialog with its default extension (no dot), filter in the "a|b||" form and the
  // overwrite prompt; the chosen path, or empty for Cancel.
  virtual std::wstring AskSavePath(const std::wstring& defaultExtension, const std::wstring& filter) = 0;
};

// The name chosen in a save dialog completed with the dialog's default extension (no dot): a name
// typed without an extension gets it. The dialog asked about replacing the name as typed only, so
// when the completed name is a file that exists the person is asked here; empty when they keep
// the file.
std::wstring CompleteSavePath(const std::wstring& chosen, const std::wstring& defaultExtension);

class CExportWebManipulate {
 public:
  enum Outcome { kNotStarted, kWritten, kCannotOpen, kFailed, kSectionsFailed, kManholesFailed, kCancelled };

  CExportWebManipulate(CObjectManager* store, IExportWebDialogs& dialogs) : m_pObjectManager(store), m_dialogs(dialogs) {}
  virtual ~CExportWebManipulate() = default;
  CExportWebManipulate(const CExportWebManipulate&) = delete;
  CExportWebManipulate& operator=(const CExportWebManipulate&) = delete;

  // The whole command; its messages go to the user interface.
  void Export();

  // How the last Export ended, and the file and version it wrote (or would have written).
  Outcome LastOutcome() const { return m_outcome; }
  const std::wstring& GetPath() const { return m_strPath; }
  int32_t GetDataVersion() const { return m_nDataVersion; }

  // The data version a path is written with.
  static int32_t DataVersionOf(const std::wstring& path);

  int32_t m_lWebId = 0;
  int32_t m_bOutputSection = 0;
  int32_t m_bOutputManHole = 0;
  std::wstring m_strWebName;
  std::vector<std::wstring> m_arrWebName;

 protected:
  // The writers of the file, one per step; results as the store's (0 done, 1 cancelled, -1
  // failed; true for written). Virtual so that a test can make one fail.
  virtual bool WriteStart(CEncodedWriter& file, int32_t version);
  virtual int32_t WriteWeb(CEncodedWriter& file, int32_t version);
  virtual int32_t WriteSections(CEncodedWriter& file, int32_t version);
  virtual int32_t WriteManholes(CEncodedWriter& file, int32_t version);
  virtual bool WriteEnd(CEncodedWriter& file, int32_t version);

 private:
  Outcome WriteFile();
  Outcome RunWriters(CEncodedWriter& file);
  void Report(Outcome outcome) const;

  CObjectManager* m_pObjectManager;
  IExportWebDialogs& m_dialogs;
  Outcome m_outcome = kNotStarted;
  std::wstring m_strPath;
  int32_t m_nDataVersion = 13;
};

}  // namespace dw::exchange
