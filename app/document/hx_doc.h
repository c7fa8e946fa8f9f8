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
#include <list>
#include <map>
#include <set>
#include <vector>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "app/document/auto_save.h"
#include "app/document/doc_ports.h"
#include "app/document/hx_doc_calc_ports.h"
#include "app/document/hx_doc_renumber.h"
#include "app/document/layout_ports.h"
#include "app/document/range_data_ports.h"
#include "app/document/exchange_ports.h"
#include "app/document/sheet_ports.h"
#include "keeper/files/project_lock.h"
#include "keeper/store/store_types.h"

class CObjectManager;
class CHxObject;
class CHxWeb;
class CHxRoute;
class CHxSpan;
class CPipeObject;
class CPipeSection;
class CRoute;
class CSpan;
class CSection;
class CAreaSet;
class CIntPos;
class CInters;
class CLateral;
class CGlChange;
class CHxAreaInq;
class CHxFixInq;
class CHxMountInq;
class CHxAreaoutq;
class CHxOutq;
class CHxLateral;
class CHxIntPos;
class CHxInters;
class CHxAreaSet;
class CHxRatioset;
class CHxQrAreasupve;
class CHxQrrivertime;
class CHxQrmultidat;
class CHxQr;
class CHxQrriver;
class CHxSection;
class CHxPipeParent;
class CHxPipe;
class CHxCBox;
class CHxOBox;
class CHxUBox;
class CHxEgg;
class CHxSectGroup;
class CHxSectGroupRec;
class CHxPipeData;
class CHxProject;
class CHxRouteCalcData;
class CHxMinCoverData;
class CHxMvWater;
class CHxAidData;
class CSubSectData;
class CSubSectDataRec;
class CSpanDivData;
class CSpanDivDataRec;
class CAreaInq;
class CFixInq;
class CMountInq;
class CAreaOutq;
class COutq;
class CRaitoSet;
class CAreasupve;
class CQrrivertime;
class CQrmultidat;
class CQrexperiment;
class CQrline;
class CQrrational;
class CQrriver;
class CWeb;
class CHxManhole;
class CProfilearang;
class CProfilelayout;
class CProfileDrawPage;
class CProfileLayoutDat;
class CDrawformdat;
class CTagValueStr;
class CSheetarang;
class CSheetarea;
class CHxSheetArang;
class CHxSheetArea;
class CHxProfileArea;
class CHxDrawfig;
class CHxSheetfig;
class CHxCalcFig;
class CHxSpdxfin;
struct _DIVUNIINFO;

namespace dw::doc {

class INodeEditDialogs;  // node_edit_ports.h
class CDocCatalogues;    // doc_catalogues.h
class CDocSheets;        // doc_sheets.h
class CDocLayouts;       // doc_layouts.h
class CDocCalc;          // doc_calc.h
class CDocNetwork;       // doc_network.h

// The frame/view ids of the template that OnNewDocument dispatches on.
enum : int32_t { kProjectFrameFull = 101, kProjectFrameSlave = 113, kWebFrame = 32794 };
// Intentions of a file's header: a project saved by the full program, a drawing-format export,
// a project of the slave program.
enum : int32_t { kIntentionProject = 11, kIntentionDrawFormat = 17, kIntentionSlave = 51 };
// The highest data version this program reads, and the two it writes.
enum : int32_t { kHighestDataVersion = 16, kUnicodeDataVersion = 16, kCodePageDataVersion = 13 };

enum class DocEvent { AfterOpen, AfterSave, Other };

// Derived figures of a span for the profile grid; see CHxDoc::GetSpanProfileValues.
struct stSPANPROFILEVALUES {
  double unused = 0;          // not set by the query
  double dropToLower = 0;     // "lowercentinv" minus the lower span's "uppercentinv"
  double mwgradient = 0;      // hydraulic gradeline, only when it was calculated for the span
  double mwhigh = 0;
  double mwlow = 0;
  double upcovernew = 0;
  double lowcovernew = 0;
  double upcoverold = 0;
  double lowcoverold = 0;
  double upDepthNew = 0;      // planned ground down to the underside of the pipe base, upstream
  double lowDepthNew = 0;     // the same downstream
  double upDepthOld = 0;      // existing ground down to the underside of the pipe base, upstream
  double lowDepthOld = 0;     // the same downstream
};

class CHxDoc {
 public:
  // settings and window outlive the document; window may be null (no main window).
  CHxDoc(IDocSettings& settings, IDocWindow* window, Clock clock = {});
  virtual ~CHxDoc();
  CHxDoc(const CHxDoc&) = delete;
  CHxDoc& operator=(const CHxDoc&) = delete;

  // ---- the areas of the project, each over the document's store ----
  CDocCatalogues& Catalogues() noexcept { return *m_catalogues; }
  const CDocCatalogues& Catalogues() const noexcept { return *m_catalogues; }
  CDocSheets& Sheets() noexcept { return *m_sheets; }
  const CDocSheets& Sheets() const noexcept { return *m_sheets; }
  CDocLayouts& Layouts() noexcept { return *m_layouts; }
  const CDocLayouts& Layouts() const noexcept { return *m_layouts; }
  CDocCalc& Calc() noexcept { return *m_calc; }
  const CDocCalc& Calc() const noexcept { return *m_calc; }
  CDocNetwork& Network() noexcept { return *m_network; }
  const CDocNetwork& Network() const noexcept { return *m_network; }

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
  // How a project that another program holds open is opened.
  enum class OpenAs { Own, ReadOnly, Copy, NotAtAll };
  // Whether the project at path is open in another program (its lock names a live holder); if
  // so the person is told who holds it and chooses read-only, a copy or not to open it. Own
  // when no one else holds it.
  static OpenAs AskHowToOpen(const std::wstring& path, const std::wstring& product);
  // Read-only: a save over the project's own file is refused (Save As to another file goes).
  void SetReadOnly(bool readOnly) noexcept { m_readOnly = readOnly; }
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

  // ---- state ----
  CObjectManager* GetObjectManager() const noexcept { return m_pObjectManager.get(); }
  bool IsModified() const noexcept { return m_bModified; }
  void SetModifiedFlag(bool modified = true) noexcept { m_bModified = modified; }
  bool IsSlaveMode() const { return m_settings.IsSlaveMode(); }
  int32_t GetCurWebId() const noexcept { return m_curWebId; }
  void SetCurWebId(int32_t id) noexcept { m_curWebId = id; }
  int32_t GetCurRouteId() const noexcept { return m_curRouteId; }
  // The objects last selected in the project explorer, one per kind, for the views that open
  // on them (a stale id finds no record); 0 for none. A new project clears them.
  enum class CurrentObject { Span, Manhole, Crossing, Lateral, GlChange, Count };
  int32_t GetCurrentObjectId(CurrentObject kind) const noexcept { return m_currentObjects[static_cast<int>(kind)]; }
  void SetCurrentObjectId(CurrentObject kind, int32_t id) noexcept { m_currentObjects[static_cast<int>(kind)] = id; }
  // The span the next longitudinal design view opens on (0 none): set when the view is asked
  // for to show a span, read and cleared by the view's setup.
  void SetPendingSpanId(int32_t spanId) noexcept { m_pendingSpanId = spanId; }
  int32_t TakePendingSpanId() noexcept { return std::exchange(m_pendingSpanId, 0); }
  int32_t GetProjectId() const noexcept { return m_projectId; }
  int32_t GetLayoutState() const noexcept { return m_layoutState; }
  // Takes over a store (the new-project step; tests build their network in one).
  void SetObjectManager(std::unique_ptr<CObjectManager> store);
  // The views, the main frame and the web frames; either may be null (nothing is sent there).
  void SetViewPorts(IDocViews* views, IWebFrames* frames) noexcept {
    m_pViews = views;
    m_pFrames = frames;
  }
  // The output dialogs (Graphic Data, the data list); null when none was set.
  void SetOutputDialogs(IDocOutputDialogs* dialogs) noexcept { m_pOutputDialogs = dialogs; }
  // The views' port (the main frame's notices go through it); null when none was set.
  IDocViews* GetViewPorts() const noexcept { return m_pViews; }
  // The main window's port (the message pane); null when the document has none.
  IDocWindow* GetWindowPort() const noexcept { return m_pWindow; }

  // ---- change notices, current web and route (hx_doc_notify.cpp) ----
  // To the visible frames showing the web (type 1) or the route's web (type 2): 0x504/0x505 for
  // code 0x10000, 0x501/0x502 for 0x20000, 0x506/0x507 for 0x40000; other codes send nothing.
  void NotifyObjectFrames(const CHxObject& object, int32_t type, uint32_t code);
  // To the first web frame showing the record's web (the web id when there is no record); the
  // message by the code (0x505 for a changed route number, 0x512 for other changes, ...).
  // Only wParam, text and record of `param` are read. The frame's result, or 0 without a frame.
  int64_t SendToWebFrame(const CPipeObject* record, uint32_t code, const CFrameMessage& param, int32_t webId);
  void SetCurrentRoute(const void* sender, int32_t routeId, bool notify);
  // Every view but the sender gets the hint (kind and operation bits) with the wrapper.
  void BroadcastHint(const void* sender, uint32_t code, const CHxObject* object) { UpdateViews(sender, code, object); }
  // The main frame's and the panes' notice of a record's change (kind, operation and sub-kind bits).
  void NotifyObjectChange(const void* sender, uint32_t flags, const CPipeObject* record, int32_t extra) {
    NotifyChange(sender, flags, record, extra);
  }
  void SetCurrentWeb(const void* sender, int32_t webId, bool notify);
  bool IsObjectInWeb(const CHxObject& object, int32_t webId);
  void ApplyCellMoveMode();
  // "Make This Route Last": the route becomes its web's flow end.
  void ResetFlowEnd(int32_t routeId);

  // ---- new project and new web (hx_doc_new.cpp) ----
  void SetNewDocumentPort(INewDocumentPort* port) noexcept { m_pNewDocument = port; }
  // The document's title and its path name (a new project's has no folder until saved).
  const std::wstring& GetTitle() const noexcept { return m_title; }
  const std::wstring& GetPathName() const noexcept { return m_pathName; }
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
  friend class CManHoleReNumberManipulate;
  friend class CDocArea;
  friend class CDocSheets;
  friend class CDocLayouts;
  friend class CDocCalc;
  friend class CDocNetwork;
  void Fail(const std::wstring& text);  // error box, frame title reset
  void StampProfile(int32_t dataVersion, int32_t intention);
  void WriteActiveWeb();
  void Line(const std::wstring& text, bool beep);
  void EndAutoSaveRun();
  // The three channels of a notice; each is silent without its port.
  void UpdateViews(const void* sender, uint32_t code, const CHxObject* object);
  void NotifyChange(const void* sender, uint32_t flags, const CPipeObject* record, int32_t extra);
  int64_t SendToMain(uint32_t message, int64_t wParam, const std::wstring& text, int32_t lParam);
  void ShowMessageId(uint32_t id);

  IDocSettings& m_settings;
  IDocWindow* m_pWindow;
  Clock m_clock;
  bool m_bModified = false;
  std::chrono::milliseconds m_closeBound{10000};

  std::unique_ptr<CObjectManager> m_pObjectManager;
  int32_t m_curRouteId = 0;
  int32_t m_curWebId = 0;
  int32_t m_projectId = 0;
  int32_t m_currentObjects[static_cast<int>(CurrentObject::Count)] = {};
  int32_t m_pendingSpanId = 0;
  int32_t m_layoutState = 1;
  int32_t m_outputPageNo = 1;
  int32_t m_checkPageNo = 1;
  std::wstring m_strAutoSaveFile;
  std::wstring m_recoveredCopy;
  bool m_readOnly = false;
  // The file the project was read from or last saved to, and its stamp then.
  std::filesystem::path m_stampedFile;
  FileStamp m_stamp;
  std::shared_ptr<CAutoSaveRun> m_pAutoSaveRun;  // the latest run; shared with its worker
  IDocViews* m_pViews = nullptr;
  IWebFrames* m_pFrames = nullptr;
  INewDocumentPort* m_pNewDocument = nullptr;
  std::wstring m_title;
  std::wstring m_pathName;
  IWebExchange* m_pWebExchange = nullptr;
  IDocOutputDialogs* m_pOutputDialogs = nullptr;

  // The areas, made with the document and over its members above.
  std::unique_ptr<CDocCatalogues> m_catalogues;
  std::unique_ptr<CDocSheets> m_sheets;
  std::unique_ptr<CDocLayouts> m_layouts;
  std::unique_ptr<CDocCalc> m_calc;
  std::unique_ptr<CDocNetwork> m_network;
};

}  // namespace dw::doc
