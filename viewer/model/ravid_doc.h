#pragma once
// The viewer's document: the object store of the open project itself. On open it reads the file,
// migrates old band settings, finds the current web and the current layout group and lists the
// pages of that group, of which only the pages shown (or output) are built, and only the last few
// of them keep their drawing and their page object (see SetKeptDrawings); in
// quick-check mode it lays out the active web's current route with the quick view format
// instead, in the group "CHKPROFILE", and writes nothing. On save it stamps the file header,
// keeps the previous file as ".bak" and writes the store in the encoding its extension asks for.
//
// What the document asks of a person (warnings, the layout dialog) and what it tells the views
// goes through IRavidDocPort, so that it runs in tests without a display.
#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "keeper/files/project_lock.h"
#include "keeper/files/atomic_file.h"
#include "keeper/store/object_manager.h"
#include "platform/device/gdi_types.h"

class CProfileDrawPage;
class CProfilePageRun;

namespace dw::viewer {

class CRavidDoc;

inline constexpr wchar_t kOutputGroupName[] = L"OUTPROFILE";
inline constexpr wchar_t kCheckGroupName[] = L"CHKPROFILE";
inline constexpr int32_t kUnicodeDataVersion = 16;
inline constexpr int32_t kCodePageDataVersion = 13;

// Update hints sent to the views.
inline constexpr int32_t kHintShowPage = 1;
inline constexpr int32_t kHintEmptied = 2;

class IRavidDocPort {
 public:
  virtual ~IRavidDocPort() = default;
  // A message box with the warning icon.
  virtual void ShowWarning(const std::wstring& text) = 0;
  // A message box without icon.
  virtual void ShowMessage(const std::wstring& text) = 0;
  // A Yes/No question with the warning icon, No the default; true on Yes.
  virtual bool AskYesNo(const std::wstring& text);
  // The page layout dialog on the document's store; true when the person confirmed it with OK.
  virtual bool RunLayoutDialog(CRavidDoc& doc) = 0;
  // Hint 1 with the page to show, hint 2 without (the document is being emptied).
  virtual void UpdateAllViews(int32_t hint, CProfileDrawPage* page) = 0;
};

// The port that tells through dw::IUserInterface and has no layout dialog yet: a group without
// rows then stays without pages.
class CRavidDocDefaultPort : public IRavidDocPort {
 public:
  void ShowWarning(const std::wstring& text) override;
  void ShowMessage(const std::wstring& text) override;
  bool RunLayoutDialog(CRavidDoc&) override { return false; }
  void UpdateAllViews(int32_t, CProfileDrawPage*) override {}
};

// What the document reads of the application (Part of the start-up settings).
struct RavidDocContext {
  bool quickCheck = false;
  std::wstring vectorIndexFile;
  std::wstring vectorDataFile;
  std::wstring supportFolder;
  std::wstring systemSettingFile;
  std::wstring quickViewFile;
};

class CRavidDoc : public CObjectManager {
 public:
  // The context and the port are the caller's and must outlive the document.
  CRavidDoc(const RavidDocContext& context, IRavidDocPort& port);
  ~CRavidDoc() override;

  // ---- the framework's part
  void DeleteContents();
  bool OnOpenDocument(const std::wstring& path);
  // Save: writes only when the document is modified; Save As writes whatever. A save over a
  // project another program holds open (its lock), or over the file read when another program
  // has changed it since, asks first; No writes nothing.
  bool OnSaveDocument(const std::wstring& path);
  bool DoSaveAs(const std::wstring& path);
  const std::wstring& GetPathName() const { return m_pathName; }
  void SetPathName(const std::wstring& path) { m_pathName = path; }
  // Save and Save As are offered when pages are ready, never in quick-check mode.
  bool CanSave() const;

  // ---- reading and pages
  bool ReadProject(const std::wstring& path, int32_t page);
  int32_t GetCurrentWebId();
  // The web the shown page draws (its first layout row's web); the current web while no page
  // is built or the page names none.
  int32_t GetShownWebId();
  CProfileDrawPage* BuildPages(int32_t page, bool progress);
  bool BuildPage(int32_t page, CProfileDrawPage& pageObject);
  void DeletePages();
  bool RebuildPages();
  bool EnsureLayout();
  // Whether the current group holds a row the page build would draw (without building it).
  bool HasLayoutRows() const;
  int32_t CreateCheckLayout(CProfileDrawPage& pageObject);

  // The extent of what a page of the list drew (0.1 mm, normalised); empty before its build.
  dw::platform::device::CRect GetPageExtent(const CProfileDrawPage* page) const;
  // The paper of the format the pages are built with (0.1 mm); false (0, 0) without pages.
  bool GetPaperSize(int32_t& width, int32_t& height) const;

  bool ArePagesReady() const { return m_pagesReady; }
  int32_t GetPageCount() const { return static_cast<int32_t>(m_pages.size()); }
  int32_t GetCurrentPage() const { return m_currentPage; }
  void SetCurrentPage(int32_t page) { m_currentPage = page; }
  // The page object of the number (1-based), null outside the list. A page without its drawing
  // gets a new page object, without entities, when it is asked for.
  CProfileDrawPage* GetPage(int32_t page);
  // Whether the page (1-based) holds its drawing now; no page object is made for the question.
  bool HasDrawing(int32_t page) const;
  // The page to show: built now (with progress) when it has no entities yet. A number outside
  // the list shows page 1. The current page becomes the one returned; null without pages.
  CProfileDrawPage* ShowPage(int32_t page);
  // A page of the list for output or printing: built now, with or without progress, when it has
  // no entities yet; the page shown stays the current one. Null outside the list.
  CProfileDrawPage* PageForOutput(int32_t page, bool progress);
  // How many pages keep their drawing (at least 1, default kKeptDrawings): the page shown and
  // the pages shown or output most recently before it. A page beyond the count gives its drawing
  // back and is built again, the same, when it is shown or output again; the page shown keeps
  // its drawing whatever was built after it, and the page last output keeps its own until the
  // next one is asked for. So the memory follows the pages in use, not every page ever built:
  // by default the page shown and the two before it (paging back finds the last one drawn). A
  // page that gives its drawing back gives its page object back with it (on a web of a thousand
  // pages their formats and state came to megabytes); a page object handed out stays valid
  // while its page keeps its drawing.
  void SetKeptDrawings(int32_t pages);
  int32_t GetKeptDrawings() const { return m_keptDrawings; }
  static constexpr int32_t kKeptDrawings = 3;
  // What stopped the last page build (pages are built on one builder page), in words: the
  // route and span and why when a span was the cause, else the build's message.
  std::wstring LastBuildFailure() const;
  // The current group's name: "CHKPROFILE" in quick-check mode, else the project's
  // "curparangname", "OUTPROFILE" when empty.
  std::wstring CurrentGroupName() const;
  bool IsQuickCheck() const { return m_context.quickCheck; }

  // The save dialog's filter for the extension: 3 ".kdp", 2 ".hxf", 1 any other.
  static int32_t SaveFilterIndex(const std::wstring& path);
  // 16 for ".hxx" (any case), 13 for any other.
  static int32_t DataVersionForPath(const std::wstring& path);
  // The clock of the save stamp (tests set it).
  std::function<std::time_t()> clock = [] { return std::time(nullptr); };

 private:
  std::unique_ptr<CProfileDrawPage> NewPage();
  // Builds a page of the list on the document's one builder page and hands the drawing to the
  // page object: the builder keeps what it found of the web from one build to the next (a page
  // run, which a change of the store ends by itself), so a page shown for the first time costs
  // what that page holds, not what the whole web holds.
  bool BuildListedPage(int32_t page, CProfileDrawPage& pageObject);
  void DropBuilder();
  // The page (1-based) has its drawing now or was shown again: it becomes the most recent of the
  // pages that keep theirs; the oldest beyond the count give theirs back, never the page shown.
  void KeepDrawing(int32_t page);
  void DropOldDrawings();
  // The first group of the name in id order: its id, 0 when none.
  int32_t FindGroup(const std::wstring& name) const;

  const RavidDocContext& m_context;
  IRavidDocPort& m_port;
  // By page; null for a page without a page object (never asked for, or its drawing given back).
  std::vector<std::unique_ptr<CProfileDrawPage>> m_pages;
  std::vector<dw::platform::device::CRect> m_extents;  // by page, as m_pages
  std::vector<int32_t> m_drawn;  // pages holding their drawing, the most recently used last
  int32_t m_keptDrawings = kKeptDrawings;
  std::unique_ptr<CProfileDrawPage> m_builder;
  std::unique_ptr<CProfilePageRun> m_run;
  int32_t m_currentPage = 1;
  int32_t m_currentWeb = 0;
  bool m_pagesReady = false;
  bool m_saveAs = false;
  std::wstring m_pathName;
  // The file read or last saved, and its stamp then.
  std::filesystem::path m_stampedFile;
  dw::FileStamp m_stamp;
  // The project file read (or saved) last: a save to its name goes to that very file.
  dw::OpenedFile m_opened;
};

}  // namespace dw::viewer
